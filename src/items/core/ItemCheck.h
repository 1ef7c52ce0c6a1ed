#pragma once
// Collects, while one item message is applied, which heroes, jewels, horses and
// souls changed and whether the pack changed; Complete then announces each kind of
// change once.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>
#include "core/Hook.h"

namespace Vek::Module::Inventory {

class PackChangeSignal;
class HeroEquipChangeSignal;
class JewelChangeSignal;
class UpdateHeroHorseSignal;

class ItemCheck {
public:
    static constexpr int kAllItemProps = 15;

    ItemCheck();

    std::shared_ptr<PackChangeSignal> packChangeSignal;
    std::shared_ptr<HeroEquipChangeSignal> heroEquipChangeSignal;
    std::shared_ptr<JewelChangeSignal> jewelChangeSignal;
    std::shared_ptr<UpdateHeroHorseSignal> updateHeroHorseSignal;
    // The heroes' item attributes: marks a hero's lists dirty (hero uid, flags). Plugged
    // in by the hero equipment code; without it the first batch that needs it says so.
    Core::Hook<void(std::uint32_t heroUid, int flags)> battlePointDirty{"ItemCheck.battlePointDirty"};

    void BeginCheck();
    void EquipChange(std::uint32_t heroUid);
    void HorseChange(std::uint32_t heroUid);
    void HorseSoulChange(std::uint32_t soulUid);
    void JewelChange(std::uint32_t equipUid);
    void AccessoryChange(std::uint32_t heroUid) { BattlePointChange(heroUid); }
    void SealChange(std::uint32_t heroUid) { BattlePointChange(heroUid); }
    void BattlePointChange(std::uint32_t heroUid);
    void PackListChange() { packChange = true; }
    void Complete();
    void Clear();

    bool PackChanged() const { return packChange; }

private:
    std::vector<std::uint32_t> jewelChange;
    std::vector<std::uint32_t> equipChange;
    bool packChange = false;
    std::vector<std::uint32_t> bpChange;
    std::vector<std::uint32_t> horseChange;
    std::vector<std::uint32_t> horseSoulChange;
    bool warnedNoProps_ = false;
};

} // namespace Vek::Module::Inventory
