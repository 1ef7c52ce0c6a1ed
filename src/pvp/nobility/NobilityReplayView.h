#pragma once
// The nobility report window (menu 78): tab 0 the defences (side 1), tab 1 the attacks
// (side 0); each row names the rank the fight was about, in that rank's colour.

#include "ui/framework/Window.h"

namespace Vek::Module::Battle {
struct CommonReplayVO;
}

namespace Vek::Module::NationWar {

class NobilityModel;

class NobilityReplayView : public Engine::CloneableComponent<NobilityReplayView, UI::Window> {
public:
    static constexpr int kMenuId = 78;
    static constexpr std::int32_t kShareMessage = 911;
    // The two sides of the reports, one tab each.
    static constexpr int kTabs = 2;

    NobilityReplayView() = default;
    NobilityReplayView(const NobilityReplayView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "NobilityReplayView"; }

    void OnToggleHandler(int tab);
    void UpdateView();
    // The flag of the opponent's country (2 for any but 0 and 1) and the position text.
    static std::string FlagOf(std::uint32_t faction);
    static std::string PositionOf(const Battle::CommonReplayVO& report, const NobilityModel& model);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    int side_ = 1;
};

} // namespace Vek::Module::NationWar
