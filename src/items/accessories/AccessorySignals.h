#pragma once
// What the accessory model announces: an activation (hero uid), an enhancement (hero
// uid, accessory index) and every accessory change message (hero uid).

#include "engine/inject/Signal.h"

#include <cstdint>

namespace Vek::Module::Inventory {

class AccessoryOpenSiganl : public Engine::Signal<std::uint32_t> {};
class AccessoryChangeSiganl : public Engine::Signal<int, int> {};
class HeroAccessoryChangeSiganl : public Engine::Signal<std::uint32_t> {};

} // namespace Vek::Module::Inventory
