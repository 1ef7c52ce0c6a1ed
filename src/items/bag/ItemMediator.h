#pragma once
// Connects the bag window to the pack changes and the gained-items signal; neither
// reaches a window that is not shown.

#include "engine/scene/Object.h"

#include <functional>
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

    Engine::Ref<ItemView> view_;
    std::vector<std::function<void()>> remove_;
};

} // namespace Vek::Module::Inventory
