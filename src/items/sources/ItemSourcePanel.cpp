/*
 * Fills the item-source window from one item: its icon, name and owned count, then a row for each
 * source id in the item's config. Awake finds the child widgets and has to run before Source,
 * which skips any widget that is still null. Rows form a pool that grows on demand and is reused
 * by the next item, so showing a new item refills existing rows before cloning the template.
 */
#include "items/sources/ItemSourcePanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "items/bag/BagServices.h"
#include "items/bag/ItemInfoBase.h"
#include "items/core/Item.h"
#include "items/core/ItemModel.h"
#include "items/sources/ItemSourceItem.h"
#include "ui/framework/MenuManager.h"
#include "widgets/controls/ListSupport.h"
#include "widgets/icons/ItemIcon.h"

namespace Vek::Module::Inventory {

void ItemSourcePanel::Awake() {
    Engine::GameObject* self = GetGameObject();
    icon_ = self->GetComponentAt<CommonUI::ItemIcon>("Icon");
    // Every flag but the background.
    if (icon_) icon_->ItmHideFlag(-17);
    labelName_ = self->GetComponentAt<Engine::UILabel>("Name");
    labelCount_ = self->GetComponentAt<Engine::UILabel>("Count");
    panelItems_ = self->FindChild("Rows");
    template_ = self->FindChild("RowTemplate");
    // The template stays hidden, so each clone has to be switched on after it is made.
    if (template_) template_->SetActive(false);
    if (Engine::GameObject* button = self->FindChild("BtnClose"))
        Engine::UIEventListener::Get(button)->onClick = {[this](Engine::GameObject*) { Close(); }, this,
                                                         "Close"};
    Window::Awake();
}

// A null item is stored and ends the call, leaving the labels and rows as they were.
void ItemSourcePanel::Source(ItemPtr item) {
    item_ = std::move(item);
    if (!item_) return;
    if (icon_) icon_->MItem(item_);
    if (labelName_) labelName_->text(item_->HtmlName());
    // A stack counts what the store holds of its id; a piece counts itself.
    std::int64_t count = item_->Count();
    if (item_->Key() == item_->ItemId())
        if (ItemModel* model = BagServices::current ? BagServices::current->items.get() : nullptr)
            if (ItemPtr held = model->GetItemOrMake(static_cast<int>(item_->ItemId()))) count = held->Count();
    if (labelCount_) labelCount_->text(ItemInfoBase::CountLine(STR_CURRENT_OWN, count));
    // Without a config the list is empty, which hides every row below.
    const std::vector<int> sources =
        item_->Config() ? std::vector<int>(item_->Config()->source.begin(), item_->Config()->source.end())
                        : std::vector<int>{};
    // Makes just the missing rows: with 2 kept and 5 sources it adds Row2, Row3 and Row4.
    while (items_.size() < sources.size() && template_ && panelItems_) {
        Engine::GameObject* row = Engine::Object::Instantiate(*template_, panelItems_);
        row->SetName("Row" + std::to_string(items_.size()));
        Widgets::DragScrollOnto(row, panelItems_->GetComponent<Engine::UIScrollView>());
        row->SetActive(true);
        // A clone without the row component ends the loop, since items_ would not grow and the
        // condition would stay true.
        if (auto* cell = row->GetComponent<ItemSourceItem>())
            items_.push_back(cell);
        else
            break;
    }
    for (std::size_t i = 0; i < items_.size(); ++i) {
        Engine::GameObject* row = items_[i]->GetGameObject();
        row->SetActive(i < sources.size());
        if (i >= sources.size()) continue;
        items_[i]->Source(sources[i]);
        // With the default linespace of -90, rows 0, 1 and 2 sit at y 0, -90 and -180.
        row->SetLocalPosition({0.f, static_cast<float>(i) * static_cast<float>(linespace), 0.f});
    }
}

void ItemSourcePanel::Close() {
    if (menuManager) menuManager->CloseMenu(kMenuId);
}

} // namespace Vek::Module::Inventory
