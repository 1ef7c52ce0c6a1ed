// The snatch mode as its scripts play it: at the game start the client asks for the snatch
// state and keeps the record in the player's folder; the list window shows the try left;
// the scripts' challenge brings the server's type-5 battle, settled as a quick result and
// shown in the preview window; its end brings the fight's awards, and every step reaches
// the scripts as a snatch signal.

#include "../road/ClientRunKit.h"
#include "tools/devserver/game/SnatchDesk.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

class SnatchRoadTest : public DemoRoadTest {};

bool SavedRecordIn(const std::string& folder) {
    if (!std::filesystem::exists(folder)) return false;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.path().filename() == "NewSnatchData01" && entry.file_size() > 0) return true;
    return false;
}

TEST_F(SnatchRoadTest, TheChallengedBattleIsSettledAndPreviewed) {
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/snatch-preview.png";
    std::filesystem::remove(shot);
    const std::string script = WriteScript("snatch",
                                           "wait-state 17\n"
                                           "wait 3\n"
                                           // The list window: one try left at VIP 0 and level 0; its
                                           // cells have no opponent to challenge.
                                           "open-menu 86\n"
                                           "expect-text SnatchView/timeLeft 1\n"
                                           "expect-shown SnatchView/swapGroup/refresh\n"
                                           "click SnatchView/cells/cell0/challenge\n"
                                           "wait 0.5\n"
                                           // The refresh brings a player opponent, whom the
                                           // challenge then meets.
                                           "click SnatchView/swapGroup/refresh\n"
                                           "wait 1\n"
                                           "click SnatchView/closeButton\n"
                                           "wait 0.5\n"
                                           "act snatch-challenge 0\n"
                                           "expect-shown BattlePreview/Close\n"
                                           "wait 2\n"
                                           "screenshot " +
                                               shot +
                                               "\n"
                                               "click BattlePreview/Close\n"
                                               "expect-gone BattlePreview/Close\n"
                                               "wait 1\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17 --log-level info", "snatch");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x554), 1u) << "the game start asked for the snatch state";
    EXPECT_EQ(peers.game.Count(0x552), 1u) << run.output;
    EXPECT_EQ(peers.game.Count(0x211), 1u) << "the quick result reached the server";
    EXPECT_TRUE(SavedRecordIn(kBuild + "/tests/e2e/road/save-snatch")) << "the record was kept\n"
                                                                       << run.output;
    EXPECT_EQ(peers.game.Count(0x551), 1u) << "the list window's refresh";
    for (const char* key : {"SnatchLevelSignal", "SnatchNpcInfo", "SnatchInfoSignal", "SnatchBattleResult",
                            "SnatchRewardSignal"})
        EXPECT_NE(run.output.find(std::string("lua demo: signal ") + key), std::string::npos) << key;
    EXPECT_EQ(peers.game.Snatch().Level("demo"), 1u) << "the won fight brought its awards and the next level";
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

} // namespace
} // namespace Vek::DevServer
