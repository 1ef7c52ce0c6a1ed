// The client's fixed colours as the scripts read them: tables by id from 0, colours as
// {r, g, b, a}, the operations and the replacement of the potential thresholds.

#include "engine/lua/LuaError.h"
#include "engine/lua/LuaState.h"
#include "lua/VekHostColorBindings.h"
#include "ui/util/ColorUtil.h"

#include <gtest/gtest.h>

namespace Vek::Module {
namespace {

// Gives each test a fresh Lua state with the colour bindings in it and reads answers back through
// the global `probe`. The bindings write to the thresholds C++ itself uses, so the fixture copies
// them before the test body and puts them back afterwards. Without that, a test that replaces them
// would change the results of later ones.
class VekHostColorAPITest : public ::testing::Test {
protected:
    VekHostColorAPITest() {
        lua.Start();
        BindColorUtil(lua);
    }
    ~VekHostColorAPITest() override { Utils::ColorUtil::PotentialFix() = saved; }
    // The expression is assigned to a global because DoString returns nothing used here. The typed
    // readers below use std::get, so an answer of another type throws instead of being converted.
    Engine::LuaValue Eval(const std::string& expression) {
        lua.DoString("probe = " + expression);
        return lua.GetTable("_G")->Get("probe");
    }
    double Number(const std::string& expression) { return std::get<double>(Eval(expression)); }
    std::string Text(const std::string& expression) { return std::get<std::string>(Eval(expression)); }

    // A copy, not a reference: a reference would follow the replacement and leave nothing to
    // restore.
    std::vector<int> saved = Utils::ColorUtil::PotentialFix();
    Engine::LuaState lua;
};

TEST_F(VekHostColorAPITest, TablesAreIndexedByIdFromZeroAsTheClientIndexesThem) {
    const struct {
        const char* expression;
        const char* text;
    } texts[] = {
        {"ColorUtil.ColorStrings[0]", "000000"},
        {"ColorUtil.ColorStrings[5]", "E88d21"},
        {"ColorUtil.COLOR_BY_ID_String[15]", "870a08"},
        {"ColorUtil.COLOR_BY_ID_String2[7]", "[ff645c]"},
        {"ColorUtil.FACTION_COLOR[2]", "ff645c"},
        {"ColorUtil.GetColorStringByItemQuality(ColorUtil.GREEN)", "11d311"},
    };
    for (const auto& row : texts) EXPECT_EQ(Text(row.expression), row.text) << row.expression;
    EXPECT_EQ(Number("ColorUtil.MULTICOLOR"), 7);
    // Lua's length operator does not count index 0, so 21 counted entries plus the one at 0 make
    // 22.
    EXPECT_EQ(Number("#ColorUtil.glowList + 1"), 22);
    EXPECT_FLOAT_EQ(float(Number("ColorUtil.COLOR_BY_ID[8].g")), 0xb5 / 255.f);
    EXPECT_FLOAT_EQ(float(Number("ColorUtil.SHADOW_EFFECT_COLOR_BY_ID[1].a")), 0.9f);
}

TEST_F(VekHostColorAPITest, OperationsTakeAndGiveColourTables) {
    // The rows fix the rules for alpha and range. ToColor drops the top byte 0x7F and answers
    // alpha 1. MinusRBG stops at 0 (0.2 - 0.5) and keeps the first alpha. Plus stops at 1 (0.8 +
    // 0.5). DotRGB lets green reach 2 and leaves alpha alone, while Dot multiplies alpha too (0.4
    // * 0.5 = 0.2).
    const struct {
        const char* expression;
        float r, g, b, a;
    } colours[] = {
        {"ColorUtil.ToColor(0x7F11D311)", 0x11 / 255.f, 0xd3 / 255.f, 0x11 / 255.f, 1.f},
        {"ColorUtil.MinusRBG({r = 0.2, g = 0.2, b = 0.2, a = 0.5}, {r = 0.5, g = 0.1, b = 0.3, a = 1})", 0.f,
         0.1f, 0.f, 0.5f},
        {"ColorUtil.Plus({r = 0.8, g = 0.1, b = 0, a = 0.5}, {r = 0.5, g = 0.1, b = 0})", 1.f, 0.2f, 0.f,
         1.f},
        {"ColorUtil.DotRGB({r = 0.5, g = 1, b = 0.2, a = 0.4}, 2)", 1.f, 2.f, 0.4f, 0.4f},
        {"ColorUtil.Dot({r = 0.5, g = 1, b = 0.2, a = 0.4}, {r = 2, g = 0.5, b = 1, a = 0.5})", 1.f, 0.5f,
         0.2f, 0.2f},
        {"ColorUtil.GetColorByItemQuality(3)", 0x10 / 255.f, 0xaf / 255.f, 0xea / 255.f, 1.f},
    };
    for (const auto& row : colours) {
        // The result is kept in a global so that one call serves all four channel checks.
        lua.DoString(std::string("c = ") + row.expression);
        EXPECT_NEAR(Number("c.r"), row.r, 1e-6) << row.expression;
        EXPECT_NEAR(Number("c.g"), row.g, 1e-6) << row.expression;
        EXPECT_NEAR(Number("c.b"), row.b, 1e-6) << row.expression;
        EXPECT_NEAR(Number("c.a"), row.a, 1e-6) << row.expression;
    }
    EXPECT_THROW(lua.DoString("ColorUtil.Minus(1, {r = 0})"), Engine::LuaError);
}

TEST_F(VekHostColorAPITest, TheScriptsReplaceThePotentialThresholdsAsAWhole) {
    EXPECT_EQ(Number("ColorUtil.PotentialToColorID(199)"), 6);
    lua.DoString("ColorUtil.SetPotentialFix({10, 20})");
    EXPECT_EQ(Utils::ColorUtil::PotentialFix(), (std::vector<int>{10, 20}));
    // 199 lies beyond both new thresholds and now gives 2 instead of 6, so the lookup reads the
    // replaced list.
    EXPECT_EQ(Number("ColorUtil.PotentialToColorID(199)"), 2);
    EXPECT_EQ(Number("ColorUtil.PotentialFix[1]"), 20);
    // The first number is valid, yet the old list survives: a bad element must be found before
    // anything is stored.
    EXPECT_THROW(lua.DoString("ColorUtil.SetPotentialFix({10, 'x'})"), Engine::LuaError);
    EXPECT_EQ(Utils::ColorUtil::PotentialFix(), (std::vector<int>{10, 20}));
}

} // namespace
} // namespace Vek::Module
