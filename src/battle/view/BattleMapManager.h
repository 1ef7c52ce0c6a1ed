#pragma once
// Keeps a camera's size in step with the screen: it remembers where the screen's lower-left
// and upper-right corners lie in the world and sizes the camera again whenever they move
// (the screen changed size). Standing alone it sizes by its own rule; beside the battle's
// map control it hands the sizing to the control, which owns the battle camera's size.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Vector.h"

namespace Vek::Engine {
class Camera;
}

namespace Vek::Module::Battle {

class BattleMapControl;

class BattleMapManager : public Engine::CloneableComponent<BattleMapManager> {
public:
    static constexpr int TARGET_WIDTH = 960;
    static constexpr int TARGET_HEIGHT = 640;
    static constexpr int PIXELS_TO_UNITS = 40;
    // The design aspect 960 / 640 and the size that shows its 640 pixels' height.
    static constexpr float kDesignAspect = static_cast<float>(TARGET_WIDTH) / TARGET_HEIGHT;
    static constexpr float kBaseSize = TARGET_HEIGHT / 2.0f / PIXELS_TO_UNITS;
    // The depth in front of the camera at which the corners are measured.
    static constexpr float kCornerDepth = 30.0f;
    std::string_view TypeName() const override { return "BattleMapManager"; }

    Engine::Camera* MainCamera = nullptr;
    // The owner of the camera's size rule, when the camera is a battle map's.
    Engine::Ref<BattleMapControl> mapControl;
    Engine::Vector3 initialVectorBottomLeft;
    Engine::Vector3 initialVectorTopRight;
    Engine::Vector3 UpdatedVectorBottomLeft;
    Engine::Vector3 UpdatedVectorTopRight;

    // Size 8 up to the design aspect 1.5; on wider screens the visible width stays 24
    // world units (960 pixels). Beside a map control, the control's rule.
    void SetCameraSize();
    // Measures the corners; sizes the camera again when they moved.
    void Watch();

protected:
    void Start() override;
    void Update() override { Watch(); }

private:
    void Measure(Engine::Vector3& bottomLeft, Engine::Vector3& topRight) const;
};

} // namespace Vek::Module::Battle
