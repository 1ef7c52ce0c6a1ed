/*
 * Exports the quality constants, colour tables and colour arithmetic of ColorUtil to scripts.
 * Colours cross over as tables with the fields r, g, b and a: ColourArg reads them, PushColour and
 * ReturnColour build them. Host tables are copied entry by entry into script tables, so a script
 * that edits a result does not change the host's data. The thresholds alone can be replaced from a
 * script, through SetPotentialFix.
 */
#include "lua/VekHostColorBindings.h"

#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaRef.h"
#include "engine/lua/LuaState.h"
#include "engine/lua/LuaValue.h"
#include "lua/HostArgs.h"
#include "ui/util/ColorUtil.h"

#include <lua.hpp>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace Vek::Module {
namespace {

using Engine::LuaCall;
using K = Engine::LuaArgKind;
using Utils::ColorUtil;
using Colour = Engine::Color;

// Leaves exactly one new table on top of the raw Lua stack, which is what ReturnIndexed needs to
// store it as an element. ReturnColour is the counterpart for a colour that is itself the result
// of a call.
void PushColour(lua_State* L, const Colour& colour) {
    lua_createtable(L, 0, 4);
    const std::pair<const char*, float> channels[] = {
        {"r", colour.r}, {"g", colour.g}, {"b", colour.b}, {"a", colour.a}};
    for (const auto& [name, value] : channels) {
        lua_pushnumber(L, value);
        // Takes the number off the stack, so the table is on top again for the next channel; -2 is
        // the table just below the number.
        lua_setfield(L, -2, name);
    }
}

void ReturnColour(LuaCall& c, const Colour& colour) {
    c.PushTable(
        {{"r", double(colour.r)}, {"g", double(colour.g)}, {"b", double(colour.b)}, {"a", double(colour.a)}});
}

// A colour argument: a table of r, g, b and a; an absent channel is 0, an absent alpha 1.
Colour ColourArg(const LuaCall& c, int index) {
    // Tested first because lua_getfield on a value such as nil would raise a Lua error instead of
    // a C++ exception.
    if (lua_type(c.L(), index) != LUA_TTABLE)
        throw std::invalid_argument("argument " + std::to_string(index) + " is no colour table");
    auto channel = [&](const char* name, float absent) {
        lua_getfield(c.L(), index, name);
        // lua_isnumber also accepts a string that reads as a number, so r = "0.5" counts as 0.5.
        // Any other value is treated like an absent channel: {r = 1, g = true} gives 1, 0, 0 and
        // alpha 1.
        const float value = lua_isnumber(c.L(), -1) ? float(lua_tonumber(c.L(), -1)) : absent;
        // Removes the fetched field, so the stack has the same height after each channel.
        lua_pop(c.L(), 1);
        return value;
    };
    return {channel("r", 0.f), channel("g", 0.f), channel("b", 0.f), channel("a", 1.f)};
}

// A host table as a script table keyed 0..n-1, so that scripts index it by id as the
// client does.
template <class Table, class PushOne>
void ReturnIndexed(LuaCall& c, const Table& table, PushOne pushOne) {
    // The new table must stay on top between the steps: each pushOne adds exactly one value and
    // lua_rawseti takes it off again. Three entries land at keys 0, 1 and 2, so a script loop with
    // ipairs starts at the second one.
    c.PushTable({});
    for (std::size_t i = 0; i < table.size(); ++i) {
        pushOne(c.L(), table[i]);
        lua_rawseti(c.L(), -2, int(i));
    }
}

// The length is passed explicitly, because a string_view need not end in a zero byte.
void PushText(lua_State* L, std::string_view text) { lua_pushlstring(L, text.data(), text.size()); }
void PushNumber(lua_State* L, int number) { lua_pushnumber(L, number); }

template <class Table>
void ReturnTexts(LuaCall& c, const Table& table) {
    ReturnIndexed(c, table, [](lua_State* L, const auto& text) { PushText(L, text); });
}
template <class Table>
void ReturnColours(LuaCall& c, const Table& table) {
    ReturnIndexed(c, table, [](lua_State* L, const Colour& colour) { PushColour(L, colour); });
}

int IntArg(const LuaCall& c, int index) { return HostArgs::Int(c, index); }

// The thresholds in ascending order, as a script sequence.
void SetPotentialFix(LuaCall& c) {
    const auto table = c.Table(1);
    if (!table) throw std::invalid_argument("PotentialFix needs a table of thresholds");
    std::vector<int> thresholds;
    // The new list is built completely before it is stored, so a bad entry throws and leaves the
    // previous thresholds in force.
    for (int i = 1; i <= table->Length(); ++i) {
        const Engine::LuaValue value = table->Get(i);
        // Only real numbers count here; a numeric string such as "10" is refused, unlike in
        // ColourArg.
        const auto number = std::holds_alternative<double>(value)
                                ? Engine::NumberAs<int>(std::get<double>(value))
                                : std::nullopt;
        if (!number) throw std::invalid_argument("threshold " + std::to_string(i) + " is no whole number");
        thresholds.push_back(*number);
    }
    // The order is not checked, so the script has to supply ascending values. Keys shift on the
    // way back: {10, 20, 30} is read from keys 1 to 3 and returned by the PotentialFix property at
    // keys 0 to 2.
    ColorUtil::PotentialFix() = std::move(thresholds);
}

} // namespace

