/*
 * Turns plain numbers into display decisions for the window: which buttons to list, where columns
 * and cost rows sit, and which caption, tip or message number applies. The functions keep no state
 * between calls and touch no interface objects, so the caller gathers the facts first and applies
 * the returned values itself. The step cost position builds on the copy count rule; the others
 * stand alone. Refusals come back as message numbers, with 0 meaning none.
 */
#include "items/legendeqview/LegendEqScreenRules.h"

#include <algorithm>
#include <cmath>

namespace Vek::Module::LegendEquip {
namespace {

constexpr int kElementFull = 10, kShortCaptionSpacing = 10;
constexpr int kElementNotFull = 2321, kFightersBelow = 2322, kMaterialsShort = 5, kLitThisStep = 2323;

} // namespace

DifficultyButtons PlanDifficultyButtons(const std::vector<int>& difficulties,
                                        const std::vector<int>& openLevels, int accountLevel) {
    DifficultyButtons plan;
    const std::size_t count = std::min(difficulties.size(), openLevels.size());
    for (std::size_t i = 0; i < count; ++i)
        if (accountLevel >= openLevels[i]) plan.openMaxIndex = difficulties[i];
    // Difficulties count from 1, so the highest open one, used as an index, lands on the next
    // entry. Levels 30, 50, 70 at account level 35 give index 1, next level 50 and positions 0 and
    // 1 shown; with all three open, index 3 is past the end and the level stays 0.
    if (plan.openMaxIndex >= 0 && static_cast<std::size_t>(plan.openMaxIndex) < count)
        plan.nextOpenLevel = openLevels[static_cast<std::size_t>(plan.openMaxIndex)];
    for (std::size_t i = 0; i < count; ++i)
        if (plan.nextOpenLevel == 0 || plan.nextOpenLevel >= openLevels[i]) plan.shown.push_back(i);
    return plan;
}

std::optional<ColumnPlace> StepColumnPlace(int equipStep, float clipY) {
    if (equipStep > 5) {
        // Step 7 gives a clip offset of -200 and a y of -44, so the two move in opposite
        // directions.
        const float offset = 500.f - 100.f * static_cast<float>(equipStep);
        return ColumnPlace{offset, -1.f, -(offset + 11.f + 233.f)};
    }
    const auto row = static_cast<int>(std::nearbyint(clipY / -100.f));
    // At a clip offset of -200 the row is 2: step 4 leaves the column alone, step 3 sends it back
    // to the top.
    if (row + 1 < equipStep) return std::nullopt;
    return ColumnPlace{-2.f, -1.f, -13.f};
}

// The checks run from the earliest stage to the latest, and each returns at once, so later ones
// can rely on the earlier ones having passed.
StageButton DecideStageButton(const StageFacts& f) {
    StageButton button;
    button.costShown = f.equipStep < f.stepNum;
    if (!f.activated) {
        button.shown = true;
        button.caption = StageLabel::Build;
        button.cost = StageCost::Forge;
        return button;
    }
    if (!f.legend) {
        button.caption = StageLabel::Build;
        button.tip = StageLabel::NotLegend;
        button.cost = StageCost::Forge;
        return button;
    }
    if (f.equipStep >= f.stepNum && f.refine == 0) {
        if (!f.unsealOpen) {
            button.caption = StageLabel::Build;
            button.tip = StageLabel::UnsealGate;
            return button;
        }
        button.shown = true;
        button.caption = StageLabel::Unseal;
        // Full steps made this false above, yet unsealing has its own cost to show.
        button.costShown = true;
        button.cost = f.hasUnsealRow ? StageCost::Unseal : StageCost::None;
        return button;
    }
    if (f.refine == 0) {
        // A record level of 0 means no record, so it must not match a forge level of 0.
        if (f.recordForgeLevel != 0 && f.recordForgeLevel == f.forgeLevel && f.equipStep != f.recordStep) {
            button.shown = true;
            button.caption = StageLabel::Step;
            button.cost = StageCost::StepRecord;
            return button;
        }
        button.caption = StageLabel::Forge;
        button.shown = f.confine < 1;
        if (!button.shown) button.confineTip = f.confine;
        button.cost = StageCost::Forge;
        return button;
    }
    button.costShown = f.refine < f.refineStep;
    button.caption = StageLabel::Quench;
    if (f.refine >= f.refineStep) {
        button.tip = StageLabel::QuenchFull;
        return button;
    }
    if (!f.hasQuenchRow) return button;
    button.shown = true;
    button.cost = StageCost::Quench;
    return button;
}

float ForgeCostX(int materials) { return 144.f - 36.f * static_cast<float>(materials); }

int NeededCopies(int cardEntries, int firstCardCount) {
    return cardEntries > 1 || (cardEntries == 1 && firstCardCount == 2) ? 2 : 1;
}

float StepCostX(int materials, int cardEntries, int firstCardCount) {
    const float start = NeededCopies(cardEntries, firstCardCount) == 2 ? 72.f : 108.f;
    return start - 36.f * static_cast<float>(materials);
}

int CaptionSpacing(std::string_view caption) {
    int characters = 0;
    // Counts UTF-8 characters by skipping continuation bytes: two three-byte characters count as
    // 2, not 6, and get the wide spacing.
    for (const char c : caption)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
    return characters < 3 ? kShortCaptionSpacing : 0;
}

int RefineRefusal(int elementLevel, bool refineOpen, bool materialsOwned) {
    if (elementLevel != kElementFull) return kElementNotFull;
    if (!refineOpen) return kFightersBelow;
    return materialsOwned ? 0 : kMaterialsShort;
}

ElementClick ClickElement(bool other, int elementLevel, int refineStepLimit, int exe, int refine) {
    if (other || elementLevel >= refineStepLimit) return {};
    // With refine 3 and level 4 the element is already lit, so exe 0 yields the message; any other
    // exe opens the window.
    if (exe == 0 && refine < elementLevel) return {false, kLitThisStep};
    return {true, 0};
}

int ElementLevelOf(int refine, bool lit, int refineStepLimit) {
    return lit ? std::min(refine + 1, refineStepLimit) : refine;
}

std::string ElementLevelName(const std::vector<std::string>& names, int elementLevel) {
    // Level 0 becomes index -1, which the signed comparison turns into an empty name.
    const int index = elementLevel - 1;
    return index >= 0 && index < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(index)]
                                                                : std::string();
}

} // namespace Vek::Module::LegendEquip
