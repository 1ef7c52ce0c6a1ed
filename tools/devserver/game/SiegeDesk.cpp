/*
 * Answers a player's siege requests out of memory: a typical handler decodes the body, locks
 * mutex_, fetches the user's State through Of and packs a reply struct with Reply::Of. Cities are
 * not stored but built by MakeCity from a copy number, so a user has one current city and moving
 * to another replaces its plots. A rob runs over several calls: Rob opens a battle and notes its
 * number, BattleEnded matches that number and opens the plot, and Occupy then takes it. Of and
 * EnterReply take no lock themselves and rely on the caller holding mutex_, which is not
 * recursive.
 */
#include "tools/devserver/game/SiegeDesk.h"

#include "proto/C_Battle_End_0x211.h"
#include "proto/C_Siege_CheckInviate_0x932.h"
#include "proto/C_Siege_Enter_0x920.h"
#include "proto/C_Siege_IntoRed_0x937.h"
#include "proto/C_Siege_Invite_0x923.h"
#include "proto/C_Siege_Occupy_0x925.h"
#include "proto/C_Siege_Reports_0x930.h"
#include "proto/C_Siege_RobInfo_0x924.h"
#include "proto/C_Siege_Rob_0x921.h"
#include "proto/Codec.h"
#include "proto/CommonPlayerInfo.h"
#include "proto/S_Siege_ChangeInform_0x928.h"
#include "proto/S_Siege_CheckInviateRes_0x932.h"
#include "proto/S_Siege_CheckRes_0x931.h"
#include "proto/S_Siege_CollectRes_0x935.h"
#include "proto/S_Siege_EnterRes_0x920.h"
#include "proto/S_Siege_IntoRedRes_0x937.h"
#include "proto/S_Siege_InviteRes_0x923.h"
#include "proto/S_Siege_LeaveRedRes_0x938.h"
#include "proto/S_Siege_LeaveRes_0x927.h"
#include "proto/S_Siege_NewReport_0x929.h"
#include "proto/S_Siege_OccupyRes_0x925.h"
#include "proto/S_Siege_OfflineInviate_0x926.h"
#include "proto/S_Siege_Red_0x936.h"
#include "proto/S_Siege_Reports_0x930.h"
#include "proto/S_Siege_RobInfoRes_0x924.h"
#include "proto/S_Siege_SearchRes_0x922.h"
#include "proto/S_Siege_extr_0x934.h"
#include "proto/S_Siege_robRes_0x921.h"

#include <cstdio>

