/*
 * Computes the crystal countdown, costs and checks as pure functions: FromReport builds the state
 * and Tick advances it by a second.
 */
#include "items/forge/HeritageRules.h"

namespace Vek::Module::Forge::HeritageRules {

namespace {
int Entry(const std::vector<int>& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)]
                                                                       : 0;
}
} // namespace

Crystals FromReport(std::uint32_t lastHeritage, float sinceReport, int crystals, int daysPerCrystal) {
    Crystals state{.cd = static_cast<int>(static_cast<float>(lastHeritage) - sinceReport),
                   .showGemCount = crystals};
    // With 100 seconds reported 160 seconds ago, cd is -60; at 2 crystals and one day each, this
    // gives 3 crystals and 86340 seconds.
    if (state.cd < 0 && state.showGemCount < kCrystalSlots) {
        ++state.showGemCount;
        state.cd += daysPerCrystal * kSecondsPerDay;
    }
    return state;
}

Crystals Tick(Crystals crystals, int daysPerCrystal) {
    if (crystals.cd > 0) --crystals.cd;
    // A cd of 1 drops to 0 and brings the crystal in the same step. With all slots full it rests
    // at 0.
    if (crystals.cd == 0 && crystals.showGemCount < kCrystalSlots) {
        ++crystals.showGemCount;
        crystals.cd = daysPerCrystal * kSecondsPerDay;
    }
    return crystals;
}

int Cost(const std::vector<int>& byStepUp, const std::vector<int>& byLegendStep, int stepUp, int legendStep) {
    return Entry(byStepUp, stepUp) + Entry(byLegendStep, legendStep);
}

int RequestType(int freeTimes) { return freeTimes < 1 ? 1 : 0; }

int Refusal(int baseHeroId, int derivedHeroId) {
    // Tested first, so two unchosen heroes count as missing, not as the same.
    if (baseHeroId == 0 || derivedHeroId == 0) return kMissingHeroMessage;
    return baseHeroId == derivedHeroId ? kSameHeroMessage : 0;
}

} // namespace Vek::Module::Forge::HeritageRules
