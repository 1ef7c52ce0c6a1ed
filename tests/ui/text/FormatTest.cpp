/*
 * Checks text formatting on two levels: the plain composite rules of FormatStandard, and
 * StringUtils::Format, which adds named keys that turn a number into a game text. The keys draw on
 * a text table and on a game data object, and the fixture replaces both with small known contents,
 * so an expected "t187" is a numbered text of that table. StringUtils reaches both through static
 * state, which is set before each fixture test and cleared after it. Most checks are tables of
 * cases, run in a loop that names the failing pattern.
 */
#include "TextTestSupport.h"

#include "ui/text/CompositeFormat.h"
#include "ui/text/StringUtils.h"
#include "ui/text/TextGameData.h"

#include <gtest/gtest.h>

namespace Vek::Utils {
namespace {

using Testing::LoadNumberedTable;

// Knows one or two ids per lookup and answers the rest with nothing, an empty list or an empty
// string. This gives the tests both a hit and a miss for many of the keys.
class FakeGameData : public TextGameData {
public:
    std::optional<ItemRow> Item(std::uint32_t id) const override {
        if (id == 12345) return ItemRow{"Sword", 4};
        return std::nullopt;
    }
    bool VipFlag() const override { return vip; }
    std::optional<NobilityRow> Nobility(std::uint32_t rank) const override {
        if (rank == 3) return NobilityRow{"Earl", 9};
        return std::nullopt;
    }
    // The two lists show that their keys count differently. PICKRANK counts from 0, so 1 gives
    // "p1" and 2 is past the end. TREASURE counts from 1, so 1 gives "r1", 3 gives "r3", and 0 and
    // 4 give an empty text.
    std::vector<std::string> ConstTexts(int constId) const override {
        if (constId == 1663) return {"p0", "p1"};
        if (constId == 1716) return {"r1", "r2", "r3"};
        return {};
    }
    std::optional<std::string> GuildCraftCity(int rowId) const override {
        return rowId == 5 ? std::optional<std::string>("Fort") : std::nullopt;
    }
    std::optional<std::string> GlobalPvpCity(int rowId) const override {
        return rowId == 7 ? std::optional<std::string>("Arena") : std::nullopt;
    }
    bool NationWarWorldExists() const override { return world; }
    std::optional<std::string> NationWarCity(int rowId) const override {
        return rowId == 2 ? std::optional<std::string>("Luoyang") : std::nullopt;
    }
    // The two rows differ only in name and in the last number, the type. With type 3 the number
    // from the argument is left out of the text: "Ye" stands alone where "Xuchang5" carries it.
    std::optional<SiegeCityRow> SiegeCity(int cityId) const override {
        if (cityId == 9) return SiegeCityRow{"Xuchang", 77, 2, 1};
        if (cityId == 10) return SiegeCityRow{"Ye", 77, 2, 3};
        return std::nullopt;
    }
    std::string SiegeItemName(std::uint32_t itemId) const override { return itemId == 77 ? "Jade" : ""; }
    std::string OwnServerName() const override { return "S1"; }

    bool vip = false;
    bool world = true;
};

class FormatTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The named entries serve keys that build a table key from the value. NC_FACTION adds 9 to
        // it: 3 finds "bfild12", -6 finds "bfild3", and -12 would need "bfild-3", which is not
        // loaded.
        LoadNumberedTable(
            100, 900,
            {{"dragonCityResult", "rank"}, {"bfild3", "bf3"}, {"bfild12", "bf12"}, {"GPUS1_1", "hundred"}});
        StringUtils::SetGameData(&data);
    }
    void TearDown() override {
        // StringUtils was given a plain pointer to a member of this fixture, so it is taken back
        // before the fixture is destroyed.
        StringUtils::SetGameData(nullptr);
        StringUtils::Cleanup();
    }

    FakeGameData data;
};

