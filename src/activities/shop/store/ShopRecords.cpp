#include "activities/shop/store/ShopRecords.h"

#include <algorithm>

namespace Vek::Module::Shop {

bool MysteriousShopVO::Bought(int cell) const {
    return std::find(buyedList.begin(), buyedList.end(), cell) != buyedList.end();
}

bool MysteriousShopVO::CountDown(std::uint32_t delta, std::uint32_t limit, std::uint32_t interval) {
    bool keep = true;
    if (freeFreshNum >= limit) {
        keep = false;
    } else if (nextFreshTime > delta) {
        nextFreshTime -= delta;
    } else {
        // Signed: a tick longer than the time left plus a period earns more than one
        // refresh, and an interval of 0 earns exactly one without dividing by it.
        const std::int64_t period = interval;
        const std::int64_t n = period > 0 ? static_cast<std::int64_t>(delta) / period : 0;
        std::int64_t earned = std::max<std::int64_t>(n, 1);
        std::int64_t next = static_cast<std::int64_t>(nextFreshTime) + period * earned - delta;
        while (next < 0 && period > 0) {
            ++earned;
            next += period;
        }
        // One refresh is always earned (the limit is then reached at most); more only below it.
        if (earned == 1 || freeFreshNum + earned < limit) {
            freeFreshNum += static_cast<std::uint32_t>(earned);
            nextFreshTime = static_cast<std::uint32_t>(std::max<std::int64_t>(next, 0));
        } else {
            freeFreshNum = limit;
            keep = false;
        }
        if (freshNumAdd) freshNumAdd();
    }
    if (onDownSecond) onDownSecond();
    return keep;
}

bool LimitShopVo::CountDown(std::uint32_t delta) {
    bool keep = true;
    if (nextFreshTime >= delta) {
        nextFreshTime -= delta;
    } else {
        nextFreshTime = 0;
        keep = false;
    }
    if (onSecondDown) onSecondDown(nextFreshTime);
    return keep;
}

} // namespace Vek::Module::Shop
