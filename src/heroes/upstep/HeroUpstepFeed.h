#pragma once
// The step-up and growth-slot requests and their replies. A confirmed automatic
// step-up moves the hero's growth state to the reached step and rebuilds its
// red-point tree; any other takes the reply's slot bits and step level. Either
// starts the matching step-up animation and tells the client a step-up happened,
// found hero or not. A growth reply only confirms: the
// opened slot arrives with the hero-change message.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>
#include "core/Hook.h"

namespace Vek::Core {
class PacketManager;
class HeroUpstepChangeSignal;
namespace PB {
class S_Hero_Upstep_0x125;
class S_Hero_Growup_0x124;
} // namespace PB
} // namespace Vek::Core

namespace Vek::Module::Hero {

class HeroInfo;
class HeroVO;
class UserHeroData;

class HeroUpstepFeed {
public:
    // Step-up types: 0 consumes the given heroes, 1 is the star panel's automatic step-up.
    static constexpr std::uint32_t kConsume = 0, kAuto = 1;

    HeroUpstepFeed(Core::PacketManager& packets, UserHeroData& roster,
                   std::shared_ptr<Core::HeroUpstepChangeSignal> upstepSignal);
    ~HeroUpstepFeed();
    HeroUpstepFeed(const HeroUpstepFeed&) = delete;
    HeroUpstepFeed& operator=(const HeroUpstepFeed&) = delete;

    void C_HeroGrowup0x124(std::uint32_t uid, std::uint32_t pos);
    void C_HeroUpstep0x125(const HeroVO& hero, const std::vector<std::shared_ptr<HeroInfo>>* heros,
                           std::uint32_t type);

    void S_HeroUpstep0x125(const Core::PB::S_Hero_Upstep_0x125& reply);
    void S_HeroGrowup0x124(const Core::PB::S_Hero_Growup_0x124& reply);

    // A refused request's system message (5 to 8 by the result's low 16 bits).
    Core::Hook<void(int messageId)> showSystemMessage{"HeroUpstepFeed.showSystemMessage"};

private:
    void ErrorLog(std::uint32_t result);

    Core::PacketManager& packets_;
    UserHeroData& roster_;
    std::shared_ptr<Core::HeroUpstepChangeSignal> upstepSignal_;
};

} // namespace Vek::Module::Hero
