#pragma once
// dynamic_cast<T*> of a component, as the component lookups of GameObject ask it.
//
// The C++ library casts by comparing class names, and the classes of one program share long
// prefixes: a lookup that passes a game object's components pays a string comparison for
// every class between each component's own and the one asked. The answer depends only on the
// component's class and on where its Component part lies within the whole object, so each
// thread keeps the answers it has worked out: for the class (its type_info), the class
// asked and that place, the distance from the component to the asked part, or none. A slot
// that holds another question is answered by dynamic_cast itself and then holds this one. A
// class with two type_info objects (one in each shared object) takes two slots, each with
// the exact answer.

#include "engine/scene/Component.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>
#include <type_traits>
#include <typeinfo>

namespace Vek::Engine {
namespace Detail {

struct ComponentCasts {
    static constexpr std::int32_t kNone = std::numeric_limits<std::int32_t>::min();
    struct Slot {
        const std::type_info* type = nullptr;  // the component's own class
        const std::type_info* asked = nullptr; // the class cast to
        std::int32_t top = 0;                  // from the component to its whole object
        std::int32_t delta = kNone;            // from the component to the asked part; kNone: not one
    };
    static constexpr std::size_t kSlots = 256;
    Slot slots[kSlots];

    Slot& SlotFor(const std::type_info* type, const std::type_info* asked) {
        const auto key =
            reinterpret_cast<std::uintptr_t>(type) ^ (reinterpret_cast<std::uintptr_t>(asked) >> 3);
        return slots[(key * 0x9E3779B97F4A7C15ull) >> 56];
    }
};
static_assert(ComponentCasts::kSlots == 256, "SlotFor takes the top eight bits of the key's hash");

inline thread_local constinit ComponentCasts componentCasts;

} // namespace Detail

template <class T>
T* CastComponent(Component* component) {
    if constexpr (std::is_convertible_v<Component*, T*>) {
        return component;
    } else {
        using Casts = Detail::ComponentCasts;
        const std::type_info* type = &typeid(*component);
        const std::type_info* asked = &typeid(T);
        char* const bytes = reinterpret_cast<char*>(component);
        const std::ptrdiff_t top = static_cast<char*>(dynamic_cast<void*>(component)) - bytes;
        Casts::Slot& slot = Detail::componentCasts.SlotFor(type, asked);
        if (slot.type == type && slot.asked == asked && slot.top == top)
            return slot.delta == Casts::kNone ? nullptr
                                              : std::launder(reinterpret_cast<T*>(bytes + slot.delta));
        T* exact = dynamic_cast<T*>(component);
        const std::ptrdiff_t delta = exact ? reinterpret_cast<char*>(exact) - bytes : 0;
        // A distance beyond 32 bits is never kept (no component is that large).
        if (top == static_cast<std::int32_t>(top) && delta == static_cast<std::int32_t>(delta) &&
            delta != Casts::kNone)
            slot = {type, asked, static_cast<std::int32_t>(top),
                    exact ? static_cast<std::int32_t>(delta) : Casts::kNone};
        return exact;
    }
}

} // namespace Vek::Engine
