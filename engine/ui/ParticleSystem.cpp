/*
 * Runs particles on the game clock: Update passes the frame's time to Simulate, which ages and
 * moves the live ones, drops the expired and emits new ones. Play, Stop, Clear and Pause go
 * through one helper that applies a private step to this system or to its whole subtree. Stopping
 * ends only emission, while pausing holds back Update, so a direct Simulate call still advances a
 * paused system.
 */
#include "engine/ui/ParticleSystem.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Vek::Engine {

void ParticleSystem::ForSelfAndChildren(bool withChildren, void (ParticleSystem::*step)()) {
    if (!withChildren || !GetGameObject()) {
        (this->*step)();
        return;
    }
    for (ParticleSystem* system : GetGameObject()->GetComponentsInChildren<ParticleSystem>(true))
        (system->*step)();
}

void ParticleSystem::Play(bool withChildren) { ForSelfAndChildren(withChildren, &ParticleSystem::PlaySelf); }
void ParticleSystem::Stop(bool withChildren) { ForSelfAndChildren(withChildren, &ParticleSystem::StopSelf); }
void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, &ParticleSystem::ClearSelf);
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, &ParticleSystem::PauseSelf);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (!withChildren) return isPlaying();
    for (const ParticleSystem* system : GetGameObject()->GetComponentsInChildren<ParticleSystem>(true))
        if (system->isPlaying()) return true;
    return false;
}

void ParticleSystem::PlaySelf() {
    if (paused_) {
        paused_ = false; // a paused system plays on where it stood
        return;
    }
    // Playing a system that already emits changes nothing: no second burst and no restart of the
    // cycle.
    if (emitting_) return;
    emitting_ = true;
    time_ = 0.f;
    emitDebt_ = 0.f;
    Emit(burstCount);
}

void ParticleSystem::Emit(int count) {
    const GameObject* object = GetGameObject();
    Vector3 origin = object ? object->Position() : Vector3::Zero();
    // The direction of a particle, turned in the object's plane, in world space.
    const auto direction = [&](float degrees) {
        const float radians = degrees * std::numbers::pi_v<float> / 180.f;
        const Vector3 local{-std::sin(radians), std::cos(radians), 0.f};
        // Subtracting the origin cancels the object's translation and keeps its turn and scale, so
        // startSpeed counts in the object's own units.
        return object ? object->TransformPoint(local) - origin : local;
    };
    std::uniform_real_distribution<float> turn(-0.5f, 0.5f);
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
        Particle particle;
        particle.position = origin;
        // The cone is centred on the up axis: a shapeAngle of 90 gives turns from -45 to 45
        // degrees.
        particle.velocity = direction(shapeAngle > 0.f ? turn(random_) * shapeAngle : 0.f) * startSpeed;
        particle.startSize = particle.size = startSize;
        particle.startLifetime = particle.remainingLifetime = startLifetime;
        particle.randomSeed = static_cast<std::uint32_t>(random_());
        particle.color = startColor;
        particles_.push_back(particle);
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0.f) return;
    for (Particle& particle : particles_) {
        particle.remainingLifetime -= seconds;
        particle.position = particle.position + particle.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.remainingLifetime <= 0.f; });
    // A stopped system gets this far, so its remaining particles still move and expire.
    if (!emitting_) return;
    time_ += seconds;
    // Fractions of a particle carry over between steps. At 10 a second and 0.016 s steps the debt
    // grows by 0.16; the seventh step brings it to 1.12, emits one and keeps 0.12. Particles
    // refused at maxParticles are not owed later.
    emitDebt_ += emissionRate * seconds;
    int due = static_cast<int>(std::floor(emitDebt_));
    emitDebt_ -= static_cast<float>(due);
    Emit(due);
    // One long step may cross several cycles, each giving its burst. With a duration of 5, a time
    // of 5.2 wraps to 0.2; a duration of zero or less never ends the cycle.
    while (duration > 0.f && time_ >= duration) {
        if (!loop) {
            emitting_ = false;
            time_ = duration;
            break;
        }
        time_ -= duration;
        Emit(burstCount);
    }
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    out.assign(particles_.begin(), particles_.end());
    return particleCount();
}

void ParticleSystem::SetParticles(const std::vector<Particle>& in, int count) {
    // Only existing particles are overwritten, none added; a negative count copies nothing.
    int n = std::min({count, particleCount(), static_cast<int>(in.size())});
    std::copy_n(in.begin(), std::max(n, 0), particles_.begin());
}

Renderer* ParticleSystem::renderer() const { return GetComponent<Renderer>(); }

void ParticleSystem::OnEnable() {
    // Activation restarts a play-on-awake system, as effects rely on to replay.
    if (!playOnAwake) return;
    ClearSelf();
    // Without this, PlaySelf would return early for a system still emitting, with no new cycle or
    // burst.
    emitting_ = false;
    PlaySelf();
}

void ParticleSystem::Update() {
    if (!paused_) Simulate(Time::DeltaTime());
}

} // namespace Vek::Engine
