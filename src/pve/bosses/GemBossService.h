#pragma once
// The gem boss mode's one service: mirrors the roster the server sends, sends the fight,
// sweep and get-all requests, starts the gem boss battle (type 6) the server asks for,
// applies the result (a victory unlocks the next boss by id), shows the reward in the
// item-get window and takes the day's attempts from the daily reset (entry 1).
//
// Server values are read within bounds: a boss without its status word reads 0, and a
// battle request naming a difficulty beyond the boss's lists starts no battle.

#include "core/Hook.h"
#include "core/IModel.h"
#include "engine/inject/Signal.h"
#include "pve/bosses/BossBattle.h"
#include "pve/bosses/GemBossModel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Vek::Engine {
class Injector;
}
namespace Vek::Core {
class ConfigManager;
class PacketManager;
class PassDaySignal;
namespace PB {
class S_Battle_Request_0x210;
class S_GemBoss_FightResult_0x182;
class S_GemBoss_Fight_0x181;
class S_GemBoss_Info_0x180;
} // namespace PB
} // namespace Vek::Core
namespace Vek::Module::Battle {
class BattleManager;
class BattleVO;
} // namespace Vek::Module::Battle

namespace Vek::Module::GemBoss {

// What the mode asks of the window manager, the item factory and the battle manager.
// Unset ports do nothing (the item port: no items); the battle port is the service's
// battle manager unless a caller plugs its own.
struct GemBossPorts {
    Core::Hook<Inventory::ItemPtr(std::uint64_t word)> makeItem{"GemBossPorts.makeItem"};
    // The item-get window titled with text 129; it waits while a battle holds the window lock.
    Core::Hook<void(std::vector<Inventory::ItemPtr> items)> openItemGet{"GemBossPorts.openItemGet"};
    Core::Hook<void(int menuId)> closeMenu{"GemBossPorts.closeMenu"};
    Core::Hook<std::shared_ptr<Battle::BattleVO>(const std::vector<int>& enemies, int boss,
                                                 const Core::PB::S_Battle_Request_0x210& message)>
        createBattle{"GemBossPorts.createBattle"};
};

class GemBossService : public Core::IModel {
public:
    static constexpr int kBattleType = 6;
    static constexpr int kInfoMenu = 24, kItemGetMenu = 80, kItemGetTitleText = 129;
    static constexpr std::size_t kDailyEntry = 1;

    static inline Core::Hook<GemBossService*> instance{"GemBossService.instance"};

    GemBossService();
    ~GemBossService() override;

    Core::PacketManager* packetManager = nullptr;
    Core::ConfigManager* configManager = nullptr;
    Battle::BattleManager* battleManager = nullptr;
    std::shared_ptr<Core::PassDaySignal> passDaySignal;
    GemBossPorts ports;
    // Fetched from the configuration manager on first use, kept until Cleanup.
    std::shared_ptr<GemBossTable> gemBossConfigSet;

    void Inject(Engine::Injector& injector);
    void Initialize() override;
    void Cleanup() override;
    void Logout() override;
    Core::InitState Status() const override { return status_; }

    GemBossModel& Model() { return model_; }
    GemBossTable* GemBossConfigSet();
    std::vector<const GemBossConfig*> GemBossConfigList();
    GemBossVO* GetGemBossVO(int id);
    void SendGemBossFight(int bossId, int difficulty, int mtype);
    int GetMaxCanFightCount() const;
    int GetPassFightCount() const;

    void OnInfo(const Core::PB::S_GemBoss_Info_0x180& message);
    void OnFight(const Core::PB::S_GemBoss_Fight_0x181& message);
    void OnFightResult(const Core::PB::S_GemBoss_FightResult_0x182& message);
    void OnBattleRequest(const Core::PB::S_Battle_Request_0x210& message);
    void OnPassDay(const std::vector<std::uint64_t>& data);

private:
    Core::InitState status_ = Core::InitState::None;
    GemBossModel model_;
    std::vector<Engine::Subscription> listeners_;
    BossBattle battle_{[this] {
        if (ports.openItemGet) ports.openItemGet(model_.itemlist);
    }};
};

} // namespace Vek::Module::GemBoss
