// The login screens as a player meets them before the login: the built client against the
// loopback peers, without the scripted player's own login press, driven by taps.

#include "ClientRunKit.h"
#include "tools/devserver/peers/DevPeers.h"

#include <gtest/gtest.h>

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

class LoginScreensTest : public DemoRoadTest {};

TEST_F(LoginScreensTest, TheLoginPressBeforeTheAgreementShowsTheNoticeWhoseAgreeTicksTheBox) {
    const std::string shot = FreshShot(kHere + "/agreement-notice.png");
    const std::string script =
        WriteScript("agreement-notice", std::string(kAtTheLoginView) +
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

} // namespace
} // namespace Vek::DevServer
