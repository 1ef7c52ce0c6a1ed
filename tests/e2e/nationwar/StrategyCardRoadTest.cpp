// A strategy card played from the city battle screen: the strategy button opens the card
// window, picking a card shows it large, playing it asks the server (0x824), and once the
// server accepted it the card's animation plays and the window closes; the card's fire then
// burns on the own figure.

#include "OpenWarRoadKit.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

class StrategyCardRoadTest : public OpenWarRoadTest {};

TEST_F(StrategyCardRoadTest, APickedCardIsPlayedAndTheWindowClosesAfterItsAnimation) {
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/strategy-cards.png";
    std::filesystem::remove(shot);
    const std::string script = WriteScript(
        "strategy-cards", kEnterTheWar +
                              "act nationwar-move 2\n"
                              "expect-shown NationWarSiege/strategyButton\n"
                              "wait 0.5\n"
                              "click NationWarSiege/strategyButton\n"
                              "expect-shown NationWarStrategy/hint\n"
                              "click NationWarStrategy/cardList/card1\n"
                              "wait 0.5\n"
                              "expect-shown NationWarStrategy/main/okButton\n"
                              "expect-text NationWarStrategy/main/cardCell/nameLabel Fire Attack\n"
                              "screenshot " +
                              shot +
                              "\n"
                              "click NationWarStrategy/main/okButton\n"
                              "wait 2.5\n"
                              "expect-gone NationWarStrategy\n"
                              "expect-shown NW_Fx_Fire\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "strategy-cards");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x824), 1u) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

} // namespace
} // namespace Vek::DevServer
