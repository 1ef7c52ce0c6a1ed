#pragma once
// Small behaviours of effect objects: LineController draws a line between two objects
// and removes itself after a while; Isometric keeps an object turned to the map's
// viewing angle (or to the camera). PathData and ScaleAnimations only hold what the
// templates set for other code to read.

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"

#include <array>
#include <vector>

namespace Vek::Engine {
class GameObject;
class LineRenderer;
} // namespace Vek::Engine

namespace Vek::Module::Effects {

class LineController : public Engine::Component {
public:
    Engine::GameObject* start = nullptr;
    Engine::GameObject* end = nullptr;
    float duration = 0.75f;
    Engine::LineRenderer* lineRenderer = nullptr;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

class Isometric : public Engine::CloneableComponent<Isometric> {
public:
    static constexpr Engine::Vector3 defaultRotation{30.f, 45.f, 0.f};
    static constexpr Engine::Vector3 flipRotation{-30.f, 225.f, 0.f};
    static constexpr Engine::Vector3 defaultRotationNonIso{0.f, 0.f, 0.f};
    static constexpr Engine::Vector3 flipRotationNonIso{0.f, 180.f, 0.f};

    bool flip = false;
    bool faceCamera = false;
    bool isometric = true;
    Engine::GameObject* thisTransform = nullptr;

protected:
    void Start() override;
    void Update() override { Apply(); }

private:
    void Apply();
};

// Points and rotations of a path (three floats each), authored as a data asset.
struct PathData {
    std::vector<std::array<float, 3>> positions;
    std::vector<std::array<float, 3>> rotations;
};

enum class CommonProperty { Rotation = 0, Position = 1, Scale = 2 };

class ScaleAnimations : public Engine::Component {
public:
    float scale = 1.f;
    CommonProperty property = CommonProperty::Rotation;
};

} // namespace Vek::Module::Effects
