#pragma once
// The client's one guild service: mirrors the own guild (record, members with jobs and
// online times, applications), keeps the paged guild search and the guilds applied to,
// groups the daily raid's teams, sends the guild requests, turns the server's refusals
// into system messages and raises the guild button's red point. The windows read it
// and follow its signals.

#include "core/IModel.h"
#include "guild/model/GuildLevelTable.h"
#include "guild/model/GuildPorts.h"
#include "guild/model/GuildSignals.h"
#include "guild/model/GuildTables.h"
#include "guild/model/RaidGroupData.h"
#include "guild/model/RetrialGroupData.h"
#include "guild/model/TreasureData.h"
#include "proto/CommonPlayerInfo.h"
#include "proto/GuildBrief.h"
#include "proto/S_Guild_Info_0x481.h"
#include "social/SocialPorts.h"

#include <bitset>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Engine {
class Injector;
}
namespace Vek::Module::MainUI {
class MenuButtonMarkSignal;
}
namespace Vek::Core {
class ConfigManager;
class PacketManager;
class UserData;
class UserInfoChangeSignal;
class PassDaySignal;
class LuaSignal;
namespace PB {
class S_Guild_List_0x480;
class S_Guild_Apply_0x482;
class S_Guild_Leave_0x483;
class S_Guild_InfoChange_0x484;
class S_Guild_JobChange_0x485;
class S_Guild_PlayerJoin_0x486;
class S_Guild_PlayerLeave_0x487;
class S_Guild_Happenings_0x489;
class S_Guild_PlayerOnline_0x48B;
class S_Guild_Found_0x490;
class S_Guild_Accept_0x491;
class S_Guild_Kick_0x492;
class S_Guild_Transfer_0x493;
class S_Guild_ChangeJob_0x494;
class S_Guild_ApplyList_0x495;
class S_Guild_ChangeClaim_0x496;
class S_Guild_ChangeAnnounce_0x497;
class S_Guild_Raid_0x4C0;
class S_Guild_RaidEnter_0x4C1;
class S_Guild_RaidNotify_0x4C2;
class S_Guild_TreasureList_0x49C;
class S_Guild_TreasureTake_0x49D;
class S_Guild_Build_0x4A0;
class S_Battle_Request_0x210;
class S_Guild_TrialInfo_0x4C8;
class S_Guild_TrialJoinTeam_0x4C9;
class S_Guild_TrialTeamInfoChange_0x4CA;
class S_Guild_TrialBattle_0x4CB;
class S_Guild_TrialBattleResult_0x4CC;
class GuildTrialTeamInfo;
} // namespace PB
} // namespace Vek::Core

namespace Vek::Module::Guild {

class GuildModel final : public Core::IModel, public Chat::IGuildPort {
public:
    static constexpr std::uint32_t kNoVersion = 0xFFFFFFFF;
    static constexpr int PageSize = 6;
    static constexpr double timeOut = 2.0;
    static constexpr int kGuildMenu = 100;

    GuildModel();
    ~GuildModel() override;

    // Collaborators; Inject fills them from the application context, tests set them.
    Core::PacketManager* pm = nullptr;
    Core::ConfigManager* cm = nullptr;
    std::shared_ptr<Core::UserData> userData;
    MainUI::MenuButtonMarkSignal* margsig = nullptr;
    GuildPorts ports;

    // The guild signals, single instances of the context once injected.
    std::shared_ptr<GuildEnterSignal> enterSignal;
    std::shared_ptr<GuildLeaveSignal> leavesignal;
    std::shared_ptr<GuildInfoChangeSignal> infoChange;
    std::shared_ptr<GuildMemberChangeSignal> memberSignal;
    std::shared_ptr<GuildApplyListSignal> applySignal;
    std::shared_ptr<GuildListSignal> listSignal;
    std::shared_ptr<GuildRecentSignal> recentSignal;
    std::shared_ptr<GuildRaidInfoSignal> raidSignal;
    std::shared_ptr<RetrialUpdateSignal> retrialSignal;
    std::shared_ptr<GuildRedPointSignal> guildRedPointSignal;
    std::shared_ptr<GuildTreasureListChange> treasureChange;
    std::shared_ptr<GuildDonateSignal> donateSignal;
    std::shared_ptr<Core::UserInfoChangeSignal> userChange;
    std::shared_ptr<Core::PassDaySignal> passday;
    // Raised by the scripts; the guild craft reports its red point on it.
    std::shared_ptr<Core::LuaSignal> luaSignal;

    void Inject(Engine::Injector& injector);

    void Initialize() override;
    void Cleanup() override;
    void Logout() override;
    Core::InitState Status() const override { return status; }

    // Chat joins the guild's group by this id.
    std::uint32_t OwnGuildId() override;

