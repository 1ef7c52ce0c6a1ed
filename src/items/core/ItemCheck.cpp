/*
 * Gathers the changes of one batch into lists without duplicates and announces them at its end.
 * BeginCheck empties the lists, the change methods fill them, and Complete marks battle points
 * dirty before it dispatches the signals. Complete does not empty the lists, so each batch has to
 * start with BeginCheck.
 */
#include "items/core/ItemCheck.h"

#include "core/Debugger.h"
#include "items/core/ItemSignals.h"

#include <algorithm>

namespace Vek::Module::Inventory {
namespace {

// Keeps the order of first report; the linear search makes this suited to short lists.
void AddOnce(std::vector<std::uint32_t>& list, std::uint32_t value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

} // namespace

ItemCheck::ItemCheck()
    : packChangeSignal(std::make_shared<PackChangeSignal>()),
      heroEquipChangeSignal(std::make_shared<HeroEquipChangeSignal>()),
      jewelChangeSignal(std::make_shared<JewelChangeSignal>()),
      updateHeroHorseSignal(std::make_shared<UpdateHeroHorseSignal>()) {}

void ItemCheck::BeginCheck() {
    jewelChange.clear();
    equipChange.clear();
    bpChange.clear();
    horseChange.clear();
    horseSoulChange.clear();
    packChange = false;
}

// Equipment also counts towards battle points, so a hero whose equipment and horse both change is
// still marked dirty only once.
void ItemCheck::EquipChange(std::uint32_t heroUid) {
    AddOnce(equipChange, heroUid);
    AddOnce(bpChange, heroUid);
}

void ItemCheck::HorseChange(std::uint32_t heroUid) {
    AddOnce(horseChange, heroUid);
    AddOnce(bpChange, heroUid);
}

void ItemCheck::HorseSoulChange(std::uint32_t soulUid) { AddOnce(horseSoulChange, soulUid); }
void ItemCheck::JewelChange(std::uint32_t equipUid) { AddOnce(jewelChange, equipUid); }
void ItemCheck::BattlePointChange(std::uint32_t heroUid) { AddOnce(bpChange, heroUid); }

void ItemCheck::Complete() {
    for (const std::uint32_t uid : bpChange) {
        if (battlePointDirty) {
            // Runs ahead of every signal, so listeners that read battle points find them already
            // marked.
            battlePointDirty(uid, kAllItemProps);
        } else if (!warnedNoProps_) {
            warnedNoProps_ = true;
            Core::Debugger::LogWarning(
                "ItemCheck: no hero item attributes are plugged in; battle points stay as they are");
        }
    }
    if (!jewelChange.empty()) jewelChangeSignal->Dispatch();
    for (const std::uint32_t uid : equipChange) heroEquipChangeSignal->Dispatch(uid);
    // The flag tells the two sources apart: true for horses, false for souls.
    if (!horseChange.empty()) updateHeroHorseSignal->Dispatch(true);
    if (!horseSoulChange.empty()) updateHeroHorseSignal->Dispatch(false);
    if (packChange) packChangeSignal->Dispatch();
}

// Leaves the pack marked as changed, so a Complete without a new BeginCheck announces the pack
// alone.
void ItemCheck::Clear() {
    BeginCheck();
    packChange = true;
}

} // namespace Vek::Module::Inventory
