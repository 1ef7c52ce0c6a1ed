#pragma once
// The ordered purchase's rules, shared by its pack rows and its choice window: the pool
// band of the server's age, the slots of a product, a pack's pool with each good once,
// and the choice of goods that fills the slots.

#include "activities/timed/OpenActTables.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Vek::Module::Activity {

// The band of pairs (open day, band): the last pair whose day is not above `openDay`;
// 0 without one.
int OrderBuyBand(const std::vector<int>& dayBandPairs, int openDay);
// Pairs (key, value) as a map; a trailing odd number is ignored.
std::map<int, int> OrderBuyPairs(const std::vector<int>& pairs);
// The choice request's uid: the activity id with the pack's row number + 1 above it.
constexpr std::uint32_t OrderChoiceUid(std::uint32_t orderActId, int row) {
    return orderActId | static_cast<std::uint32_t>(row + 1) << 16;
}

// The goods of one pool, in table order, each item once (a repeated item keeps its first
// row and count, and is logged).
struct OrderPoolGood {
    int rowId = 0, itemId = 0, count = 0;
};
class OrderPool {
public:
    OrderPool() = default;
    explicit OrderPool(const std::vector<const OrderBuyConfig*>& rows);
    const std::vector<OrderPoolGood>& Goods() const { return goods_; }

    // Every row of the pool to its item, the later rows of a repeated item too: a pack row
    // shows a chosen row by it.
    std::map<int, int> orderItem;
    // The first row of each item: item to count, item to row, and row to item.
    std::map<int, int> rewardsDic, itemAndIdDic, idAndItemDic;

private:
    std::vector<OrderPoolGood> goods_;
};
// The rows of one product and band, in table order.
std::vector<const OrderBuyConfig*> OrderPoolRows(const OrderBuyConfigSet* table, int topupId, int band);

// The goods chosen for a pack's slots, by item id in the order of choice.
class OrderChoice {
public:
    static constexpr int kPoolSide = 0, kChosenSide = 1;

    explicit OrderChoice(int slots) : slots_(slots) {}
    // A pool click adds a good while there is room (a chosen one stays); a click in the
    // chosen row removes it. True when the choice changed.
    bool Click(int itemId, int side);
    bool Contains(int itemId) const;
    bool Complete() const { return static_cast<int>(selectRewardList.size()) >= slots_; }
    int Slots() const { return slots_; }

    std::vector<int> selectRewardList;

private:
    int slots_ = 0;
};

} // namespace Vek::Module::Activity
