/*
 * Plays clips by keeping a list of voices that SDL's callback sums into a stereo float stream.
 * OnEvent removes and adds voices, while Fill passes each buffer SDL wants filled to Mix, which
 * advances the voices and drops the finished ones. Both sides touch the same list, so code outside
 * the callback takes the device lock, which SDL itself holds while the callback runs. Open stores
 * the rate the device really got, and OnEvent derives from it how fast a voice moves through its
 * clip.
 */
#include "engine/audio/SoundDevice.h"

#include <algorithm>
#include <vector>

#define SDL_MAIN_HANDLED
#include <SDL.h>

namespace Vek::Engine {
namespace {

constexpr int kOutputChannels = 2;

struct Voice {
    std::string source;
    // Shields the voice from a later Play or Stop of the same source.
    bool shot = false;
    std::shared_ptr<const AudioClip> sound;
    double position = 0; // in the clip's sample frames
    double step = 1;     // clip frames a device frame
    float volume = 1;
    bool loop = false;
};

} // namespace

struct SoundDevice::State {
    SDL_AudioDeviceID device = 0;
    int frequency = 0;
    std::vector<Voice> voices; // guarded by the device's lock

    // Closing the device first ends the callbacks, so nothing uses the voices when they are
    // destroyed after this body. The quit pairs with the init in Open, which is why a State is
    // made only once that init has worked.
    ~State() {
        if (device) SDL_CloseAudioDevice(device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // SDL counts bytes, Mix counts frames of two floats: 8192 bytes are 1024 frames.
    static void Fill(void* self, Uint8* stream, int bytes) {
        static_cast<State*>(self)->Mix(reinterpret_cast<float*>(stream),
                                       bytes / static_cast<int>(sizeof(float) * kOutputChannels));
    }

    void Mix(float* out, int frames) {
        std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * kOutputChannels, 0.f);
        for (Voice& voice : voices) {
            const std::vector<float>& data = voice.sound->data();
            const int channels = voice.sound->channels();
            const double length = voice.sound->samples();
            for (int frame = 0; frame < frames && voice.sound; ++frame) {
                if (voice.position >= length) {
                    if (!voice.loop || length <= 0) {
                        voice.sound = nullptr;
                        break;
                    }
                    // Takes off whole lengths and keeps the remainder, so a loop stays in time: at
                    // length 100, position 250.5 becomes 50.5.
                    voice.position -= length * static_cast<int>(voice.position / length);
                }
                const std::size_t at =
                    static_cast<std::size_t>(voice.position) * static_cast<std::size_t>(channels);
                const float left = at < data.size() ? data[at] : 0.f;
                // A mono clip sounds the same on both sides; of a clip with more than two channels
                // only the first two are heard.
                const float right = channels > 1 && at + 1 < data.size() ? data[at + 1] : left;
                out[frame * kOutputChannels] += left * voice.volume;
                out[frame * kOutputChannels + 1] += right * voice.volume;
                voice.position += voice.step;
            }
        }
        std::erase_if(voices, [](const Voice& voice) { return !voice.sound; });
        // Clamped only after the voices are summed: two at 0.75 give 1, not 1.5.
        for (int i = 0; i < frames * kOutputChannels; ++i) out[i] = std::clamp(out[i], -1.f, 1.f);
    }
};

SoundDevice::SoundDevice(std::unique_ptr<State> state) : state_(std::move(state)) {}

SoundDevice::~SoundDevice() = default;

std::unique_ptr<SoundDevice> SoundDevice::Open(std::string& error) {
    SDL_SetMainReady();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no sound output: ") + SDL_GetError();
        return nullptr;
    }
    auto state = std::make_unique<State>();
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = kOutputChannels;
    want.samples = 1024;
    want.callback = &State::Fill;
    want.userdata = state.get();
    SDL_AudioSpec got{};
    // Only the rate may differ from the request. SDL converts the format and channel count itself,
    // so Mix can rely on stereo floats.
    state->device = SDL_OpenAudioDevice(nullptr, 0, &want, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!state->device) {
        error = std::string("no sound output: ") + SDL_GetError();
        return nullptr;
    }
    state->frequency = got.freq;
    // SDL opens a device paused; the callback starts running from here.
    SDL_PauseAudioDevice(state->device, 0);
    return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(state)));
}

void SoundDevice::OnEvent(const PlayEvent& event) {
    State& s = *state_;
    SDL_LockAudioDevice(s.device);
    if (event.kind != PlayEvent::Kind::PlayOneShot)
        std::erase_if(s.voices,
                      [&](const Voice& voice) { return !voice.shot && voice.source == event.source; });
    if (event.kind != PlayEvent::Kind::Stop && event.sound && event.sound->frequency() > 0 &&
        event.pitch > 0) {
        const double rate = event.sound->frequency();
        // A 22050 Hz clip at pitch 1 on a 44100 Hz device gets step 0.5, so each clip frame is
        // used twice; pitch 2 gives step 1.
        s.voices.push_back({.source = event.source,
                            .shot = event.kind == PlayEvent::Kind::PlayOneShot,
                            .sound = event.sound,
                            .position = event.time * rate,
                            .step = rate * event.pitch / s.frequency,
                            .volume = event.volume,
                            .loop = event.loop});
    }
    SDL_UnlockAudioDevice(s.device);
}

int SoundDevice::frequency() const { return state_->frequency; }

int SoundDevice::voices() const {
    SDL_LockAudioDevice(state_->device);
    const int count = static_cast<int>(state_->voices.size());
    SDL_UnlockAudioDevice(state_->device);
    return count;
}

} // namespace Vek::Engine
