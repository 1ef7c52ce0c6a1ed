#pragma once
// A cell of the horoscope shop: a shop cell whose bought mark comes from the horoscope
// record and whose name always carries the good's count.

#include "activities/shop/store/ShopItem.h"

namespace Vek::Module::Shop {

class HoroscopeShopItem : public Engine::CloneableComponent<HoroscopeShopItem, ShopItem> {
public:
    HoroscopeShopItem() { countAlways_ = true; }
    HoroscopeShopItem(const HoroscopeShopItem& other) : CloneableComponent(other) { countAlways_ = true; }

    std::string_view TypeName() const override { return "HoroscopeShopItem"; }

protected:
    const MysteriousShopVO* Record() const override;
};

} // namespace Vek::Module::Shop
