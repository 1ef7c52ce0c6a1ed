#pragma once
// The second tournament's entry window (menu 360): the term and the schedule of the
// running stage, the four stage-1 flags and the final's sword that open the bracket
// window, and the ways to the hall of kings, the rewards and the rules. It tells the
// server when the player comes in and goes out.

#include "ui/framework/Window.h"

#include <functional>
#include <optional>
#include <string>

namespace Vek::Module::NationWar {

class GlobalPVPExService;

// What the entry window asks of the program; unset ports do nothing.
struct GlobalPVPExEntryPorts {
    std::function<GlobalPVPExService*()> service;
    // The schedule text of an activity row (GlobalPVPExSchedule's long form).
    std::function<std::string(int row, const std::string& prefix)> schedule;
    std::function<void(int id)> sysmsg;
    std::function<void(int menu, int parameter)> openMenuWith;
    std::function<void(int menu)> openMenu;
    std::function<void(int ruleType)> openRule;
    // Seconds of real time, for the click guard.
    std::function<double()> now;
    static GlobalPVPExEntryPorts& Current();
};

class GlobalPVPExEntryView : public Engine::CloneableComponent<GlobalPVPExEntryView, UI::Window> {
public:
    GlobalPVPExEntryView() = default;
    GlobalPVPExEntryView(const GlobalPVPExEntryView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GlobalPVPExEntryView"; }

    static constexpr int kMenuId = 360, kBracketMenu = 361, kRewardMenu = 240, kRewardType = 2,
                         kRuleType = 12;
    static constexpr int kNotOpenMessage = 814, kFinalNotYetMessage = 812;
    static constexpr long long kTitleText = 116, kTermText = 690, kStage1Prefix = 691, kStage2Prefix = 692,
                               kClosedText = 693;
    static constexpr double kClickGuardSeconds = 1.0;

    void UpdateView();
    // A flag of main group 1-4 (east, west, south, north), or the final's sword (5).
    void OnGroupClick(int mainGroup);
    void OnKingHallBtnClick();
    void OnRewardBtnClick();
    void OnRuleBtnClick();

protected:
    void Awake() override;
    void Start() override;

private:
    bool ClickPasses();
    std::optional<double> lastBtClickTime_;
};

void RegisterTournamentExTemplateComponents();

} // namespace Vek::Module::NationWar
