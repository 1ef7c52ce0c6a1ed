// The activities that reward steps outside the battles, as a player reaches them: the
// first-fight tab claims its won fight; the phone tab refuses a malformed number without
// asking the server, sends a code to a good one (its button then counts down), and binds
// the number with the code, after which the reward block gives way to the bound number;
// the account tab offers the publisher's check; the contact tab opens its page.

#include "ClientRunKit.h"
#include "tools/devserver/game/TimedActivityDesk.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

// The tabs of the demo activities, in their sort order.
const std::string kFirstFightTab = "OpenActivity/Tabs/Grid/18";
// The last part of each path is a position in the tab grid, so an activity sorted in ahead of
// these would shift them all. The first-fight and phone tests compare the tab's Name label right
// after the click, which shows such a shift at once instead of as a puzzling failure further down.
const std::string kBindPhoneTab = "OpenActivity/Tabs/Grid/19";
const std::string kAuthenticateTab = "OpenActivity/Tabs/Grid/20";
const std::string kContactTab = "OpenActivity/Tabs/Grid/21";

// Adds only the shared way into the activity window. Each test writes its own steps, runs them as
// one client script, and then judges the run by its exit code, the counts the game peer kept, and
// the pictures left on disk.
class ActivityBindingTest : public DemoRoadTest {
protected:
    // Puts the common opening in front of `steps` and runs the whole as one script called `name`.
    // The opening ends with a newline, so `steps` must start with a full command. Callers end each
    // command with a newline too, since a missing one would join two commands into a single line.
    ClientRun PlayInActivities(const std::string& name, const std::string& steps) {
        return PlayScript(name,
                          "wait-state 17\n"
                          "wait 1\n"
                          "click Menu146\n" +
                              steps);
    }
};

