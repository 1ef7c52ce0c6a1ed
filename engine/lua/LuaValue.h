#pragma once
// Values that cross between the host and the scripts: nil, booleans, numbers (Lua 5.1
// has only doubles), byte strings, and tables held by a handle (passed as arguments).

#include <memory>
#include <string>
#include <variant>

namespace Vek::Engine {

struct LuaNil {
    bool operator==(const LuaNil&) const = default;
};

class LuaTable;

using LuaValue = std::variant<LuaNil, bool, double, std::string, std::shared_ptr<LuaTable>>;

inline bool IsNil(const LuaValue& value) { return std::holds_alternative<LuaNil>(value); }

} // namespace Vek::Engine
