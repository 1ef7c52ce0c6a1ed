/*
 * Polls the pointer each frame and, on a press, casts a ray into the scene and places a copy of
 * the ball at the first hit returned. BallMove is separate and only answers the drag message.
 */
#include "devtools/demo/BallDemo.h"

#include "devtools/demo/GameInput.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Physics.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/UIDefs.h"

namespace Vek::Module::DevTools {

int BallGameDemo::RayMask() { return ~Engine::LayerMask::NameToLayer(kGroundLayer); }

void BallGameDemo::Update() {
    if (!Engine::PointerInput::pressedThisFrame()) return;
    Engine::Camera* camera = Engine::Camera::main();
    Engine::GameObject* original = ball.Get();
    // The camera or the ball may be absent; the press is then ignored.
    if (!camera || !original) return;
    const auto hits = Engine::Physics::RaycastAll(camera->ScreenPointToRay(Engine::PointerInput::position()),
                                                  kDemoRayLength, RayMask());
    if (hits.empty()) return;
    Engine::GameObject* copy = Engine::Object::Instantiate(*original);
    // The copy starts with the original's placement, so position and rotation are both set anew.
    copy->SetPosition(hits.front().point);
    copy->SetLocalEulerAngles(Engine::Vector3::Zero());
}

void BallMove::Awake() {
    RegisterMessage("OnDrag", [this](const std::any& delta) {
        OnDrag(Engine::MessageArgument(delta, Engine::Vector2{}));
    });
}

// A ball takes the drag and stays where it fell.
void BallMove::OnDrag(Engine::Vector2) {}

} // namespace Vek::Module::DevTools
