// The client's road from start-up to play, run as a player would run it: the built
// client against the loopback peers, driven from its command line and scripts.

#include "ClientRunKit.h"
#include "ShotColours.h"
#include "proto/S_Item_Change_0x31.h"
#include "proto/S_Item_Exchange_0x3B.h"
#include "proto/S_Player_InfoChange_0x21.h"
#include "proto/S_Player_SyncInfo_0x2D.h"
#include "tools/devserver/game/ItemBook.h"
#include "tools/devserver/peers/DevPeers.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace Vek::DevServer {
namespace {

namespace PB = Core::PB;

// What the client logs when a part of it was left unplugged: a signal the scripts hear
// with no source, a service asked for before it was bound, a data-initialisation name
// that is not the service's own, a port some feature should have set.
constexpr const char* kUnwiredComplaints[] = {"not forwarded", "Injection: nothing bound", "is registered as",
                                              "is not plugged in:", "is plugged in;"};

// The tests run the built client against the peers and judge it from outside: by its exit code,
// the flow states it went through, its output and what the game server recorded. Window checks sit
// in the scripts and come back through the exit code: 0 when the run got where it should, 1 when
// it stopped short and 2 when the script itself could not be read. Where the server has to act
// during play, the test hands RunClient a callback that receives the states, and what that
// callback uses by reference stays alive until the run returns.
class RoadToPlayTest : public DemoRoadTest {};

TEST_F(RoadToPlayTest, AnAccountWithALordLogsInAndPlays) {
    const std::string shot = kBuild + "/tests/e2e/road/play.png";
    std::filesystem::remove(shot);
    // The lord is read from the server's own roles, so the script expects whatever figures the
    // server holds and not numbers written out here.
    const auto lord = peers.game.Roles().Find("demo");
    // The lord is dereferenced right after this, so a missing one has to stop the test.
    ASSERT_TRUE(lord);
    // At play the home city replaces the login window and the main HUD shows the lord's figures.
    const std::string script =
        WriteScript("play",
                    "wait-state 17\n"
                    "expect-gone LoginPanelView\n"
                    "expect-text ImperialCity/Map/StructureContainer/0/Title/Name Palace\n"
                    "expect-text MainUI/Container/UserBoard/Level " +
                        std::to_string(lord->level) +
                        "\n"
                        "expect-text MainUI/Container/MoneyBoard/Container/Gold/Count " +
                        std::to_string(lord->gold) + "\n");
    // This picture is asked for on the command line and not by a step of the script.
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17 --screenshot " + shot, "demo");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The fresh start, the login view, the platform login, the key, the connection, the game login.
    EXPECT_TRUE(Contains(run.states, {0, 25, 3, 5})) << run.output;
    // The state ids stand in the order the road passes them, from the login view at 10 to play at
    // 17.
    EXPECT_TRUE(Contains(run.states, {9, 10, 1, 28, 11, 13, 15, 17})) << run.output;
    EXPECT_NE(run.output.find("reached state 17 GamePlayState"), std::string::npos) << run.output;
    // The main loading window covers the pre-load and gives way to the home city.
    const std::size_t loading = run.output.find("Open Menu : 21   Name : MainLoading");
    const std::size_t loaded = run.output.find("Close Menu : 21");
    EXPECT_NE(loading, std::string::npos) << run.output;
    EXPECT_NE(loaded, std::string::npos) << run.output;
    // The search for the home city starts where the loading window opened, so an earlier mention
    // of the city is not taken for the one that follows the loading.
    EXPECT_LT(loaded, run.output.find("Open Menu : 15   Name : ImperialCity", loading)) << run.output;
    // Every subsystem is wired: a hook still unplugged at play is a wire forgotten.
    EXPECT_EQ(run.unpluggedHooks, std::vector<std::string>{});
    // One run is searched for each complaint in turn, and the message names the complaint that was
    // found, since the output alone can be long.
    for (const char* unwired : kUnwiredComplaints)
        EXPECT_EQ(run.output.find(unwired), std::string::npos) << unwired << "\n" << run.output;
    // The demo text table holds every text the road's windows read.
    EXPECT_EQ(run.output.find("Error: no translation"), std::string::npos) << run.output;
    // The number stays 0 while no login is accepted and is 1 after a fresh registration, as later
    // tests check. For this existing lord it must be higher.
    EXPECT_GT(peers.game.CheckNumber("demo"), 1u) << "the server accepted the login with the issued key";
    EXPECT_TRUE(std::filesystem::file_size(shot) > 0) << run.output;
}

TEST_F(RoadToPlayTest, TheHomeCityCollectsFromTheDwellingAndUpgradesThePalace) {
    const std::string shot = kBuild + "/tests/e2e/road/homecity.png";
    // The first picture shows the upgrade panel with its list of unlocks, the second the build
    // counting down after the panel has closed.
    const std::string unlocks = kBuild + "/tests/e2e/road/homecity-unlocks.png";
    std::filesystem::remove(shot);
    std::filesystem::remove(unlocks);
    // The server's list: the palace and a dwelling at level 1, the dwelling with 20 goods.
    // A touch on the dwelling collects them (the number rises over it); a touch on the
    // palace opens its upgrade panel, which lists what level 2 unlocks (two lord skills,
    // then the structures' level 3), and whose button starts the 120-second build that the
    // palace's cell then counts down.
    const std::string cell = "ImperialCity/Map/StructureContainer/";
    // The cells are addressed by number: 0 is the palace, 1 the dwelling and 7 the barrack. The
    // time expected at the end, 1 minute 58 seconds, is 118 seconds, so it is met two seconds into
    // the 120-second build. The dwelling is touched first, while its goods are still waiting to be
    // collected.
    const std::string script =
        WriteScript("homecity",
                    "wait-state 17\n"
                    "expect-text " +
                        cell +
                        "0/Title/Name Palace\n"
                        "expect-text " +
                        cell +
                        "0/Title/Level 1\n"
                        "expect-text " +
                        cell +
                        "1/Title/Name Dwelling\n"
                        "expect-text " +
                        cell +
                        "7/Title/Name Barrack\n"
                        "click " +
                        cell +
                        "1/Image\n"
                        "expect-text ImperialCity/PopUpTextContainer/Pop12 20\n"
                        "click " +
                        cell +
                        "0/Image\n"
                        // The palace offers its upgrade and the lord skills.
                        "click ImperialCity/OptionView/Cells/18\n"
                        "expect-text ImperialCityUpLevel/Unlock/Scroll/Cell2/Label 3级\n"
                        "screenshot " +
                        unlocks +
                        "\n"
                        "click ImperialCityUpLevel/UpLevel\n"
                        "expect-gone ImperialCityUpLevel\n"
                        "expect-text " +
                        cell +
                        "0/ImperialCityStructureEffect/Time 1分58秒\n"
                        "screenshot " +
                        shot + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "homecity");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The ids in the two log lines are the cell numbers used in the script: 1 for the dwelling
    // that was collected and 0 for the palace that was upgraded. A result of 0 is expected for
    // both.
    EXPECT_NE(run.output.find("ImperialCity Structure Collect Result : 0   id : 1"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("ImperialCity Structure UpLevel Result : 0   id : 0"), std::string::npos)
        << run.output;
    EXPECT_TRUE(std::filesystem::file_size(shot) > 0) << run.output;
}

TEST_F(RoadToPlayTest, TheDemoScriptsDecodeTheClaimedMessageAndFollowTheSecondTick) {
    const std::string shot = kBuild + "/tests/e2e/road/scripts.png";
    std::filesystem::remove(shot);
    // A few seconds in play, so the tick has come whatever the second's phase at login.
    const std::string script = WriteScript("scripts", "wait-state 17\nwait 3\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --screenshot " + shot, "scripts");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Started at data initialisation with the downloaded scripts, the message claimed, then
    // after the login the pushed library message decoded by its schema and handed back to
    // the host's attribute lists, and after the game start the per-second tick (the road to play may itself
    // outlast three ticks).
    std::size_t at = 0;
    // The lines are listed in the order they must appear, so this loop checks the sequence as well
    // as the presence of each one.
    for (const char* line : {"lua demo: started, classic edition", "LuaProto key:S_Library_LoginInfo_0x1000",
                             "vek-client: flow state 15", "lua demo: signal UserInfoInitSignal",
                             "lua demo: library page 3, train counts 5,7 (6 bytes)",
                             "lua demo: signal OnGameStart", "lua demo: tick 1"}) {
        // Each search starts behind the line found before it. A line that is present but came too
        // early is therefore reported as missing.
        const std::size_t found = run.output.find(line, at);
        // This must stop the test and not just note the failure: npos plus one wraps to 0, and the
        // next search would start again from the top of the output.
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "\n" << run.output;
        // One step past the start of the match is enough to keep the same place from being found
        // twice: a match at 100 makes the next search begin at 101.
        at = found + 1;
    }
    EXPECT_EQ(run.output.find("not find propsList"), std::string::npos) << run.output;
    EXPECT_TRUE(Contains(run.states, {15, 17})) << run.output;
    EXPECT_TRUE(std::filesystem::file_size(shot) > 0) << run.output;
}

TEST_F(RoadToPlayTest, AnInformationChangeInPlayRaisesTheLevelTheHudShows) {
    const std::string shot = kBuild + "/tests/e2e/road/levelup.png";
    std::filesystem::remove(shot);
    const auto lord = peers.game.Roles().Find("demo");
    ASSERT_TRUE(lord);
    // The expected level must differ from the one the lord logs in with. The demo lord is at level
    // 30, so the script waits for 33, which the HUD can show only after the push.
    const std::uint32_t raised = lord->level + 3;
    const std::string script = WriteScript("levelup",
                                           "wait-state 17\n"
                                           "expect-text MainUI/Container/UserBoard/Level " +
                                               std::to_string(raised) +
                                               "\n"
                                               "screenshot " +
                                               shot + "\n");
    // The flag does two things: it limits the push to one, and at the end it proves that the
    // callback really reached it.
    bool pushed = false;
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "levelup", [&](int state) {
            // The callback is called for other states too, and a run may enter state 17 more than
            // once, so both cases are turned away here.
            if (state != 17 || pushed) return;
            pushed = true;
            Core::PB::S_Player_InfoChange_0x21 change;
            change.level(raised);
            change.exp(4200);
            peers.game.Push(change);
            // The synchronisation that follows agrees: it changes nothing more.
            Core::PB::S_Player_SyncInfo_0x2D sync;
            // The values repeat those of the change before. A synchronisation with the old level
            // would set the HUD back and could undo what the script waits for.
            sync.level = raised;
            sync.exp = 4200;
            peers.game.Push(sync);
        });
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(pushed);
    EXPECT_TRUE(std::filesystem::file_size(shot) > 0) << run.output;
}

TEST_F(RoadToPlayTest, TheBattleDataIsInPlaceWhenPlayBegins) {
    const std::string shot = kBuild + "/tests/e2e/road/battle-data.png";
    std::filesystem::remove(shot);
    // No script is needed, since this test reads nothing but the log. The info level is asked for
    // because the checks depend on what is logged on the way to play.
    const ClientRun run =
        RunClient(peers, "--user demo --until-state 17 --log-level info --screenshot " + shot, "battle");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The battle-type table is read in the data initialisation, the bundle once it is downloaded.
    const std::size_t types = run.output.find("BattleModel: 39 battle types");
    const std::size_t bundle = run.output.find("BattleBundle loaded: battle version 3, 7 legions, 12 troops");
    // Positions in the output stand for the order in time. The line of state 17 is the mark that
    // both tables have to come before.
    const std::size_t play = run.output.find("flow state 17 GamePlayState");
    // Both lines must be there before their positions are compared, since npos is a position
    // larger than any real one.
    ASSERT_NE(types, std::string::npos) << run.output;
    ASSERT_NE(bundle, std::string::npos) << run.output;
    EXPECT_LT(types, play);
    EXPECT_LT(bundle, play);
    EXPECT_EQ(run.output.find("BattleBundle refused"), std::string::npos) << run.output;
}

TEST_F(RoadToPlayTest, TheLordPanelFromTheHudRenamesTheLordThroughTheServer) {
    const std::string shot = kBuild + "/tests/e2e/road/lord-rename.png";
    std::filesystem::remove(shot);
    // "renamer" plays a lord whose name carries the rename mark: the panel offers the rename.
    const std::string script = WriteScript("lord-rename",
                                           "wait-state 17\n"
                                           "click MainUI/Container/UserBoard/Head\n"
                                           "expect-text LordInfo/Name Renamer\n"
                                           "click LordInfo/Rename\n"
                                           "type RenameView/Input New_Lord!\n"
                                           "expect-text RenameView/Input/Label NewLord\n"
                                           "click RenameView/Confirm\n"
                                           "expect-gone RenameView\n"
                                           "expect-text LordInfo/Name NewLord\n"
                                           "expect-gone LordInfo/Rename\n"
                                           "screenshot " +
                                               shot + "\n");
    // The account is not the demo lord but "renamer", because the rename button depends on a mark
    // in the lord's name.
    const ClientRun run =
        RunClient(peers, "--user renamer --script " + script + " --until-state 17", "renamer");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The script types "New_Lord!" and the input keeps "NewLord", without the underscore and the
    // exclamation mark. The server must hold the same cleaned name, which shows that the rename
    // went through it and was not just drawn on the panel.
    EXPECT_EQ(peers.game.Roles().Find("renamer")->name, "NewLord");
    EXPECT_TRUE(std::filesystem::file_size(shot) > 0) << run.output;
}

// Both texts are written out here, so a change to the demo lord's guild or experience has to be
// matched in the script. With 46520 of 48050 he is 1530 short of the next level.
TEST_F(RoadToPlayTest, TheLordPanelNamesTheGuildTheLordLeadsAndHisWayToTheNextLevel) {
    const std::string shot = kBuild + "/tests/e2e/road/lord-guild.png";
    std::filesystem::remove(shot);
    // The demo lord leads "Iron Banner": the panel's guild line names it. At level 30 with
    // 46520 experience he reads it against the 48050 that level 31 takes.
    const std::string script = WriteScript("lord-guild",
                                           "wait-state 17\n"
                                           "click MainUI/Container/UserBoard/Head\n"
                                           "expect-text LordInfo/Guild 公会：Iron Banner\n"
                                           "expect-text LordInfo/Exp 46520/48050\n"
                                           "screenshot " +
                                               shot + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "lord-guild");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::file_size(shot) > 0) << run.output;
}

