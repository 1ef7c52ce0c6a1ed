/*
 * Works out what one training star consumes: the item pieces, the hero copies, the position number
 * and the text to confirm. It only fills the order and sends nothing.
 */
#include "heroes/redheroview/RedHeroTrainOrder.h"

#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroManager.h"
#include "heroes/core/HeroVO.h"
#include "proto/RedHeroGrowupConfig.h"

#include <algorithm>

namespace Vek::Module::Hero {

// When an item cost cannot be met it returns at once with missing set; pos and confirmMessage are
// then not worked out and itemIds may be partly filled, so check missing first.
RedHeroTrainOrder RedHeroTrainOrder::Prepare(
    HeroInfo& hero, int trainState, const Core::PB::RedHeroGrowupConfig& star,
    const std::function<std::vector<RedHeroPackItem>(int itemId)>& packItems) {
    RedHeroTrainOrder order;
    int message = kItemMessage;
    bool itemWarning = false;
    for (const auto& cost : star.items) {
        std::vector<RedHeroPackItem> found =
            packItems ? packItems(cost.id()) : std::vector<RedHeroPackItem>{};
        const auto num = static_cast<std::size_t>(std::max(cost.num(), 0));
        // A stack must hold the count; single pieces must be that many.
        const bool shortOf =
            found.empty() ||
            (found.front().count == 1 ? found.size() < num : found.front().count < static_cast<int>(num));
        // For a cost of 3, a first stack of 5 is enough, while two single pieces are not.
        if (shortOf) {
            order.missing = true;
            return order;
        }
        const int kind = found.front().rough;
        // Other kinds are checked for their count but add no ids to the order.
        if (kind != kSeal && kind != kHorseSoul && kind != kEquipment) continue;
        // Puts the lowest rank and then the least exp first, so the cut below keeps the least
        // valuable pieces.
        std::stable_sort(found.begin(), found.end(), [](const RedHeroPackItem& a, const RedHeroPackItem& b) {
            return a.rank != b.rank ? a.rank < b.rank : a.exp < b.exp;
        });
        found.resize(std::min(found.size(), num));
        for (const RedHeroPackItem& item : found) {
            order.itemIds.push_back(item.uid);
            itemWarning = itemWarning || item.raised;
        }
        if (kind == kSeal) message = kSealMessage;
        if (kind == kHorseSoul) message = kHorseSoulMessage;
    }
    bool heroWarning = false;
    auto takeCopies = [&](int heroId, int num) {
        if (!hero.heroVO || num <= 0) return;
        bool raised = false;
        for (auto& copy : HeroManager::GetCardHeroList(*hero.heroVO, raised, heroId, num))
            order.heroIds.push_back(std::move(copy));
        // Collected over all calls, so a later call without raised copies does not clear the
        // warning.
        heroWarning = heroWarning || raised;
    };
    for (const auto& cost : star.heroCardIds) takeCopies(cost.id(), cost.num());
    if (star.heroCard() != 0 && hero.heroVO) takeCopies(hero.heroVO->id(), star.heroCard());
    // With trainState 2 and uuid 1234 this is 2 + 4 * kStarShift.
    order.pos = static_cast<std::uint32_t>(trainState + (star.uuid() % 10) * kStarShift);
    // The hero warning outranks the item one, and 0 means no confirmation text.
    order.confirmMessage = heroWarning ? kRaisedHeroMessage : itemWarning ? message : 0;
    return order;
}

} // namespace Vek::Module::Hero