void BindColorUtil(Engine::LuaState& state) {
    Engine::LuaClass& colours = state.Class("ColorUtil");
    const std::pair<const char*, int> qualities[] = {
        {"BLACK", ColorUtil::BLACK}, {"WHITE", ColorUtil::WHITE},          {"GREEN", ColorUtil::GREEN},
        {"BLUE", ColorUtil::BLUE},   {"VIOLET", ColorUtil::VIOLET},        {"ORANGE", ColorUtil::ORANGE},
        {"RED", ColorUtil::RED},     {"MULTICOLOR", ColorUtil::MULTICOLOR}};
    // Each getter keeps its own copy of the number, since the qualities array is gone once this
    // function returns.
    for (const auto& [name, value] : qualities)
        colours.StaticProperty(name, [number = value](LuaCall& c) { c.Push(double(number)); });

    // The ColorUtil tables are read inside the getters and not here, so a property shows the table
    // as it is when the getter runs.
    colours.StaticProperty("ColorName", [](LuaCall& c) { ReturnTexts(c, ColorUtil::ColorName()); })
        .StaticProperty("ColorStrings", [](LuaCall& c) { ReturnTexts(c, ColorUtil::ColorStrings); })
        .StaticProperty("COLOR_BY_ID_String",
                        [](LuaCall& c) { ReturnTexts(c, ColorUtil::COLOR_BY_ID_String); })
        .StaticProperty("COLOR_BY_ID_String2",
                        [](LuaCall& c) { ReturnTexts(c, ColorUtil::COLOR_BY_ID_String2); })
        .StaticProperty("FACTION_COLOR", [](LuaCall& c) { ReturnTexts(c, ColorUtil::FACTION_COLOR); })
        .StaticProperty("ColorNums", [](LuaCall& c) { ReturnColours(c, ColorUtil::ColorNums()); })
        .StaticProperty("COLOR_BY_ID", [](LuaCall& c) { ReturnColours(c, ColorUtil::COLOR_BY_ID()); })
        .StaticProperty("glowList", [](LuaCall& c) { ReturnColours(c, ColorUtil::glowList()); })
        .StaticProperty("GRADIENT_COLOR_BY_ID",
                        [](LuaCall& c) { ReturnColours(c, ColorUtil::GRADIENT_COLOR_BY_ID()); })
        .StaticProperty("OUTLINE_EFFECT_COLOR_BY_ID",
                        [](LuaCall& c) { ReturnColours(c, ColorUtil::OUTLINE_EFFECT_COLOR_BY_ID()); })
        .StaticProperty("SHADOW_EFFECT_COLOR_BY_ID",
                        [](LuaCall& c) { ReturnColours(c, ColorUtil::SHADOW_EFFECT_COLOR_BY_ID()); })
        .StaticProperty("PotentialFix",
                        [](LuaCall& c) { ReturnIndexed(c, ColorUtil::PotentialFix(), PushNumber); });

    colours.Static("SetPotentialFix", {K::Table}, SetPotentialFix)
        .Static("ToColor", {K::Number}, [](LuaCall& c) { ReturnColour(c, ColorUtil::ToColor(IntArg(c, 1))); })
        .Static("PotentialToColorID", {K::Number},
                [](LuaCall& c) { c.Push(double(ColorUtil::PotentialToColorID(IntArg(c, 1)))); })
        .Static("GetColorByItemQuality", {K::Number},
                [](LuaCall& c) { ReturnColour(c, ColorUtil::GetColorByItemQuality(IntArg(c, 1))); })
        .Static("GetColorStringByItemQuality", {K::Number},
                [](LuaCall& c) { c.Push(ColorUtil::GetColorStringByItemQuality(IntArg(c, 1))); })
        .Static("GetColorByQuality", {K::Number},
                [](LuaCall& c) { ReturnColour(c, ColorUtil::GetColorByQuality(IntArg(c, 1))); })
        .Static("GetColorByHeroQuality", {K::Number},
                [](LuaCall& c) { ReturnColour(c, ColorUtil::GetColorByHeroQuality(IntArg(c, 1))); })
        .Static("GetColorByGuide", {K::Number},
                [](LuaCall& c) { ReturnColour(c, ColorUtil::GetColorByGuide(IntArg(c, 1))); });

    using Pairwise = Colour (*)(const Colour&, const Colour&);
    using Scaled = Colour (*)(const Colour&, float);
    // The pointer types select the overloads: Dot and DotRGB exist both for two colours and for a
    // colour with a factor, and without a target type their address would be ambiguous.
    const std::pair<const char*, Pairwise> pairwise[] = {
        {"Minus", &ColorUtil::Minus},     {"MinusRBG", &ColorUtil::MinusRBG}, {"Plus", &ColorUtil::Plus},
        {"PlusRGB", &ColorUtil::PlusRGB}, {"Dot", &ColorUtil::Dot},           {"DotRGB", &ColorUtil::DotRGB}};
    for (const auto& [name, op] : pairwise)
        colours.Static(name, {K::Table, K::Table}, [apply = op](LuaCall& c) {
            ReturnColour(c, apply(ColourArg(c, 1), ColourArg(c, 2)));
        });
    // Registers Dot and DotRGB a second time under the same names; the kind of the second
    // argument, table or number, tells the two forms apart.
    const std::pair<const char*, Scaled> scaled[] = {{"Dot", &ColorUtil::Dot},
                                                     {"DotRGB", &ColorUtil::DotRGB}};
    for (const auto& [name, op] : scaled)
        colours.Static(name, {K::Table, K::Number}, [apply = op](LuaCall& c) {
            ReturnColour(c, apply(ColourArg(c, 1), float(c.Number(2))));
        });
}

} // namespace Vek::Module
