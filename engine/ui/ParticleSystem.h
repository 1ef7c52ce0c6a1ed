#pragma once
// A headless particle system: it emits, ages and moves particles on the game clock so
// that effect code can read and change live particles, loop, play and stop. Drawing is
// left to its renderer (a Renderer on the same object).

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"
#include "engine/ui/Color.h"

#include <cstdint>
#include <random>
#include <vector>

namespace Vek::Engine {

class Renderer;

struct Particle {
    Vector3 position{};
    Vector3 velocity{};
    float startSize = 1.f;
    float size = 1.f;
    float startLifetime = 1.f;
    float remainingLifetime = 1.f;
    std::uint32_t randomSeed = 0;
    Color color = Color::White();
};

class ParticleSystem : public CloneableComponent<ParticleSystem> {
public:
    // One cycle lasts `duration` seconds; a looping system starts the next at once.
    float duration = 5.f;
    bool loop = true;
    bool playOnAwake = true;
    int maxParticles = 1000;
    float startLifetime = 5.f;
    float startSpeed = 5.f; // along the object's local up axis, in its own units a second
    // Particles leave within this cone around the up axis, in the object's plane (degrees:
    // 0 straight up, 360 every way).
    float shapeAngle = 0.f;
    float startSize = 1.f; // in the object's own units, as it is scaled
    Color startColor = Color::White();
    float emissionRate = 10.f; // particles a second
    int burstCount = 0;        // particles at the start of every cycle

    // Start (or resume) emitting; a stopped system starts a new cycle.
    void Play(bool withChildren = true);
    // Stop emitting; live particles age out.
    void Stop(bool withChildren = true);
    // Remove every live particle.
    void Clear(bool withChildren = true);
    void Emit(int count);
    // Advances this system by `seconds` (what a frame does with its delta time).
    void Simulate(float seconds);

    // Holds the system as it is (no emission, no ageing) until it plays on.
    void Pause(bool withChildren = true);
    bool isPaused() const { return paused_; }
    // Emitting or with live particles, itself or (withChildren) any system below it.
    bool IsAlive(bool withChildren = true) const;

    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    bool isEmitting() const { return emitting_; }
    bool isStopped() const { return !isPlaying(); }
    float time() const { return time_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Copies the live particles into `out` (resized to fit); returns their count.
    int GetParticles(std::vector<Particle>& out) const;
    // Replaces the first `count` live particles with those of `in`.
    void SetParticles(const std::vector<Particle>& in, int count);

    Renderer* renderer() const;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void ForSelfAndChildren(bool withChildren, void (ParticleSystem::*step)());
    void PlaySelf();
    void StopSelf() { emitting_ = false; }
    void PauseSelf() { paused_ = true; }
    void ClearSelf() { particles_.clear(); }

    std::vector<Particle> particles_;
    std::mt19937 random_{0x5eed};
    bool emitting_ = false;
    bool paused_ = false;
    float time_ = 0.f;
    float emitDebt_ = 0.f;
};

} // namespace Vek::Engine
