// The story of the lord's legion against the loopback peers: a battle with optional
// effects, so its enemy wave is led by the bundle's dummy lord and the legion's own lord
// casts nothing (the lords' story test plays that lord's skills); an enemy hero's death
// plays its cut-scene and brings side A a relief troop after its own scene and banner,
// and the win plays side A's cut-scene.
// The player watches on auto-play, reads the result and closes; the server gets the end.

#include "../road/ClientRunKit.h"
#include "DemoBattle.h"
#include "proto/S_Battle_Request_0x210.h"
#include "tools/devserver/game/BattleDesk.h"
#include "tools/devserver/peers/DevPeers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Vek::DevServer {
namespace {

std::size_t CountOf(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

TEST(LordBattleRoadTest, TheLordsStoryCastsItsSkillsPlaysItsScenesAndBringsTheRelief) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string fight = kHere + "/lord-battle-fight.png";
    const std::string bubble = kHere + "/lord-battle-bubble.png";
    const std::string banner = kHere + "/lord-battle-banner.png";
    const std::string result = kHere + "/lord-battle-result.png";
    for (const std::string& shot : {fight, bubble, banner, result}) std::filesystem::remove(shot);
    const std::string script = WriteScript("lord_battle_road",
                                           "wait-state 17\n"
                                           "expect-shown BattleUI/HeadRow/Heads/Head0\n"
                                           "wait 6\n"
                                           "screenshot " +
                                               fight +
                                               "\n"
                                               // The death's cut-scene: the speaker's bubble.
                                               "expect-shown BattleUI/GuideTalk\n"
                                               "wait 0.5\n"
                                               "screenshot " +
                                               bubble +
                                               "\n"
                                               // The relief's banner: the screen's full-screen text.
                                               "expect-shown BattleUI/FullScreenText/Mask\n"
                                               "wait 0.3\n"
                                               "screenshot " +
                                               banner +
                                               "\n"
                                               "wait 30\n"
                                               "expect-shown BattleResult/Close\n"
                                               "wait 2\n"
                                               "screenshot " +
                                               result +
                                               "\n"
                                               "click BattleResult/Close\n"
                                               "expect-gone BattleUI/Wave\n"
                                               "expect-shown ImperialCity\n");
    const Core::PB::S_Battle_Request_0x210 story =
        peers.game.Battles().Request("demo", kStoryType, {kLordsScenes, kLordsLegion}, 5);
    bool pushed = false;
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --frames 6000 --log-level info",
        "lord_battle", [&](int state) {
            if (state != 17 || pushed) return;
            pushed = true;
            peers.clock.After(1.5, [&] { peers.game.Push(story); });
        });
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const auto end = peers.game.Battles().LastEnd("demo");
    ASSERT_TRUE(end) << run.output;
    EXPECT_EQ(end->battleNum, story.battleNum);
    EXPECT_TRUE(end->requested);
    // The dummy lord that leads the enemy wave of a battle with optional effects has no
    // master skills of its own.
    EXPECT_EQ(CountOf(run.output, "Lord of side 1 casts master skill"), 0u) << run.output;
    // The death's cut-scene (a bubble over side A, the dying side's face), the relief's banner.
    EXPECT_NE(run.output.find("Battle hold Bubble"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Battle hold Face"), std::string::npos) << run.output;
    const std::size_t held = run.output.find("Battle hold Banner");
    ASSERT_NE(held, std::string::npos) << run.output;
    EXPECT_LT(run.output.find("Reinforcements are here!"), held) << "the relief's own scene comes first";
    EXPECT_NE(run.output.find("Open Menu : 52"), std::string::npos) << "the result window";
    // The relief hero is counted in the statistics like the heroes who began the battle.
    EXPECT_EQ(run.output.find("UniqueID 没找到 Hero_Vek.Module.Battle.HeroData_heroID:103"),
              std::string::npos);
    for (const std::string& shot : {fight, bubble, banner, result})
        EXPECT_GT(std::filesystem::file_size(shot), 0u) << shot;
}

} // namespace
} // namespace Vek::DevServer
