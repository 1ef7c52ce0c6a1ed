#pragma once
// Putting an item on a hero and taking it off is one request, C_Item_Equip_0x32,
// whose type says what moves (0 equipment, 1 horse, 2 horse soul, 3 seal). The
// binding description pairs each equip and disarm signal with the command of the same
// stem; the commands send and wait for the relocation, which the item model applies.
// The horse commands live with the horses.

#include "engine/inject/Signal.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Vek::Core {
class PacketManager;
}
namespace Vek::Engine {
class Injector;
}
namespace Vek::Module::Hero {
class HeroInfo;
}

namespace Vek::Module::Inventory {

class Item;
using HeroPtr = std::shared_ptr<Hero::HeroInfo>;

enum class EquipType : std::uint32_t { Equipment = 0, Horse = 1, HorseSoul = 2, Seal = 3 };

// Sends C_Item_Equip_0x32 and waits for the relocation; no position is the pack.
void SendEquip(Core::PacketManager& packets, std::uint32_t target, std::optional<std::uint32_t> position,
               EquipType type);

class EquipEquipmentSignal : public Engine::Signal<std::shared_ptr<Item>, HeroPtr> {};
class DisarmEquipmentSignal : public Engine::Signal<std::shared_ptr<Item>> {};

// The signal's item (and hero) and the packet manager, as every equip command takes them.
class EquipCommandBase {
public:
    void Inject(Engine::Injector& injector);
    std::shared_ptr<Item> item;
    HeroPtr hero;
    int Slot = 0;
    Core::PacketManager* packetManager = nullptr;
};

class EquipEquipmentCommand : public EquipCommandBase {
public:
    void Execute();
};

class DisarmEquipmentCommand : public EquipCommandBase {
public:
    void Execute();
};

} // namespace Vek::Module::Inventory
