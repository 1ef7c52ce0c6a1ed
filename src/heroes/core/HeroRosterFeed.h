#pragma once
// Fills the roster from the hero-info message at login: one owned hero per entry,
// with its state and its step and growth levels. The message's growth-line words
// belong to the hero service and its lines.

#include <functional>
#include <memory>

namespace Vek::Core {
class PacketManager;
namespace PB {
class S_Hero_Info_0x120;
}
} // namespace Vek::Core

namespace Vek::Module::Hero {

class UserHeroData;

class HeroRosterFeed {
public:
    HeroRosterFeed(Core::PacketManager& packets, UserHeroData& roster);
    ~HeroRosterFeed();
    HeroRosterFeed(const HeroRosterFeed&) = delete;
    HeroRosterFeed& operator=(const HeroRosterFeed&) = delete;

    void OnHeroInfo(const Core::PB::S_Hero_Info_0x120& message);

    // The account level the new heroes and the roster start from.
    std::function<int()> accountLevel;

private:
    Core::PacketManager& packets_;
    UserHeroData& roster_;
};

} // namespace Vek::Module::Hero
