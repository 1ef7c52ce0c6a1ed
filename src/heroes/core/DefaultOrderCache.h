#pragma once
// The heroes of a roster that a filter keeps, in the default order, for a window that
// lists them again at every show. Each ask still reads every hero's filter answer and
// sort keys (state, formation place, colour, stars, id and uid) and compares them with
// those of the last ask; only when the kept heroes or their keys differ are they sorted
// again. The list holds the kept heroes, so no other hero can take one's address.

#include "heroes/core/HeroManager.h"

#include <functional>
#include <memory>
#include <vector>

namespace Vek::Module::Hero {

class HeroInfo;

class DefaultOrderCache {
public:
    using HeroPtr = std::shared_ptr<HeroInfo>;
    using Filter = std::function<bool(const HeroInfo&)>;

    // The heroes of `roster` that `keep` passes, in the default order, as
    // HeroManager::SortDefault puts them from the roster's order.
    const std::vector<HeroPtr>& Ordered(const std::vector<HeroPtr>& roster, const Filter& keep);

private:
    struct Kept {
        const HeroInfo* hero = nullptr;
        HeroManager::DefaultOrder order;
        bool operator==(const Kept&) const = default;
    };
    bool SortedAlready(const std::vector<HeroPtr>& roster, const Filter& keep) const;

    std::vector<Kept> sortedBy_; // the kept heroes of the last ask, in the roster's order
    std::vector<HeroPtr> ordered_;
};

} // namespace Vek::Module::Hero
