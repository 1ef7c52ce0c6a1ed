/*
 * Reuses the last sorted list while the kept heroes and their sort keys match. The keys are
 * recorded in roster order and only the result list is sorted, so the next ask can compare in one
 * pass.
 */
#include "heroes/core/DefaultOrderCache.h"

#include "heroes/core/HeroInfo.h"

namespace Vek::Module::Hero {

bool DefaultOrderCache::SortedAlready(const std::vector<HeroPtr>& roster, const Filter& keep) const {
    auto last = sortedBy_.begin();
    for (const HeroPtr& hero : roster) {
        if (!keep(*hero)) continue;
        if (last == sortedBy_.end() || !(*last == Kept{hero.get(), HeroManager::defaultOrder(*hero)}))
            return false;
        ++last;
    }
    // Entries left over mean that fewer heroes are kept now than at the last ask.
    return last == sortedBy_.end();
}

// On a mismatch the filter runs again, so it must answer the same within one call. The next ask
// may change the returned list.
const std::vector<DefaultOrderCache::HeroPtr>& DefaultOrderCache::Ordered(const std::vector<HeroPtr>& roster,
                                                                          const Filter& keep) {
    if (SortedAlready(roster, keep)) return ordered_;
    sortedBy_.clear();
    ordered_.clear();
    for (const HeroPtr& hero : roster) {
        if (!keep(*hero)) continue;
        sortedBy_.push_back({hero.get(), HeroManager::defaultOrder(*hero)});
        ordered_.push_back(hero);
    }
    HeroManager::SortDefault(ordered_);
    return ordered_;
}

} // namespace Vek::Module::Hero
