#pragma once
// The snatch mode: a daily challenge against one opponent at a time, another player's
// stored team or a computer legion. The server keeps the state; the model mirrors its
// last record (kept in the player's file "NewSnatchData01" so the next information
// request can name its version), fights the server's type-5 battle as a quick result
// shown in the preview window, and tells the screen scripts the opponent, the level,
// the awards and the outcome through the snatch signals.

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
class PersistService;
class PassDaySignal;
class VipDataChangeSignal;
class SnatchLevelInfoSignl;
class SnatchInfoCallBackSignal;
class SnatchNpcInfoSignal;
class SnatchBattleResultSignal;
class SnatchRewardSignal;
namespace PB {
class NsnatchHeroBase;
class S_Battle_Request_0x210;
class S_Nsnatch_RefreshRes_0x555;
class S_Nsnatch_RequestRes_0x556;
class S_Nsnatch_Res_0x554;
class S_Nsnatch_Reward_0x557;
} // namespace PB
} // namespace Vek::Core

namespace Vek::Module::Battle {
class BattleExitSignal;
class BattleManager;
class BattleVO;
} // namespace Vek::Module::Battle

namespace Vek::Module::Snatch {

enum class SnatchState { ReqInfo = 0, Normal = 1, SnatchEnd = 2, Battling = 3, Result = 4, WaitRefresh = 5 };

// The list window follows it: the tries or the opponent may have changed.
class SnatchRefreshSignal : public Engine::Signal<> {};

// What the model asks of the rest of the client; unset ports answer nothing.
struct SnatchPorts {
    // A random role name for the sex (0 man, 1 woman).
    Core::Hook<std::string(int sex)> nextName{"SnatchPorts.nextName"};
    // snatchFightCount of the VIP row of the player's VIP level; 0 without one.
    Core::Hook<int()> vipFightCount{"SnatchPorts.vipFightCount"};
    // Opens the battle preview window (menu 190) on a settled battle.
    Core::Hook<void(Battle::BattleVO&)> previewBattle{"SnatchPorts.previewBattle"};
    // For the list window: system messages, menus and the silver balance.
    Core::Hook<void(int id)> showSysmsg{"SnatchPorts.showSysmsg"};
    Core::Hook<void(int menu)> openMenu{"SnatchPorts.openMenu"};
    Core::Hook<std::int64_t()> silver{"SnatchPorts.silver"};
};

class SnatchModel : public Core::IModel {
public:
    static constexpr int kBattleType = 5;
    static constexpr std::uint32_t kNoChallenge = 0xFFFFFFFFu;

    static inline Core::Hook<SnatchModel*> instance{"SnatchModel.instance"};

    SnatchModel();
    ~SnatchModel() override;

    Core::PacketManager* packetManager = nullptr;
    Core::PersistService* persist = nullptr;
    Battle::BattleManager* battleManager = nullptr;
    std::shared_ptr<Core::PassDaySignal> passDaySignal;
    std::shared_ptr<Core::VipDataChangeSignal> vipDataChangeSignal;
    std::shared_ptr<Battle::BattleExitSignal> battleExitSignal;
    std::shared_ptr<SnatchRefreshSignal> snatchRefreshSignal;
    std::shared_ptr<Core::SnatchLevelInfoSignl> levelInfoSignal;
    std::shared_ptr<Core::SnatchInfoCallBackSignal> infoCallBackSignal;
    std::shared_ptr<Core::SnatchNpcInfoSignal> npcInfoSignal;
    std::shared_ptr<Core::SnatchBattleResultSignal> battleResultSignal;
    std::shared_ptr<Core::SnatchRewardSignal> rewardSignal;
    SnatchPorts ports;

    void Inject(Engine::Injector& injector);
    void Initialize() override;
    void Cleanup() override;
    void Logout() override;
    Core::InitState Status() const override { return status_; }

    // Reads the saved record and asks the server for the state, naming its version.
    void GameStart();
    void HandlePassday(const std::vector<std::uint64_t>& data);
    // The list window's challenge of a cell; only while the mode is open for one.
    void Challenge(std::uint32_t index);
    // The list window's refresh of the opponent; waits for 0x551.
    void SendRefresh();

    // Tries left: the VIP row's count minus the level; negative when the VIP count is below it.
    int LeftTimes() const;
    int ThisLevle() const;

    SnatchState state = SnatchState::ReqInfo;
    // The current record, or none.
    std::unique_ptr<Core::PB::S_Nsnatch_Res_0x554> snatch;
    std::vector<std::uint64_t> rewardList;
    std::uint32_t cacheChallenge = 0;

    // The player-summary form of an opponent's info word: realm in bits 0-1, sex in
    // bit 2, level from bit 10.
    static std::uint32_t TranslateInfo(std::uint32_t info);
    // One word per enemy hero of a player opponent; empty for a computer opponent.
    static std::vector<std::uint64_t> TranslateCommonPlayerInfo(const Core::PB::NsnatchHeroBase& opponent);

    void OnInfo(const Core::PB::S_Nsnatch_Res_0x554& message);
    void OnRefresh(const Core::PB::S_Nsnatch_RefreshRes_0x555& message);
    void OnRequest(const Core::PB::S_Nsnatch_RequestRes_0x556& message);
    void OnReward(const Core::PB::S_Nsnatch_Reward_0x557& message);
    void OnBattleRequest(const Core::PB::S_Battle_Request_0x210& message);
    // The snatch battle's quit: its preview opens, and its close settles the mode's state.
    void OnBattleQuit(Battle::BattleVO& battle);
    // The preview's player summaries: the own side's heroes and battle points; the
    // opponent's side made when the battle has none (a player's name, sex and level, the
    // heroes of side B), its faction from the info word, and for a computer opponent the
    // record's name and the sex of info bit 12.
    static void FillSides(Battle::BattleVO& battle, const Core::PB::NsnatchHeroBase& opponent);

private:
    std::unique_ptr<Core::PB::S_Nsnatch_Res_0x554> LoadSaved() const;
    void Save() const;
    void Announce(int refresh);
    std::shared_ptr<Battle::BattleVO> CreateBattle(const Core::PB::S_Battle_Request_0x210& message);
    void OnPreviewClosed(Battle::BattleVO& battle);

    Core::InitState status_ = Core::InitState::None;
    std::vector<Engine::Subscription> listeners_;
    // The snatch battle from its start until its preview closes.
    std::shared_ptr<Battle::BattleVO> battle_;
};

} // namespace Vek::Module::Snatch
