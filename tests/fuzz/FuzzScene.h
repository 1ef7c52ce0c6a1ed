#pragma once
// The one active scene of a fuzz process, for decoders that build objects.

#include "engine/scene/Scene.h"

#include <memory>

namespace Vek::Fuzz {

inline Engine::Scene& ActiveScene() {
    static const auto scene = [] {
        auto made = std::make_unique<Engine::Scene>();
        made->MakeActive();
        return made;
    }();
    return *scene;
}

} // namespace Vek::Fuzz
