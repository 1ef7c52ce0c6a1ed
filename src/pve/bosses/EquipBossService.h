#pragma once
// The equipment boss mode's one service: mirrors the highest passed level and the tries
// used today, sends the fight and sweep requests of the level selected in the window,
// starts the equipment boss battle (type 9) the server asks for, applies the result of
// the selected level, shows a sweep's rewards in the item-get window, and takes the
// tries used from every day update (entry 0), a new day or not.

#include "core/Hook.h"
#include "core/IModel.h"
#include "engine/inject/Signal.h"
#include "pve/bosses/BossBattle.h"
#include "pve/bosses/BossTables.h"
#include "pve/bosses/EquipBossModel.h"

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
class VipDataChangeSignal;
namespace PB {
class S_Battle_Request_0x210;
class S_EquipBoss_FightResult_0x192;
class S_EquipBoss_Fight_0x191;
class S_EquipBoss_Info_0x190;
} // namespace PB
} // namespace Vek::Core
namespace Vek::Module::Battle {
class BattleManager;
class BattleVO;
} // namespace Vek::Module::Battle

namespace Vek::Module::EquipBoss {

// What the mode asks of the window manager, the item factory and the battle manager.
// Unset ports do nothing (the item port: no items; the VIP port: no tries); the battle
// port is the service's battle manager unless a caller plugs its own.
struct EquipBossPorts {
    Core::Hook<Inventory::ItemPtr(std::uint64_t word)> makeItem{"EquipBossPorts.makeItem"};
    // The item-get window titled with text 129; it waits while a battle holds the window lock.
    Core::Hook<void(std::vector<Inventory::ItemPtr> items)> openItemGet{"EquipBossPorts.openItemGet"};
    Core::Hook<std::shared_ptr<Battle::BattleVO>(const std::vector<int>& enemies, int boss,
                                                 const Core::PB::S_Battle_Request_0x210& message)>
        createBattle{"EquipBossPorts.createBattle"};
    // The equipBossFightCount of the VIP row of the player's VIP level.
    Core::Hook<int()> vipFightCount{"EquipBossPorts.vipFightCount"};
};

class EquipBossService : public Core::IModel {
public:
    static constexpr int kBattleType = 9;
    static constexpr int kMenuId = 26;
    static constexpr std::size_t kDailyEntry = 0;

    static inline Core::Hook<EquipBossService*> instance{"EquipBossService.instance"};

    EquipBossService();
    ~EquipBossService() override;

    Core::PacketManager* packetManager = nullptr;
    Core::ConfigManager* configManager = nullptr;
    Battle::BattleManager* battleManager = nullptr;
    std::shared_ptr<Core::PassDaySignal> passDaySignal;
    std::shared_ptr<Core::VipDataChangeSignal> vipDataChange;
    EquipBossPorts ports;
    // Fetched from the configuration manager on first use, kept until Cleanup.
    std::shared_ptr<EquipBossTable> equipBossConfigSet;

    void Inject(Engine::Injector& injector);
    void Initialize() override;
    void Cleanup() override;
    void Logout() override;
    Core::InitState Status() const override { return status_; }

    EquipBossModel& Model() { return model_; }
    EquipBossTable* EquipBossConfigSet();
    std::vector<const EquipBossConfig*> EquipBossConfigList();
    int FirstLevelId();
    int LastLevelId();
    const EquipBossConfig* MaxPassConfig();
    int MaxFightCount() const;
    int LeftFightCount() const;
    void SendEquipBossFight(int levelId, int mtype);

    void OnInfo(const Core::PB::S_EquipBoss_Info_0x190& message);
    void OnFight(const Core::PB::S_EquipBoss_Fight_0x191& message);
    void OnFightResult(const Core::PB::S_EquipBoss_FightResult_0x192& message);
    void OnBattleRequest(const Core::PB::S_Battle_Request_0x210& message);
    void OnDailyData(const std::vector<std::uint64_t>& data);

private:
    Core::InitState status_ = Core::InitState::None;
    EquipBossModel model_;
    std::vector<Engine::Subscription> listeners_;
    BossBattle battle_{[this] {
        if (ports.openItemGet) ports.openItemGet(model_.rewardItems);
    }};
};

} // namespace Vek::Module::EquipBoss
