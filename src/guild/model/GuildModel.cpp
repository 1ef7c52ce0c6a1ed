/*
 * Keeps the client's picture of the player's guild: record, members, applicants, raid and trial
 * teams, treasures. Inject supplies services and signals, then Initialize binds the packet
 * handlers and listens for account, day and Lua signals. Request methods mainly send; most state
 * changes when a handler receives the answer, updates the fields and dispatches a signal for the
 * windows. ver and _treasureVer keep out records already held. UpdateMark condenses the state into
 * one red point, and the ports are hooks to the rest of the game.
 */
#include "guild/model/GuildModel.h"

#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConstVars.h"
#include "engine/inject/Injector.h"
#include "heroes/core/HeroInfo.h"
#include "hud/MainUISignals.h"
#include "net/PacketManager.h"
#include "player/ContextSignal.h"
#include "player/account/UserData.h"
#include "player/account/UserSignals.h"
#include "proto/C_Guild_Accept_0x491.h"
#include "proto/C_Guild_ApplyList_0x495.h"
#include "proto/C_Guild_Happenings_0x489.h"
#include "proto/C_Guild_Info_0x481.h"
#include "proto/C_Guild_Leave_0x483.h"
#include "proto/C_Guild_List_0x480.h"
#include "proto/C_Guild_RaidEnter_0x4C1.h"
#include "proto/C_Guild_RaidFight_0x4C3.h"
#include "proto/C_Guild_Raid_0x4C0.h"
#include "proto/C_Guild_TreasureList_0x49C.h"
#include "proto/C_Guild_TreasureTake_0x49D.h"
#include "proto/C_Guild_TrialBattle_0x4CB.h"
#include "proto/C_Guild_TrialCreateTeam_0x4C9.h"
#include "proto/C_Guild_TrialInfo_0x4C8.h"
#include "proto/C_Guild_TrialJoinTeam_0x4CA.h"
#include "proto/Codec.h"
#include "proto/S_Battle_Request_0x210.h"
#include "proto/S_Guild_Accept_0x491.h"
#include "proto/S_Guild_ApplyList_0x495.h"
#include "proto/S_Guild_Apply_0x482.h"
#include "proto/S_Guild_Build_0x4A0.h"
#include "proto/S_Guild_ChangeAnnounce_0x497.h"
#include "proto/S_Guild_ChangeClaim_0x496.h"
#include "proto/S_Guild_ChangeJob_0x494.h"
#include "proto/S_Guild_Found_0x490.h"
#include "proto/S_Guild_Happenings_0x489.h"
#include "proto/S_Guild_InfoChange_0x484.h"
#include "proto/S_Guild_JobChange_0x485.h"
#include "proto/S_Guild_Kick_0x492.h"
#include "proto/S_Guild_Leave_0x483.h"
#include "proto/S_Guild_List_0x480.h"
#include "proto/S_Guild_PlayerJoin_0x486.h"
#include "proto/S_Guild_PlayerLeave_0x487.h"
#include "proto/S_Guild_PlayerOnline_0x48B.h"
#include "proto/S_Guild_RaidEnter_0x4C1.h"
#include "proto/S_Guild_RaidNotify_0x4C2.h"
#include "proto/S_Guild_Raid_0x4C0.h"
#include "proto/S_Guild_Transfer_0x493.h"
#include "proto/S_Guild_TreasureList_0x49C.h"
#include "proto/S_Guild_TreasureTake_0x49D.h"
#include "proto/S_Guild_TrialBattleResult_0x4CC.h"
#include "proto/S_Guild_TrialBattle_0x4CB.h"
#include "proto/S_Guild_TrialInfo_0x4C8.h"
#include "proto/S_Guild_TrialJoinTeam_0x4C9.h"
#include "proto/S_Guild_TrialTeamInfoChange_0x4CA.h"
#include "startup/AppSignals.h"

#include <algorithm>

