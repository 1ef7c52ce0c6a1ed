#include "items/bag/ItemMediator.h"

#include "engine/inject/FollowSignal.h"
#include "engine/scene/GameObject.h"
#include "items/bag/BagServices.h"
#include "items/bag/ItemView.h"

namespace Vek::Module::Inventory {

ItemView* ItemMediator::Shown() const {
    ItemView* view = view_.Get();
    return view && view->GetGameObject()->ActiveInHierarchy() && !view->IsToClose() ? view : nullptr;
}

ItemMediator::ItemMediator(ItemView& view, const BagServices& services) : view_(&view) {
    Engine::FollowSignal(
        services.updatePackView,
        [this] {
            if (ItemView* shown = Shown()) shown->UpdatePack();
        },
        remove_);
    Engine::FollowSignal(
        services.showGetItem,
        [this](ItemList items) {
            if (ItemView* shown = Shown()) shown->ShowGetItem(items);
        },
        remove_);
}

ItemMediator::~ItemMediator() {
    for (auto& remove : remove_) remove();
}

} // namespace Vek::Module::Inventory
