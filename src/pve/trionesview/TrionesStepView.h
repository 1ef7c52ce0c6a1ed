#pragma once
// The triones boss window (menu 181), opened from the tier map with the boss's army row,
// the tier's row and the boss index: the boss's description, full-body picture and
// rewards, with the fight and sweep buttons.

#include "pve/triones/TrionesTables.h"
#include "ui/framework/Window.h"

namespace Vek::Module::Triones {

class TrionesStepView : public Engine::CloneableComponent<TrionesStepView, UI::Window> {
public:
    static constexpr int kMenuId = 181;
    static constexpr float kFirstIconX = -73, kIconStep = 68, kIconY = -56;

    TrionesStepView() = default;
    TrionesStepView(const TrionesStepView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "TrionesStepView"; }

    void InitView();
    void OnClickNormal();
    void OnClickWipe();

    const TrionesTierConfig* tier() const { return tier_; }
    int step() const { return step_; }

protected:
    void Awake() override;

private:
    const TrionesTierConfig* tier_ = nullptr;
    int step_ = 0;
};

} // namespace Vek::Module::Triones
