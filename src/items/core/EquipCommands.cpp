/*
 * Turns equip and disarm commands into one kind of request. Inject fills the fields from the
 * injector, then Execute checks what it needs and calls SendEquip.
 */
#include "items/core/EquipCommands.h"

#include "engine/inject/Injector.h"
#include "heroes/core/HeroInfo.h"
#include "items/core/Item.h"
#include "net/PacketManager.h"
#include "proto/C_Item_Equip_0x32.h"

namespace Vek::Module::Inventory {

void SendEquip(Core::PacketManager& packets, std::uint32_t target, std::optional<std::uint32_t> position,
               EquipType type) {
    Core::PB::C_Item_Equip_0x32 request;
    request.target = target;
    if (position) request.position(*position);
    request.type = static_cast<std::uint32_t>(type);
    packets.Session().Proto(request).Wait({0x32}).Exec();
}

// A value the injector lacks leaves its field unchanged. The shared packet manager is the
// fallback, used only when none is set.
void EquipCommandBase::Inject(Engine::Injector& injector) {
    if (auto found = injector.Get<std::shared_ptr<Item>>()) item = *found;
    if (auto found = injector.Get<HeroPtr>()) hero = *found;
    if (auto found = injector.Get<int>()) Slot = *found;
    if (auto found = injector.Get<Core::PacketManager>()) packetManager = found.get();
    if (!packetManager) packetManager = Core::PacketManager::Instance();
}

void EquipEquipmentCommand::Execute() {
    if (!packetManager || !item || !hero) return;
    SendEquip(*packetManager, item->UniqueId(), hero->uid(), EquipType::Equipment);
}

// Needs no hero: the request carries no position, which is what marks it as taking the item off.
void DisarmEquipmentCommand::Execute() {
    if (!packetManager || !item) return;
    SendEquip(*packetManager, item->UniqueId(), std::nullopt, EquipType::Equipment);
}

} // namespace Vek::Module::Inventory
