#pragma once
// The information window of an equipment step's skill (menu 196), opened from the step
// column with the step's key (hero id x 100 + step): the skill's image, name, step and
// description, the attributes the step adds, and the forge level that opens the step.

#include "items/legendeq/StepVO.h"
#include "ui/framework/Window.h"

#include <optional>

namespace Vek::Module::LegendEquip {

class LegendEqSkillInfoView : public Engine::CloneableComponent<LegendEqSkillInfoView, UI::Window> {
public:
    static constexpr int kMenuId = 196, kStepText = 283, kOpenText = 284, kOpenTextEnd = 285;

    LegendEqSkillInfoView() = default;
    LegendEqSkillInfoView(const LegendEqSkillInfoView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "LegendEqSkillInfoView"; }

    // Nothing without the configuration or a step record for the key.
    void setInfoData(int key);

protected:
    void Awake() override;

private:
    std::optional<StepVO> vo_;
    int _keyId = 0;
};

} // namespace Vek::Module::LegendEquip
