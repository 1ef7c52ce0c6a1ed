#pragma once
// The battle clock: fixed steps of 0.01667 s (0 while paused), a frame counter and
// the battle's one generator. Stepped by the world like every simulated object.

#include "battle/core/world/BaseAI.h"
#include "battle/core/world/BattleRandom.h"
#include "core/Hook.h"
#include "engine/time/Time.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace Vek::Module::Battle {

class BattleTime : public BaseAI {
public:
    // The float nearest 0.01667 (bits 0x3C888F86), not 1/60.
    static constexpr float defaultTime = 0.01667f;

    int timeStamp = 0;
    int randomIndex = 0; // integer draws of the random unit picks, counted for the digest
    bool isStart = false;
    float _engineDeltaTime = defaultTime;
    std::int32_t _seed = 1;
    std::optional<Battle::BattleRandom> BattleRandom; // made by ResetTimeStamp
    bool isPauseTimeDeltaTime = false;
    bool isIncinema = false;

    // The engine's last frame duration; the engine clock by default, tests step their own.
    Core::Hook<float()> engineFrameTime{&Engine::Time::DeltaTime};

    // Restarts the counter and the generator from the seed; answers the seed.
    int ResetTimeStamp();
    // Moves the developer battle log's files beside the client's data folder.
    void OnCreate() override;
    void DoUpdate() override;
    void Pause();
    void Resume();
    // The engine's time scale back to 1.
    void Reset();

    std::int32_t Seed() const { return _seed; }
    void Seed(std::int32_t seed) { _seed = seed; }
    float deltaTime() const { return _deltaTime; }
    float engineDeltaTime() const { return _engineDeltaTime; }
    static float GetDefaultTime() { return defaultTime; }

private:
    // The fights dozing out a cool-down count it by the step: a change wakes them, which
    // counts the steps that passed at the step they passed at.
    void deltaTime(float value);
    float _deltaTime = defaultTime;
};

} // namespace Vek::Module::Battle