namespace Vek::Module::Guild {
namespace {

namespace PB = Core::PB;

constexpr int kRaidRewardsConst = 203;
constexpr int kTreasureItemsConst = 1670;
// The guild mail: its real-name action, the account level (element 1 of the constant),
// and the refusals when it was sent today or the account or the guild is too young.
constexpr int kRealNameMail = 1, kMailLevelConst = 1230, kMailSentToday = 1451, kMailTooYoung = 1454;
// A build of a type the donation window does not offer.
constexpr int kBuildTypeMessage = 433;
// Menus the own departure closes, in this order.
constexpr int kMenusClosedOnLeave[] = {100, 104, 106, 107, 204, 109};
constexpr int kFoundMenu = 101;
// A trial battle refused with result 4: the message says it with the argument 4.
constexpr int kTrialRefusedMessage = 1000;
// Today's team creations and joins are used up.
constexpr int kTrialDailyMessage = 426;
constexpr int kRetrialJoinMenu = 161, kRetrialFormationMenu = 162;
constexpr int kTrialRefusedArgument = 4;

// Makes an independent copy by encoding the message and decoding the bytes into a new one, so what
// the model keeps does not depend on the packet the handler was given and can be changed freely.
template <class T>
std::shared_ptr<T> Copy(const T& message) {
    auto copy = std::make_shared<T>();
    PB::Decode(*copy, PB::Encode(message));
    return copy;
}

// The job sits in bits 20 to 23 of a member's info word: 0x300000 gives job 3.
int JobOf(std::uint64_t info) { return static_cast<int>((info >> 20) & 0xF); }

// A result code's system message from a table of pairs; 0 when the code has none.
int MessageOf(std::uint32_t result, std::initializer_list<std::pair<std::uint32_t, int>> table) {
    for (const auto& [code, message] : table)
        if (code == result) return message;
    // Show treats 0 as nothing to say, so a result code outside the table passes without a
    // message.
    return 0;
}

// The message type follows from the handler's parameter. The model itself is the owner key, so
// removal goes by type and owner and needs no stored handle.
template <class M>
void Bind(Core::PacketManager& pm, GuildModel* self, void (GuildModel::*handler)(const M&), bool add) {
    if (add)
        pm.AddCallback<M>(self, [self, handler](const M& message) { (self->*handler)(message); });
    else
        pm.RemoveCallback<M>(self);
}

} // namespace

// The signals are made here so that the handlers, which dispatch without a null test, also work on
// a model that was never injected. Inject later swaps them for the context's own.
GuildModel::GuildModel()
    : enterSignal(std::make_shared<GuildEnterSignal>()),
      leavesignal(std::make_shared<GuildLeaveSignal>()),
      infoChange(std::make_shared<GuildInfoChangeSignal>()),
      memberSignal(std::make_shared<GuildMemberChangeSignal>()),
      applySignal(std::make_shared<GuildApplyListSignal>()),
      listSignal(std::make_shared<GuildListSignal>()),
      recentSignal(std::make_shared<GuildRecentSignal>()),
      raidSignal(std::make_shared<GuildRaidInfoSignal>()),
      retrialSignal(std::make_shared<RetrialUpdateSignal>()),
      guildRedPointSignal(std::make_shared<GuildRedPointSignal>()),
      treasureChange(std::make_shared<GuildTreasureListChange>()),
      donateSignal(std::make_shared<GuildDonateSignal>()),
      userChange(std::make_shared<Core::UserInfoChangeSignal>()),
      passday(std::make_shared<Core::PassDaySignal>()),
      luaSignal(std::make_shared<Core::LuaSignal>()),
      fakePlayer(std::make_shared<CommonUI::CommonPlayer>()) {}

// The packet callbacks and signal listeners hold a bare this, so a model still initialised has to
// unbind them before it goes.
GuildModel::~GuildModel() {
    if (status != Core::InitState::None) Cleanup();
}

// Must run before Initialize: listeners are attached to whichever signals are held at that moment,
// and Cleanup removes them from the ones held then. A swap in between would leave a listener on
// the old signal. The packet and config managers are replaced only when the injector has them.
void GuildModel::Inject(Engine::Injector& injector) {
    if (auto found = injector.Get<Core::PacketManager>()) pm = found.get();
    if (auto found = injector.Get<Core::ConfigManager>()) cm = found.get();
    userData = injector.Get<Core::UserData>();
    enterSignal = Core::ContextSignal<GuildEnterSignal>(injector);
    leavesignal = Core::ContextSignal<GuildLeaveSignal>(injector);
    infoChange = Core::ContextSignal<GuildInfoChangeSignal>(injector);
    memberSignal = Core::ContextSignal<GuildMemberChangeSignal>(injector);
    applySignal = Core::ContextSignal<GuildApplyListSignal>(injector);
    listSignal = Core::ContextSignal<GuildListSignal>(injector);
    recentSignal = Core::ContextSignal<GuildRecentSignal>(injector);
    raidSignal = Core::ContextSignal<GuildRaidInfoSignal>(injector);
    retrialSignal = Core::ContextSignal<RetrialUpdateSignal>(injector);
    guildRedPointSignal = Core::ContextSignal<GuildRedPointSignal>(injector);
    treasureChange = Core::ContextSignal<GuildTreasureListChange>(injector);
    donateSignal = Core::ContextSignal<GuildDonateSignal>(injector);
    userChange = Core::ContextSignal<Core::UserInfoChangeSignal>(injector);
    passday = Core::ContextSignal<Core::PassDaySignal>(injector);
    luaSignal = Core::ContextSignal<Core::LuaSignal>(injector);
}

// Binding and unbinding walk the same list, so a new packet needs one line here and cannot be
// bound without also being unbound.
void GuildModel::Handlers(bool add) {
    if (!pm) return;
    Bind(*pm, this, &GuildModel::OnGuildList, add);
    Bind(*pm, this, &GuildModel::OnGuildInfo, add);
    Bind(*pm, this, &GuildModel::OnGuildApply, add);
    Bind(*pm, this, &GuildModel::OnGuildLeave, add);
    Bind(*pm, this, &GuildModel::OnGuildInfoChange, add);
    Bind(*pm, this, &GuildModel::OnGuildJobChange, add);
    Bind(*pm, this, &GuildModel::OnGuildPlayerJoin, add);
    Bind(*pm, this, &GuildModel::OnGuildPlayerLeave, add);
    Bind(*pm, this, &GuildModel::OnGuildOnline, add);
    Bind(*pm, this, &GuildModel::OnGuildFound, add);
    Bind(*pm, this, &GuildModel::OnGuildAccept, add);
    Bind(*pm, this, &GuildModel::OnGuildKick, add);
    Bind(*pm, this, &GuildModel::OnGuildTransfer, add);
    Bind(*pm, this, &GuildModel::OnGuildChangeJob, add);
    Bind(*pm, this, &GuildModel::OnGuildApplyList, add);
    Bind(*pm, this, &GuildModel::OnGuildChangeClaim, add);
    Bind(*pm, this, &GuildModel::OnGuildChangeAnnounce, add);
    Bind(*pm, this, &GuildModel::OnGuildRaid, add);
    Bind(*pm, this, &GuildModel::OnGuildRaidEnter, add);
    Bind(*pm, this, &GuildModel::OnGuildRaidNotify, add);
    Bind(*pm, this, &GuildModel::OnRetrialInfo, add);
    Bind(*pm, this, &GuildModel::OnRetrialJoin, add);
    Bind(*pm, this, &GuildModel::OnRetrialChange, add);
    Bind(*pm, this, &GuildModel::OnRetrialBattle, add);
    Bind(*pm, this, &GuildModel::OnBattleResult, add);
    Bind(*pm, this, &GuildModel::onGuildTreasureList, add);
    Bind(*pm, this, &GuildModel::onGuildTreasureTake, add);
    Bind(*pm, this, &GuildModel::OnGuildBuild, add);
    Bind(*pm, this, &GuildModel::OnBattleRequest, add);
    Bind(*pm, this, &GuildModel::OnGuildRecent, add);
}

void GuildModel::OnGuildRecent(const PB::S_Guild_Happenings_0x489& message) {
    // The happenings go to the member window as they came.
    recentSignal->Dispatch(Copy(message));
}

void GuildModel::Initialize() {
    if (!pm) Core::Debugger::LogError("GuildModel: no packet manager, the guild stays empty");
    Handlers(true);
    userChangeListener_ = userChange->AddListener([this] { UpdateMark(); });
    passdayListener_ =
        passday->AddListener([this](const std::vector<std::uint64_t>& data) { OnPassDay(data); });
    luaSignalListener_ =
        luaSignal->AddListener([this](const std::string& name, int value) { onLuaSignal(name, value); });
    if (cm) {
        const auto constants = cm->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>();
        const auto rewards = Core::ConstVars(constants.get()).GetIntValues(kRaidRewardsConst);
        raidRewards_.assign(rewards.begin(), rewards.end());
        const auto chests = Core::ConstVars(constants.get()).GetIntValues(kTreasureItemsConst);
        treasureItems.assign(chests.begin(), chests.end());
        const auto mail = Core::ConstVars(constants.get()).GetIntValues(kMailLevelConst);
        // The level is the second element; a shorter constant gives 0, so the account level then
        // holds no one back in BroadcastMail.
        mailLevel_ = mail.size() > 1 ? mail[1] : 0;
        if (mail.size() < 2) Core::Debugger::LogWarning("GuildModel: constant 1230 has no mail level");
        retrialConfig_ = cm->GetConfig<std::int32_t, GuildRetrialConfig>();
        guildConfig_ = cm->GetCustomConfig<GuildConfig>();
    }
    status = Core::InitState::Inited;
}

// Undoes Initialize and leaves the guild records alone; Logout clears those. A listener id of 0
// stands for none, so a second call removes no listener twice.
void GuildModel::Cleanup() {
    Handlers(false);
    if (userChangeListener_) userChange->RemoveListener(userChangeListener_);
    userChangeListener_ = 0;
    if (passdayListener_) passday->RemoveListener(passdayListener_);
    passdayListener_ = 0;
    if (luaSignalListener_) luaSignal->RemoveListener(luaSignalListener_);
    luaSignalListener_ = 0;
    guildConfig_.reset();
    retrialConfig_.reset();
    status = Core::InitState::None;
}

// Drops data that belongs to the account but keeps the packet callbacks and listeners bound, and
// dispatches no signal. Resetting ver matters because OnGuildInfo ignores a record whose version
// equals the held one.
void GuildModel::Logout() {
    selfGuild.reset();
    selfplayer.reset();
    strSearch.reset();
    guildList.clear();
    guildPending.clear();
    applyList.reset();
    memberOnlines.clear();
    raidGroups.clear();
    retrialTeam.clear();
    retrial_pass.clear();
    treasures.clear();
    reward_temp.reset();
    hasCraftRedPoint = false;
    reqTime = 0;
    listEof = false;
    ver = kNoVersion;
    // The next treasure list is taken whatever its version.
    _treasureVer = 0;
}

std::uint32_t GuildModel::OwnGuildId() { return selfGuild ? selfGuild->id() : 0; }

std::uint32_t GuildModel::OwnId() const { return userData ? userData->Account.playerId : 0; }

std::uint32_t GuildModel::AccountGuildStatus() const { return userData ? userData->Account.guildStatus : 0; }

void GuildModel::Show(int sysmsg) const {
    if (sysmsg != 0 && ports.showSysmsg) ports.showSysmsg(sysmsg);
}

// Without a guild the answer is -1, which fails the level tests in UpdateMark and BroadcastMail
// without a separate check.
int GuildModel::guildLevel() const { return selfGuild ? static_cast<int>(selfGuild->level()) : -1; }

// Read from selfplayer, a separate copy of the own member entry, so a change of job in the member
// list has to be copied over too.
int GuildModel::SelfJob() const { return selfplayer ? JobOf(selfplayer->info) : 0; }

bool GuildModel::RenameFlg() const {
    if (!selfGuild || !selfplayer || SelfJob() < 2) return false;
    const std::string& name = selfGuild->name();
    // Some text must stand before the mark: "Wolves%" passes, a lone "%" does not.
    return name.size() > 1 && name.back() == '%';
}

// Bit 2 of the account's guild status is set once the day's trial battle is used: status 4 answers
// false, status 3 answers true.
bool GuildModel::RetrialFightable() const { return ((AccountGuildStatus() >> 2) & 1) == 0; }

// Bits 3 and 4 hold a count that must stay below two: status 8 gives 1 and passes, status 16 gives
// 2 and does not.
bool GuildModel::RetrialJoinable() const { return ((AccountGuildStatus() >> 3) & 3) < 2; }

bool GuildModel::IsRequesting(std::uint32_t guildId) const {
    return std::find(guildPending.begin(), guildPending.end(), guildId) != guildPending.end();
}

std::optional<std::int64_t> GuildModel::Online(std::uint32_t userId) const {
    const auto it = memberOnlines.find(userId);
    // Empty also for a member reported with zero minutes, since OnGuildOnline stores no entry for
    // those.
    if (it == memberOnlines.end()) return std::nullopt;
    return it->second;
}

// Members of the own guild come before extra, and without a guild extra is not searched either.
// The pointer leads into one of those vectors and is good only until that vector changes.
const PB::CommonPlayerInfo* GuildModel::FindMember(std::uint32_t userId,
                                                   const std::vector<PB::CommonPlayerInfo>* extra) const {
    if (!selfGuild) return nullptr;
    for (const PB::CommonPlayerInfo& member : selfGuild->players)
        if (member.userId == userId) return &member;
    if (extra)
        for (const PB::CommonPlayerInfo& member : *extra)
            if (member.userId == userId) return &member;
    return nullptr;
}

bool GuildModel::Sync() {
    PB::C_Guild_Info_0x481 request;
    // The held version goes along; an answer carrying the same one is ignored by OnGuildInfo. The
    // wait names both the guild record and the departure message 0x487.
    request.ver = ver;
    if (pm) pm->Session().Proto(request).Wait({0x481, 0x487}).Sys().Exec();
    return true;
}

void GuildModel::Search(std::optional<std::string> text) {
    // Empty text and no text count as the same search, so both sides are normalised before they
    // are compared. A different text starts the list over; the same text goes on from the rows
    // held until the end has been seen.
    if (text && text->empty()) text.reset();
    if (strSearch && strSearch->empty()) strSearch.reset();
    if (text != strSearch) {
        guildList.clear();
        strSearch = text;
        reqTime = 0;
        listEof = false;
    } else if (listEof) {
        return;
    }
    const double now = ports.timeSinceStart ? ports.timeSinceStart() : 0;
    // The first search of a text goes out at once; repeats wait out the spacing.
    if (reqTime != 0 && now - reqTime < timeOut) return;
    reqTime = now;
    PB::C_Guild_List_0x480 request;
    if (text) request.search(*text);
    // The number of rows already held goes in from bit 4 up and the page size below: with 20
    // guilds held the upper part is 20 << 4 = 320. PageSize has to fit in four bits or it would
    // run into that number. OnGuildList reads the answer's count the same way.
    request.count = static_cast<std::uint32_t>(guildList.size() << 4) | PageSize;
    if (pm) pm->Session().Proto(request).Exec();
}

void GuildModel::RequestApplies() {
    if (pm) pm->Session().Empty<PB::C_Guild_ApplyList_0x495>().Wait({0x495, 0x483}).Exec();
}

void GuildModel::Accept(const PB::CommonPlayerInfo& player, bool isAccept) {
    PB::C_Guild_Accept_0x491 request;
    request.playerId = player.userId;
    // 0 accepts and 1 refuses. OnGuildAccept takes a refused applicant off the list; an accepted
    // one goes when OnGuildPlayerJoin arrives.
    request.action = isAccept ? 0 : 1;
    if (pm) pm->Session().Proto(request).Wait({0x491}).Exec();
}

void GuildModel::QuitGuild() {
    // Nothing is cleared here: the guild stays held until OnGuildPlayerLeave names the own player.
    if (pm) pm->Session().Empty<PB::C_Guild_Leave_0x483>().Exec();
}

void GuildModel::RequestRecent(bool) {
    if (pm) pm->Session().Empty<PB::C_Guild_Happenings_0x489>().Wait({0x489}).Exec();
}

void GuildModel::RequestRaid() {
    if (pm) pm->Session().Empty<PB::C_Guild_Raid_0x4C0>().Wait({0x4C0}).Exec();
}

void GuildModel::RequestTreasureList() {
    PB::C_Guild_TreasureList_0x49C request;
    request.ver = _treasureVer;
    if (pm) pm->Session().Proto(request).Wait({0x49C}).Exec();
}

void GuildModel::RequestTreasureTake(std::uint64_t uid) {
    PB::C_Guild_TreasureTake_0x49D request;
    request.uid = uid;
    if (pm) pm->Session().Proto(request).Wait({0x49D}).Exec();
}

void GuildModel::RaidCreate(bool gold) {
    raidIsGold = gold;
    PB::C_Guild_RaidEnter_0x4C1 request;
    // Ids 0 and 1 ask for a new team, normal or gold. RaidEnter therefore shifts existing team ids
    // by 2, so that team 5 is sent as 7.
    request.teamId = gold ? 1 : 0;
    if (pm) pm->Session().Proto(request).Wait({0x4C1}).Exec();
}

void GuildModel::RaidEnter(int team, bool gold) {
    PB::C_Guild_RaidEnter_0x4C1 request;
    request.teamId = static_cast<std::uint32_t>(team + 2);
    if (pm) pm->Session().Proto(request).Wait({0x4C1}).Exec();
    raidIsGold = gold;
}

void GuildModel::RaidAttack() {
    if (pm) pm->Session().Empty<PB::C_Guild_RaidFight_0x4C3>().Wait({0x210}).Exec();
}

// Sends the trial battle without a line-up and keeps done until the answer. OnRetrialBattle runs
// it once; a second call before that replaces the first callback.
void GuildModel::Raid(std::function<void()> done) {
    if (pm) pm->Session().Empty<PB::C_Guild_TrialBattle_0x4CB>().Wait({0x4CB}).Exec();
    cb = std::move(done);
}

void GuildModel::RequestRetrial() {
    if (pm) pm->Session().Empty<PB::C_Guild_TrialInfo_0x4C8>().Wait({0x4C8}).Exec();
}

void GuildModel::RetrialFormation(std::shared_ptr<RetrialGroupData> team) {
    if (!RetrialFightable()) return Show(kTrialDailyMessage);
    if (ports.openMenuWith) ports.openMenuWith(kRetrialFormationMenu, std::move(team));
}

void GuildModel::SelectJoin(std::uint32_t teamId) {
    if (!RetrialJoinable()) return Show(kTrialDailyMessage);
    if (ports.openMenuWith) ports.openMenuWith(kRetrialJoinMenu, static_cast<int>(teamId));
}

void GuildModel::CreateTeam(std::uint32_t hero1, std::uint32_t hero2) {
    PB::C_Guild_TrialCreateTeam_0x4C9 request;
    request.hero1 = hero1;
    request.hero2 = hero2;
    if (pm) pm->Session().Proto(request).Wait({0x4C9}).Exec();
}

void GuildModel::JoinRetrial(std::uint32_t teamId, std::uint32_t hero1, std::uint32_t hero2) {
    PB::C_Guild_TrialJoinTeam_0x4CA request;
    request.teamId = teamId;
    request.hero1 = hero1;
    request.hero2 = hero2;
    // Waits for 0x4C9 and not for its own number: the server reports the join's result under
    // 0x4C9, while a 0x4CA coming back is a change of a team.
    if (pm) pm->Session().Proto(request).Wait({0x4C9}).Exec();
}

void GuildModel::RetrialBattle(std::uint32_t heroselect, std::vector<std::uint32_t> heroself,
                               std::uint32_t info) {
    PB::C_Guild_TrialBattle_0x4CB request;
    request.heroselect = heroselect;
    request.heroself = std::move(heroself);
    request.info = info;
    if (pm) pm->Session().Proto(request).Wait({0x4CB}).Exec();
}

// Shows the reward a won raid left in reward_temp. It is dropped afterwards even without a port to
// show it, so each win is shown at most once.
void GuildModel::RaidViewShow() {
    if (!reward_temp) return;
    if (ports.showTrialRewards) ports.showTrialRewards({*reward_temp}, nullptr);
    reward_temp.reset();
}

void GuildModel::BroadcastMail() {
    if (ports.realNameGate && ports.realNameGate(kRealNameMail)) return;
    if (!userData) return;
    const auto& account = userData->Account;
    if (account.isSendMailGuild == 1) {
        Show(kMailSentToday);
        return;
    }
    if (account.level >= mailLevel_ && guildLevel() > 1) {
        ports.openGuildMail();
        return;
    }
    Show(kMailTooYoung);
}

// Builds a sort key where smaller comes first, and the own player gets 0 to lead the list. From
// bit 42 stands 8 minus the low three bits of the job, from bit 32 stands 1024 minus info bits 10
// to 19, and below that the user id. Job 3 with 30 in those bits gives 5 << 42 and 994 << 32. For
// values above 0 in those bits, a higher job wins, then a higher value, then the lower id.
std::uint64_t GuildModel::Priority(const PB::CommonPlayerInfo& member) const {
    if (member.userId == OwnId()) return 0;
    const std::uint64_t info = member.info;
    return std::uint64_t{member.userId} | (0x40000000000ull - ((info << 22) & 0x3FF00000000ull)) |
           (0x200000000000ull - ((info << 22) & 0x1C0000000000ull));
}

// Sorts by the key kept in params3, so a member whose info changes needs a new Priority value
// before this runs. The sort is stable, so equal keys keep their order.
void GuildModel::OrderMember() {
    if (!selfGuild) return;
    std::stable_sort(selfGuild->players.begin(), selfGuild->players.end(),
                     [](const PB::CommonPlayerInfo& a, const PB::CommonPlayerInfo& b) {
                         return a.params3() < b.params3();
                     });
}

void GuildModel::ResortRaid() {
    std::stable_sort(raidGroups.begin(), raidGroups.end(),
                     [](const auto& a, const auto& b) { return a->Prio() < b->Prio(); });
}

void GuildModel::CompareAnnounce() {
    if (!selfGuild || !selfGuild->announceSpecified()) return;
    const auto stored = ports.storedAnnounce ? ports.storedAnnounce() : std::nullopt;
    // Only raises the flag; an accepted change of the announcement lowers it in
    // OnGuildChangeAnnounce. No stored text counts as an empty one, so a first non-empty
    // announcement is reported as new.
    if (selfGuild->announce() != stored.value_or(std::string())) announceChange = true;
}

// Splits the status word: bits 0 to 3 go to the gwState port, bit 4 tells whether the guild mail
// was sent, bit 9 sets buildable. 0x213 gives state 3, mail sent and buildable.
void GuildModel::ApplyStatus(std::uint32_t word) {
    if (userData) userData->Account.isSendMailGuild = (word >> 4) & 1;
    if (ports.gwState) ports.gwState(static_cast<int>(word & 0xF));
    buildable = ((word >> 9) & 1) != 0;
}

void GuildModel::HandleGWBuilds(std::uint64_t builds) {
    int highest = 0;
    for (int building = 0; building < 4; ++building) {
        // Each building has ten bits: 7173 is 5 + (7 << 10), so building 0 gets 5 and building 1
        // gets 7. The highest value the port answers goes on to gwOtherBuild.
        const int experience = static_cast<int>((builds >> (10 * building)) & 0x3FF);
        if (ports.gwSetExp) highest = std::max(highest, ports.gwSetExp(building, experience));
    }
    if (ports.gwOtherBuild) ports.gwOtherBuild(highest);
}

// Works the mark out from scratch on each call, so no source has to know what the others say.
// Without a guild it still dispatches off, which puts out a mark left over.
void GuildModel::UpdateMark() {
    bool on = false;
    if (selfGuild && selfplayer) {
        const std::uint32_t account = AccountGuildStatus();
        // Rules 1 and 2: no building contribution today; no trial battle today from level 2.
        struct Rule {
            int bit, mask, value, level;
        };
        static constexpr Rule kRules[] = {{0, 1, 1, 0}, {1, 1, 1, 0}, {2, 1, 1, 2}};
        for (std::size_t i = 1; i < std::size(kRules) && !on; ++i) {
            const Rule& rule = kRules[i];
            // A rule lights the mark while its bit is still clear and the guild has the level.
            // Status 2 sets the bit of rule 1 and leaves that of rule 2 clear, so the rules light
            // the mark from guild level 2 and not at level 1.
            on = static_cast<int>(((account & 0x7) >> rule.bit) & rule.mask) < rule.value &&
                 guildLevel() >= rule.level;
        }
        // Waiting applicants count only for a member with a job other than 0; the ports are asked
        // only while nothing before them has lit the mark.
        on = on || (ports.gwIsMole && ports.gwIsMole()) || hasCraftRedPoint ||
             (buildable && ((account >> 1) & 1) == 0) || (userData && userData->Account.treasureFlag == 1) ||
             (ports.clashRedPoint && ports.clashRedPoint()) ||
             (SelfJob() != 0 && selfGuild->appliersSpecified() && selfGuild->appliers() != 0);
    }
    if (margsig) margsig->Dispatch(kGuildMenu, on, MainUI::MenuButtonMark::RedPoint);
}

void GuildModel::OnPassDay(const std::vector<std::uint64_t>& data) {
    raidGroups.clear();
    // Element 16 of the day's data is the new guild status; a shorter list gives 0. It is written
    // before the signals go out so that listeners see the new day's status.
    if (userData) userData->Account.guildStatus = data.size() > 16 ? static_cast<std::uint32_t>(data[16]) : 0;
    raidSignal->Dispatch();
    if (!retrialTeam.empty()) {
        retrialTeam.clear();
        retrialLevel = 0;
        retrialSignal->Dispatch(-1);
    }
    UpdateMark();
    userChange->Dispatch();
}

void GuildModel::onLuaSignal(const std::string& name, std::int64_t value) {
    // Only the part before the first underscore counts, so guildRedPoint and guildRedPoint_5 both
    // match, and each overwrites the one flag.
    if (name.substr(0, name.find('_')) != "guildRedPoint") return;
    hasCraftRedPoint = value != 0;
    guildRedPointSignal->Dispatch();
    UpdateMark();
}

void GuildModel::OnGuildList(const PB::S_Guild_List_0x480& message) {
    const std::string search = message.search();
    // A page of an older search is dropped.
    if (search != strSearch.value_or(std::string())) return;
    for (const PB::GuildBrief& guild : message.guilds) {
        const bool held = std::any_of(guildList.begin(), guildList.end(),
                                      [&guild](const auto& known) { return known->id == guild.id; });
        if (!held) guildList.push_back(Copy(guild));
    }
    // A short page is the last one. When the last page is exactly full, the end shows only with
    // the next search, whose answer is empty.
    if (message.guilds.size() < static_cast<std::size_t>(PageSize)) listEof = true;
    listSignal->Dispatch(static_cast<int>(message.count >> 4));
}

void GuildModel::OnGuildInfo(const PB::S_Guild_Info_0x481& message) {
    if (message.ver == ver) return;
    // Noted before selfGuild is replaced, because only the first record after having none counts
    // as entering a guild.
    const bool held = selfGuild != nullptr;
    ver = message.ver;
    selfGuild = Copy(message);
    CompareAnnounce();
    for (PB::CommonPlayerInfo& member : selfGuild->players) {
        if (member.userId == OwnId()) selfplayer = Copy(member);
        member.params3(Priority(member));
    }
    OrderMember();
    if (!held) {
        if (ports.closeMenu) ports.closeMenu(kFoundMenu);
        enterSignal->Dispatch();
    }
    UpdateMark();
    ApplyStatus(selfGuild->status());
    if (selfGuild->buildsSpecified()) HandleGWBuilds(selfGuild->builds());
}

void GuildModel::OnGuildApply(const PB::S_Guild_Apply_0x482& message) {
    if (message.result == 0) {
        if (!IsRequesting(message.guildId)) guildPending.push_back(message.guildId);
        listSignal->Dispatch(-1);
        return;
    }
    Show(MessageOf(message.result, {{1, 401}, {2, 402}, {3, 403}, {4, 404}}));
}

void GuildModel::OnGuildLeave(const PB::S_Guild_Leave_0x483& message) {
    Show(MessageOf(message.result, {{2, 523}, {1, 405}}));
    UpdateMark();
}

void GuildModel::OnGuildInfoChange(const PB::S_Guild_InfoChange_0x484& message) {
    if (!selfGuild) return;
    if (message.announceSpecified()) {
        selfGuild->announce(message.announce());
        CompareAnnounce();
    }
    if (message.claimSpecified()) selfGuild->claim(message.claim());
    if (message.expSpecified()) selfGuild->exp(message.exp());
    if (message.levelSpecified()) selfGuild->level(message.level());
    if (message.nameSpecified()) selfGuild->name(message.name());
    if (message.appliersSpecified()) selfGuild->appliers(message.appliers());
    ver = message.ver;
    infoChange->Dispatch();
    if (message.buildsSpecified()) HandleGWBuilds(message.builds());
    if (message.statusSpecified()) {
        selfGuild->status(message.status());
        ApplyStatus(message.status());
    }
    // A new application, the build flag or the level can light or put out the red point.
    UpdateMark();
}

void GuildModel::OnGuildJobChange(const PB::S_Guild_JobChange_0x485& message) {
    if (!selfGuild) return;
    for (PB::CommonPlayerInfo& member : selfGuild->players) {
        if (member.userId != message.playerId) continue;
        // Replaces bits 20 to 23 only: 0x3ABCDE with job 2 becomes 0x2ABCDE. The key in params3
        // depends on the job and is renewed next.
        member.info = (member.info & ~0xF00000ull) | (std::uint64_t{message.newJob} << 20);
        member.params3(Priority(member));
        // SelfJob reads this copy, so it has to follow the list.
        if (member.userId == OwnId()) selfplayer = Copy(member);
    }
    OrderMember();
    ver = message.ver;
    memberSignal->Dispatch();
}

void GuildModel::OnGuildPlayerJoin(const PB::S_Guild_PlayerJoin_0x486& message) {
    if (!selfGuild || !message.player) return;
    const std::uint32_t id = message.player->userId;
    const bool held = std::any_of(selfGuild->players.begin(), selfGuild->players.end(),
                                  [id](const PB::CommonPlayerInfo& member) { return member.userId == id; });
    if (!held) {
        selfGuild->players.push_back(std::move(*Copy(*message.player)));
        selfGuild->players.back().params3(Priority(selfGuild->players.back()));
    }
    OrderMember();
    ver = message.ver;
    if (applyList) {
        std::erase_if(*applyList,
                      [id](const PB::CommonPlayerInfo& applicant) { return applicant.userId == id; });
        applySignal->Dispatch();
    }
    memberSignal->Dispatch();
}

void GuildModel::OnGuildPlayerLeave(const PB::S_Guild_PlayerLeave_0x487& message) {
    if (!selfGuild) return;
    // The own departure drops the guild, its members and the raid groups before leavesignal goes
    // out, so listeners already find no guild.
    if (message.playerId == OwnId()) {
        selfGuild.reset();
        // The job held in the guild goes with it.
        selfplayer.reset();
        applyList.reset();
        guildPending.clear();
        raidGroups.clear();
        memberOnlines.clear();
        if (ports.closeMenu)
            for (int menu : kMenusClosedOnLeave) ports.closeMenu(menu);
        leavesignal->Dispatch();
        // The next guild's first record must be taken whatever its version.
        ver = kNoVersion;
        UpdateMark();
        return;
    }
    std::erase_if(selfGuild->players, [&message](const PB::CommonPlayerInfo& member) {
        return member.userId == message.playerId;
    });
    memberSignal->Dispatch();
    ver = message.ver;
}

void GuildModel::OnGuildOnline(const PB::S_Guild_PlayerOnline_0x48B& message) {
    memberOnlines.clear();
    if (selfGuild) {
        const std::int64_t now = ports.localNow ? ports.localNow() : 0;
        for (const std::uint64_t word : message.players) {
            // The low 32 bits are the id, the high 32 the minutes. Five minutes at a clock of 1000
            // seconds stores 1000 - 300 = 700; zero minutes stores nothing.
            const auto id = static_cast<std::uint32_t>(word);
            const auto minutes = static_cast<std::uint32_t>(word >> 32);
            auto it = std::find_if(selfGuild->players.begin(), selfGuild->players.end(),
                                   [id](const PB::CommonPlayerInfo& member) { return member.userId == id; });
            if (it == selfGuild->players.end()) continue;
            it->params2(minutes);
            if (minutes != 0) memberOnlines[id] = now - std::int64_t{minutes} * 60;
        }
    }
    memberSignal->Dispatch();
}

void GuildModel::OnGuildFound(const PB::S_Guild_Found_0x490& message) {
    Show(MessageOf(message.result, {{1, 406}, {2, 407}, {3, 408}, {4, 409}}));
}

// The applicant count falls only when someone was really removed and it is above zero, so a
// repeated answer neither counts twice nor takes it below zero. The signal goes out in any case.
void GuildModel::RemoveApplicant(std::uint32_t playerId) {
    if (applyList) {
        const auto removed = std::erase_if(*applyList, [playerId](const PB::CommonPlayerInfo& applicant) {
            return applicant.userId == playerId;
        });
        if (removed > 0 && selfGuild && selfGuild->appliers() > 0)
            selfGuild->appliers(selfGuild->appliers() - 1);
    }
    applySignal->Dispatch();
}

void GuildModel::OnGuildAccept(const PB::S_Guild_Accept_0x491& message) {
    switch (message.result) {
        case 0:
            if (message.action == 1) RemoveApplicant(message.playerId);
            break;
        case 1:
            Show(410);
            RemoveApplicant(message.playerId);
            break;
        case 2:
            Show(411);
            break;
        case 3:
            Show(413);
            RemoveApplicant(message.playerId);
            break;
        default:
            break;
    }
}

void GuildModel::OnGuildKick(const PB::S_Guild_Kick_0x492& message) {
    Show(MessageOf(message.result, {{1, 412}, {2, 412}, {3, 413}, {4, 523}}));
}

void GuildModel::OnGuildTransfer(const PB::S_Guild_Transfer_0x493& message) {
    Show(MessageOf(message.result, {{1, 412}, {3, 413}, {4, 523}}));
}

void GuildModel::OnGuildChangeJob(const PB::S_Guild_ChangeJob_0x494& message) {
    // Unlike a kick or a transfer, success (0) has a message of its own here.
    Show(MessageOf(message.result, {{0, 421}, {1, 412}, {2, 412}, {3, 413}, {5, 414}, {6, 523}}));
}

void GuildModel::OnGuildApplyList(const PB::S_Guild_ApplyList_0x495& message) {
    // A new vector each time: whoever still holds the old pointer keeps the old list, and an empty
    // answer becomes an empty list, not a null one.
    applyList = std::make_shared<std::vector<PB::CommonPlayerInfo>>();
    for (const PB::CommonPlayerInfo& player : message.players) applyList->push_back(std::move(*Copy(player)));
    applySignal->Dispatch();
}

void GuildModel::OnGuildChangeClaim(const PB::S_Guild_ChangeClaim_0x496& message) {
    if (message.result == 1) Show(412);
}

void GuildModel::OnGuildChangeAnnounce(const PB::S_Guild_ChangeAnnounce_0x497& message) {
    if (message.result == 0) announceChange = false;
    if (message.result == 1) Show(412);
}

// An id found nowhere gets fakePlayer, one object shared by all such places, so the slot is filled
// even for a player the client does not know. Changing it for one slot would change it everywhere.
std::shared_ptr<CommonUI::CommonPlayer> GuildModel::RaidMember(
    std::uint32_t userId, const std::vector<PB::CommonPlayerInfo>* extra) const {
    const PB::CommonPlayerInfo* member = FindMember(userId, extra);
    return member ? CommonUI::CommonPlayer::ParsePlayerInfo(*member, nullptr, false) : fakePlayer;
}

// Each word packs the user id in bits 0 to 31, gold in bit 32, the slot in bits 33 and 34 and the
// team from bit 35. A word made of team 12, slot 2, gold and user 77 puts player 77 in place 2 of
// gold team 12.
void GuildModel::OnGuildRaid(const PB::S_Guild_Raid_0x4C0& message) {
    raidGroups.clear();
    std::vector<std::uint64_t> words = message.players;
    // Brings the words of one team together, so the loop below can open a new group whenever the
    // team number changes. The team has 29 bits, so the signed difference cannot overflow.
    std::stable_sort(words.begin(), words.end(), [](std::uint64_t a, std::uint64_t b) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a >> 35) -
                                         static_cast<std::uint32_t>(b >> 35)) < 0;
    });
    std::shared_ptr<RaidGroupData> current;
    for (const std::uint64_t word : words) {
        const int team = static_cast<int>(word >> 35);
        if (!current || current->id != team) {
            current = std::make_shared<RaidGroupData>(team, ((word >> 32) & 1) != 0, OwnId());
            raidGroups.push_back(current);
        }
        const auto userId = static_cast<std::uint32_t>(word);
        const auto slot = static_cast<std::size_t>((word >> 33) & 3);
        // Slot 3 does not exist: such a word is dropped.
        if (slot >= current->players.size()) continue;
        current->players[slot] = RaidMember(userId, nullptr);
        if (userId == OwnId()) raidIsGold = current->isGold;
    }
    ResortRaid();
    raidSignal->Dispatch();
}

