#pragma once
// On the tower camera: the end event of its move animation ("Tower_Camera_Move") calls
// OnTowerCameraMoveEnd, which raises towerCameraMoveEnd. Without an authored animator
// the camera gets one whose move state lasts a second.

#include "engine/scene/Component.h"

namespace Vek::Module {

class TowerAnimationEvent : public Engine::CloneableComponent<TowerAnimationEvent> {
public:
    static constexpr const char* kMoveState = "Base Layer.Tower_Camera_Move";
    static constexpr float kMoveSeconds = 1.f;

    TowerAnimationEvent() = default;
    TowerAnimationEvent(const TowerAnimationEvent& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "TowerAnimationEvent"; }

    void OnTowerCameraMoveEnd();

protected:
    void Awake() override;
};

} // namespace Vek::Module
