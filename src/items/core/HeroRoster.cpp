#include "items/core/HeroRoster.h"

#include "core/Hook.h"

namespace Vek::Module::Inventory {

// Heroes in item lists are skipped. The neutral roster lives for the run, so it only warns;
// the model's hook to the roster is what stands unplugged.
void NoHeroRoster::WarnOnce() const { Core::Hooks::Answered("ItemModel.heroes"); }

std::shared_ptr<HeroInfo> NoHeroRoster::Find(std::uint32_t) const {
    WarnOnce();
    return nullptr;
}

int NoHeroRoster::GetCardHadNum(int, std::uint32_t) const {
    WarnOnce();
    return 0;
}

} // namespace Vek::Module::Inventory
