#include "items/bag/ItemMediator.h"

#include "engine/scene/GameObject.h"
#include "items/bag/BagServices.h"
#include "items/bag/ItemView.h"

namespace Vek::Module::Inventory {

ItemView* ItemMediator::Shown() const {
    ItemView* view = view_.Get();
    return view && view->GetGameObject()->ActiveInHierarchy() && !view->isToClose ? view : nullptr;
}

ItemMediator::ItemMediator(ItemView& view, const BagServices& services) : view_(&view) {
    if (auto signal = services.updatePackView) {
        const Engine::ListenerId id = signal->AddListener([this] {
            if (ItemView* shown = Shown()) shown->UpdatePack();
        });
        remove_.push_back([signal, id] { signal->RemoveListener(id); });
    }
    if (auto signal = services.showGetItem) {
        const Engine::ListenerId id = signal->AddListener([this](ItemList items) {
            if (ItemView* shown = Shown()) shown->ShowGetItem(items);
        });
        remove_.push_back([signal, id] { signal->RemoveListener(id); });
    }
}

ItemMediator::~ItemMediator() {
    for (auto& remove : remove_) remove();
}

} // namespace Vek::Module::Inventory
