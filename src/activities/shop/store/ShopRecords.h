#pragma once
// The state of the rotating shops (mysterious, horoscope, limit) between their list
// and refresh messages, with the countdowns that earn free refreshes.

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace Vek::Module::Shop {

// The mysterious shop's record; the horoscope shop keeps the same without the hero fields.
class MysteriousShopVO {
public:
    static constexpr std::uint32_t heroShard1 = 18500, heroShard2 = 17000;

    int ver = 0;
    std::uint32_t freeFreshNum = 0, nextFreshTime = 0, goldFreshNum = 0, buyId = 0, buyNum = 0;
    int freshPrice = 0, bubble = 0;
    std::vector<int> buyedList;
    std::map<int, int> statusDic;
    std::vector<std::uint32_t> selectHeroList;
    bool isStarAutoRefresh = false, jumpAutoRefreshStatue = false;
    std::function<void()> onDownSecond;
    std::function<void()> freshNumAdd;

    bool Bought(int cell) const;
    // One tick of `delta` seconds toward the next free refresh, with at most `limit`
    // held and one earned every `interval` seconds. False once the hook should go.
    bool CountDown(std::uint32_t delta, std::uint32_t limit, std::uint32_t interval);
};
using HoroscoreShopVO = MysteriousShopVO;

class LimitShopVo {
public:
    std::vector<std::uint32_t> shopList;
    std::uint32_t buyId = 0, buyNum = 0, nextFreshTime = 0;
    int alreadyFreshNum = 0, autoBuyState = 0;
    std::vector<int> buyedList;
    std::function<void(std::uint32_t)> onSecondDown;

    // False once the period is over (the label then reads 0) and the hook should go.
    bool CountDown(std::uint32_t delta);
};

struct ShopAutoBuyVO {
    int cellId = 0;
    int itemId = 0;
};

} // namespace Vek::Module::Shop
