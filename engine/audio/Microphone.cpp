/*
 * Keeps one recording at a time for the whole process, in a static state that the functions share.
 * Start makes a silent clip and a buffer of the same length, Feed writes into the buffer and
 * passes it whole to the clip, and End lets go of both. GetPosition, IsRecording and End act only
 * when the name resolves to the device being recorded, while Feed takes no name and goes to
 * whatever runs.
 */
#include "engine/audio/Microphone.h"

#include <algorithm>

namespace Vek::Engine {
namespace {

struct Recording {
    std::vector<std::string> devices{Microphone::kHeadlessDevice};
    std::string device;
    std::shared_ptr<AudioClip> clip;
    std::vector<float> samples;
    int position = 0;
    bool loop = false;
    bool running = false;
};

Recording& State() {
    static Recording state;
    return state;
}

// The pointer refers into the device list, so it holds only until SetDevices replaces that list.
const std::string* Resolve(std::string_view device) {
    const auto& names = State().devices;
    if (names.empty()) return nullptr;
    if (device.empty()) return &names.front();
    const auto it = std::find(names.begin(), names.end(), device);
    return it == names.end() ? nullptr : &*it;
}

bool IsRunning(std::string_view device) {
    const Recording& r = State();
    const std::string* name = Resolve(device);
    return r.running && name && *name == r.device;
}

} // namespace

const std::vector<std::string>& Microphone::devices() { return State().devices; }

void Microphone::SetDevices(std::vector<std::string> names) {
    State().devices = std::move(names);
    State().running = false;
}

std::shared_ptr<AudioClip> Microphone::Start(std::string_view device, bool loop, int lengthSec,
                                             int frequency) {
    const std::string* name = Resolve(device);
    if (!name || lengthSec <= 0 || frequency <= 0) return nullptr;
    auto clip = AudioClip::Create("Microphone", lengthSec * frequency, 1, frequency);
    if (!clip) return nullptr;
    // Nothing in the state changes before this point, so a refused Start leaves a running
    // recording as it was; an accepted one takes its place.
    Recording& r = State();
    r.device = *name;
    r.clip = clip;
    r.samples.assign(static_cast<std::size_t>(clip->samples()), 0.0f);
    r.position = 0;
    r.loop = loop;
    r.running = true;
    clip->SetData(r.samples, 0);
    return clip;
}

int Microphone::GetPosition(std::string_view device) { return IsRunning(device) ? State().position : 0; }

bool Microphone::IsRecording(std::string_view device) { return IsRunning(device); }

void Microphone::End(std::string_view device) {
    if (!IsRunning(device)) return;
    // The clip handed out holds what was recorded; the recording's own buffer and its
    // hold on the clip go, or a recording's worth of samples stays for the rest of the run.
    Recording& r = State();
    r.running = false;
    r.clip.reset();
    std::vector<float>().swap(r.samples);
}

void Microphone::Feed(const std::vector<float>& samples) {
    Recording& r = State();
    if (!r.running || r.samples.empty()) return;
    const int length = static_cast<int>(r.samples.size());
    for (float sample : samples) {
        // The wrap waits for the next sample. With 4 slots and looping on, feeding 6 samples
        // leaves the position at 2, but feeding 4 leaves it at 4, not 0.
        if (r.position >= length) {
            if (!r.loop) break;
            r.position = 0;
        }
        r.samples[static_cast<std::size_t>(r.position++)] = sample;
    }
    r.clip->SetData(r.samples, 0);
}

} // namespace Vek::Engine
