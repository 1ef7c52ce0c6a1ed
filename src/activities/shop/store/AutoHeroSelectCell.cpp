/*
 * Shows one hero and reports clicks on it. SetHead stores the hero and fills in the pictures and
 * name, while IsShow keeps the selected flag together with its mark and glow. A click changes
 * nothing in the cell itself: OnClik passes the hero's id and the cell to the window's handler,
 * which decides and calls IsShow back.
 */
#include "activities/shop/store/AutoHeroSelectCell.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/text/StringUtils.h"
#include "widgets/controls/ColorEffect.h"

namespace Vek::Module::Shop {

namespace {
void SetSprite(Engine::GameObject* root, const char* path, const std::string& name) {
    Engine::GameObject* child = root->FindChild(path);
    if (auto* sprite = child ? child->GetComponent<Engine::UISprite>() : nullptr) sprite->spriteName = name;
}
} // namespace

void AutoHeroSelectCell::Awake() {
    Engine::UIEventListener::Get(GetGameObject())->onClick = {[this](Engine::GameObject*) { OnClik(); }, this,
                                                              "OnClik"};
    IsShow(false);
    if (Engine::GameObject* job = GetGameObject()->FindChild("job")) job->SetActive(false);
    MView::Awake();
}

void AutoHeroSelectCell::SetHead(const ShopHero& hero, int index) {
    vo_ = hero;
    index_ = index;
    Engine::GameObject* root = GetGameObject();
    if (!root) return;
    SetSprite(root, "icon", hero.head);
    // Colour 4 picks the frame "T_Head_Icon4"; the same number colours the name below.
    SetSprite(root, "quality", "T_Head_Icon" + std::to_string(hero.color));
    if (Engine::GameObject* name = root->FindChild("heroName"))
        if (auto* label = name->GetComponent<Engine::UILabel>())
            label->text(Utils::StringUtils::AddColor(hero.name, hero.color));
    if (Engine::GameObject* job = root->FindChild("job")) job->SetActive(false);
}

void AutoHeroSelectCell::IsShow(bool selected) {
    status_ = selected;
    if (Engine::GameObject* mark = GetGameObject() ? GetGameObject()->FindChild("selectRoll") : nullptr)
        mark->SetActive(selected);
    isSelect(selected);
}

void AutoHeroSelectCell::isSelect(bool selected) {
    Engine::GameObject* root = GetGameObject();
    if (!root) return;
    Engine::GameObject* holder = root->FindChild("colorEffect");
    // A template without a "colorEffect" child gets the effect on the cell itself.
    if (!holder) holder = root;
    auto* effect = holder->GetComponent<Widgets::ColorEffect>();
    // Added on first use and found again afterwards, so repeated selecting does not pile up
    // effects.
    if (!effect) effect = holder->AddComponent<Widgets::ColorEffect>();
    if (selected)
        effect->ToAddtive(true, {0, 0, 0, 127});
    else
        effect->ToNormal(true);
}

void AutoHeroSelectCell::OnClik() {
    // Before SetHead there is no hero to report, and a click does nothing.
    if (vo_ && OnClick) OnClick(vo_->id, *this);
}

} // namespace Vek::Module::Shop
