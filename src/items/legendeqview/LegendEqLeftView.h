#pragma once
// The mould window's column of equipment steps: one skill cell per step, scrolled to the
// hero's step; a step taken sends a light flying to its cell, which then flashes. The
// column gives way to the elements once the equipment is in refine steps, with a
// transform effect at the moment of the unseal.

#include "engine/scene/Vector.h"
#include "items/legendeqview/LegendBaseView.h"

#include <vector>

namespace Vek::Module::LegendEquip {

class LegendEqSkillCell;

class LegendEqLeftView : public Engine::CloneableComponent<LegendEqLeftView, LegendBaseView> {
public:
    static constexpr float kCellX = 5.f, kCellTop = 148.f, kCellStep = 80.f, kCellZ = 1.f;
    static constexpr float kFlyTime = 0.9f, kAboveCellY = 76.f;
    static constexpr int kFlyDepthGap = 40, kNotchMargin = 60;

    LegendEqLeftView() = default;
    LegendEqLeftView(const LegendEqLeftView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "LegendEqLeftView"; }

    void setheroData(Hero::HeroVO* hero, const std::vector<std::any>& parameters) override;
    void legendEqChange(int flag) override;
    void legendEqRefineChange() override;

    const std::vector<LegendEqSkillCell*>& cells() const { return cellList_; }
    // Sends the fly effect to the column's row at local height `y`.
    void FlyTo(float y);

protected:
    void Awake() override;
    void Start() override;

private:
    void BuildCells();
    void FillCells();
    void Reposition();
    void Refresh();
    void OnFlyArrived();
    void ShowColumn(bool shown);

    std::vector<LegendEqSkillCell*> cellList_;
    Engine::Vector3 showPosition_{};
    Engine::Vector3 tov_{};
};

} // namespace Vek::Module::LegendEquip
