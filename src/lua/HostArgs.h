#pragma once
// Reading the scripts' arguments of host calls: a whole number where the call needs one.

#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaValue.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace Vek::Module::HostArgs {

// The argument as a 32-bit integer; a script error when it is none.
inline int Int(const Engine::LuaCall& c, int index) {
    const std::optional<int> value = Engine::NumberAs<int>(c.Number(index));
    if (!value) throw std::invalid_argument("argument " + std::to_string(index) + " is no 32-bit integer");
    return *value;
}

} // namespace Vek::Module::HostArgs
