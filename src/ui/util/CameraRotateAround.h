#pragma once
// Swings a camera around a target when enabled, then turns it back to where it
// started at a fixed speed.

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"

namespace Vek::Utils {

class CameraRotateAround : public Engine::CloneableComponent<CameraRotateAround> {
public:
    Engine::Ref<Engine::GameObject> cam;
    Engine::Ref<Engine::GameObject> target;
    float angle = 60.f; // degrees swung out when enabled
    float speed = 25.f; // degrees per second back

    // Turns `object` about the world up axis through `pivot` by `degrees`.
    static void RotateAround(Engine::GameObject& object, Engine::Vector3 pivot, float degrees);
    std::string_view TypeName() const override { return "CameraRotateAround"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    Engine::Vector3 rot{}; // the camera's local angles when the component was made
};

} // namespace Vek::Utils
