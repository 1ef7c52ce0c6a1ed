/*
 * Turns typed values into the text of a Lua chunk that returns a table. Each value is written
 * according to the type its variant holds, and texts pass through LuaQuoted so that no character
 * can end the literal early. A nested number list is first written as its own chunk and then
 * quoted like any other text.
 */
#include "lua/ScriptValue.h"

#include <cstdio>

namespace Vek::Module {
namespace {

// The digits are significant digits, matched to the type: 0.1f prints as "0.1" with 7 but would
// give "0.100000001490116" with 15.
std::string GeneralFormat(double value, int digits) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.*G", digits, value);
    return buffer;
}

// Joins several lambdas into one callable, so std::visit picks the branch by overload resolution.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
// Clang 14 does not deduce an aggregate's template arguments by itself.
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// The generic branch takes the four integer types. For bool, float and double the exact
// non-template branches win over it; without them these values would reach std::to_string as well.
// A list of 1 and 2 becomes 'return {1 , 2}', quotes included.
std::string Element(const ScriptValue& value) {
    return std::visit(Overloaded{
                          [](const ScriptNil&) { return std::string("nil"); },
                          [](const std::string& text) { return LuaQuoted(text); },
                          [](bool flag) { return std::string(flag ? "'True'" : "'False'"); },
                          [](float number) { return GeneralFormat(number, 7); },
                          [](double number) { return GeneralFormat(number, 15); },
                          [](const U64List& list) { return LuaQuoted(objToTableText(&list)); },
                          [](auto integer) { return std::to_string(integer); },
                      },
                      value);
}

template <class List, class Write>
std::string TableText(const List& list, Write write) {
    std::string text = "return {";
    // The separator goes before each element but the first, so an empty list gives "return {}".
    bool first = true;
    for (const auto& element : list) {
        if (!first) text += " , ";
        first = false;
        text += write(element);
    }
    return text + "}";
}

} // namespace

std::string LuaQuoted(std::string_view text) {
    std::string quoted = "'";
    for (char c : text) {
        // Plain char may be signed; without the cast a UTF-8 byte such as 0xC3 could compare as
        // negative and be escaped as a control character.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '\\':
                quoted += "\\\\";
                break;
            case '\'':
                quoted += "\\'";
                break;
            case '\n':
                quoted += "\\n";
                break;
            case '\r':
                quoted += "\\r";
                break;
            default:
                if (byte < 0x20 || byte == 0x7F) {
                    // Three digits, so a following digit is not read as part of the escape.
                    char escape[5];
                    // Five characters hold the backslash, three digits and the terminator; a tab
                    // becomes \009.
                    std::snprintf(escape, sizeof escape, "\\%03u", unsigned(byte));
                    quoted += escape;
                } else {
                    // Bytes from 0x80 up are copied unchanged, which keeps UTF-8 text intact.
                    quoted += c;
                }
        }
    }
    return quoted + "'";
}

std::string objToTableText(const ScriptArgs* args) {
    if (!args) return {};
    return TableText(*args, &Element);
}

std::string objToTableText(const U64List* list) {
    if (!list) return {};
    return TableText(*list, [](std::uint64_t value) { return std::to_string(value); });
}

} // namespace Vek::Module
