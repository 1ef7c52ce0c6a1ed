#pragma once
// Runs the work queued for the main thread once per frame. One per scene, on an object
// that survives scene changes.

#include "engine/scene/Component.h"

namespace Vek::Engine {

class MainThreadPump : public Component {
public:
    std::string_view TypeName() const override { return "MainThreadPump"; }

protected:
    void Update() override;
};

} // namespace Vek::Engine
