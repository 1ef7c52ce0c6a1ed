#pragma once
// The seal signals of the inventory: a seal was put on or taken off a hero (the
// hero's uid), and a seal's stars or stripe word changed (the seal's uid); and those
// of the seal manager: the assisting hero's attributes were rebuilt, the reforce
// point totals changed, a horoscope draw gave items (with its grade).

#include "engine/inject/Signal.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vek::Module::Inventory {
class Item;
}

namespace Vek::Module::Seal {

class SealPosChange : public Engine::Signal<int> {};
class SealStarChange : public Engine::Signal<std::uint32_t> {};
class SealStripeChange : public Engine::Signal<std::uint32_t> {};
class SealPropChange : public Engine::Signal<> {};
class TotalPointChange : public Engine::Signal<> {};
class HoroscopeChange : public Engine::Signal<std::vector<std::shared_ptr<Inventory::Item>>, int> {};

// The context's instances, reached by the seal items that have no injection.
struct SealSignals {
    static std::shared_ptr<SealStarChange> starChange;
    static std::shared_ptr<SealStripeChange> stripeChange;
};

} // namespace Vek::Module::Seal
