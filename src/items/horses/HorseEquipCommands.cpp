/*
 * Turns the four horse and soul actions into one equip request each, telling them apart by equip
 * type and position: the hero's uid to ride, 0 to unride, a packed horse and slot for a soul, and
 * no position to take a soul out. Missing inputs end a command silently.
 */
#include "items/horses/HorseEquipCommands.h"

#include "core/Debugger.h"
#include "heroes/core/HeroInfo.h"
#include "items/core/Item.h"
#include "items/horses/HeroHorse.h"

namespace Vek::Module::Horse {

void EquipHorseCommand::Execute() {
    if (!packetManager || !item || !hero) return;
    Inventory::SendEquip(*packetManager, item->UniqueId(), hero->uid(), Inventory::EquipType::Horse);
}

void DisarmHorseCommand::Execute() {
    if (!packetManager || !item) return;
    Inventory::SendEquip(*packetManager, item->UniqueId(), 0u, Inventory::EquipType::Horse);
}

void EquipHorseSoulCommand::Execute() {
    if (!packetManager || !item || !hero) return;
    const HeroHorse::Ptr ridden = HeroHorse::HeroHasHorse(static_cast<int>(hero->uid()));
    if (!ridden) {
        Core::Debugger::LogWarning("EquipHorseSoulCommand: hero " + std::to_string(hero->uid()) +
                                   " rides no horse; the soul stays where it is");
        return;
    }
    // Horse 5 and slot 2 give 5 << 4 | 2 = 82. The mask keeps the slot within its four bits, clear
    // of the horse id.
    const auto position =
        static_cast<std::uint32_t>(ridden->horseId) << 4 | (static_cast<std::uint32_t>(Slot) & 0xFu);
    Inventory::SendEquip(*packetManager, item->UniqueId(), position, Inventory::EquipType::HorseSoul);
}

void DisarmHorseSoulCommand::Execute() {
    if (!packetManager || !item) return;
    Inventory::SendEquip(*packetManager, item->UniqueId(), std::nullopt, Inventory::EquipType::HorseSoul);
}

} // namespace Vek::Module::Horse
