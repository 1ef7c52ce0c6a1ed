#pragma once
// The role-creation signals, shared by the service and its window.

#include "engine/inject/Signal.h"

#include <string>

namespace Vek::Core {

class CreateRoleSignal {
public:
    // Name and sex of a role to create; nothing raises it at present.
    static inline Engine::Signal<std::string, int> createRoleSignal;
    // A registration result (0 accepted), or kRefusedName for a name the word filter refused.
    static inline Engine::Signal<int> warningSignal;
    static constexpr int kRefusedName = -1;
};

} // namespace Vek::Core
