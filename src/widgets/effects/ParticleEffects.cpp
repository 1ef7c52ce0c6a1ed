/*
 * Adjusts particle systems, renderers and animations from outside. Particle sizes are rewritten
 * every frame, draw orders are set once at the start, and the play methods set the looping mode
 * before they start playback.
 */
#include "widgets/effects/ParticleEffects.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Renderer.h"

#include <cmath>

namespace Vek::Module::Effects {

using Engine::GameObject;
using Engine::ParticleSystem;
using Engine::Renderer;

// The seed is scaled to a share from 0 to 1, so a particle keeps its pick from frame to frame
// without any stored state. A seed of 2147483648 gives 0.5; with bounds 1 and 3 and a scale of 2
// the size is 4.
float ScalableParticle::SizeOf(const Engine::Particle& particle) const {
    const float t = static_cast<float>(static_cast<double>(particle.randomSeed) / 4294967296.0);
    float size = (sizeMin + (sizeMax - sizeMin) * t) * scale;
    // The curve is read at the share of life already passed: 0.5 seconds left of 2 reads it at
    // 0.75. A start lifetime of 0 skips the curve and the division.
    if (hasSizeOverLifeTime && particle.startLifetime > 0.f)
        size *= sizeOverLifeTime.Evaluate(1.f - particle.remainingLifetime / particle.startLifetime);
    return size;
}

void ScalableParticle::Start() {
    if (particleSystem)
        particles.reserve(static_cast<std::size_t>(std::max(particleSystem->maxParticles, 0)));
}

void ScalableParticle::Update() {
    if (!particleSystem) return;
    const int count = particleSystem->GetParticles(particles);
    // Each size is worked out afresh and not from the previous one, so scale and curve do not pile
    // up over the frames.
    for (Engine::Particle& particle : particles) particle.size = SizeOf(particle);
    particleSystem->SetParticles(particles, count);
}

// The reset to 0 has to come first, as it would wipe the orders given below. A renderer named in
// several lists keeps the order of the last one applied.
void ReorderParticle::Start() {
    for (Renderer* renderer : GetGameObject()->GetComponentsInChildren<Renderer>(true))
        renderer->sortingOrder = 0;
    for (ParticleSystem* system : upLayers)
        if (Renderer* renderer = system ? system->renderer() : nullptr) renderer->sortingOrder = kUpOrder;
    auto order = [](const std::vector<Renderer*>& renderers, int value) {
        for (Renderer* renderer : renderers)
            if (renderer) renderer->sortingOrder = value;
    };
    order(upLayerRenderers, kUpOrder);
    order(playerLayerRenderers, kPlayerOrder);
    order(upFxLayerRenderers, kUpFxOrder);
}

// An empty list is filled here, so the play and stop methods have nothing to act on before this
// has run. Systems are stopped as well, whatever the flag says.
void ParticleUtil::Awake() {
    if (pss.empty()) pss = GetGameObject()->GetComponentsInChildren<ParticleSystem>(true);
    for (ParticleSystem* system : pss) {
        system->Stop(false);
        system->playOnAwake = playOnAwake;
    }
}

void ParticleUtil::PlayLoop() {
    for (ParticleSystem* system : pss) {
        system->loop = true;
        system->Play(false);
    }
}

void ParticleUtil::PlayOnce() {
    for (ParticleSystem* system : pss) {
        system->loop = false;
        system->Play(false);
    }
}

void ParticleUtil::Stop() {
    for (ParticleSystem* system : pss) system->Stop(false);
}

void ParticleAndAnimation::Restart(bool loop) {
    GameObject* object = GetGameObject();
    for (ParticleSystem* system : object->GetComponentsInChildren<ParticleSystem>(true)) {
        system->loop = loop;
        system->Play(false);
    }
    for (Engine::Animation* animation : object->GetComponentsInChildren<Engine::Animation>(true)) {
        animation->wrapMode = loop ? Engine::AnimationWrap::Loop : Engine::AnimationWrap::Once;
        animation->Play();
    }
    // Switching the object off and on restarts everything on it from the beginning.
    object->SetActive(false);
    object->SetActive(true);
}

} // namespace Vek::Module::Effects
