#pragma once
// One cell of the legend equipment's step column: the step's skill image, name and step,
// greyed while the hero's equipment has not reached the step; a press opens the skill's
// information window, and the cell flashes its particles when the step is taken.

#include "items/legendeq/StepVO.h"
#include "ui/framework/MView.h"

namespace Vek::Module::Hero {
class HeroVO;
}

namespace Vek::Module::LegendEquip {

class LegendEqSkillCell : public Engine::CloneableComponent<LegendEqSkillCell, UI::MView> {
public:
    static constexpr int kStepWordText = 282;

    LegendEqSkillCell() = default;
    LegendEqSkillCell(const LegendEqSkillCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "LegendEqSkillCell"; }

    // Keeps the key (hero id x 100 + step) and the record, and the hero when given.
    void setData(int key, const StepVO& record, Hero::HeroVO* hero = nullptr);
    void updateView();
    void playParticleSystem();
    void stopparticleSystem();
    void OnClickHandler();

    int keyId() const { return keyId_; }
    const StepVO& vo() const { return vo_; }

protected:
    void Awake() override;

private:
    StepVO vo_;
    int keyId_ = 0;
    Hero::HeroVO* _hero = nullptr;
};

} // namespace Vek::Module::LegendEquip
