#pragma once
// The commands the binding description pairs with the inventory's signals: a pack
// change refreshes the open bag views, gains of kinds 2 and 3 reach the bag's
// gained-items strip, and equipment and jewel changes reach the equipment window.

#include "items/core/ItemSignals.h"

#include <cstdint>
#include <memory>

namespace Vek::Engine {
class Injector;
}

namespace Vek::Module::Inventory {

class PackChangeCommand {
public:
    void Inject(Engine::Injector& injector);
    void Execute();
    std::shared_ptr<UpdatePackViewSignal> updateCurrentPack;
};

// The command the binding description may pair with CurrencyChangeSignal: it takes the
// change as its two properties and does nothing more.
class CurrencyChangeCommand {
public:
    void Inject(Engine::Injector& injector);
    void Execute() {}
    Core::CurrencyType currencyType = Core::CurrencyType::Gold;
    int currencyValue = 0;
};

class GetItemCommand {
public:
    static constexpr int kShownKinds[] = {2, 3};

    void Inject(Engine::Injector& injector);
    void Execute();
    int type = 0;
    ItemList items;
    std::shared_ptr<ShowGetItemSignal> showSignal;
};

// Receives the hero uid of the change as `itemuid`.
class HeroEquipChangeCommand {
public:
    void Inject(Engine::Injector& injector);
    void Execute();
    std::uint32_t itemuid = 0;
    std::shared_ptr<UpdateEquipViewSignal> updateEquipView;
};

class JewelChangeCommand {
public:
    void Inject(Engine::Injector& injector);
    void Execute();
    std::shared_ptr<UpdateJewelViewSignal> updateJewelView;
};

} // namespace Vek::Module::Inventory
