#pragma once
// The rules of the legend mould window that depend on numbers only: where the step
// column scrolls, which stage the main button offers with which caption or tip, where
// the cost row starts, what the element refine window and an element click refuse, and
// the name of an element's level.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Module::LegendEquip {

// The legend boss window's difficulty buttons from the first boss of each difficulty
// (opening levels in table order, difficulties numbered from 1): the highest open
// difficulty, the level of the next one to open (0 when all are open) and the list
// positions that get a button (every open difficulty and the next one).
struct DifficultyButtons {
    int openMaxIndex = 0;
    int nextOpenLevel = 0;
    std::vector<std::size_t> shown;
};
DifficultyButtons PlanDifficultyButtons(const std::vector<int>& difficulties,
                                        const std::vector<int>& openLevels, int accountLevel);

struct ColumnPlace {
    float clipY;
    float x, y;
};

// The step column's clip offset and position for the hero's equipment step, or nothing
// when the column stays where it is (clip offset `clipY` now).
std::optional<ColumnPlace> StepColumnPlace(int equipStep, float clipY);

// Captions and tips of the stage panel, by their index in its label list.
enum class StageLabel {
    Build = 0,
    Forge = 1,
    Step = 2,
    UnsealGate = 3,
    NotLegend = 4,
    Unseal = 5,
    Quench = 6,
    QuenchFull = 7
};
enum class StageCost { None, Forge, StepRecord, Unseal, Quench };

struct StageFacts {
    bool activated = false, legend = false, unsealOpen = false, hasUnsealRow = false, hasQuenchRow = false;
    int equipStep = 0, stepNum = 0, refine = 0, refineStep = 0, forgeLevel = 0;
    // The step record at this forge level: its forge level (0 for none) and step.
    int recordForgeLevel = 0, recordStep = 0;
    // The account level the confinement asks for the next forge level, 0 for none.
    int confine = 0;
};

struct StageButton {
    bool shown = false;
    StageLabel caption = StageLabel::Build;
    std::optional<StageLabel> tip;
    // The level tip of text 733 + confine + 734 instead of a label tip.
    int confineTip = 0;
    bool costShown = false;
    StageCost cost = StageCost::None;
};

StageButton DecideStageButton(const StageFacts& facts);

// The x of the cost row: forge costs by their entry count; steps also by their copies.
float ForgeCostX(int materials);
float StepCostX(int materials, int cardEntries, int firstCardCount);
// Hero copies a step or unseal needs at least: 2 with several entries or one of 2.
int NeededCopies(int cardEntries, int firstCardCount);

// The letter spacing of the stage button's caption: wide for one or two characters.
int CaptionSpacing(std::string_view caption);

// The refine window's refusal (a system message) or 0 to send: an element below 10,
// then the fighting heroes' refine steps, then the materials.
int RefineRefusal(int elementLevel, bool refineOpen, bool materialsOwned);
// An element click: nothing (false) at the step limit or for another player's hero;
// message 2323 for an element lit in this step; else the window opens.
struct ElementClick {
    bool opens = false;
    int message = 0;
};
ElementClick ClickElement(bool other, int elementLevel, int refineStepLimit, int exe, int refine);
// An element's level: the refine step while unlit, one above (at most the limit) once lit.
int ElementLevelOf(int refine, bool lit, int refineStepLimit);
// The name of an element level (1 up); empty past the list instead of reading beyond it.
std::string ElementLevelName(const std::vector<std::string>& names, int elementLevel);

} // namespace Vek::Module::LegendEquip