void GuildModel::OnGuildRaidEnter(const PB::S_Guild_RaidEnter_0x4C1& message) {
    if (message.result == 0) {
        raidSignal->Dispatch();
        return;
    }
    Show(MessageOf(message.result, {{1, 11}, {2, 1}, {3, 418}, {4, 419}}));
}

void GuildModel::OnGuildRaidNotify(const PB::S_Guild_RaidNotify_0x4C2& message) {
    // teamId is packed: 45 is gold (bit 0), slot 2 (bits 1 and 2) and team 5 (from bit 3).
    const std::uint32_t notice = message.teamId;
    const int team = static_cast<int>(notice >> 3);
    const auto slot = static_cast<std::size_t>((notice >> 1) & 3);
    const bool gold = (notice & 1) != 0;
    if (slot == 3) return;
    // Slot 0 opens a team; the other slots join one, and a notice for a team not held is ignored.
    if (slot != 0) {
        auto it = std::find_if(raidGroups.begin(), raidGroups.end(),
                               [team](const auto& group) { return group->id == team; });
        if (it == raidGroups.end()) return;
        (*it)->players[slot] = RaidMember(message.playerId, nullptr);
        (*it)->Dirty();
    } else {
        auto group = std::make_shared<RaidGroupData>(team, gold, OwnId());
        group->players[0] = RaidMember(message.playerId, nullptr);
        raidGroups.push_back(std::move(group));
    }
    ResortRaid();
    raidSignal->Dispatch();
    if (message.playerId == OwnId()) raidIsGold = gold;
}

