#pragma once
// The battles of the viewed second-tournament sub-group (menu 365), one cell a battle,
// rebuilt from the model each time it is shown.

#include "ui/framework/Window.h"

namespace Vek::Module::NationWar {

class GlobalPVPExReportView : public Engine::CloneableComponent<GlobalPVPExReportView, UI::Window> {
public:
    GlobalPVPExReportView() = default;
    GlobalPVPExReportView(const GlobalPVPExReportView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GlobalPVPExReportView"; }

    static constexpr int kMenuId = 365;
    static constexpr float kCellGap = 5.f;

    void UpdateView();

protected:
    void Awake() override;
};

} // namespace Vek::Module::NationWar
