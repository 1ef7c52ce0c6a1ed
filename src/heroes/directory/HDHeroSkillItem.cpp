/*
 * Draws one skill record in its item and drives the shared tooltip. Awake connects the long press
 * and its release, Data switches the record and redraws, and press fills and places the tooltip
 * that pressUp hides. The window sets the tips reference; while it is empty, a press does nothing.
 */
#include "heroes/directory/HDHeroSkillItem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"
#include "heroes/core/SkillVO.h"
#include "heroes/window/HeroPanelTips.h"
#include "heroes/window/HeroViewKit.h"
#include "widgets/controls/ColorEffect.h"
#include "widgets/controls/PressControls.h"

namespace Vek::Module::Hero {

void HDHeroSkillItem::Awake() {
    Engine::GameObject* item = GetGameObject();
    // An existing handler is reused, and assigning its two callbacks replaces the earlier ones, so
    // the item has one reaction per press.
    auto* pressed = item->GetComponent<Widgets::LongPressedHandler>();
    if (!pressed) pressed = item->AddComponent<Widgets::LongPressedHandler>();
    pressed->OnLongPressHandler = [this] { press(); };
    pressed->OnPressUpHandler = [this] { pressUp(); };
}

void HDHeroSkillItem::OnDestroy() { changed_.Remove(); }

void HDHeroSkillItem::Data(SkillVO* value) {
    // The old subscription goes before the pointer changes, or changes of the former record would
    // still set this item's flag. A null record leaves the item unfollowed and its last look in
    // place.
    changed_.Remove();
    data_ = value;
    if (data_)
        changed_ = Engine::Subscription(&data_->change, data_->change.AddListener([this] { change = true; }));
    initData();
}

void HDHeroSkillItem::initData() {
    if (!data_) return;
    Engine::GameObject* item = GetGameObject();
    if (auto* icon = item->GetComponentAt<Engine::UISprite>("skillTexture")) icon->spriteName = data_->asset;
    SetLabel(item, "skillName", data_->name);
    SetLabel(item, "skillName2", data_->ColorName());
    if (auto* effect = item->GetComponent<Widgets::ColorEffect>()) effect->ToNormal(true);
}

void HDHeroSkillItem::press() {
    HeroPanelTips* panel = tips.Get();
    HeroSkillToolTips* shown = panel && data_ ? panel->skillTips() : nullptr;
    if (!shown) return;
    shown->SetSkillVO(*data_, true);
    Engine::GameObject* tooltip = shown->GetGameObject();
    const auto* background = tooltip->GetComponentAt<Engine::UISprite>("sprite");
    const float half = background ? static_cast<float>(background->height()) / 2.f : 0.f;
    Engine::Vector3 at = GetGameObject()->LocalPosition();
    // The item's position is relative to its list, so the list's own offset is added. Example:
    // item (16, -20), list (0, 30) and a background 120 high put the tooltip at (16, 10 + 60) =
    // (16, 70).
    if (const Engine::GameObject* list = GetGameObject()->Parent()) at = at + list->LocalPosition();
    tooltip->SetLocalPosition({at.x, at.y + half, at.z});
    tooltip->SetActive(true);
}

void HDHeroSkillItem::pressUp() {
    HeroPanelTips* panel = tips.Get();
    if (HeroSkillToolTips* shown = panel ? panel->skillTips() : nullptr)
        shown->GetGameObject()->SetActive(false);
}

} // namespace Vek::Module::Hero