// Refills the team in place, so pointers to it stay valid. Players and heroes stay in the packet's
// order, which the pairing below depends on; extra supplies players from outside the guild.
void GuildModel::FillTeam(RetrialGroupData& team, const PB::GuildTrialTeamInfo& info,
                          const std::vector<PB::CommonPlayerInfo>& extra) const {
    team.playeres.clear();
    for (const std::uint32_t userId : info.player) team.playeres.push_back(RaidMember(userId, &extra));
    team.heroKeys = info.heroes;
    // Member i's heroes are entries 2i and 2i + 1: a key naming no hero keeps its place empty.
    team.heroes.clear();
    for (const std::uint32_t key : info.heroes) team.heroes.push_back(Hero::HeroInfo::ParseHero(key, -1));
}

void GuildModel::MarkOwnHeroes(const RetrialGroupData& team) {
    const int p = team.SelfPosition();
    if (p < 0) return;
    // Position 1 marks entries 2 and 3, by the low eight bits of each key. Bits are only added
    // here; OnRetrialInfo resets the table.
    for (std::size_t k = 2 * static_cast<std::size_t>(p); k < 2 * static_cast<std::size_t>(p) + 2; ++k)
        if (k < team.heroKeys.size()) retrialTabel.set(team.heroKeys[k] & 0xFF);
}

