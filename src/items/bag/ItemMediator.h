#pragma once
// Connects the bag window to the pack changes and the gained-items signal; neither
// reaches a window that is not shown.

#include "engine/scene/Object.h"
#include "items/core/ItemSignals.h"

#include <functional>
#include <memory>
#include <vector>

namespace Vek::Module::Inventory {

class ItemView;
struct BagServices;

class ItemMediator {
public:
    ItemMediator(ItemView& view, const BagServices& services);
    ~ItemMediator();
    ItemMediator(const ItemMediator&) = delete;
    ItemMediator& operator=(const ItemMediator&) = delete;

private:
    ItemView* Shown() const;
    // A pack change redraws the shown window's list.
    void OnUpdatePackView();
    // Gained items fill the shown window's strip.
    void OnGetItem(const ItemList& items);

    Engine::Ref<ItemView> view_;
    std::shared_ptr<UpdatePackViewSignal> updatePackViewSignal;
    std::shared_ptr<ShowGetItemSignal> showGetItem;
    std::vector<std::function<void()>> remove_;
};

} // namespace Vek::Module::Inventory
