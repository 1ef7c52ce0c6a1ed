#pragma once
// Plain values that cross between the host and the scripts: nil, booleans, numbers
// (Lua 5.1 has only doubles) and byte strings.

#include <string>
#include <variant>

namespace Vek::Engine {

struct LuaNil {
    bool operator==(const LuaNil&) const = default;
};

using LuaValue = std::variant<LuaNil, bool, double, std::string>;

inline bool IsNil(const LuaValue& value) { return std::holds_alternative<LuaNil>(value); }

} // namespace Vek::Engine
