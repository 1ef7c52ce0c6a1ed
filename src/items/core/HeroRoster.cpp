#include "items/core/HeroRoster.h"

#include "core/PortDefault.h"

namespace Vek::Module::Inventory {

// Heroes in item lists are skipped. (The neutral roster lives for the run, so it warns by
// name without counting as a default in place; the model's pointer is what the wiring replaces.)
void NoHeroRoster::WarnOnce() const { Core::PortDefaults::Answered("Items.heroRoster"); }

std::shared_ptr<HeroInfo> NoHeroRoster::Find(std::uint32_t) const {
    WarnOnce();
    return nullptr;
}

int NoHeroRoster::GetCardHadNum(int, std::uint32_t) const {
    WarnOnce();
    return 0;
}

} // namespace Vek::Module::Inventory
