/*
 * Callers work with the Send methods and the model accessors, while the packet manager drives the
 * On handlers once Inject and Initialize have run. The handlers write to the models, and what must
 * last between a request and its answer, such as the requested fight or the wish to open the cart
 * panel, is kept in public fields here. The ports let the service run without the program's own
 * message, item and timer functions.
 */
#pragma once
// The guild clash's one service: keeps the event's four models, sends the clash
// requests, handles the clash's server messages, starts the boss battles, raises the
// event's red point and opens and closes the event's windows.

#include "core/Hook.h"
#include "core/IModel.h"
#include "engine/inject/Signal.h"
#include "guild/clash/model/GuildPldBossModel.h"
#include "guild/clash/model/GuildPldCartModel.h"
#include "guild/clash/model/GuildPldModel.h"
#include "guild/clash/model/GuildPldReadyModel.h"
#include "guild/clash/model/GuildPldWindows.h"
#include "guild/model/GuildPldTables.h"
#include "proto/ConstVarsConfig.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Engine {
class Injector;
}
namespace Vek::Core {
class ConfigManager;
class PacketManager;
class UserData;
namespace PB {
// The messages are named here only as reference parameters, so declarations are enough and users
// of this header do not pull in the protocol headers.
class S_GuildClash_Status_0x4D0;
class S_GuildClash_BossInfo_0x4D1;
class S_GuildClash_BossInfoUpdate_0x4D2;
class S_GuildClash_BossAttack_0x4D3;
class S_GuildClash_Notify_0x4D4;
class S_GuildClash_Rank_0x4D5;
class S_GuildClash_Carts_0x4D8;
class S_GuildClash_CartUpdate_0x4D9;
class S_GuildClash_CartEnter_0x4DA;
class S_GuildClash_Info_0x4DF;
class S_GuildClash_CartsPanel_0x4E0;
class S_GuildClash_Rob_0x4E1;
class S_GuildClash_Robbed_0x4E2;
class S_GuildClash_ResetCD_0x4E3;
class S_GuildClash_Reports_0x4E8;
class S_GuildClash_NewReport_0x4E9;
class S_GuildClash_Quest_0x4EA;
class S_Core_TimeStamp_0x11;
class S_Battle_Request_0x210;
} // namespace PB
} // namespace Vek::Core
namespace Vek::Module::Guild {
class GuildModel;
}
namespace Vek::Module::Battle {
class BattleExitSignal;
class BattleManager;
class BattleVO;
} // namespace Vek::Module::Battle

namespace Vek::Module::GuildPlunder {

// What the service asks of the program besides the windows; unset ones do nothing.
struct GuildPldPorts {
    // Called with nonzero ids only, since 0 means that there is nothing to show.
    Core::Hook<void(int id)> showSysmsg{"GuildPldPorts.showSysmsg"};
    // The item-get window with item words; `closed` runs when it closes.
    Core::Hook<void(std::vector<std::uint64_t> items, std::function<void()> closed)> showItems{
        "GuildPldPorts.showItems"};
    // While it is unset the service runs the reward action at once instead of dropping it.
    Core::Hook<void(float seconds, std::function<void()> action)> delayedCall{"GuildPldPorts.delayedCall"};
};

class GuildPldService final : public Core::IModel {
public:
    // Battle types as the battle request and the battle record carry them. battleEnd ignores
    // battles of other types.
    static constexpr int kBossBattle = 23, kRobBattle = 24;
    // Values of battleIndex, which tell what was requested. They are a different numbering from
    // the battle types above.
    static constexpr int kNoBattle = -1, kBossAttack = 0, kRob = 1;

    GuildPldService();
    ~GuildPldService() override;

    // These three are not owned. The packet manager must stay alive until Cleanup has run, because
    // the handlers are removed through it.
    Core::PacketManager* packetManager = nullptr;
    Core::ConfigManager* configManager = nullptr;
    Guild::GuildModel* guildModel = nullptr;
    std::shared_ptr<Battle::BattleManager> battleManager;
    std::shared_ptr<Core::UserData> userData;
    std::shared_ptr<Battle::BattleExitSignal> battleExitSignal;
    // Declared before model_, which points to it, so it is built earlier and destroyed later than
    // the model.
    GuildPldWindows windows;
    GuildPldPorts ports;

    // The version of the latest rank request.
    std::uint32_t verId = 0;
    // Set by SendBossAttack and SendRob, and put back to kNoBattle by battleEnd once the fight's
    // end is handled.
    int battleIndex = kNoBattle;
    // The latest boss battle created here. It stays set after the battle has ended; robberies do
    // not change it.
    std::shared_ptr<Battle::BattleVO> battlevo;
    bool isOpenCartPanel = false;
    // Quest ids whose rewards were granted but not yet announced by GetRewardSignal.
    std::vector<int> ids;

    void Inject(Engine::Injector& injector);
    void Initialize() override;
    void Cleanup() override;
    void Logout() override;
    Core::InitState Status() const override { return status; }

