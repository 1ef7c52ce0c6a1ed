// A WAVE file of a sound bundle, read into a clip.

#include "FuzzKit.h"
#include "engine/audio/AudioClip.h"

using namespace Vek::Engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Vek::Fuzz::QuietLogs();
    if (auto clip = AudioClip::FromWave("fuzz", Vek::Fuzz::Text(data, size))) (void)clip->length();
    return 0;
}
