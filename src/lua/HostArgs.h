#pragma once
// Reading the scripts' arguments of host calls: a whole number where the call needs one.

#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaValue.h"
#include "engine/scene/GameObject.h"

#include <charconv>
#include <cstdint>
#include <memory>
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

// The argument as an unsigned 32-bit integer; a script error when it is none.
inline std::uint32_t U32(const Engine::LuaCall& c, int index) {
    const std::optional<std::uint32_t> value = Engine::NumberAs<std::uint32_t>(c.Number(index));
    if (!value)
        throw std::invalid_argument("argument " + std::to_string(index) + " is no unsigned 32-bit integer");
    return *value;
}

// Packed server words exceed a double's exact range: the scripts may pass them as
// decimal texts too.
inline std::uint64_t U64(const Engine::LuaCall& c, int index) {
    if (c.Kind(index) == Engine::LuaArgKind::String) {
        const std::string text = c.String(index);
        std::uint64_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error == std::errc() && end == text.data() + text.size() && !text.empty()) return value;
    } else if (const auto value = Engine::NumberAs<std::uint64_t>(c.Number(index))) {
        return *value;
    }
    throw std::invalid_argument("argument " + std::to_string(index) + " is no unsigned 64-bit integer");
}

// The value of a record argument made for T; a script error for nil or another type.
template <class T>
std::shared_ptr<T> RecordAt(const Engine::LuaCall& c, int index, const char* what) {
    std::shared_ptr<T> value = c.Record<T>(index);
    if (!value) throw std::invalid_argument("argument " + std::to_string(index) + " is no " + what);
    return value;
}

// The component of type T that an object argument names: the component itself, or the
// one on the given scene object or on the object of the given component; null for none.
template <class T>
T* ComponentAt(const Engine::LuaCall& c, int index) {
    Engine::Object* object = c.ObjectArg(index);
    if (auto* direct = dynamic_cast<T*>(object)) return direct;
    auto* node = dynamic_cast<Engine::GameObject*>(object);
    if (!node)
        if (auto* component = dynamic_cast<Engine::Component*>(object)) node = component->GetGameObject();
    return node ? node->GetComponent<T>() : nullptr;
}

} // namespace Vek::Module::HostArgs
