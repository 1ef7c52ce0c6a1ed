#pragma once
// One shop row as the shops show and sell it: the table's fields, the winning price
// entry, the purchase limit per VIP level and the count bought so far (fixed shops).

#include "activities/shop/store/ShopTables.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace Vek::Module::Shop {

class ShopVO {
public:
    static constexpr int kVipLevels = 16;

    explicit ShopVO(const ShopConfig& row);

    int id = 0, itemId = 0, itemNum = 0, shopType = 0, minLevel = 0, buyLevel = 0, vipLevel = 0,
        disappearLv = 0, tabId = 0, sysmsgId = 0, itemType = 0;
    int moneyId = 0, price = 0, currentPrice = 0;
    // VIP level 0..15 to the purchase limit; 0 means no limit.
    std::array<int, kVipLevels> vipDic{};
    // The limit at the account's VIP level, written by the cell that shows the row.
    int maxNum = 0;
    int hadNum = 0;

    int LimitAt(int vip) const;
};

using ShopVOPtr = std::shared_ptr<ShopVO>;

// "id,price,current|..." : the last entry with three numbers wins; none leaves zeros.
void ParseMoneyType(std::string_view text, int& moneyId, int& price, int& currentPrice);
// "5,10": levels beyond the last number take the last; a text without numbers gives no limit.
std::array<int, ShopVO::kVipLevels> ParseMaxNum(std::string_view text);

} // namespace Vek::Module::Shop
