#pragma once
// The second tournament's entry window (menu 360): the term and the schedule of the
// running stage, the four stage-1 flags and the final's sword that open the bracket
// window, and the ways to the hall of kings, the rewards and the rules. It tells the
// server when the player comes in and goes out. On a notched screen its left column keeps
// clear of the notch.

#include "pvp/tournamentex/view/GlobalPVPExViewPorts.h"
#include "ui/framework/Window.h"

#include <optional>
#include <string>

namespace Vek::Module::NationWar {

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
    // How far the left column keeps clear of a notch.
    static constexpr float kNotchInset = 60.f;

    void UpdateView();
    // A flag of main group 1-4 (east, west, south, north), or the final's sword (5).
    void OnGroupClick(int mainGroup);
    void OnFlagEastClick() { OnGroupClick(1); }
    void OnFlagWestClick() { OnGroupClick(2); }
    void OnFlagSouthClick() { OnGroupClick(3); }
    void OnFlagNorthClick() { OnGroupClick(4); }
    void OnSwordClick() { OnGroupClick(5); }
    void OnKingHallBtnClick();
    void OnRewardBtnClick();
    void OnRuleBtnClick();

protected:
    void Awake() override;
    void Start() override;

private:
    // On a notched screen the left column stands kNotchInset right of its template place.
    void UIIPhoneXUpdate();

    GlobalPVPExClickGuard clickGuard_;
    std::optional<float> leftX_; // the left column's x in the template, read at its first move
};

} // namespace Vek::Module::NationWar
