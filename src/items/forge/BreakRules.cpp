/*
 * Turns a colour mask into picked items, merges the picks of several passes, and tests or sums the
 * result. None of the functions keeps state between calls. In a mask, bit n stands for colour n,
 * and ReportedMask moves the seal tab's choice up one bit to fit that scheme.
 */
#include "items/forge/BreakRules.h"

#include "items/core/Item.h"
#include "items/core/ItemAssembleSet.h"

#include <algorithm>
#include <map>

namespace Vek::Module::Forge::BreakRules {

// The range test comes before the shift because shifting by a negative or too large amount is
// undefined. Mask 12, for example, holds colours 2 and 3 only.
bool HasColour(int mask, int colour) { return colour >= 0 && colour < 31 && (mask >> colour & 1) != 0; }

int OpeningMask(int tab) { return tab == kSealTab ? 1 << 2 : (1 << 2) | (1 << 3); }

// On the seal tab choice 4 (bit 2) is reported as 8, which is colour 3.
int ReportedMask(int tab, int choice) { return tab == kSealTab ? choice << 1 : choice; }

std::vector<ItemPtr> PickByQuality(const std::vector<ItemPtr>& list, int mask, const ColourLimit& limit) {
    std::vector<ItemPtr> picked;
    std::map<int, int> pickedOfColour;
    for (const ItemPtr& item : list) {
        if (!item || !HasColour(mask, item->Color())) continue;
        int& count = pickedOfColour[item->Color()];
        // The limit sees the count before this item joins, so a refused item uses up none of it.
        if (limit && !limit(item->Color(), count)) continue;
        ++count;
        picked.push_back(item);
    }
    return picked;
}

std::vector<ItemPtr> MergePicks(std::vector<ItemPtr> earlier, const std::vector<ItemPtr>& added) {
    earlier.insert(earlier.end(), added.begin(), added.end());
    // std::unique drops only neighbouring repeats, so the sort has to come first. Key() is read
    // unchecked: neither list may hold a null item.
    std::stable_sort(earlier.begin(), earlier.end(),
                     [](const ItemPtr& a, const ItemPtr& b) { return a->Key() < b->Key(); });
    earlier.erase(std::unique(earlier.begin(), earlier.end()), earlier.end());
    return earlier;
}

bool NeedsConfirm(const std::vector<ItemPtr>& picked) {
    return std::any_of(picked.begin(), picked.end(),
                       [](const ItemPtr& item) { return item && item->Color() > kHighestWithoutConfirm; });
}

std::int64_t HeroSoulOf(const std::vector<ItemPtr>& picked, const Inventory::ItemAssembleSet* recipes) {
    std::int64_t soul = 0;
    if (!recipes) return soul;
    for (const ItemPtr& hero : picked) {
        const auto* row = hero ? recipes->GetConfig(static_cast<int>(hero->ItemId())) : nullptr;
        if (row && !row->targetItem.empty()) soul += row->targetItem.front().num();
    }
    return soul;
}

} // namespace Vek::Module::Forge::BreakRules
