/*
 * Hands the hero code the item attribute lists of each hero and answers its questions about held
 * and table items. The lists live in per-hero bundles that Bundle makes on demand; Dirty and
 * DirtyAll mark existing bundles. Pack, accessories and marks are optional, and each call that
 * needs a missing one falls back to an empty answer or does nothing.
 */
#include "items/equipment/HeroItemProp.h"

#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "items/core/SubSysPack.h"
#include "items/equipment/HeroEquipState.h"
#include "items/equipment/IHeroAccessories.h"

#include <algorithm>

namespace Vek::Module::Inventory {

SingleHeroItemProp& HeroItemProp::Bundle(std::uint32_t heroUid) {
    // Indexing leaves a null entry for a new hero, which the next test fills. The bundle sits
    // behind its own pointer, so the returned reference holds until Clear.
    auto& bundle = heroprop_[heroUid];
    if (!bundle) {
        bundle = std::make_unique<SingleHeroItemProp>(heroUid, equipment);
        // The item sets and accessories are copied only here, so they must be set before the first
        // request; a later change does not reach existing bundles. Signets do reach them, through
        // SetSignets.
        bundle->eqset = eqset;
        bundle->accessoryModel = accessoryModel;
        bundle->signets = signets_;
    }
    return *bundle;
}

void HeroItemProp::SetSignets(const Core::ConfigSet<std::int32_t, Core::PB::SignetConfig>* table) {
    signets_ = table;
    for (auto& [uid, bundle] : heroprop_) bundle->signets = table;
}

void HeroItemProp::Dirty(std::uint32_t heroUid, int flag) {
    if (const auto found = heroprop_.find(heroUid); found != heroprop_.end()) found->second->Dirty(flag);
}

void HeroItemProp::DirtyAll() {
    for (auto& [uid, bundle] : heroprop_) bundle->Dirty(SingleHeroItemProp::DIRTY_ALL);
}

HeroItemProp::ItemLists HeroItemProp::GetPropItems(std::uint32_t uid) {
    SingleHeroItemProp& bundle = Bundle(uid);
    // The order is fixed by the fields of ItemLists: equipment, horse, seal, accessory.
    return {bundle.EquipProp(), bundle.HorseProp(), bundle.SealProp(), bundle.AccessoryProp()};
}

int HeroItemProp::HeldCount(int itemId) const {
    // Ids of 0 or less count as 0 before the cast, since -1 would turn into 4294967295.
    return pack && itemId > 0 ? pack->GetItemCountByID(static_cast<std::uint32_t>(itemId), 0) : 0;
}

// The predicate must be callable; an empty std::function throws when the first item is tested.
std::vector<Hero::IHeroItems::BondItem> HeroItemProp::BondCandidates(
    const std::function<bool(int itemId)>& matches) const {
    std::vector<BondItem> found;
    if (!pack) return found;
    for (const auto& entry : pack->PackItems()) {
        const ItemPtr& item = entry.second;
        if (item && matches(static_cast<int>(item->ItemId())))
            found.push_back({item->UniqueId(), static_cast<int>(item->ItemId()), item->Color(),
                             item->AssetName(), item->HtmlName()});
    }
    // Sorting by unique id makes the result independent of the order in which the pack yields its
    // items.
    std::sort(found.begin(), found.end(),
              [](const BondItem& a, const BondItem& b) { return a.uniqueId < b.uniqueId; });
    return found;
}

Hero::IHeroItems::BondItem HeroItemProp::TableItem(int itemId) const {
    ItemFactory* factory = ItemFactory::instance;
    // Builds an item just to read its colour and names. The result carries unique id 0 because it
    // is no held piece; without a factory, a positive id or an item, the base class answers.
    const auto item = factory && itemId > 0 ? factory->MakeItem(static_cast<std::uint32_t>(itemId)) : nullptr;
    if (!item) return IHeroItems::TableItem(itemId);
    return {0, itemId, item->Color(), item->AssetName(), item->HtmlName()};
}

bool HeroItemProp::hasAccessoryHasRefineProps(std::uint32_t uid) const {
    return accessoryModel && accessoryModel->hasAccessoryHasRefineProps(uid);
}

void HeroItemProp::InitAccessories(std::uint32_t uid,
                                   const std::vector<Core::PB::CommonAccessoryData>& records) {
    if (accessoryModel) accessoryModel->Init(uid, records);
}

void HeroItemProp::UpdateFormationHero() {
    if (herostate) herostate->UpdateFormationHero();
}

} // namespace Vek::Module::Inventory
