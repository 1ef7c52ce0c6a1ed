#pragma once
// The device microphone. Headless there is one device that records nothing of its own:
// what a test (or a tool) feeds while a recording runs is written into the recording's
// clip at the write position, up to the clip's end (or round again when looping).
//
//   auto clip = Microphone::Start("", false, 15, 8000);
//   Microphone::Feed(samples);
//   int written = Microphone::GetPosition("");
//   Microphone::End("");
//
// Main thread only.

#include "engine/audio/AudioClip.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Engine {

class Microphone {
public:
    static constexpr const char* kHeadlessDevice = "Headless microphone";

    // The device names; an empty name below means the first device.
    static const std::vector<std::string>& devices();
    // Replaces the device list (an empty list: the machine has no microphone).
    static void SetDevices(std::vector<std::string> names);

    // Starts recording into a new one-channel clip of `lengthSec` seconds at `frequency`;
    // nothing for an unknown device or a length or frequency that is not positive.
    static std::shared_ptr<AudioClip> Start(std::string_view device, bool loop, int lengthSec, int frequency);
    // Samples written into the running recording's clip; 0 when none runs.
    static int GetPosition(std::string_view device);
    static bool IsRecording(std::string_view device);
    static void End(std::string_view device);

    // Headless input: appended at the write position of the running recording; a
    // recording that is not looping keeps only what fits.
    static void Feed(const std::vector<float>& samples);
};

} // namespace Vek::Engine
