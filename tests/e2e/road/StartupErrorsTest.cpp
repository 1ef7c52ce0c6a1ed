// Each fault of the road from start-up to play that the peers can cause, met as a player
// meets it: the built client against loopback peers that fail one step. The error state
// shows the shared alert with its text and its OK (a screenshot of each is kept); once
// the peers are well again, a tap on OK retries and the road goes on to play.

#include "ClientRunKit.h"
#include "ShotColours.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

namespace Vek::DevServer {
namespace {

// The text of the id in the client's text table, in the language the demo content names
// (its first column).
std::string ShippedText(int id) {
    std::ifstream table(kBuild + "/content/Resources/code_translate2.txt");
    const std::string key = std::to_string(id) + ";";
    for (std::string line; std::getline(table, line);)
        if (line.starts_with(key)) return line.substr(key.size(), line.find(';', key.size()) - key.size());
    return {};
}

struct StartupErrorCase {
    const char* name;
    StartupFault fault;
    int errorState;
    int retryState; // where OK leads
    int textId;     // the alert's text; 0: the web API's own reason
};

constexpr int kScriptedKeyError = 0;
// The fill of the alert's OK button.
constexpr std::uint32_t kOkButtonColour = 0xC08020;

void PrintTo(const StartupErrorCase& c, std::ostream* out) { *out << c.name; }

std::string CaseName(const ::testing::TestParamInfo<StartupErrorCase>& info) { return info.param.name; }

class StartupErrorsTest : public DemoRoadTest, public ::testing::WithParamInterface<StartupErrorCase> {};

TEST_P(StartupErrorsTest, TheErrorStateShowsItsAlertAndOkRetries) {
    const StartupErrorCase& c = GetParam();
    const std::string text = c.textId == kScriptedKeyError ? "scripted error" : ShippedText(c.textId);
    ASSERT_FALSE(text.empty());
    const std::string shot = FreshShot(kHere + "/startup-error-" + c.name + ".png");
    const std::string script = kHere + "/startup-error-" + c.name + ".txt";
    std::ofstream(script) << "wait-state " << c.errorState << "\n"
                          << "expect-text AlertWithButtonView/Label " << text << "\n"
                          << "expect-shown AlertWithButtonView/Buttons/OkButton\n"
                          << "screenshot " << shot << "\n"
                          << "tap AlertWithButtonView/Buttons/OkButton\n"
                          << "wait-state 17\n";
    peers.Cause(c.fault, true);
    // The peers are well again once the player sees the alert: the retry OK starts goes through.
    const ClientRun run = RunClient(peers, "--user demo --script " + script + " --until-state 17",
                                    std::string("startup-error-") + c.name, [&](int state) {
                                        if (state == c.errorState) peers.Cause(c.fault, false);
                                    });
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Contains(run.states, {c.errorState, c.retryState})) << run.output;
    // The alert is drawn over whatever the error state leaves on screen.
    const auto picture = Engine::ReadPng(shot);
    ASSERT_TRUE(picture);
    EXPECT_GT(CountColour(*picture, kOkButtonColour), 2000) << "the OK button is hidden";
}

INSTANTIATE_TEST_SUITE_P(
    StartupFaults, StartupErrorsTest,
    ::testing::Values(StartupErrorCase{"ServerList", StartupFault::ServerList, 4, 3, 6},
                      StartupErrorCase{"AssetList", StartupFault::AssetList, 6, 5, 6},
                      StartupErrorCase{"Download", StartupFault::Download, 8, 7, 6},
                      StartupErrorCase{"LoginKey", StartupFault::LoginKey, 12, 10, kScriptedKeyError},
                      StartupErrorCase{"Connect", StartupFault::Connect, 14, 28, 569},
                      StartupErrorCase{"GameLogin", StartupFault::GameLogin, 16, 10, 585}),
    CaseName);

} // namespace
} // namespace Vek::DevServer
