#pragma once
// The merchant's class-wide signals, shared by the service and its windows.

#include "engine/inject/Signal.h"

#include <memory>
#include <vector>

namespace Vek::Core::PB {
class ItemCraftConfig;
}
namespace Vek::Module::Inventory {
class Item;
}

namespace Vek::Module::GemRefine {

using ItemList = std::vector<std::shared_ptr<Inventory::Item>>;

struct GemRefineSignal {
    // Essence was made: the essence gained, then the changed items.
    static inline Engine::Signal<ItemList> GemRefineBuyEssenceSignal;
    // An offer tile was touched: its family's craft row.
    static inline Engine::Signal<const Core::PB::ItemCraftConfig*> GemRefineOpenRefineSignal;
    // A jewel was crafted (the reply's jewel when it named one).
    static inline Engine::Signal<std::shared_ptr<Inventory::Item>> GemRefineCraftSignal;
    // A trade step was handed in: the rewards of the reply.
    static inline Engine::Signal<ItemList> SilkRoadPaySuccessSignal;
    static inline Engine::Signal<> GemRefineInfoSignal;
    // A new merchant word of the day, or a new VIP allowance.
    static inline Engine::Signal<> GemRefinePassDaySignal;
    // The essence panel opened (false) or closed (true).
    static inline Engine::Signal<bool> GemRefinePanelOpenCloseSignal;
    // A trade good's detail window closed.
    static inline Engine::Signal<> SilkRoadRefreshSignal;
};

} // namespace Vek::Module::GemRefine
