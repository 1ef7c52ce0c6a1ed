#pragma once
// The small window that confirms the registration for the second tournament (menu 364).

#include "ui/framework/Window.h"

namespace Vek::Module::NationWar {

class GlobalPVPExRegisterView : public Engine::CloneableComponent<GlobalPVPExRegisterView, UI::Window> {
public:
    GlobalPVPExRegisterView() = default;
    GlobalPVPExRegisterView(const GlobalPVPExRegisterView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GlobalPVPExRegisterView"; }

    static constexpr int kMenuId = 364;

    // Registers, then closes.
    void OnRedBtnClick();

protected:
    void Awake() override;
};

} // namespace Vek::Module::NationWar
