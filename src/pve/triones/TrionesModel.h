#pragma once
// The triones mode's single service: a weekly ladder of tiers of five bosses, fought in
// order or swept, with five tries. It holds the tier rows in use for the lord's level,
// mirrors the server's state of every tier, sends the fight, sweep, tier-sweep and
// pass-reward requests, starts the mode's battles (type 15), keeps the rewards of the
// last victory until the map window shows them, raises the windows' signals and keeps
// the mode's red point. No fight or sweep goes out in the last 600 seconds before the
// weekly reset at 03:00 (UTC+8) of the configured weekday.
//
// Server words are read within bounds: the 32-bit tier-state word has fields for eight
// tiers, so tiers 8 and 9 read closed; rows of tier ids outside 0 to 9 are skipped. A
// refused single-boss sweep (0x1D1) ends its wait and clears the pending sweep.

#include "core/Hook.h"
#include "core/IModel.h"
#include "data/config/ConstVars.h"
#include "engine/inject/Signal.h"
#include "items/core/IItemSubSys.h"
#include "pve/triones/TrionesTables.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Engine {
class Injector;
}
namespace Vek::Core {
class ConfigManager;
class PacketManager;
class PassDaySignal;
class UserData;
class UserLevelChangeSignal;
namespace PB {
class S_Battle_Request_0x210;
class S_Triones_BattleResult_0x1D2;
class S_Triones_Battle_0x1D1;
class S_Triones_Info_0x1D0;
class S_Triones_Reward_0x1D3;
class S_Triones_Wipe_0x1D4;
} // namespace PB
} // namespace Vek::Core
namespace Vek::Module::Battle {
class BattleManager;
class BattleVO;
} // namespace Vek::Module::Battle

namespace Vek::Module::Triones {

class TrionesInfoSignal : public Engine::Signal<> {};
class TrionesUpdateSignal : public Engine::Signal<> {};
class TrionesWipeSignal : public Engine::Signal<> {};
class TrionesWipeAllSignal : public Engine::Signal<> {};
class TrionesRewardSignal : public Engine::Signal<> {};

struct TrionesTier {
    static constexpr int OPENED = 0, TOMORROW = 1, LATER = 2;
    static constexpr std::size_t kBosses = 5;
    int isOpen = TOMORROW;
    int level = 0;
    std::array<int, kBosses> heroes{};
    std::array<std::string, kBosses> levels{};
    void Reset() { *this = TrionesTier{}; }
};

// The calendar of a server instant read in UTC+8.
struct TrionesClock {
    // Sunday 0 ... Saturday 6.
    static int Weekday(std::uint32_t unixSeconds);
    // The weekly reset instant at 03:00 of `weekday` in the week (Monday to Sunday) of
    // `now`: this week's when it is not before `now`, else next week's.
    static std::uint32_t NextReset(std::uint32_t now, int weekday);
};

// The closed-tier rule of the message that carried a tier-state word.
enum class ClosedRule { FirstClosed, AllClosed };

// Army id of boss j in an enemy word (six bits each) and its enemy level (eight bits each).
constexpr int EnemyArmy(std::uint64_t word, std::size_t boss) {
    return static_cast<int>((word >> (6 * boss)) & 0x3F);
}
constexpr int EnemyLevel(std::uint64_t word, std::size_t boss) {
    return static_cast<int>((word >> (8 * boss)) & 0xFF);
}
// The field of tier i in a tier-state word; tiers past the word's eight fields read 0.
constexpr std::uint32_t TierField(std::uint32_t word, std::size_t tier) {
    return tier < 8 ? (word >> (4 * tier)) & 0xF : 0;
}

// What the mode asks of the window manager, the item factory and the reminders. Unset
// ports do nothing.
struct TrionesPorts {
    Core::Hook<void(int id)> showSysmsg{"TrionesPorts.showSysmsg"};
    Core::Hook<Inventory::ItemPtr(std::uint64_t word)> makeItem{"TrionesPorts.makeItem"};
    // The reward-list popup; `onClosed` (may be empty) runs on the close of this opening only.
    Core::Hook<void(std::vector<Inventory::ItemPtr> items, std::function<void()> onClosed)> openRewardList{
        "TrionesPorts.openRewardList"};
    Core::Hook<void(bool on)> redPoint{"TrionesPorts.redPoint"};
    // The server's Unix time.
    Core::Hook<std::uint32_t()> now{"TrionesPorts.now"};
};

class TrionesModel : public Core::IModel {
public:
    static constexpr std::size_t kTierSlots = 10;
    static constexpr int kTries = 5;
    static constexpr int kBattleType = 15;
    static constexpr std::uint32_t kClosingSeconds = 600;
    static constexpr int kResetWeekdayConst = 420, kPrefixConst = 431;
    static constexpr std::size_t kDailyEntry = 17;
    static constexpr int kNotAvailableMessage = 701, kNoTriesMessage = 331, kClaimedMessage = 603,
                         kClaimRefusedMessage = 604;

