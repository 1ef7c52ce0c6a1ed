// A dozing countdown is counted to the bit as its steps would have counted it: for every
// figure and step, also those worked out at once, the count, the figure it shows in its last
// step and the figure after some steps are those of subtracting the step once per step.

#include "battle/core/world/Countdown.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace Vek::Module::Battle {
namespace {

// What the steps do, one subtraction each.
template <class Figure>
Figure StepByStep(Figure figure, float step, std::uint64_t turns) {
    for (; turns > 0; --turns) figure -= step;
    return figure;
}

template <class Figure>
CountOut<Figure> RunOutStepByStep(Figure figure, float step, std::uint64_t longest) {
    CountOut<Figure> out;
    do {
        out.last = figure;
        figure -= step;
        ++out.steps;
    } while (figure > Figure{0} && out.steps < longest);
    return out;
}

template <class Figure>
void ExpectSameAsTheSteps(Figure figure, float step, std::uint64_t longest) {
    SCOPED_TRACE(::testing::Message() << "figure " << figure << " step " << step << " longest " << longest);
    const CountOut<Figure> counted = CountOutSteps(figure, step, longest);
    const CountOut<Figure> stepped = RunOutStepByStep(figure, step, longest);
    ASSERT_EQ(counted.steps, stepped.steps);
    ASSERT_EQ(std::bit_cast<std::uint64_t>(static_cast<double>(counted.last)),
              std::bit_cast<std::uint64_t>(static_cast<double>(stepped.last)));
    for (const std::uint64_t turns :
         {std::uint64_t{0}, std::uint64_t{1}, stepped.steps / 2, stepped.steps, stepped.steps + 7}) {
        if (turns > 200000) continue;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(static_cast<double>(CountedDown(figure, step, turns))),
                  std::bit_cast<std::uint64_t>(static_cast<double>(StepByStep(figure, step, turns))))
            << "after " << turns << " steps";
    }
}

constexpr float kFrame = 1.0f / 60.0f;
constexpr std::uint64_t kNoLimit = std::numeric_limits<std::uint64_t>::max();

TEST(CountdownTest, FiguresAtTheEdgesCountAsTheStepsDo) {
    struct Case {
        double figure;
        float step;
        std::uint64_t longest;
    };
    const double third = 1.0 / 3.0;
    const std::vector<Case> cases = {
        {1.0, kFrame, kNoLimit}, // a second of frames
        {0.5, kFrame, kNoLimit},
        {third, kFrame, kNoLimit},        // a figure the step does not divide
        {kFrame, kFrame, kNoLimit},       // runs out in exactly one step
        {2.0 * kFrame, kFrame, kNoLimit}, // and in exactly two
        {1e-9, kFrame, kNoLimit},         // far below one step
        {0.0, kFrame, kNoLimit},          // already out
        {-0.25, kFrame, kNoLimit},        // below zero
        {1.2, 0.1f, kNoLimit},            // a step off the tenth it stands for
        {90.0, kFrame, kNoLimit},         // a whole battle
        {1.0, kFrame, 10},                // cut short by the longest count
        {1.0, kFrame, 1},
        {1.0, kFrame, 0},
        {1e7, kFrame, 1000},        // too many steps for the exact count: stepped
        {1.6e7, kFrame, 50},        // just below where the frame's subtraction rounds
        {3e7, kFrame, 50},          // and above it
        {4.1e-3, kFrame, kNoLimit}, // a figure finer than the step
        {1e300, kFrame, 5},         // a figure the step cannot move
        {1.0, 1e-30f, 5},           // a step too small to move the figure
        {1.0, std::numeric_limits<float>::denorm_min(), 3},
        {1.0, 0.0f, 3},
        {1.0, -kFrame, 3},
        {std::numeric_limits<double>::denorm_min(), kFrame, kNoLimit},
        {std::numeric_limits<double>::quiet_NaN(), kFrame, kNoLimit},
        {std::numeric_limits<double>::infinity(), kFrame, 4},
    };
    for (const Case& c : cases) ExpectSameAsTheSteps(c.figure, c.step, c.longest);
}

// Cool-downs and countdowns as a battle makes them: products, quotients and remainders of
// rates, counted down by the frame and by other steps.
TEST(CountdownTest, ManyBattleFiguresCountAsTheStepsDo) {
    std::mt19937_64 random(20270103);
    std::uniform_real_distribution<double> seconds(0.0, 30.0);
    std::uniform_real_distribution<double> rate(0.2, 5.0);
    const float steps[] = {kFrame, 1.0f / 30.0f, 0.05f, 0.1f, 0.0166f};
    for (int i = 0; i < 3000; ++i) {
        const double figure =
            i % 3 == 0 ? seconds(random) : (i % 3 == 1 ? 1.0 / rate(random) : rate(random) * 0.3);
        const float step = steps[static_cast<std::size_t>(i) % std::size(steps)];
        ExpectSameAsTheSteps(figure, step, kNoLimit);
        ExpectSameAsTheSteps(figure - StepByStep(0.0, step, 3), step, 40);
    }
}

// A float countdown (a cast's phases) is stepped as it always was, also where a count ends
// within four steps of its start, of its limit or of 0.
TEST(CountdownTest, AFloatFigureCountsAsTheStepsDo) {
    for (const float figure : {1.0f, 0.3f, 2.5f, 0.0f, -1.0f})
        for (const float step : {kFrame, 0.1f}) ExpectSameAsTheSteps(figure, step, 500);
    for (int k = 0; k <= 9; ++k)
        for (const std::uint64_t longest : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{4},
                                            std::uint64_t{5}, std::uint64_t{8}, std::uint64_t{9}, kNoLimit}) {
            const float figure = static_cast<float>(k) * kFrame;
            ExpectSameAsTheSteps(figure, kFrame, longest);
            ExpectSameAsTheSteps(std::nextafter(figure, 1.0f), kFrame, longest);
            ExpectSameAsTheSteps(std::nextafter(figure, -1.0f), kFrame, longest);
        }
    const float odd[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                         std::numeric_limits<float>::denorm_min(), 1e30f};
    for (const float figure : odd) ExpectSameAsTheSteps(figure, kFrame, 12);
    for (const float step : {0.0f, -kFrame, std::numeric_limits<float>::quiet_NaN(),
                             std::numeric_limits<float>::denorm_min(), 1e-30f})
        ExpectSameAsTheSteps(1.0f, step, 11);
    std::mt19937_64 random(20270104);
    std::uniform_real_distribution<float> seconds(0.0f, 3.0f);
    for (int i = 0; i < 3000; ++i) ExpectSameAsTheSteps(seconds(random), i % 2 ? kFrame : 0.01667f, kNoLimit);
}

} // namespace
} // namespace Vek::Module::Battle
