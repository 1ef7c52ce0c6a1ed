#pragma once
// A dozing object's countdowns, counted as its steps would have counted them: the same
// subtraction of the step, once per step, in the same type, so a figure read while it dozes
// or settled when it wakes is the one the steps leave, to the last bit.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace Vek::Module::Battle {

namespace Detail {
// Whether each of `turns` subtractions of the float `step` from the double `figure` is exact.
// Both are whole multiples of the finer of their spacings (the gap between neighbouring values
// at their size), and so is every figure on the way; a multiple of that spacing below 2^53 of
// it is a double to the bit. The figures fall from `figure` to figure - turns * step, so the
// larger of their sizes bounds them all; a small margin covers the rounding of the bound. Then
// the figure after n subtractions is figure - n * step exactly, and n * step is exact too
// while n stays below 2^29 (the step's 24 bits and n's 29 fit 53).
inline bool SubtractsExactly(double figure, float step, std::uint64_t turns) {
    constexpr std::uint64_t kMostTurns = std::uint64_t{1} << 29;
    if (!(step >= std::numeric_limits<float>::min()) || !std::isfinite(step) || !std::isfinite(figure) ||
        turns >= kMostTurns)
        return false;
    if (figure != 0.0 && !(std::fabs(figure) >= std::numeric_limits<double>::min())) return false;
    // A normal value's spacing is its power of two shifted down by its fraction's bits.
    const double stepSpacing =
        static_cast<double>(std::bit_cast<float>(std::bit_cast<std::uint32_t>(step) & 0x7f800000u)) * 0x1p-23;
    const double spacing =
        figure == 0.0
            ? stepSpacing
            : std::min(stepSpacing,
                       std::bit_cast<double>(std::bit_cast<std::uint64_t>(figure) & 0x7ff0000000000000u) *
                           0x1p-52);
    const double reach =
        std::max(std::fabs(figure), static_cast<double>(turns) * static_cast<double>(step) - figure);
    return reach < spacing * 0x1p53 * (1.0 - 0x1p-20);
}

// `figure` less `turns` steps, in one subtraction: only where SubtractsExactly holds.
inline double LessSteps(double figure, float step, std::uint64_t turns) {
    return figure - static_cast<double>(turns) * static_cast<double>(step);
}
} // namespace Detail

// `figure` after `turns` steps of `step` each. A double figure the steps subtract exactly
// from is worked out at once: a dozing unit's cool-down and its buffs' countdowns are settled
// by the hundred steps as they wake.
// A float figure (a cast's phases), and a double one the steps round, is stepped: four
// subtractions to a turn of the loop, each rounded as its own step rounds it.
template <class Figure>
Figure CountedDown(Figure figure, float step, std::uint64_t turns) {
    if constexpr (std::is_same_v<Figure, double>)
        if (Detail::SubtractsExactly(figure, step, turns)) return Detail::LessSteps(figure, step, turns);
    for (; turns >= 4; turns -= 4) {
        figure -= step;
        figure -= step;
        figure -= step;
        figure -= step;
    }
    for (; turns > 0; --turns) figure -= step;
    return figure;
}

// `figure`, counted at step `from`, as the turns of the steps after it up to `to` leave it.
template <class Figure>
Figure CountedDownTo(Figure figure, float step, std::uint64_t from, std::uint64_t to) {
    return to > from ? CountedDown(figure, step, to - from) : figure;
}

// How many steps of `step` a countdown at `figure` lasts, the step that takes it to 0 or
// below included, and the figure it shows in that last step before its subtraction. At most
// `longest` steps are counted: a figure the step is too small to move would never run out.
template <class Figure>
struct CountOut {
    std::uint64_t steps = 0;
    Figure last{};
};

template <class Figure>
CountOut<Figure> CountOutSteps(Figure figure, float step,
                               std::uint64_t longest = std::numeric_limits<std::uint64_t>::max()) {
    CountOut<Figure> out;
    if constexpr (std::is_same_v<Figure, double>) {
        // The steps until the figure is 0 or below, from their quotient, settled by the exact
        // figures on either side of the last one.
        if (figure > 0.0 && longest > 0 && step > 0.0f && figure / step < 1e8) {
            // The quotient is off by less than one: the count is one of three.
            const auto guess =
                std::max<std::uint64_t>(1, static_cast<std::uint64_t>(std::ceil(figure / step)));
            if (Detail::SubtractsExactly(figure, step, guess + 1)) {
                const auto runsOutAt = [figure, step](std::uint64_t steps) {
                    return !(Detail::LessSteps(figure, step, steps) > 0.0) &&
                           (steps == 1 || Detail::LessSteps(figure, step, steps - 1) > 0.0);
                };
                for (const std::uint64_t steps : {guess, guess - 1, guess + 1}) {
                    if (steps == 0 || !runsOutAt(steps)) continue;
                    out.steps = std::min(steps, longest);
                    out.last = Detail::LessSteps(figure, step, out.steps - 1);
                    return out;
                }
            }
        }
    }
    // Four steps at a time while the fourth leaves the figure above 0 with more steps allowed
    // after it: a step above 0 never raises a figure, so none of the four took it to 0 or
    // below. The last steps, and those of any other step, are counted one by one.
    if (step > 0.0f)
        while (longest - out.steps > 4) {
            Figure ahead = figure;
            ahead -= step;
            ahead -= step;
            ahead -= step;
            ahead -= step;
            if (!(ahead > Figure{0})) break;
            figure = ahead;
            out.steps += 4;
        }
    do {
        out.last = figure;
        figure -= step;
        ++out.steps;
    } while (figure > Figure{0} && out.steps < longest);
    return out;
}

} // namespace Vek::Module::Battle
