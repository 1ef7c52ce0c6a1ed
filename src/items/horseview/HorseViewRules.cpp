/*
 * Turns plain numbers and lists into the horse screen's answers, keeping no state between calls.
 * OpenSoulSlots runs before LockedSlotLevel, which needs its result, and SoulExperience checks its
 * level through LevelIndex. Gains reaches beyond its arguments for the hero formula and the
 * attribute configuration, and builds its texts with the two helpers at the top.
 */
#include "items/horseview/HorseViewRules.h"

#include "heroes/core/HeroPropCalculator.h"
#include "player/props/Prop.h"
#include "player/props/PropConfig.h"
#include "player/props/PropId.h"

#include <algorithm>
#include <cmath>

namespace Vek::Module::Horse::HorseViewRules {

namespace {
constexpr int kAttributes = 128;
constexpr float kFirstDelay = 0.2f, kDelayStep = 0.5f;

// Repeated ids add up. Null entries and ids outside 0 to 127 are dropped, so the result can be
// indexed by any id from 0 up to kAttributes − 1.
std::vector<double> Sum(const PropList& list) {
    std::vector<double> values(kAttributes, 0.0);
    for (const auto& prop : list)
        if (prop && prop->id() >= 0 && prop->id() < kAttributes)
            values[static_cast<std::size_t>(prop->id())] += prop->pvalue();
    return values;
}

std::string Line(const Props::Prop& prop, double gain) {
    return prop.Name() + Props::PlusValue(Props::Prop::GetValueStr(prop.config.get(), std::floor(gain)));
}
} // namespace

SoulSlots OpenSoulSlots(int colour, std::span<const std::int32_t> byColour,
                        std::span<const std::int32_t> unlockLevels, int accountLevel) {
    SoulSlots slots;
    // The count stops at the first level not reached, so the list must ascend. With unlock levels
    // 60, 80, 100 and account level 85 the offset is 2. Colour 4 then reads byColour[2], and an
    // entry of 3 there gives 5 open slots.
    for (const std::int32_t level : unlockLevels) {
        if (accountLevel < level) break;
        ++slots.levelOffset;
    }
    const int base = byColour.empty() ? 0
                                      : byColour[static_cast<std::size_t>(std::clamp(
                                            colour - 2, 0, static_cast<int>(byColour.size()) - 1))];
    slots.open = base + slots.levelOffset;
    return slots;
}

std::optional<int> LockedSlotLevel(int slot, const SoulSlots& slots,
                                   std::span<const std::int32_t> unlockLevels) {
    if (unlockLevels.empty()) return std::nullopt;
    // open − levelOffset is the colour's share, so k counts the slots past it. With 3 by colour
    // and an offset of 2, slot 5 gives 5 + 2 − 5 = 2, the third unlock level.
    const int k =
        std::clamp(slot + slots.levelOffset - slots.open, 0, static_cast<int>(unlockLevels.size()) - 1);
    return unlockLevels[static_cast<std::size_t>(k)];
}

std::string LevelMark(int level) { return level >= 2 ? "+" + std::to_string(level) : std::string(); }

bool SoulTypeFitted(std::span<const int> fittedTypes, int itemType) {
    return std::find(fittedTypes.begin(), fittedTypes.end(), itemType) != fittedTypes.end();
}

bool BetterSoul(int candidateColour, std::int64_t candidateExp, int fittedColour, std::int64_t fittedExp) {
    return candidateColour > fittedColour || (candidateColour == fittedColour && candidateExp > fittedExp);
}

std::uint32_t FittedSoulTypeMask(std::uint64_t soulDetail) {
    constexpr int kSlotBytes = 8;
    std::uint32_t mask = 0;
    // A zero byte is an empty slot and sets no bit. The word 0x0203 holds types 3 and 2, so bits 3
    // and 2 are set and the mask is 12.
    for (int slot = 0; slot < kSlotBytes; ++slot)
        if (const auto type = static_cast<std::uint8_t>(soulDetail >> (8 * slot)); type != 0)
            mask |= 1u << (type & 15u);
    return mask;
}

GainLines Gains(const PropList& now, const PropList& cached) {
    // Each list goes through the formula on its own: the formula's floors (the attack
    // speed's 20 among them) would otherwise show as a gain of every change.
    std::vector<double> gains = Sum(now);
    std::vector<double> before = Sum(cached);
    Hero::HeroPropCalculator::Calculate(gains, 0, 0, Hero::HeroType::None);
    Hero::HeroPropCalculator::Calculate(before, 0, 0, Hero::HeroType::None);
    for (std::size_t id = 0; id < gains.size(); ++id) gains[id] -= before[id];
    constexpr int kBattlePoints = Props::PropId::BattlePoints;

    GainLines result;
    float delay = kFirstDelay;
    for (const int id : Props::PropConfig::PropSorted()) {
        if (id == kBattlePoints || id < 0 || id >= kAttributes) continue;
        const double gain = gains[static_cast<std::size_t>(id)];
        // A gain of exactly 1 gets a line but leaves rose false. A gain of 1.6 sets rose, and Line
        // floors it to 1.
        if (gain > 1) result.rose = true;
        if (gain < 1) continue;
        const auto prop = Props::Prop::CreateInstance(id, gain);
        // An attribute without configuration takes no delay step either, so the lines that remain
        // still start at 0.2, 0.7, 1.2 and so on.
        if (!prop->config) continue;
        result.lines.push_back({Line(*prop, gain), delay});
        delay += kDelayStep;
    }
    if (result.rose && gains[kBattlePoints] > 0)
        if (const auto points = Props::Prop::CreateInstance(kBattlePoints, gains[kBattlePoints]);
            points->config)
            result.lines.push_back({Line(*points, points->pvalue()), delay});
    return result;
}

std::optional<std::size_t> LevelIndex(int level, std::size_t count) {
    // Level 0 has to be refused before the subtraction, where it would wrap to a huge index. With
    // a count of 5, level 5 gives index 4 and level 6 gives none.
    if (level < 1 || static_cast<std::size_t>(level) > count) return std::nullopt;
    return static_cast<std::size_t>(level - 1);
}

// Expects ascending thresholds. With 0, 100, 300 an experience of 150 stops at index 2 and returns
// 2, while 400 passes all three and returns 3. An empty list returns 0.
int PreviewLevel(std::span<const std::int32_t> exps, std::int64_t experience) {
    for (std::size_t i = 0; i < exps.size(); ++i)
        if (exps[i] >= experience) return std::max<int>(1, static_cast<int>(i));
    return static_cast<int>(exps.size());
}

std::optional<ExperienceProgress> SoulExperience(std::span<const std::int32_t> exps, int level,
                                                 std::int64_t experience) {
    const auto base = LevelIndex(level, exps.size());
    if (!base) return std::nullopt;
    // At the top level next equals the base, so the span is 0 and nothing is returned. With
    // thresholds 0, 100, 300, level 2 and experience 150 give 50 done of a span of 200.
    const std::size_t next = std::min(*base + 1, exps.size() - 1);
    const std::int64_t span = static_cast<std::int64_t>(exps[next]) - exps[*base];
    if (span <= 0) return std::nullopt;
    return ExperienceProgress{.done = experience - exps[*base], .span = span};
}

GrowthButtons GrowthButtonsFor(const GrowthHorse& horse, int lordLevel, std::optional<int> awakeButtonLevel,
                               bool otherPlayer) {
    if (otherPlayer || horse.stars < kGrowthStars || !awakeButtonLevel || lordLevel < *awakeButtonLevel)
        return {};
    // A horse that qualifies here but has a second skill gets neither button. At lord level 219
    // the same horse fails this test and gets the plain one.
    if (horse.holeCount.value_or(0) >= kGoldAwakeHoles && lordLevel >= kGoldAwakeButtonLevel)
        return {.awake = false, .goldAwake = horse.secSkill < 1};
    return {.awake = true, .goldAwake = false};
}

RefineCaption RefineCaptionFor(std::optional<int> awakeLevel) {
    constexpr int kGoldAwakeLevel = 5;
    if (awakeLevel.value_or(0) > kGoldAwakeLevel) return {"horseConciseGold", -5};
    return {"horseConcise", 0};
}

std::string Filled(std::string format, std::initializer_list<std::string> values) {
    std::size_t place = 0;
    // A value fills only the first place with its number. If that place is absent the value is
    // skipped, but its number is still used up.
    for (const std::string& value : values) {
        const std::string mark = "{" + std::to_string(place++) + "}";
        if (const std::size_t at = format.find(mark); at != std::string::npos)
            format.replace(at, mark.size(), value);
    }
    return format;
}

} // namespace Vek::Module::Horse::HorseViewRules
