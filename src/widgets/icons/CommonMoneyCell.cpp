/*
 * Shows the count of one currency and keeps it current. Start fetches the item, subscribes to its
 * changes and then lets the base class show the cell; a show or an item change runs Refresh, which
 * writes the label and reports the count. A cell without a model or item leaves its label alone.
 */
#include "widgets/icons/CommonMoneyCell.h"

#include "engine/ui/UISprite.h"
#include "ui/text/StringUtils.h"
#include "widgets/icons/UIColorLabel.h"

namespace Vek::Module::CommonUI {

CommonMoneyCell::CommonMoneyCell(const CommonMoneyCell& other)
    : CloneableComponent(other),
      itemModel(other.itemModel),
      bg(other.bg),
      icon(other.icon),
      button(other.button),
      label(other.label),
      cType(other.cType),
      OnCellClick(other.OnCellClick),
      OnChange(other.OnChange) {}

void CommonMoneyCell::RemapReferences(const Engine::CloneMap& map) {
    bg = map.Map(bg);
    icon = map.Map(icon);
    button = map.Map(button);
    label = map.Map(label);
}

void CommonMoneyCell::Awake() {
    Engine::Ref<CommonMoneyCell> self(this);
    OnShow.Add([self] {
        if (CommonMoneyCell* cell = self.Get()) cell->Refresh();
    });
    RegisterMessage("OnClick", [this](const std::any&) { OnClick(); });
    MView::Awake();
}

void CommonMoneyCell::Start() {
    // The item must be set before AddListeners, which does nothing without one.
    item_ = itemModel ? itemModel->GetCurrencyItem(cType) : nullptr;
    AddListeners();
    MView::Start(); // shows, which refreshes
}

void CommonMoneyCell::AddListeners() {
    // A nonzero id means already subscribed, so a repeated call cannot make one change refresh the
    // cell twice.
    if (!item_ || subscription_ != 0) return;
    Engine::Ref<CommonMoneyCell> self(this);
    subscription_ = item_->OnItemChange.Add([self] {
        if (CommonMoneyCell* cell = self.Get()) cell->Refresh();
    });
}

// item_ is kept, so AddListeners can subscribe to the same item again later.
void CommonMoneyCell::RemoveListeners() {
    if (item_ && subscription_ != 0) item_->OnItemChange.Remove(subscription_);
    subscription_ = 0;
}

void CommonMoneyCell::Refresh() {
    if (!item_) return;
    const std::int64_t count = item_->Count();
    if (label) label->text(Utils::StringUtils::NumToString(count));
    if (OnChange) OnChange(count);
}

void CommonMoneyCell::OnClick() {
    if (OnCellClick) OnCellClick();
}

} // namespace Vek::Module::CommonUI
