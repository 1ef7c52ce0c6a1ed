#pragma once
// The horse and pack side of the soul red point on hero heads: a hero's horse and its
// fitted souls from the relations, the pack's horse souls from the soul sub-system, and
// the pack and horse-position notices passed on to the watchers. While one exists it is
// what the watchers on head templates use.

#include "engine/inject/Signal.h"
#include "widgets/icons/SoulWatchers.h"

namespace Vek::Module::Inventory {
class PackChangeSignal;
}

namespace Vek::Module::Horse {

class SubSysHorseSoul;

class HorseSoulWatch final : public CommonUI::ISoulWatchServices {
public:
    HorseSoulWatch(SubSysHorseSoul* souls, Inventory::PackChangeSignal* packChange);
    ~HorseSoulWatch() override;
    HorseSoulWatch(const HorseSoulWatch&) = delete;
    HorseSoulWatch& operator=(const HorseSoulWatch&) = delete;

    std::shared_ptr<CommonUI::IHeroHorse> HeroHasHorse(std::uint32_t heroId) const override;
    std::vector<CommonUI::SoulInfo> PackSouls() const override;

private:
    SubSysHorseSoul* souls_;
    Engine::Subscription pack_;
};

} // namespace Vek::Module::Horse
