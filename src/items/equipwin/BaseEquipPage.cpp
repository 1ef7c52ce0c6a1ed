/*
 * Gives the equipment pages null-tolerant access to their children by path, and one change
 * subscription tied to the item in source. Lookups run anew at each call, so a template without
 * the child just skips that step. Follow moves the subscription between items, and OnDestroy ends
 * it through the same method.
 */
#include "items/equipwin/BaseEquipPage.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "items/core/Item.h"
#include "items/equipwin/EquipServices.h"

namespace Vek::Module::Inventory {

void BaseEquipPage::OnDestroy() {
    // The item is shared and can outlive the page, so its handler has to go before the page does.
    Follow(nullptr, {});
    MView::OnDestroy();
}

const EquipServices* BaseEquipPage::Services() { return EquipServices::current; }

Engine::GameObject* BaseEquipPage::Child(const std::string& path) const {
    return GetGameObject()->FindChild(path);
}

void BaseEquipPage::SetLabel(const std::string& path, const std::string& text) const {
    if (auto* label = GetGameObject()->GetComponentAt<Engine::UILabel>(path)) label->text(text);
}

void BaseEquipPage::ShowChild(const std::string& path, bool shown) const {
    if (Engine::GameObject* child = Child(path)) child->SetActive(shown);
}

void BaseEquipPage::PlayPicture() const {
    Engine::GameObject* picture = Child("Image");
    if (!picture) return;
    picture->SetActive(true);
    for (Engine::UITweener* tween : picture->GetComponents<Engine::UITweener>()) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void BaseEquipPage::ResetPicture() const {
    Engine::GameObject* picture = Child("Image");
    if (!picture) return;
    for (Engine::UITweener* tween : picture->GetComponents<Engine::UITweener>()) {
        tween->ResetToBeginning();
        tween->SetEnabled(false);
    }
    // Rewinding can leave the picture at a tween's faint start value, so the alpha is set after
    // the tweens are stopped.
    if (auto* widget = picture->GetComponent<Engine::UIWidget>()) widget->alpha(1.f);
}

void BaseEquipPage::OnClick(const std::string& path, std::function<void()> action) {
    if (Engine::GameObject* button = Child(path))
        Engine::UIEventListener::Get(button)->onClick = {
            [action = std::move(action)](Engine::GameObject*) { action(); }, this, path};
}

void BaseEquipPage::Follow(ItemPtr item, std::function<void()> onChange) {
    // The id belongs to the old item's event, so it is removed before source is overwritten; 0
    // stands for no subscription.
    if (source && changeId_) source->OnItemChange.Remove(changeId_);
    changeId_ = 0;
    source = std::move(item);
    if (source && onChange) changeId_ = source->OnItemChange.Add(std::move(onChange));
}

} // namespace Vek::Module::Inventory
