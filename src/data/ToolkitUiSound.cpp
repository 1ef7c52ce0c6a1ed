/*
 * Keeps the mute flag of the interface sound source in step with the toolkit's global volume,
 * which is stored in UIAudio and not here.
 */
#include "data/ToolkitUiSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/UIAudio.h"

namespace Vek::Core {

ToolkitUiSound::ToolkitUiSound(Engine::AudioSystem& system) : source_(system.CreateSource("uiPlaySound")) {
    source_.mute = Engine::UIAudio::soundVolume() < kAudible;
}

float ToolkitUiSound::soundVolume() const { return Engine::UIAudio::soundVolume(); }

void ToolkitUiSound::set_soundVolume(float volume) {
    Engine::UIAudio::soundVolume(volume);
    // The volume is read back, so the flag follows what the toolkit now reports.
    source_.mute = Engine::UIAudio::soundVolume() < kAudible;
}

Engine::AudioSource& ToolkitUiSound::playSoundSource() { return source_; }

} // namespace Vek::Core
