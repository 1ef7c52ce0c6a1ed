#include "items/equipment/HeroItemProp.h"

#include "items/core/SubSysPack.h"
#include "items/equipment/HeroEquipState.h"
#include "items/equipment/IHeroAccessories.h"

namespace Vek::Module::Inventory {

SingleHeroItemProp& HeroItemProp::Bundle(std::uint32_t heroUid) {
    auto& bundle = heroprop_[heroUid];
    if (!bundle) {
        bundle = std::make_unique<SingleHeroItemProp>(heroUid, equipment);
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
    return {bundle.EquipProp(), bundle.HorseProp(), bundle.SealProp(), bundle.AccessoryProp()};
}

int HeroItemProp::HeldCount(int itemId) const {
    return pack && itemId > 0 ? pack->GetItemCountByID(static_cast<std::uint32_t>(itemId), 0) : 0;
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
