/*
 * Manages one spawned effect from its draw order to its removal. Start assigns sorting orders and
 * picks the part whose end marks the end of the effect; Update watches that part and destroys the
 * object. Pause and Resume share pauseIndex, which records who holds the effect, and act on the
 * particle systems, animators, animations and frame players together.
 */
#include "battle/view/EffectPlayer.h"

#include "battle/view/SpriteAnimation.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Renderer.h"
#include "widgets/effects/ParticleEffects.h"

namespace Vek::Module::Battle {

namespace {
// Searching backwards from index 0 can match only at the very start, so this is a prefix test.
bool StartsWith(const std::string& name, const char* prefix) { return name.rfind(prefix, 0) == 0; }
bool EndsWith(const std::string& name, const std::string& suffix) {
    return name.size() >= suffix.size() &&
           name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}
} // namespace

// The prefix alone decides: "u_spark" gives TOP, and a name with none of the three prefixes is
// drawn at the units' own level, PLAYER.
EffectLayer EffectPlayer::LayerOf(const std::string& name) {
    if (StartsWith(name, "u_")) return EffectLayer::TOP;
    if (StartsWith(name, "l_")) return EffectLayer::BOTTOM;
    if (StartsWith(name, "t_")) return EffectLayer::FxLarge;
    return EffectLayer::PLAYER;
}

void EffectPlayer::Start() {
    Engine::GameObject* object = GetGameObject();
    if (ResetSortingOrder) {
        // An object with its own reorder component has it assign the orders.
        if (object->GetComponent<Effects::ReorderParticle>() == nullptr)
            for (Engine::Renderer* renderer : object->GetComponentsInChildren<Engine::Renderer>(true))
                renderer->sortingOrder = static_cast<int>(LayerOf(renderer->GetGameObject()->Name()));
        // Runs after the orders taken from names, so an explicit entry wins over a prefix. The
        // entries apply even when a reorder component is present.
        for (const ReorderEntry* entry : reorderEntries) {
            if (entry == nullptr) {
                Core::Debugger::LogWarning(object->Name() + "Empty effect entry");
                continue;
            }
            for (Engine::Renderer* renderer : entry->renderers) {
                if (renderer == nullptr)
                    Core::Debugger::LogWarning(object->Name() + "Empty effect renderer");
                else
                    renderer->sortingOrder = static_cast<int>(entry->effectLayer);
            }
        }
    }
    // A part set beforehand is kept. Otherwise particle systems are searched first, and a frame
    // player is used only when no system's name ends in "_t".
    if (master != nullptr || spriteAnimation != nullptr) return;
    for (Engine::ParticleSystem* system : object->GetComponentsInChildren<Engine::ParticleSystem>(true))
        if (EndsWith(system->GetGameObject()->Name(), "_t")) {
            master = system;
            return;
        }
    for (SpriteAnimation* player : object->GetComponentsInChildren<SpriteAnimation>(true))
        if (EndsWith(player->GetGameObject()->Name(), "_t")) {
            spriteAnimation = player;
            return;
        }
}

void EffectPlayer::Update() {
    // The particle system takes precedence over the frame player. With neither, this is false on
    // every frame and the effect stays until something else removes it.
    const bool over =
        master != nullptr ? !master->IsAlive() : spriteAnimation != nullptr && spriteAnimation->isComplete;
    if (over) Engine::Object::Destroy(GetGameObject());
}

void EffectPlayer::Pause(int index, bool) {
    if (index >= 0) {
        // After Pause(3), both Pause(5) and Resume(5) are ignored; Resume(3) or Resume(-1) lets
        // go. An effect paused with -1 has no owner, so a later Pause(3) can still claim it.
        if (pauseIndex != -1) return; // another pause request holds the effect
        pauseIndex = index;
    }
    isPaused = true;
    for (Engine::ParticleSystem* system :
         GetGameObject()->GetComponentsInChildren<Engine::ParticleSystem>(true))
        if (system->isPlaying()) system->Pause(false);
    SetSpeed(0.0f);
    for (SpriteAnimation* player : GetGameObject()->GetComponentsInChildren<SpriteAnimation>(true))
        player->paused = true;
}

void EffectPlayer::SetSpeed(float speed) {
    Engine::GameObject* object = GetGameObject();
    for (Engine::Animator* animator : object->GetComponentsInChildren<Engine::Animator>(true))
        animator->speed = speed;
    for (Engine::Animation* animation : object->GetComponentsInChildren<Engine::Animation>(true))
        animation->speed = speed;
}

void EffectPlayer::PauseAllUnder(Engine::GameObject& root, bool pause, bool isCastSkillPause) {
    for (EffectPlayer* player : root.GetComponentsInChildren<EffectPlayer>(true)) {
        // Resuming with -1 also releases a pause that an index owns, whereas pausing with -1
        // leaves the owner as it was.
        if (pause)
            player->Pause(-1, isCastSkillPause);
        else
            player->Resume(-1);
    }
}

void EffectPlayer::Resume(int pidx) {
    if (pidx >= 0 && pidx != pauseIndex) return;
    isPaused = false;
    pauseIndex = -1;
    // Only paused systems are played again, so one that had already stopped before the pause is
    // not restarted.
    for (Engine::ParticleSystem* system :
         GetGameObject()->GetComponentsInChildren<Engine::ParticleSystem>(true))
        if (system->isPaused()) system->Play(false);
    SetSpeed(1.0f);
    for (SpriteAnimation* player : GetGameObject()->GetComponentsInChildren<SpriteAnimation>(true))
        player->paused = false;
}

} // namespace Vek::Module::Battle
