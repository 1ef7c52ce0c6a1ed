#pragma once
// The item attribute lists of every hero, by hero uid: a hero's bundle is made on its
// first request, fully dirty; the end of each item batch marks the heroes it touched,
// and game start marks them all. The hero code reads the lists through IHeroItems.

#include "heroes/core/IHeroItems.h"
#include "items/equipment/SingleHeroItemProp.h"

#include <cstdint>
#include <map>
#include <memory>

namespace Vek::Module::Inventory {

class HeroEquipSet;
class HeroEquipState;
class IHeroAccessories;
class SubSysEquipment;
class SubSysPack;

class HeroItemProp final : public Hero::IHeroItems {
public:
    // Counts of held items come from the pack.
    SubSysPack* pack = nullptr;
    // What the heroes wear; handed to every new bundle.
    SubSysEquipment* equipment = nullptr;
    // The heroes' item sets; handed to every new bundle.
    const HeroEquipSet* eqset = nullptr;
    // The equipment marks, brought up to date when the fighting heroes change.
    HeroEquipState* herostate = nullptr;
    // The heroes' accessories; handed to every new bundle.
    IHeroAccessories* accessoryModel = nullptr;
    // The signet table, handed to every bundle (SetSignets also to the existing ones).
    void SetSignets(const Core::ConfigSet<std::int32_t, Core::PB::SignetConfig>* table);

    SingleHeroItemProp& Bundle(std::uint32_t heroUid);
    // Nothing for a hero without a bundle: marking never makes one.
    void Dirty(std::uint32_t heroUid, int flag);
    void DirtyAll();
    void Clear() { heroprop_.clear(); }
    std::size_t Bundles() const { return heroprop_.size(); }
    template <class F>
    void ForEach(F&& visit) {
        for (auto& [uid, bundle] : heroprop_) visit(*bundle);
    }

    ItemLists GetPropItems(std::uint32_t uid) override;
    int HeldCount(int itemId) const override;
    std::vector<BondItem> BondCandidates(const std::function<bool(int itemId)>& matches) const override;
    BondItem TableItem(int itemId) const override;
    bool hasAccessoryHasRefineProps(std::uint32_t uid) const override;
    void InitAccessories(std::uint32_t uid,
                         const std::vector<Core::PB::CommonAccessoryData>& records) override;
    void UpdateFormationHero() override;

private:
    std::map<std::uint32_t, std::unique_ptr<SingleHeroItemProp>> heroprop_;
    const Core::ConfigSet<std::int32_t, Core::PB::SignetConfig>* signets_ = nullptr;
};

} // namespace Vek::Module::Inventory
