/*
 * Supplies the small helpers that decide what the dungeon's windows write, tint and lay out. Text
 * and colour rules take plain values or a unit and return a result, so a window can apply them to
 * its own labels. StepIndex is the base for a unit's title and its name colour, which keeps the
 * two on the same step. Calls to the outside go through the hooks in TrialDupViewPorts, and an
 * unset hook is tolerated.
 */
#include "pve/trialdupview/TrialDupViewKit.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "pve/trialdup/TrialDupModel.h"
#include "pve/trialdup/TrialDupService.h"
#include "ui/util/ColorUtil.h"

#include <algorithm>
#include <array>

namespace Vek::Module::TrialDup {
namespace {

constexpr int kOpenLevelText = 147, kNotOpenedText = 564, kDotText = 128;
constexpr int kStepNamesConst = 824;
constexpr int kNotOfferedLevel = 1000;
constexpr int kOpenCaptionColor = 11, kClosedCaptionColor = 7;
constexpr std::array<int, 3> colorArr{1, 6, 9};

} // namespace

// The one shared set of hooks, built on the first call; it is returned by reference, so a hook set
// through it is seen by later callers.
TrialDupViewPorts& TrialDupViewPorts::Current() {
    static TrialDupViewPorts ports;
    return ports;
}

TrialDupService* Service() { return TrialDupService::instance; }

float Now() {
    const auto& now = TrialDupViewPorts::Current().now;
    return now ? now() : 0.f;
}

void ShowSysmsg(int id) {
    if (const auto& show = TrialDupViewPorts::Current().showSysmsg) show(id);
}

std::string BuildingCaption(bool open, int level, const std::string& chapterName) {
    // Tested before `open`, so a level above 1000 gives the not-opened text even for an open
    // chapter; level 1000 itself still counts as offered.
    if (level > kNotOfferedLevel) return Text(kNotOpenedText);
    if (open) return chapterName;
    return std::to_string(level) + Text(kOpenLevelText);
}

int BuildingCaptionColor(bool open, int level) {
    return open && level <= kNotOfferedLevel ? kOpenCaptionColor : kClosedCaptionColor;
}

std::size_t StepIndex(const TrialDupUintVO& unit) {
    const int index = unit.config ? BossIndex(unit.config->bossids.size(), unit.state) : -1;
    // A negative index becomes 0, so without a config the result is 0 although there is no boss to
    // index; callers compare it with their list's size first.
    return index < 0 ? 0 : static_cast<std::size_t>(index);
}

std::string UnitTitle(const TrialDupUintVO& unit) {
    std::string step;
    if (TrialDupService* service = Service()) {
        const auto names = service->Consts().GetStringValues(kStepNamesConst);
        const std::size_t index = StepIndex(unit);
        if (index < names.size()) step = names[index];
    }
    // The dot stays even when the step name or the unit's name is empty.
    return step + Text(kDotText) + (unit.config ? unit.config->name() : std::string());
}

int UnitNameColor(const TrialDupUintVO& unit) {
    // The index is capped at the last entry: step 1 gives colour 6, step 5 is cut to 2 and gives
    // 9.
    return colorArr[std::min(StepIndex(unit), colorArr.size() - 1)];
}

void SetLabelColor(Engine::GameObject* root, std::string_view path, int colorId) {
    const auto& colors = Utils::ColorUtil::COLOR_BY_ID();
    auto* label = root ? root->GetComponentAt<Engine::UILabel>(path) : nullptr;
    if (!label || colorId < 0 || colorId >= static_cast<int>(colors.size())) return;
    label->color = colors[static_cast<std::size_t>(colorId)];
}

UnitLayout LayoutOf(std::uint32_t state, std::size_t bossCount) {
    const auto steps = static_cast<std::uint32_t>(bossCount);
    // With three bosses, states 1 and 2 offer both buttons, state 3 only the sweep, and 0 or 4
    // fall through to the fight alone. The `state > 0` test matters in the second case too: a unit
    // without bosses at state 0 would otherwise count as fully passed.
    if (state > 0 && state < steps)
        return {.fight = true,
                .sweep = true,
                .countArea = true,
                .fightX = -87,
                .fightY = -219,
                .sweepX = 95,
                .sweepY = -219,
                .panelHeight = 550,
                .backgroundY = 0};
    if (state > 0 && state == steps)
        return {.sweep = true,
                .countArea = true,
                .sweepX = -6,
                .sweepY = -219,
                .panelHeight = 550,
                .backgroundY = 0};
    return {.fight = true, .fightX = -6, .fightY = -135, .panelHeight = 488, .backgroundY = 32.5f};
}

} // namespace Vek::Module::TrialDup
