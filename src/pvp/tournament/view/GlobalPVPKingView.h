#pragma once
// The first tournament's hall of kings (menu 235): one term of the model's king list on the
// pedestals, paged by the model's term so that the page is kept between openings.

#include "ui/framework/Window.h"

namespace Vek::Module::NationWar {

class GlobalPVPKingView : public Engine::CloneableComponent<GlobalPVPKingView, UI::Window> {
public:
    GlobalPVPKingView() = default;
    GlobalPVPKingView(const GlobalPVPKingView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GlobalPVPKingView"; }

    static constexpr int kMenuId = 235;
    // "Term {0} kings".
    static constexpr long long kTermText = 848;

    void Initialization();
    void OnHideDestroy();
    void UpdataKingHouse();
    void ClearnKingHouse();
    void UpPage();
    void DownPage();
    void CloseView();

protected:
    void Awake() override;

private:
    void FixBtnShow();
};

} // namespace Vek::Module::NationWar
