#include "items/core/HeroRoster.h"

#include "core/Debugger.h"

namespace Vek::Module::Inventory {

void NoHeroRoster::WarnOnce() const {
    if (warned_) return;
    warned_ = true;
    Core::Debugger::LogWarning("items: no hero roster is plugged in; heroes in item lists are skipped");
}

std::shared_ptr<HeroInfo> NoHeroRoster::Find(std::uint32_t) const {
    WarnOnce();
    return nullptr;
}

int NoHeroRoster::GetCardHadNum(int, std::uint32_t) const {
    WarnOnce();
    return 0;
}

} // namespace Vek::Module::Inventory
