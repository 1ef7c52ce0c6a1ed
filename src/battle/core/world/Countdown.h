#pragma once
// A dozing object's countdowns, counted as its steps would have counted them: the same
// subtraction of the step, once per step, in the same type, so a figure read while it dozes
// or settled when it wakes is the one the steps leave, to the last bit.

#include <cstdint>
#include <limits>

namespace Vek::Module::Battle {

// `figure` after `turns` steps of `step` each.
template <class Figure>
Figure CountedDown(Figure figure, float step, std::uint64_t turns) {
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
    do {
        out.last = figure;
        figure -= step;
        ++out.steps;
    } while (figure > Figure{0} && out.steps < longest);
    return out;
}

} // namespace Vek::Module::Battle