void GuildModel::SortRetrial() {
    std::stable_sort(retrialTeam.begin(), retrialTeam.end(),
                     [](const auto& a, const auto& b) { return a->Prio() < b->Prio(); });
}

void GuildModel::OnRetrialInfo(const PB::S_Guild_TrialInfo_0x4C8& message) {
    // Bits 0 to 11 are the level, and bit 12 tells that it is not the first time: 0x1005 gives
    // level 5 and isFirstTimeRetrial false.
    retrialLevel = static_cast<int>(message.level & 0xFFF);
    isFirstTimeRetrial = ((message.level >> 12) & 1) == 0;
    retrialTeam.clear();
    retrialTabel.reset();
    for (const PB::GuildTrialTeamInfo& info : message.teams) {
        auto team = std::make_shared<RetrialGroupData>(info.teamId, OwnId(), this);
        FillTeam(*team, info, message.otherinf);
        retrialTeam.push_back(std::move(team));
    }
    // Four 8-bit hero ids, 0 for none.
    for (int byte = 0; byte < 4; ++byte)
        if (const std::uint32_t hero = (message.usedHero >> (8 * byte)) & 0xFF) retrialTabel.set(hero);
    SortRetrial();
    retrialSignal->Dispatch(-1);
}

void GuildModel::OnRetrialJoin(const PB::S_Guild_TrialJoinTeam_0x4C9& message) {
    Show(MessageOf(message.reault, {{1, 426}, {2, 427}, {3, 428}, {4, 429}}));
}

