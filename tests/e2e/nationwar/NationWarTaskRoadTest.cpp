// The union war's entry and the nation-war task window as a player meets them: with the
// union war opening against Shu, the head-up display's button opens the entry, which
// shows Shu and its two enemies and a usable enter button; its task button opens the
// task window, which asks for the tasks, lists the national ones with the claimable task
// first and the personal target, and a claim takes the finished task, whose claim button
// goes and whose cell leaves the list once the reward window closes; the entry's ranking
// opens on the union war's board.

#include "../road/ClientRunKit.h"
#include "tools/devserver/game/NationWarDesk.h"
#include "tools/devserver/game/NationWarTaskDesk.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

class NationWarTaskRoadTest : public DemoRoadTest {};

TEST_F(NationWarTaskRoadTest, TheUnionEntryLeadsToTheTasksAndAClaimTakesTheFinishedOne) {
    // The union war opening (5) with Shu (1) as its target.
    peers.game.NationWar().SetStatus(5u | (1u << 3));
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/nation-war-task-claimed.png";
    std::filesystem::remove(shot);
    const std::string script =
        WriteScript("nation-war-tasks",
                    "wait-state 17\n"
                    "wait 3\n"
                    "click Menu413\n"
                    "expect-shown NWUnionEntry/UnionEnterBtn\n"
                    "expect-gone NWUnionEntry/UnionDisableBtn\n"
                    "expect-shown NWUnionEntry/flag2\n"
                    "expect-text NWUnionEntry/UnionruleList/rule/titleLabel Union\n"
                    "expect-sprite NWUnionEntry/flag0 T_CommonUI_CountryFlag1\n"
                    "screenshot " +
                        kHere +
                        "/union-war-entry.png\n"
                        "click NWUnionEntry/questBtn\n"
                        "wait 1\n"
                        "expect-text NationWarTask/list1/cell0/nameLabel Guard the capital\n"
                        "expect-shown NationWarTask/list1/cell0/blueBtn\n"
                        "expect-gone NationWarTask/list1/cell2/redBtn\n"
                        "expect-shown NationWarTask/tabs/nationBtn/redPoint\n"
                        "click NationWarTask/list1/cell0/blueBtn\n"
                        "wait 1\n"
                        "expect-shown NationWarTask/list1/cell0\n"
                        "expect-gone NationWarTask/list1/cell0/blueBtn\n"
                        "wait 1.5\n"
                        "expect-shown ItemGetView/Confirm\n"
                        "screenshot " +
                        shot +
                        "\n"
                        "click ItemGetView/Confirm\n"
                        "wait 1.5\n"
                        "expect-gone NationWarTask/list1/cell2\n"
                        "click NationWarTask/tabs/myselfBtn\n"
                        "expect-text NationWarTask/list2/cell1/nameLabel City battles  (3/8)\n"
                        "wait 0.5\n"
                        "click NWUnionEntry/rankBtn\n"
                        "wait 2\n"
                        "expect-shown NationWarRank/leftList\n"
                        "expect-shown NationWarRank/unionView\n"
                        "expect-gone NationWarRank/sigeRank\n"
                        // Shu holds 7 of the 3 it must; Wei's 2 and Wu's 4 of the 5 to take.
                        "expect-text NationWarRank/unionView/target/seizeCityNum 7\n"
                        "expect-text NationWarRank/unionView/target/needCityNum 3\n"
                        "expect-text NationWarRank/unionView/allies/seizeCityNum 6\n"
                        "expect-text NationWarRank/unionView/allies/needCityNum 5\n"
                        "screenshot " +
                        kHere + "/union-war-board.png\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "nation-war-tasks");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GE(peers.game.Count(0x805), 1u) << run.output;
    EXPECT_EQ(peers.game.Count(0x820), 1u) << run.output;
    EXPECT_GE(peers.game.Count(0x841), 1u) << "the rank window opens on the siege board" << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

// The nation-war entry's task button opens the tasks with their go buttons left hidden (a
// claimable task keeps its claim button); its rank button opens the ranking on the
// ordinary war's country block.
TEST_F(NationWarTaskRoadTest, TheNationWarEntryOpensTheTasksWithoutGoButtonsAndTheOrdinaryRanking) {
    peers.game.NationWar().SetStatus(NationWarDesk::kDefaultStatus | NationWarDesk::kOpened);
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/nation-war-entry-tasks.png";
    std::filesystem::remove(shot);
    const std::string script =
        WriteScript("nation-war-entry-tasks",
                    "wait-state 17\n"
                    "wait 1\n"
                    "open-menu 174\n"
                    "expect-shown NationWarEntry/questBtn\n"
                    "wait 0.5\n"
                    "click NationWarEntry/questBtn\n"
                    "wait 1\n"
                    "expect-text NationWarTask/list1/cell0/nameLabel Guard the capital\n"
                    "expect-shown NationWarTask/list1/cell0/blueBtn\n"
                    "expect-shown NationWarTask/list1/cell1\n"
                    "expect-gone NationWarTask/list1/cell1/redBtn\n"
                    "screenshot " +
                        shot +
                        "\n"
                        "click NationWarTask/CloseButton\n"
                        "wait 0.5\n"
                        "click NationWarEntry/rankBtn\n"
                        "wait 2\n"
                        "expect-shown NationWarRank/sigeRank\n"
                        "expect-gone NationWarRank/unionView\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "nation-war-entry-tasks");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GE(peers.game.Count(0x805), 1u) << run.output;
    EXPECT_GE(peers.game.Count(0x841), 1u) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

// A task brief that comes before the war is entered opens the decree on the map once the
// war's tasks are known; pressed, the scroll unrolls, flies to the task button and closes.
TEST_F(NationWarTaskRoadTest, ABriefOpensTheDecreeOnTheMapWhichUnrollsAndFliesAway) {
    peers.game.NationWar().SetStatus(NationWarDesk::kDefaultStatus | NationWarDesk::kOpened);
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/nation-war-decree.png";
    std::filesystem::remove(shot);
    const std::string script = WriteScript("nation-war-decree",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "open-menu 174\n"
                                           "expect-shown NationWarEntry/NormalEnterBtn\n"
                                           "wait 0.5\n"
                                           "click NationWarEntry/NormalEnterBtn\n"
                                           "expect-shown NationWar/mainUI\n"
                                           "expect-shown NationWarID/cell0/taskName\n"
                                           "expect-shown NationWarID/darkSp\n"
                                           "screenshot " +
                                               shot +
                                               "\n"
                                               "click NationWarID/btn\n"
                                               "expect-gone NationWarID/darkSp\n"
                                               "wait 3\n"
                                               "expect-gone NationWarID\n");
    bool pushed = false;
    const ClientRun run = RunClient(peers, "--user demo --script " + script + " --until-state 17",
                                    "nation-war-decree", [&](int state) {
                                        if (state != 17 || pushed) return;
                                        pushed = true;
                                        peers.clock.After(0.3, [&] {
                                            const Reply brief = NationWarTaskDesk::Brief(2);
                                            peers.game.PushRaw(brief.opcode, brief.body);
                                        });
                                    });
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GE(peers.game.Count(0x805), 1u) << "the map asks for the war's tasks" << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

// The brief of the day's task stage comes with the login: the war entered from the daily
// board's card, through the entry, opens the decree on the map.
TEST_F(NationWarTaskRoadTest, TheLoginsBriefOpensTheDecreeWhenTheWarIsEnteredFromTheDailyBoard) {
    peers.game.NationWar().SetStatus(NationWarDesk::kDefaultStatus | NationWarDesk::kOpened);
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/nation-war-day-decree.png";
    std::filesystem::remove(shot);
    const std::string script = WriteScript("nation-war-day-decree",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "click Menu88\n"
                                           "wait 0.5\n"
                                           "click DailyView/CardsPanel/Cards/4\n"
                                           "expect-shown NationWarEntry/NormalEnterBtn\n"
                                           "wait 0.5\n"
                                           "click NationWarEntry/NormalEnterBtn\n"
                                           "expect-shown NationWar/mainUI\n"
                                           "expect-shown NationWarID/cell0/taskName\n"
                                           "wait 0.5\n"
                                           "screenshot " +
                                               shot + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "nation-war-day-decree");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GE(peers.game.Count(0x805), 1u) << "the map asks for the war's tasks" << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

} // namespace
} // namespace Vek::DevServer
