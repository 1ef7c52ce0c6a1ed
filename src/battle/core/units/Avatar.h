#pragma once
// The least form of a unit's sprite-sheet avatar that the battle core drives: the
// current action, fading and the completion of an action. It sits on its own child
// object, so turning the picture never turns the unit. The battle presentation draws it.

#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"

#include <string>

namespace Vek::Module::Battle {

class Avatar : public Engine::Component {
public:
    std::string action;
    float alpha = 1.0f;
    bool rendererOn = true;
    // The current action's frame time x its frames; 0 without an action record.
    float actionDuration = 0.0f;
    Engine::Signal<std::string> OnActionComplete;

    void SetAction(std::string name) { action = std::move(name); }
    void FadeOut(float time, bool disable);
    void FadeIn(float time);
    // The current action played to its end (the presentation calls it).
    void CompleteAction() { OnActionComplete.Dispatch(action); }
};

// The aura at a hero's feet (its full gauge, or a boss's mark) and its HP bar; the
// battle presentation draws them.
class AvatarMpAura : public Engine::Component {
public:
    bool shown = false;
    void Show(bool on) { shown = on; }
};

class AvatarHpBar : public Engine::Component {
public:
    bool shown = false;
    bool paused = false;
    double hp = 0.0;
    double hpMax = 0.0;
    void Show(double value, double max) {
        shown = true;
        hp = value;
        hpMax = max;
    }
    void Hide() { shown = false; }
};

} // namespace Vek::Module::Battle