void GuildModel::OnRetrialChange(const PB::S_Guild_TrialTeamInfoChange_0x4CA& message) {
    if (!message.teams) return;
    const PB::GuildTrialTeamInfo& info = *message.teams;
    const auto it = std::find_if(retrialTeam.begin(), retrialTeam.end(),
                                 [&info](const auto& team) { return team->id == info.teamId; });
    if (it == retrialTeam.end()) {
        auto team = std::make_shared<RetrialGroupData>(info.teamId, OwnId(), this);
        FillTeam(*team, info, message.otherinf);
        team->playAnim = team->SelfPosition();
        MarkOwnHeroes(*team);
        retrialTeam.push_back(std::move(team));
        SortRetrial();
        // The signal names the one new team; -1 elsewhere stands for the whole list.
        retrialSignal->Dispatch(static_cast<int>(info.teamId));
        return;
    }
    RetrialGroupData& team = **it;
    // Counted before FillTeam overwrites the list: with two members before, own position 2 is an
    // arrival and position 0 is not.
    const int before = static_cast<int>(team.playeres.size());
    FillTeam(team, info, message.otherinf);
    // Only a member who has just arrived is animated.
    if (const int p = team.SelfPosition(); p >= before) team.playAnim = p;
    MarkOwnHeroes(team);
    SortRetrial();
    team.NotifyChange();
}

