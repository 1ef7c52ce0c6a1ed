#pragma once
// The four item attribute lists of one hero: equipment, horse, seal and accessory.
// Each list is recomputed when its dirty bit is set; the hero attribute tree adds
// the lists after the step-up list and follows their change events.
//
// The horse list holds the ridden horse's attributes, its awakening attributes, and
// per filled soul slot the soul row's hole attribute (in an opened hole) followed by
// the soul's level attribute; the seal list holds the worn seal's attributes. The
// equipment list holds the totals of the six worn pieces and the set bonuses; the
// signet-set bonuses (six worn pieces with signets of one type give the group row of
// their lowest level). The accessory list holds the totals of the hero's three accessories.

#include "data/config/ConfigSet.h"
#include "proto/SignetConfig.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Vek::Module::Props {
class PropList;
}

namespace Vek::Module::Inventory {

class HeroEquipSet;
class IHeroAccessories;
class SubSysEquipment;

class SingleHeroItemProp {
public:
    static constexpr int DIRTY_EQUIP = 1;
    static constexpr int DIRTY_HORSE = 2;
    static constexpr int DIRTY_SEAL = 4;
    static constexpr int DIRTY_ACCESSORY = 8;
    static constexpr int DIRTY_ALL = 15;

    SingleHeroItemProp(std::uint32_t heroUid, SubSysEquipment* equipment);
    ~SingleHeroItemProp();

    // The hero's set bonuses; none without it.
    const HeroEquipSet* eqset = nullptr;
    // The hero's accessories; none without them.
    IHeroAccessories* accessoryModel = nullptr;
    // The signet table; without it no signet-set bonus.
    const Core::ConfigSet<std::int32_t, Core::PB::SignetConfig>* signets = nullptr;

    std::uint32_t heroId() const { return heroId_; }
    const std::shared_ptr<Props::PropList>& EquipProp();
    const std::shared_ptr<Props::PropList>& HorseProp();
    const std::shared_ptr<Props::PropList>& SealProp();
    const std::shared_ptr<Props::PropList>& AccessoryProp();

    // Recomputes, in list order, every list whose bit is set in both `mask` and the dirty set.
    void CheckDirty(int mask);
    void Dirty(int flag);
    int dirtyBits() const { return dirty_; }

    std::function<void()> OnChange;

private:
    void ComputeEquip();
    // The signet type and lowest level when all six slots carry signets of one type; type -1 else.
    std::pair<int, int> WornSignetSet() const;
    void ComputeHorse();
    void ComputeSeal();
    void ComputeAccessory();

    std::uint32_t heroId_;
    SubSysEquipment* equipment_;
    std::shared_ptr<Props::PropList> equipprop_;
    std::shared_ptr<Props::PropList> horseprop_;
    std::shared_ptr<Props::PropList> sealprop_;
    std::shared_ptr<Props::PropList> accessoryprop_;
    int dirty_ = DIRTY_ALL;
};

} // namespace Vek::Module::Inventory
