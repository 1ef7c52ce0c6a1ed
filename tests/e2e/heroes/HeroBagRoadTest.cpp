// The hero bag in play, run as a player would: the built client against the loopback
// peers. From the hero window's bag button the bag opens on all heroes, where the tips card
// of a hero that can grow shows the red point on its head and another's does not; its ranged tab
// lists the four heroes of range type 2 in its item grid; a tactician's tips card jumps
// to the hero's skills in the hero window, and the bag closes.

#include "tests/e2e/road/ClientRunKit.h"
#include "tools/devserver/peers/DevPeers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Vek::DevServer {
namespace {

TEST(HeroBagRoadTest, TheHeroWindowOpensTheBagWhoseTipsJumpBackToTheHero) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/heroes/hero-bag.png";
    const std::string redPointShot = kBuild + "/tests/e2e/heroes/hero-bag-red-point.png";
    std::filesystem::remove(shot);
    std::filesystem::remove(redPointShot);
    const std::string script =
        WriteScript("hero_bag",
                    "wait-state 17\n"
                    "click Menu35\n"
                    "click HeroView/heroBag\n"
                    "expect-text HeroPackPanel/numLable 共12名英雄\n"
                    "# a tap on the bag's empty ground over the hero window's skills tab stays in the bag\n"
                    "tap HeroView/tabs/tab1\n"
                    "wait 0.3\n"
                    "expect-gone HeroView/heroInfo/skillScroll/scrollView/Skill0\n"
                    "# Tor's growth state has a red point; Rin's has none\n"
                    "click HeroPackPanel/grid/Items/IconContain/Icon2\n"
                    "expect-shown HeroPackPanel/heroTips/headIcon/pointRed\n"
                    "# a tap on the card over the grid's sixth hero (Rin) stays on the card: it shows Tor\n"
                    "tap HeroPackPanel/grid/Items/IconContain/Icon6\n"
                    "wait 0.3\n"
                    "expect-text HeroPackPanel/heroTips/heroTypeLabel Warrior\n"
                    "wait 0.2\n"
                    "screenshot " +
                        redPointShot +
                        "\n"
                        "click HeroPackPanel/grid/Items/IconContain/Icon1\n"
                        "expect-gone HeroPackPanel/heroTips/headIcon/pointRed\n"
                        "click HeroPackPanel/heroTips/closeButton\n"
                        "click HeroPackPanel/tabs/tab2\n"
                        "expect-text HeroPackPanel/numLable 共4名英雄\n"
                        "expect-text HeroPackPanel/textLable 远程\n"
                        "# the grid's icons past the four heroes hold no item: a touch opens no card\n"
                        "click HeroPackPanel/grid/Items/IconContain/Icon5\n"
                        "expect-gone HeroPackPanel/heroTips/button1\n"
                        "click HeroPackPanel/grid/Items/IconContain/Icon1\n"
                        "expect-shown HeroPackPanel/heroTips/button1\n"
                        "expect-text HeroPackPanel/heroTips/heroTypeLabel Tactician\n"
                        "wait 0.4\n"
                        "screenshot " +
                        shot +
                        "\n"
                        "click HeroPackPanel/heroTips/button1\n"
                        "expect-gone HeroPackPanel\n"
                        "expect-shown HeroView/heroInfo/skillScroll/scrollView/Skill0\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "hero_bag");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
    EXPECT_GT(std::filesystem::file_size(redPointShot), 0u);
}

} // namespace
} // namespace Vek::DevServer
