#pragma once
// Alignment helpers: place a widget against the sides of a reference rectangle, and
// stretch a line object between two nodes.

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"

namespace Vek::Module::Widgets {

enum class HorAnchor { None = 0, Left = 1, Center = 2, Right = 3 };
enum class VerAnchor { None = 0, Top = 1, Center = 2, Bottom = 3 };

class SimpleAlign : public Engine::CloneableComponent<SimpleAlign> {
public:
    float horBase = 0.f;
    float verBase = 0.f;
    int horOffset = 0;
    int verOffset = 0;
    HorAnchor horAnchor = HorAnchor::None;
    VerAnchor verAnchor = VerAnchor::None;
    Engine::GameObject* rely = nullptr;

    void Align();

protected:
    void Start() override { Align(); }
};

class UILineAligner : public Engine::CloneableComponent<UILineAligner> {
public:
    Engine::GameObject* start = nullptr;
    Engine::GameObject* end = nullptr;
    Engine::Vector3 startOffset{};
    Engine::Vector3 endOffset{};
    Engine::Vector3 scaleOffset = Engine::Vector3::One();
    // A mesh stretched along its z axis.
    Engine::GameObject* line = nullptr;
    bool isDirty = true;

protected:
    void Start() override { Stretch(); }
    void Update() override {
        if (isDirty) Stretch();
    }

private:
    void Stretch();
};

} // namespace Vek::Module::Widgets
