#pragma once
// Particle effect helpers put on effect objects: ScalableParticle gives every particle a
// fixed random size between two bounds times a scale that tweens drive; ReorderParticle
// layers renderers in front of or behind units; ParticleUtil and ParticleAndAnimation
// restart the particle systems (and animations) under an object once or looping.

#include "engine/scene/Component.h"
#include "engine/ui/AnimationCurve.h"
#include "engine/ui/ParticleSystem.h"

#include <vector>

namespace Vek::Engine {
class Renderer;
}

namespace Vek::Module::Effects {

class ScalableParticle : public Engine::Component {
public:
    Engine::ParticleSystem* particleSystem = nullptr;
    bool hasSizeOverLifeTime = false;
    float sizeMin = 1.f;
    float sizeMax = 1.f;
    Engine::AnimationCurve sizeOverLifeTime;
    float scale = 1.f;

    // The size a particle shows: its seed picks a point between the bounds.
    float SizeOf(const Engine::Particle& particle) const;

protected:
    void Start() override;
    void Update() override;

private:
    std::vector<Engine::Particle> particles;
};

// Draw order, back to front: everything else 0, player layer 1, up layers 2, up effects 5.
class ReorderParticle : public Engine::Component {
public:
    static constexpr int kPlayerOrder = 1;
    static constexpr int kUpOrder = 2;
    static constexpr int kUpFxOrder = 5;

    std::vector<Engine::ParticleSystem*> upLayers;
    std::vector<Engine::Renderer*> upFxLayerRenderers;
    std::vector<Engine::Renderer*> upLayerRenderers;
    std::vector<Engine::Renderer*> playerLayerRenderers;

protected:
    void Start() override;
};

class ParticleUtil : public Engine::Component {
public:
    std::vector<Engine::ParticleSystem*> pss; // empty: every system under the object
    bool playOnAwake = false;

    void PlayLoop();
    void PlayOnce();
    void Stop();

protected:
    void Awake() override;
};

class ParticleAndAnimation : public Engine::CloneableComponent<ParticleAndAnimation> {
public:
    std::string_view TypeName() const override { return "ParticleAndAnimation"; }
    void PlayLoop() { Restart(true); }
    void PlayOnce() { Restart(false); }

private:
    void Restart(bool loop);
};

} // namespace Vek::Module::Effects
