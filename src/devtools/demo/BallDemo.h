#pragma once
// A demo scene's ball game: a press of the primary pointer drops a copy of the ball
// where a ray from the main camera through the pointer meets the scene; the balls take
// drags without moving.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Vector.h"

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::DevTools {

class BallGameDemo final : public Engine::CloneableComponent<BallGameDemo> {
public:
    static constexpr const char* kGroundLayer = "Ground";

    Engine::Ref<Engine::GameObject> ball;
    std::string_view TypeName() const override { return "BallGameDemo"; }

    // The ray's layers: the complement of the "Ground" layer's index (not of its bit).
    static int RayMask();

protected:
    void Update() override;
};

class BallMove final : public Engine::CloneableComponent<BallMove> {
public:
    std::string_view TypeName() const override { return "BallMove"; }
    void OnDrag(Engine::Vector2 delta);

protected:
    void Awake() override;
};

} // namespace Vek::Module::DevTools
