/*
 * Keeps the one item implementation the hero code reaches through Current and Shared, starting
 * with NoHeroItems, and gives out change notices by item id.
 */
#include "heroes/core/IHeroItems.h"

#include "heroes/core/HeroManager.h"
#include "player/props/PropList.h"

namespace Vek::Module::Hero {

namespace {
std::shared_ptr<IHeroItems>& PluggedHeroItems() {
    static std::shared_ptr<IHeroItems> items = std::make_shared<NoHeroItems>();
    return items;
}
} // namespace

IHeroItems& IHeroItems::Current() { return *PluggedHeroItems(); }
std::shared_ptr<IHeroItems> IHeroItems::Shared() { return PluggedHeroItems(); }

void IHeroItems::Plug(std::shared_ptr<IHeroItems> items) {
    // Null puts a neutral implementation back, so Current can dereference without a check.
    PluggedHeroItems() = items ? std::move(items) : std::make_shared<NoHeroItems>();
}

int IHeroItems::PackCount(int itemId, std::uint32_t heroUid) const {
    // Both ends are exclusive: 17005 asks for the spare copies of hero 5, while 17000 and 18500 go
    // to HeldCount.
    if (itemId > HERO_FIX && itemId < kShardFix)
        return HeroManager::GetCardHadNum(itemId - HERO_FIX, heroUid);
    return HeldCount(itemId);
}

Engine::Signal<>& IHeroItems::itemChange(int itemId) {
    auto& signal = itemChanges_[itemId];
    if (!signal) signal = std::make_unique<Engine::Signal<>>();
    return *signal;
}

void IHeroItems::NotifyItemChange(int itemId) {
    // Looked up without inserting: an id nobody has asked a notice for raises nothing.
    const auto found = itemChanges_.find(itemId);
    if (found != itemChanges_.end()) found->second->Dispatch();
}

IHeroItems::ItemLists NoHeroItems::GetPropItems(std::uint32_t uid) {
    auto [at, made] = lists_.try_emplace(uid);
    if (made)
        for (auto& list : at->second) list = std::make_shared<Props::PropList>();
    return at->second;
}

} // namespace Vek::Module::Hero
