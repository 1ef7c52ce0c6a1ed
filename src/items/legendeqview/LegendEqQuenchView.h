#pragma once
// The mould window's five elements, shown once the equipment is in refine steps: each
// element cell follows the hero's element word; a quench result runs the bars of the
// raised elements and a lighting flashes the lit element.

#include "items/legendeqview/LegendBaseView.h"

#include <vector>

namespace Vek::Module::LegendEquip {

class LegendEqElementCell;

class LegendEqQuenchView : public Engine::CloneableComponent<LegendEqQuenchView, LegendBaseView> {
public:
    LegendEqQuenchView() = default;
    LegendEqQuenchView(const LegendEqQuenchView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "LegendEqQuenchView"; }

    void setheroData(Hero::HeroVO* hero, const std::vector<std::any>& parameters) override;
    void legendEqChange(int flag) override;
    void legendEqElementChange(bool RefineLVup, const std::vector<int>& elements,
                               const std::vector<int>& states) override;
    void legendEqRefineChange() override;

    void updateElement();
    void playTween();
    // The element cells in element order, as the template lists them.
    std::vector<LegendEqElementCell*> elements() const;

protected:
    void Start() override;

private:
    LegendEqElementCell* Cell(int index) const;

    bool isOtherInfo_ = false;
};

} // namespace Vek::Module::LegendEquip