TEST_F(RoadToPlayTest, TheSettingsUserTabShowsTheUserAgreementUntilItsCloseButton) {
    const std::string shot = kBuild + "/tests/e2e/road/user-agreement.png";
    std::filesystem::remove(shot);
    // The agreement stacks over the settings, which stay open under it and after it.
    const std::string agreement = "AgreementView_prefab_LUA";
    // The settings window is looked for twice, once while the agreement lies over it and once
    // after the agreement has closed. The second check would catch a close button that took both
    // windows away.
    const std::string script = WriteScript("user-agreement",
                                           "wait-state 17\n"
                                           "click MainUI/Container/UserBoard/Head\n"
                                           "click LordInfo/Set\n"
                                           "click SystemSet/Tabs/Tab2\n"
                                           "click SystemSet/Panels/User/Agreement\n"
                                           "expect-text " +
                                               agreement +
                                               "/Title 用户协议\n"
                                               "expect-shown SystemSet\n"
                                               "screenshot " +
                                               shot +
                                               "\n"
                                               "click " +
                                               agreement +
                                               "/CloseButton\n"
                                               "expect-gone " +
                                               agreement +
                                               "\n"
                                               "expect-shown SystemSet\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "user-agreement");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The line must be absent: opening and closing the agreement has to work with a window that
    // the menu table knows.
    EXPECT_EQ(run.output.find("MenuConfig is NULL"), std::string::npos) << run.output;
    EXPECT_TRUE(std::filesystem::file_size(shot) > 0) << run.output;
}

// The demo lord's lock is on: the settings' lock tab offers the unlock, whose window sends
// the typed password's digest; the server takes the lock off and the tab offers the lock.
// The settings' first push switch (the evening muster, activity 5) is turned off: the
// schedule registers the push tags again without its tag, and the window opened again shows
// the switch off.
TEST_F(RoadToPlayTest, APushSwitchTurnedOffStaysOffAndItsTagIsNoLongerRegistered) {
    const std::string shot = FreshShot(kBuild + "/tests/e2e/road/push-switch.png");
    // The prefix addresses one row of the list of switches. The title is checked first, so that a
    // changed order of the rows fails there and does not turn off another switch.
    const std::string row = "SystemSet/Panels/Settings/Items/ItemTemplate/";
    // The switch is read twice, right after the touch and again in a newly opened window. The
    // second reading shows that the setting was kept and not just drawn. The wait in between
    // leaves time for the tags to be registered again before the window closes.
    const std::string script = WriteScript("push-switch",
                                           "wait-state 17\n"
                                           "click MainUI/Container/UserBoard/Head\n"
                                           "click LordInfo/Set\n"
                                           "expect-text " +
                                               row +
                                               "Title Evening muster\n"
                                               "expect-shown " +
                                               row +
                                               "On\n"
                                               "click " +
                                               row +
                                               "On\n"
                                               "expect-shown " +
                                               row +
                                               "Off\n"
                                               "wait 1\n"
                                               "click SystemSet/Close\n"
                                               "expect-gone SystemSet\n"
                                               "click LordInfo/Set\n"
                                               "expect-shown " +
                                               row +
                                               "Off\n"
                                               "expect-shown SystemSet/Tabs/Tab0/lightBg\n"
                                               "expect-gone SystemSet/Tabs/Tab1/lightBg\n"
                                               "screenshot " +
                                               shot + "\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "push-switch");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // This counts how often a line occurs in the output. Each search begins one character after
    // the last match, and the loop ends when find gives npos, so a line that never occurs counts
    // as 0.
    const auto count = [&run](const std::string& line) {
        std::size_t found = 0;
        for (std::size_t at = run.output.find(line); at != std::string::npos;
             at = run.output.find(line, at + 1))
            ++found;
        return found;
    };
    // The newline belongs to the text searched for: without it "act_5" would also be found inside
    // a longer tag such as "act_50".
    EXPECT_EQ(count("add push tag = act_5\n"), 1u) << "only the login's registration has the muster's tag";
    // The login registers both tags once and the switch registers again without the muster's. That
    // gives 2 for act_6 against 1 for act_5; equal counts would mean that the switch had no effect
    // on the tags.
    EXPECT_EQ(count("add push tag = act_6\n"), 2u) << "the switch registers the others again";
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

TEST_F(RoadToPlayTest, TheSettingsLockTabUnlocksTheLockWithTheTypedPassword) {
    const std::string shot = kBuild + "/tests/e2e/road/unlock.png";
    std::filesystem::remove(shot);
    // The lock tab shows one of two buttons, and the script checks the pair both ways: before the
    // password only the unlock button is there, and afterwards only the lock button. The picture
    // is taken between typing and confirming, while the password window is still open.
    const std::string script = WriteScript("unlock",
                                           "wait-state 17\n"
                                           "click MainUI/Container/UserBoard/Head\n"
                                           "click LordInfo/Set\n"
                                           "click SystemSet/Tabs/Tab3\n"
                                           "expect-shown SystemSet/Tabs/Tab3/lightBg\n"
                                           "expect-gone SystemSet/Tabs/Tab0/lightBg\n"
                                           "expect-gone SystemSet/Panels/Lock/btnLock\n"
                                           "click SystemSet/Panels/Lock/btnUnLock\n"
                                           "expect-shown LockingPanel/Confirm\n"
                                           "type LockingPanel/Input 8888\n"
                                           "screenshot " +
                                               shot +
                                               "\n"
                                               "click LockingPanel/Confirm\n"
                                               "expect-gone LockingPanel\n"
                                               "expect-shown SystemSet/Panels/Lock/btnLock\n"
                                               "expect-gone SystemSet/Panels/Lock/btnUnLock\n");
    const ClientRun run = RunClient(peers, "--user demo --script " + script + " --until-state 17", "unlock");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // One request must have reached the server. The change of buttons alone would not show that
    // the server was asked.
    EXPECT_EQ(peers.game.Count(0x4D), 1u) << run.output;
    EXPECT_TRUE(std::filesystem::file_size(shot) > 0) << run.output;
}

TEST_F(RoadToPlayTest, AnAccountWithoutALordCreatesOneAndPlays) {
    // The account must start without a lord, or the run would pass without creating one.
    ASSERT_FALSE(peers.game.Roles().Find("newbie"));
    // A line that begins with a hash mark is a comment in these scripts. The wait keeps the client
    // in play long enough for the role window to open and the new lord to be made.
    const std::string script =
        WriteScript("newbie", "wait-state 17\n# the role window opens in play\nwait 3\n");
    // The name comes from the command line here. The next test gives it through the window
    // instead.
    const ClientRun run = RunClient(
        peers, "--user newbie --role-name Newlord --script " + script + " --until-state 17", "newbie");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Contains(run.states, {13, 15, 17})) << run.output;
    const auto role = peers.game.Roles().Find("newbie");
    // The role is dereferenced below, so its absence has to stop the test and show the client's
    // output.
    ASSERT_TRUE(role) << run.output;
    EXPECT_EQ(role->name, "Newlord");
    EXPECT_EQ(peers.game.CheckNumber("newbie"), 1u) << "a registration is relogged in with 1";
}

TEST_F(RoadToPlayTest, ANewLordIsNamedByTapsInTheRoleWindow) {
    const std::string shot = kBuild + "/tests/e2e/road/create-role.png";
    std::filesystem::remove(shot);
    ASSERT_FALSE(peers.game.Roles().Find("tapper"));
    // The woman chosen, a name drawn, then one typed; the window shows her pose.
    const std::string script = WriteScript("create-role",
                                           "wait-state 17\n"
                                           "click CreateRoleView/WomanToggle\n"
                                           "click CreateRoleView/RandomButton\n"
                                           "wait 1\n"
                                           "screenshot " +
                                               shot +
                                               "\n"
                                               "type CreateRoleView/NameInput Tapper\n"
                                               "click CreateRoleView/CreateButton\n"
                                               "expect-gone CreateRoleView\n");
    // No role name is passed, so the one the server ends up with can only come from the taps and
    // typing in the script.
    const ClientRun run =
        RunClient(peers, "--user tapper --script " + script + " --until-state 17", "create-role");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto role = peers.game.Roles().Find("tapper");
    ASSERT_TRUE(role) << run.output;
    // A random name was drawn before this one was typed. Finding exactly "Tapper" shows that
    // typing replaces the drawn name and does not add to it.
    EXPECT_EQ(role->name, "Tapper");
    // The woman's toggle is the one touched in the script, and the server records that choice as
    // 1.
    EXPECT_EQ(role->sex, 1) << run.output;
    EXPECT_TRUE(std::filesystem::file_size(shot) > 0) << run.output;
}

// The role window's background picture (content/assets/src/ui/login/T_CreateRole_BG.picture)
// is made for 1280 × 720; on a wider screen the window scales it to reach both sides.
TEST_F(RoadToPlayTest, TheRoleWindowsBackgroundCoversAWideScreen) {
    const std::string shot = FreshShot(kHere + "/create-role-wide.png");
    const std::string script = WriteScript("create-role-wide",
                                           "wait-state 17\n"
                                           "click CreateRoleView/RandomButton\n"
                                           "wait 1\n"
                                           "screenshot " +
                                               shot +
                                               "\n"
                                               "type CreateRoleView/NameInput Widelord\n"
                                               "click CreateRoleView/CreateButton\n"
                                               "expect-gone CreateRoleView\n");
    // The screen is 1600 pixels wide where the picture is made for 1280, so 320 pixels have to be
    // covered by scaling.
    const ClientRun run =
        RunClient(peers, "--user widelord --screen 1600x720 --script " + script + " --until-state 17",
                  "create-role-wide");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The lord must exist, which shows that the picture was taken in a role window that worked to
    // its end.
    ASSERT_TRUE(peers.game.Roles().Find("widelord")) << run.output;
    const auto picture = Engine::ReadPng(shot);
    // The picture may fail to load, and it is dereferenced from here on.
    ASSERT_TRUE(picture);
    // The right-hand strip below reaches to x 1600, so the width is settled before any pixels are
    // counted.
    ASSERT_EQ(picture->width(), 1600);
    constexpr std::uint32_t kBackgroundColour = 0x241A30;
    // A picture left at 1280 and centred would leave 160 pixels bare on each side. The strips from
    // 0 to 100 and from 1500 to 1600 lie within those margins, so all their 100 times 720 pixels,
    // 72000 in each, must have the background's colour.
    for (const ShotArea side : {ShotArea{0, 0, 100, 720}, ShotArea{1500, 0, 1600, 720}})
        EXPECT_EQ(CountColour(*picture, kBackgroundColour, side), 100 * 720)
            << "a side of the screen left uncovered at x " << side.x0;
}

// Each login key the account web API hands out stays good for its own lord: a lord whose
// key was issued before another's still gets in. The peers keep their clock with one client
// at a time, so the second of the two keeps to the wall clock: which of them is second,
// and so what meets what when, may change from run to run.
TEST_F(RoadToPlayTest, TwoLordsLoggingInAtOnceBothPlay) {
    // Each thread writes its own result and nothing else, and the results are read after both
    // joins, so they need no lock.
    ClientRun first, second;
    std::thread demo([&] { first = RunClient(peers, "--user demo --until-state 17", "together-demo"); });
    std::thread other([&] {
        // This account is given a role name, as it has no lord yet, so one client plays an
        // existing lord while the other creates one.
        second = RunClient(peers, "--user together --role-name Together --until-state 17", "together-new");
    });
    // Both threads are joined before any check. They use the peers and the two locals by
    // reference, and a std::thread destroyed while still joinable ends the whole program.
    demo.join();
    other.join();
    EXPECT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(second.exitCode, 0) << second.output;
}

TEST_F(RoadToPlayTest, AConnectionLostInPlayReconnectsLogsInAgainAndRecovers) {
    // The wait for state 18 holds the run open past its first arrival in play. The state 17 that
    // ends it is then the one reached after the reconnect.
    const std::string script = WriteScript("drop", "wait-state 17\nwait-state 18\n");
    bool dropped = false;
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "drop", [&](int state) {
            // State 17 is reported again once the client has recovered. Without the flag the new
            // connection would be closed as well, and the run would go round once more.
            if (state != 17 || dropped) return;
            dropped = true;
            peers.game.CloseClients();
        });
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Contains(run.states, {17, 18, 19, 21, 24, 17})) << run.output;
    EXPECT_GE(peers.game.Count(0x03), 1u) << "the relogin carried the check number";
    // Exactly two connections: the first one and the one that replaced it. A third would mean that
    // the relogin needed another try.
    EXPECT_EQ(peers.game.Accepted(), 2u);
}

