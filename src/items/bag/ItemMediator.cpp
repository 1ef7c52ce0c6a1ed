/*
 * Subscribes to two service signals on construction, forwards them to the bag window while it is
 * shown, and unsubscribes on destruction.
 */
#include "items/bag/ItemMediator.h"

#include "engine/inject/FollowSignal.h"
#include "engine/scene/GameObject.h"
#include "items/bag/BagServices.h"
#include "items/bag/ItemView.h"

namespace Vek::Module::Inventory {

// Gives null for a window that is gone, inactive in the hierarchy or closing, and the handlers
// then drop the signal. Opening reads the list again, so a dropped pack change is not lost.
ItemView* ItemMediator::Shown() const {
    ItemView* view = view_.Get();
    return view && view->GetGameObject()->ActiveInHierarchy() && !view->IsToClose() ? view : nullptr;
}

ItemMediator::ItemMediator(ItemView& view, const BagServices& services)
    : view_(&view), updatePackViewSignal(services.updatePackView), showGetItem(services.showGetItem) {
    Engine::FollowSignal(
        updatePackViewSignal, [this] { OnUpdatePackView(); }, remove_);
    Engine::FollowSignal(
        showGetItem, [this](ItemList items) { OnGetItem(items); }, remove_);
}

void ItemMediator::OnUpdatePackView() {
    if (ItemView* shown = Shown()) shown->UpdatePack();
}

void ItemMediator::OnGetItem(const ItemList& items) {
    if (ItemView* shown = Shown()) shown->ShowGetItem(items);
}

ItemMediator::~ItemMediator() {
    // The handlers capture this object, so they must not outlive it.
    for (auto& remove : remove_) remove();
}

} // namespace Vek::Module::Inventory
