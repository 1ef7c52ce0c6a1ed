#pragma once
// A cart of the clash's cart map surging ahead and falling back at random: every four to
// six seconds it draws a mark; a cart behind the mark speeds up and its model runs fast,
// a cart past it drifts back slowly. It moves in the fixed steps while enabled.

#include "core/Hook.h"
#include "engine/scene/FixedStep.h"
#include "engine/time/Time.h"

#include <functional>
#include <random>

namespace Vek::Engine {
class Animator;
}

namespace Vek::Module::GuildPlunder {

struct GuildPldViews;

class GuildCartAI : public Engine::CloneableComponent<GuildCartAI, Engine::FixedStepComponent> {
public:
    static constexpr int kFirstMark = 100, kMarkFrom = 20, kMarkTo = 199;
    static constexpr float kWaitFrom = 4.f, kWaitTo = 6.1f;
    static constexpr float kSurgeFrame = 1.2f, kSurgeSpeed = 2.5f, kDriftFrame = 0.75f, kDriftSpeed = -0.1f;

    GuildCartAI() = default;
    GuildCartAI(const GuildCartAI& other) : CloneableComponent(other), speed(other.speed) {}
    std::string_view TypeName() const override { return "GuildCartAI"; }

    GuildPldViews* views = nullptr;
    float speed = 0.f;
    int fixMin = kFirstMark;
    Engine::Animator* anm = nullptr;
    float time = 0.f;
    float frame = kDriftFrame;
    // Seconds of game time; tests set it.
    Core::Hook<double()> clock{[] { return Engine::Time::GameTime(); }};

    // Restarts the decisions with a generator seeded by `seed`.
    void Begin(unsigned seed);
    void FixedUpdate() override;

protected:
    void Awake() override;

private:
    double Now() const;
    float Wait();

    double _lastTime = 0;
    std::mt19937 rand;
};

} // namespace Vek::Module::GuildPlunder
