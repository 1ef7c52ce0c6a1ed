#pragma once
// Marker records that a class could carry to pair itself with a view or a signal.
// No class of the client carries them: the binding description holds those pairs.
// They are kept so that tools reading class descriptions find the same shapes.

#include "core/Hook.h"
#include "engine/inject/TypeId.h"

#include <functional>

namespace Vek::Core {

struct MediatorItemAttribute {
    Engine::TypeId viewType = nullptr;
};

struct CommandItemAttribute {
    Engine::TypeId signalType = nullptr;
    bool isOnce = false;
};

// An editor property marker without fields.
struct NeighbourAttribute {};

// A call planned for a later time; nothing in the client uses it.
struct DelayCallInfo {
    float time = 0.0f;
    Core::Hook<void()> proc{"DelayCallInfo.proc"};
};

} // namespace Vek::Core
