// The login screens as a player meets them before the login: the built client against the
// loopback peers, without the scripted player's own login press, driven by taps.

#include "ClientRunKit.h"
#include "ShotColours.h"
#include "tools/devserver/peers/DevPeers.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace Vek::DevServer {
namespace {

// The login view once the announcement that covers it is closed.
constexpr const char* kAtTheLoginView =
    "wait-state 10\n"
    "tap SysmsgNoticePanel/Body/Confirm\n"
    "expect-gone SysmsgNoticePanel/Body/Confirm\n"
    "wait 0.5\n";

// The fill of the login view's server plate (content/ui/windows/LoginPanelView.json).
constexpr std::uint32_t kServerPlateColour = 0x2A4A6A;

class LoginScreensTest : public DemoRoadTest {};

TEST_F(LoginScreensTest, TheAgreementLinkShowsTheAgreementAndTheLoginPressBeforeItsBoxShowsTheNotice) {
    const std::string shot = FreshShot(kHere + "/agreement-notice.png");
    const std::string script =
        WriteScript("agreement-notice", std::string(kAtTheLoginView) +
                                            "tap LoginView/AgreementLink\n"
                                            "expect-shown AgreementView_prefab_LUA/CloseButton\n"
                                            "tap AgreementView_prefab_LUA/CloseButton\n"
                                            "expect-gone AgreementView_prefab_LUA\n"
                                            "tap LoginView/LoginButton\n"
                                            "expect-shown AgreementNoticeView_prefab_LUA/"
                                            "AgreeButton\n"
                                            "wait 0.5\n"
                                            "screenshot " +
                                            shot +
                                            "\n"
                                            "tap AgreementNoticeView_prefab_LUA/AgreeButton\n"
                                            "expect-gone AgreementNoticeView_prefab_LUA\n"
                                            "expect-shown LoginView/AgreementToggle/Checkmark\n"
                                            "tap LoginView/LoginButton\n"
                                            "wait-state 17\n");
    const ClientRun run = RunClient(peers, "--server 1 --script " + script + " --until-state 17");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The first press asks for the agreement: the flow stays at the login view until the second.
    EXPECT_TRUE(Contains(run.states, {10, 1, 28, 11, 13, 15, 17})) << run.output;
    EXPECT_EQ(run.output.find("The MenuConfig is NULL"), std::string::npos) << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

// The start-up window's plain colour (content/ui/windows/StartupWindow.json), shown from the
// flow's first state until the asset list names its picture.
constexpr std::uint32_t kStartupColour = 0x18243A;

// On a screen wider than the windows are made for, the start-up window's background reaches
// both sides before its picture arrives.
TEST_F(LoginScreensTest, TheStartupWindowCoversAWideScreenFromTheFirstState) {
    const std::string shot = FreshShot(kHere + "/startup-wide.png");
    const std::string script =
        WriteScript("startup-wide", "expect-shown RevisionUpdatePanel/Title\nscreenshot " + shot + "\n");
    const ClientRun run = RunClient(peers, "--server 1 --screen 1600x720 --frames 400 --script " + script);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto picture = Engine::ReadPng(shot);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width(), 1600);
    for (const ShotArea side : {ShotArea{0, 0, 100, 720}, ShotArea{1500, 0, 1600, 720}})
        EXPECT_EQ(CountColour(*picture, kStartupColour, side), 100 * 720)
            << "a side of the screen left uncovered at x " << side.x0;
}

// The demo realm's thirteen open servers come in two groups, the highest first; the newest
// server is new (294) and the others hot (295). A server in maintenance is chosen by taps, and
// the login press is answered with the maintenance alert, whose OK leads back to the login view.
TEST_F(LoginScreensTest, TheServerListGroupsTheRealmAndAServerInMaintenanceRefusesTheLogin) {
    const std::string list = FreshShot(kHere + "/server-list.png");
    const std::string chosen = FreshShot(kHere + "/server-chosen.png");
    const std::string maintained = FreshShot(kHere + "/server-maintenance.png");
    const std::string cells = "ServerListView/ServerCells/";
    const std::string script = WriteScript(
        "server-list",
        std::string(kAtTheLoginView) + "tap LoginView/ServerButton\n" +
            "expect-text ServerListView/GroupScroll/GroupCell0/Label 11--13服\n" +
            "expect-text ServerListView/GroupScroll/GroupCell1/Label 1--10服\n" + "expect-text " + cells +
            "ServerCell0/NameLabel Development 1\n" + "expect-text " + cells +
            "ServerCell0/StatusLabel 新服\n" + "expect-text " + cells + "ServerCell1/StatusLabel 火爆\n" +
            "expect-gone " + cells + "ServerCell3\n" + "wait 0.5\n" + "screenshot " + list + "\n" +
            "tap ServerListView/GroupScroll/GroupCell1\n" + "expect-text " + cells +
            "ServerCell0/NameLabel Realm 10\n" + "expect-text " + cells + "ServerCell9/NameLabel Realm 1\n" +
            "tap ServerListView/GroupScroll/GroupCell0\n" + "expect-text " + cells +
            "ServerCell1/NameLabel Realm 12\n" + "tap " + cells + "ServerCell1\n" +
            "expect-text LoginView/ServerButton/Label Realm 12\n" + "wait 0.5\n" + "screenshot " + chosen +
            "\n" + "tap LoginView/AgreementToggle\n" + "tap LoginView/LoginButton\n" + "wait-state 16\n" +
            "expect-text AlertWithButtonView/Label 服务器维护中，请稍后再试\n" + "wait 0.5\n" +
            "screenshot " + maintained + "\n" + "tap AlertWithButtonView/Buttons/OkButton\n" +
            "wait-state 10\n");
    const ClientRun run = RunClient(peers, "--script " + script + " --until-state 28");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Contains(run.states, {10, 1, 28, 16, 10})) << run.output;
    EXPECT_EQ(peers.game.Count(0x01), 0u) << "no game login for a server in maintenance";
    for (const std::string& shot : {list, maintained})
        EXPECT_GT(std::filesystem::file_size(shot), 0u) << shot;
    // Back from the list, the server plate that was tapped keeps its own colour.
    const auto picture = Engine::ReadPng(chosen);
    ASSERT_TRUE(picture);
    EXPECT_GT(CountColour(*picture, kServerPlateColour), 20000) << "the server plate lost its colour";
}

