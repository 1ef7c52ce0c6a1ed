// The guild's home screen in the sign-up phase: the demo leader's guild button enters
// the guild war in full (no war runs, so the camp map opens on the enter reply with
// the guild's 16 camps), the war banner camp opens the sign-up window, signing up
// shows the signed-up mark, and closing the map tells the server the lord left and brings
// back the home city with its main screen, which the map had replaced. The
// sign-up window's rule button shows the guild war's rules. The forge, one of the four build
// camps, takes the lord's construction of the day and shows its once-reward.

#include "ClientRunKit.h"
#include "proto/C_GuildWar_Enter_0x850.h"
#include "proto/Codec.h"
#include "tools/devserver/game/GuildBook.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

class GuildWarRoadTest : public DemoRoadTest {};

TEST_F(GuildWarRoadTest, TheDemoLeaderOpensTheCampMapAndSignsTheGuildUp) {
    const std::string shot = kBuild + "/tests/e2e/road/guild-war-map.png";
    std::filesystem::remove(shot);
    const std::string cities = "GuildWarMain/map/GWMapContainer/GWCities/";
    const std::string script = WriteScript("guild-war",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "click Menu100\n"
                                           // The guild's announcement is new to this device: the main guild
                                           // window opens over the map once.
                                           "expect-shown GuildMain\n"
                                           "wait 0.5\n"
                                           "click GuildMain/CloseButton\n"
                                           "expect-gone GuildMain\n"
                                           "expect-shown " +
                                               cities +
                                               "City16\n"
                                               "expect-text " +
                                               cities +
                                               "City1/city_name/Label Guild hall\n"
                                               "expect-text " +
                                               cities +
                                               "City9/city_name/Label War banner\n"
                                               // The leader may sign up: the banner camp's hint is on.
                                               "expect-shown " +
                                               cities +
                                               "City9/effect/reward\n"
                                               // The clouds the map came out of have cleared.
                                               "expect-gone GuildWarMain/map/smokeEffct\n"
                                               "wait 0.3\n"
                                               "screenshot " +
                                               shot + "\n" + "click " + cities +
                                               "City9/btn\n"
                                               "expect-shown GuildWarEntry/btn\n"
                                               "expect-text GuildWarEntry/ReadyTime Friday and Saturday\n"
                                               "click GuildWarEntry/btn\n"
                                               "expect-shown GuildWarEntry/applyed\n"
                                               "expect-gone GuildWarEntry/btn\n"
                                               "wait 0.5\n"
                                               "click GuildWarEntry/CloseButton\n"
                                               "expect-gone GuildWarEntry\n"
                                               // The map is the screen: the home city and its main
                                               // screen stay away when a window over it closes.
                                               "expect-gone UIRoot-Mix/MainUI\n"
                                               "expect-gone UIRoot-Mix/ImperialCity\n"
                                               "click GuildWarMain/CloseButton\n"
                                               "expect-gone GuildWarMain\n"
                                               "expect-shown UIRoot-Mix/ImperialCity\n"
                                               "expect-shown UIRoot-Mix/MainUI\n"
                                               // A second visit enters lightly and finds the guild
                                               // signed up: no hint on the banner camp.
                                               "wait 0.5\n"
                                               "click Menu100\n"
                                               "expect-shown GuildWarMain\n"
                                               "expect-gone " +
                                               cities +
                                               "City9/effect/reward\n"
                                               "wait 0.5\n"
                                               "click GuildWarMain/CloseButton\n"
                                               "expect-gone GuildWarMain\n"
                                               "wait 0.3\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "guild-war");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    std::vector<std::uint32_t> enters;
    for (const ClientFrame& frame : peers.game.Received())
        if (frame.opcode == 0x850)
            if (const auto request = Core::PB::DecodeAs<Core::PB::C_GuildWar_Enter_0x850>(frame.body))
                enters.push_back(request->type);
    // A full entry (the first after login), the leave, a light entry and its leave.
    EXPECT_EQ(enters, (std::vector<std::uint32_t>{1, 2, 0, 2})) << run.output;
    EXPECT_EQ(peers.game.Count(0x862), 1u) << run.output;
    EXPECT_EQ(peers.game.Guilds().WarPhase(GuildBook::kDemoGuild), 2u);
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

TEST_F(GuildWarRoadTest, TheSignUpWindowShowsTheGuildWarsRules) {
    const std::string shot = kBuild + "/tests/e2e/road/guild-war-rule.png";
    std::filesystem::remove(shot);
    const std::string script =
        WriteScript("guild-war-rule", kToGuildCampMap +
                                          "wait 1.5\n"
                                          "click GuildWarMain/map/GWMapContainer/GWCities/City9/btn\n"
                                          "click GuildWarEntry/ruleBtn\n"
                                          "expect-text RulePanel/Title Guild war\n"
                                          "wait 0.3\n"
                                          "screenshot " +
                                          shot + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "guild-war-rule");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

TEST_F(GuildWarRoadTest, TheDemoLeaderBuildsTheForgeAndIsShownItsOnceReward) {
    const std::string shot = kBuild + "/tests/e2e/road/guild-war-build.png";
    const std::string rewardShot = kBuild + "/tests/e2e/road/guild-war-build-reward.png";
    std::filesystem::remove(shot);
    std::filesystem::remove(rewardShot);
    const std::string row = "GuildWarBuild/items/Item0/";
    const std::string script =
        WriteScript("guild-war-build", kToGuildCampMap +
                                           "wait 1.5\n"
                                           "click GuildWarMain/map/GWMapContainer/GWCities/City5/btn\n"
                                           "expect-text GuildWarBuild/progressLabel 50/200\n"
                                           // The lord has not built today: both rows offer a construction.
                                           "expect-shown " +
                                           row + "btn\n" + "expect-shown GuildWarBuild/items/Item1/btn\n" +
                                           "wait 0.3\n"
                                           "screenshot " +
                                           shot + "\n" + "click " + row + "btn\n" +
                                           // The common construction adds its points and marks the day.
                                           "expect-text GuildWarBuild/progressLabel 60/200\n"
                                           "expect-shown " +
                                           row + "builded\n" + "expect-gone " + row + "btn\n" +
                                           // The row's once-reward follows the construction.
                                           "expect-shown ItemGetView/Confirm\n"
                                           "expect-text ItemGetView/IncomeList/name Bread\n"
                                           "wait 0.3\n"
                                           "screenshot " +
                                           rewardShot + "\n" + "click ItemGetView/Confirm\n" +
                                           "expect-gone ItemGetView\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "guild-war-build");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x4A0), 1u) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(rewardShot) && std::filesystem::file_size(rewardShot) > 0)
        << run.output;
}

} // namespace
} // namespace Vek::DevServer
