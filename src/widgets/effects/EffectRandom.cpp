/*
 * Draws from one generator, seeded at the first call, so later calls continue the same sequence.
 */
#include "widgets/effects/EffectRandom.h"

#include <random>

namespace Vek::Module::Effects {

float RandomRange(float low, float high) {
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_real_distribution<float>(low, high)(generator);
}

} // namespace Vek::Module::Effects
