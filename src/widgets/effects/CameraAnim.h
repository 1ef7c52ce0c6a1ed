#pragma once
// Camera and ring helpers: CameraAnim sways an object sideways along a curve for a while
// after `play`; CircleRotationBridge lays the active cards of a list on a circle arc and
// turns the arc as its scroll view scrolls.

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"
#include "widgets/effects/TweenerEx.h"

namespace Vek::Engine {
class GameObject;
class UIWidget;
} // namespace Vek::Engine

namespace Vek::Module::Effects {

class CameraAnim : public Engine::Component {
public:
    static constexpr float kBudgetPerFrame = 0.03f;

    Engine::GameObject* target = nullptr;
    TweenEx::TweenCurve curve;
    float amplitude = 0.f;
    float frequency = 0.f;
    float offset = 0.f;

    void play() { _offset = offset; }

protected:
    void Start() override;
    void Update() override;

private:
    float _offset = 0.f;
    Engine::Vector3 pos{};
};

class CircleRotationBridge : public Engine::Component {
public:
    Engine::GameObject* list = nullptr;         // its active children are the cards
    Engine::UIWidget* dummyContainer = nullptr; // stands for the arc's length in the scroll view
    Engine::GameObject* scrollView = nullptr;
    float cellWidth = 0.f;
    float circleRadius = 1.f;
    float offsetAngle = 0.f; // degrees
    bool flip = false;

    void Reposition();

protected:
    void Update() override;
};

} // namespace Vek::Module::Effects
