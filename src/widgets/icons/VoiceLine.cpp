#include "widgets/icons/VoiceLine.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/ui/UIAudio.h"
#include "widgets/icons/AssetLoad.h"

namespace Vek::Module::CommonUI {

void VoiceLine::Play(const std::string& clipName, Engine::AudioSystem* system, Engine::Component& owner) {
    // Below this the voice would be inaudible; skip the load.
    constexpr float kAudibleVolume = 0.01f;
    if (Engine::UIAudio::soundVolume() < kAudibleVolume || clipName.empty()) return;
    if (source_ == nullptr && system) source_ = &system->CreateSource(sourceName_);
    if (source_ == nullptr) return;
    // The line lives inside its owner: the owner still there means the line is too.
    Engine::Ref<Engine::Component> alive(&owner);
    LoadWidgetAsset(clipName, true, [alive, this](const std::string&, Engine::AssetPtr asset) {
        auto clip = std::dynamic_pointer_cast<Engine::AudioClip>(asset);
        if (!alive.Get() || !clip) return;
        source_->Stop();
        source_->priority = 50;
        source_->pitch = 1.f;
        source_->PlayOneShot(clip, Engine::UIAudio::soundVolume());
    });
}

} // namespace Vek::Module::CommonUI
