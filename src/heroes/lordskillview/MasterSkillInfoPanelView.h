#pragma once
// The skill-info window (menu 17, parameters [skill record, slot number]): one skill's
// icon, texts and unlock line with an equip or an unload button. The lord-skill service
// closes it when the equip result arrives.
// Parts: "iconImage", "nameLabel", "typeLabel", "openDesLabel", "skillDesLabel",
// "hintLabel", "eqiupButton", "unloadButton", "closeButton".

#include "ui/framework/Window.h"

namespace Vek::Module::MasterSkill {

struct MasterSkillVO;

class MasterSkillInfoPanelView : public Engine::CloneableComponent<MasterSkillInfoPanelView, UI::Window> {
public:
    static constexpr int kMenuId = 17;

    MasterSkillInfoPanelView() = default;
    MasterSkillInfoPanelView(const MasterSkillInfoPanelView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "MasterSkillInfoPanelView"; }

    void Init() override;
    void updateView();
    void OnButtonClickHandler();
    MasterSkillVO* Vo() const { return vo_; }

protected:
    void Awake() override;

private:
    MasterSkillVO* vo_ = nullptr;
    int posId_ = 0;
};

} // namespace Vek::Module::MasterSkill