TEST_F(RoadToPlayTest, AKickInPlayShowsTheKickAlertWhoseOkLeadsBackToTheLoginView) {
    // The script waits for the kick's own state before it touches the button, since the alert
    // belongs to that state.
    const std::string script =
        WriteScript("kick", "wait-state 17\nwait-state 33\nclick AlertWithButtonView/Buttons/OkButton\n");
    // State 10 is also passed on the way into play. The script's waits for 17 and 33 come first,
    // so the login view that counts is the one after the kick.
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 10", "kick", [&](int state) {
            // No flag is needed here as in the tests that push or drop: the run ends at the login
            // view and does not come back to play.
            if (state == 17) peers.game.Kick(3, "logged in elsewhere");
        });
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Contains(run.states, {17, 33, 10})) << run.output;
}

TEST_F(RoadToPlayTest, TheBackKeyAsksBeforeQuittingWhereCancelKeepsPlayingAndOkQuits) {
    const std::string shot = FreshShot(kBuild + "/tests/e2e/road/quit-alert.png");
    const std::string alert = "AlertWithButtonView/";
    // The back key is pressed twice, because the two answers exclude each other: cancel must leave
    // the client in play for the second alert, and only then is OK touched. The long wait at the
    // end leaves room for the quit to happen while the script is still running.
    const std::string script = WriteScript("quit",
                                           "wait-state 17\n"
                                           "key escape\n"
                                           "expect-shown " +
                                               alert +
                                               "Buttons/CancelButton\n"
                                               "screenshot " +
                                               shot + "\ntap " + alert +
                                               "Buttons/CancelButton\n"
                                               "expect-gone " +
                                               alert +
                                               "Label\n"
                                               "wait 1\n"
                                               "key escape\n"
                                               "tap " +
                                               alert + "Buttons/OkButton\nwait 5\n");
    // No state to reach is given, so the run is expected to end by the quit the player confirmed.
    const ClientRun run = RunClient(peers, "--user demo --script " + script, "quit");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The state in this line shows that the client was still in play when it quit, so the cancel
    // before it had led nowhere else.
    EXPECT_NE(run.output.find("vek-client: quit in state 17"), std::string::npos) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST_F(RoadToPlayTest, TheHudShowsTheCurrencyItemsAndAGainOpensTheItemGetWindow) {
    const std::string shot = kBuild + "/tests/e2e/road/item-get.png";
    std::filesystem::remove(shot);
    const auto lord = peers.game.Roles().Find("demo");
    ASSERT_TRUE(lord);
    // The script adds this amount to the lord's gold, so the HUD meets the expected count only
    // after the change has arrived.
    const std::uint64_t gained = 250;
    // The server answers an opened chest: its reply first, then the change of the inventory.
    PB::S_Item_Exchange_0x3B opened;
    // A stack is packed into one number, the item's id in the low 16 bits and the count above
    // them. Two of item 501 make 2 times 65536 plus 501, which is 131573.
    opened.itemstack = {501u | (2ull << 16)};
    // A currency is packed in the same manner but with the kind in the low 8 bits. The gain of 250
    // therefore stands as 250 times 256, which is 64000, combined with the kind.
    opened.currency = {static_cast<std::uint32_t>(ItemBook::kGold) | static_cast<std::uint32_t>(gained << 8)};
    PB::S_Item_Change_0x31 change;
    change.ver = 7;
    // The two messages count differently: the reply above carries the gain, this one the new
    // total. Sending the gain here would set the lord's gold to 250.
    change.currency = {ItemBook::kGold | ((lord->gold + gained) << 8)};
    const std::string money = "MainUI/Container/MoneyBoard/Container/";
    // Silver and stamina are checked before gold because they do not depend on the push. Of the
    // two waits, the first lets the button become visible for the picture, and the second gets
    // past the moments in which the window takes no clicks.
    const std::string script =
        WriteScript("items",
                    "wait-state 17\n"
                    "expect-text " +
                        money + "Silver/Count " + std::to_string(lord->silver) +
                        "\n"
                        "expect-text " +
                        money + "Stamina/Count " + std::to_string(ItemBook::kDemoStamina) +
                        "/150\n"
                        "expect-text " +
                        money + "Gold/Count " + std::to_string(lord->gold + gained) +
                        "\n"
                        "expect-text ItemGetView/Confirm/Label OK\n"
                        "# the button fades in\n"
                        "wait 0.5\n"
                        "screenshot " +
                        shot +
                        "\n"
                        "# the window ignores clicks in its first moments\n"
                        "wait 1\n"
                        "click ItemGetView/Confirm\n"
                        "expect-gone ItemGetView/Confirm\n");
    // Pushed once the home city has opened, as a player's action in play would be answered.
    bool pushed = false;
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "items", [&](int state) {
            // The callback must start the delayed push once, and at play, since before that there
            // is no HUD to show the change.
            if (state != 17 || pushed) return;
            pushed = true;
            // The delay runs on the peers' clock and not on a sleeping thread. The messages are
            // captured by reference, which holds because they live in the test body until the run
            // has returned.
            peers.clock.After(1.5, [&] {
                peers.game.Push(opened);
                peers.game.Push(change);
            });
        });
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::file_size(shot) > 0) << run.output;
}

