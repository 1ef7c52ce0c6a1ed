#pragma once
// Sits on every spawned effect object: sorts its renderers into draw layers by their
// objects' names ("u_" over units, "l_" under them, "t_" over everything), ends the
// object when its effect has played ("_t" particle system or frame player), and pauses
// and resumes it with the battle, one pause owner at a time (−1 pauses without owning):
// its particle systems, animators, animations and frame players hold together.

#include "engine/scene/Component.h"

#include <vector>

namespace Vek::Engine {
class ParticleSystem;
class Renderer;
} // namespace Vek::Engine

namespace Vek::Module::Battle {

class SpriteAnimation;

// Draw orders of battle sprites and effect parts (a renderer's sorting order).
enum class EffectLayer : int {
    BOTTOM = 0,
    PLAYER = 1,
    TOP = 2,
    DarkScreen = 3,
    PlayerLarge = 4,
    FxLarge = 5
};

class EffectPlayer : public Engine::CloneableComponent<EffectPlayer> {
public:
    struct ReorderEntry {
        EffectLayer effectLayer = EffectLayer::PLAYER;
        std::vector<Engine::Renderer*> renderers;
    };
    std::string_view TypeName() const override { return "EffectPlayer"; }

    Engine::ParticleSystem* master = nullptr;
    SpriteAnimation* spriteAnimation = nullptr;
    bool ResetSortingOrder = true;
    // A null entry stands for a missing one in the template.
    std::vector<const ReorderEntry*> reorderEntries;
    bool surround = false;
    bool isPaused = false;
    int pauseIndex = -1;

    void Pause(int index, bool isCastSkillPause);
    void Resume(int pidx);
    // Every effect player on the object and its children paused (with no owner index) or
    // resumed: a paused unit's effects hold with it.
    static void PauseAllUnder(Engine::GameObject& root, bool pause, bool isCastSkillPause);
    // The draw order a part of this name gets.
    static EffectLayer LayerOf(const std::string& name);

protected:
    void Start() override;
    void Update() override;

private:
    // Every animator and animation of the effect runs at this speed (0 holds them).
    void SetSpeed(float speed);
};

} // namespace Vek::Module::Battle