void GuildModel::OnRetrialBattle(const PB::S_Guild_TrialBattle_0x4CB& message) {
    switch (message.result) {
        case 1:
            Show(430);
            break;
        case 4:
            if (ports.showSysmsgArgs) ports.showSysmsgArgs(kTrialRefusedMessage, {kTrialRefusedArgument});
            break;
        case 2:
        case 3:
        case 5:
            Show(428);
            break;
        default:
            break;
    }
    if (cb) {
        // Taken out before it runs, so a callback that calls Raid again stores a new one that is
        // not wiped. It runs whatever the result code was.
        auto run = std::exchange(cb, nullptr);
        run();
        // Has OnBattleResult show the reward of a win as soon as it arrives.
        isShowAward = true;
    }
}

void GuildModel::OnBattleResult(const PB::S_Guild_TrialBattleResult_0x4CC& message) {
    retrial_pass.clear();
    if (message.isWin == 0) return;
    // Kept until RetrialAward is called when no callback has asked for it at once.
    retrial_pass = message.items;
    if (isShowAward) {
        RetrialAward();
        isShowAward = false;
    }
}

void GuildModel::RetrialAward() {
    if (!retrial_pass.empty() && ports.showTrialRewards)
        ports.showTrialRewards(retrial_pass, ports.hallNext ? ports.hallNext() : nullptr);
    retrial_pass.clear();
}

