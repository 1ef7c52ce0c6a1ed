// The small pages of the timed activities, as a player reaches them: the returning player's
// tiers stand along a bar of their points and the reached tier is claimed; the
// questionnaire's button claims its gift and opens the form's page; the VIP gift shows the
// box of the player's VIP level with its goods while it runs; the warm-up page opens its rule.

#include "ClientRunKit.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

// The tabs of the pages, in the demo activities' sort order.
const std::string kRegressTab = "OpenActivity/Tabs/Grid/23";
// These are grid positions like the one above, and they hold only while the demo activities keep
// their order. A new activity sorted in before them means renumbering all four.
const std::string kQuestionnaireTab = "OpenActivity/Tabs/Grid/24";
const std::string kVipGiftTab = "OpenActivity/Tabs/Grid/25";
const std::string kWarmUpTab = "OpenActivity/Tabs/Grid/26";

// Carries the same opening as the fixture for the binding tabs, under a suite name of its own. The
// unnamed namespace keeps the class and the tab constants local to this source file.
class ActivityPagesTest : public DemoRoadTest {
protected:
    // The opening commands run first and must leave the activity window open, because the steps
    // begin by clicking a tab inside it. As `steps` is appended as it stands, it has to bring its
    // own line ends.
    ClientRun PlayInActivities(const std::string& name, const std::string& steps) {
        return PlayScript(name,
                          "wait-state 17\n"
                          "wait 1\n"
                          "click Menu146\n" +
                              steps);
    }
};

// Tier 0 is the one to claim: with 200 points its 100 are reached, while the next tier's 300 are
// not. Index 2 is looked for under both tierParent and numParent, so a third tier and its number
// must be laid out as well.
TEST_F(ActivityPagesTest, TheReturningPlayerClaimsTheTierHisPointsReached) {
    const std::string shot = FreshShot(kHere + "/timed-activity-regress.png");
    // Everything the script touches on this page hangs below this prefix. The trailing slash
    // belongs to it, so the child names are appended without one.
    const std::string view = "OpenActivity/Factory/regressView/";
    // 200 points: past the first tier (100), short of the second (300); the bar's light
    // marks where the points stand.
    const ClientRun run = PlayInActivities("regress", "click " + kRegressTab +
                                                          "\n"
                                                          "expect-text " +
                                                          kRegressTab +
                                                          "/Name Welcome back\n"
                                                          "expect-shown " +
                                                          view +
                                                          "tierParent/2\n"
                                                          "expect-shown " +
                                                          view +
                                                          "numParent/2\n"
                                                          "expect-shown " +
                                                          view +
                                                          "bar/light\n"
                                                          "wait 0.3\n"
                                                          "screenshot " +
                                                          shot +
                                                          "\n"
                                                          "click " +
                                                          view +
                                                          "tierParent/0/getBtn\n"
                                                          "expect-text ItemGetView/Confirm/Label OK\n"
                                                          "click ItemGetView/Confirm\n"
                                                          "expect-shown " +
                                                          view + "tierParent/0/received\n");
    // A failed step ends the test here with the client's output, before the count and the picture
    // are judged.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // One tier is claimed in the script, so exactly one such message is expected; merely showing
    // the page must not add another.
    EXPECT_EQ(peers.game.Count(0x942), 1u) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

// A single click on the button has to do two things, and they are checked in different places: the
// gift by the game peer's count, the opened form by the client's output.
TEST_F(ActivityPagesTest, TheQuestionnaireClaimsItsGiftThenOpensTheForm) {
    const std::string shot = FreshShot(kHere + "/timed-activity-questionnaire.png");
    const std::string view = "OpenActivity/Factory/questionnaireView/";
    // The text is compared before the click, so the button is pressed only on a page that has its
    // content. The short wait after the click gives the client time to act before the picture is
    // taken and the script ends.
    const ClientRun run = PlayInActivities(
        "questionnaire", "click " + kQuestionnaireTab +
                             "\n"
                             "expect-text " +
                             view +
                             "contentLabel Tell us how the game plays for you and take a thank-you gift.\n"
                             "click " +
                             view +
                             "btn\n"
                             "wait 0.3\n"
                             "screenshot " +
                             shot + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x1072), 1u) << run.output;
    // The form's page does not open inside the client, so the output line is the only trace to
    // look for. find gives npos when the text is absent, and the whole output is then printed with
    // the failure.
    EXPECT_NE(run.output.find("open URL https://example.com/vek/survey"), std::string::npos) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

// Checks only what the two pages show: nothing is claimed, so no message count is compared. The
// gift's picture is taken before the warm-up tab is clicked, while its page is still the one on
// view.
TEST_F(ActivityPagesTest, TheVipGiftShowsItsBoxWhileItRunsAndTheWarmUpItsRule) {
    const std::string giftShot = FreshShot(kHere + "/timed-activity-vip-gift.png");
    const std::string ruleShot = FreshShot(kHere + "/timed-activity-warm-up.png");
    // The box is checked in two ways, by its name and by its sprite, so a right label over a wrong
    // picture still fails. goods/1 is the second good, which means that at least two have to be
    // laid out.
    const std::string gift = "OpenActivity/Factory/vipGiftView/";
    // The demo lord has no VIP level and has passed every level threshold: the box of key 0.
    const ClientRun run = PlayInActivities("vip-gift", "click " + kVipGiftTab +
                                                           "\n"
                                                           "expect-text " +
                                                           gift +
                                                           "boxName Wooden box\n"
                                                           "expect-shown " +
                                                           gift +
                                                           "goods/1\n"
                                                           "expect-sprite " +
                                                           gift +
                                                           "box T_OpenAct_Open1\n"
                                                           "wait 0.3\n"
                                                           "screenshot " +
                                                           giftShot +
                                                           "\n"
                                                           "click " +
                                                           kWarmUpTab +
                                                           "\n"
                                                           "click OpenActivity/Factory/warmUpView/ruleBtn\n"
                                                           "expect-text RulePanel/Title Warm-up\n"
                                                           "wait 0.3\n"
                                                           "screenshot " +
                                                           ruleShot + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Each path is tested for existence before its size is read, since file_size throws on a
    // missing file. Both pictures are judged even if the first one fails.
    for (const std::string& shot : {giftShot, ruleShot})
        EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

} // namespace
} // namespace Vek::DevServer
