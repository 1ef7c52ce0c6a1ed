/*
 * Runs the bag window: it reads the current tab's list from the pack, keeps one selected item and
 * shows that item in the matching info panel. Opening, a tab click, an icon click and a pack
 * change all end in a new selection state, and UpdateInfo then folds the info area and swaps the
 * panel. The list, the selected item, its index and the current panel are shared state that these
 * paths must keep in step.
 */
#include "items/bag/ItemView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "items/bag/BagServices.h"
#include "items/bag/ItemInfoBase.h"
#include "items/bag/ItemMediator.h"
#include "items/bag/ItemSellPanel.h"
#include "items/bag/ItemUsePanel.h"
#include "items/core/Item.h"
#include "items/core/ItemGetPanel.h"
#include "items/core/ItemGrid.h"
#include "items/core/SubSysPack.h"
#include "ui/framework/MenuManager.h"
#include "widgets/controls/TabMarks.h"
#include "widgets/icons/ItemIcon.h"

#include <algorithm>

namespace Vek::Module::Inventory {

ItemView::ItemView() = default;
// Only the base is copied. The member pointers start out null, and the copy's own Awake finds the
// parts and makes its mediator.
ItemView::ItemView(const ItemView& other) : CloneableComponent(other) {}
// Defined here, where ItemMediator is a complete type, because the unique_ptr has to delete it;
// the header merely declares that class.
ItemView::~ItemView() = default;

void ItemView::Awake() {
    Engine::GameObject* self = GetGameObject();
    // Tabs are looked up as Tab0 to Tab4, and each handler holds its own copy of the number, which
    // becomes curTab_.
    for (int tab = 0; tab < kTabCount; ++tab)
        if (Engine::GameObject* button = self->FindChild("Tabs/Tab" + std::to_string(tab)))
            Engine::UIEventListener::Get(button)->onClick = {
                [this, tab](Engine::GameObject*) { OnToggle(tab); }, this, "OnToggle"};
    if (Engine::GameObject* button = self->FindChild("BtnClose"))
        Engine::UIEventListener::Get(button)->onClick = {[this](Engine::GameObject*) { Close(); }, this,
                                                         "Close"};
    leftContain_ = self->FindChild("Info");
    // The order of this list matters: UpdateInfo uses an item's InfoStyle as an index into it, so
    // moving a panel among the children changes which items it serves.
    if (leftContain_) allinfos_ = leftContain_->GetComponentsInChildren<ItemInfoBase>(true);
    for (ItemInfoBase* panel : allinfos_) {
        panel->view = this;
        panel->GetGameObject()->SetActive(false);
    }
    usePanel_ = self->GetComponentAt<ItemUsePanel>("UsePanel");
    sellPanel_ = self->GetComponentAt<ItemSellPanel>("SellPanel");
    for (Engine::Component* panel :
         {static_cast<Engine::Component*>(usePanel_), static_cast<Engine::Component*>(sellPanel_)})
        if (panel) panel->GetGameObject()->SetActive(false);
    if (Engine::GameObject* strip = self->FindChild("GetPanel")) strip->SetActive(false);
    BuildGrid();
    if (BagServices* services = BagServices::current)
        mediator_ = std::make_unique<ItemMediator>(*this, *services);
    OnDeferShow.Add([this] { Opening(); });
    Window::Awake();
}

void ItemView::OnDestroy() {
    // Ends the signal subscriptions before the base tears the window down.
    mediator_.reset();
    Window::OnDestroy();
}

void ItemView::BuildGrid() {
    grid_ = ItemGrid::Build(GetGameObject()->FindChild("Grid"),
                            GetGameObject()->GetComponentAt<CommonUI::ItemIcon>("IconTemplate"));
    if (grid_) grid_->OnClickItem = [this](CommonUI::ItemIcon* icon) { OnClickItem(icon); };
}

void ItemView::Opening() {
    // The pool is made once the window first shows.
    if (grid_) grid_->NameIcons();
    // Clearing the selection before OnToggle makes each opening count as going from no selection
    // to one, whatever was selected last time, so the fold is worked out afresh from the folded
    // state.
    ClearSelection();
    PlayFold(kFold);
    OnToggle(0);
}

void ItemView::ReadList() {
    itemShow_.clear();
    const BagServices* services = BagServices::current;
    // Without services, a pack or a chosen tab the list stays empty, and callers treat that as an
    // empty tab. The tab number is cast straight to PackSortType, so tab order and enum values
    // must agree.
    if (!services || !services->pack || curTab_ < 0) return;
    itemShow_ = services->pack->GetItemSorted(static_cast<PackSortType>(curTab_));
}

// The index must lie within itemShow_; nothing is checked here. OnToggle passes 0 for a list that
// is not empty, and UpdatePack rules out negative values first.
void ItemView::Select(int index) {
    itemIdx_ = index;
    itemsel_ = itemShow_[static_cast<std::size_t>(index)];
}

void ItemView::ClearSelection() {
    itemIdx_ = -1;
    itemsel_.reset();
}

void ItemView::OnToggle(int tab) {
    // Read before the selection changes, since CheckFold compares the state before with the state
    // after.
    const bool hadSelection = itemsel_ != nullptr;
    curTab_ = tab;
    Widgets::MarkSelectedTab(GetGameObject()->FindChild("Tabs"), tab);
    ReadList();
    if (grid_) grid_->ResetPosition();
    if (!itemShow_.empty()) {
        Select(0);
        if (grid_) grid_->UpdateGrid(itemShow_, itemsel_.get());
    } else {
        if (grid_) grid_->UpdateGrid(itemShow_, nullptr);
        ClearSelection();
    }
    UpdateInfo(BagRules::CheckFold(hadSelection, itemsel_ != nullptr));
}

void ItemView::UpdatePack() {
    // Holds the old item by shared pointer, so it can still be looked for after ReadList has
    // replaced the list.
    const ItemPtr before = itemsel_;
    ReadList();
    // The same item object is followed to its new place: if it moves from index 2 to index 0, it
    // stays selected at 0. When it has left the list, KeptIndex picks a position from the old
    // index and the new size.
    const auto found = before ? std::find(itemShow_.begin(), itemShow_.end(), before) : itemShow_.end();
    const int index = found != itemShow_.end()
                          ? static_cast<int>(found - itemShow_.begin())
                          : BagRules::KeptIndex(itemIdx_, static_cast<int>(itemShow_.size()));
    // Nothing is left to select, so the grid, the selection and the info panel are cleared
    // together; a current_ left set would point at a panel for an item no longer listed.
    if (index < 0) {
        if (grid_) grid_->UpdateGrid(itemShow_, nullptr);
        ClearSelection();
        if (current_) current_->GetGameObject()->SetActive(false);
        current_ = nullptr;
        return;
    }
    Select(index);
    if (grid_) grid_->UpdateGrid(itemShow_, itemsel_.get());
    UpdateInfo(BagRules::CheckFold(before != nullptr, true));
    if (grid_) grid_->SelectItem(itemsel_.get());
}

void ItemView::OnClickItem(CommonUI::ItemIcon* icon) {
    if (!icon) return;
    // The icon may hold something that is not an Item, or nothing; the cast gives null and the
    // click is ignored.
    auto item = std::dynamic_pointer_cast<Item>(icon->MItem());
    if (!item) return;
    const bool hadSelection = itemsel_ != nullptr;
    const auto found = std::find(itemShow_.begin(), itemShow_.end(), item);
    itemsel_ = item;
    // An icon can still show an item that is not in the list; it is selected all the same, with
    // index -1.
    itemIdx_ = found != itemShow_.end() ? static_cast<int>(found - itemShow_.begin()) : -1;
    if (grid_) grid_->SelectItem(item.get());
    UpdateInfo(BagRules::CheckFold(hadSelection, true));
}

void ItemView::UpdateInfo(BagRules::Fold fold) {
    if (fold == BagRules::kFoldCollapse) PlayFold(kFolding);
    if (fold == BagRules::kFoldExpand) PlayFold(kExpanding);
    // The fold clip has been handled by now, so losing the selection still folds the area away.
    if (!itemsel_) return;
    const int style = itemsel_->InfoStyle();
    // A style without a panel leaves the previous panel as it is.
    if (style < 0 || style >= static_cast<int>(allinfos_.size())) return;
    // Disabling the old panel makes it forget its item. Even when the same panel is used again,
    // the Source call below then counts as a new item and redraws it in full.
    if (current_) current_->GetGameObject()->SetActive(false);
    current_ = allinfos_[static_cast<std::size_t>(style)];
    current_->GetGameObject()->SetActive(true);
    current_->Source(itemsel_);
    Core::Debugger::Log("ItemView: tab " + std::to_string(curTab_) + " of " +
                        std::to_string(itemShow_.size()) + " items, item " +
                        std::to_string(itemsel_->ItemId()) + " selected (" +
                        std::to_string(itemsel_->Count()) + " held) in panel " + std::to_string(style));
}

// The info area shows while an item is selected.
void ItemView::PlayFold(const char* clip) {
    foldClip_ = clip;
    // Compares text, as foldClip_ is a string. "fold" and "folding" both hide the area;
    // "expanding" shows it.
    if (leftContain_) leftContain_->SetActive(foldClip_ == kExpanding);
}

void ItemView::ShowGetItem(const ItemList& items) {
    auto* strip = GetGameObject()->GetComponentAt<ItemGetPanel>("GetPanel");
    if (!strip) return;
    strip->Begin();
    // Entries that are not Items are skipped. The strip is filled between Begin and Done, and
    // shown after that.
    for (const auto& item : items)
        if (auto gained = std::dynamic_pointer_cast<Item>(item)) strip->Add(std::move(gained));
    strip->Done();
    strip->GetGameObject()->SetActive(true);
}

void ItemView::SellPanel(const ItemPtr& item) {
    if (!sellPanel_ || !item) return;
    // The panel is activated before it gets the item, the same order as in UpdateInfo, because a
    // panel drops its item when disabled.
    sellPanel_->GetGameObject()->SetActive(true);
    sellPanel_->Source(item);
}

void ItemView::UsePanel(const ItemPtr& item) {
    if (!usePanel_ || !item) return;
    usePanel_->GetGameObject()->SetActive(true);
    usePanel_->Source(item);
}

void ItemView::Close() {
    if (menuManager) menuManager->CloseMenu(kMenuId);
}

} // namespace Vek::Module::Inventory
