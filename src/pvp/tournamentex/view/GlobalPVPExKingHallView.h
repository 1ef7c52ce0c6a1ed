#pragma once
// The second tournament's hall of kings (menu 362): the four best of a past term on
// pedestals, one page a term, opening on the newest.

#include "ui/framework/Window.h"

namespace Vek::Module::NationWar {

class GlobalPVPExKingHallView : public Engine::CloneableComponent<GlobalPVPExKingHallView, UI::Window> {
public:
    GlobalPVPExKingHallView() = default;
    GlobalPVPExKingHallView(const GlobalPVPExKingHallView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GlobalPVPExKingHallView"; }

    static constexpr int kMenuId = 362, kPerTerm = 4;
    static constexpr long long kTitleText = 116, kTermText = 705;

    int totalTerm = 0;
    int currentTerm = 0;

    void UpdateView();
    void UpdatePlayers();
    void OnLeftBtnClick();
    void OnRightBtnClick();

protected:
    void Awake() override;
};

} // namespace Vek::Module::NationWar
