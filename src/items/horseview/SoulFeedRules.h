#pragma once
// The soul feeding window's arithmetic: the level an experience reaches, the preview of the
// chosen experience, the automatic choice that adds pack items until the soul gains one
// level, the colour cap of that choice, and the account level a target level waits for.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Vek::Module::Horse::SoulFeedRules {

inline constexpr int kTopLevelMessage = 373, kNothingChosenMessage = 375, kNothingFitsMessage = 376,
                     kAlreadyLevelsMessage = 383, kEnoughMessage = 384, kConfinedMessage = 387;

// The number of leading thresholds not above the experience.
int NextLevel(std::span<const std::int32_t> exps, std::int64_t experience);

// The experience line of a total: the experience within its level and the span of that
// level (both 0 past the last threshold).
struct LevelSpan {
    std::int64_t within = 0;
    std::int64_t span = 0;
};
LevelSpan SpanOf(std::span<const std::int32_t> exps, std::int64_t experience);

// The bar position of a total: its level plus the fraction of that level's span it holds
// (no fraction past the last threshold).
float Position(std::span<const std::int32_t> exps, std::int64_t experience);

// The two bars of the preview: the present experience and the previewed total. A preview
// that lands on the present bar's level shows just below it, so the preview bar reads as
// a whole layer rather than an empty one.
struct BarPositions {
    float present = 0.f;
    float preview = 0.f;
};
BarPositions Bars(std::span<const std::int32_t> exps, std::int64_t experience, std::int64_t added);

// The "{0}/{1}" line of the preview for the soul's experience, its level and the added
// experience; empty once the total reaches the last threshold (the top-level text shows).
// A total landing exactly on a threshold above the level shows the span of the level it
// reaches, full.
std::optional<LevelSpan> PreviewLine(std::span<const std::int32_t> exps, std::int64_t experience, int level,
                                     std::int64_t added);

// One item of the grid as the automatic choice weighs it.
struct Candidate {
    std::int64_t experience = 0;
    int colour = 0;
    bool experienceSoul = false;
    bool selected = false;
};
struct AutoChoice {
    // Grid indices taken, in grid order.
    std::vector<std::size_t> taken;
    // Every candidate overshoots: the first one, to be chosen by hand.
    std::optional<std::size_t> remembered;
    // The system message that refuses the choice, if any.
    std::optional<int> refusal;
    // The level the choice reaches, which the window keeps for its top-level test; none
    // when the soul is at the top already (the window keeps the level it had).
    std::optional<int> levelNow;
};
// Adds items in grid order until the soul gains one level, never taking one that would
// carry it past the next level; souls above `autocolor` are skipped, experience souls
// never. `levels` is the number of level attributes of the soul's row.
AutoChoice AutoSelect(std::span<const Candidate> grid, std::span<const std::int32_t> exps,
                      std::int64_t experience, std::int64_t added, int level, int levels, int levelNow,
                      int autocolor);

// The colour cap: the entry of `colours` at the last of the leading `levels` the account
// has reached; `previous` below the first.
int AutoColour(std::span<const std::int32_t> levels, std::span<const std::int32_t> colours, int accountLevel,
               int previous);

// The account level that target level `target` waits for: while bit 2 of the account's
// level limit flags is set, the first `levelseq` entry the account is below whose
// `paramseq` entry the target reaches; 0 when none.
int ConfineLevel(std::uint32_t levelLimit, std::span<const std::int32_t> levelseq,
                 std::span<const std::int32_t> paramseq, int accountLevel, int target);

} // namespace Vek::Module::Horse::SoulFeedRules
