/*
 * Checks the battle words against the real text table from the source tree instead of a made-up
 * one. The table is loaded into the shared Localized instance, the words are compared with their
 * expected texts, and a second load under another language shows that they do not change.
 */
#include "tests/widgets/effects/EffectsFixture.h"
#include "ui/text/Localized.h"
#include "widgets/effects/Text.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace EffectsTest {
namespace {

using Vek::Module::Effects::Text;
using Vek::Utils::Localized;

class BattleWordsTest : public EffectsFixture {};

// A file that cannot be opened gives an empty string, which the test turns into an early failure.
std::string ShippedTable() {
    std::ifstream in(std::filesystem::path(VEK_SOURCE_DIR) / "content/text/code_translate2.txt");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each battle word is its own row of the shipped table, read once: a later language
// switch keeps the words of the first use.
TEST_F(BattleWordsTest, EachWordIsItsRowOfTheShippedTableReadOnce) {
    const std::string table = ShippedTable();
    ASSERT_FALSE(table.empty());
    Localized::Instance().ReadToDic(Localized::path, 0, table);
    struct Case {
        Text::Word word;
        const char* text;
    };
    const Case cases[] = {
        {Text::Increase, "增加"},       {Text::Decrease, "减少"},        {Text::Crit, "暴击"},
        {Text::Dodge, "闪避"},          {Text::Absorb, "吸收"},          {Text::Block, "格挡"},
        {Text::KillReward, "击杀奖励"}, {Text::CombatPower, "战斗力："},
    };
    for (const Case& c : cases) EXPECT_EQ(Text::Of(c.word), c.text) << c.word;
    // A missing row would be logged, so no such log means that every id was found.
    EXPECT_EQ(LogsContaining(Localized::kNoTranslation), 0);

    Localized::Instance().ReadToDic(Localized::path, 2, table);
    EXPECT_EQ(Text::Of(Text::Absorb), "吸收");
    // Localized is shared by the whole process, so language 0 is loaded again for whatever test
    // runs next.
    Localized::Instance().ReadToDic(Localized::path, 0, table);
}

} // namespace
} // namespace EffectsTest
