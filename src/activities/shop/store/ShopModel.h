#pragma once
// The rows of the six shops by row id, and the current cells of the mysterious and
// horoscope shops.

#include "activities/shop/store/ShopVO.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Vek::Module::Shop {

using ShopDic = std::map<int, ShopVOPtr>;

class ShopModel {
public:
    int guildShopLv = 1;
    ShopDic mstsShopDic, imperialShopDic, guildShopConfigDic, guildShopDic, limitShopDic, hsDic, wtDic;
    std::vector<std::uint32_t> mysteriousList, horoscoreList;
    std::map<int, std::vector<int>> heroSherdIDConfigs;

    // The dictionary of a shop type; null for an unknown type.
    ShopDic* Rows(int type);
};

} // namespace Vek::Module::Shop
