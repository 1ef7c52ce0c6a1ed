/*
 * Works out which goods an ordered pack may offer and keeps the player's choice within its slots.
 * OrderPoolRows picks a product's rows for one band, OrderPool reduces them to distinct goods, and
 * OrderChoice edits the list of chosen item ids.
 */
#include "activities/timed/views/OrderBuyRules.h"

#include "activities/timed/views/RewardIcons.h"
#include "core/Debugger.h"

#include <algorithm>

namespace Vek::Module::Activity {

// Relies on ascending days: pairs (1, 10), (8, 20) give 20 on day 9, while the same pairs reversed
// would give 10.
int OrderBuyBand(const std::vector<int>& dayBandPairs, int openDay) {
    int band = 0;
    for (std::size_t i = 0; i + 1 < dayBandPairs.size(); i += 2)
        if (dayBandPairs[i] <= openDay) band = dayBandPairs[i + 1];
    return band;
}

std::map<int, int> OrderBuyPairs(const std::vector<int>& pairs) {
    std::map<int, int> map;
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) map[pairs[i]] = pairs[i + 1];
    return map;
}

OrderPool::OrderPool(const std::vector<const OrderBuyConfig*>& rows) {
    for (const OrderBuyConfig* row : rows) {
        const auto good = EntryOf(row->itemsStr());
        if (!good) continue;
        // Recorded before the duplicate check, so a repeated item's later row still resolves.
        orderItem[row->id()] = good->id;
        if (rewardsDic.contains(good->id)) {
            Core::Debugger::Log("has container item id is " + std::to_string(good->id));
            continue;
        }
        rewardsDic[good->id] = static_cast<int>(good->num);
        itemAndIdDic[good->id] = row->id();
        idAndItemDic[row->id()] = good->id;
        goods_.push_back({row->id(), good->id, static_cast<int>(good->num)});
    }
}

std::vector<const OrderBuyConfig*> OrderPoolRows(const OrderBuyConfigSet* table, int topupId, int band) {
    std::vector<const OrderBuyConfig*> rows;
    if (!table) return rows;
    table->Each([&](const OrderBuyConfig& row) {
        if (row.topupId() == topupId && row.openDaysIndex() == band) rows.push_back(&row);
    });
    return rows;
}

bool OrderChoice::Contains(int itemId) const {
    return std::find(selectRewardList.begin(), selectRewardList.end(), itemId) != selectRewardList.end();
}

// With two slots and 7 chosen, a pool click on 9 fills them, one on 4 is then refused, and a
// chosen-side click on 7 leaves 9.
bool OrderChoice::Click(int itemId, int side) {
    if (side == kPoolSide && (Contains(itemId) || Complete())) return false;
    if (Contains(itemId))
        std::erase(selectRewardList, itemId);
    else
        selectRewardList.push_back(itemId);
    return true;
}

} // namespace Vek::Module::Activity
