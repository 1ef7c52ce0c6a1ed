#pragma once
// The single growth actions on a hero, requested and answered: growth slots and
// step-ups (HeroUpstepFeed), bonds, tavern draws, avatars, legend activation and the
// carmot and dark replies (the scripts send those requests). Most results also come
// with the hero-change message; the replies add what it does not carry: animations,
// draw results, bond placements, talent moves and the error messages.

#include "core/Hook.h"
#include "engine/inject/Signal.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Vek::Core {
class PacketManager;
class HeroUpstepChangeSignal;
class CarmotHeroStageChangeSignal2;
class DarkHeroStageChangeSignal2;
namespace PB {
class S_Hero_LightYoke_0x12B;
class S_Hero_Grogshop_0x127;
class S_Hero_Luck_0x128;
class S_Hero_AvatarActivate_0x122;
class S_Legend_Active_0x511;
class S_Carmot_Upstep_0x320;
class S_Carmot_TalentChange_0x321;
class S_Carmot_SetTalent_0x323;
class S_DarkHero_Distiny_0x330;
class S_DarkHero_GrowUp_0x331;
} // namespace PB
} // namespace Vek::Core

namespace Vek::Module::Hero {

class HeroService;
class HeroInfo;
class HeroUpstepFeed;

struct HeroLuckType {
    static constexpr int COMMON = 0, GOLD = 1;
};

class HeroLineMessages {
public:
    // A common draw of ten answers this type, shown as draw kind 3 with its cards.
    static constexpr std::uint32_t kCommonTen = 160;
    static constexpr int kCommonTenKind = 3;
    static constexpr std::uint32_t kSuccess = 1;

    explicit HeroLineMessages(HeroService& service);
    ~HeroLineMessages();
    HeroLineMessages(const HeroLineMessages&) = delete;
    HeroLineMessages& operator=(const HeroLineMessages&) = delete;

    void Register(Core::PacketManager& packets);
    void Unregister(Core::PacketManager& packets);
    // The growth-slot and step-up part; none before Register.
    HeroUpstepFeed* upstep() const { return upstep_.get(); }

    // opType 1 puts on, 2 takes off; type 1 when the member is not a hero.
    void C_Hero_LightYoke_0x12B(int opType, int mUuidId, int uuidId, int yoke, int type);
    void C_HeroGrogshop0x127();
    void C_HeroLuck0x128(int type, int count);
    void C_Hero_AvatarActivate_0x122(std::uint32_t avatarId, std::uint32_t opt);
    void C_Legend_Active_0x511(std::uint32_t heroUid, const std::vector<std::shared_ptr<HeroInfo>>& heros);

    void OnLightYoke(const Core::PB::S_Hero_LightYoke_0x12B& reply);
    void S_HeroGrogshop0x127(const Core::PB::S_Hero_Grogshop_0x127& reply);
    void S_HeroLuck0x128(const Core::PB::S_Hero_Luck_0x128& reply);
    void OnAvatar(const Core::PB::S_Hero_AvatarActivate_0x122& reply);
    void OnLegendActive(const Core::PB::S_Legend_Active_0x511& reply);
    void OnCarmotUpstep(const Core::PB::S_Carmot_Upstep_0x320& reply);
    void OnCarmotTalentChange(const Core::PB::S_Carmot_TalentChange_0x321& reply);
    void OnCarmotSetTalent(const Core::PB::S_Carmot_SetTalent_0x323& reply);
    void OnDarkDestiny(const Core::PB::S_DarkHero_Distiny_0x330& reply);
    void OnDarkGrowUp(const Core::PB::S_DarkHero_GrowUp_0x331& reply);

    // Raised with the hero uid when a legend activation succeeds.
    static inline Engine::Signal<std::uint32_t> heroLegendChange;
    Engine::Signal<> heroAvatarChange;
    std::shared_ptr<Core::HeroUpstepChangeSignal> heroUpstepChangeSignal;
    std::shared_ptr<Core::CarmotHeroStageChangeSignal2> carmotheroStageChange2;
    std::shared_ptr<Core::DarkHeroStageChangeSignal2> darkheroStageChange2;
    // The item-get window (menu 80) with the hero cards of a ten-draw.
    Core::Hook<void(const std::vector<int>& cardItemIds)> showDrawnCards{"HeroLineMessages.showDrawnCards"};
    // The home city's tavern bubble follows the tavern's common cost item.
    Core::Hook<void()> updateBubble{"HeroLineMessages.updateBubble"};

private:
    void UpdateAutoLuck(const std::vector<std::uint32_t>& heroIds);
    // Gives talent `id` to `heroUid` (0: nobody), freeing its former holder.
    void MoveTalent(int id, std::uint32_t heroUid);

    HeroService& service_;
    std::unique_ptr<HeroUpstepFeed> upstep_;
};

} // namespace Vek::Module::Hero
