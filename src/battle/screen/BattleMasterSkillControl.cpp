/*
 * Follows the lord's gauge and opens a panel of skill buttons when it is full. InitSkillDataList
 * supplies the skills and the lord and starts listening for casts; after that, Update reacts to
 * changes of masterMp, and ChangeMasterMp opens or closes the panel. cast_ collects the indexes of
 * skills already cast, and the buttons read it through CheckMasterSkillState to grey themselves.
 */
#include "battle/screen/BattleMasterSkillControl.h"

#include "battle/core/units/MasterAI.h"
#include "battle/screen/BattleHudLayout.h"
#include "battle/screen/BattleMasterSkillCell.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIPlayTween.h"
#include "engine/ui/UISprite.h"
#include "widgets/icons/UIImage.h"

#include <algorithm>
#include <string>

namespace Vek::Module::Battle {

// The cast listener captures this control, so it must not outlive it.
BattleMasterSkillControl::~BattleMasterSkillControl() { Unwatch(); }

void BattleMasterSkillControl::Awake() {
    Engine::GameObject* self = GetGameObject();
    masterSpMp = self->GetComponentAt<Engine::UISprite>(kGaugePath);
    masterSpImg = self->GetComponentAt<CommonUI::UIImage>(kPortraitPath);
    panel_ = self->FindChild(kPanelPath);
    if (panel_ != nullptr) panelTween_ = panel_->GetComponent<Engine::UIPlayTween>();
    template_ = self->FindChild(kTemplatePath);
    // The full width has to be read here, before Update starts to shrink the sprite.
    if (masterSpMp != nullptr) gaugeWidth_ = masterSpMp->width();
    if (template_ != nullptr) template_->SetActive(false);
    if (panel_ != nullptr) panel_->SetActive(false);
}

void BattleMasterSkillControl::InitSkillDataList(const std::vector<const SkillData*>& skills,
                                                 BattleVO* record, MasterAI* lord, int sex) {
    // The old lord's listener goes first, so that his casts cannot land in the set cleared for the
    // new one.
    Unwatch();
    skillDataList = skills;
    battleVO = record;
    masterAI = lord;
    cast_.clear();
    Core::Debugger::Log("BattleMasterSkillControl: " + std::to_string(skills.size()) + " lord skills" +
                        (lord == nullptr ? ", no lord yet" : ""));
    if (masterSpImg != nullptr) masterSpImg->AssetName("T_UserBoard_" + std::to_string(sex));
    // Whoever casts (a press, auto-play or a replay), the lord's cast event names the skill.
    watched_ = lord;
    if (lord != nullptr)
        castListener_ = lord->OnSkillCastExt.AddListener([this](UnitAI*, int index) { cast_.insert(index); });
}

// May be called repeatedly: a listener id of 0 means none is attached, and a lord that no longer
// exists is skipped.
void BattleMasterSkillControl::Unwatch() {
    if (MasterAI* lord = watched_.Get(); lord != nullptr && castListener_ != 0)
        lord->OnSkillCastExt.RemoveListener(castListener_);
    castListener_ = 0;
    watched_ = nullptr;
}

// cast_ is left as it is: without a lord every skill reads as used, and InitSkillDataList empties
// the set. Setting both gauge values alike keeps the next Update from seeing a change.
void BattleMasterSkillControl::Clear() {
    Unwatch();
    masterAI = nullptr;
    battleVO = nullptr;
    skillDataList.clear();
    for (BattleMasterSkillCell* cell : skillListCells) Engine::Object::Destroy(cell->GetGameObject());
    skillListCells.clear();
    isOpenMasterSkill = false;
    if (panel_ != nullptr) panel_->SetActive(false);
    masterMp = lastMasterMp = 0.0;
    maxMasterMp = 100.0;
}

// True means the skill cannot be used: it was cast, there is no lord, or the index lies past the
// lord's skills.
bool BattleMasterSkillControl::CheckMasterSkillState(int index) const {
    if (masterAI == nullptr || index >= static_cast<int>(masterAI->masterSkills.size())) return true;
    return cast_.contains(index);
}

bool BattleMasterSkillControl::PanelShown() const { return panel_ != nullptr && panel_->ActiveSelf(); }

void BattleMasterSkillControl::Update() {
    // Work is done only on a change. A gauge resting at full therefore opens the panel once
    // instead of rebuilding its buttons every frame.
    if (masterMp == lastMasterMp) return;
    lastMasterMp = masterMp;
    ChangeMasterMp();
    if (masterSpMp == nullptr) return;
    // Capped at 1 because Fill is not. For a sprite 200 wide, 50 of 100 gives a fill of 0.5 and a
    // width of 100; an empty gauge keeps a width of 1.
    const float fill = std::min(BattleHudLayout::Fill(masterMp, maxMasterMp), 1.f);
    masterSpMp->fillAmount = fill;
    masterSpMp->width(std::max(1, static_cast<int>(static_cast<float>(gaugeWidth_) * fill)));
}

void BattleMasterSkillControl::ChangeMasterMp() {
    // At a maximum of 100, 99.5 closes the panel and 100 goes on to open it. Written as a
    // negation, so a NaN counts as not full.
    if (!(maxMasterMp <= masterMp)) {
        isOpenMasterSkill = false;
        if (panel_ != nullptr) panel_->SetActive(false);
        return;
    }
    if (skillDataList.empty()) {
        Core::Debugger::Log("Error MasterSkillDatat is Empty!!!!!!!!!!!!!!!");
        return;
    }
    if (masterAI == nullptr || !masterAI->CanCastSkill()) {
        Core::Debugger::Log("BattleMasterSkillControl: full gauge, the lord casts nothing more");
        return;
    }
    // The lord's own test knows the next skill only; one that is left must also be unused here.
    bool left = false;
    for (int i = 0; i < static_cast<int>(masterAI->masterSkills.size()); ++i)
        left = left || !cast_.contains(i);
    // With three skills and 0 and 2 cast, skill 1 is left and the panel opens; once all three are
    // cast it does not.
    if (!left) return;
    InitSkillListCells();
    if (panel_ != nullptr) panel_->SetActive(true);
    if (panelTween_ != nullptr) {
        panelTween_->resetOnPlay = true;
        panelTween_->Play(true);
    }
    isOpenMasterSkill = true;
    Core::Debugger::Log("BattleMasterSkillControl: the lord's panel opens with " +
                        std::to_string(skillListCells.size()) + " buttons");
}

void BattleMasterSkillControl::InitSkillListCells() {
    if (panel_ == nullptr) return;
    Engine::UISprite* background = nullptr;
    // Clears the buttons of the last opening. The background is kept and recognised by its sprite
    // name; the template is kept because the new buttons are copied from it.
    for (Engine::GameObject* child : panel_->Children()) {
        auto* sprite = child->GetComponent<Engine::UISprite>();
        if (sprite != nullptr && sprite->spriteName == kBackgroundSprite) {
            child->SetActive(true);
            background = sprite;
        } else if (child != template_) {
            Engine::Object::Destroy(child);
        }
    }
    // The old pointers refer to buttons just destroyed.
    skillListCells.clear();
    if (background != nullptr)
        background->height(BattleHudLayout::MasterPanelHeight(static_cast<int>(skillDataList.size())));
    if (template_ == nullptr) return;
    int index = 0;
    for (const SkillData* skill : skillDataList) {
        if (skill == nullptr) continue;
        Engine::GameObject* object = Engine::Object::Instantiate(*template_, panel_);
        object->SetName("Skill" + std::to_string(index));
        object->SetActive(true);
        // Buttons stand 96 apart going down: y is -134, -230, then -326. The background for three
        // skills is 366 high.
        object->SetLocalPosition(
            {BattleHudLayout::kMasterButtonX, BattleHudLayout::MasterButtonY(index), 0.f});
        auto* cell = object->GetComponent<BattleMasterSkillCell>();
        // A template without the cell component fails for every skill, so the loop ends here.
        if (cell == nullptr) {
            Engine::Object::Destroy(object);
            return;
        }
        cell->ai = masterAI;
        // Control and index come before SkillData and VO: VO works out the grey state from them,
        // and with the default index 0 each button would show the state of the first skill.
        cell->control = this;
        cell->skillIndex = index;
        cell->SkillData(skill);
        cell->VO(battleVO);
        if (auto* sprite = object->GetComponent<Engine::UISprite>()) sprite->depth(5);
        skillListCells.push_back(cell);
        ++index;
    }
}

// Switches the glow of the unused buttons while the panel is open; a greyed button stays dark.
void BattleMasterSkillControl::ControlerMasterMP(bool on) {
    if (!isOpenMasterSkill) return;
    for (BattleMasterSkillCell* cell : skillListCells)
        if (!cell->isGray) cell->ShowGlow(on);
}

void BattleMasterSkillControl::OnPauseRoll() {
    for (BattleMasterSkillCell* cell : skillListCells) cell->OnPauseRoll();
}

void BattleMasterSkillControl::OnResumeRoll() {
    for (BattleMasterSkillCell* cell : skillListCells) cell->OnResumeRoll();
}

} // namespace Vek::Module::Battle
