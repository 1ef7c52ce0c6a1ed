/*
 * Records from the default capture device through SDL and passes the samples to Microphone. SDL's
 * audio thread appends to a buffer under a mutex, and Deliver empties it on the caller's thread.
 * Open starts the capture and registers the device's name; destruction ends the capture before
 * restoring the headless name.
 */
#include "engine/audio/CaptureDevice.h"

#include "engine/audio/Microphone.h"

#include <mutex>
#include <vector>

#define SDL_MAIN_HANDLED
#include <SDL.h>

namespace Vek::Engine {

struct CaptureDevice::State {
    SDL_AudioDeviceID device = 0;
    std::mutex mutex;
    std::vector<float> heard; // since the last delivery, guarded by `mutex`

    // Closing the device first ends the callbacks, which use the mutex and buffer destroyed after
    // this body. It also balances the SDL_InitSubSystem call in Open.
    ~State() {
        if (device) SDL_CloseAudioDevice(device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    static void Take(void* self, Uint8* stream, int bytes) {
        auto& s = *static_cast<State*>(self);
        const auto* samples = reinterpret_cast<const float*>(stream);
        std::lock_guard lock(s.mutex);
        s.heard.insert(s.heard.end(), samples, samples + bytes / static_cast<int>(sizeof(float)));
    }
};

CaptureDevice::CaptureDevice(std::unique_ptr<State> state) : state_(std::move(state)) {}

CaptureDevice::~CaptureDevice() {
    state_.reset();
    Microphone::SetDevices({Microphone::kHeadlessDevice});
}

std::unique_ptr<CaptureDevice> CaptureDevice::Open(int frequency, std::string& error) {
    SDL_SetMainReady();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no microphone: ") + SDL_GetError();
        return nullptr;
    }
    // Created only once the subsystem is up, so each later early return shuts it down through
    // ~State.
    auto state = std::make_unique<State>();
    if (SDL_GetNumAudioDevices(1) <= 0) {
        error = "no microphone: the machine has no capture device";
        return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = frequency;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = &State::Take;
    // SDL keeps this raw pointer. Moving the unique_ptr into the CaptureDevice leaves the State at
    // the same address.
    want.userdata = state.get();
    SDL_AudioSpec got{};
    // SDL converts from what the device records to the rate and format asked for.
    state->device = SDL_OpenAudioDevice(nullptr, 1, &want, &got, 0);
    if (!state->device) {
        error = std::string("no microphone: ") + SDL_GetError();
        return nullptr;
    }
    const char* name = SDL_GetAudioDeviceName(0, 1);
    Microphone::SetDevices({name && *name ? name : "Microphone"});
    // SDL opens devices paused, so no callback runs until this call.
    SDL_PauseAudioDevice(state->device, 0);
    return std::unique_ptr<CaptureDevice>(new CaptureDevice(std::move(state)));
}

void CaptureDevice::Deliver() {
    std::vector<float> heard;
    {
        std::lock_guard lock(state_->mutex);
        // Swapping keeps the lock short, so the audio thread does not wait while Microphone::Feed
        // runs.
        heard.swap(state_->heard);
    }
    if (!heard.empty()) Microphone::Feed(heard);
}

} // namespace Vek::Engine