// The composite-format rules themselves, through the standard item formatter.
TEST(CompositeFormatTest, ItemsWidthsBracesAndErrors) {
    struct Case {
        const char* content;
        std::vector<FormatArg> args;
        std::optional<std::string> expected; // nothing: a format error
    };
    // In "[{0, 4 :D2}]" the format is applied first, 7 to "07", and the width then pads it to "
    // 07". A width is a minimum, so 12345 in a width of 3 is not cut. Doubled braces become plain
    // text, which leaves only the second {0} of "{{0}} {0}" to be filled. An int is written in
    // hexadecimal as 32 bits, so -1 gives eight F. Halves round away from zero: 2.25 becomes 2.3.
    const Case cases[] = {
        {"plain", {}, "plain"},
        {"{0}+{1}={2}", {1, 2, 3}, "1+2=3"},
        {"{1}{0}{1}", {"a", "b"}, "bab"},
        {"{{0}} {0}", {7}, "{0} 7"},
        {"}}{{", {}, "}{"},
        {"[{0,5}]", {42}, "[   42]"},
        {"[{0,-5}]", {42}, "[42   ]"},
        {"[{0,3}]", {12345}, "[12345]"},
        {"[{0, 4 :D2}]", {7}, "[  07]"},
        {"{0:00}:{1:00}", {5, 61}, "05:61"},
        {"{0:D3}", {7}, "007"},
        {"{0:x}", {255}, "ff"},
        {"{0:X4}", {255}, "00FF"},
        {"{0:X}", {-1}, "FFFFFFFF"},
        {"{0:F1}", {2.25}, "2.3"},
        {"{0:N0}", {1234567}, "1,234,567"},
        {"{0:0.#}", {123.45}, "123.5"},
        {"{0:0.0}", {8.0}, "8.0"},
        {"{0:#,##0.00}", {1234.5}, "1,234.50"},
        {"{0:P1}", {0.125}, "12.5%"},
        {"{0}", {true}, "True"},
        {"{0}", {nullptr}, ""},
        {"{0:D3}", {"text"}, "text"}, // texts take no format
        {"{0}", {0.1}, "0.1"},
        {"{1}", {1}, std::nullopt},     // index beyond the arguments
        {"{0", {1}, std::nullopt},      // unclosed item
        {"a } b", {}, std::nullopt},    // lone closing brace
        {"{x}", {1}, std::nullopt},     // no index
        {"{0:D}", {1.5}, std::nullopt}, // D needs an integer
        {"{0:Q}", {1}, std::nullopt},   // no such standard format
    };
    for (const Case& c : cases) {
        std::string error;
        auto text = FormatStandard(c.content, c.args, &error);
        EXPECT_EQ(text, c.expected) << c.content;
        // The result and the error text must exclude each other: a message exactly when there is
        // no text. The string is new for each case, so nothing is carried over.
        EXPECT_EQ(error.empty(), c.expected.has_value()) << c.content;
    }
}

// Runs each key with one argument. A row that can't be found is not a format error: the text is
// then empty or a fallback such as t647, and the call still succeeds.
TEST_F(FormatTest, PlaceholderKeys) {
    struct Case {
        const char* content;
        FormatArg arg;
        std::string expected;
    };
    // SIEGE_CITY_NAME packs two numbers into one int. (5 << 16) | 9 has the city id 9 in the lower
    // 16 bits and the number 5 in the upper ones. The upper half keeps its sign, so 0xFFFF0009
    // gives -1. FACTION covers 0 to 3 by adding the value to text number 374, and gives an empty
    // text on either side of that. DISCOUNT divides by ten and keeps one decimal, so 100 becomes
    // "10.0".
    const Case cases[] = {
        {"{0}", 7, "7"},                          // no key: the value as it is, not zero-filled
        {"{0:item}", 12345u, "[EE73F3]Sword[-]"}, // keys in any case; quality 4's colour
        {"{0:ITEM}", 12345u, "[EE73F3]Sword[-]"},
        {"{0:ITEM}", 1u, ""}, // no item row
        {"{0:D3}", 7, "007"}, // no key: the standard format
        {"{0:x}", 255, "FF"}, // the format is upper-cased first
        {"{0:COLOR}", 6, "[e88d21]"},
        {"{0:COLOR}", 15, "[870a08]"}, // the tag matches the palette's own id 15
        {"{0:COLOR}", 19, "[4dffcf]"},
        {"{0:COLOR}", 20, "[ffffff]"}, // past the palette: white
        {"{0:FACTION}", 0, "[ee73f3]t374[-]"},
        {"{0:FACTION}", 3, "[10afea]t377[-]"},
        {"{0:FACTION}", -1, ""},
        {"{0:FACTION}", 4, ""},
        {"{0:RANK}", 3u, "rank3"},
        {"{0:DISCOUNT}", 85u, "8.5"},
        {"{0:DISCOUNT}", 100u, "10.0"},
        {"{0:STEP_NAME}", 3u, "[ffe11a][Earl][-]"},
        {"{0:STEP_NAME}", 4u, "t646"},
        {"{0:ART_TEXT}", 42, "#SPLIT#42#SPLIT#"},
        {"{0:NC_FACTION}", 3, "bf12"},
        {"{0:NC_FACTION}", -12, ""}, // key "bfild-3" is not in the table
        {"{0:CONTEST_TEAM}", 0, "t259"},
        {"{0:CONTEST_TEAM}", 2, "t648"},
        {"{0:PRE_CONTEST_TEAM}", 1, "t106"},
        {"{0:PRE_CONTEST_TEAM}", 3, "PRE_CONTEST_TEAM"},
        {"{0:GLOBAL_PVP_GROUP}", 4, "t154"},
        {"{0:GLOBAL_PVP_GROUP}", 7, "00000007"}, // beyond the group names: the zero-filled value
        {"{0:CAMPIONS}", 0, "t876"},
        {"{0:PICKRANK}", 1, "p1"},
        {"{0:PICKRANK}", 2, ""},
        {"{0:PICKRANK}", -1, ""},
        {"{0:BF_FACTION}", 0, "t676"},
        {"{0:BF_FACTION}", 1, "t677"},
        {"{0:TREASURE}", 1, "r1"},
        {"{0:TREASURE}", 3, "r3"},
        {"{0:TREASURE}", 0, ""},
        {"{0:TREASURE}", 4, ""},
        {"{0:BF_CITY}", 1, ""},
        {"{0:BATTLE_RESULT}", 1, "t187"},
        {"{0:BATTLE_RESULT}", 0, "t188"},
        {"{0:GPUCITY}", 100, "hundred"},
        {"{0:GPUCITY}", 7, "Arena"},
        {"{0:NATIONWAR_CITY}", 2, "Luoyang"},
        {"{0:NATIONWAR_CITY}", 3, ""},
        {"{0:WF_CITY}", 5, "Fort"},
        {"{0:FLAME_CITY_NAME}", 0, "t647"},
        {"{0:VIP}", 0, "t650"},
        {"{0:SIEGE_CITY_NAME}", (5 << 16) | 9, "Xuchang5[11d311]t163Jadet164[-]"},
        {"{0:SIEGE_CITY_NAME}", (5 << 16) | 10, "Ye[11d311]t163Jadet164[-]"}, // type 3: no number
        {"{0:SIEGE_CITY_NAME}", 11, "t647"},
        {"{0:SIEGE_CITY_NAME}", static_cast<int>(0xFFFF0009u), "Xuchang-1[11d311]t163Jadet164[-]"},
        {"{0:unknown}", "abc", "abc"}, // no key and no number: the own text
    };
    for (const Case& c : cases) {
        std::string error;
        auto text = StringUtils::Format(c.content, {c.arg}, &error);
        // Fatal, because the next check dereferences the result.
        ASSERT_TRUE(text.has_value()) << c.content << " " << c.arg.ToString() << ": " << error;
        EXPECT_EQ(*text, c.expected) << c.content << " " << c.arg.ToString();
    }
}

