/*
 * Works out soul levels from a table of running experience totals, without keeping any state.
 * NextLevel is the base that the span, bar, preview and automatic choice functions build on, so
 * they agree on where a level starts. The thresholds must ascend, because the count stops at the
 * first one above the experience.
 */
#include "items/horseview/SoulFeedRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vek::Module::Horse::SoulFeedRules {

namespace {
constexpr std::uint32_t kConfineFlag = 4;
}

int NextLevel(std::span<const std::int32_t> exps, std::int64_t experience) {
    int level = 0;
    // With thresholds 100, 300, 600, an experience of 99 gives level 0, 100 gives 1, and 600 gives
    // 3, the table's size, which stands for the top.
    while (static_cast<std::size_t>(level) < exps.size() &&
           exps[static_cast<std::size_t>(level)] <= experience)
        ++level;
    return level;
}

LevelSpan SpanOf(std::span<const std::int32_t> exps, std::int64_t experience) {
    const auto k = static_cast<std::size_t>(NextLevel(exps, experience));
    if (k >= exps.size()) return {};
    // Thresholds are totals, so the previous one is taken off: in 100, 300, 600 an experience of
    // 350 gives 50 of 300.
    const std::int64_t base = k == 0 ? 0 : exps[k - 1];
    return {experience - base, exps[k] - base};
}

float Position(std::span<const std::int32_t> exps, std::int64_t experience) {
    const LevelSpan line = SpanOf(exps, experience);
    const float fraction =
        line.span == 0 ? 0.f : static_cast<float>(line.within) / static_cast<float>(line.span);
    return static_cast<float>(NextLevel(exps, experience)) + fraction;
}

BarPositions Bars(std::span<const std::int32_t> exps, std::int64_t experience, std::int64_t added) {
    constexpr float kEpsilon = std::numeric_limits<float>::epsilon();
    const float present = Position(exps, experience);
    float preview = Position(exps, experience + added);
    if (preview - std::floor(present) < kEpsilon) preview = std::floor(present) - kEpsilon;
    return {present, preview};
}

std::optional<LevelSpan> PreviewLine(std::span<const std::int32_t> exps, std::int64_t experience, int level,
                                     std::int64_t added) {
    const std::int64_t total = experience + added;
    const int toLevel = NextLevel(exps, total);
    if (added != 0 && static_cast<std::size_t>(toLevel) == exps.size()) return std::nullopt;
    const LevelSpan line = SpanOf(exps, total);
    if (added == 0 || line.within != 0 || level >= toLevel) return line;
    const auto reached = static_cast<std::size_t>(toLevel);
    // The gap is that of the level just filled. With thresholds 100, 300, 600, going from 250 to
    // 300 gives 300 - 100 = 200, shown as 200/200 and not 0/300.
    const std::int64_t gap = reached >= 2 ? exps[reached - 1] - exps[reached - 2] : exps[0];
    return LevelSpan{gap, gap};
}

AutoChoice AutoSelect(std::span<const Candidate> grid, std::span<const std::int32_t> exps,
                      std::int64_t experience, std::int64_t added, int level, int levels, int levelNow,
                      int autocolor) {
    AutoChoice choice;
    if (levelNow >= levels || level >= levels) {
        choice.refusal = kTopLevelMessage;
        return choice;
    }
    std::int64_t running = experience + added;
    choice.levelNow = NextLevel(exps, running);
    if (*choice.levelNow - level >= 1) {
        choice.refusal = kAlreadyLevelsMessage;
        return choice;
    }
    for (std::size_t i = 0; i < grid.size(); ++i) {
        const Candidate& item = grid[i];
        // Selected items are passed over so that none is taken twice.
        if (item.selected || (!item.experienceSoul && item.colour > autocolor)) continue;
        // With thresholds 100, 300, 600, level 0, a running total of 50 and items of 30, 400 and
        // 40, the 30 is taken, the 400 would reach level 2 and is remembered, and the 40 makes
        // 120, which ends the loop. So remembered can be set beside a non-empty taken.
        if (NextLevel(exps, running + item.experience) - level <= 1) {
            choice.taken.push_back(i);
            running += item.experience;
        } else if (!choice.remembered) {
            choice.remembered = i;
        }
        choice.levelNow = NextLevel(exps, running);
        if (*choice.levelNow - level >= 1) break;
    }
    if (choice.taken.empty() && !choice.remembered) choice.refusal = kNothingFitsMessage;
    return choice;
}

int AutoColour(std::span<const std::int32_t> levels, std::span<const std::int32_t> colours, int accountLevel,
               int previous) {
    int colour = previous;
    // Stops at the first level not reached, so levels must ascend. Levels 1, 30, 60 with colours
    // 3, 4, 5 give 4 for account level 45.
    for (std::size_t i = 0; i < levels.size() && i < colours.size() && accountLevel >= levels[i]; ++i)
        colour = colours[i];
    return colour;
}

int ConfineLevel(std::uint32_t levelLimit, std::span<const std::int32_t> levelseq,
                 std::span<const std::int32_t> paramseq, int accountLevel, int target) {
    if ((levelLimit & kConfineFlag) == 0) return 0;
    // With levelseq 40, 60 and paramseq 5, 10, an account at 50 aiming for 10 passes the first
    // pair and is held by the second, giving 60.
    for (std::size_t i = 0; i < levelseq.size() && i < paramseq.size(); ++i)
        if (target >= paramseq[i] && accountLevel < levelseq[i]) return levelseq[i];
    return 0;
}

} // namespace Vek::Module::Horse::SoulFeedRules
