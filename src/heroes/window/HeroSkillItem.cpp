/*
 * Draws one skill into its cell and drives the shared skill tooltip from long presses. Data stores
 * the skill and draws it at once; press fills and places the tooltip, pressUp hides it. Without a
 * tips object or a skill a press does nothing.
 */
#include "heroes/window/HeroSkillItem.h"

#include "engine/scene/GameObject.h"
#include "heroes/core/SkillVO.h"
#include "heroes/window/HeroPanelTips.h"
#include "heroes/window/HeroViewKit.h"
#include "ui/text/StringUtils.h"
#include "widgets/controls/ColorEffect.h"
#include "widgets/controls/PressControls.h"
#include "widgets/icons/UIImage.h"

namespace Vek::Module::Hero {

void HeroSkillItem::Awake() {
    Engine::GameObject* cell = GetGameObject();
    // A handler already on the object is reused, so it does not get a second one.
    auto* pressed = cell->GetComponent<Widgets::LongPressedHandler>();
    if (!pressed) pressed = cell->AddComponent<Widgets::LongPressedHandler>();
    pressed->OnLongPressHandler = [this] { press(); };
    pressed->OnPressUpHandler = [this] { pressUp(); };
}

void HeroSkillItem::Data(SkillVO* skill) {
    data_ = skill;
    initData();
}

void HeroSkillItem::initData() {
    // A null skill leaves the previous look in place.
    if (!data_) return;
    Engine::GameObject* cell = GetGameObject();
    if (auto* icon = cell->GetComponentAt<CommonUI::UIImage>("skillTexture")) icon->AssetName(data_->asset);
    SetLabel(cell, "skillName", data_->name);
    SetLabel(cell, "skillName2", Utils::StringUtils::AddColor(data_->skillName, data_->color));
    auto* effect = cell->GetComponent<Widgets::ColorEffect>();
    if (!effect) effect = cell->AddComponent<Widgets::ColorEffect>();
    if (data_->activated())
        effect->ToNormal(true);
    else
        effect->ToGray(false, kGraySaturation, kGrayContrast);
}

void HeroSkillItem::press() {
    HeroPanelTips* tips = tootips_.Get();
    HeroSkillToolTips* skillTips = tips && data_ ? tips->skillTips() : nullptr;
    if (!skillTips) return;
    // Filled before it is placed, because the description decides the background width used below:
    // a width of 300 gives an x offset of 200 - 300 = -100.
    skillTips->SetSkillVO(*data_, false);
    ShowBeside(*skillTips->GetGameObject(), *GetGameObject(),
               kTipsRight - static_cast<float>(skillTips->BackgroundWidth()), kTipsDown);
}

void HeroSkillItem::pressUp() {
    HeroPanelTips* tips = tootips_.Get();
    if (HeroSkillToolTips* skillTips = tips ? tips->skillTips() : nullptr)
        skillTips->GetGameObject()->SetActive(false);
}

} // namespace Vek::Module::Hero
