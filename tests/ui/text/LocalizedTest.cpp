/*
 * Feeds raw table text to the shared text table and checks what Replace hands back and which
 * messages are logged. Rows are split at semicolons: the key comes first, then one text per
 * language, and the language number picks the column, so 0 takes the first text. The table is a
 * singleton that outlives the tests, so they load their own rows before looking up, and ReadToDic
 * drops the rows of the test before. A LogRecorder is created just ahead of the step whose
 * messages count.
 */
#include "TextTestSupport.h"

#include "ui/text/Localized.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace Vek::Utils {
namespace {

using Engine::LogType;
using Testing::FakeTextAssets;
using Testing::LogRecorder;

// Shared start of two messages: a failed lookup adds the key, a skipped row adds its first field.
constexpr std::string_view kNoTranslation = "Error: no translation ! Program interruptted !";

class LocalizedTest : public ::testing::Test {
protected:
    void SetUp() override { Localized::SetAssetSource(&assets); }
    // The fake source is a member of the fixture and dies with it, while the singleton lives on,
    // so the pointer has to be taken back here.
    void TearDown() override { Localized::SetAssetSource(nullptr); }

    Localized& table = Localized::Instance();
    FakeTextAssets assets;
};

TEST_F(LocalizedTest, ReadingStopsAtTheFirstEmptyLine) {
    table.ReadToDic(Localized::path, static_cast<int>(Language::TraditionalChinese),
                    "7;A;B;C\n8;D;E;F\n\n9;G;H;I\n");
    EXPECT_EQ(table.Replace(7), "B");
    EXPECT_EQ(table.Replace("8"), "E");
    LogRecorder log;
    // Key 9 stands behind the blank line and was not stored, so the lookup gives an empty text and
    // logs the miss.
    EXPECT_EQ(table.Replace(9), "");
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].second, std::string(kNoTranslation) + " 9");
}

