#pragma once
// The legend equipment's protocol service: the stage requests of a legend hero's
// equipment (build, activation, forge, step, unseal, quench, element refine) and the
// failures their replies report (a success shows up in the hero change that follows);
// the gates of the unseal and of an element refine; the legend boss mode's state,
// fights, sweeps and try purchases; the start of a legend boss battle (type 16); the
// day's tries from entry 19 of the day update; and the home-city bubble of structure 15.

#include "core/Hook.h"
#include "core/IModel.h"
#include "engine/inject/Signal.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Engine {
class Injector;
}
namespace Vek::Core {
class PacketManager;
class PassDaySignal;
namespace PB {
class S_Battle_Request_0x210;
class S_LegendBoss_BuyCount_0x198;
class S_LegendBoss_FightResult_0x197;
class S_LegendBoss_Fight_0x196;
class S_LegendBoss_Info_0x195;
class S_Legend_Active_0x511;
class S_Legend_Build_0x510;
class S_Legend_Enchant_0x512;
class S_Legend_Quench_0x516;
class S_Legend_Refine_0x517;
class S_Legend_Step_0x513;
class S_Legend_Unseal_0x515;
} // namespace PB
} // namespace Vek::Core
namespace Vek::Module::Battle {
class BattleVO;
} // namespace Vek::Module::Battle
namespace Vek::Module::Hero {
class HeroInfo;
}

namespace Vek::Module::LegendEquip {

class LegendEqConfigManager;

// What the service asks of the windows, the home city, the red-hero dungeon, the
// account and the formation. Unset ports do nothing (the account level reads 0, no
// hero fights, the battle port falls back to the battle manager).
struct LegendEqPorts {
    Core::Hook<void(int id)> showSysmsg{"LegendEqPorts.showSysmsg"};
    Core::Hook<void(int menuId)> openMenu{"LegendEqPorts.openMenu"};
    Core::Hook<void(int menuId)> closeMenu{"LegendEqPorts.closeMenu"};
    Core::Hook<bool(int menuId)> menuUnlocked{"LegendEqPorts.menuUnlocked"};
    Core::Hook<void(int structure, int menuId, const std::string& asset, int priority)> cityBubble{
        "LegendEqPorts.cityBubble"};
    Core::Hook<bool()> trialDupOpen{"LegendEqPorts.trialDupOpen"};
    Core::Hook<int()> trialDupChallenges{"LegendEqPorts.trialDupChallenges"};
    Core::Hook<int()> accountLevel{"LegendEqPorts.accountLevel"};
    // The fighting heroes in formation order.
    Core::Hook<std::vector<std::shared_ptr<Hero::HeroInfo>>()> fighters{"LegendEqPorts.fighters"};
    Core::Hook<std::shared_ptr<Battle::BattleVO>(const std::vector<int>& enemies, int boss,
                                                 const Core::PB::S_Battle_Request_0x210& message)>
        createBattle{"LegendEqPorts.createBattle"};
};

class LegendEqService : public Core::IModel {
public:
    static constexpr int kBattleType = 16;
    static constexpr std::size_t kDailyEntry = 19;
    static constexpr int kStructure = 15;
    static constexpr int kBossMenu = 193, kBossInfoMenu = 194, kBuyMenu = 197, kWipeMenu = 203,
                         kTrialDupSelectMenu = 352;
    static constexpr const char* kTrialDupBubble = "T_ImperialCity_BubbleIcon20";
    static constexpr const char* kBossBubble = "T_ImperialCity_BubbleIcon11";
    static constexpr int kShortMessage = 5;
    enum BattleKind { Fight = 0, Sweep = 1, None = 2 };

    static inline Core::Hook<LegendEqService*> instance{"LegendEqService.instance"};

    LegendEqService();
    ~LegendEqService() override;

    Core::PacketManager* packetManager = nullptr;
    LegendEqConfigManager* manager = nullptr;
    std::shared_ptr<Core::PassDaySignal> passDay;
    LegendEqPorts ports;

    void Inject(Engine::Injector& injector);
    void Initialize() override;
    void Cleanup() override;
    void Logout() override {}
    Core::InitState Status() const override { return status_; }
    int battleType() const { return battleType_; }

    void onCSHeroLegendBuild(std::uint32_t uid);
    void onCSHeroLegendActive(std::uint32_t uid);
    void onCSHeroLegendEnchant(std::uint32_t uid);
    // Repeated heroes count once; fewer than `needed` shows message 5 and sends nothing.
    void onCSHeroLegendStep(std::uint32_t uid, const std::vector<std::shared_ptr<Hero::HeroInfo>>& heroes,
                            int needed);
    void OnCSAutoLegendStep(std::uint32_t uid);
    void OnCSHeroLegendUnseal(std::uint32_t uid, const std::vector<std::shared_ptr<Hero::HeroInfo>>& heroes,
                              int needed);
    void OnCSHeroLegendQuench(std::uint32_t uid, int type);
    void OnCSHeroLegendRefine(std::uint32_t uid, int elementIndex);

    // All steps taken and the unseal row's account and forge levels reached.
    bool openUnseal(const Hero::HeroInfo& hero);
    // A fighting hero whose fellow fighters all reached the refine row's step.
    bool openEquipRefine(const Hero::HeroInfo& hero, int elementIndex, int level);

    // battleType: 0 fight (count 0), 1 sweep of `count` battles.
    void sendLegendBossInfo(int bossId, int count, int battleType);
    void sendLegendBossBuyCount(int count);
    void checkBuddle();

    void onHeroLegendBuild(const Core::PB::S_Legend_Build_0x510& message);
    void onHeroLegendActive(const Core::PB::S_Legend_Active_0x511& message);
    void onHeroLegendEnchant(const Core::PB::S_Legend_Enchant_0x512& message);
    void onHeroLegendStep(const Core::PB::S_Legend_Step_0x513& message);
    void onHeroLegendUnseal(const Core::PB::S_Legend_Unseal_0x515& message);
    void onHeroLegendQuench(const Core::PB::S_Legend_Quench_0x516& message);
    void onHeroLegendRefine(const Core::PB::S_Legend_Refine_0x517& message);
    void onLegendBossInfo(const Core::PB::S_LegendBoss_Info_0x195& message);
    void onLegendBossFight(const Core::PB::S_LegendBoss_Fight_0x196& message);
    void onLegendBossFightResult(const Core::PB::S_LegendBoss_FightResult_0x197& message);
    void onLegendBossBuyCount(const Core::PB::S_LegendBoss_BuyCount_0x198& message);
    void OnBattleRequest(const Core::PB::S_Battle_Request_0x210& message);
    void HandlePassday(const std::vector<std::uint64_t>& data);

private:
    void Show(int id) const;
    void Bubble(int menuId, const std::string& asset) const;
    bool SendWithCopies(std::uint32_t uid, const std::vector<std::shared_ptr<Hero::HeroInfo>>& heroes,
                        int needed, bool unseal);
    void StartBattle(std::shared_ptr<Battle::BattleVO> battle);

    Core::InitState status_ = Core::InitState::None;
    int battleType_ = None;
    std::vector<std::uint32_t> uidList_;
    Engine::Subscription passDayListener_;
    // The battle queue holds battles by address.
    std::shared_ptr<Battle::BattleVO> battle_;
};

} // namespace Vek::Module::LegendEquip
