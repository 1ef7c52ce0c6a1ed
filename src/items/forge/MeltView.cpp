/*
 * Lists the pack's equipment that can be melted, collects picks by touch or by quality, and sends
 * them off to be broken. Each enabling fills the list afresh and subscribes to pack changes;
 * disabling ends both the open state and the subscription. Picks live in picks_, and Redraw
 * carries them over to the grid's icons and the hint after a change.
 */
#include "items/forge/MeltView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "items/bag/BagServices.h"
#include "items/core/Item.h"
#include "items/core/ItemGrid.h"
#include "items/core/ItemModel.h"
#include "items/core/RoughKind.h"
#include "items/core/SubSysPack.h"
#include "items/forge/AssembleView.h"
#include "items/forge/BreakBatchView.h"
#include "items/forge/BreakRules.h"
#include "ui/text/Localized.h"
#include "widgets/icons/ItemIcon.h"

#include <algorithm>

namespace Vek::Module::Forge {

void MeltView::Awake() {
    Engine::GameObject* self = GetGameObject();
    grid_ = Inventory::ItemGrid::Build(self->FindChild("Grid"),
                                       self->GetComponentAt<CommonUI::ItemIcon>("IconTemplate"));
    if (Inventory::ItemGrid* grid = grid_.Get())
        grid->OnClickItem = [this](CommonUI::ItemIcon* icon) { OnClickItem(icon); };
    Engine::UIEventListener::BindClicks(
        self, this, {{"BtnBreak", [this] { OnClickBreak(); }}, {"BtnAuto", [this] { OnClickAuto(); }}});
}

std::vector<ItemPtr> MeltView::ReadList() const {
    const Inventory::BagServices* bag = Inventory::BagServices::current;
    if (!bag || !bag->pack) return {};
    std::vector<ItemPtr> list = bag->pack->GetItemSorted(Inventory::PackSortType::Pack_Equip);
    // Drops empty entries, items without a type, anything but equipment, and equipment without an
    // assemble row for the melt branch.
    std::erase_if(list, [](const ItemPtr& item) {
        const auto* type = item ? item->TypeConfig() : nullptr;
        return !type || type->rough() != Inventory::Rough::Equipment || !item->HasAssembleRow(kMeltBranch);
    });
    return list;
}

// Starts over with no picks and the grid at its start, unlike ItemListChange, which keeps both.
void MeltView::Fill() {
    itemList_ = ReadList();
    picks_.Clear();
    if (Inventory::ItemGrid* grid = grid_.Get()) {
        grid->NameIcons();
        grid->ResetPosition();
        grid->UpdateGrid(itemList_, nullptr);
    }
    picks_.DrawLeft(GetGameObject(), Utils::Text(kHintText));
}

// The first showing fills again once the grid has made its icons.
void MeltView::Start() { Fill(); }

void MeltView::OnEnable() {
    Fill();
    OpenShow();
    // Without the service or its signal the view still works, but shows the list as it was when
    // enabled.
    const ForgeServices* services = ForgeServices::current;
    if (services && services->packChange)
        packChange_ = Engine::Subscription(services->packChange.get(),
                                           services->packChange->AddListener([this] { ItemListChange(); }));
}

void MeltView::OnDisable() {
    SetHid();
    packChange_.Remove();
}

void MeltView::OnDestroy() {
    SetHid();
    packChange_.Remove();
    // The grid's callback holds a bare pointer to this view, so it must not outlive it.
    if (Inventory::ItemGrid* grid = grid_.Get()) grid->OnClickItem = nullptr;
}

void MeltView::Redraw() {
    picks_.Mark(grid_.Get());
    picks_.DrawLeft(GetGameObject(), Utils::Text(kHintText));
}

// An icon without an Inventory::Item is ignored. Only adding a pick plays PopIn; touching a picked
// item again takes it back.
void MeltView::OnClickItem(CommonUI::ItemIcon* icon) {
    auto item = icon ? std::dynamic_pointer_cast<Inventory::Item>(icon->MItem()) : nullptr;
    if (!item) return;
    const bool added = picks_.Toggle(item);
    Redraw();
    if (added) picks_.PopIn(GetGameObject());
}

void MeltView::OnClickBreak() {
    if (picks_.Picked().empty()) {
        if (const Inventory::BagServices* bag = Inventory::BagServices::current) bag->Message(kNothingPicked);
        return;
    }
    const ForgeServices* services = ForgeServices::current;
    // Uses the same branch that ReadList filtered by. The picks are not cleared here; they are
    // brought up to date when the pack reports a change.
    if (services && services->items) services->items->BreakItemsEnumerable(picks_.Picked(), kMeltBranch);
}

void MeltView::OnClickAuto() {
    if (auto* batch = GetGameObject()->GetComponentAt<BreakBatchView>("Batch"))
        batch->ShowWindow(BreakRules::kEquipTab, [self = Engine::Ref<MeltView>(this)](int mask) {
            if (MeltView* view = self.Get()) view->OnSelectBatch(mask);
        });
}

void MeltView::OnSelectBatch(int mask) {
    // A mask of 0 selects no quality, so the existing picks stay as they are.
    if (mask == 0) return;
    picks_.AddPass(BreakRules::PickByQuality(itemList_, mask, nullptr));
    Redraw();
    if (picks_.Shown()) picks_.PopIn(GetGameObject());
}

void MeltView::ItemListChange() {
    if (!isOpen_) return;
    itemList_ = ReadList();
    // The picks follow the new list before the grid and Redraw use them, so the marks fit the
    // items now shown.
    picks_.Follow(itemList_);
    if (Inventory::ItemGrid* grid = grid_.Get()) grid->UpdateGrid(itemList_, nullptr);
    Redraw();
}

} // namespace Vek::Module::Forge
