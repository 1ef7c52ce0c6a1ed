#pragma once
// The hero-soul boss mode's one service: holds the reward table split into damage and
// rank rewards, mirrors the boss and the damage ranking the server sends, sends the info
// and attack requests, starts the mode's battle (type 11) at the boss's level, and hands
// the finished battle to the battle reward window. Damage is counted in hundredths of a
// percent of the boss's hit points (10000 is the whole boss).
//
// A battle request that arrives before the first info has no boss to take the level
// and boss from: it is ignored with a log line.

#include "core/Hook.h"
#include "core/IModel.h"
#include "data/config/ConfigRow.h"
#include "data/config/ConfigSet.h"
#include "engine/inject/Signal.h"
#include "proto/HSDRewardConfig.h"
#include "ui/framework/Hook.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

VEK_CONFIG_ROW(HSDRewardConfig, "Vek.Module.HeroSoulDup", "hero_soul_reward", std::int32_t, row.key());

namespace Vek::Engine {
class Injector;
}
namespace Vek::Core {
class ConfigManager;
class PacketManager;
class PassDaySignal;
class UserData;
struct RowClassInfo;
namespace PB {
class S_Battle_Request_0x210;
class S_HeroSoul_Info_0x910;
} // namespace PB
} // namespace Vek::Core
namespace Vek::Module::Battle {
class BattleManager;
class BattleVO;
} // namespace Vek::Module::Battle
namespace Vek::Module::CommonUI {
class CommonPlayer;
}

namespace Vek::Module::HeroSoulDup {

using HSDRewardConfig = Core::PB::HSDRewardConfig;
using HSDRewardTable = Core::ConfigSet<std::int32_t, HSDRewardConfig>;

struct HSDupBossData {
    std::uint32_t bossId = 0;
    std::uint32_t level = 0;
    std::uint32_t stage = 0;
    // 0 when not ranked.
    std::uint32_t myRank = 0;
    std::uint32_t myHart = 0;
    // The ranking in rank order; each player's damage is its params1.
    std::vector<std::shared_ptr<CommonUI::CommonPlayer>> plays;
};

// The count of a "count,day|count,day" text at the server's age in days: the count of
// the last pair whose day is reached, 0 when none is. A malformed pair is skipped with
// a log line.
int CountForServerDay(std::string_view goodsNum, int serverDay);

// The battle reward window as the model fills it.
class IHSDRewardView {
public:
    virtual void UpdataReward(const Battle::BattleVO& battle, const HSDupBossData& boss) = 0;

protected:
    ~IHSDRewardView() = default;
};

// What the mode asks of the window manager and the battle manager. Unset ports do
// nothing; the battle port is the model's battle manager unless a caller plugs its own.
struct HSDupPorts {
    // Opens the battle reward window (menu 142); `done` gets whether a window came up and
    // the reward view when it is one.
    Core::Hook<void(std::function<void(bool opened, IHSDRewardView* view)> done)> openRewardView{
        "HSDupPorts.openRewardView"};
    Core::Hook<std::shared_ptr<Battle::BattleVO>(const std::vector<int>& enemies, int boss,
                                                 const Core::PB::S_Battle_Request_0x210& message)>
        createBattle{"HSDupPorts.createBattle"};
};

class HSDupModel : public Core::IModel {
public:
    static constexpr int kBattleType = 11;
    static constexpr int kHartReward = 1, kRankReward = 2;
    static constexpr std::size_t kDailyEntry = 14;

    static inline Core::Hook<HSDupModel*> instance{"HSDupModel.instance"};

    HSDupModel();
    ~HSDupModel() override;

    Core::PacketManager* packetManager = nullptr;
    Core::ConfigManager* configManager = nullptr;
    Battle::BattleManager* battleManager = nullptr;
    std::shared_ptr<Core::PassDaySignal> passDay;
    std::shared_ptr<Core::UserData> userData;
    HSDupPorts ports;
    // Fetched from the configuration manager on first use and kept.
    std::shared_ptr<HSDRewardTable> _configs;

    std::vector<const HSDRewardConfig*> hartRewardConfigs;
    std::vector<const HSDRewardConfig*> rankRewardConfigs;
    // Made by the first info message.
    std::optional<HSDupBossData> boss;
    // Today's damage; 0 means not attacked today.
    float bossHart = 0.f;
    UI::Multicast<> HeroSoulDupCompeletl;
    // The last battle of this mode, until the reward window has shown it.
    std::shared_ptr<Battle::BattleVO> vo;
    bool isOpenRewardView = false;

    void Inject(Engine::Injector& injector);
    void Initialize() override;
    void Cleanup() override;
    void Logout() override {}
    Core::InitState Status() const override { return status_; }

    HSDRewardTable* configs();
    void SetRewards();
    int GetNowUseRewardNUm(std::string_view goodsNum) const;
    void CToSHeroSoulInfo();
    void CToSHeroSoulAttack();
    void OpenRewardView();

    void OnInfo(const Core::PB::S_HeroSoul_Info_0x910& message);
    void OnBattleRequest(const Core::PB::S_Battle_Request_0x210& message);
    void OnPassDay(const std::vector<std::uint64_t>& data);

private:
    Core::InitState status_ = Core::InitState::None;
    std::vector<Engine::Subscription> listeners_;
};

void RegisterHSDupTables(Core::ConfigManager& manager);
std::span<const Core::RowClassInfo> HSDupTableRowClasses();

} // namespace Vek::Module::HeroSoulDup