// Row 2 is expected to be received before anything is clicked, so it shows the state of a reward
// already taken, while row 0 still has its button. The claim is then proved on row 0 alone, by its
// received mark appearing and its button going away.
TEST_F(ActivityBindingTest, TheFirstFightTabClaimsItsWonFight) {
    const std::string shot = FreshShot(kHere + "/timed-activity-first-fight.png");
    const std::string rows = "OpenActivity/Factory/firstFightView/rows/";
    // Neighbouring literals such as "\n" and "expect-text " are joined by the compiler before any
    // + is applied, so a + is needed only around the string variables. The item window is
    // confirmed before row 0 is looked at again, and the picture comes last, so it shows the
    // claimed row.
    const ClientRun run = PlayInActivities("first-fight", "click " + kFirstFightTab +
                                                              "\n"
                                                              "expect-text " +
                                                              kFirstFightTab +
                                                              "/Name First fight\n"
                                                              "expect-shown " +
                                                              rows +
                                                              "2/received\n"
                                                              "click " +
                                                              rows +
                                                              "0/btn\n"
                                                              "expect-text ItemGetView/Confirm/Label OK\n"
                                                              "click ItemGetView/Confirm\n"
                                                              "expect-shown " +
                                                              rows +
                                                              "0/received\n"
                                                              "expect-gone " +
                                                              rows +
                                                              "0/btn\n"
                                                              "wait 0.3\n"
                                                              "screenshot " +
                                                              shot + "\n");
    // An ASSERT, because the checks below mean little once the script has failed: the test stops
    // here and prints the client's output, where the failing step can be looked up.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // An exact count, so a claim that was never sent fails just as one sent twice does.
    EXPECT_EQ(peers.game.Count(0x942), 1u) << run.output;
    // The order of the two conditions matters: file_size throws when the file is missing, and &&
    // keeps it from being called then. An empty picture also counts as a failure.
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

// Walks the page through its states in order: rewards shown and no bound number, a refused number,
// a code sent, and the number bound with the rewards gone. Both alerts are closed with their OK
// button before the script goes on to the page behind them.
TEST_F(ActivityBindingTest, APhoneNumberIsBoundWithTheCodeItWasSent) {
    const std::string codeShot = FreshShot(kHere + "/timed-activity-phone-code.png");
    const std::string boundShot = FreshShot(kHere + "/timed-activity-phone-bound.png");
    const std::string view = "OpenActivity/Factory/bindPhoneNumberView/";
    // The first number has ten digits and the second eleven, both typed into the same field. The
    // 01:00 label is checked straight after the click because the countdown moves on from there.
    // The code typed is the desk's own kPhoneCode, so changing that constant needs no change here.
    const ClientRun run = PlayInActivities(
        "bind-phone", "click " + kBindPhoneTab +
                          "\n"
                          "expect-text " +
                          kBindPhoneTab +
                          "/Name Bind phone\n"
                          "expect-shown " +
                          view +
                          "rewards/itemParent/0\n"
                          "expect-gone " +
                          view +
                          "curPhoneLabel\n"
                          // Ten digits: refused here, never sent.
                          "type " +
                          view +
                          "phoneInput 1380013800\n"
                          "click " +
                          view +
                          "sendCodeBtn\n"
                          "expect-text AlertWithButtonView/Label Enter a valid mobile number.\n"
                          "click AlertWithButtonView/Buttons/OkButton\n"
                          "type " +
                          view +
                          "phoneInput 13800138000\n"
                          "click " +
                          view +
                          "sendCodeBtn\n"
                          "expect-text " +
                          view +
                          "sendCodeBtn/Label 01:00\n"
                          "screenshot " +
                          codeShot +
                          "\n"
                          "type " +
                          view + "codeInput " + TimedActivityDesk::kPhoneCode +
                          "\n"
                          "click " +
                          view +
                          "sureBtn\n"
                          "expect-text " +
                          view +
                          "curPhoneLabel 当前绑定号码：13800138000\n"
                          "expect-text AlertWithButtonView/Label Your mobile number is bound.\n"
                          "click AlertWithButtonView/Buttons/OkButton\n"
                          "expect-gone " +
                          view +
                          "rewards\n"
                          "wait 0.3\n"
                          "screenshot " +
                          boundShot + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The script clicks sendCodeBtn twice, once for each number, yet one request is expected. A
    // count of two would mean that the ten-digit number had reached the server as well.
    EXPECT_EQ(peers.game.Count(0x1054), 1u) << "only the good number asks for a code\n" << run.output;
    EXPECT_EQ(peers.game.Count(0x1055), 1u) << run.output;
    // The braces make a temporary list holding copies of both paths, which lives as long as the
    // loop. EXPECT lets the second picture be checked even when the first is missing.
    for (const std::string& shot : {codeShot, boundShot})
        EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

// Visits two tabs in one run. The first picture has to be taken before the contact tab is clicked,
// as the account page is what it should show.
TEST_F(ActivityBindingTest, TheAccountAndContactTabsShowTheirWays) {
    const std::string authShot = FreshShot(kHere + "/timed-activity-authenticate.png");
    const std::string contactShot = FreshShot(kHere + "/timed-activity-contact.png");
    const std::string auth = "OpenActivity/Factory/authenticatePubAccountView/";
    const std::string contact = "OpenActivity/Factory/contactPlayerView/";
    // No publisher account is signed in here: the check is offered, the claim is not.
    const ClientRun run =
        PlayInActivities("contact", "click " + kAuthenticateTab +
                                        "\n"
                                        "expect-shown " +
                                        auth +
                                        "authBtn\n"
                                        "expect-gone " +
                                        auth +
                                        "getBtn\n"
                                        "expect-shown " +
                                        auth +
                                        "rewards/itemParent/0\n"
                                        "wait 0.3\n"
                                        "screenshot " +
                                        authShot +
                                        "\n"
                                        "click " +
                                        kContactTab +
                                        "\n"
                                        "expect-text " +
                                        contact +
                                        "contentLabel Questions or ideas? Reach the game's team here.\n"
                                        "click " +
                                        contact +
                                        "btn\n"
                                        "wait 0.3\n"
                                        "screenshot " +
                                        contactShot + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The page opened by the contact button is outside the client's window, so no expect step can
    // see it. The proof is the line in the client's output, searched for as a substring, so other
    // output around it does no harm.
    EXPECT_NE(run.output.find("open URL https://example.com/vek/contact"), std::string::npos) << run.output;
    for (const std::string& shot : {authShot, contactShot})
        EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

} // namespace
} // namespace Vek::DevServer
