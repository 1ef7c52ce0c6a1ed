/*
 * Points the inherited cell code at the manager's horoscope record, or null without a manager.
 */
#include "activities/shop/store/HoroscopeShopItem.h"

#include "activities/shop/store/ShopManager.h"

namespace Vek::Module::Shop {

const MysteriousShopVO* HoroscopeShopItem::Record() const {
    ShopManager* m = Manager();
    return m ? &m->horoscoreShopVo() : nullptr;
}

} // namespace Vek::Module::Shop