TEST_F(RoadToPlayTest, AGameServerOfAnotherRevisionRefusesTheLoginAsOutdated) {
    // The server list still announces the content's revision; only the game server moved on.
    peers.game.SetRevision("9.9.9");
    // State 16 is where a refused login leads, so here an exit code of 0 means that the refusal
    // arrived as expected.
    const ClientRun run = RunClient(peers, "--user demo --until-state 16", "outdated");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Contains(run.states, {13, 15, 16})) << run.output;
    EXPECT_EQ(peers.game.CheckNumber("demo"), 0u) << "no login was accepted";
}

TEST_F(RoadToPlayTest, ALoginKeyTheAccountServerDidNotIssueIsRefused) {
    // The check is replaced by one that says no to any account, number and key. The client's key
    // is the one it was really given, so the refusal comes from the server's answer alone.
    peers.game.SetKeyCheck([](const std::string&, std::uint32_t, const std::string&) { return false; });
    const ClientRun run = RunClient(peers, "--user demo --until-state 16", "badkey");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Contains(run.states, {15, 16})) << run.output;
    EXPECT_EQ(peers.game.CheckNumber("demo"), 0u);
}

TEST_F(RoadToPlayTest, ARoadThatDoesNotArriveNamesTheStateItStoppedIn) {
    // The list is refused under both account roots, because with one of them still answering the
    // client could get past this state.
    peers.account.SetReplyBoth(AccountReply::Refuse, "platform/list");
    // The road cannot arrive, so the run is given a limit of 15 seconds.
    const ClientRun run = RunClient(peers, "--user demo --until-state 17 --seconds 15", "refused");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("stopped in state 4 EInitServerListState before reaching state 17"),
              std::string::npos)
        << run.output;
}

