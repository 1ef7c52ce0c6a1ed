#pragma once
// The rounding of attribute values that is part of the wire and display contract:
// to the nearest integer, halves to the even neighbour, computed from floor and the
// exact difference so it does not depend on the floating-point environment.

#include <cmath>
#include <cstdint>

namespace Vek::Module::Props {

inline double RoundHalfEven(double value) {
    const double lower = std::floor(value);
    const double diff = value - lower; // exact for doubles of this magnitude
    if (diff < 0.5) return lower;
    if (diff > 0.5) return lower + 1.0;
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

} // namespace Vek::Module::Props
