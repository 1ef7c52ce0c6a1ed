/*
 * Pins down the edge cases of the string helpers: splitting, cutting between marks, joining,
 * letter case, Unicode escapes and asset paths. A Text can be absent as well as empty, and many
 * cases turn on that difference. The helpers are called without any setup except the asset path
 * lookup, which is shared state that its test has to clear again.
 */
#include "ui/text/StringHelper.h"

#include <gtest/gtest.h>

namespace {

using Text = StringHelper::Text;

TEST(StringHelperTest, Splitting) {
    // The split is made once, at the first separator or, from the right, at the last. Without a
    // separator the second part is nullopt, and an empty input gives no list at all.
    EXPECT_EQ(StringHelper::SplitWithSeparator("a=b=c", '='), (std::vector<Text>{"a", "b=c"}));
    EXPECT_EQ(StringHelper::SplitWithSeparatorFromRight("a=b=c", '='), (std::vector<Text>{"a=b", "c"}));
    EXPECT_EQ(StringHelper::SplitWithSeparator("abc", '='), (std::vector<Text>{"abc", std::nullopt}));
    EXPECT_EQ(StringHelper::SplitWithSeparator("", '='), std::nullopt);
    // Splits at the space character alone, so a tab stays inside its word; runs of spaces give no
    // empty words.
    EXPECT_EQ(StringHelper::SplitWithSpaces(" a  b\tc "), (std::vector<std::string>{"a", "b\tc"}));
    // A carriage return with its line feed counts as one break. Empty lines in the middle are
    // kept, but a break at the end adds none.
    EXPECT_EQ(StringHelper::SplitIntoLines("a\r\nb\n\nc"), (std::vector<std::string>{"a", "b", "", "c"}));
    EXPECT_EQ(StringHelper::SplitIntoLines("a\n"), (std::vector<std::string>{"a"}));
    EXPECT_EQ(StringHelper::GetWords("  a  b\tc "), (std::vector<std::string>{"a", "b\tc"}));
    EXPECT_EQ(StringHelper::GetHeader("abcdef", 3), "abc");
    EXPECT_EQ(StringHelper::GetHeader("ab", 3), "ab");
    // Counts characters, not bytes: each of these takes three bytes in UTF-8. A negative count
    // gives an empty text.
    EXPECT_EQ(StringHelper::GetHeader("你好吗", 2), "你好");
    EXPECT_EQ(StringHelper::GetHeader("a你", -1), "");
}

TEST(StringHelperTest, SubstringsBetweenMarks) {
    EXPECT_EQ(StringHelper::GetSubStringBetween(std::string("a(b)c"), '(', ')'), "b");
    // The closing mark comes before the opening one, so nothing lies between them.
    EXPECT_EQ(StringHelper::GetSubStringBetween(std::string(")a("), '(', ')'), "");
    EXPECT_EQ(StringHelper::GetSubStringBetween(std::nullopt, '(', ')'), std::nullopt);
    EXPECT_EQ(StringHelper::GetLastSubStringBetween(std::string("(a)(b)"), '(', ')'), "b");
    EXPECT_EQ(StringHelper::FindSpaceNumInFirst("   x "), 3);
    EXPECT_EQ(StringHelper::FindSpaceNumInFirst(""), 0);
    EXPECT_EQ(StringHelper::FindCharNumInFirst("\t \tx", ' ', '\t'), 3);
}

TEST(StringHelperTest, Joining) {
    // AddWithDelim puts the delimiter after any left part that isn't empty, even when nothing
    // follows; ContactWithDelim needs both sides.
    EXPECT_EQ(StringHelper::AddWithDelim("", ",", "b"), "b");
    EXPECT_EQ(StringHelper::AddWithDelim("a", ",", ""), "a,");
    EXPECT_EQ(StringHelper::ContactWithDelim("x", ",", ""), "x");
    EXPECT_EQ(StringHelper::ContactWithDelim("", ",", "y"), "y");
    EXPECT_EQ(StringHelper::ContactWithDelim("x", ",", "y"), "x,y");
    const std::vector<Text> items{"a", "", "b", std::nullopt};
    // A null item is joined as an empty text, which leaves the last delimiter in front of the
    // closing bracket.
    EXPECT_EQ(StringHelper::ContactWithDelim(items, ";", std::string("["), std::string("]")), "[a;;b;]");
    // SkipEmpty drops "" but still joins the null item, hence the comma at the end; SkipNull does
    // the opposite.
    EXPECT_EQ(StringHelper::ContactWithDelimSkipEmpty(items, ","), "a,b,");
    EXPECT_EQ(StringHelper::ContactWithDelimSkipNull(items, ","), "a,,b");
    EXPECT_EQ(StringHelper::ContactWithDelimSkipSome(items, ",", std::string("a")), ",b,");
    const std::vector<int> numbers{1, 2, 3};
    EXPECT_EQ(StringHelper::ContactWithDelimOf<int>(numbers, "-", std::string("<")), "<1-2-3");
}

TEST(StringHelperTest, FirstCharacterCase) {
    EXPECT_TRUE(StringHelper::StartWithUpperCase("Abc"));
    EXPECT_FALSE(StringHelper::StartWithUpperCase("abc"));
    EXPECT_FALSE(StringHelper::StartWithUpperCase(""));
    EXPECT_EQ(StringHelper::UpperCaseFirstChar("abc"), "Abc");
    EXPECT_EQ(StringHelper::UpperCaseFirstChar("1bc"), "1bc");
    EXPECT_EQ(StringHelper::LowerCaseFirstChar("ABC"), "aBC");
    EXPECT_EQ(StringHelper::GetQuxoPublicName("mTextColor"), "textColor");
}

TEST(StringHelperTest, UnicodeEscapes) {
    // The hex digits are not padded: the letter A is 0x41 and gets two.
    EXPECT_EQ(StringHelper::ToUnicodeString("A"), "\\u41");
    EXPECT_EQ(StringHelper::ToUnicodeString("你"), "\\u4f60");
    EXPECT_EQ(StringHelper::ToUnicodeString(""), "");
    EXPECT_EQ(StringHelper::ConverUnicodeStringToChar("\\u4f60"), "你");
    struct Case {
        const char* in;
        const char* out;
    };
    // Reading takes exactly four hex digits in either case and keeps the text around an escape.
    const Case cases[] = {
        {"\\u4f60", "你"},
        {"\\u4F60\\u597d!", "你好!"},
        {"\"\\u0041\"", "A"}, // double quotes are removed
        {"\\u4f6", "\\u4f6"}, // three digits: no escape
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(StringHelper::FromUnicodeString(c.in), c.out) << c.in;
}

TEST(StringHelperTest, AssetPaths) {
    EXPECT_EQ(StringHelper::getUrl("guid"), ""); // no path known for any guid
    // Keeps what follows the Resources folder and drops the extension. A path that doesn't start
    // in Assets gives an empty text.
    EXPECT_EQ(StringHelper::ShortenAssetPath("Assets/Resources/UI/Icon.png"), "UI/Icon");
    EXPECT_EQ(StringHelper::ShortenAssetPath("Assets/UI/Resources"), "UI/");
    EXPECT_EQ(StringHelper::ShortenAssetPath("Library/x.asset"), "");
    // With a lookup set, getUrl also shortens the path it finds.
    StringHelper::SetAssetUrlLookup(
        [](std::string_view) { return std::string("Assets/Resources/A/b.prefab"); });
    EXPECT_EQ(StringHelper::getUrl("g"), "A/b");
    // The lookup is static, so it would otherwise stay in place for later tests.
    StringHelper::SetAssetUrlLookup({});
}

} // namespace