namespace Vek::DevServer {

namespace PB = Core::PB;

namespace {

// The part before the percent sign is the server. It is never empty here, which keeps these
// holders apart from the player's own name as OwnName builds it.
constexpr const char* kHolders[] = {"S2%Ardan", "S2%Belis", "S3%Corwin", "S3%Delia", "S2%Elric"};
// Heroes the demo battle data has a record of, so that each stands on the field.
constexpr std::uint32_t kHeroes[] = {101, 102, 103, 105, 107};
constexpr std::uint32_t kHolderLevel = 28, kFirstHolderId = 7001, kInviteTime = 1'767'000'000;

// Packs the city into the low 16 bits and the copy number above them: city 1, copy 6 gives 6 *
// 65536 + 1 = 393217. Enter splits such an id the same way, so both must change together.
std::uint32_t SiegeIdOf(std::uint32_t cityId, std::uint32_t number) { return cityId | number << 16; }
// The server part is left empty for the player, and that leading percent sign is how EnterReply
// recognises a plot held by the user.
std::string OwnName(const Role& role) { return "%" + role.name; }

// The plots parameter is auto because Plot is a private type of SiegeDesk and cannot be named in
// this free function. The index in the container becomes the position sent, so free plots must
// stay in place with an empty name rather than be removed.
PB::SiegeInfo Info(std::uint32_t cityId, std::uint32_t number, std::uint32_t laveTime, const auto& plots) {
    PB::SiegeInfo info;
    info.nowId = SiegeIdOf(cityId, number);
    info.laveTime = laveTime;
    for (std::uint32_t pos = 0; pos < plots.size(); ++pos) {
        PB::SiegePosInfo& plot = info.posInfo.emplace_back();
        plot.pos = pos;
        plot.name = plots[pos].name;
        plot.faction = plots[pos].faction;
        plot.playerId = plots[pos].playerId;
        plot.LaveRobTime = plots[pos].left;
    }
    return info;
}

// Bit layout: faction from bit 0, sex at bit 2, lord from bit 3, level from bit 10, time from bit
// 20. The fields are joined without masks, so a lord of 128 or more or a level of 1024 or more
// would spill into its neighbour. The casts widen each value before its shift, and time needs this
// to keep its upper bits.
std::uint64_t InviteWord(const Role& role, std::uint64_t time) {
    return role.faction | std::uint64_t{role.sex} << 2 | std::uint64_t{role.lord} << 3 |
           std::uint64_t{role.level} << 10 | time << 20;
}

} // namespace

// Drops every plot of the previous city, a holding of the player included. The result depends only
// on the role's faction and the number, so the same copy always comes back with the same holders.
void SiegeDesk::MakeCity(State& state, const Role& role, std::uint32_t number) {
    state.number = number;
    state.plots.assign(kPlots, Plot{});
    // The palace and every other plot up to 5 are held by the two other factions; 6 and 7 are free.
    for (std::uint32_t pos = 0; pos < 6; ++pos) {
        Plot& plot = state.plots[pos];
        // The copy number shifts the list, so neighbouring copies open with different holders:
        // copy 1 has S2%Belis at position 0, copy 2 has S3%Corwin. With six held plots and five
        // names, position 5 repeats the name of position 0.
        plot.name = kHolders[(pos + number) % std::size(kHolders)];
        // With factions numbered 0 to 2 this never yields the player's own: for faction 1, even
        // positions get 2 and odd ones 0. Rob refuses plots of the same faction, so all six
        // holders can be robbed.
        plot.faction = (role.faction + 1 + pos % 2) % 3;
        // Ten ids are set aside per copy, so the six holders of one copy do not collide with the
        // next: copy 1 uses 7011 to 7016, copy 2 starts at 7021.
        plot.playerId = kFirstHolderId + pos + 10 * number;
        plot.left = kHoldingSeconds - 900 * (pos + 1);
        plot.battlePoint = 9000 + 400 * pos;
    }
}

// The caller must hold mutex_. The made flag, not the presence of the entry, decides whether a
// city is built, because Multiplier can create an entry that has no plots yet. References into the
// map stay valid when other users are added.
SiegeDesk::State& SiegeDesk::Of(const std::string& user, const Role& role) {
    State& state = users_[user];
    if (!state.made) {
        state.made = true;
        MakeCity(state, role, 1);
    }
    return state;
}

Reply SiegeDesk::EnterReply(const State& state, std::uint32_t result) const {
    PB::S_Siege_EnterRes_0x920 reply;
    reply.result = result;
    reply.info =
        std::make_unique<PB::SiegeInfo>(Info(state.cityId, state.number, state.laveTime, state.plots));
    reply.state = 2;
    reply.searchNum(state.searchNum);
    reply.stamina = state.stamina;
    bool holds = false;
    for (const Plot& plot : state.plots) holds = holds || plot.name.starts_with("%");
    reply.isoccupy = holds ? 1 : 0;
    reply.leaveCd = state.leaveCd;
    return Reply::Of(reply);
}

std::vector<Reply> SiegeDesk::Enter(const std::string& user, const Role& role, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Siege_Enter_0x920>(body);
    std::lock_guard lock(mutex_);
    State& state = Of(user, role);
    // Above the enter modes the request names a city to join: its copy is shown.
    if (request && request->uid > 4) {
        state.cityId = request->uid & 0xFFFFu;
        MakeCity(state, role, request->uid >> 16);
    }
    state.inRed = false;
    return {EnterReply(state, 0)};
}

std::vector<Reply> SiegeDesk::Search(const std::string& user, const Role& role, const Bytes&) {
    std::lock_guard lock(mutex_);
    State& state = Of(user, role);
    ++state.searchNum;
    // The found copy becomes the current city at once, so later robs and occupies act on it and
    // not on the one shown before.
    MakeCity(state, role, state.number + 1);
    PB::S_Siege_SearchRes_0x922 reply;
    reply.result = 0;
    reply.searchNum = state.searchNum;
    reply.info =
        std::make_unique<PB::SiegeInfo>(Info(state.cityId, state.number, state.laveTime, state.plots));
    reply.state = 2;
    return {Reply::Of(reply)};
}

std::vector<Reply> SiegeDesk::Invite(const std::string& user, const Role& role, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Siege_Invite_0x923>(body);
    std::lock_guard lock(mutex_);
    const State& state = Of(user, role);
    PB::S_Siege_InviteRes_0x923 reply;
    reply.result = 0;
    reply.type = request ? request->type : 0;
    reply.name = OwnName(role);
    reply.info = InviteWord(role, kInviteTime);
    reply.siegeId = SiegeIdOf(state.cityId, state.number);
    return {Reply::Of(reply)};
}

std::vector<Reply> SiegeDesk::RobInfo(const std::string& user, const Role& role, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Siege_RobInfo_0x924>(body);
    std::lock_guard lock(mutex_);
    const State& state = Of(user, role);
    // A body that does not decode gets position kPlots, one past the last plot, so the range check
    // below also covers it and nothing is sent.
    const std::uint32_t pos = request ? PosOf(request->id) : kPlots;
    if (pos >= state.plots.size()) return {};
    const Plot& plot = state.plots[pos];
    PB::S_Siege_RobInfoRes_0x924 reply;
    reply.info = std::make_unique<PB::CommonPlayerInfo>();
    reply.info->userId = plot.playerId;
    const std::size_t mark = plot.name.find('%');
    reply.info->name(mark == std::string::npos ? plot.name : plot.name.substr(mark + 1));
    // The server is set only when there is text before the percent sign: S2%Ardan gives name Ardan
    // and server S2, while a player's own plot gives a name alone.
    if (mark != std::string::npos && mark > 0) reply.info->server(plot.name.substr(0, mark));
    reply.info->info = plot.faction | std::uint64_t{kHolderLevel} << 10;
    reply.info->battlePoint = plot.battlePoint;
    reply.info->heroes.assign(std::begin(kHeroes), std::end(kHeroes));
    reply.robNum = kRobLoot;
    reply.leaveTime = plot.left;
    return {Reply::Of(reply)};
}

std::vector<Reply> SiegeDesk::Rob(const std::string& user, const Role& role, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Siege_Rob_0x921>(body);
    std::unique_lock lock(mutex_);
    State& state = Of(user, role);
    const std::uint32_t pos = request ? PosOf(request->id) : kPlots;
    PB::S_Siege_robRes_0x921 reply;
    reply.itemId = kSilver;
    reply.stamina = state.stamina;
    // Stamina is tested first, so a player without it gets kNoStamina even for a plot that could
    // not be robbed. In the second test the range check must come before the plot is indexed.
    if (state.stamina < kRobCost)
        reply.result = kNoStamina;
    else if (pos >= state.plots.size() || state.plots[pos].name.empty() ||
             state.plots[pos].faction == role.faction)
        reply.result = kCannotRob;
    if (reply.result != 0) return {Reply::Of(reply)};
    // Paid when the battle starts, whatever its outcome, and before the lock is released, so a
    // second request at the same time sees the reduced amount. The starting 30 covers six robs.
    state.stamina -= kRobCost;
    reply.stamina = state.stamina;
    reply.resourceNum = kRobLoot;
    // A copy, not a reference: once the lock is released, another request of this user may rebuild
    // the plots.
    const Plot holder = state.plots[pos];
    // mutex_ is not held while the battle desk works, so other siege requests are not kept waiting
    // on it.
    lock.unlock();
    PB::S_Battle_Request_0x210 battle = battles_.Request(user, kRobBattle, {}, holder.playerId);
    for (const std::uint32_t hero : kHeroes) {
        // Nearly beaten: the demo lord wins.
        PB::CommonBattleHeroAttr& attr = battle.enemyHeroAttrs.emplace_back();
        attr.heroId = hero;
        attr.heroUid = hero;
        attr.leftHP(1);
    }
    battle.enemyLevel(kHolderLevel);
    battle.enemy = std::make_unique<PB::CommonPlayerInfo>();
    battle.enemy->userId = holder.playerId;
    // The position after the percent sign starts the name. Without one, npos + 1 wraps to 0 and
    // the whole name is used.
    battle.enemy->name(holder.name.substr(holder.name.find('%') + 1));
    battle.enemy->info = holder.faction | std::uint64_t{kHolderLevel} << 10;
    battle.enemy->battlePoint = holder.battlePoint;
    lock.lock();
    // Ties the battle number to the plot. BattleEnded ignores any end whose number is not noted
    // here.
    Of(user, role).battles[battle.battleNum] = pos;
    return {Reply::Of(reply), Reply::Of(battle)};
}

std::vector<Reply> SiegeDesk::BattleEnded(const std::string& user, const Bytes& body) {
    const auto end = PB::DecodeAs<PB::C_Battle_End_0x211>(body);
    if (!end) return {};
    std::lock_guard lock(mutex_);
    // Looked up with find instead of Of: there is no role here to build a city from, and a user
    // without siege state cannot have a rob pending.
    const auto found = users_.find(user);
    if (found == users_.end()) return {};
    State& state = found->second;
    const auto battle = state.battles.find(end->battleNum);
    if (battle == state.battles.end()) return {};
    const std::uint32_t pos = battle->second;
    // Erased before the outcome is handled, so a repeated end for the same battle yields no second
    // report.
    state.battles.erase(battle);
    // Any odd result counts as a win.
    const bool won = end->result % 2 == 1;
    std::fprintf(stderr, "vek-devserver: siege plot %u robbed by \"%s\": %s\n", pos, user.c_str(),
                 won ? "won" : "lost");
    // A newer win replaces the older one, so one plot at a time is open to occupy. A loss leaves
    // an earlier win in place.
    if (won) state.robbedPos = pos;
    const Plot& holder = state.plots[pos];
    // The report: side 0 (the player robbed), bit 20 the outcome, the loot in params3.
    PB::CommonPlayerInfo report;
    report.userId = holder.playerId;
    report.name(holder.name.substr(holder.name.find('%') + 1));
    report.info = holder.faction | std::uint64_t{kHolderLevel} << 10 | (won ? 1ull << 20 : 0);
    report.battlePoint = holder.battlePoint;
    report.params2(end->battleNum);
    // Item id in the upper 32 bits, amount in the lower: 150 of item 2 is 2 * 2^32 + 150 =
    // 8589934742. A lost rob reports 0.
    report.params3(won ? std::uint64_t{kSilver} << 32 | kRobLoot : 0);
    // Must come before the std::move below, which empties the report.
    state.reports.push_back(PB::Encode(report));
    PB::S_Siege_NewReport_0x929 fresh;
    fresh.replay = std::make_unique<PB::CommonPlayerInfo>(std::move(report));
    return {Reply::Of(fresh)};
}

std::vector<Reply> SiegeDesk::Occupy(const std::string& user, const Role& role, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Siege_Occupy_0x925>(body);
    std::lock_guard lock(mutex_);
    State& state = Of(user, role);
    const std::uint32_t pos = request ? PosOf(request->id) : kPlots;
    // A body that does not decode is taken as mode 2, so it gives up the robbed plot and is not
    // refused.
    const std::uint32_t mode = request ? request->state : 2;
    PB::S_Siege_OccupyRes_0x925 reply;
    const bool free = pos < state.plots.size() && state.plots[pos].name.empty();
    const bool robbed = state.robbedPos && *state.robbedPos == pos;
    if (mode == 2) {
        state.robbedPos.reset();
    } else if (pos >= state.plots.size() || (mode == 0 && !free) || (mode == 1 && !robbed)) {
        reply.result = kCannotRob;
    } else {
        // Frees the earlier holding before the new one is written, so the player holds one plot at
        // most. In the opposite order this loop would wipe the new plot too. A refusal never gets
        // here and keeps both the old holding and the robbed plot.
        for (Plot& plot : state.plots)
            if (plot.name == OwnName(role)) plot = Plot{};
        state.plots[pos] = Plot{OwnName(role), role.faction, role.playerId, kHoldingSeconds, 0};
        state.robbedPos.reset();
    }
    reply.state = 2;
    reply.stamina = state.stamina;
    reply.leaveCd = state.leaveCd;
    // The plot list goes out on success only, and after the change, so it shows the new holding.
    if (reply.result == 0) reply.info = Info(state.cityId, state.number, state.laveTime, state.plots).posInfo;
    return {Reply::Of(reply)};
}

std::vector<Reply> SiegeDesk::OfflineInvites(const std::string& user, const Role& role, const Bytes&) {
    std::lock_guard lock(mutex_);
    const State& state = Of(user, role);
    PB::S_Siege_OfflineInviate_0x926 reply;
    // Points five copies ahead of the current one, so accepting leads to a different city: from
    // copy 1 the id is that of copy 6, which Enter builds when it is asked for it.
    const std::uint32_t id = SiegeIdOf(kCity, state.number + 5);
    for (const auto& [name, type] : {std::pair{"S2%Ardan", 0}, std::pair{"S2%Belis", 1}})
        reply.inviate.push_back(std::to_string(id) + "," + std::to_string(kInviteTime << 20 | 20u << 10) +
                                "," + name + "," + std::to_string(type));
    reply.InviateRed(1);
    return {Reply::Of(reply)};
}

std::vector<Reply> SiegeDesk::Leave(const std::string& user, const Role& role, const Bytes&) {
    std::lock_guard lock(mutex_);
    State& state = Of(user, role);
    for (Plot& plot : state.plots)
        if (plot.name == OwnName(role)) plot = Plot{};
    // The value goes out unchanged in the later enter and occupy replies.
    state.leaveCd = kLeaveCooldown;
    PB::S_Siege_LeaveRes_0x927 reply;
    reply.result = 0;
    return {Reply::Of(reply)};
}

std::vector<Reply> SiegeDesk::Reports(const std::string& user, const Role& role, const Bytes&) {
    std::lock_guard lock(mutex_);
    const State& state = Of(user, role);
    PB::S_Siege_Reports_0x930 reply;
    // Stored reports are decoded again for each request, and one that does not decode is left out
    // without failing the rest.
    for (const Bytes& report : state.reports)
        if (auto decoded = PB::DecodeAs<PB::CommonPlayerInfo>(report))
            reply.replays.push_back(std::move(*decoded));
    reply.newflag(0);
    return {Reply::Of(reply)};
}

// Needs no state, so it takes no lock.
std::vector<Reply> SiegeDesk::Check(const std::string&, const Role&, const Bytes&) {
    PB::S_Siege_CheckRes_0x931 reply;
    reply.result = 0;
    return {Reply::Of(reply)};
}

std::vector<Reply> SiegeDesk::CheckInvite(const std::string&, const Role&, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Siege_CheckInviate_0x932>(body);
    PB::S_Siege_CheckInviateRes_0x932 reply;
    // The uid is not compared with any known invitation. A body that decodes is enough, and its
    // uid is echoed.
    reply.result = request ? 0 : kRefused;
    reply.uid = request ? request->uid : 0;
    return {Reply::Of(reply)};
}

std::vector<Reply> SiegeDesk::Collect(const std::string& user, const Role& role, const Bytes&) {
    std::lock_guard lock(mutex_);
    State& state = Of(user, role);
    PB::S_Siege_CollectRes_0x935 reply;
    // Stays refused unless the loop finds a plot under the player's name.
    reply.res = kRefused;
    for (Plot& plot : state.plots) {
        if (plot.name != OwnName(role)) continue;
        // One unit for every 36 seconds gone from the holding time, rounded down. left must not
        // exceed kHoldingSeconds, or the unsigned subtraction would wrap. A plot with its full
        // time gives 0 and still counts as collected.
        const std::uint64_t produced = (kHoldingSeconds - plot.left) / 36;
        reply.res = 0;
        reply.item = produced << 16 | kSilver;
        plot.left = kHoldingSeconds;
    }
    return {Reply::Of(reply)};
}

std::vector<Reply> SiegeDesk::IntoRed(const std::string& user, const Role& role, const Bytes&) {
    std::lock_guard lock(mutex_);
    State& state = Of(user, role);
    PB::S_Siege_IntoRedRes_0x937 reply;
    reply.result = redOpen_ ? 0 : kRefused;
    if (redOpen_) state.inRed = true;
    // Built anew for each reply with every plot free, and sent even when entry is refused. The
    // user's own city in State is not touched, so it is still there after LeaveRed.
    std::vector<Plot> red(kRedPlots);
    reply.info = std::make_unique<PB::SiegeInfo>(Info(kRedCity, 1, state.laveTime, red));
    reply.stamina = state.stamina;
    reply.isoccupy = 0;
    return {Reply::Of(reply)};
}

std::vector<Reply> SiegeDesk::LeaveRed(const std::string& user, const Role& role, const Bytes&) {
    std::lock_guard lock(mutex_);
    Of(user, role).inRed = false;
    PB::S_Siege_LeaveRedRes_0x938 reply;
    reply.result = 0;
    return {Reply::Of(reply)};
}

// Built from its arguments and constants alone, so it reads no user state and needs no lock. The
// one amount fills both robNum and resourceNum.
Reply SiegeDesk::Notice(std::uint32_t type, std::uint32_t robNum, const std::string& robber) {
    PB::S_Siege_ChangeInform_0x928 notice;
    notice.type = type;
    notice.robNum(robNum);
    notice.resourceNum(robNum);
    notice.name(robber);
    notice.siegeId(SiegeIdOf(kCity, 1));
    notice.time(3600);
    return Reply::Of(notice);
}

Reply SiegeDesk::Multiplier(const std::string& user, std::uint32_t multiplier) {
    std::lock_guard lock(mutex_);
    // May create the user's entry before any siege request. Its city is then built by the first
    // call to Of.
    users_[user].multiplier = multiplier;
    PB::S_Siege_extr_0x934 message;
    message.muti = multiplier;
    return Reply::Of(message);
}

Reply SiegeDesk::RedSwitch(bool open) {
    std::lock_guard lock(mutex_);
    // One switch for all users. Closing it refuses new entries in IntoRed but does not clear inRed
    // for those already inside.
    redOpen_ = open;
    PB::S_Siege_Red_0x936 message;
    message.red = open ? 1 : 0;
    return Reply::Of(message);
}

// An empty result can mean an unknown user, a position out of range or a free plot. The lookup
// uses find, so asking creates no state.
std::string SiegeDesk::HolderOf(const std::string& user, std::uint32_t pos) const {
    std::lock_guard lock(mutex_);
    const auto found = users_.find(user);
    if (found == users_.end() || pos >= found->second.plots.size()) return {};
    return found->second.plots[pos].name;
}

std::uint32_t SiegeDesk::StaminaOf(const std::string& user) const {
    std::lock_guard lock(mutex_);
    const auto found = users_.find(user);
    // An unknown user gives 0, although a first siege request would start them with kStamina.
    return found == users_.end() ? 0 : found->second.stamina;
}

} // namespace Vek::DevServer
