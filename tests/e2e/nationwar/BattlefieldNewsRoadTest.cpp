// The battlefield as a player meets it: while the client plays, the server pushes a news
// of type 14 and one of type 0, which show as system messages 1963 and 1949 (the floating
// tip) at once; the stage of a battlefield city battle, driven in-process as the scripts
// will, draws its figures, asks for its fighters' name plates in one battlefield request
// and rolls the queued news in its ticker in arrival order, the three-line one first;
// the match report opens and closes.

#include "../road/ClientRunKit.h"
#include "tools/devserver/game/PlayerBookDesk.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

class BattlefieldNewsRoadTest : public DemoRoadTest {};

TEST_F(BattlefieldNewsRoadTest, APushedNewsShowsAsItsSystemMessageAndTheStageAsksForItsFighters) {
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/battlefield-news.png";
    const std::string stage = kHere + "/battlefield-stage.png";
    std::filesystem::remove(shot);
    std::filesystem::remove(stage);
    const std::string ticker = kHere + "/battlefield-ticker.png";
    std::filesystem::remove(ticker);
    const std::string script =
        WriteScript("battlefield-news",
                    "wait-state 17\n"
                    "wait 0.5\n"
                    "expect-shown AlertPanelView/Tween/Label\n"
                    "expect-text AlertPanelView/Tween/Label Battlefield news: Liu Bei "
                    "took the field.\n"
                    "wait 0.5\n"
                    "screenshot " +
                        shot +
                        "\n"
                        "act bfield-siege 4 2 3\n"
                        "expect-shown BfieldSiegeStage/side0/row0\n"
                        "expect-text BfieldSiegeStage/newsRoller/itemHuge/label0 Cao Cao of "
                        "faction 2\n"
                        "expect-text BfieldSiegeStage/newsRoller/itemHuge/label1 has taken "
                        "the capital\n"
                        "expect-gone BfieldSiegeStage/newsRoller/newsItem\n"
                        "wait 2\n"
                        "screenshot " +
                        stage +
                        "\n"
                        "expect-text BfieldSiegeStage/newsRoller/newsItem/lable Battlefield "
                        "news: Liu Bei took the field.\n"
                        "expect-gone BfieldSiegeStage/newsRoller/itemHuge\n"
                        "wait 1\n"
                        "screenshot " +
                        ticker +
                        "\n"
                        "open-menu 178\n"
                        "expect-shown NationWarMatchBattle/CloseButton\n"
                        "wait 0.5\n"
                        "click NationWarMatchBattle/CloseButton\n"
                        "expect-gone NationWarMatchBattle/CloseButton\n");
    bool pushed = false;
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17 --log-level info",
                  "battlefield-news", [&](int state) {
                      if (state != 17 || pushed) return;
                      pushed = true;
                      peers.clock.After(1.5, [&] {
                          peers.game.Push(PlayerBookDesk::News(14, {2}, {"Cao Cao"}));
                          peers.game.Push(PlayerBookDesk::News(0, {}, {"Liu Bei"}));
                      });
                  });
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(stage) && std::filesystem::file_size(stage) > 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(ticker) && std::filesystem::file_size(ticker) > 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x8B0), 1u) << "the staged fighters' records in one request";
    EXPECT_EQ(peers.game.Count(0x830), 0u);
}

} // namespace
} // namespace Vek::DevServer
