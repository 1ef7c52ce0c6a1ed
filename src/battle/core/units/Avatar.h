#pragma once
// The least form of a unit's sprite-sheet avatar that the battle core drives: the
// current action, fading and the completion of an action. It sits on its own child
// object, so turning the picture never turns the unit. The battle presentation draws it.

#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"

#include <atomic>
#include <limits>
#include <string>

namespace Vek::Engine {
class SpriteRenderer;
}

namespace Vek::Module::Battle {

class Avatar : public Engine::Component {
public:
    std::string action;
    float alpha = 1.0f;
    bool rendererOn = true;
    // The length of the last fade asked for, which the presentation animates.
    float fadeTime = 0.0f;
    // The current action's frame time x its frames; 0 without an action record.
    float actionDuration = 0.0f;
    Engine::Signal<std::string> OnActionComplete;

    void SetAction(std::string name) { action = std::move(name); }
    void FadeOut(float time, bool disable);
    void FadeIn(float time);

    // Whether any figure exists, on any thread. A battle run for its logic makes none, and
    // its behaviours, which ask for their unit's figure on every move, spare the search of
    // the unit's hierarchy then.
    static bool AnyExists() { return Counted::count.load(std::memory_order_relaxed) != 0; }

private:
    // Counts the figures alive, copies included.
    struct Counted {
        Counted() { count.fetch_add(1, std::memory_order_relaxed); }
        Counted(const Counted&) : Counted() {}
        Counted& operator=(const Counted&) = default;
        ~Counted() { count.fetch_sub(1, std::memory_order_relaxed); }
        static inline std::atomic<int> count{0};
    };
    Counted counted_;
};

// The aura at a hero's feet (its full gauge, or a boss's mark): its object is active
// while the aura shows.
class AvatarMpAura : public Engine::Component {
public:
    bool shown = false;
    void Show(bool on) { on ? ShowAura() : HideAura(); }
    void ShowAura();
    void HideAura();
};

// Draws a hero's HP bar: the fill's local x scale is the HP fraction (its pivot sits at
// its left end), the background stays whole; both take one alpha.
class VekHpBar : public Engine::Component {
public:
    Engine::SpriteRenderer* bar = nullptr;
    Engine::SpriteRenderer* barbg = nullptr;
    float percent = 1.0f;
    float lastPercent = std::numeric_limits<float>::quiet_NaN();

    void SetAlpha(float alpha);
    void Show();
    void Hide();
    // The fill follows `percent` (clamped into [0, 1]) when it changed.
    void Step();

protected:
    void Update() override { Step(); }
};

// Times a hero's HP bar: a change shows it (fading in), it holds a while after the last
// change and fades away; pausing the hero holds the bar's phase.
class AvatarHpBar : public Engine::Component {
public:
    enum class State { IDLE = 0, FADEIN = 1, HOLD = 2, FADEOUT = 3 };
    float fadeInCdMax = 0.2f;
    float fadeOutCdMax = 0.2f;
    float holdCdMax = 3.0f;
    float fadeInCd = 0.0f;
    float fadeOutCd = 0.0f;
    float holdCd = 0.0f;
    State state = State::IDLE;
    bool paused = false; // isPaused: set and cleared by the hero's pause and resume
    // What the bar was told last, and whether it is on screen.
    bool shown = false;
    double hp = 0.0;
    double hpMax = 0.0;
    float percent = 1.0f; // the fraction the bar shows

    // The fraction without showing the bar (a maximum of 0 is a full bar).
    void InitHp(double value, double max);
    // A new fraction shows the bar; the fraction already shown changes nothing.
    void SetHp(double value, double max);
    void Show();
    void Hide();
    // One displayed frame of `f` seconds of the engine's fixed step.
    void Step(float f);
    VekHpBar* Bar() const;

protected:
    void Update() override;
};

} // namespace Vek::Module::Battle