// Signed in to the platform by the switch button (the account is not logged in yet), the
// demo account's servers with a lord are listed on the "My roles" page, the lord's name and
// level as the game server knows them; a tap on the row chooses that server.
TEST_F(LoginScreensTest, MyRolesListsTheServerWhereTheAccountHasItsLordAndATapChoosesIt) {
    const std::string shot = FreshShot(kHere + "/my-roles.png");
    const std::string row = "ServerListView/MyServerCells/MyServerCell0/";
    const std::string script = WriteScript(
        "my-roles",
        std::string(kAtTheLoginView) + "tap LoginView/SwitchButton\n" + "wait-state 28\n" + "wait 0.5\n" +
            "tap LoginView/ServerButton\n" + "expect-shown ServerListView/MyServerButton\n" + "wait 0.5\n" +
            "tap ServerListView/MyServerButton\n" + "expect-text " + row + "NameLabel Development 1\n" +
            "expect-text " + row + "RoleLabel DemoLord\n" + "expect-text " + row + "LevelLabel 30级\n" +
            "expect-gone ServerListView/MyServerCells/MyServerCell1\n" + "wait 0.5\n" + "screenshot " + shot +
            "\n" + "tap " + row.substr(0, row.size() - 1) + "\n" +
            "expect-text LoginView/ServerButton/Label Development 1\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script-presses-login --script " + script + " --seconds 30");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Contains(run.states, {10, 1, 28})) << run.output;
    EXPECT_EQ(peers.game.Count(0x01), 0u) << "the switch button signs in to the platform only";
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