// Keys read the value as it is: a short negative number keeps its sign instead of
// turning into a zero-filled text that no longer reads as a number.
TEST_F(FormatTest, NegativeValuesKeepTheirSignUnderSignedKeys) {
    struct Case {
        const char* content;
        FormatArg arg;
        std::string expected;
    };
    // The zero-filled text is eight characters wide with the sign included: -1 becomes "-0000001",
    // one sign and seven digits, just as 7 becomes "00000007". Under BATTLE_RESULT, -5 gives the
    // same text as 1, while 0 gives the other one.
    const Case cases[] = {
        {"{0:CONTEST_TEAM}", -1, "t648"},
        {"{0:BATTLE_RESULT}", -5, "t187"},
        {"{0:NC_FACTION}", -6, "bf3"},
        {"{0:GLOBAL_PVP_GROUP}", -1, "-0000001"},
        {"{0:ART_TEXT}", -1, "#SPLIT#-1#SPLIT#"},
    };
    // Comparing the optional with a string also fails when there is no result, so no separate
    // check is needed.
    for (const Case& c : cases) EXPECT_EQ(StringUtils::Format(c.content, {c.arg}), c.expected) << c.content;
}

// A word, a negative number and a fraction each make the whole call fail with a message. That
// differs from a valid id without a row, such as 1u under ITEM, which succeeds with an empty text.
TEST_F(FormatTest, UnsignedKeysRefuseValuesThatAreNoUnsignedNumber) {
    for (FormatArg arg : {FormatArg("abc"), FormatArg(-1), FormatArg(1.5)}) {
        std::string error;
        EXPECT_EQ(StringUtils::Format("{0:ITEM}", {arg}, &error), std::nullopt) << arg.ToString();
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(FormatTest, UnknownGuildCityIsLoggedAndEmpty) {
    // The recorder has to exist before the call whose message it is to catch. The game data knows
    // only city 5, so 6 takes the path without a row.
    Testing::LogRecorder log;
    EXPECT_EQ(StringUtils::Format("{0:WF_CITY}", {6}), "");
    EXPECT_TRUE(log.Has("StringUtils not find wfcity in config where id = 6"));
}

TEST_F(FormatTest, WidthPadsTheExpandedText) {
    // The width counts the text the key produced and not the argument: "rank3" has five
    // characters, so a width of 6 adds one space in front.
    EXPECT_EQ(StringUtils::Format("[{0,6:RANK}]", {3u}), "[ rank3]");
    EXPECT_EQ(StringUtils::Format("{0:BATTLE_RESULT} and {1:D2}", {1, 4}), "t187 and 04");
}

} // namespace
} // namespace Vek::Utils
