#pragma once
// The UI toolkit's sound side as the sound player sees it: the toolkit's global sound
// volume (Engine::UIAudio) and its play-sound source, on which interface sounds play. The
// source is heard at its own volume while the global one is audible (0.01 and up) and
// plays on unheard below it, as the toolkit's sound off.

#include "data/AudioClipManager.h"

namespace Vek::Core {

class ToolkitUiSound final : public IUiSound {
public:
    static constexpr float kAudible = 0.01f;

    // Makes the play-sound source "uiPlaySound" on `system`, which outlives this object.
    explicit ToolkitUiSound(Engine::AudioSystem& system);

    float soundVolume() const override;
    void set_soundVolume(float volume) override;
    Engine::AudioSource& playSoundSource() override;

private:
    Engine::AudioSource& source_;
};

} // namespace Vek::Core