// The data initialisation opens the agreement-update notice when the content's agreement is
// newer than the one agreed to; the demo's agreement is the first, so it is opened here as
// the initialisation would open it.
TEST_F(LoginScreensTest, TheAgreementUpdateNoticeShowsItsTextAndItsOkClosesIt) {
    const std::string shot = FreshShot(kHere + "/agreement-update.png");
    const std::string script =
        WriteScript("agreement-update", std::string(kAtTheLoginView) +
                                            "open-menu 189\n"
                                            "expect-text AgreementUpdateView_prefab_LUA/Title "
                                            "用户协议已更新\n"
                                            "wait 0.5\n"
                                            "screenshot " +
                                            shot +
                                            "\n"
                                            "tap AgreementUpdateView_prefab_LUA/OkButton\n"
                                            "expect-gone AgreementUpdateView_prefab_LUA\n");
    const ClientRun run = RunClient(peers, "--server 1 --script " + script + " --until-state 10");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

// A server of the realm opens while the player waits on the login screen, after the client
// has been in the background: the open server list takes it in when its open time comes.
// The publisher's own channel has a nostalgic twin in the package's channel description:
// the login view offers the edition switch, the nostalgic cell's confirmation stores the twin
// and quits, and the next start plays the nostalgic edition with its own configuration
// bundle and scripts.
TEST_F(LoginScreensTest, TheEditionSwitchStoresTheNostalgicChannelAndTheNextStartPlaysThatEdition) {
    const std::string shot = FreshShot(kHere + "/edition-switch.png");
    const std::string nostalgicShot = FreshShot(kHere + "/edition-nostalgic-login.png");
    const std::string save = kHere + "/save_edition-switch";
    const std::string switching = WriteScript(
        "edition-switch", std::string(kAtTheLoginView) + "expect-shown LoginView/EditionButton\n" +
                              "tap LoginView/EditionButton\n" + "expect-shown SwitchGameView/OldCell\n" +
                              "expect-shown SwitchGameView/NewCell/m_Selected\n" + "wait 0.5\n" +
                              "screenshot " + shot + "\n" + "tap SwitchGameView/OldCell\n" + "wait 0.5\n" +
                              "tap AlertWithButtonView/Buttons/OkButton\n" + "wait 2\n");
    const ClientRun first = RunClientSaving(peers, "--server 1 --script " + switching, save);
    EXPECT_NE(first.output.find("=====SwitchGameChannel 101134 001134"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("lua demo: started, classic edition"), std::string::npos) << first.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);

    const std::string playing = WriteScript(
        "edition-play", std::string(kAtTheLoginView) + "expect-shown LoginView/EditionButton/Tip\n" +
                            "screenshot " + nostalgicShot + "\n" + "tap LoginView/AgreementToggle\n" +
                            "tap LoginView/LoginButton\n" + "wait-state 17\n");
    const ClientRun second = RunClientKeeping(
        peers, "--user demo --script " + playing + " --until-state 17 --log-level info", save);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_TRUE(Contains(second.states, {10, 1, 28, 11, 13, 15, 17})) << second.output;
    EXPECT_NE(second.output.find("lua demo: started, nostalgic edition"), std::string::npos) << second.output;
    EXPECT_GT(std::filesystem::file_size(nostalgicShot), 0u);
    EXPECT_NE(second.output.find("加载怀旧服配置"), std::string::npos) << second.output;
    EXPECT_EQ(second.output.find("config is null"), std::string::npos)
        << "the nostalgic edition finds its configuration bundle: " << second.output;
}

class ServerOpeningRealmTest : public LoginScreensTest {
protected:
    // A minute and a half after the client's start (its device clock starts at 2026-01-01).
    static constexpr std::uint32_t kOpensAt = 1767225600 + 90;

    void SetUp() override {
        LoginScreensTest::SetUp();
        nlohmann::json list = nlohmann::json::parse(AccountServer::MakeServerList(
            peers.game.Port(), peers.chat.Port(), "127.0.0.1:" + std::to_string(peers.content.Port()),
            peers.Revision(), "http://" + peers.account.Root() + "/" + AccountServer::kHistoryPath));
        for (nlohmann::json& server : list["serVos"])
            if (server["uid"] == AccountServer::kUnopenedServer) server["openTime"] = kOpensAt;
        peers.account.SetServerList(list.dump());
    }
};

TEST_F(ServerOpeningRealmTest, AServerThatOpensAfterAPauseOnTheLoginScreenJoinsTheOpenList) {
    const std::string shot = FreshShot(kHere + "/server-opened.png");
    const std::string cells = "ServerListView/ServerCells/";
    const std::string groups = "ServerListView/GroupScroll/GroupCell0/Label ";
    const std::string script =
        WriteScript("server-opened",
                    std::string(kAtTheLoginView) + "act app-pause 1\n" + "wait 1\n" + "act app-pause 0\n" +
                        "wait 0.5\n" + "tap LoginView/ServerButton\n" + "expect-text " + groups +
                        "11--13服\n" + "expect-text " + cells + "ServerCell0/NameLabel Development 1\n" +
                        "wait 100\n" + "expect-text " + groups + "11--14服\n" + "expect-text " + cells +
                        "ServerCell0/NameLabel Realm to come\n" + "wait 0.5\n" + "screenshot " + shot + "\n");
    const ClientRun run = RunClient(peers, "--script " + script + " --seconds 200");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

// The realm offers guest login (flag bit 0 of the server list): a device that never signed in
// to the platform is asked first how to log in.
class GuestRealmTest : public LoginScreensTest {
protected:
    void SetUp() override {
        LoginScreensTest::SetUp();
        nlohmann::json list = nlohmann::json::parse(AccountServer::MakeServerList(
            peers.game.Port(), peers.chat.Port(), "127.0.0.1:" + std::to_string(peers.content.Port()),
            peers.Revision(), "http://" + peers.account.Root() + "/" + AccountServer::kHistoryPath));
        list["flag"] = list["flag"].get<int>() | 1;
        peers.account.SetServerList(list.dump());
    }
};

// The platform button signs the device in; the login view then takes the choice's place and
// its press plays on as on any realm.
TEST_F(GuestRealmTest, ANewDeviceChoosesThePlatformLoginAndGoesOnToPlay) {
    const std::string shot = FreshShot(kHere + "/choose-platform.png");
    const std::string script = WriteScript(
        "choose-platform", std::string(kAtTheLoginView) + "expect-shown ChoosePlatformView/GuestButton\n" +
                               "expect-gone LoginView/LoginButton\n" + "screenshot " + shot + "\n" +
                               "tap ChoosePlatformView/PlatformButton\n" + "wait-state 28\n" +
                               "expect-shown LoginView/LoginButton\n" + "expect-gone ChoosePlatformView\n" +
                               "wait 0.5\n" + "expect-text LoginView/ServerButton/Label Development 1\n" +
                               "tap LoginView/AgreementToggle\n" + "tap LoginView/LoginButton\n" +
                               "wait-state 17\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script-presses-login --script " + script + " --until-state 17");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Contains(run.states, {10, 1, 28, 11, 13, 15, 17})) << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

} // namespace
} // namespace Vek::DevServer
