/*
 * Ties an item to the widgets that draw it. Setting the source moves the change subscription from
 * the old item to the new one and redraws, and while auto-refresh is on a change of the item
 * redraws through UpdateIcon, which subclasses override. The subscription id, with 0 for none, and
 * the item it belongs to must change together, since an id can be removed only from the item that
 * issued it.
 */
#include "widgets/icons/BaseItemContent.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "widgets/icons/UIImage.h"

namespace Vek::Module::CommonUI {

// A copy starts without an item or subscription; parts are re-pointed by RemapReferences.
BaseItemContent::BaseItemContent(const BaseItemContent& other)
    : CloneableComponent(other),
      iconEffect(other.iconEffect),
      icon(other.icon),
      border(other.border),
      itmHideFlag(other.itmHideFlag),
      autoRefresh(other.autoRefresh) {}

void BaseItemContent::RemapReferences(const Engine::CloneMap& map) {
    icon = map.Map(icon);
    border = map.Map(border);
}

Engine::GameObject* BaseItemContent::GetPart(ItemContentPart part) const {
    switch (part) {
        case ItemContentPart::Icon:
            return icon ? icon->GetGameObject() : nullptr;
        case ItemContentPart::Border:
            return border ? border->GetGameObject() : nullptr;
        default:
            return nullptr;
    }
}

void BaseItemContent::FindParts() {
    FindPart(icon, *GetGameObject(), "Icon");
    FindPart(border, *GetGameObject(), "Border");
}

void BaseItemContent::Restore() { GetGameObject()->SetLocalScale(Engine::Vector3::One()); }

void BaseItemContent::Source(std::shared_ptr<Item> item) {
    if (item == source) return;
    // The old item must still be in source here, because Unsubscribe removes the id from whatever
    // source points to.
    if (autoRefresh) Unsubscribe();
    source = std::move(item);
    if (autoRefresh) Subscribe();
    UpdateIcon();
}

void BaseItemContent::ItmHideFlag(int flags) {
    // The flags are stored before they are applied, so a later redraw can read them again.
    itmHideFlag = flags;
    ApplyHideFlag(flags);
}

void BaseItemContent::AutoRefresh(bool value) {
    if (value == autoRefresh) return;
    if (autoRefresh) Unsubscribe();
    autoRefresh = value;
    if (autoRefresh) Subscribe();
}

void BaseItemContent::Subscribe() {
    if (!source) return;
    // The handler keeps a reference it checks at each call rather than a bare this, since the item
    // is shared and may outlive the content.
    Engine::Ref<BaseItemContent> self(this);
    subscription_ = source->OnItemChange.Add([self] {
        if (auto* content = self.Get()) content->UpdateIcon();
    });
}

void BaseItemContent::Unsubscribe() {
    if (source && subscription_ != 0) source->OnItemChange.Remove(subscription_);
    subscription_ = 0;
}

void BaseItemContent::OnDestroy() {
    if (autoRefresh) Unsubscribe();
}

void BaseItemContent::Show(Engine::UIWidget* widget, bool visible) {
    if (widget) widget->GetGameObject()->SetActive(visible);
}

void BaseItemContent::SetDepth(Engine::UIWidget* widget, int depth) {
    if (widget) widget->depth(depth);
}

} // namespace Vek::Module::CommonUI
