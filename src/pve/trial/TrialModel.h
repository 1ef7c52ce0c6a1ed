#pragma once
// The trial's one service: mirrors the server's trial state (the run's next level, the
// record, the resets used, the stars and each elite layer's progress), starts the
// trial's battles when the server asks for them, applies results, sweeps, resets and
// the daily reset, keeps the rank list and works out which elite layers are open.
//
// Stars: level L (from 1) in word (L - 1) >> 5 at bit ((L - 1) & 31) * 2, 0 to 3 stars.
// Levels beyond a step's final level are not stored (a server's end level past the
// table would grow the list without bound).

#include "core/Hook.h"
#include "core/IModel.h"
#include "data/config/ConstVars.h"
#include "engine/inject/Signal.h"
#include "pve/trial/TrialData.h"
#include "pve/trial/TrialSignals.h"
#include "pve/trial/TrialTables.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vek::Engine {
class Injector;
}
namespace Vek::Core {
class ConfigManager;
class PacketManager;
class PassDaySignal;
class UserData;
class VipDataChangeSignal;
namespace PB {
class S_Battle_Request_0x210;
class S_Trial_Info_0x230;
class S_Trial_Rank_0x234;
class S_Trial_Reset_0x236;
class S_Trial_Result_0x232;
class S_Trial_Wipe_0x233;
} // namespace PB
} // namespace Vek::Core
namespace Vek::Module::Battle {
class BattleManager;
class BattleVO;
} // namespace Vek::Module::Battle

namespace Vek::Module::Trial {

// What the trial asks of the item factory, the VIP table, the preference store and
// the assets. Unset ports: no items, no VIP row, nothing stored, no layout.
struct TrialPorts {
    Core::Hook<Inventory::ItemPtr(std::uint64_t word)> makeItem{"TrialPorts.makeItem"};
    // trialResetCount of the VIP row of the player's level; none without a row.
    Core::Hook<std::optional<int>()> vipResetCount{"TrialPorts.vipResetCount"};
    Core::Hook<int(const std::string& key)> readPref{"TrialPorts.readPref"};
    Core::Hook<void(const std::string& key, int value)> writePref{"TrialPorts.writePref"};
    // Reads a text asset; the answer is empty when it is missing.
    Core::Hook<void(const std::string& name, std::function<void(const std::string&)> done)> loadText{
        "TrialPorts.loadText"};
};

class TrialModel : public Core::IModel {
public:
    static constexpr int STATE_ENTRANCE = 0, STATE_FIGHTING = 1, STATE_FIGHTLOSE = 2, STATE_FIGHTWIN = 3,
                         STATE_MOVING = 4;
    static constexpr int kDefaultBattleType = 2;
    static constexpr int kNoRowsFinalLevel = 400;
    static constexpr std::size_t kDailyEntry = 2;
    static constexpr int kOpenLevelsConst = 1820, kOpenLayersConst = 1821, kBattleTypesConst = 1822;
    static constexpr const char* kEliteAsset = "TrialEliteData";
    static constexpr const char* kEffectPrefix = "trailEffect";
    static constexpr int kEffectShown = 500;

    static inline Core::Hook<TrialModel*> instance{"TrialModel.instance"};

    TrialModel();
    ~TrialModel() override;

    Core::PacketManager* packetManager = nullptr;
    Core::ConfigManager* configManager = nullptr;
    Battle::BattleManager* battleManager = nullptr;
    std::shared_ptr<Core::UserData> userData;
    std::shared_ptr<TrialRankSignal> rankSignal;
    std::shared_ptr<TrialWipeSignal> wipeSignal;
    std::shared_ptr<TrialResetSignal> resetSignal;
    std::shared_ptr<Core::PassDaySignal> passsig;
    std::shared_ptr<Core::VipDataChangeSignal> vipDataChange;
    TrialPorts ports;
    // The tables, fetched from the configuration manager when not set.
    std::shared_ptr<TrialConfigSet> config;
    std::shared_ptr<Core::ConstVarsTable> constVars;

    void Inject(Engine::Injector& injector);
    void Initialize() override;
    void Cleanup() override;
    void Logout() override;
    Core::InitState Status() const override { return initstatus_; }

    int status = STATE_ENTRANCE;
    int trialStep = 0;
    int reinforce = 0;
    int currentLevel = 0;
    int recordLevel = 0;
    int resetUsed = 0;

    int CurrentLevel() const;
    const TrialConfig* CurrentTrial();
    int RecordLevel() const { return recordLevel; }
    const TrialConfig* RecordTrial();
    int FinalLevel() const;
    int GetStar(int lev) const;
    void SetStar(int lev, std::uint64_t star);
    int ResetCount() const;
    int ResetTotal() const;
    bool IsReset() const { return isReset_; }
    int SelfRank() const { return selfRank_; }
    const std::map<int, int>& StepLevels() const { return stepLevels_; }
    const std::vector<std::uint64_t>& StarList() const { return starList_; }
    const std::vector<std::uint64_t>& NormalReward() const { return normalReward_; }
    const std::vector<std::uint64_t>& SpecialReward() const { return specialReward_; }
    const RankList& Ranks() const { return ranks_; }
    const std::optional<TrialData>& Data() const { return tData_; }

    void AcceptReset();
    void ClearReward();
    void RequestRankData();
    // The number of open elite layers and, when some are, their layout.
    int JudgeIsOpenEliteLayer(const TrialElite*& te) const;
    bool JudgeEffectOnce(int layer);

    // Requests of the map: the fight of the current level, the sweep and the reset.
    void SendAttack();
    void SendWipe();
    void SendReset();

    // Message and signal handlers, registered at set-up.
    void OnInfo(const Core::PB::S_Trial_Info_0x230& message);
    void OnBattleRequest(const Core::PB::S_Battle_Request_0x210& message);
    void OnResult(const Core::PB::S_Trial_Result_0x232& message);
    void OnWipe(const Core::PB::S_Trial_Wipe_0x233& message);
    void OnRank(const Core::PB::S_Trial_Rank_0x234& message);
    void OnReset(const Core::PB::S_Trial_Reset_0x236& message);
    void HandlePassday(const std::vector<std::uint64_t>& data);
    void HandleVipChange(const std::vector<std::uint64_t>& data);
    // Fills the step counts, the battle types and asks for the elite layout.
    void initTrialDatas();
    void OnEliteData(const std::string& text);
    int BattleTypeOfStep(int step) const;

    // The trial table; null without one.
    TrialConfigSet* Config();

private:
    Core::ConstVars Consts();
    void DispatchDailyUpdate();

    Core::InitState initstatus_ = Core::InitState::None;
    bool isReset_ = false;
    int selfRank_ = 0;
    std::vector<std::uint64_t> starList_;
    std::map<int, int> stepLevels_;
    std::map<int, int> maxLayers_;
    std::map<int, int> battleTypesDic_;
    std::vector<std::uint64_t> normalReward_, specialReward_;
    RankList ranks_;
    std::optional<TrialData> tData_;
    const TrialConfig* currentTrial_ = nullptr;
    const TrialConfig* recordTrial_ = nullptr;
    std::vector<Engine::Subscription> listeners_;
    // Started battles: the battle queue holds them by address until they exit.
    std::vector<std::shared_ptr<Battle::BattleVO>> battles_;
    // Layout answers that arrive after a clean-up are dropped.
    std::shared_ptr<int> generation_ = std::make_shared<int>(0);
};

} // namespace Vek::Module::Trial