    // Queries.
    int guildLevel() const;
    bool HasGuild() const { return selfGuild != nullptr; }
    int SelfJob() const;
    bool RenameFlg() const;
    // Bit 2 of the account's guild status clear: no trial battle today; bits 3-4 below
    // 2: a team may still be created or joined today.
    bool RetrialFightable() const;
    bool RetrialJoinable() const;
    bool IsRequesting(std::uint32_t guildId) const;
    // Seconds since the epoch on the local clock when the member was last seen; none
    // while the member is online or has no entry.
    std::optional<std::int64_t> Online(std::uint32_t userId) const;
    const Core::PB::CommonPlayerInfo* FindMember(std::uint32_t userId,
                                                 const std::vector<Core::PB::CommonPlayerInfo>* extra) const;
    // The level table the model read at its start (null before).
    const GuildConfig* guildConfig() const { return guildConfig_.get(); }

    // Requests.
    bool Sync();
    void Search(std::optional<std::string> text);
    void RequestApplies();
    void Accept(const Core::PB::CommonPlayerInfo& player, bool isAccept);
    void QuitGuild();
    void RequestRecent(bool append = false);
    void RequestRaid();
    void RequestTreasureList();
    void RequestTreasureTake(std::uint64_t uid);
    // Opens a new raid team (gold or silver) or enters a held one.
    void RaidCreate(bool gold);
    void RaidEnter(int team, bool gold);
    // The own team attacks; the server answers with the raid's battle request.
    void RaidAttack();
    // Sweeps the passed trial level; `done` runs once the server answered.
    void Raid(std::function<void()> done);
    // The trial's level, teams and used heroes (answered by 0x4C8).
    void RequestRetrial();
    // The join window for a team (its id) once today's joins allow it, else message 426;
    // the formation window for a team's first battle of a level once today's battle is
    // not fought, else message 426.
    void SelectJoin(std::uint32_t teamId);
    void RetrialFormation(std::shared_ptr<RetrialGroupData> team);
    // A new team, or joining one, with two own heroes (their uids).
    void CreateTeam(std::uint32_t hero1, std::uint32_t hero2);
    void JoinRetrial(std::uint32_t teamId, std::uint32_t hero1, std::uint32_t hero2);
    // The first battle of a level: the teammates' heroes by their bit in the team's hero
    // array, the own heroes by uid, and formation | team << 16.
    void RetrialBattle(std::uint32_t heroselect, std::vector<std::uint32_t> heroself, std::uint32_t info);
    // The won raid's reward, shown once in the trial's reward list.
    void RaidViewShow();
    // The guild mail, once a day, from the account level of constant 1230 in a guild above
    // level 1; otherwise the system message that says why not.
    void BroadcastMail();

    // The mirrored state.
    std::shared_ptr<Core::PB::S_Guild_Info_0x481> selfGuild;
    std::shared_ptr<Core::PB::CommonPlayerInfo> selfplayer;
    std::vector<std::shared_ptr<Core::PB::GuildBrief>> guildList;
    std::vector<std::uint32_t> guildPending;
    std::shared_ptr<std::vector<Core::PB::CommonPlayerInfo>> applyList;
    std::map<std::uint32_t, std::int64_t> memberOnlines;
    std::vector<std::shared_ptr<RaidGroupData>> raidGroups;
    std::optional<std::string> strSearch;
    double reqTime = 0;
    bool listEof = false;
    std::uint32_t ver = kNoVersion;
    bool announceChange = false;
    bool buildable = false;
    bool hasCraftRedPoint = false;
    // Stands in for a member the model cannot find.
    std::shared_ptr<CommonUI::CommonPlayer> fakePlayer;
    bool raidIsGold = false;
    int retrialLevel = 0;
    bool isFirstTimeRetrial = false;
    std::vector<std::shared_ptr<RetrialGroupData>> retrialTeam;
    // The heroes already sent to the trial today, by hero id.
    std::bitset<256> retrialTabel;
    // The item words of the last won trial battle, until they are shown.
    std::vector<std::uint64_t> retrial_pass;
    bool isShowAward = false;
    // Runs once the trial battle request was answered (the trial window's follow-up).
    std::function<void()> cb;
    // The guild's chests and the version of the list held.
    std::vector<std::shared_ptr<TreasureData>> treasures;
    std::uint32_t _treasureVer = 0;
    // The item that names a chest, by chest type.
    std::vector<std::int32_t> treasureItems;
    // The won raid's reward item word, until the raid window shows it.
    std::optional<std::uint64_t> reward_temp;
    static constexpr int kRaidType = 20, kTrialType = 21;
    static constexpr std::uint32_t kRaidRewardItem = 20003;

