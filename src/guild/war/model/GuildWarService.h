#pragma once
// The guild war's one service, and the guild's home screen: mirrors the war into the
// model, sends the war requests, handles the war's server messages, keeps the build
// camps' experience, raises the war signals and the war's red point, opens the camp
// map and the reward window, and keeps the last seen announcement. The guild model
// feeds it the war state and the build experience.

#include "core/Hook.h"
#include "core/IModel.h"
#include "guild/model/GuildWarTables.h"
#include "guild/war/model/GWModel.h"
#include "guild/war/model/GWPersist.h"
#include "proto/ConstVarsConfig.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Engine {
class Injector;
}
namespace Vek::Core {
class ConfigManager;
class PersistService;
class PacketManager;
class UserData;
namespace PB {
class S_GuildWar_Enter_0x850;
class S_GuildWar_Status_0x851;
class S_GuildWar_StatusChange_0x852;
class S_GuildWar_MyStatusChange_0x853;
class S_GuildWar_CampStatusChange_0x854;
class S_GuildWar_CardChange_0x855;
class S_GuildWar_SetAnnounce_0x858;
class S_GuildWar_Announce_0x859;
class S_GuildWar_Reports_0x85C;
class S_GuildWar_CampSet_0x860;
class S_GuildWar_CampSetAll_0x861;
class S_GuildWar_SignUp_0x862;
class S_GuildWar_CampAttack_0x864;
class S_GuildWar_CardBuy_0x868;
class S_GuildWar_CardUse_0x869;
class S_GuildWar_CardBuy_0x868;
class S_GuildWar_Reports_0x85C;
class S_GuildWar_CampReward_0x870;
class S_GuildWar_NotifyReward_0x871;
class S_Guild_Outpost_0x4A1;
class S_Guild_OutpostChallenge_0x4A2;
class S_Guild_OutpostPraise_0x4A3;
} // namespace PB
} // namespace Vek::Core
namespace Vek::Module::Guild {
class GuildModel;
}
namespace Vek::Module::Battle {
class BattleExitSignal;
class BattleVO;
} // namespace Vek::Module::Battle
namespace Vek::Module::CommonUI {
class CommonPlayer;
}
namespace Vek::Module::Inventory {
class ItemNum;
}

namespace Vek::Module::GuildWar {

// What the service asks of the program: system messages, windows and the item-get
// window; unset ones do nothing.
struct GuildWarPorts {
    Core::Hook<void(int id)> showSysmsg{"GuildWarPorts.showSysmsg"};
    Core::Hook<void(int menu)> openMenu{"GuildWarPorts.openMenu"};
    Core::Hook<void(int menu)> closeMenu{"GuildWarPorts.closeMenu"};
    // The camp map window (menu 204) shows.
    Core::Hook<bool()> mapOpen{"GuildWarPorts.mapOpen"};
    // The item-get window (menu 80) with item words; `closed` runs when it closes.
    Core::Hook<void(std::vector<std::uint64_t> items, std::function<void()> closed)> showItems{
        "GuildWarPorts.showItems"};
    // The outpost defender window (menu 215) with an outpost's id, defender, wins,
    // losses and praises.
    Core::Hook<void(int id, std::uint32_t playerId, int wins, int losses, int flowers)> openOutpost{
        "GuildWarPorts.openOutpost"};
};

class GuildWarService final : public Core::IModel {
public:
    static constexpr int kMapMenu = 204, kDeployMenu = 207, kPlayerMenu = 208, kRewardMenu = 209;
    static constexpr int buildCampStartId = 5, buildCampEndId = 8;
    static constexpr int kGuildWarBattle = 22;
    static constexpr int kReadyActA = 8, kReadyActB = 9, kBattleAct = 10;

    GuildWarService() = default;
    ~GuildWarService() override;

    Core::PacketManager* packetManager = nullptr;
    Core::ConfigManager* configManager = nullptr;
    Guild::GuildModel* guildModel = nullptr;
    std::shared_ptr<Core::UserData> userData;
    GWPersist gwp;
    // Keeps the persistence service alive while the announcement store points at it.
    std::shared_ptr<Core::PersistService> persistService;
    GuildWarPorts ports;
    // Heard for the end of a camp attack, which closes the defender window.
    std::shared_ptr<Battle::BattleExitSignal> battleExitSignal;

    bool isDeployUI = false;
    std::map<int, int> totalExpDic;
    int enterStatus = 1;
    bool isInCity = false;
    std::map<std::uint32_t, std::shared_ptr<CommonUI::CommonPlayer>> selfGuild;
    std::vector<int> myRewardList;
    std::vector<std::uint64_t> itms;
    bool isMyself = false;
    // The own member record as the red point last read it, and when the player joined.
    std::shared_ptr<CommonUI::CommonPlayer> _myPlayer;
    int joinGuildTime = 0;
    // The defender slots of the camp the last slot change concerned.
    std::vector<std::shared_ptr<GWPlayerVO>> CampSetList;

    // Fills the collaborators from the application context; tests set them.
    void Inject(Engine::Injector& injector);

    GWModel& Model() { return _model; }
    const GWModel& Model() const { return _model; }

    void Initialize() override;
    void Cleanup() override;
    void Logout() override;
    Core::InitState Status() const override { return status; }
    void initPersist();
    void initActConfig();

