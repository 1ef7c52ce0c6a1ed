/*
 * Holds the item shown by a count panel and keeps its name and count current through the item's
 * change event. Source swaps the item and its subscription together, and Close or destruction ends
 * the subscription. Derived panels supply the chooser through ResetCount and Refresh.
 */
#include "items/bag/CountChoicePanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "items/bag/BagServices.h"
#include "items/bag/ItemInfoBase.h"
#include "items/core/Item.h"
#include "widgets/icons/ItemIcon.h"

namespace Vek::Module::Inventory {

void CountChoicePanel::Awake() {
    Engine::GameObject* self = GetGameObject();
    // Parts assigned before Awake are kept; only missing ones are looked up.
    if (!icon) icon = self->GetComponentAt<CommonUI::ItemIcon>("Icon");
    if (!labelName) labelName = self->GetComponentAt<Engine::UILabel>("Name");
    if (!labelCount) labelCount = self->GetComponentAt<Engine::UILabel>("Count");
    // Use is virtual, so the pointer still calls the derived panel's version.
    const std::pair<const char*, void (CountChoicePanel::*)()> buttons[] = {
        {"BtnUse", &CountChoicePanel::Use}, {"BtnClose", &CountChoicePanel::Close}};
    for (const auto& [name, action] : buttons)
        if (Engine::GameObject* button = self->FindChild(name))
            Engine::UIEventListener::Get(button)->onClick = {
                // The pointer is copied into the handler because the table ends with this
                // function.
                [this, act = action](Engine::GameObject*) { (this->*act)(); }, this, name};
    MView::Awake();
}

void CountChoicePanel::OnEnable() {
    ResetCount();
    MView::OnEnable();
}

void CountChoicePanel::OnDestroy() {
    Leave();
    MView::OnDestroy();
}

void CountChoicePanel::Leave() {
    // The handler holds a plain this, so it must be removed before the panel goes. An id of 0
    // means no subscription, which makes repeated calls harmless.
    if (source && changeId_) source->OnItemChange.Remove(changeId_);
    changeId_ = 0;
}

void CountChoicePanel::Source(ItemPtr item) {
    // Must come before the new item is stored, since the id belongs to the old one.
    Leave();
    source = std::move(item);
    if (source) changeId_ = source->OnItemChange.Add([this] { Refresh(); });
    if (icon) icon->MItem(source);
    // The chooser is reset first, so an overridden Refresh sees the starting count.
    ResetCount();
    Refresh();
}

void CountChoicePanel::Refresh() {
    if (labelName) labelName->text(source ? source->HtmlName() : std::string());
    if (labelCount)
        labelCount->text(
            ItemInfoBase::CountLine(ItemInfoBase::STR_CURRENT_OWN, source ? source->Count() : 0));
}

void CountChoicePanel::Close() {
    // The item stays set, but its changes are not followed again until Source is called.
    Leave();
    GetGameObject()->SetActive(false);
}

const BagServices* CountChoicePanel::Services() const { return BagServices::current; }

} // namespace Vek::Module::Inventory
