// The quests and the sign-in as a player reaches them: the HUD's quest button opens
// the quest window, its tabs switch the list shown, the completed palace quest is
// claimed and its rewards show, and a finger pulls the main list up to its last quest,
// whose button then leads to the item's sources; the advice button opens the guide, whose section
// shows its entries with their pictures; the sign-in button opens the calendar, today's cell
// signs in and the day's reward shows; the quest, advice, sign-in and daily windows are each
// left by their close control;
// the activity button opens the timed activities, a reached cell is claimed and a gift
// code is exchanged, each showing its rewards, the seven-day login's reached day is
// claimed, a treasure box is bought through its window, the invite tab shows the own
// code, and a vote in the hero poll marks its card and shows the vote's reward.

#include "ClientRunKit.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

// Sends the client through the quest, advice, sign-in, daily and timed activity windows, then
// checks the outcome from both sides. Each test puts together a text script, hands it to RunClient
// and judges the run by its exit code, its pictures and, where a window sends something, the count
// of messages the game peer received. Widgets are addressed by slash-separated paths whose list
// positions start at zero. A reward opens ItemGetView on top, so a script that goes on afterwards
// confirms it first. Longer scripts are built from path prefixes and small helpers that each yield
// whole lines.
class ActivitiesTest : public DemoRoadTest {};

