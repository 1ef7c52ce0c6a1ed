/*
 * Checks the StringUtils helpers, from reading table cells to server names, cutting text, login
 * checks and colour markup. Bad cells never throw: they read as zero, and the log shows whether
 * the failure was reported. The name tests depend on static state, namely the game data pointer
 * and the cached own server name, so they set and clear both themselves.
 */
#include "TextTestSupport.h"

#include "ui/text/StringUtils.h"
#include "ui/text/TextGameData.h"

#include <gtest/gtest.h>

#include <set>

namespace Vek::Utils {
namespace {

using Engine::LogType;
using Testing::LogRecorder;

TEST(StringUtilsCellsTest, ConversionsNeverFailOnBadCells) {
    LogRecorder log;
    // ToInt32 differs from the other integer readers: text that isn't a number or doesn't fit in
    // 32 bits reads as 0 without a message.
    EXPECT_EQ(StringUtils::ToInt32(""), 0);
    EXPECT_EQ(StringUtils::ToInt32(" -42 "), -42);
    EXPECT_EQ(StringUtils::ToInt32("x"), 0);
    EXPECT_EQ(StringUtils::ToInt32("99999999999"), 0);
    EXPECT_TRUE(log.entries.empty()); // optional number cells: silently 0

    EXPECT_EQ(StringUtils::ToInt16("123"), 123);
    EXPECT_EQ(StringUtils::ToInt64("-9000000000"), -9000000000LL);
    EXPECT_EQ(StringUtils::ToUInt64("18446744073709551615"), 18446744073709551615u);
    EXPECT_EQ(StringUtils::ToUInt16("+7"), 7);

    // Returning double lets one function type cover all the integer widths, and the expected zero
    // is exact in it.
    struct Bad {
        std::function<double()> read;
        const char* cell;
    };
    // One cell per kind of failure: too large for 16 bits, negative for an unsigned type, a
    // fraction, no number, and digits followed by a letter.
    const Bad bad[] = {
        {[] { return StringUtils::ToInt16("70000"); }, "70000"},
        {[] { return StringUtils::ToUInt32("-1"); }, "-1"},
        {[] { return StringUtils::ToUInt16("1.5"); }, "1.5"},
        {[] { return static_cast<double>(StringUtils::ToInt64("abc")); }, "abc"},
        {[] { return static_cast<double>(StringUtils::ToUInt64("1x")); }, "1x"},
    };
    for (const Bad& b : bad) {
        // A recorder per cell, so the count can't include warnings of the cells before.
        LogRecorder one;
        EXPECT_EQ(b.read(), 0) << b.cell;
        EXPECT_EQ(one.Count(LogType::Warning, b.cell), 1) << b.cell;
    }
}

TEST(StringUtilsCellsTest, FloatCellsLogTheirErrorAndReadZero) {
    EXPECT_FLOAT_EQ(StringUtils::ToSingle("1.5"), 1.5f);
    EXPECT_DOUBLE_EQ(StringUtils::ToDouble(" -2.25"), -2.25);
    EXPECT_EQ(StringUtils::ToSingle(""), 0.f);
    LogRecorder log;
    EXPECT_EQ(StringUtils::ToSingle("abc"), 0.f);
    // The decimal sign is a point; a comma makes the whole cell invalid instead of reading 1.
    EXPECT_EQ(StringUtils::ToDouble("1,5"), 0.0);
    EXPECT_EQ(log.Count(LogType::Error, "abc canont to float!"), 1);
    EXPECT_EQ(log.Count(LogType::Error, "1,5 canont to double!"), 1);
}

TEST(StringUtilsCellsTest, BooleansAndListAccess) {
    for (const char* cell : {"False", "false", "FALSE", "0", ""})
        EXPECT_FALSE(StringUtils::ToBoolean(cell)) << cell;
    // Whatever isn't empty, "0" or a spelling of false counts as true, even "no".
    for (const char* cell : {"no", "1", "true", "x"}) EXPECT_TRUE(StringUtils::ToBoolean(cell)) << cell;

    const std::vector<std::string> row{"5", "", "x", "1"};
    EXPECT_EQ(StringUtils::GetInt32(row, 0), 5);
    // An index past the end or below zero reads like an empty cell. GetString returns nullopt
    // there, which keeps it apart from a cell that is present but empty.
    EXPECT_EQ(StringUtils::GetInt32(row, 4), 0);
    EXPECT_EQ(StringUtils::GetInt32(row, -1), 0);
    EXPECT_EQ(StringUtils::GetString(row, 4), std::nullopt);
    EXPECT_EQ(StringUtils::GetString(row, 2), "x");
    EXPECT_TRUE(StringUtils::GetBoolean(row, 3));
    EXPECT_FALSE(StringUtils::GetBoolean(row, 9));
    // Bad cells become 0 and keep their place, so positions still match the row.
    EXPECT_EQ(StringUtils::ToIntArray(row), (std::vector<int>{5, 0, 0, 1}));
    // Only the \n escape is replaced; a doubled backslash stays doubled.
    EXPECT_EQ(StringUtils::Multiline(R"(a\nb\\c)"), "a\nb\\\\c");
}

// Smallest type GetObject can fill. The prefix in the text proves that ParseField ran.
struct Parsed {
    std::string text;
    void ParseField(const std::string& cell) { text = "parsed:" + cell; }
};

TEST(StringUtilsCellsTest, GetObjectParsesOnlyPresentCells) {
    const std::vector<std::string> row{"a", ""};
    EXPECT_EQ(StringUtils::GetObject<Parsed>(row, 0)->text, "parsed:a");
    // An empty cell and an index past the end both give no object, so callers must test the result
    // before using it.
    EXPECT_FALSE(StringUtils::GetObject<Parsed>(row, 1).has_value());
    EXPECT_FALSE(StringUtils::GetObject<Parsed>(row, 2).has_value());
}

// Game data with a server name that the test can change while StringUtils holds the pointer.
class OwnServer : public TextGameData {
public:
    std::string OwnServerName() const override { return name; }
    std::string name = "S1";
};

TEST(StringUtilsNamesTest, ServerQualifiedNames) {
    OwnServer own;
    StringUtils::SetGameData(&own);
    // Drops a name that may have been cached by earlier calls, so the first lookup below asks this
    // object.
    StringUtils::Cleanup();
    struct Case {
        const char* full;
        const char* withOwnTest;
        const char* joined;
        const char* server;
    };
    // The part before the first separator is the server. GetServerFullName leaves it out when it
    // is the own server S1, while GetServerFullName2 always joins it with a dot. A third part, as
    // in "S2%Bob%x", is dropped. Without a separator GetServerName returns the whole text.
    const Case cases[] = {
        {"S1%Bob", "Bob", "S1.Bob", "S1"},
        {"S2%Bob", "S2.Bob", "S2.Bob", "S2"},
        {"%Bob", "Bob", "Bob", ""},
        {"Bob", "Bob", "Bob", "Bob"},
        {"S2%Bob%x", "S2.Bob", "S2.Bob", "S2"},
        // a trailing separator marks no server: percentages and changeable names stay
        {"50%", "50%", "50%", "50"},
        {"Ann%", "Ann%", "Ann%", "Ann"},
        {"%", "%", "%", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringUtils::GetServerFullName(c.full, '%'), c.withOwnTest) << c.full;
        EXPECT_EQ(StringUtils::GetServerFullName2(c.full, '%'), c.joined) << c.full;
        EXPECT_EQ(StringUtils::GetServerName(c.full, '%'), c.server) << c.full;
    }
    // The own name is cached until logout.
    own.name = "S2";
    // The cache still says S1, so S2 is treated as a foreign server until Cleanup.
    EXPECT_EQ(StringUtils::GetServerFullName("S2%Bob", '%'), "S2.Bob");
    StringUtils::Cleanup();
    EXPECT_EQ(StringUtils::GetServerFullName("S2%Bob", '%'), "Bob");
    // The object is local to this test, so the static pointer must be cleared before it goes out
    // of scope.
    StringUtils::SetGameData(nullptr);
    StringUtils::Cleanup();
}

TEST(StringUtilsNamesTest, OriginalNames) {
    // Starts as true so that the check below proves the call writes false. A lone separator is a
    // name in itself and is not stripped.
    bool change = true;
    EXPECT_EQ(StringUtils::GetOriginalName("%", change), "%");
    EXPECT_FALSE(change);
    EXPECT_EQ(StringUtils::GetOriginalName("Ann%", change), "Ann");
    EXPECT_TRUE(change);
    EXPECT_EQ(StringUtils::GetOriginalName("Ann"), "Ann");
}

TEST(StringUtilsTest, ExtractByteCutsBetweenCharacters) {
    struct Case {
        const char* input;
        int limit;
        const char* expected;
    };
    // A Chinese character or an emoji counts as two here, not as its UTF-8 length, and ASCII as
    // one. Limit 3 therefore holds one character of "你好" and limit 4 both; "a😀" is 1 + 2 = 3. A
    // character that doesn't fit whole is left out.
    const Case cases[] = {
        {"你好", 3, "你"},     {"你好", 4, "你好"}, {"你好", 1, ""},  {"ab你c", 3, "ab"},
        {"ab你c", 5, "ab你c"}, {"abc", 0, ""},      {"a😀b", 3, "a😀"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringUtils::ExtractByte(c.input, c.limit), c.expected) << c.input << " " << c.limit;
}

TEST(StringUtilsTest, SdkResultTexts) {
    auto plain = StringUtils::stringToDictionary(std::string("code=0&msg=ok"));
    EXPECT_EQ(plain, (std::map<std::string, std::string>{{"code", "0"}, {"msg", "ok"}}));
    // The message itself may contain the separator: it runs up to "&info=" and is not cut at the
    // first "&".
    auto info = StringUtils::stringToDictionary(std::string("code=1&msg=a&b&info=x"));
    EXPECT_EQ(info, (std::map<std::string, std::string>{{"code", "1"}, {"msg", "a&b"}, {"info", "x"}}));
    EXPECT_TRUE(StringUtils::stringToDictionary(std::nullopt).empty());
    LogRecorder log;
    EXPECT_TRUE(StringUtils::stringToDictionary(std::string("garbage")).empty());
    EXPECT_EQ(log.entries.size(), 1u);
}

TEST(StringUtilsTest, PhoneChecks) {
    for (const char* ok : {"13800138000", "19912345678"})
        EXPECT_TRUE(StringUtils::IsValidPhoneNumber(ok)) << ok;
    // A number has eleven digits. The first entry has the right length but fails on its second
    // digit; the others are too short, too long, contain a letter or are empty.
    for (const char* bad : {"12800138000", "1380013800", "138001380001", "1380013800a", ""})
        EXPECT_FALSE(StringUtils::IsValidPhoneNumber(bad)) << bad;
    EXPECT_TRUE(StringUtils::IsValidPhoneCode("012345"));
    for (const char* bad : {"12345", "1234567", "12a456"})
        EXPECT_FALSE(StringUtils::IsValidPhoneCode(bad)) << bad;
}

TEST(StringUtilsTest, RandomDigits) {
    EXPECT_EQ(StringUtils::RandomNumString(0), "");
    EXPECT_EQ(StringUtils::RandomNumString(-3), "");
    std::set<char> seen;
    for (int i = 0; i < 200; ++i) {
        std::string text = StringUtils::RandomNumString(6);
        ASSERT_EQ(text.size(), 6u);
        for (char c : text) {
            ASSERT_TRUE(c >= '0' && c <= '9');
            seen.insert(c);
        }
    }
    // 200 texts of six make 1200 digits. With even odds the chance of missing one of the ten is
    // far below any practical concern, so the check doesn't fail at random.
    EXPECT_EQ(seen.size(), 10u);
}

TEST(StringUtilsTest, ColourMarkup) {
    EXPECT_EQ(StringUtils::AddColor("x", 2), "[11d311]x[-]");
    // An index outside the colour list falls back to white. The overload taking a string uses the
    // given code unchanged.
    EXPECT_EQ(StringUtils::AddColor("x", 99), "[FFFFFF]x[-]");
    EXPECT_EQ(StringUtils::AddColor("x", "abcdef"), "[abcdef]x[-]");
    // Leaves text in the shared builder on purpose, for the next borrow to discard.
    StringUtils::B().Str("a");
    EXPECT_EQ(StringUtils::B().Str("b").Get(), "b"); // each borrow starts empty
}

} // namespace
} // namespace Vek::Utils
