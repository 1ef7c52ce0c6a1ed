#pragma once
// The stage-2 overview (menu 232): one cell per group of both rounds and one for the
// final; the own group carries the own head; the time left in the running round. A cell
// opens its group (the group window arrives with the group list) or the final.

#include "engine/scene/Component.h"
#include "pvp/tournament/view/TournamentAvatars.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <vector>

namespace Vek::Module::NationWar {

class GlobalPVPStage2Cell : public Engine::CloneableComponent<GlobalPVPStage2Cell> {
public:
    GlobalPVPStage2Cell() = default;
    GlobalPVPStage2Cell(const GlobalPVPStage2Cell& other)
        : CloneableComponent(other), stage(other.stage), round(other.round), group(other.group) {}
    std::string_view TypeName() const override { return "GlobalPVPStage2Cell"; }

    static constexpr int kFinalMenu = 234;

    std::uint32_t stage = 2; // 3: the final's cell
    std::uint32_t round = 1;
    std::uint32_t group = 1;

    void UpdateView();
    void ClearView();
    void OnClick();
    // Where the own head stands on this cell.
    Engine::GameObject* HeadTrans() const;

protected:
    void Awake() override;
    void OnEnable() override { UpdateView(); }
    void OnDisable() override { ClearView(); }
};

class GlobalPVPStage2View : public Engine::CloneableComponent<GlobalPVPStage2View, UI::Window> {
public:
    GlobalPVPStage2View() = default;
    GlobalPVPStage2View(const GlobalPVPStage2View& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GlobalPVPStage2View"; }

    static constexpr int kMenuId = 232;
    static constexpr long long kRound1Text = 177, kRound2Text = 178, kOtherRoundText = 179;
    static constexpr const char* kTitleColour = "ffe11a";
    static constexpr const char* kTimeColour = "11d311";

    void InitView();
    void ClearView();
    void UpdateInfoLabel();
    void Hide() override;

    // Round-1 groups 1 to 4, round-2 groups 1 and 2, the final last.
    std::vector<GlobalPVPStage2Cell*> Cells() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void PlaceHead();
    std::vector<Engine::Subscription> listeners_;
    SecondHook infoHook_;
};

} // namespace Vek::Module::NationWar
