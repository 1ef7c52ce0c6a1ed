/*
 * Runs the effect as two countdowns driven by Update. playe starts the particles and arms dely_;
 * when that runs out the text appears and hidDely_ is armed; when that runs out StopAll clears the
 * parts and the object hides itself. A countdown at 0 is idle, and at most one of the two runs at
 * a time.
 */
#include "items/equipwin/HSAEffectController.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/ParticleSystem.h"

namespace Vek::Module::Inventory {

void HSAEffectController::Awake() {
    for (int i = 0; i < 3; ++i)
        particles_[i] =
            GetGameObject()->GetComponentAt<Engine::ParticleSystem>("Particle" + std::to_string(i + 1));
    animationText_ = GetGameObject()->FindChild("AnimationText");
}

void HSAEffectController::playe(bool first, bool second, bool third) {
    // All three are checked before any is touched, so a missing one leaves a running effect as it
    // was.
    for (const auto& particle : particles_)
        if (!particle.Get()) return;
    const bool shown[3] = {first, second, third};
    for (int i = 0; i < 3; ++i) {
        Engine::ParticleSystem* particle = particles_[i].Get();
        if (shown[i]) particle->GetGameObject()->SetActive(true);
        particle->Play();
    }
    hidDely_ = 0.f;
    if (animationText_.Get()) dely_ = delytime;
}

void HSAEffectController::Update() {
    if (dely_ > 0.f) {
        // With the default 0.5 the text shows on the 30th update, and the default 1.5 hides the
        // effect 90 updates later.
        dely_ -= kDeltaTime;
        if (dely_ <= 0.f) {
            dely_ = 0.f;
            if (Engine::GameObject* text = animationText_.Get()) {
                text->SetActive(true);
                if (auto* clip = text->GetComponent<Engine::Animation>()) clip->Play(clip->clipName);
            }
            hidDely_ = hidDelyTime;
        }
        return;
    }
    if (hidDely_ > 0.f) {
        hidDely_ -= kDeltaTime;
        if (hidDely_ <= 0.f) {
            hidDely_ = 0.f;
            StopAll();
            GetGameObject()->SetActive(false);
        }
    }
}

void HSAEffectController::OnDestroy() {
    StopAll();
    dely_ = hidDely_ = 0.f;
}

void HSAEffectController::StopAll() {
    for (const auto& ref : particles_)
        if (Engine::ParticleSystem* particle = ref.Get()) {
            particle->Stop();
            particle->GetGameObject()->SetActive(false);
        }
    if (Engine::GameObject* text = animationText_.Get()) text->SetActive(false);
}

} // namespace Vek::Module::Inventory
