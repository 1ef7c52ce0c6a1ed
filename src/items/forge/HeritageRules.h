#pragma once
// The heritage window's arithmetic: the crystal countdown from the last report and its
// one-second steps, the cost of a heritage, the request type and the choice checks.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Vek::Module::Forge::HeritageRules {

inline constexpr int kCrystalSlots = 5, kSecondsPerDay = 86400;
inline constexpr int kStepUpCostConst = 613, kLegendCostConst = 614, kDerivedHeroesConst = 615;
inline constexpr int kMissingHeroMessage = 851, kSameHeroMessage = 850, kCountdownText = 684, kRule = 8;

struct Crystals {
    int cd = 0;           // seconds to the next crystal
    int showGemCount = 0; // crystals shown
};

// From the last report: `lastHeritage` seconds to go when it came, `sinceReport` seconds
// ago. A countdown already passed shows the crystal it brought, unless all five are shown.
Crystals FromReport(std::uint32_t lastHeritage, float sinceReport, int crystals, int daysPerCrystal);
// One second of the countdown; reaching 0 brings a crystal and starts the next day count.
Crystals Tick(Crystals crystals, int daysPerCrystal);
// Entry [step-up level] of the first cost list plus entry [legend step] of the second;
// an entry past a list's end costs nothing.
int Cost(const std::vector<int>& byStepUp, const std::vector<int>& byLegendStep, int stepUp, int legendStep);
// 1 once no free heritage is left: the crystals pay.
int RequestType(int freeTimes);
// The system message that refuses a choice, 0 when both heroes are chosen and differ.
int Refusal(int baseHeroId, int derivedHeroId);
// Whether a picker's icons drag its list: the derived picker's always, the base
// picker's only past three heroes (fewer fit in its view).
inline bool IconsDrag(bool isBase, std::size_t heroes) { return !isBase || heroes > 3; }

} // namespace Vek::Module::Forge::HeritageRules