    // The member sort key: the own player first, then higher jobs, higher levels,
    // lower ids.
    std::uint64_t Priority(const Core::PB::CommonPlayerInfo& member) const;
    void OrderMember();
    void ResortRaid();
    void UpdateMark();
    void OnPassDay(const std::vector<std::uint64_t>& data);
    void onLuaSignal(const std::string& name, std::int64_t value);

    // Server messages.
    void OnGuildList(const Core::PB::S_Guild_List_0x480& message);
    void OnGuildInfo(const Core::PB::S_Guild_Info_0x481& message);
    void OnGuildApply(const Core::PB::S_Guild_Apply_0x482& message);
    void OnGuildLeave(const Core::PB::S_Guild_Leave_0x483& message);
    void OnGuildInfoChange(const Core::PB::S_Guild_InfoChange_0x484& message);
    void OnGuildJobChange(const Core::PB::S_Guild_JobChange_0x485& message);
    void OnGuildPlayerJoin(const Core::PB::S_Guild_PlayerJoin_0x486& message);
    void OnGuildPlayerLeave(const Core::PB::S_Guild_PlayerLeave_0x487& message);
    void OnGuildRecent(const Core::PB::S_Guild_Happenings_0x489& message);
    void OnGuildOnline(const Core::PB::S_Guild_PlayerOnline_0x48B& message);
    void OnGuildFound(const Core::PB::S_Guild_Found_0x490& message);
    void OnGuildAccept(const Core::PB::S_Guild_Accept_0x491& message);
    void OnGuildKick(const Core::PB::S_Guild_Kick_0x492& message);
    void OnGuildTransfer(const Core::PB::S_Guild_Transfer_0x493& message);
    void OnGuildChangeJob(const Core::PB::S_Guild_ChangeJob_0x494& message);
    void OnGuildApplyList(const Core::PB::S_Guild_ApplyList_0x495& message);
    void OnGuildChangeClaim(const Core::PB::S_Guild_ChangeClaim_0x496& message);
    void OnGuildChangeAnnounce(const Core::PB::S_Guild_ChangeAnnounce_0x497& message);
    void OnGuildRaid(const Core::PB::S_Guild_Raid_0x4C0& message);
    void OnGuildRaidEnter(const Core::PB::S_Guild_RaidEnter_0x4C1& message);
    void OnGuildRaidNotify(const Core::PB::S_Guild_RaidNotify_0x4C2& message);
    void OnRetrialInfo(const Core::PB::S_Guild_TrialInfo_0x4C8& message);
    void OnRetrialJoin(const Core::PB::S_Guild_TrialJoinTeam_0x4C9& message);
    void OnRetrialChange(const Core::PB::S_Guild_TrialTeamInfoChange_0x4CA& message);
    void OnRetrialBattle(const Core::PB::S_Guild_TrialBattle_0x4CB& message);
    void OnBattleResult(const Core::PB::S_Guild_TrialBattleResult_0x4CC& message);
    // Shows the rewards a won trial battle left waiting; once their window closes, the
    // trial hall, when it is loaded, moves on to its next level.
    void RetrialAward();
    void onGuildTreasureList(const Core::PB::S_Guild_TreasureList_0x49C& message);
    void onGuildTreasureTake(const Core::PB::S_Guild_TreasureTake_0x49D& message);
    void OnGuildBuild(const Core::PB::S_Guild_Build_0x4A0& message);
    // Starts the raid's and the trial's battles; other battle types are not the guild's.
    void OnBattleRequest(const Core::PB::S_Battle_Request_0x210& message);

private:
    // Adds (or removes) every handler of the guild's messages.
    void Handlers(bool add);
    std::uint32_t OwnId() const;
    std::uint32_t AccountGuildStatus() const;
    void CompareAnnounce();
    void ApplyStatus(std::uint32_t status);
    void HandleGWBuilds(std::uint64_t builds);
    void RemoveApplicant(std::uint32_t playerId);
    void Show(int sysmsg) const;
    std::shared_ptr<CommonUI::CommonPlayer> RaidMember(
        std::uint32_t userId, const std::vector<Core::PB::CommonPlayerInfo>* extra) const;
    // Fills a trial team's members and heroes from the server's record.
    void FillTeam(RetrialGroupData& team, const Core::PB::GuildTrialTeamInfo& info,
                  const std::vector<Core::PB::CommonPlayerInfo>& extra) const;
    void MarkOwnHeroes(const RetrialGroupData& team);
    void SortRetrial();

    Core::InitState status = Core::InitState::None;
    std::shared_ptr<GuildConfig> guildConfig_;
    std::vector<std::int32_t> raidRewards_;
    std::int32_t mailLevel_ = 0;
    std::shared_ptr<GuildRetrialSet> retrialConfig_;
    Engine::ListenerId userChangeListener_ = 0;
    Engine::ListenerId passdayListener_ = 0;
    Engine::ListenerId luaSignalListener_ = 0;
};

} // namespace Vek::Module::Guild