void GuildModel::onGuildTreasureList(const PB::S_Guild_TreasureList_0x49C& message) {
    if (message.ver == _treasureVer) return;
    _treasureVer = message.ver;
    treasures.clear();
    for (std::size_t i = 0; i < message.data.size(); ++i) {
        auto chest = std::make_shared<TreasureData>();
        // Names come in a list of their own that may be shorter; a chest past its end gets an
        // empty name.
        chest->Parse(message.data[i], i < message.name.size() ? message.name[i] : std::string());
        treasures.push_back(std::move(chest));
    }
    treasureChange->Dispatch();
}

void GuildModel::onGuildTreasureTake(const PB::S_Guild_TreasureTake_0x49D& message) {
    if (message.result != 0) return;
    const auto it = std::find_if(treasures.begin(), treasures.end(),
                                 [&message](const auto& chest) { return chest->uid == message.uid; });
    if (it == treasures.end()) return;
    (*it)->status(1);
    if (ports.showItems) ports.showItems(message.items);
}

void GuildModel::OnGuildBuild(const PB::S_Guild_Build_0x4A0& message) {
    if (const int refused = MessageOf(message.result, {{3, 350}, {2, 10}, {1, 11}})) {
        Show(refused);
        return;
    }
    if (message.type > 2) Show(kBuildTypeMessage);
    if (ports.gwBuild) ports.gwBuild(static_cast<int>(message.id), static_cast<int>(message.type));
    // Id 0 is the guild itself: a donation, which the donation window animates.
    if (message.id == 0) donateSignal->Dispatch(static_cast<int>(message.type));
}

// Only result 1 starts a battle. A raid takes its legions from the packet, a trial from the config
// row. The raid also passes a callback that notes its reward, while the trial's reward comes by
// OnBattleResult.
void GuildModel::OnBattleRequest(const PB::S_Battle_Request_0x210& message) {
    if (message.result != 1 || !ports.startPveBattle) return;
    if (message.battleSys == kRaidType) {
        const std::vector<int> legions(message.para.begin(), message.para.end());
        ports.startPveBattle(legions, message, [this](bool won) {
            if (!won) return;
            // Read when the battle ends. Element 0 is the gold raid's count, element 3 the normal
            // one's; a constant with too few elements gives 0.
            const std::size_t index = raidIsGold ? 0 : 3;
            const int count = index < raidRewards_.size() ? raidRewards_[index] : 0;
            // The item goes in the low 16 bits and the count above: a count of 5 adds 5 << 16. The
            // step through an unsigned 32-bit value keeps a negative count from filling the bits
            // above its own.
            reward_temp = std::uint64_t{kRaidRewardItem} |
                          (static_cast<std::uint64_t>(static_cast<std::uint32_t>(count)) << 16);
        });
        return;
    }
    if (message.battleSys == kTrialType) {
        // The battle is for the level after the held one: with retrialLevel 4, row 5 is used.
        const GuildRetrialConfig* row = retrialConfig_ ? (*retrialConfig_)[retrialLevel + 1] : nullptr;
        if (!row) {
            Core::Debugger::LogWarning("GuildModel: no trial level " + std::to_string(retrialLevel + 1) +
                                       ", the trial battle is not started");
            return;
        }
        const std::vector<int> legions(row->legion.begin(), row->legion.end());
        ports.startPveBattle(legions, message, nullptr);
    }
}

} // namespace Vek::Module::Guild
