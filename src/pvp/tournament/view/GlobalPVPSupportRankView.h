/*
 * Declares the ranking window and the row component it fills. The window hands a row its Idx and
 * GPPlayer and then activates it; from there the row draws and refreshes itself through its own
 * subscription. Both classes hold a subscription tied to one instance, so their copy constructors
 * leave it out and a clone registers its own when it is enabled or shown.
 */
#pragma once
// The support ranking (menu 237): the most supported players with their support counts,
// a star on the ones the own player supports, and the supports the own player has left.

#include "engine/inject/Signal.h"
#include "pvp/tournament/model/GlobalPVPModel.h"
#include "ui/framework/Window.h"

#include <string>

namespace Vek::Module::NationWar {

class GlobalPVPSupportRankCell : public Engine::CloneableComponent<GlobalPVPSupportRankCell> {
public:
    GlobalPVPSupportRankCell() = default;
    // Carries over only the two fonts, which are set on the template. Player, index and
    // subscription start at their defaults, so a clone shows nothing of its source until the
    // window fills it.
    GlobalPVPSupportRankCell(const GlobalPVPSupportRankCell& other)
        : CloneableComponent(other), numberFont1(other.numberFont1), numberFont2(other.numberFont2) {}
    std::string_view TypeName() const override { return "GlobalPVPSupportRankCell"; }

    static constexpr long long kBattleText = 56;
    static constexpr const char* kSupportedStar = "T_CommonUI_Battle_Star5";
    static constexpr const char* kStar = "T_CommonUI_Battle_Star4";

    std::string numberFont1, numberFont2;
    // Must be set before the row is enabled; while it is null, UpdateView does nothing.
    PlayerPtr GPPlayer;
    // Zero-based place in the ranking: 0 is displayed as rank 1.
    int Idx = 0;

    void UpdateView();

protected:
    void OnEnable() override;
    void OnDisable() override { supportListener_.Remove(); }
    void OnDestroy() override { supportListener_.Remove(); }

private:
    // Held only while the row is enabled, since its handler calls back into this row.
    Engine::Subscription supportListener_;
};

class GlobalPVPSupportRankView : public Engine::CloneableComponent<GlobalPVPSupportRankView, UI::Window> {
public:
    GlobalPVPSupportRankView() = default;
    GlobalPVPSupportRankView(const GlobalPVPSupportRankView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GlobalPVPSupportRankView"; }

    static constexpr int kMenuId = 237, kRulePage = 6;
    static constexpr long long kLeftText = 194;
    static constexpr float kCellGap = 5.f;

    // Rebuilds the rows and then the info label; runs on each show.
    void InitView();
    void UpdateInfoLabel();
    void OnRuleButtonClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Held from show to hide and serves the info label only; the rows listen for themselves.
    Engine::Subscription supportListener_;
};

} // namespace Vek::Module::NationWar