    static inline Core::Hook<TrionesModel*> instance{"TrionesModel.instance"};

    TrionesModel();
    ~TrionesModel() override;

    Core::ConfigManager* cm = nullptr;
    Core::PacketManager* pm = nullptr;
    Battle::BattleManager* bm = nullptr;
    std::shared_ptr<Core::UserData> udata;
    std::shared_ptr<Core::PassDaySignal> pd;
    std::shared_ptr<Core::UserLevelChangeSignal> levelchg;
    std::shared_ptr<TrionesInfoSignal> infoSignal;
    std::shared_ptr<TrionesUpdateSignal> trionesUpdate;
    std::shared_ptr<TrionesWipeSignal> trionesWipe;
    std::shared_ptr<TrionesWipeAllSignal> trionesWipeAll;
    std::shared_ptr<TrionesRewardSignal> trionesReward;
    TrionesPorts ports;
    // Fetched at Initialize; tests may set them before.
    std::shared_ptr<TrionesTierTable> tierTable;
    std::shared_ptr<TrionesArmyTable> armyTable;
    std::shared_ptr<Core::ConstVarsTable> constTable;

    void Inject(Engine::Injector& injector);
    void Initialize() override;
    void Cleanup() override;
    void Logout() override;
    Core::InitState Status() const override { return initstatus_; }

    void InitTime();
    void RequestData();
    void Challenge(int tier, int boss);
    void Wipe(int tier, int boss);
    void WipeAll(int tier);
    void GetPassReward(int tier);
    void TryShowResult(std::function<void()> OnComplete, std::function<void()> OnSkip);
    const TrionesTierConfig* GetConfig(int tier) const;

    bool Available();
    int LeftTimes() const { return kTries - times_; }
    std::vector<TrionesTier>& Tiers() { return tiers_; }
    const std::vector<TrionesTier>& Tiers() const { return tiers_; }
    int TierCount() const { return tiercnt_; }
    int times() const { return times_; }
    int initstate() const { return initstate_; }
    std::uint32_t resetstamp() const { return resetstamp_; }
    int reset_weekday() const { return reset_weekday_; }
    bool cache_wipe() const { return cache_wipe_; }
    int cache_tier() const { return cache_tier_; }
    const std::optional<std::vector<Inventory::ItemPtr>>& cache_item() const { return cache_item_; }

    void OnInfo(const Core::PB::S_Triones_Info_0x1D0& message);
    void OnBattleReply(const Core::PB::S_Triones_Battle_0x1D1& message);
    void OnBattleRequest(const Core::PB::S_Battle_Request_0x210& message);
    void OnResult(const Core::PB::S_Triones_BattleResult_0x1D2& message);
    void OnReward(const Core::PB::S_Triones_Reward_0x1D3& message);
    void OnWipeAll(const Core::PB::S_Triones_Wipe_0x1D4& message);
    void OnPassDay(const std::vector<std::uint64_t>& data);
    void OnLevelChange();
    // The prefix of an enemy level by constant 431's thresholds and texts.
    std::string PrefixOf(int enemyLevel);

private:
    int CacheTierConfig();
    void Decode(std::uint32_t word, ClosedRule rule);
    void RefreshRedPoint();
    std::uint32_t Now() const;
    int LordLevel() const;
    void ShowSysmsg(int id);
    std::vector<Inventory::ItemPtr> MakeItems(const std::vector<std::uint64_t>& words);
    Core::ConstVars Consts() { return Core::ConstVars(constTable.get()); }

    std::array<const TrionesTierConfig*, kTierSlots> tierConfs_{};
    std::vector<TrionesTier> tiers_;
    int tiercnt_ = 0;
    int reset_weekday_ = 0;
    std::uint32_t resetstamp_ = 0;
    int times_ = 0;
    int initstate_ = 0;
    std::optional<std::vector<Inventory::ItemPtr>> cache_item_;
    int cache_tier_ = -1;
    bool cache_wipe_ = false;
    Core::InitState initstatus_ = Core::InitState::None;
    std::vector<Engine::Subscription> listeners_;
    std::shared_ptr<Battle::BattleVO> battle_;
};

} // namespace Vek::Module::Triones