TEST_F(RoadToPlayTest, BadScriptLinesAreNamedWithTheirNumberAndExitTwo) {
    const struct {
        const char* script;
        const char* message;
    } cases[] = {
        {"wait-state 17\njump LoginButton\n", "line 2: unknown command \"jump\""},
        {"# comment\n\nwait-state seventeen\n", "line 3: expected \"wait-state <state id 0 to 36>\""},
        {"wait-state 99\n", "line 1: expected \"wait-state"},
        {"wait -1\n", "line 1: expected \"wait <seconds>\""},
        {"type NameInput\n", "line 1: expected \"type <object path> <text>\""},
        {"click\n", "line 1: expected \"click <object path>\""},
    };
    // The cases run one after another, so they can share one script name; each writes its own text
    // before its client starts.
    for (const auto& c : cases) {
        const ClientRun run = RunClient(peers, "--script " + WriteScript("bad", c.script), "bad");
        // The code 2 sets a script that cannot be read apart from a road that did not arrive,
        // which gives 1.
        EXPECT_EQ(run.exitCode, 2) << c.script;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.script << "\n" << run.output;
        EXPECT_TRUE(run.states.empty()) << "nothing of a bad script runs";
    }
}

TEST_F(RoadToPlayTest, AScriptStepOnAMissingObjectFailsWithItsLine) {
    const std::string script = WriteScript("missing", "wait-state 10\nclick NoSuchWindow/NoSuchButton\n");
    const ClientRun run = RunClient(peers, "--script " + script + " --until-state 17", "missing");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("line 2: no active object \"NoSuchWindow/NoSuchButton\""), std::string::npos)
        << run.output;
    // The message also names the state, so that a reader can tell which screen was up when the
    // object was not found.
    EXPECT_NE(run.output.find("in state 10 LoginViewState"), std::string::npos) << run.output;
}

} // namespace
} // namespace Vek::DevServer
