/*
 * Works out refusals, floating gain texts, icon and label places, and list filtering and order
 * from plain arguments. No call leaves state behind for the next, so the functions can run in any
 * order. EnhanceGains compares neighbouring levels of one piece, while HeroGains compares two
 * whole attribute lists and lets the caller's formula rework the difference before it is read.
 */
#include "items/equipwin/EquipRules.h"

#include "player/props/Prop.h"
#include "player/props/PropCalcUtils.h"
#include "player/props/PropId.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Vek::Module::Inventory::EquipRules {

namespace {
constexpr float kFirstDelay = 0.3f, kDelayStep = 0.3f;

constexpr SocketPlace kOne[] = {{203, -381}};
constexpr SocketPlace kTwo[] = {{130, -381}, {276, -381}};
constexpr SocketPlace kThree[] = {{86, -381}, {208, -381}, {330, -381}};
constexpr SocketPlace kFour[] = {{130, -337}, {276, -337}, {130, -425}, {276, -425}};
constexpr SocketPlace kFive[] = {{86, -337}, {208, -337}, {330, -337}, {86, -425}, {208, -425}};
constexpr SocketPlace kSix[] = {{86, -337}, {208, -337}, {330, -337}, {86, -425}, {208, -425}, {330, -425}};
// Indexed by the socket count itself, so entry 0 is the empty layout and the table must keep
// kMaxSockets + 1 entries.
constexpr std::span<const SocketPlace> kLayouts[] = {{}, kOne, kTwo, kThree, kFour, kFive, kSix};
} // namespace

// The level cap is tested first, so a request that fails both tests gets kLevelCapMessage. Level
// 30 on account level 30 is refused, and silver equal to the cost is enough.
std::optional<int> EnhanceRefusal(int enhanceLevel, int accountLevel, std::int64_t silver, int cost) {
    if (enhanceLevel >= accountLevel) return kLevelCapMessage;
    if (silver < cost) return kSilverShortMessage;
    return std::nullopt;
}

// The delay runs on across steps instead of restarting. Three levels with two changed attributes
// in each step give four texts, at 0.3, 0.6, 0.9 and 1.2 s.
std::vector<FloatText> EnhanceGains(const std::vector<PropList>& levels) {
    std::vector<FloatText> texts;
    float delay = kFirstDelay;
    // Starting at 1 keeps step - 1 in range, and an empty or single-entry list gives no texts.
    for (std::size_t step = 1; step < levels.size(); ++step) {
        const PropList& lower = levels[step - 1];
        for (const auto& prop : levels[step]) {
            if (!prop) continue;
            const auto same = std::find_if(lower.begin(), lower.end(), [&prop](const auto& old) {
                return old && old->id() == prop->id();
            });
            // An attribute that the lower level lacks is skipped, not shown as a gain from zero.
            if (same == lower.end() || (*same)->pvalue() == prop->pvalue()) continue;
            // The difference is floored, not the two values: 110.7 against 100.2 gives 10.
            const double gain = std::floor(prop->pvalue() - (*same)->pvalue());
            texts.push_back(
                {prop->Name() + Props::PlusValue(Props::Prop::GetValueStr(prop->config.get(), gain)), delay});
            delay += kDelayStep;
        }
    }
    return texts;
}

// With gains of 5 and 1 and a positive battle point gain, the lines start at 0.2, 0.7 and 1.2 s,
// the battle points last.
HeroGainLines HeroGains(const PropList& now, const PropList& cached, const DeriveProps& derive) {
    constexpr float kFirst = 0.2f, kStep = 0.5f;
    constexpr int kBattlePoints = Props::PropId::BattlePoints;
    Props::PropCalcUtils::Values gain;
    Props::PropCalcUtils::PropClear(gain);
    Props::PropCalcUtils::PropAdd(gain, now);
    Props::PropCalcUtils::PropMinus(gain, cached);
    // Must run before any value is read, as it changes the difference in place. Without a formula
    // the plain differences are shown.
    if (derive) derive(gain);
    HeroGainLines gains;
    float delay = kFirst;
    // Only attributes with a table row float.
    auto line = [&gains, &delay](const Props::Prop& shown) {
        gains.lines.push_back({shown.Name() + Props::PlusValue(Props::Prop::GetValueStr(
                                                  shown.config.get(), std::floor(shown.pvalue()))),
                               delay});
        delay += kStep;
    };
    auto withRow = [](int id, double value) {
        auto prop = Props::Prop::CreateInstance(id, value);
        return prop && prop->config ? prop : nullptr;
    };
    // The attribute table's display order: priority, then id.
    std::vector<Props::Prop::Ptr> shown;
    for (int id = 0; id < Props::PropId::MAX; ++id) {
        if (id == kBattlePoints) continue;
        const double value = gain[static_cast<std::size_t>(id)];
        // Tested before the row lookup, so an attribute without a table row can still set `rose`.
        // A gain of exactly 1 gets a line but does not set it.
        if (value > 1) gains.rose = true;
        if (value < 1) continue;
        if (auto prop = withRow(id, value)) shown.push_back(std::move(prop));
    }
    std::stable_sort(shown.begin(), shown.end(),
                     [](const auto& a, const auto& b) { return Props::Prop::sort(*a, *b) < 0; });
    for (const auto& prop : shown) line(*prop);
    if (gains.rose && gain[kBattlePoints] > 0)
        if (const auto points = withRow(kBattlePoints, gain[kBattlePoints])) line(*points);
    return gains;
}

std::span<const SocketPlace> SocketLayout(int count) {
    // Keeps a negative count from turning into a huge index in the cast below.
    if (count < 1) return {};
    return kLayouts[static_cast<std::size_t>(std::min(count, kMaxSockets))];
}

// Both levels are inclusive, and an absent levelCapFirst sets no condition.
bool EvolveOffered(bool hasEvolveRow, int accountLevel, int redopen, std::optional<int> levelCapFirst) {
    return hasEvolveRow && accountLevel >= redopen && (!levelCapFirst || accountLevel >= *levelCapFirst);
}

// The results are the outer edges of the pair, so `right` is where the right part ends, not where
// it starts. Centre 100 with widths 30 and 50 and gap 10 gives half 45, so 55 and 145.
PairPlace CentredPair(int centre, int leftWidth, int rightWidth, int gap) {
    const int half = (leftWidth + rightWidth + gap) / 2;
    return {centre - half, centre + half};
}

bool SelectFits(const SelectCandidate& piece, int slot, std::optional<int> wornGrade) {
    return piece.slotKind == slot && (!wornGrade || piece.grade > *wornGrade);
}

// Equal pieces compare false both ways, which the standard sorts require of their comparison.
bool SelectsBefore(const SelectCandidate& a, const SelectCandidate& b) {
    if (a.itemId != b.itemId) return a.itemId > b.itemId;
    return a.battlePoint > b.battlePoint;
}

} // namespace Vek::Module::Inventory::EquipRules
