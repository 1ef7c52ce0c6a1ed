#pragma once
// The pieces of the lord-skill window: a skill cell (icon, quality-coloured name, type,
// lock text, equipped and new marks), a slot cell (locked, open or filled, with the
// palace level that opens it), and the tip that shows one skill's texts.
// Skill-cell parts: "iconImage", "nameLabel", "statsLabel", "typeLabel", "selectSprite",
// "fightIcon", "newIcon". Slot parts: "bgLock", "bgOpen", "bgEquip", "iconImage",
// "hintLabel". Tip parts: "bgSprite", "nameLabel", "openDesLabel", "skillDesLabel",
// "typeLabel".

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "heroes/lordskills/MasterSkillTables.h"

#include <string>

namespace Vek::Module::MasterSkill {

struct MasterSkillVO;
struct MasterSkillGridVO;
class MasterSkillPanelView;

std::string SkillIconOf(int skillId);

class MasterSkillTips : public Engine::CloneableComponent<MasterSkillTips> {
public:
    std::string_view TypeName() const override { return "MasterSkillTips"; }
    const MasterSkillConfig* Config() const { return config_; }
    void Config(const MasterSkillConfig* row);
    void updateView();
    // The height the background took in the last drawing.
    float Height() const;

private:
    const MasterSkillConfig* config_ = nullptr;
};

class MasterSkillCell : public Engine::CloneableComponent<MasterSkillCell> {
public:
    std::string_view TypeName() const override { return "MasterSkillCell"; }
    MasterSkillVO* Vo() const { return vo_; }
    void Vo(MasterSkillVO* vo);
    void updateView();
    void OnClick();
    void OnLongPress();
    void OnPressUp();
    Engine::Ref<MasterSkillPanelView> panel;

protected:
    void Awake() override;

private:
    MasterSkillVO* vo_ = nullptr;
};

class MasterSkillGridCell : public Engine::CloneableComponent<MasterSkillGridCell> {
public:
    std::string_view TypeName() const override { return "MasterSkillGridCell"; }
    MasterSkillGridVO* Vo() const { return vo_; }
    void Vo(MasterSkillGridVO* vo);
    void updateView();
    void OnClick();
    void OnLongPress();
    void OnPressUp();
    Engine::Ref<MasterSkillPanelView> panel;

protected:
    void Awake() override;

private:
    MasterSkillGridVO* vo_ = nullptr;
};

} // namespace Vek::Module::MasterSkill
