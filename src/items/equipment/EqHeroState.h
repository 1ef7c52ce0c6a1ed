#pragma once
// The marks of one hero: its six wear slot states and its three accessory slots, and
// the ors of their flags. A hero without accessories whose lord has reached their
// opening level shows the equipable mark (they can be unlocked).

#include "core/Hook.h"
#include "items/equipment/AccessoryState.h"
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
    Core::Hook<int()> lordLevel{"EqHeroState.lordLevel"};
    // Hands the jewels and the lord's level to the six wear and three accessory slots.
    void SetJewels(const SubSysJewel* jewels);

    void Update();
    std::uint32_t HeroId() const { return heroId_; }
    // Wear slots 0 to 5, then accessory slots 0 to 2 as 6 to 8; nothing outside them.
    const IEquipState* Item(int slot) const;
    const EquipState* Equip(int slot) const;

    bool equipable = false;
    bool mountable = false;
    bool enhanceable = false;
    bool upgradable = false;

private:
    std::uint32_t heroId_;
    SubSysEquipment* equipment_;
    std::array<EquipState, kEquipSlots> eqstates_;
    std::array<AccessoryState, kAccessorySlots> accessoryStates_;
};

} // namespace Vek::Module::Inventory
