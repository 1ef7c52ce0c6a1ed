#pragma once
// Values that cross between the host and the scripts: nil, booleans, numbers (Lua 5.1
// has only doubles), byte strings, tables held by a handle, engine objects and host
// records (passed as arguments).

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

namespace Vek::Engine {

struct LuaNil {
    bool operator==(const LuaNil&) const = default;
};

class LuaRecord;
class LuaTable;
class Object;

// An engine object handed to a script as a host object (nil when null or freed).
struct LuaHostObject {
    Object* object = nullptr;
    bool operator==(const LuaHostObject&) const = default;
};

using LuaValue = std::variant<LuaNil, bool, double, std::string, std::shared_ptr<LuaTable>, LuaHostObject,
                              std::shared_ptr<LuaRecord>>;

inline bool IsNil(const LuaValue& value) { return std::holds_alternative<LuaNil>(value); }

// A script number as a host integer, truncated toward zero; nothing when it is not
// finite or does not fit T (a conversion that would otherwise be undefined).
template <class T>
std::optional<T> NumberAs(double value) {
    static_assert(std::is_integral_v<T>);
    constexpr double low = double(std::numeric_limits<T>::min());
    constexpr double high = double(std::numeric_limits<T>::max()) + 1.0; // exact: a power of two
    if (!(value >= low && value < high)) return std::nullopt;
    return T(value);
}

} // namespace Vek::Engine