    // The guild's home screen: the enter request of the war state (see the .cpp).
    void checkOpenMenu();
    bool Sync();
    int SetExp(int index, int totalExp);
    // Places a build total on its camp record: (the new total minus the old one).
    int caculateExp(int index, int totalExp);
    const GWConfig* getCampInfo(int campId);
    const GWRewardConfig* getReward(int id);
    const GWCardConfig* getCardInfo(int id);
    const Core::PB::ConstVarsConfig* ConstRow(int id);
    // The war's constants, read from the constant table on each call (a missing row
    // reads as 0, an empty text or an empty list).
    int totalScore();
    std::string applyTime();
    std::string readyTime();
    std::string battleTime();
    const Core::PB::ConstVarsConfig* cf();
    std::vector<int> buildDurable();
    std::vector<int> buildContribute();
    std::vector<int> buildExploits();
    std::vector<int> buildExps();
    // Attacks and kills a member has per war, and the constructions per day.
    int AttackCount();
    int killCount();
    int buildCount();
    // The one-time build rewards of build camp `campId` (a row id, 5 to 8) and their name.
    std::vector<Inventory::ItemNum> buildOnceRewards(int campId);
    std::string buildOnceRewardsName(int campId);
    int guildSide() const;
    void caculateCount();
    void updateRedPoint();
    void stateChange(int state);
    // The build-level step of a total, walking the list of steps: (level, experience).
    static std::pair<int, int> caculateLevel(const std::vector<int>& steps, int totalExp);

    // Requests.
    void sendGuildWarEnter(int type);
    void sendApply();
    void sendGuildWarCampSet(int campId, int pos, int playerId);
    void sendAllDeploy(int type);
    void sendGuildWarCampAttack(int campId, int pos);
    void sendGetReward(int campId);
    void sendGuildWarSetAnnounce(const std::string& text);
    void sendGuildWarCardUse(int id, int pos, int campId);
    void sendGuildWarCardBuy(int id);
    void sendRequsetReplay(int campId, int lastReplay);
    // An outpost's defender (answered by the defender window opening), its praise and
    // the challenge of its defender.
    void SendGuildOutpos(int id);
    void SendOutpostPraise(int id);
    void SendOutpostChallenge(int id);

    // Server messages.
    void onGuildWarEnter(const Core::PB::S_GuildWar_Enter_0x850& message);
    void onGuildWarStatus(const Core::PB::S_GuildWar_Status_0x851& message);
    void onGuildWarStatusChange(const Core::PB::S_GuildWar_StatusChange_0x852& message);
    void onGuildWarMyStatusChange(const Core::PB::S_GuildWar_MyStatusChange_0x853& message);
    void onCampLevelChange(const Core::PB::S_GuildWar_CampStatusChange_0x854& message);
    void onGuildWarCardChange(const Core::PB::S_GuildWar_CardChange_0x855& message);
    void onGuildWarSetAnnounce(const Core::PB::S_GuildWar_SetAnnounce_0x858& message);
    void onGuildWarAnnounce(const Core::PB::S_GuildWar_Announce_0x859& message);
    void onGuildWarCampSet(const Core::PB::S_GuildWar_CampSet_0x860& message);
    void onDeploy(const Core::PB::S_GuildWar_CampSetAll_0x861& message);
    void onApply(const Core::PB::S_GuildWar_SignUp_0x862& message);
    void onGuildWarCampAttack(const Core::PB::S_GuildWar_CampAttack_0x864& message);
    void onGuildWarCardUse(const Core::PB::S_GuildWar_CardUse_0x869& message);
    void onGuildWarCardBuy(const Core::PB::S_GuildWar_CardBuy_0x868& message);
    void onGuildWarReports(const Core::PB::S_GuildWar_Reports_0x85C& message);
    void onGuildWarCampReward(const Core::PB::S_GuildWar_CampReward_0x870& message);
    void OnNotifyReward(const Core::PB::S_GuildWar_NotifyReward_0x871& message);
    void onGuildOutpost(const Core::PB::S_Guild_Outpost_0x4A1& message);
    void onOutpostChallenge(const Core::PB::S_Guild_OutpostChallenge_0x4A2& message);
    void onGuildOutpostPraise(const Core::PB::S_Guild_OutpostPraise_0x4A3& message);

    void writeInitData();
    void clearInitData();
    void clearData();
    void deployPlayer(int campId, int playerId, bool isAdd);
    // A camp's alive word (bit i: slot i alive, bit 8 + i: slot i exposed), then its count.
    void parsePlayerStatus(GWCampVO& camp, std::uint32_t word);
    void parseCampStatus(GWCampVO& camp);
    void parseBuff(std::uint32_t buffs, int laveCardNum, int cardId);
    void battleEnd(const Battle::BattleVO& battle);

private:
    void Handlers(bool add);
    void Show(int sysmsg) const;
    std::uint32_t OwnId() const;
    void OpenCity();
    void GetItem(const std::vector<std::uint64_t>& items, int id);
    void ApplyCount(std::uint32_t count);
    void DropTables();
    int FirstInt(int id);
    std::string FirstText(int id);
    std::vector<int> Ints(int id);

    Core::InitState status = Core::InitState::None;
    GWModel _model;
    std::shared_ptr<Core::ConfigSet<std::int32_t, Core::PB::ConstVarsConfig>> constvarConfigset;
    std::shared_ptr<GWConfigSet> gwConfig;
    std::shared_ptr<GWRewardConfigSet> gwRewardConfig;
    std::shared_ptr<GWCardConfigSet> gwCardConfig;
    // The camp row the red point looks at.
    const GWConfig* _rewardConfig = nullptr;
    Engine::ListenerId stateListener_ = 0;
    Engine::ListenerId battleListener_ = 0;
};

} // namespace Vek::Module::GuildWar
