/*
 * Checks that the battle words are looked up by text id in the localisation table and then kept,
 * so a later change to the table does not reach them.
 */
#include "widgets/effects/BattleText.h"

#include "ui/text/Localized.h"

#include <gtest/gtest.h>

namespace {

using Vek::Module::Effects::Text;
using Vek::Utils::Localized;

TEST(BattleTextTest, WordsComeFromTheirTextIdsAndStayForTheRun) {
    Localized::Instance().ReadToDic(
        Localized::path, 0, "49;up\n50;down\n51;crit\n52;dodge\n53;absorb\n54;block\n55;kill\n56;power\n");
    // All eight are fetched before the table changes, because the first fetch fixes a word.
    const std::string words[] = {Text::Increase(), Text::Decrease(), Text::Crit(),       Text::Dodge(),
                                 Text::Absorb(),   Text::Block(),    Text::KillReward(), Text::CombatPower()};
    EXPECT_EQ(std::vector<std::string>(std::begin(words), std::end(words)),
              (std::vector<std::string>{"up", "down", "crit", "dodge", "absorb", "block", "kill", "power"}));
    Localized::Instance().ReadToDic(Localized::path, 0, "51;changed\n");
    // Row 51 now says "changed", but the word was already stored as "crit".
    EXPECT_EQ(Text::Crit(), "crit");
}

} // namespace
