#pragma once
// Riding and unriding a horse, and putting a soul into a horse's slot or taking it
// out: the horse forms of C_Item_Equip_0x32 (types 1 and 2).

#include "items/core/EquipCommands.h"

namespace Vek::Module::Horse {

using Inventory::HeroPtr;
using ItemPtr = std::shared_ptr<Inventory::Item>;

class EquipHorseSignal : public Engine::Signal<ItemPtr, HeroPtr> {};
class DisarmHorseSignal : public Engine::Signal<ItemPtr> {};
class EquipHorseSoulSignal : public Engine::Signal<ItemPtr, HeroPtr, int> {};
class DisarmHorseSoulSignal : public Engine::Signal<ItemPtr> {};

class EquipHorseCommand : public Inventory::EquipCommandBase {
public:
    void Execute();
};

// Taking a horse off names position 0 itself.
class DisarmHorseCommand : public Inventory::EquipCommandBase {
public:
    void Execute();
};

// The soul goes to the hero's ridden horse, position horse uid << 4 | slot, as the
// item messages and every other sender name a soul slot; without a ridden horse
// nothing is sent.
class EquipHorseSoulCommand : public Inventory::EquipCommandBase {
public:
    void Execute();
};

class DisarmHorseSoulCommand : public Inventory::EquipCommandBase {
public:
    void Execute();
};

} // namespace Vek::Module::Horse
