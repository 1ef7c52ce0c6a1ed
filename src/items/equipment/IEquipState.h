#pragma once
// The marks of one slot of a hero as the equipment window shows them: a wear slot
// (EquipState) or an accessory slot (AccessoryState). Update recomputes them from what
// the slot holds and raises OnChange.

#include "engine/inject/Signal.h"

#include <memory>

namespace Vek::Module::Inventory {

class Item;
class JewelState;

class IEquipState {
public:
    virtual ~IEquipState() = default;
    virtual void Update(const std::shared_ptr<Inventory::Item>& held) = 0;
    // The socket's marks; none outside 0 to 5.
    virtual const JewelState* Item(int socket) const = 0;
    virtual bool equipable() const = 0;
    virtual bool mountable() const = 0;
    virtual bool upgradable() const = 0;
    virtual bool isEmpty() const = 0;

    // Raised after every update. The slot icon and the page that show the state follow it,
    // also on a state they only read, and leave it when they move on or go (a state lives
    // as long as its hero's marks, longer than any window).
    mutable Engine::Signal<> OnChange;
};

} // namespace Vek::Module::Inventory
