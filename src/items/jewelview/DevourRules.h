#pragma once
// The devour window's arithmetic: where the picked jewels' experience takes the target
// on the experience table T (constant 64), the lord-level cap of a level, and the
// automatic pick that stops at the next level.

#include <cstdint>
#include <string>
#include <vector>

namespace Vek::Module::Inventory {

struct DevourPreview {
    int current = 0;   // j: the level of the target's own experience
    int target = 0;    // i: the level the picks reach
    double bar0 = 0;   // v: the current fractional level
    double bar1 = 0;   // w: the previewed fractional level
    bool full = false; // the picks reach the top of T
    int spanDone = 0;  // d, or the whole span of the level reached exactly
    int span = 0;      // g, likewise
    int gain = 0;      // G

    // A = the target's total experience, G = the picks', level = the target's level.
    static DevourPreview Of(const std::vector<std::int32_t>& T, int A, int G, int level);
};

struct DevourRules {
    static constexpr std::uint32_t kConfineBit = 2;

    // The number of leading entries of T at or below the experience.
    static int LevelOf(const std::vector<std::int32_t>& T, std::int64_t experience);
    // The lord level that level L waits for (0: none): bit 1 of the level caps, then the
    // first pair with L at or past its item level and the lord below its lord level.
    static int TargetConfine(std::uint32_t levelLimit, int lordLevel,
                             const std::vector<std::int32_t>* levelseq,
                             const std::vector<std::int32_t>* paramseq, int L);
    // The candidates (least experience first) picked until the need is met.
    static std::vector<std::size_t> AutoPick(int need, const std::vector<int>& candidates);
};

} // namespace Vek::Module::Inventory