TEST_F(LocalizedTest, EmptyColumnIsAValidTranslation) {
    // Column 0 of this row is the empty field between the two semicolons. A missing key also reads
    // as "", so the empty log is what tells the two apart.
    table.ReadToDic(Localized::path, 0, "12;;X;Y");
    LogRecorder log;
    EXPECT_EQ(table.Replace(12), "");
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(LocalizedTest, ShortLinesAndLinesWithoutSeparatorAreSkippedWithAWarning) {
    LogRecorder log;
    // Vietnamese is the third text column. Row 5 has just two texts and "plain" has no key
    // separator, so row 6 alone is stored.
    table.ReadToDic(Localized::path, static_cast<int>(Language::Vietnam), "5;A;B\nplain\n6;a;b;c\n");
    EXPECT_EQ(log.Count(LogType::Warning, kNoTranslation), 2);
    EXPECT_EQ(log.Count(LogType::Warning, std::string(kNoTranslation) + " 5"), 1);
    EXPECT_EQ(log.Count(LogType::Warning, std::string(kNoTranslation) + " plain"), 1);
    EXPECT_EQ(table.Count(), 1u);
    EXPECT_EQ(table.Replace(6), "c");
}

// The shipped table holds the texts the numerals, the faction names, the hero window's growth
// and step panels, the silk road's done tile and the accessory's new grade ask for, in
// every language column.
TEST_F(LocalizedTest, TheShippedTableHoldsTheNumeralFactionAndHeroPanelTexts) {
    std::ifstream in(std::filesystem::path(VEK_SOURCE_DIR) / "content/text/code_translate2.txt");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that can't be opened also yields an empty text, so the test stops here instead of
    // reporting every key.
    ASSERT_FALSE(text.empty());
    std::vector<int> keys{241, 242, 243, 244, 245, 246, 368, 369, 370, 379, 794};
    for (int numeral = 617; numeral <= 641; ++numeral) keys.push_back(numeral);
    for (const Language language :
         {Language::SimpleChinese, Language::TraditionalChinese, Language::Vietnam}) {
        table.ReadToDic(Localized::path, static_cast<int>(language), text);
        // Created after the read, so it records failed lookups and not the messages of reading the
        // file.
        LogRecorder log;
        for (const int key : keys) EXPECT_FALSE(table.Replace(key).empty()) << key;
        EXPECT_FALSE(table.Replace("AccessoryEnh").empty());
        EXPECT_TRUE(log.entries.empty()) << static_cast<int>(language);
    }
}

TEST_F(LocalizedTest, CarriageReturnStaysInTheLastColumn) {
    // Rows end at the line feed alone. With language 1 the wanted text is the last field, so the
    // carriage return stays attached to it.
    table.ReadToDic(Localized::path, 1, "1;a;b\r\n2;c;d\r\n");
    EXPECT_EQ(table.Replace(1), "b\r");
    EXPECT_EQ(table.Replace(2), "d\r");
}

TEST_F(LocalizedTest, EscapedLineBreaksBecomeLineFeeds) {
    struct Case {
        const char* column;
        const char* text;
    };
    // The columns are raw strings, where \n is a backslash and a letter; the expected texts hold
    // real line feeds. A backslash with nothing after it is kept.
    const Case cases[] = {
        {R"(a\nb)", "a\nb"},
        {R"(a\\nb)", "a\nb"},    // the doubled backslash goes first: one line feed, no backslash
        {R"(a\\\nb)", "a\\\nb"}, // three backslashes: the last two and "n" make a line feed
        {R"(x\n\ny)", "x\n\ny"},
        {R"(no escape\)", "no escape\\"},
    };
    for (const Case& c : cases) {
        table.ReadToDic(Localized::path, 0, std::string("k;") + c.column);
        EXPECT_EQ(table.Replace("k"), c.text) << c.column;
    }
}

TEST_F(LocalizedTest, RepeatedKeyKeepsTheFirstTextAndReadingGoesOn) {
    LogRecorder log;
    table.ReadToDic(Localized::path, 0, "3;first\n3;second\n4;later\n");
    EXPECT_EQ(table.Replace(3), "first");
    EXPECT_EQ(table.Replace(4), "later");
    EXPECT_EQ(log.Count(LogType::Error, "There are same key in the code_translate2.txt :3"), 1);
}

TEST_F(LocalizedTest, NegativeNumberLooksUpTheKeyWithAMinusSign) {
    table.ReadToDic(Localized::path, 0, "-1;minus one\n1;one\n");
    EXPECT_EQ(table.Replace(-1), "minus one");
}

TEST_F(LocalizedTest, MissingTableLeavesItEmptyWithAnError) {
    table.ReadToDic(Localized::path, 0, "1;a\n");
    LogRecorder log;
    // The row loaded before makes the zero count meaningful: a missing text clears the table
    // rather than keeping the old rows.
    table.ReadToDic(Localized::path, 0, std::nullopt);
    EXPECT_EQ(table.Count(), 0u);
    EXPECT_EQ(log.Count(LogType::Error, "Can't find code_translate2.csv"), 1);
}

TEST_F(LocalizedTest, LanguageNameIsReadWithoutCaseOrSurroundingBlanks) {
    struct Case {
        std::optional<std::string> asset;
        Language expected;
    };
    const Case cases[] = {
        {"vietnam\n", Language::Vietnam},           {"  TraditionalChinese ", Language::TraditionalChinese},
        {"SIMPLECHINESE", Language::SimpleChinese}, {"Klingon", Language::SimpleChinese},
        {std::nullopt, Language::SimpleChinese},
    };
    for (const Case& c : cases) {
        // Removing the entry first makes the nullopt case a truly missing asset, not the text left
        // by the case before.
        assets.builtIn.erase(std::string(Localized::codelangPath));
        if (c.asset) assets.builtIn[std::string(Localized::codelangPath)] = *c.asset;
        LogRecorder log;
        EXPECT_EQ(table.GetCodeLanguage(), c.expected) << c.asset.value_or("<missing>");
        // An unknown name falls back to simplified Chinese as a missing file does, but without
        // this message.
        EXPECT_EQ(log.Has("Can't find codeLang.txt"), !c.asset.has_value());
    }
}

TEST_F(LocalizedTest, BundleCopyReplacesTheBuiltInOneWhenItArrives) {
    assets.builtIn[std::string(Localized::codelangPath)] = "TraditionalChinese";
    assets.builtIn[std::string(Localized::path)] = "1;old-s;old-t\n";
    table.Init();
    EXPECT_EQ(table.Replace(1), "old-t");

    table.ReadDic();
    ASSERT_EQ(assets.pending.size(), 1u);
    EXPECT_EQ(table.Replace(1), "old-t"); // served from the built-in copy until the answer
    // The fake keeps the callback of each request, so the test decides when the answer arrives;
    // calling it swaps the rows.
    assets.pending[0].second("1;new-s;new-t\n");
    EXPECT_EQ(table.Replace(1), "new-t");

    table.ReadDic();
    assets.pending[1].second(std::nullopt); // no bundle copy: the built-in one again
    EXPECT_EQ(table.Replace(1), "old-t");
}

TEST_F(LocalizedTest, SwitchLangRereadsTheBuiltInCopyInAnotherColumn) {
    assets.builtIn[std::string(Localized::path)] = "1;s;t;v\n";
    // Neither Init nor a bundle answer is needed: the switch itself reads the built-in rows, here
    // taking the third text.
    table.SwitchLang(Language::Vietnam);
    EXPECT_EQ(table.Replace(1), "v");
}

} // namespace
} // namespace Vek::Utils
