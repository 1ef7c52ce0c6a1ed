// The hero roster in play, run as a player would: the built client against the
// loopback peers. The hero-info message of the login fills the roster with the demo
// lord's heroes, and the fighting ones carry battle points from the demo tables. The play
// state begins with the game login's answer, so the hero message may be read in the frame
// after it: the roster is looked for in the whole run, not before the play state.

#include "tests/e2e/road/ClientRunKit.h"
#include "tools/devserver/game/DemoHeroes.h"
#include "tools/devserver/peers/DevPeers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

namespace Vek::DevServer {
namespace {

TEST(HeroRosterRoadTest, TheRosterHoldsTheDemoHeroesWithTheirBattlePoints) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kHere + "/heroes.png";
    std::filesystem::remove(shot);
    const ClientRun run = RunClientSaving(
        peers, "--user demo --until-state 17 --log-level info --screenshot " + shot, kHere + "/save");
    const std::string& output = run.output;
    ASSERT_EQ(run.exitCode, 0) << output;

    std::smatch found;
    ASSERT_TRUE(std::regex_search(
        output, found, std::regex(R"(HeroRoster: (\d+) heroes, (\d+) fighting, total battle points (\d+))")))
        << output;
    std::size_t fighting = 0;
    for (const DemoHero& hero : DemoHeroList()) fighting += hero.state == 1 ? 1 : 0;
    EXPECT_EQ(std::stoul(found[1]), DemoHeroList().size());
    EXPECT_EQ(std::stoul(found[2]), fighting);
    EXPECT_GT(std::stoull(found[3]), 0u);
    EXPECT_EQ(output.find("not find heroConfig"), std::string::npos) << output;
    EXPECT_TRUE(std::filesystem::file_size(shot) > 0) << output;
}

} // namespace
} // namespace Vek::DevServer
