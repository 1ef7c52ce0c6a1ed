#pragma once
// What the item code needs of the hero roster: an owned hero by uid (for reward
// lists that return heroes) and the number of spare heroes of a hero id (hero
// cards counted as items). The hero subsystem plugs its roster in; until then the
// neutral roster answers "no hero" and says so once in the log.

#include <cstdint>
#include <memory>
#include <string>

namespace Vek::Module::Inventory {

// One owned hero as the item code shows it.
struct HeroInfo {
    std::uint32_t uid = 0;
    int id = 0;
    std::string name;
    int color = 0;
    std::string AssetHead;
    int starColor = 0;
    int starLevel = 0;
    int potential = 0;
};

class IHeroRoster {
public:
    virtual ~IHeroRoster() = default;
    virtual std::shared_ptr<HeroInfo> Find(std::uint32_t uid) const = 0;
    // Idle, non-legend heroes of the hero id other than `uid`.
    virtual int GetCardHadNum(int heroId, std::uint32_t uid) const = 0;
};

// Knows no hero; the first question logs one warning.
class NoHeroRoster final : public IHeroRoster {
public:
    std::shared_ptr<HeroInfo> Find(std::uint32_t uid) const override;
    int GetCardHadNum(int heroId, std::uint32_t uid) const override;

private:
    void WarnOnce() const;
};

} // namespace Vek::Module::Inventory
