// The gem boss as a player meets it: the HUD's gem boss button opens the boss list, the
// first boss's cell opens its info window, its first difficulty is fought; the server's
// type-6 battle runs to its end and the item-get window shows the boss's loot.

#include "../road/ClientRunKit.h"
#include "tools/devserver/game/GemBossDesk.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

// Drives a real client through a written script and then checks the result from both ends. The
// test clears its old screenshots, builds the script as one string and hands it to the client run
// together with the fixture's peers. The script's own expectations decide the exit code, while the
// peers' game state, read after the run, shows what the server side recorded. The run therefore
// has to come before every check on the counts and the desk.
class GemBossRoadTest : public DemoRoadTest {};

TEST_F(GemBossRoadTest, TheFirstBossIsFoughtAndItsLootShown) {
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/gemboss-loot.png";
    const std::string list = kHere + "/gemboss-list.png";
    const std::string info = kHere + "/gemboss-info.png";
    // Old pictures must go first, or the size checks at the end could pass on files left by an
    // earlier run. Removing a file that does not exist is no error.
    for (const std::string& file : {shot, list, info}) std::filesystem::remove(file);
    // Each command must end in its own newline, also around the inserted paths: "screenshot " +
    // list + "\n" gives one line.
    const std::string script = WriteScript("gemboss",
                                           "wait-state 17\n"
                                           "wait 3\n"
                                           "click Menu22\n"
                                           "expect-text GemBoss/cells/cell0/nameLabel Easy·Ruby Golem\n"
                                           "expect-shown GemBoss/cells/cell2/lockIcon\n"
                                           "screenshot " +
                                               list +
                                               "\n"
                                               "click GemBoss/cells/cell0\n"
                                               "expect-text GemBossInfo/targetInfoLabel 第一层Ruby Golem\n"
                                               "expect-shown GemBossInfo/scrollView/button2/hintLabel\n"
                                               "screenshot " +
                                               info +
                                               "\n"
                                               "click GemBossInfo/scrollView/button0/buttonSprite\n"
                                               "expect-shown BattleUI/Wave\n"
                                               "expect-shown BattleResult/Close\n"
                                               "click BattleResult/Close\n"
                                               "expect-gone BattleUI/Wave\n"
                                               "expect-shown ItemGetView/Confirm\n"
                                               "wait 2\n"
                                               "screenshot " +
                                               shot + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17 --log-level info", "gemboss");
    // A failed run stops the test here, so the checks below read only the state of a finished
    // script.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x181), 1u) << run.output;
    EXPECT_EQ(peers.game.Count(0x211), 1u) << "the battle's end reached the server";
    EXPECT_EQ(peers.game.GemBoss().Attempts("demo", 0), 1u) << run.output;
    EXPECT_EQ(peers.game.GemBoss().MaxDifficulty("demo", 0), 1u);
    // A missing picture makes file_size throw, which also fails the test; an empty one fails the
    // comparison.
    for (const std::string& file : {shot, list, info})
        EXPECT_GT(std::filesystem::file_size(file), 0u) << file;
}

} // namespace
} // namespace Vek::DevServer
