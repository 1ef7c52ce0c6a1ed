#pragma once
// Draws a cubic Bézier curve shaped by four marker objects as a line of sample points:
// the end markers give the curve's ends, the two inner markers its controls, their x
// measured from the nearer end marker. The curve is rebuilt every frame, so moving a
// marker reshapes the line at once.

#include "battle/view/BasicBezier.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string_view>

namespace Vek::Engine {
class GameObject;
class LineRenderer;
} // namespace Vek::Engine

namespace Vek::Module::Battle {

class MyBezier : public Engine::CloneableComponent<MyBezier> {
public:
    // The line's object and the markers, when the template does not set them.
    static constexpr const char* kLinePath = "Yellowline";
    static constexpr const char* kMarkPaths[] = {"Mark0", "Mark1", "Mark2", "Mark3"};

    std::string_view TypeName() const override { return "MyBezier"; }

    std::optional<BasicBezier> myBezier;
    Engine::GameObject* Yellowline = nullptr;
    Engine::LineRenderer* YellowlineRenderer = nullptr;
    int MAXCOUNT = 20;
    float num = 0.05f;
    Engine::GameObject *mark0 = nullptr, *mark1 = nullptr, *mark2 = nullptr, *mark3 = nullptr;

    // Builds the curve from the markers and samples it into the line.
    void Rebuild();

protected:
    void Start() override;
    void Update() override { Rebuild(); }
};

} // namespace Vek::Module::Battle
