/*
 * Wraps heroes as items and reuses the wrapper stored under the hero's uid. The list form filters,
 * then passes each remaining hero to the single form.
 */
#include "items/core/HeroItemAdapter.h"

#include "items/core/ItemFactory.h"
#include "items/core/ItemKinds.h"

namespace Vek::Module::Inventory {

std::shared_ptr<AdapterHeroItem> HeroItemAdapter::Adapt(const std::shared_ptr<HeroInfo>& hero) {
    if (!hero || !factory) return nullptr;
    // One lookup both finds the entry and reserves a new one; fresh tells which happened.
    auto [it, fresh] = heroes.try_emplace(hero->uid);
    if (fresh)
        it->second = factory->AdapterHero(hero);
    else if (it->second->Hero() != hero)
        it->second->Hero(hero);
    return it->second;
}

std::vector<std::shared_ptr<AdapterHeroItem>> HeroItemAdapter::Adapt(
    const std::vector<std::shared_ptr<HeroInfo>>& list,
    const std::function<bool(const HeroInfo&)>& predicate) {
    std::vector<std::shared_ptr<AdapterHeroItem>> adapted;
    for (const auto& hero : list) {
        // With a predicate null heroes are dropped; without one they stay as null entries, keeping
        // places aligned with the list.
        if (predicate && (!hero || !predicate(*hero))) continue;
        adapted.push_back(Adapt(hero));
    }
    return adapted;
}

} // namespace Vek::Module::Inventory
