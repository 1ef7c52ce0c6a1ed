// A script window in play, run as a player would: the built client against the loopback
// peers. The HUD's library button opens the demo script window (a menu row marked as a
// script window, built from its "_prefab_LUA" template); its script sends the library's
// travel request as a raw message, claims the reply's opcode and writes the travel count
// the game server answered into the window's label; the travel's finds come in the
// reward-list popup the script opens and, named from the items the script has the
// client make, in a label of the window, and its close function marks them taken; the
// first find pops up in the farm's harvest pop-up for the length of the clip the script
// gave it. The window's preview button has the script play a scripted battle preview:
// the preview window against the preview row's computer side; its replay button has the
// script ask for a hero-fight replay, whose answer starts the replay battle; its jewel
// button has the script open the jewel picker and hear the chosen jewel; its hero-fight
// button opens the hero-fight window, whose page carousel the page buttons and a drag turn.

#include "proto/C_HeroFight_OpenReplay_0x1027.h"
#include "proto/C_Library_Travel_0x1001.h"
#include "proto/Codec.h"
#include "tests/e2e/road/ClientRunKit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Vek::DevServer {
namespace {

class ScriptWindowRoadTest : public DemoRoadTest {};

// Into play, then the HUD's library button: the script window opens and the reward list of
// its travel's finds is confirmed.
const std::string kToScriptWindowFound =
    "wait-state 17\n"
    "click Menu1250\n"
    "expect-shown TrialRewardList/btnConfirm\n"
    "wait 0.5\n"
    "click TrialRewardList/btnConfirm\n"
    "wait 0.5\n";

TEST_F(ScriptWindowRoadTest, TheScriptWindowFillsItsLabelFromTheRawRequestsReply) {
    const std::string shot = FreshShot(kHere + "/script_window.png");
    const std::string popupShot = FreshShot(kHere + "/script_popup.png");
    // The server answers ten travels per asked one; the script asks for three.
    const ClientRun run = PlayScript("script_window",
                                     "wait-state 17\n"
                                     "click Menu1250\n"
                                     "expect-text LibraryTravel_prefab_LUA/Part/Title 藏书阁游历\n"
                                     "expect-text LibraryTravel_prefab_LUA/Value 游历次数: 30\n"
                                     "expect-text LibraryTravel_prefab_LUA/Finds Bread 1, Wine 2\n"
                                     "expect-text LibraryTravel_prefab_LUA/Popups/FindPopup/Label Bread×1\n"
                                     "expect-shown TrialRewardList/btnConfirm\n"
                                     "wait 0.5\n"
                                     "screenshot " +
                                         shot +
                                         "\n"
                                         "click TrialRewardList/btnConfirm\n"
                                         "expect-text LibraryTravel_prefab_LUA/Value 游历次数: 30 (已领取)\n"
                                         "expect-shown LibraryTravel_prefab_LUA/Popups/FindPopup\n"
                                         "screenshot " +
                                         popupShot +
                                         "\n"
                                         // The pop-up's clip has played: the pop-up is gone.
                                         "wait 4\n"
                                         "expect-gone LibraryTravel_prefab_LUA/Popups/FindPopup\n"
                                         "click LibraryTravel_prefab_LUA/CloseButton\n"
                                         "click AlertWithButtonView/Buttons/OkButton\n"
                                         "expect-gone LibraryTravel_prefab_LUA/Value\n",
                                     " --log-level info");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The title took the template's typeface; the client's services reached the script.
    EXPECT_NE(run.output.find("lua demo: library fonts Noto Serif CJK SC, services ItemModel GuildModel "
                              "MenuButtonMarkSignal"),
              std::string::npos)
        << run.output;

    int travels = 0;
    for (const ClientFrame& frame : peers.game.Received()) {
        if (frame.opcode != 0x1001) continue;
        const auto request = Core::PB::DecodeAs<Core::PB::C_Library_Travel_0x1001>(frame.body);
        ASSERT_TRUE(request) << "the script's raw body decodes as the travel request";
        EXPECT_EQ(request->count, 3u);
        ++travels;
    }
    EXPECT_EQ(travels, 1) << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
    EXPECT_GT(std::filesystem::file_size(popupShot), 0u);
}

// The close button asks first. Staying puts the hint in place of the travel count until
// the script's two-second timer gives the count back; leaving closes the window. Closing
// while the hint stands cancels its timer.
TEST_F(ScriptWindowRoadTest, TheCloseButtonAsksFirstAndStayingShowsAHintForTwoSeconds) {
    const std::string shot = FreshShot(kHere + "/script_leave_question.png");
    const std::string hintShot = FreshShot(kHere + "/script_stay_hint.png");
    const std::string taken = "expect-text LibraryTravel_prefab_LUA/Value 游历次数: 30 (已领取)\n";
    const ClientRun run = PlayScript("script_leave",
                                     kToScriptWindowFound + taken +
                                         "click LibraryTravel_prefab_LUA/CloseButton\n"
                                         "expect-shown AlertWithButtonView/Buttons/CancelButton\n"
                                         "screenshot " +
                                         shot +
                                         "\n"
                                         "click AlertWithButtonView/Buttons/CancelButton\n"
                                         "expect-gone AlertWithButtonView/Buttons/CancelButton\n"
                                         "expect-text LibraryTravel_prefab_LUA/Value 还想再看看藏书阁\n"
                                         "screenshot " +
                                         hintShot +
                                         "\n"
                                         "wait 1\n"
                                         "expect-text LibraryTravel_prefab_LUA/Value 还想再看看藏书阁\n"
                                         "wait 1.5\n" +
                                         taken +
                                         "click LibraryTravel_prefab_LUA/CloseButton\n"
                                         "click AlertWithButtonView/Buttons/CancelButton\n"
                                         "click LibraryTravel_prefab_LUA/CloseButton\n"
                                         "click AlertWithButtonView/Buttons/OkButton\n"
                                         "expect-gone LibraryTravel_prefab_LUA/Value\n"
                                         "wait 3\n",
                                     " --log-level info");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("script callback"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("LibraryTravelView.lua"), std::string::npos) << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
    EXPECT_GT(std::filesystem::file_size(hintShot), 0u);
}

TEST_F(ScriptWindowRoadTest, TheScriptsPreviewButtonOpensTheBattlePreviewOfItsRow) {
    const std::string shot = FreshShot(kHere + "/script_preview.png");
    const ClientRun run =
        PlayScript("script_preview", kToScriptWindowFound +
                                         "expect-text LibraryTravel_prefab_LUA/PreviewButton/Label 战斗预览\n"
                                         "click LibraryTravel_prefab_LUA/PreviewButton\n"
                                         "expect-shown BattlePreview/Close\n"
                                         "expect-text BattlePreview/PlayerB/Name Library keeper 1级\n"
                                         "wait 2\n"
                                         // The player's fighting heroes face the keeper's.
                                         "expect-shown BattlePreview/PlayerA/Heroes/grid/cell0\n"
                                         "expect-shown BattlePreview/PlayerB/Heroes/grid/cell0\n"
                                         "screenshot " +
                                         shot +
                                         "\n"
                                         "click BattlePreview/Close\n"
                                         "expect-gone BattlePreview/Close\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

TEST_F(ScriptWindowRoadTest, TheScriptsReplayButtonStartsTheReplayBattleTheServerNames) {
    const std::string shot = FreshShot(kHere + "/script_replay.png");
    const ClientRun run =
        PlayScript("script_replay", kToScriptWindowFound +
                                        "expect-text LibraryTravel_prefab_LUA/ReplayButton/Label 观看回放\n"
                                        "click LibraryTravel_prefab_LUA/ReplayButton\n"
                                        "expect-shown BattleUI/Exit\n"
                                        "wait 1\n"
                                        "screenshot " +
                                        shot + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    int asked = 0;
    for (const ClientFrame& frame : peers.game.Received()) {
        if (frame.opcode != 0x1027) continue;
        const auto request = Core::PB::DecodeAs<Core::PB::C_HeroFight_OpenReplay_0x1027>(frame.body);
        ASSERT_TRUE(request);
        EXPECT_EQ(request->replayId, 7u);
        ++asked;
    }
    EXPECT_EQ(asked, 1);
    // Both legions the server names and the map of the replay's battle type are in the demo data.
    for (const char* fault :
         {"Invalid LegionId", "no legion record", "CreateHeroInfos is null", "Failed to Load Battle Map"})
        EXPECT_EQ(run.output.find(fault), std::string::npos) << fault << "\n" << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

// The jewel button: the picker offers the pack's level-5 ruby from level 4 on, and the
// chosen jewel reaches the script once, as a record it reads and hands back to the host.
TEST_F(ScriptWindowRoadTest, TheScriptsJewelButtonOpensThePickerAndHearsTheChoice) {
    const std::string shot = FreshShot(kHere + "/script_jewel_picker.png");
    const ClientRun run = PlayScript("script_jewel",
                                     kToScriptWindowFound +
                                         "expect-text LibraryTravel_prefab_LUA/JewelButton/Label 选择宝石\n"
                                         "click LibraryTravel_prefab_LUA/JewelButton\n"
                                         "expect-text GemSelect/TitleLabel 选择宝石\n"
                                         "expect-shown GemSelect/Left/BtnMount\n"
                                         "wait 0.5\n"
                                         "screenshot " +
                                         shot +
                                         "\n"
                                         "click GemSelect/Left/BtnMount\n"
                                         "expect-gone GemSelect\n",
                                     " --log-level info");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("GemSelectView: 1 jewels from level 4 offered"), std::string::npos)
        << run.output;
    // The script reads the record's uid and name and hands it back for its first attribute.
    const auto chosen = run.output.find("library travel: jewel 90011 chosen, Ruby, first attribute 3");
    ASSERT_NE(chosen, std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("library travel: jewel ", chosen + 1), std::string::npos)
        << "the choice goes back once";
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

// The hero-fight window: page 1 stands with no button to its left; the right button turns
// to page 2, a drag to the left settles on page 3, and one more turn reaches the last page,
// which has no button to its right.
TEST_F(ScriptWindowRoadTest, TheHeroFightPagesTurnByTheirButtonsAndByADrag) {
    const std::string first = FreshShot(kHere + "/hero_fight_page1.png");
    const std::string second = FreshShot(kHere + "/hero_fight_page2.png");
    const std::string dragged = FreshShot(kHere + "/hero_fight_page3.png");
    const std::string at = "HeroFight_prefab_LUA/Carousel/";
    const std::vector<std::string> lines = {
        "expect-text LibraryTravel_prefab_LUA/HeroFightButton/Label 英雄对决",
        "click LibraryTravel_prefab_LUA/HeroFightButton",
        "expect-text " + at + "scroll/tempAll/HFPage1/Label 1 对决",
        "expect-shown " + at + "rightbutton",
        "expect-gone " + at + "leftbutton",
        "wait 0.5",
        "screenshot " + first,
        "click " + at + "rightbutton",
        "expect-shown " + at + "leftbutton",
        "wait 1",
        "screenshot " + second,
        "drag " + at + "scroll/tempAll/HFPage2 -300 0",
        "wait 1",
        "screenshot " + dragged,
        "click " + at + "rightbutton",
        "wait 1",
        "expect-gone " + at + "rightbutton",
        "click HeroFight_prefab_LUA/CloseButton",
        "expect-gone HeroFight_prefab_LUA/Title",
    };
    std::string script = kToScriptWindowFound;
    for (const std::string& line : lines) script += line + "\n";
    const ClientRun run = PlayScript("hero_fight", script, " --log-level info");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("HeroFightScroll"), std::string::npos) << "the carousel finds its parts";
    for (const std::string& shot : {first, second, dragged}) EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

// The hero-fight window's "?" button: the script places the tip beside the button on the side
// with more room and slides it in there, where a tap reaches it; before, it stands off the
// screen and a tap where it stands reaches nothing. The tap on the tip slides it away.
TEST_F(ScriptWindowRoadTest, TheHeroFightTipSlidesInBesideItsButtonAndAwayOnATap) {
    const std::string shot = FreshShot(kHere + "/hero_fight_tip.png");
    const std::vector<std::string> lines = {
        "click LibraryTravel_prefab_LUA/HeroFightButton",
        "expect-text HeroFight_prefab_LUA/Tip/Label 押注对决，攀登排名",
        "tap HeroFight_prefab_LUA/Tip/Label",
        "click HeroFight_prefab_LUA/InfoButton",
        "wait 0.5",
        "screenshot " + shot,
        "tap HeroFight_prefab_LUA/Tip/Label",
        "wait 0.5",
        "tap HeroFight_prefab_LUA/Tip/Label",
        "click HeroFight_prefab_LUA/CloseButton",
        "expect-gone HeroFight_prefab_LUA/Title",
    };
    std::string script = kToScriptWindowFound;
    for (const std::string& line : lines) script += line + "\n";
    const ClientRun run = PlayScript("hero_fight_tip", script, " --log-level info");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Only the tap on the tip in its place closes it.
    std::size_t closed = 0;
    for (std::size_t at = run.output.find("hero fight: tip closed"); at != std::string::npos;
         at = run.output.find("hero fight: tip closed", at + 1))
        ++closed;
    EXPECT_EQ(closed, 1u) << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

// The decree button: the script asks for the library's first-step decrees, and the decree
// scroll lists the one every faction sees and names its title picture by the step.
TEST_F(ScriptWindowRoadTest, TheDecreeButtonShowsTheDecreesOfTheStepInTheDecreeScroll) {
    const std::string shot = FreshShot(kHere + "/decree.png");
    const std::vector<std::string> lines = {
        "expect-text LibraryTravel_prefab_LUA/DecreeButton/Label 圣旨",
        "click LibraryTravel_prefab_LUA/DecreeButton",
        "expect-text NationWarID/cell0/taskName Decree of the Capital",
        "expect-text NationWarID/cell0/describe The capital opens its gates to every lord.",
        "expect-gone NationWarID/cell1",
        "wait 0.5",
        "screenshot " + shot,
    };
    std::string script = kToScriptWindowFound;
    for (const std::string& line : lines) script += line + "\n";
    const ClientRun run = PlayScript("decree", script, " --log-level info");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

} // namespace
} // namespace Vek::DevServer
