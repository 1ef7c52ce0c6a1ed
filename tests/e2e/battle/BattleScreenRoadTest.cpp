// The battle screen played by hand against the loopback peers: the pushed demo battle
// shows its heads, the lord's gauge and pop-ups; the player turns auto-play off, presses a
// head and, once the side's attacks filled the lord's gauge, a lord button, pauses and
// goes on, turns auto-play back on, reads the result
// and the statistics and closes; the server gets the end. A battle the server hands
// over to be settled on the device then opens the preview, and a replay is shared.

#include "../road/ClientRunKit.h"
#include "DemoBattle.h"
#include "proto/S_Battle_Request_0x210.h"
#include "tools/devserver/game/BattleDesk.h"
#include "tools/devserver/peers/DevPeers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace Vek::DevServer {
namespace {

// The type the preview handler settles headless and previews (one no mode of the client
// fights itself: the tower's 31 is its own).
constexpr std::uint32_t kSettledType = 61;

TEST(BattleScreenRoadTest, HeadsLordPauseResultStatisticsAndThePreviewOfASettledBattle) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string hud = kHere + "/battle-screen-hud.png";
    const std::string result = kHere + "/battle-screen-result.png";
    const std::string statistics = kHere + "/battle-screen-statistics.png";
    const std::string preview = kHere + "/battle-screen-preview.png";
    const std::string shared = kHere + "/battle-screen-shared.png";
    const std::string loot = kHere + "/battle-screen-loot.png";
    const std::string share = kHere + "/battle-screen-share.png";
    for (const std::string& shot : {hud, result, statistics, preview, shared, loot, share})
        std::filesystem::remove(shot);
    const std::string script = WriteScript("battle_screen_road",
                                           "wait-state 17\n"
                                           "expect-shown BattleUI/HeadRow/Heads/Head0\n"
                                           // The switch knows the battle's auto-play before it is pressed.
                                           "expect-shown BattleUI/Auto/On\n"
                                           "click BattleUI/Auto\n"
                                           "expect-shown BattleUI/Auto/Off\n"
                                           // The side's attacks fill the lord's gauge: its panel opens.
                                           "expect-shown BattleUI/HeadRow/Master/Panel/Skill0\n"
                                           "screenshot " +
                                               hud +
                                               "\n"
                                               "click BattleUI/HeadRow/Heads/Head1\n"
                                               "click BattleUI/HeadRow/Master/Panel/Skill0\n"
                                               "click BattleUI/Exit\n"
                                               "expect-shown BattleStop/Stop/GoOn\n"
                                               "click BattleStop/Stop/GoOn\n"
                                               "expect-gone BattleStop/Stop/GoOn\n"
                                               "click BattleUI/Auto\n"
                                               "expect-shown BattleUI/Auto/On\n"
                                               "expect-shown BattleResult/Close\n"
                                               // The last fallen enemies' loot still flies to the chest.
                                               "screenshot " +
                                               loot +
                                               "\n"
                                               "wait 3\n"
                                               // The server's request names the lord's level and
                                               // the experience the battle brings it.
                                               "expect-text BattleResult/Win0/Exp/Level 等级：30\n"
                                               "expect-text BattleResult/Win0/Exp/Exp 经验：120\n"
                                               // The end's loot shows as the items' own icons.
                                               "expect-shown BattleResult/Win0/Prizes/Container/Item0\n"
                                               "expect-shown BattleResult/Win0/Prizes/Container/Item1\n"
                                               "screenshot " +
                                               result +
                                               "\n"
                                               "click BattleResult/Data\n"
                                               "expect-shown BattleResultData/Close\n"
                                               "wait 1\n"
                                               "screenshot " +
                                               statistics +
                                               "\n"
                                               "click BattleResultData/Close\n"
                                               "click BattleResult/Close\n"
                                               "expect-gone BattleUI/Wave\n"
                                               "expect-shown BattlePreview/Close\n"
                                               // The type's preview row names and pictures the enemy.
                                               "expect-text BattlePreview/PlayerB/Name Border warden 1级\n"
                                               "wait 2\n"
                                               // Both line-ups show their heroes' heads.
                                               "expect-shown BattlePreview/PlayerA/Heroes/grid/cell0\n"
                                               "expect-shown BattlePreview/PlayerB/Heroes/grid/cell0\n"
                                               "screenshot " +
                                               preview +
                                               "\n"
                                               "click BattlePreview/Close\n"
                                               "expect-gone BattlePreview/Close\n"
                                               "expect-shown ImperialCity\n"
                                               // A replay of the list goes to the world channel.
                                               "act share-replay 913 1\n"
                                               "expect-shown ShareReplay/Channel0\n"
                                               "wait 0.5\n"
                                               "screenshot " +
                                               share +
                                               "\n"
                                               "click ShareReplay/Channel0\n"
                                               "expect-gone ShareReplay/Channel0\n"
                                               "wait 1\n"
                                               "screenshot " +
                                               shared + "\n");
    Core::PB::S_Battle_Request_0x210 shown =
        peers.game.Battles().Request("demo", kShownType, {kEnemyLegion}, 0);
    // The enemies carry shards and 500 silver; which enemy drops which is drawn at random.
    shown.commonItems = {3ull << 16 | 1001, 1ull << 16 | 1002, 2ull << 16 | 1003,   1ull << 16 | 1001,
                         1ull << 16 | 1002, 1ull << 16 | 1003, 500ull << 16 | 20002};
    // The won battle's end brings four shards of one kind and one of another.
    peers.game.Battles().WinItems(shown.battleNum, {4ull << 16 | 1001, 1ull << 16 | 1002});
    const Core::PB::S_Battle_Request_0x210 settled =
        peers.game.Battles().Request("demo", kSettledType, {kEnemyLegion}, 7);
    std::optional<BattleEnd> shownEnd;
    bool pushed = false;
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17 --log-level info",
                  "battle_screen", [&](int state) {
                      if (state != 17 || pushed) return;
                      pushed = true;
                      peers.clock.After(1.5, [&] {
                          peers.game.Push(shown);
                          // The settled battle follows ten seconds after the shown one has ended.
                          peers.clock.When(
                              [&] {
                                  const auto end = peers.game.Battles().LastEnd("demo");
                                  if (end && end->battleNum == shown.battleNum) shownEnd = end;
                                  return shownEnd.has_value();
                              },
                              [&] { peers.clock.After(10, [&] { peers.game.Push(settled); }); });
                      });
                  });
    ASSERT_EQ(run.exitCode, 0) << run.output;

    // With auto-play off the lord casts only on the press of its button, once its panel opened.
    const std::size_t panel = run.output.find("the lord's panel opens with 2 buttons");
    const std::size_t press = run.output.find("Lord of side 0 casts master skill 1");
    ASSERT_NE(panel, std::string::npos) << run.output;
    ASSERT_NE(press, std::string::npos) << run.output;
    EXPECT_LT(panel, press);
    EXPECT_LT(press, run.output.find("Open Menu : 52"));
    // The shown battle's end: won, with its stars (stars x 4 + 1).
    ASSERT_TRUE(shownEnd) << run.output;
    EXPECT_EQ(shownEnd->result % 4, 1u);
    EXPECT_GE(shownEnd->result / 4, 1u);
    EXPECT_LE(shownEnd->result / 4, 3u);
    EXPECT_NE(run.output.find("Open BattleStopPanel Compelet"), std::string::npos);
    EXPECT_NE(run.output.find("Close BattleStopPanel Out"), std::string::npos);
    const auto end = peers.game.Battles().LastEnd("demo");
    ASSERT_TRUE(end) << run.output;
    EXPECT_EQ(end->battleNum, settled.battleNum);
    EXPECT_NE(run.output.find("BattleMapControl: map 1 loaded, the camera follows the battle"),
              std::string::npos)
        << "the demo map lets the camera follow";
    EXPECT_NE(run.output.find("SetITemAnimation: a loot item reached the chest"), std::string::npos)
        << "the loot flew";
    EXPECT_NE(run.output.find("Open Menu : 52"), std::string::npos) << "the result window";
    EXPECT_NE(run.output.find("Open Menu : 1105"), std::string::npos) << "the statistics";
    EXPECT_NE(run.output.find("Open Menu : 190"), std::string::npos) << "the preview";
    EXPECT_NE(run.output.find("against Border warden (row 1)"), std::string::npos)
        << "the preview row's enemy";
    EXPECT_NE(run.output.find("lua demo: signal BattlePreviewClose"), std::string::npos)
        << "the scripts hear the preview's close";
    const std::vector<SharedReplay> shares = peers.game.Battles().Shares();
    ASSERT_EQ(shares.size(), 1u) << run.output;
    EXPECT_EQ(shares.front().user, "demo");
    EXPECT_EQ(shares.front().msgId, 0x01000391u);
    EXPECT_EQ(shares.front().battleId, 1u);
    ASSERT_EQ(shares.front().sparam.size(), 2u);
    EXPECT_EQ(shares.front().sparam[1], "Rival");
    EXPECT_EQ(shares.front().iparam.back(), 1u) << "the left player won";
    for (const std::string& shot : {hud, result, statistics, preview, shared, loot, share})
        EXPECT_GT(std::filesystem::file_size(shot), 0u) << shot;
}

} // namespace
} // namespace Vek::DevServer
