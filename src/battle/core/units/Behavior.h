#pragma once
// What a unit does: small behaviour components on the unit's object, one current per
// layer. The unit's BehaviorMaster makes each kind once, on first use, and puts it on
// its kind's layer; entering a behaviour runs its own entry first and then exits the
// current one of its layer, so an exit handler that switches the unit again runs after
// the new behaviour is in. A behaviour that is not current is disabled, so the world
// does not step it.

#include "battle/core/world/BaseAI.h"
#include "engine/inject/Signal.h"
#include "engine/scene/GameObject.h"

#include <vector>

namespace Vek::Module::Battle {

class BehaviorMaster;
class UnitAI;

enum class BehaviorLayer : int { General = 0, EffectState = 1 };

// Every behaviour class names its kind; the master finds behaviours by it.
enum class BehaviorKind : int {
    Idle = 0,
    Follow,
    FollowPath,
    Push,
    Control,
    Combat,
    MoveTo,
    Die,
    HitBack,
    Revive,
    ReviveCd,
    SearchRadar,
    SearchFollow,
    SearchChessBoard,
    Chase,
    Stun,
    Chaos,
    Win,
};

// The control behaviours run beside a movement or fight, on their own layer.
constexpr BehaviorLayer LayerOf(BehaviorKind kind) {
    return kind == BehaviorKind::Stun || kind == BehaviorKind::Chaos || kind == BehaviorKind::HitBack
               ? BehaviorLayer::EffectState
               : BehaviorLayer::General;
}

#define VEK_BEHAVIOR_KIND(name)                              \
    static constexpr BehaviorKind Kind = BehaviorKind::name; \
    BehaviorKind kind() const override { return Kind; }

class Behavior : public BaseAI {
public:
    Engine::Signal<Behavior*> OnEnter;
    Engine::Signal<Behavior*> OnExit;
    BehaviorLayer layer = BehaviorLayer::General;
    UnitAI* unit = nullptr;

    virtual BehaviorKind kind() const = 0;
    virtual void Enter();
    virtual void Exit();
    virtual void Pause();
    virtual void Resume();
    bool isEntered() const { return _isEntered; }
    bool isPaused() const { return _isPaused; }

protected:
    void OnCreate() override;
    // The behaviour's own entry and exit work.
    virtual void HandleEnter() {}
    virtual void HandleExit() {}

private:
    friend class BehaviorMaster;
    // The master that made the behaviour, told on every exit: kept at the making, as the
    // search for it asked every component of the unit's object on each exit.
    Engine::Ref<BehaviorMaster> master_;
    bool _isEntered = false;
    bool _isPaused = false;
};

class BehaviorMaster : public Engine::Component {
public:
    // Raised once for every behaviour the master makes.
    Engine::Signal<Behavior*> OnCreateBehavior;

    // The unit's behaviour of kind B, made on first use; entering it replaces the
    // current behaviour of its layer.
    template <class B>
    B* GetBehavior() {
        for (Behavior* behavior : made_)
            if (behavior->kind() == B::Kind) return static_cast<B*>(behavior);
        auto* made = GetGameObject()->AddComponent<B>();
        made->SetEnabled(false);
        made->layer = LayerOf(B::Kind);
        made->master_ = this;
        made_.push_back(made);
        OnCreateBehavior.Dispatch(made);
        return made;
    }
    template <class B>
    B* ChangeBehavior() {
        B* behavior = GetBehavior<B>();
        Enter(*behavior);
        return behavior;
    }
    void Enter(Behavior& behavior);
    // The entered behaviour becomes its layer's current one; the one it replaces exits.
    void OnBehaviorEnter(Behavior& behavior);
    // The exit of a current behaviour clears its layer.
    void OnBehaviorExit(Behavior& behavior);
    // Exits the layer's current behaviour and answers it; none on an empty layer.
    Behavior* ClearLayer(BehaviorLayer layer);
    Behavior* Current(BehaviorLayer layer) const { return currentBehaviorDict[static_cast<int>(layer)]; }
    void Pause();
    void Resume();

private:
    std::vector<Behavior*> made_;
    // The current behaviour of each layer.
    Behavior* currentBehaviorDict[2] = {nullptr, nullptr};
};

} // namespace Vek::Module::Battle
