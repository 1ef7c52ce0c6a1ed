/*
 * Answers the hero window's questions from plain values alone, without touching models or nodes
 * and without keeping state between calls. The avatar functions share one test of an id against a
 * 64-bit word, and the others each stand alone. Callers gather the numbers first and then apply
 * the result themselves.
 */
#include "heroes/window/HeroWindowRules.h"

#include <algorithm>

namespace Vek::Module::Hero {

namespace {
// The range check comes before the shift because shifting a 64-bit word by a negative count or by
// 64 and more is undefined. Id 1 reads bit 0 and id 64 reads bit 63.
bool Owned(std::uint64_t bits, int avatarId) {
    return avatarId >= 1 && avatarId <= 64 && (bits >> (avatarId - 1) & 1u) != 0;
}
} // namespace

bool HasLegendTab(bool ownHero, int tablePotential) {
    return ownHero && tablePotential >= kLegendTabPotential;
}

int TabAfterSelect(int curtab, bool ownHero, int tablePotential) {
    return curtab == kLegendTab && !HasLegendTab(ownHero, tablePotential) ? 0 : curtab;
}

// Steps through the list from the current position, skipping avatars that are not owned, and stops
// at 0 at the latest, so the loop ends even when none is owned. With avatars {5, 9, 12}, of which
// 5 and 12 are owned, position 1 leads to 3 (take off 5, put on 12), and the next press leads to 0
// (take off 12, put on nothing).
AvatarPress NextAvatar(const std::vector<int>& avatars, int current, std::uint64_t owned) {
    const int n = static_cast<int>(avatars.size());
    // A position outside the list, such as one left from a hero with more avatars, counts as the
    // default picture.
    const int from = current >= 0 && current <= n ? current : 0;
    int c = from;
    do {
        c = (c + 1) % (n + 1);
    } while (c != 0 && !Owned(owned, avatars[static_cast<std::size_t>(c - 1)]));
    AvatarPress press{.position = c};
    if (from != 0) press.takeOff = avatars[static_cast<std::size_t>(from - 1)];
    if (c != 0) press.putOn = avatars[static_cast<std::size_t>(c - 1)];
    return press;
}

// List order decides, not the id: with {9, 4} both activated the answer is 1, for id 9.
int ActivatedAvatarPosition(const std::vector<int>& avatars, std::uint64_t activated) {
    const auto it =
        std::find_if(avatars.begin(), avatars.end(), [activated](int id) { return Owned(activated, id); });
    return it == avatars.end() ? 0 : static_cast<int>(it - avatars.begin()) + 1;
}

bool OwnsAnyAvatar(const std::vector<int>& avatars, std::uint64_t owned) {
    return std::any_of(avatars.begin(), avatars.end(), [owned](int id) { return Owned(owned, id); });
}

std::optional<UpstepRefusal> FirstUpstepRefusal(const UpstepLimits& limits, const UpstepHolding& holding) {
    if (holding.accountLevel < limits.userLevel) return UpstepRefusal::AccountLevel;
    if (holding.potential < limits.potential) return UpstepRefusal::Potential;
    // An empty stepDes switches the roster condition off, whatever the count is.
    if (!limits.stepDes.empty() && holding.rosterAtStepLimit < kRosterStepHeroes)
        return UpstepRefusal::RosterSteps;
    if (holding.violetStage < limits.violeStepLimit) return UpstepRefusal::Violet;
    if (holding.carmotLevel < limits.carmotLimit) return UpstepRefusal::Carmot;
    // Unlike the checks above, this one refuses low values inclusively: with darkLimit 2, 1 and 2
    // are refused while 0 and 3 pass.
    if (holding.darkDestiny >= 1 && holding.darkDestiny <= limits.darkLimit) return UpstepRefusal::Dark;
    return std::nullopt;
}

// Member indices are turned into line points, which differ by diagram type. For type 2, active {2}
// gives 1 to 3 and {0} gives 0 to 1; for type 3, {3} gives 2 to 4 and {0} gives 0 to 2.
std::optional<YokeLine> YokeLineSpan(int type, const std::vector<int>& activeIndices) {
    if (activeIndices.empty()) return std::nullopt;
    const auto [low, high] = std::minmax_element(activeIndices.begin(), activeIndices.end());
    const int lo = *low, hi = *high;
    switch (type) {
        case 1:
            return YokeLine{.start = lo, .end = hi + 1};
        case 2:
            return YokeLine{.start = lo == 2 ? 1 : lo, .end = hi <= 1 ? 1 : hi + 1};
        case 3:
            return YokeLine{.start = lo == 2 || lo == 3 ? 2 : lo, .end = hi <= 1 ? 2 : hi + 1};
        default:
            return YokeLine{.start = lo, .end = hi};
    }
}

// Even indices go left and odd ones right, and the integer division gives the row: index 3 lands
// at (16, -20).
CellPlace SkillCellPlace(int index) {
    return {.x = index % 2 == 0 ? -199.f : 16.f, .y = 75.f - static_cast<float>(index / 2) * 95.f};
}

std::string LegendProgressLine(const std::string& before, int step, int stepMax, const std::string& after) {
    return before + std::to_string(step) + "/" + std::to_string(stepMax) + after;
}

} // namespace Vek::Module::Hero