// The script leaves the first tab for the third and comes back before it touches the quest, so the
// row it claims is one that was shown again after a switch. The progress of 2/2 marks the quest as
// complete, which is what puts GetReward on the row.
TEST_F(ActivitiesTest, TheQuestWindowClaimsACompletedQuest) {
    const std::string shot = kBuild + "/tests/e2e/road/quest-claim.png";
    // Without this, a picture from an earlier run could stand in for the one this run should take.
    // When there is no such file the call just returns false.
    std::filesystem::remove(shot);
    // The prefix ends in a slash, so a widget's name is added directly: row + "GetReward" is the
    // claim button of the first quest in the first container.
    const std::string row = "QuestPanel/Containers/0/Grid/0/";
    // The two spaces before the bracket in the quest's name are part of the expected text and have
    // to stay. The picture is the last step, taken with the reward window still open.
    const std::string script = WriteScript("quests",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "click Menu66\n"
                                           "expect-shown QuestPanel/Tabs/0/Light\n"
                                           "click QuestPanel/Tabs/2\n"
                                           "expect-shown QuestPanel/Containers/2\n"
                                           "click QuestPanel/Tabs/0\n"
                                           "expect-shown QuestPanel/Containers/0\n"
                                           "expect-text " +
                                               row +
                                               "Name Lord of the palace  (2/2)\n"
                                               "click " +
                                               row +
                                               "GetReward\n"
                                               "expect-text ItemGetView/Confirm/Label OK\n"
                                               "wait 0.5\n"
                                               "screenshot " +
                                               shot + "\n");
    const ClientRun run = RunClient(peers, "--user demo --script " + script + " --until-state 17", "quests");
    // Nothing below means much after a failed run, so the test ends here and prints the client's
    // output.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The claim has to reach the server once: a reward window alone would not prove that it was
    // sent, and a second request would be a double claim.
    EXPECT_EQ(peers.game.Count(0x1C2), 1u) << run.output;
    // exists comes first because file_size throws for a missing file; the size then rules out an
    // empty picture.
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

// No message is counted here, because scrolling and the way to the item's sources are judged in
// the client alone, through the script's expectations.
TEST_F(ActivitiesTest, AFingerScrollsTheQuestListToItsLastQuest) {
    const std::string shot = kBuild + "/tests/e2e/road/quest-scrolled.png";
    std::filesystem::remove(shot);
    // Six main quests: the last one lies below the window until the list is pulled up.
    const std::string list = "QuestPanel/Containers/0/Grid/";
    // The finger takes hold of the third row and moves by 0 across and -400 along the height,
    // which pulls the list up. Row 5 is the sixth quest; at 5 of 20 it is unfinished, so it offers
    // Goto where a finished one offers GetReward. The picture is taken before the tap, as the tap
    // opens ItemSource over the list.
    const std::string script = WriteScript("quest-scroll",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "click Menu66\n"
                                           "expect-shown QuestPanel/Tabs/0/Light\n"
                                           "drag " +
                                               list +
                                               "2/Bg 0 -400\n"
                                               "wait 0.5\n"
                                               "screenshot " +
                                               shot +
                                               "\n"
                                               "expect-text " +
                                               list +
                                               "5/Name Well-fed troops  (5/20)\n"
                                               "tap " +
                                               list +
                                               "5/Goto\n"
                                               "expect-shown ItemSource\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "quest-scroll");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

// The two sections are told apart by their icon widgets: Icon_Menu in section 0 and Icon_image in
// section 1. Both are expected before the first is opened, so the test covers each kind of picture
// once.
TEST_F(ActivitiesTest, TheAdviceWindowOpensASectionWithItsPictures) {
    const std::string shot = kBuild + "/tests/e2e/road/advice-guide.png";
    std::filesystem::remove(shot);
    // The first guide category: a section of menu buttons, then one of goods.
    const std::string title = "AdvicePanel/Right/Scroll/0/";
    // Btn unfolds the section, and the check then looks at entry 1, the second one, so a section
    // that fills only its first entry fails. This test too relies on the client's expectations and
    // counts no message.
    const std::string script = WriteScript("advice",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "click Menu202\n"
                                           "expect-shown " +
                                               title +
                                               "Icon_Menu\n"
                                               "expect-shown AdvicePanel/Right/Scroll/1/Icon_image\n"
                                               "click " +
                                               title +
                                               "Btn\n"
                                               "expect-shown " +
                                               title +
                                               "Entries/1/Icon_Menu\n"
                                               "wait 0.5\n"
                                               "screenshot " +
                                               shot + "\n");
    const ClientRun run = RunClient(peers, "--user demo --script " + script + " --until-state 17", "advice");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

// Cells count from zero, so the four days already signed take cells 0 to 3. The script expects
// Effect on cell 4 before clicking it, which ties the click to the cell marked as today's; if the
// number of earlier sign-ins changes, both paths have to move with it.
TEST_F(ActivitiesTest, TheSignInWindowSignsInToday) {
    const std::string shot = kBuild + "/tests/e2e/road/sign-in.png";
    std::filesystem::remove(shot);
    // Four sign-ins this month: today's is the fifth, cell 4 of the calendar.
    const std::string script = WriteScript("signin",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "click Menu97\n"
                                           "expect-shown RegisterView/MonthView/Grid/4/Effect\n"
                                           "click RegisterView/MonthView/Grid/4\n"
                                           "expect-text ItemGetView/Confirm/Label OK\n"
                                           "wait 0.5\n"
                                           "screenshot " +
                                               shot + "\n");
    const ClientRun run = RunClient(peers, "--user demo --script " + script + " --until-state 17", "signin");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // One click, one sign-in: opening the calendar must not send the request by itself.
    EXPECT_EQ(peers.game.Count(0x561), 1u) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

// The windows are opened one after another in a single client session, so one that fails to close
// would stay in the way of the next.
TEST_F(ActivitiesTest, TheQuestAdviceSignInAndDailyWindowsCloseByTheirCloseControl) {
    // The first entry is the window's root widget and also goes into its picture's name, as in
    // close-QuestPanel.png. The second is the script line that opens it, and its newline is needed
    // because further steps are appended to it.
    const std::pair<const char*, const char*> windows[] = {
        {"QuestPanel", "click Menu66\n"},
        {"AdvicePanel", "click Menu202\n"},
        {"RegisterView", "click Menu97\n"},
        {"DailyView", "click Menu88\n"},
    };
    // The wait for the state is needed once, ahead of all the windows; the loop adds only the
    // steps of each window.
    std::string steps = "wait-state 17\nwait 1\n";
    std::vector<std::string> shots;
    for (const auto& [window, route] : windows) {
        // The name has to be stored first, because the next line takes it from shots.back(). The
        // same list serves the check after the run, so a window added to the table is checked too.
        shots.push_back(kBuild + "/tests/e2e/road/close-" + window + ".png");
        steps += OpenPictureAndClose(route, window, shots.back());
    }
    const std::string script = WriteScript("activity-close", steps);
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "activity-close");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The failing picture's name is printed here, as it tells directly which of the windows went
    // wrong.
    for (const std::string& shot : shots)
        EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << shot;
}

// One session goes through tabs 0, 1, 2, 4, 5, 6, 7 and 8, in that order, and plays what each of
// them offers. The steps build on each other: a reward window has to be confirmed before the next
// tab can be used, so an early failure ends the whole walk and the client's output is the place to
// look.
TEST_F(ActivitiesTest, TheActivityWindowClaimsACellAndExchangesAGiftCode) {
    const std::string claimShot = kBuild + "/tests/e2e/road/timed-activity-claim.png";
    const std::string codeShot = kBuild + "/tests/e2e/road/timed-activity-gift-code.png";
    const std::string sevenDayShot = kBuild + "/tests/e2e/road/timed-activity-seven-day.png";
    const std::string recruitShot = kBuild + "/tests/e2e/road/timed-activity-recruit.png";
    const std::string pollShot = kBuild + "/tests/e2e/road/timed-activity-hero-poll.png";
    const std::string inviteShot = kBuild + "/tests/e2e/road/timed-activity-invite.png";
    // The list names every picture the script takes; one added to the script belongs here too, or
    // an old file could pass for a new one.
    for (const std::string& shot : {claimShot, codeShot, sevenDayShot, recruitShot, pollShot, inviteShot})
        std::filesystem::remove(shot);
    // The level rush is the first tab; its first cell is reached, the gift code is the second tab.
    const std::string window = "OpenActivity/";
    // The bodies of the tabs hang below the same Factory node and differ in the name after it,
    // such as listView here and giftCode below. A path therefore leads somewhere only while its
    // tab is open.
    const std::string cell = window + "Factory/listView/Grid/0/";
    const std::string code = window + "Factory/giftCode/Exchange/";
    // The first cell stands at 12/10, past its goal and so open to a claim, while the third is
    // already marked received. Claiming the first must bring up the same mark there. The treasure
    // is bought in GodTreasureBuy, which has to be gone before the next tab is clicked, and the
    // recruit passes through a question whose OkButton must be pressed before any reward shows.
    // The big gift comes last and must end with its buyed mark.
    const std::string script =
        WriteScript("timed",
                    "wait-state 17\n"
                    "wait 1\n"
                    "click Menu146\n"
                    "expect-text " +
                        window +
                        "Tabs/Grid/0/Name Level rush\n"
                        "expect-text " +
                        cell +
                        "progress_label 12/10\n"
                        "expect-shown " +
                        window +
                        "Factory/listView/Grid/2/received\n"
                        "click " +
                        cell +
                        "btn\n"
                        "expect-text ItemGetView/Confirm/Label OK\n"
                        "wait 0.5\n"
                        "screenshot " +
                        claimShot +
                        "\n"
                        "click ItemGetView/Confirm\n"
                        "expect-shown " +
                        cell +
                        "received\n"
                        "click " +
                        window +
                        "Tabs/Grid/1\n"
                        "expect-shown " +
                        code +
                        "Send\n"
                        "type " +
                        code +
                        "Input VEK2026\n"
                        "click " +
                        code +
                        "Send\n"
                        "expect-text ItemGetView/Confirm/Label OK\n"
                        "wait 0.5\n"
                        "screenshot " +
                        codeShot +
                        "\n"
                        "click ItemGetView/Confirm\n"
                        "click " +
                        window +
                        "Tabs/Grid/2\n"
                        "expect-shown " +
                        window +
                        "Factory/sevenDay/btnParent/1/yellow\n"
                        "click " +
                        window +
                        "Factory/sevenDay/list/1/btn\n"
                        "expect-text ItemGetView/Confirm/Label OK\n"
                        "wait 0.5\n"
                        "screenshot " +
                        sevenDayShot +
                        "\n"
                        "click ItemGetView/Confirm\n"
                        "click " +
                        window +
                        "Tabs/Grid/4\n"
                        "click " +
                        window +
                        "Factory/godTreasureView/boxParent/1\n"
                        "click GodTreasureBuy/buyBlock/btn\n"
                        "expect-text ItemGetView/Confirm/Label OK\n"
                        "click ItemGetView/Confirm\n"
                        "expect-gone GodTreasureBuy\n"
                        "click " +
                        window +
                        "Tabs/Grid/5\n"
                        "expect-text " +
                        window +
                        "Factory/conveneView/CodeLabel INV-demo\n"
                        // The invitation not made yet greys its button and counts none of one.
                        "expect-text " +
                        window +
                        "Factory/conveneView/Grid/0/progress_label 0/1\n"
                        "wait 0.3\n"
                        "screenshot " +
                        inviteShot +
                        "\n"
                        "click " +
                        window +
                        "Tabs/Grid/6\n"
                        "click " +
                        window +
                        "Factory/heroUpgradeView/cardParent/0/supportBtn\n"
                        "expect-shown " +
                        window +
                        "Factory/heroUpgradeView/cardParent/0/voted\n"
                        "expect-text ItemGetView/Confirm/Label OK\n"
                        "click ItemGetView/Confirm\n"
                        // Each candidate shows its hero card.
                        "expect-sprite " +
                        window +
                        "Factory/heroUpgradeView/cardParent/1/card Hero_FullBody_hero_102\n"
                        "wait 0.5\n"
                        "screenshot " +
                        pollShot +
                        "\n"
                        "click " +
                        window +
                        "Tabs/Grid/7\n"
                        "expect-text " +
                        window +
                        "Tabs/Grid/7/Name Hero recruit\n"
                        "expect-sprite " +
                        window +
                        "Factory/activeReward/cardParent/0/card Hero_FullBody_hero_101\n"
                        "click " +
                        window +
                        "Factory/activeReward/scrollView/1/btn\n"
                        "expect-text ItemGetView/Confirm/Label OK\n"
                        "click ItemGetView/Confirm\n"
                        "click " +
                        window +
                        "Factory/activeReward/cardParent/2/recruitBtn\n"
                        "click AlertWithButtonView/Buttons/OkButton\n"
                        "expect-text ItemGetView/Confirm/Label OK\n"
                        "wait 0.5\n"
                        "screenshot " +
                        recruitShot +
                        "\n"
                        "click ItemGetView/Confirm\n"
                        "click " +
                        window +
                        "Tabs/Grid/8\n"
                        "expect-text " +
                        window +
                        "Factory/bigGift/progress_label Big gift\n"
                        "click " +
                        window +
                        "Factory/bigGift/btn\n"
                        "expect-text ItemGetView/Confirm/Label OK\n"
                        "click ItemGetView/Confirm\n"
                        "expect-shown " +
                        window + "Factory/bigGift/buyed\n");
    const ClientRun run = RunClient(peers, "--user demo --script " + script + " --until-state 17", "timed");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Four messages of this walk share one code, so the count is a sum over several tabs. Adding
    // or dropping a step that sends it changes the number; a wrong total doesn't say which tab is
    // to blame.
    EXPECT_EQ(peers.game.Count(0x942), 4u) << run.output;
    EXPECT_EQ(peers.game.Count(0x945), 1u) << "the recruit" << run.output;
    EXPECT_TRUE(std::filesystem::exists(recruitShot)) << run.output;
    EXPECT_TRUE(std::filesystem::exists(pollShot)) << run.output;
    EXPECT_TRUE(std::filesystem::exists(inviteShot)) << run.output;
    // This code and the three after it belong to steps that must each be sent once. A message sent
    // twice could still leave every window looking right, so only the count would show it.
    EXPECT_EQ(peers.game.Count(0x2C), 1u) << run.output;
    EXPECT_EQ(peers.game.Count(0x949), 1u) << run.output;
    EXPECT_EQ(peers.game.Count(0x96E), 1u) << run.output;
    EXPECT_EQ(peers.game.Count(0x93A), 1u) << run.output;
    // For the first three pictures the size is checked as well as the presence, so a file that was
    // created but never filled fails.
    EXPECT_TRUE(std::filesystem::exists(claimShot) && std::filesystem::file_size(claimShot) > 0)
        << run.output;
    EXPECT_TRUE(std::filesystem::exists(codeShot) && std::filesystem::file_size(codeShot) > 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(sevenDayShot) && std::filesystem::file_size(sevenDayShot) > 0)
        << run.output;
}

// Opens eight tabs in turn and checks the layout of each, with one purchase on the way. It is
// about how the bodies are drawn, so apart from the free gift it sends no claim.
TEST_F(ActivitiesTest, ThePackAndRewardTabsAreLaidOutToBePlayed) {
    // Names of their own: the purchase and binding roads write their own group-buy and
    // first-fight pictures, and a test running beside this one clears its file first.
    const std::string dir = kBuild + "/tests/e2e/road/";
    // The script picks these by position, and the positions are not the tab numbers: shots[1]
    // belongs to tab 3 and shots[7] to tab 18. A picture added in the middle shifts the ones
    // behind it, and their indexes in the script have to follow.
    const std::vector<std::string> shots = {dir + "timed-activity-cells.png",
                                            dir + "timed-activity-daily-gift.png",
                                            dir + "timed-activity-treasure.png",
                                            dir + "timed-activity-recruit-layout.png",
                                            dir + "timed-activity-bags.png",
                                            dir + "timed-activity-gift-packs.png",
                                            dir + "timed-activity-group-buy-layout.png",
                                            dir + "timed-activity-first-fight-layout.png"};
    for (const std::string& shot : shots) std::filesystem::remove(shot);
    const std::string window = "OpenActivity/";
    // A body that prints its own dates and title leaves the header's title writing hidden;
    // every tab's buttons take their taps and no text lies under another widget.
    const auto tab = [&window](int index, const std::string& shown, const std::string& shot) {
        // The steps have to stay in this order: the expected widget shows that the new body has
        // replaced the old one, the wait lets it settle, and only then are layout and picture
        // taken. tab(3, "limitGiftView/cellParent/1", shots[1]) clicks OpenActivity/Tabs/Grid/3,
        // expects OpenActivity/Factory/limitGiftView/cellParent/1 and writes
        // timed-activity-daily-gift.png.
        return "click " + window + "Tabs/Grid/" + std::to_string(index) + "\nexpect-shown " + window +
               "Factory/" + shown + "\nwait 0.5\nexpect-layout OpenActivity\nscreenshot " + shot + "\n";
    };
    // The path is the same for whichever tab is open, so this line has meaning only straight after
    // the tab it is about. It follows tabs 4 and 9 in the script.
    const std::string noWriting = "expect-gone " + window + "Factory/headView/writingImage\n";
    // The gift's third day shows its fifth and sixth gifts; the free one is bought.
    const std::string gifts = window + "Factory/limitGiftView/cellParent/";
    // With two gifts a day, the first two days take gifts one to four, so on the third day cell 0
    // holds the fifth and cell 1 the sixth. Cell 1 is only looked at, for its title and its
    // vipLabel; the purchase is made in cell 0, which has to carry the bought mark afterwards. The
    // reward window is confirmed in between, because it would otherwise cover that cell and the
    // tabs.
    const std::string buyGift =
        "expect-text " + gifts + "1/titleLabel VIP gift\nexpect-shown " + gifts + "1/vipLabel\nclick " +
        gifts +
        "0/buyBtn\nexpect-text ItemGetView/Confirm/Label OK\nclick ItemGetView/Confirm\n"
        "expect-shown " +
        gifts + "0/bought\n";
    // The first tab's name is expected before anything is clicked, so the walk starts with the
    // window filled. buyGift stands between tab 3 and tab 4: it needs tab 3's body on screen, and
    // coming after tab(3, ...) it leaves that tab's picture showing the gifts before the purchase.
    const std::string script = WriteScript(
        "timed-layout",
        "wait-state 17\n"
        "wait 1\n"
        "click Menu146\n"
        "expect-text " +
            window + "Tabs/Grid/0/Name Level rush\n" + tab(0, "listView/Grid/0/condition_label", shots[0]) +
            tab(3, "limitGiftView/cellParent/1", shots[1]) + buyGift +
            tab(4, "godTreasureView/boxParent/0", shots[2]) + noWriting +
            tab(7, "activeReward/cardParent/0", shots[3]) + tab(9, "cashBagView/scrollView/0", shots[4]) +
            noWriting + tab(10, "cashReView/cellParent/1", shots[5]) +
            tab(12, "groupBuyView/listPanel/1", shots[6]) + tab(18, "firstFightView/rows/0/btn", shots[7]));
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "timed-layout");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Also guards the other seven tabs: opening them and checking their layout must not send a
    // claim, or the count would pass one.
    EXPECT_EQ(peers.game.Count(0x942), 1u) << "today's free gift" << run.output;
    // Eight pictures come from one run, so the message names the one that is missing or empty.
    for (const std::string& shot : shots)
        EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << shot;
}

} // namespace
} // namespace Vek::DevServer
