#pragma once
// The marks of one hero: its six wear slot states and its three accessory slots, and
// the ors of their flags. A hero without accessories whose lord has reached their
// opening level shows the equipable mark (they can be unlocked).

#include "items/equipment/EquipState.h"

#include <array>
#include <cstdint>
#include <functional>

namespace Vek::Module::Inventory {

class IHeroAccessories;
class SubSysEquipment;
class SubSysJewel;

class EqHeroState {
public:
    static constexpr int kEquipSlots = 6;
    static constexpr int kAccessorySlots = 3;

    EqHeroState(std::uint32_t heroId, SubSysEquipment* equipment,
                const std::function<std::int64_t()>& silver);

    std::function<void()> OnChange;
    IHeroAccessories* accessories = nullptr;
    std::function<int()> lordLevel;
    // Hands the jewels and the lord's level to the six slots.
    void SetJewels(const SubSysJewel* jewels);

    void Update();
    std::uint32_t HeroId() const { return heroId_; }
    // Slots 0 to 5; nothing outside them.
    const EquipState* Item(int slot) const;

    bool equipable = false;
    bool mountable = false;
    bool enhanceable = false;
    bool upgradable = false;

private:
    std::uint32_t heroId_;
    SubSysEquipment* equipment_;
    std::array<EquipState, kEquipSlots> eqstates_;
};

} // namespace Vek::Module::Inventory
