/*
 * Turns argument lists and lists of unsigned 64-bit values into Lua source and checks the result
 * in two ways. The first two tests compare the exact text, including the difference between a null
 * list, which gives an empty text, and an empty one, which gives "return {}". The last test loads
 * the text in a real Lua state and compares the values that come back, so it checks the escaping
 * by a round trip.
 */
#include "engine/lua/LuaState.h"
#include "lua/ScriptValue.h"

#include <gtest/gtest.h>

#include <limits>

namespace Vek::Module {
namespace {

// Booleans become the quoted words 'True' and 'False', while nil stays a bare word. Floats keep at
// most seven significant digits: 9999999 is written out, but 12345678 has eight and becomes
// 1.234568E+07.
TEST(ScriptValueTest, ArgumentArraysBecomeTheTableTextTheScriptsExpect) {
    // A list inside a list is written as a quoted text, not as a nested table, so a script must
    // evaluate it once more to reach 10 and 20.
    const ScriptArgs nested{std::int32_t(4), U64List{10, 20}};
    const struct {
        ScriptArgs args;
        const char* text;
    } cases[] = {
        {{}, "return {}"},
        {{std::int32_t(3), std::int32_t(5)}, "return {3 , 5}"},
        {{std::int32_t(7), true}, "return {7 , 'True'}"},
        {{false, ScriptNil{}}, "return {'False' , nil}"},
        {{std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::uint64_t>::max()},
         "return {-9223372036854775808 , 18446744073709551615}"},
        {{std::int32_t(13), std::int64_t(-50)}, "return {13 , -50}"},
        {{std::uint32_t(4000000000u)}, "return {4000000000}"},
        {{123.0f, 1.5f, 9999999.0f, 12345678.0f, 0.25f},
         "return {123 , 1.5 , 9999999 , 1.234568E+07 , 0.25}"},
        {nested, "return {4 , 'return {10 , 20}'}"},
        {{std::string("O'Neil")}, "return {'O\\'Neil'}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(objToTableText(&c.args), c.text);
    }
    // The cast picks the overload, since a bare nullptr would fit both list types.
    EXPECT_EQ(objToTableText(static_cast<const ScriptArgs*>(nullptr)), "");
}

TEST(ScriptValueTest, ListsOfUnsigned64BitValues) {
    const U64List empty, some{1, 18446744073709551615ull};
    EXPECT_EQ(objToTableText(&empty), "return {}");
    EXPECT_EQ(objToTableText(&some), "return {1 , 18446744073709551615}");
    EXPECT_EQ(objToTableText(static_cast<const U64List*>(nullptr)), "");
}

TEST(ScriptValueTest, TextsEvaluateBackUnchangedInTheScripts) {
    using namespace std::string_literals;
    // The s suffix keeps the length, so the text with a nul inside is not cut there. The literal
    // after "\x01" is split because C++ would read the 2 as part of the hex escape. Lua has a
    // similar trap: \1 followed by 2 reads as \12.
    const std::string texts[] = {"plain"s,
                                 "O'Neil"s,
                                 "back\\slash\\"s,
                                 "two\nlines\r\n"s,
                                 "tab\tnul\0x"s,
                                 "\"double\""s,
                                 "\x01"
                                 "2 digits after"s,
                                 "中文 ünïcode"s,
                                 ""s};
    Engine::LuaState state;
    // loadstring only compiles the text; the second pair of parentheses runs it and returns the
    // table.
    state.DoString("function eval(text) return loadstring(text)() end");
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        // The number after the text shows that the quoted string ended where it should and did not
        // swallow what follows.
        const ScriptArgs args{text, std::int32_t(1)};
        const auto table = state.GetFunction("eval")->Call({Engine::LuaValue(objToTableText(&args))});
        ASSERT_TRUE(table);
        EXPECT_EQ(table->Get(1), Engine::LuaValue(text));
        EXPECT_EQ(table->Get(2), Engine::LuaValue(1.0));
    }
}

} // namespace
} // namespace Vek::Module
