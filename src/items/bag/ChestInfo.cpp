/*
 * Shows a chest's description and owned count and wires its two buttons. The single use asks
 * BagRules what to do and then shows a message, opens the view's use panel or sends the exchange
 * at once. The batch use ignores the shown chest and goes to the item model after a confirmation.
 */
#include "items/bag/ChestInfo.h"

#include "items/bag/BagRules.h"
#include "items/bag/BagServices.h"
#include "items/bag/ItemView.h"
#include "items/core/Item.h"
#include "items/core/ItemModel.h"

namespace Vek::Module::Inventory {

void ChestInfo::Awake() {
    OnClick("BtnUse", [this] { ItemUse(); });
    OnClick("BtnBatch", [this] { BatchUse(); });
    ItemInfoBase::Awake();
}

void ChestInfo::InitView() {
    ItemInfoBase::InitView();
    SetLabel("Desc", source ? source->Description() : std::string());
    // The description is set once here, while the count sits in UpdateView so that it can be
    // refreshed alone.
    UpdateView();
}

void ChestInfo::UpdateView() {
    ItemInfoBase::UpdateView();
    SetLabel("Count", CountLine(STR_OWN, source ? source->Count() : 0));
}

void ChestInfo::ItemUse() {
    const BagServices* services = Services();
    if (!source || !services) return;
    switch (BagRules::ChooseChestUse(*source)) {
        case BagRules::ChestUse::Expired:
            services->Message(kExpiredMessage);
            return;
        case BagRules::ChestUse::UsePanel:
            if (view) view->UsePanel(source);
            return;
        case BagRules::ChestUse::OpenOnce:
            // The bare key leaves the word's upper half at 0, so no count is sent.
            services->Exchange(source->Key());
            return;
    }
}

void ChestInfo::BatchUse() {
    const BagServices* services = Services();
    if (!services) return;
    // The callback takes the model pointer and not the panel, which may be gone when the player
    // confirms.
    ItemModel* items = services->items;
    services->Confirm(kBatchUseMessage, [items] {
        if (items) items->BatchUseItems();
    });
}

} // namespace Vek::Module::Inventory
