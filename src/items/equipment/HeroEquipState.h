#pragma once
// The equipment marks of every hero, by hero uid: a hero's state is made and brought up
// to date on its first request. The ors over the fighting heroes drive the two marks
// of the equipment menu button: a red point when a better equipment waits, else a
// yellow arrow when a jewel can be mounted or levelled.

#include "core/Hook.h"
#include "items/equipment/EqHeroState.h"
#include "ui/framework/Hook.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Vek::Module::MainUI {
class MenuButtonMarkSignal;
}

namespace Vek::Module::Inventory {

class IHeroAccessories;
class SubSysEquipment;
class SubSysJewel;

class HeroEquipState {
public:
    static constexpr int kEquipMenu = 36;

    SubSysEquipment* equipment = nullptr;
    MainUI::MenuButtonMarkSignal* signal = nullptr;
    // The player's silver, held against the enhance costs.
    Core::Hook<std::int64_t()> silver{"HeroEquipState.silver"};
    // The uids of all owned heroes, and of the fighting ones in formation order.
    Core::Hook<std::vector<std::uint32_t>()> roster{"HeroEquipState.roster"};
    Core::Hook<std::vector<std::uint32_t>()> fighters{"HeroEquipState.fighters"};
    // The jewel and accessory marks, and the lord's level they read; handed to every new state.
    const SubSysJewel* jewels = nullptr;
    IHeroAccessories* accessories = nullptr;
    Core::Hook<int()> lordLevel{"HeroEquipState.lordLevel"};

    EqHeroState& operator[](std::uint32_t heroUid);
    void InitAllHeroes();
    void Update();
    // Raised each time the states were worked out again (game start, equipment changes).
    UI::Multicast<> OnUpdate;
    void UpdateFormationHero();
    void Clear() { hstates_.clear(); }
    std::size_t States() const { return hstates_.size(); }

    bool equipable = false;
    bool mountable = false;
    bool enhanceable = false;
    bool upgradable = false;

private:
    EqHeroState& Made(std::uint32_t heroUid);

    std::map<std::uint32_t, std::unique_ptr<EqHeroState>> hstates_;
};

} // namespace Vek::Module::Inventory
