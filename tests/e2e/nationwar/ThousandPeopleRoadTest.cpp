// The thousand-people war as a player meets it: the HUD's button opens the entry, which
// asks for the morale; the three countries' morale arrives with the account's
// application word, the player applies, and the entry greys its button with the applied
// text and mark. The generals button then lists the generals of the first tab, best first.

#include "../road/ClientRunKit.h"
#include "tools/devserver/game/NationWarDesk.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

// Runs the client through the entry that Menu414 opens and checks both ends of the exchange: the
// windows through the script's expectations, the server through its message counts and the desk's
// application word. The tests cover applying, the generals' tabs, cheering and the change to the
// Open stage. The peers come from DemoRoadTest, and the application word they read holds two
// things, the applied group in its low 16 bits and the cheer mark above them.
class ThousandPeopleRoadTest : public DemoRoadTest {};

TEST_F(ThousandPeopleRoadTest, TheEntryShowsTheMoraleAppliesAndListsTheGenerals) {
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/thousand-people-applied.png";
    std::filesystem::remove(shot);
    // The applied mark is expected to be absent before the click and present after it, which ties
    // it to this application rather than to an earlier one. Rows 0 and 4 are read to see the
    // falling order, 900000 down to 560000.
    const std::string script =
        WriteScript("thousand-people",
                    "wait-state 17\n"
                    "wait 3\n"
                    "click Menu414\n"
                    "expect-text NWThpEntry/weiValue 120\n"
                    "expect-text NWThpEntry/wuValue 140\n"
                    "expect-text NWThpEntry/timeDesc 千人战报名中\n"
                    "expect-text NWThpEntry/entryRedBtn/redBtnLabel 报名\n"
                    "expect-gone NWThpEntry/AppliedSp\n"
                    "click NWThpEntry/entryRedBtn\n"
                    "expect-shown NWThpEntry/AppliedSp\n"
                    "expect-text NWThpEntry/entryGreyBtn/greyBtnLabel 已报名\n"
                    "expect-gone NWThpEntry/entryRedBtn\n"
                    "wait 0.5\n"
                    "screenshot " +
                        shot +
                        "\n"
                        "click NWThpEntry/generalBtn\n"
                        "expect-text NWThpGeneral/rows/row0/battlePointLabel 900000\n"
                        "expect-text NWThpGeneral/rows/row4/battlePointLabel 560000\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "thousand-people");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GE(peers.game.Count(0x837), 1u) << run.output;
    // An exact count, unlike the morale's lower bound above: one click on the red button must send
    // one application.
    EXPECT_EQ(peers.game.Count(0x834), 1u) << run.output;
    EXPECT_EQ(peers.game.Count(0x836), 1u) << "the first tab is asked for once";
    // The mask keeps the group and drops the cheer mark. A word of 0x00010005, for example, would
    // give group 5 here and cheer mark 1 when shifted right by 16.
    EXPECT_EQ(peers.game.NationWar().ApplicationWord("demo") & 0xFFFFu, NationWarDesk::kAppliedGroup);
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

// No tab is clicked here, so the lit tab0 and the dark tab1 are the state in which the window
// opens. The player has not applied either: the generals can be reached without it.
TEST_F(ThousandPeopleRoadTest, TheGeneralsWindowShowsItsTabsWithTheFirstOneLit) {
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/thousand-people-generals.png";
    std::filesystem::remove(shot);
    const std::string script = WriteScript("thousand-people-generals",
                                           "wait-state 17\n"
                                           "wait 3\n"
                                           "click Menu414\n"
                                           "expect-text NWThpEntry/weiValue 120\n"
                                           "click NWThpEntry/generalBtn\n"
                                           "expect-text NWThpGeneral/rows/row0/battlePointLabel 900000\n"
                                           "expect-shown NWThpGeneral/tabList/tab0/lightBg\n"
                                           "expect-shown NWThpGeneral/tabList/tab1/darkBg\n"
                                           "wait 0.5\n"
                                           "screenshot " +
                                               shot + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "thousand-people-generals");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

// The morale is read before and after the cheer, 120 and then 130, so the rise of 10 is seen on
// the screen and not only in the server's word.
TEST_F(ThousandPeopleRoadTest, ACheerShowsItsRewardAndThenTheRaisedMoraleWithoutTheCheerButton) {
    // The reward window is confirmed before the entry is looked at again. Only then are the
    // missing cheer button and the new morale expected.
    const std::string script = WriteScript("thousand-people-cheer",
                                           "wait-state 17\n"
                                           "wait 3\n"
                                           "click Menu414\n"
                                           "expect-text NWThpEntry/weiValue 120\n"
                                           "expect-shown NWThpEntry/CheerBtn\n"
                                           "click NWThpEntry/CheerBtn\n"
                                           "expect-shown ItemGetView/Confirm\n"
                                           "wait 0.5\n"
                                           "click ItemGetView/Confirm\n"
                                           "expect-gone NWThpEntry/CheerBtn\n"
                                           "wait 1\n"
                                           "expect-text NWThpEntry/weiValue 130\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "thousand-people-cheer");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x835), 1u) << run.output;
    // The shift drops the low 16 bits, where the applied group is kept, so the result does not
    // depend on whether the player has applied.
    EXPECT_EQ(peers.game.NationWar().ApplicationWord("demo") >> 16, 1u) << "the cheer is marked for the day";
}

// Applied in the Apply stage, the player meets the Open stage pushed by the server: the
// entry's button turns into the red enter button, the entry opened again shows the war
// zone the application placed him in, and the enter button takes him to the war's map.
TEST_F(ThousandPeopleRoadTest, AfterApplyingTheOpenStageShowsTheWarZoneAndEntersTheMap) {
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/thousand-people-open.png";
    std::filesystem::remove(shot);
    // The application has to be made before the stage changes, as the red button enters the war
    // afterwards. The script waits 3 before opening the entry and 6 after applying, while the push
    // is set for 6 after state 17, so it should fall between the two. Changing one of these
    // numbers means checking the others.
    const std::string script =
        WriteScript("thousand-people-open",
                    "wait-state 17\n"
                    "wait 3\n"
                    "click Menu414\n"
                    "expect-shown NWThpEntry/entryRedBtn\n"
                    "click NWThpEntry/entryRedBtn\n"
                    "expect-shown NWThpEntry/AppliedSp\n"
                    "expect-gone NWThpEntry/warZoneContainer\n"
                    "wait 6\n"
                    "expect-gone NWThpEntry/AppliedSp\n"
                    "expect-text NWThpEntry/entryRedBtn/redBtnLabel 进入战场\n"
                    "click NWThpEntry/CloseButton\n"
                    "expect-gone NWThpEntry\n"
                    "wait 0.5\n"
                    "click Menu414\n"
                    "expect-text NWThpEntry/warZoneContainer/warZoneLabel 战区：5-8组\n"
                    "wait 0.5\n"
                    "screenshot " +
                        shot +
                        "\n"
                        "click NWThpEntry/entryRedBtn\n"
                        "expect-shown NationWar/mainUI\n");
    // Lives outside the callback, which takes it by reference, so that it keeps its value from one
    // state report to the next.
    bool pushed = false;
    const ClientRun run = RunClient(peers, "--user demo --script " + script + " --until-state 17",
                                    "thousand-people-open", [&](int state) {
                                        // Only the first report of state 17 schedules the push. A
                                        // second one would otherwise send the status again.
                                        if (state != 17 || pushed) return;
                                        pushed = true;
                                        // This inner function runs after the outer one has
                                        // returned, so it uses only the fixture's peers and not
                                        // the parameter state, whose reference would no longer be
                                        // valid. The status it sets is 96 + 24 = 120, which leaves
                                        // the low three bits at zero.
                                        peers.clock.After(6, [&] {
                                            // The Open stage (3 << 5), no union target.
                                            peers.game.NationWar().SetStatus((3u << 5) | (3u << 3));
                                            // Read after SetStatus, so that the pushed message
                                            // carries the new stage. The client has not asked for
                                            // it: the reply's opcode and body are sent as they
                                            // are.
                                            const Reply status = peers.game.NationWar().Status();
                                            peers.game.PushRaw(status.opcode, status.body);
                                        });
                                    });
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The red button is clicked twice, but only the first click applies. In the Open stage the
    // same button enters the map and must not send a second application.
    EXPECT_EQ(peers.game.Count(0x834), 1u) << run.output;
    EXPECT_GE(peers.game.Count(0x837), 2u) << "each opening of the entry asks for the morale";
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

} // namespace
} // namespace Vek::DevServer
