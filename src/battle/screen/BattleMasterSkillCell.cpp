/*
 * Runs one lord-skill button. A click only sets a pending flag, and whether the skill is used is
 * always asked of the control, by skillIndex. The control must therefore set itself and the index
 * before it calls SkillData and VO, which lead to UpDateGray.
 */
#include "battle/screen/BattleMasterSkillCell.h"

#include "battle/core/data/UnitRecords.h"
#include "battle/screen/BattleMasterSkillControl.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "widgets/controls/ColorEffect.h"
#include "widgets/icons/UIImage.h"

#include <string>

namespace Vek::Module::Battle {

namespace {
// A used skill's button is darkened as a whole.
constexpr Widgets::Color32 kGrey{0, 0, 0, 127};
} // namespace

void BattleMasterSkillCell::Awake() {
    Bind();
    Engine::UIEventListener::Get(GetGameObject())->onClick = {[this](Engine::GameObject*) { OnClick(); },
                                                              this, "OnClick"};
}

// Called by the setters as well as Awake, so they work whichever runs first; nodes already found
// are not looked up again.
void BattleMasterSkillCell::Bind() {
    if (icon_ == nullptr) icon_ = GetGameObject()->GetComponentAt<CommonUI::UIImage>(kIconPath);
    if (glow_ == nullptr) glow_ = GetGameObject()->FindChild(kGlowPath);
}

void BattleMasterSkillCell::VO(BattleVO* record) {
    vo_ = record;
    UpDateGray();
}

// Skill id 7 loads "T_MasterSkill_7". The grey state is refreshed only once a record is set;
// before that, the later VO call does it.
void BattleMasterSkillCell::SkillData(const Battle::SkillData* skill) {
    Bind();
    skillData_ = skill;
    if (icon_ != nullptr && skill != nullptr) icon_->AssetName("T_MasterSkill_" + std::to_string(skill->id));
    if (vo_ != nullptr) UpDateGray();
}

// A button without a control counts as unused here, as it does in UpDateGray.
void BattleMasterSkillCell::OnClick() {
    const bool used = control != nullptr && control->CheckMasterSkillState(skillIndex);
    if (!used && isOpenState) isClick = true;
}

void BattleMasterSkillCell::UpDateGray() {
    Bind();
    if (control != nullptr && control->CheckMasterSkillState(skillIndex)) {
        // The buttons are made afresh whenever the panel opens, so the tint is never lifted.
        auto* tint = GetGameObject()->GetComponent<Widgets::ColorEffect>();
        // Reuses an existing tint, so repeated refreshes do not stack components.
        if (tint == nullptr) tint = GetGameObject()->AddComponent<Widgets::ColorEffect>();
        tint->ToAddtive(true, kGrey);
        ShowGlow(false);
        isGray = true;
        return;
    }
    ShowGlow(true);
    isGray = false;
}

// Touches the object only when its state really changes.
void BattleMasterSkillCell::ShowGlow(bool shown) {
    if (glow_ != nullptr && glow_->ActiveSelf() != shown) glow_->SetActive(shown);
}

bool BattleMasterSkillCell::GlowShown() const { return glow_ != nullptr && glow_->ActiveSelf(); }

void BattleMasterSkillCell::Update() {
    // The panel's alpha alternates so the button's panel redraws every frame.
    if (auto* panel = GetGameObject()->GetComponent<Engine::UIPanel>())
        panel->alpha = ischangeUIPanel ? 0.99f : 1.f;
    ischangeUIPanel = !ischangeUIPanel;
}

} // namespace Vek::Module::Battle
