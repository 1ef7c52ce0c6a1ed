#pragma once
// Keeps an object pointing the way the current camera points (a billboard), so the
// parts of an HP bar stay side by side on screen whichever way its hero faces. Its
// ancestors turn about the vertical axis only, as battle units do.

#include "engine/scene/Component.h"

namespace Vek::Module::Battle {

class FaceCamera : public Engine::CloneableComponent<FaceCamera> {
public:
    std::string_view TypeName() const override { return "FaceCamera"; }
    void Turn();

protected:
    void LateUpdate() override { Turn(); }
};

} // namespace Vek::Module::Battle
