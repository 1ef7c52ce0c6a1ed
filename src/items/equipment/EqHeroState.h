#pragma once
// The marks of one hero: its six wear slot states, and the ors of their flags. The
// accessory slots join once accessories are part of the client.

#include "items/equipment/EquipState.h"

#include <array>
#include <cstdint>
#include <functional>

namespace Vek::Module::Inventory {

class SubSysEquipment;

class EqHeroState {
public:
    static constexpr int kEquipSlots = 6;

    EqHeroState(std::uint32_t heroId, SubSysEquipment* equipment,
                const std::function<std::int64_t()>& silver);

    std::function<void()> OnChange;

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
