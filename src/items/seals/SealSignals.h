#pragma once
// The seal signals of the inventory: a seal was put on or taken off a hero (the
// hero's uid), and a seal's stars or stripe word changed (the seal's uid).

#include "engine/inject/Signal.h"

#include <cstdint>
#include <memory>

namespace Vek::Module::Seal {

class SealPosChange : public Engine::Signal<int> {};
class SealStarChange : public Engine::Signal<std::uint32_t> {};
class SealStripeChange : public Engine::Signal<std::uint32_t> {};

// The context's instances, reached by the seal items that have no injection.
struct SealSignals {
    static std::shared_ptr<SealStarChange> starChange;
    static std::shared_ptr<SealStripeChange> stripeChange;
};

} // namespace Vek::Module::Seal
