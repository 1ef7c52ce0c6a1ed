#pragma once
// One lord-skill button: its icon, its glow, greyed once the skill is used. A press
// is kept only for a skill not yet cast while the button accepts presses.

#include "engine/scene/Component.h"

#include <string_view>

namespace Vek::Engine {
class GameObject;
class UISprite;
} // namespace Vek::Engine

namespace Vek::Module::CommonUI {
class UIImage;
}

namespace Vek::Module::Battle {

class BattleMasterSkillControl;
class BattleVO;
class MasterAI;
class SkillData;

class BattleMasterSkillCell : public Engine::CloneableComponent<BattleMasterSkillCell> {
public:
    static constexpr const char* kIconPath = "Icon";
    static constexpr const char* kGlowPath = "Glow";

    BattleMasterSkillCell() = default;
    BattleMasterSkillCell(const BattleMasterSkillCell& other) : CloneableComponent(other) {}

    MasterAI* ai = nullptr;
    const BattleMasterSkillControl* control = nullptr;
    int skillIndex = 0;
    bool isGray = false;
    bool isOpenState = true;
    bool ischangeUIPanel = true;

    void VO(BattleVO* record);
    void SkillData(const Battle::SkillData* skill);
    const Battle::SkillData* SkillData() const { return skillData_; }
    // A press waits here until the screen's input test after the frame takes it.
    bool IsClick() const { return isClick; }
    void IsClick(bool pending) { isClick = pending; }
    void OnClick();
    void UpDateGray();
    void ShowGlow(bool shown);
    bool GlowShown() const;
    void OnPauseRoll() { paused_ = true; }
    void OnResumeRoll() { paused_ = false; }
    std::string_view TypeName() const override { return "BattleMasterSkillCell"; }

protected:
    void Awake() override;
    void Update() override;

private:
    bool isClick = false;
    BattleVO* vo_ = nullptr;
    const Battle::SkillData* skillData_ = nullptr;
    CommonUI::UIImage* icon_ = nullptr;
    Engine::GameObject* glow_ = nullptr;
    bool paused_ = false;
    void Bind();
};

} // namespace Vek::Module::Battle
