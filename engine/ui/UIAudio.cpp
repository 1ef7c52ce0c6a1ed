/*
 * Keeps one process-wide volume, full at first and clamped whenever it is set.
 */
#include "engine/ui/UIAudio.h"

#include <algorithm>

namespace Vek::Engine {
namespace {
float& Volume() {
    static float volume = 1.f;
    return volume;
}
} // namespace

float UIAudio::soundVolume() { return Volume(); }
void UIAudio::soundVolume(float volume) { Volume() = std::clamp(volume, 0.f, 1.f); }

} // namespace Vek::Engine
