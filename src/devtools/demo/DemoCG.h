#pragma once
// A demo scene's scripted fight: a subtitle and a light for the introduction, then a man
// who slays a woman and is surrounded and slain by five of her copies. The scene's two
// buttons start the introduction ("Start") and the story ("Fight"); pressing one twice
// runs two side by side on the same units.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Vector.h"

#include <vector>

namespace Vek::Engine {
class Animator;
class GameObject;
} // namespace Vek::Engine
namespace Vek::Module::Battle {
class HeroAI;
}

namespace Vek::Module::DevTools {

class DemoCG final : public Engine::CloneableComponent<DemoCG> {
public:
    static constexpr int kCopies = 5;
    static constexpr float kCircleRadius = 4.f;

    Engine::Ref<Engine::GameObject> subtitle;
    Engine::Ref<Engine::Animator> lightAnimator;
    Engine::Ref<Battle::HeroAI> man;
    Engine::Ref<Battle::HeroAI> woman;
    Engine::Ref<Battle::HeroAI> lover;
    std::vector<Engine::Ref<Battle::HeroAI>> women; // the copies, made at start

    std::string_view TypeName() const override { return "DemoCG"; }

    void OnStartButton();
    void OnFightButton();
    // Where copy i of kCopies stands around `centre`, at its height.
    static Engine::Vector3 CirclePlace(Engine::Vector3 centre, int i);

protected:
    void Start() override;

private:
    Engine::Routine Introduction();
    Engine::Routine Story();
};

} // namespace Vek::Module::DevTools
