/*
 * Draws from one Mersenne Twister, seeded from the random device on first use.
 */
#include "core/RandomDraw.h"

#include <random>

namespace Vek::Core {

int RandomBelow(int bound) {
    static std::mt19937 generator{std::random_device{}()};
    return bound > 0 ? std::uniform_int_distribution<int>(0, bound - 1)(generator) : 0;
}

} // namespace Vek::Core