    // The accessors hand out the live models. A change made through them raises no signal by
    // itself, so the caller has to see to the red point and the views.
    GuildPldModel& model() { return model_; }
    GuildPldBossModel& bossModel() { return bossModel_; }
    GuildPldReadyModel& readyModel() { return readyModel_; }
    GuildPldCartModel& cartModel() { return cartModel_; }

    // Both table getters may return null, so test the result before use.
    std::shared_ptr<GPRewardConfigSet> GetGPRewardConfig();
    std::shared_ptr<GPQuestConfigSet> GetQuestConfig();
    const GPNpcLegion* GetNpcLegion(int id);

    // The constant table's values of the clash.
    std::vector<std::string> GetEntryTimeDesc();
    std::vector<int> SourceNums();
    std::vector<int> TransportSources();
    std::vector<int> MaxRobbedCount();
    int DeployMaxNum();
    int clearGold();
    std::vector<std::string> CarNames();
    int DeployJob();
    // A cart name by quality; empty for a quality the list lacks.
    std::string CarName(int quality);

    // Both results are whole numbers with the fraction cut off, and an index or quality outside
    // the tables gives 0.
    int GeneralSource(int quality, int index);
    int LostSource(int quality, int index, int robbedCount);
    bool QuestTaskPoint();
    void CalStatePoint(int newStatus);
    void CalRedPoint();
    // Leaves the whole event for its entry window, whereas CloseCartPanel closes just the deploy
    // and player windows.
    void ExitView();
    void CloseCartPanel();

    // Requests.
    void SendBossInfo();
    void SendBossAttack();
    void SendRank(std::uint32_t ver);
    void SendGuildClashCarts();
    void SendCartEnter(int carId, int pos, int status);
    void SendCartsRefresh();
    void SendCartsPanel(bool open);
    void SendRob(std::uint32_t playerId, bool isNpc);
    void SendResetCD();
    void SendQuest(int id);

    // Server messages.
    void OnStatus(const Core::PB::S_GuildClash_Status_0x4D0& message);
    void OnBossInfo(const Core::PB::S_GuildClash_BossInfo_0x4D1& message);
    void OnBossInfoUpdate(const Core::PB::S_GuildClash_BossInfoUpdate_0x4D2& message);
    void OnBossAttack(const Core::PB::S_GuildClash_BossAttack_0x4D3& message);
    void OnNotify(const Core::PB::S_GuildClash_Notify_0x4D4& message);
    void OnRank(const Core::PB::S_GuildClash_Rank_0x4D5& message);
    void OnCarts(const Core::PB::S_GuildClash_Carts_0x4D8& message);
    void OnCartUpdate(const Core::PB::S_GuildClash_CartUpdate_0x4D9& message);
    void OnCartEnter(const Core::PB::S_GuildClash_CartEnter_0x4DA& message);
    void OnInfo(const Core::PB::S_GuildClash_Info_0x4DF& message);
    void OnCartsPanel(const Core::PB::S_GuildClash_CartsPanel_0x4E0& message);
    void OnRob(const Core::PB::S_GuildClash_Rob_0x4E1& message);
    void OnRobbed(const Core::PB::S_GuildClash_Robbed_0x4E2& message);
    void OnResetCD(const Core::PB::S_GuildClash_ResetCD_0x4E3& message);
    void OnReports(const Core::PB::S_GuildClash_Reports_0x4E8& message);
    void OnNewReport(const Core::PB::S_GuildClash_NewReport_0x4E9& message);
    void OnQuest(const Core::PB::S_GuildClash_Quest_0x4EA& message);
    void OnTimeStamp(const Core::PB::S_Core_TimeStamp_0x11& message);
    void OnBattleRequest(const Core::PB::S_Battle_Request_0x210& message);
    // Reached both from the battle's quit callback and from the exit signal; the second report of
    // the same battle is dropped.
    void battleEnd(Battle::BattleVO& vo);

private:
    void Handlers(bool add);
    void Show(int sysmsg) const;
    const Core::PB::ConstVarsConfig* ConstRow(int id);
    std::vector<int> ConstValues(int id);
    // The first value of a constant row, or 0 when there is none.
    int ConstFirst(int id);
    GuildPldCartVO* CartOf(std::uint32_t playerId);

    Core::InitState status = Core::InitState::None;
    GuildPldModel model_;
    GuildPldBossModel bossModel_;
    GuildPldReadyModel readyModel_;
    GuildPldCartModel cartModel_;
    // The four tables below are caches: empty until first asked for and emptied again by Logout.
    std::shared_ptr<GPRewardConfigSet> rewardConfigSet;
    std::shared_ptr<Core::ConfigSet<std::int32_t, Core::PB::ConstVarsConfig>> constVasConfigSet;
    std::shared_ptr<GPNpcLegionSet> npcLegionConfigSet;
    std::shared_ptr<GPQuestConfigSet> questConfigSet;
    // 0 while no listener is registered with the exit signal.
    Engine::ListenerId battleListener_ = 0;
    // The battle whose end was handled since the last battle request: its quit callback
    // and the exit signal may both report it.
    const Battle::BattleVO* endedBattle_ = nullptr;
};

} // namespace Vek::Module::GuildPlunder
