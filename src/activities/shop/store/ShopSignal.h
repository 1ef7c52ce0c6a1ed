#pragma once
// Process-wide signals of the shops; the shop windows follow them.

#include "engine/inject/Signal.h"

namespace Vek::Core::PB {
class S_Store_AutoBuyRes_0x174;
}

namespace Vek::Module::Shop {

struct ShopSignal {
    static inline Engine::Signal<> initMstsChange, freshMstsChange, initMainCity, msShopBuy, imperShopUpdate,
        clickRefreshBtn, shopPassDay, initGuildShop, updateGuildShop, limitShopBuy, limitShopFresh,
        horoscoreChange, freshHsChange, hsShopBuy;
    static inline Engine::Signal<int> freshCheckBox;
    static inline Engine::Signal<const Core::PB::S_Store_AutoBuyRes_0x174&> heroRefresh;
};

// The western-treasure shop's list and purchases.
struct WTShopEvent {
    static inline Engine::Signal<> wtShopUpdate;
};

} // namespace Vek::Module::Shop
