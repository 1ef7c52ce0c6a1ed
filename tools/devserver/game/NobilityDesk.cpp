/*
 * Keeps one State per user name and answers the nobility ladder's requests from it; an entry comes
 * into being on first use with the State defaults. List remembers the country and house it showed,
 * and Attack fights a holder of that remembered house, so its request needs only a position.
 * Attack files the battle under its number and BattleEnded takes it out again, starting the
 * cool-down, raising the lord and storing a report that Replays sends later. The methods that
 * touch the states hold one mutex, while Salary, Rank and Holders build their answers from
 * constants and arguments alone.
 */
#include "tools/devserver/game/NobilityDesk.h"

#include "proto/C_Battle_End_0x211.h"
#include "proto/C_Leadboard_Req_0x600.h"
#include "proto/C_Nobility_Attack_0x402.h"
#include "proto/C_Nobility_List_0x401.h"
#include "proto/Codec.h"
#include "proto/S_Battle_Request_0x210.h"
#include "proto/S_Leadboard_Rank_0x600.h"
#include "proto/S_Nobility_AttackFail_0x402.h"
#include "proto/S_Nobility_AttackResult_0x403.h"
#include "proto/S_Nobility_BuyCount_0x409.h"
#include "proto/S_Nobility_Info_0x400.h"
#include "proto/S_Nobility_List_0x401.h"
#include "proto/S_Nobility_ReplayList_0x404.h"
#include "proto/S_Nobility_ResetCD_0x406.h"
#include "proto/S_Nobility_Salary_0x407.h"
#include "proto/S_Player_InfoChange_0x21.h"
#include "tools/devserver/game/BattleDesk.h"

#include <cstdio>

namespace Vek::DevServer {

namespace PB = Core::PB;

namespace {

// Reasons sent with the 0x402 refusal. Attack uses 0 for "may go ahead", so a new reason must not
// be 0.
constexpr std::uint32_t kNoTimes = 5, kCoolingDown = 3, kNobody = 1;
constexpr std::uint32_t kLevel = 30;
// Enemy legions of the demo battle data whose heroes are all in the hero table.
constexpr std::uint32_t kLegions[] = {1001, 1004};
// Used both for the heroes a player holder shows and for the enemy of the battle against him, so
// the two agree.
constexpr std::uint32_t kHolderHeroes[] = {101, 103};
constexpr std::uint32_t kPlayerBase = 70000;

// Packs the faction from bit 0, the lord in the seven bits from 3, the level from 10 and params1
// from 20. The faction must stay below 8 to keep out of the lord's bits. Faction 1, lord 5 and
// params1 1 give 1 + 40 + 30720 + 1048576 = 1079337.
std::uint64_t InfoWord(std::uint32_t faction, std::uint32_t lord, std::uint32_t params1) {
    return faction | std::uint64_t{lord & 0x7Fu} << 3 | std::uint64_t{kLevel} << 10 |
           std::uint64_t{params1} << 20;
}

} // namespace

// Seven bits each for the total and the tries left, then the tries bought from bit 14. A fresh
// user has 5 | 5 << 7 = 645; after one attack it is 5 | 4 << 7 = 517.
std::uint32_t NobilityDesk::CountWord(const State& state) const {
    return kTotalTimes | state.left << 7 | state.bought << 14;
}

// The same arguments give the same holders, so List need not store them: Attack calls this again
// and finds at a position the holder that List showed there.
std::vector<PB::CommonPlayerInfo> NobilityDesk::Holders(std::uint32_t faction, std::uint32_t lord) {
    std::vector<PB::CommonPlayerInfo> holders;
    for (std::uint32_t i = 0; i < kHolders; ++i) {
        PB::CommonPlayerInfo& holder = holders.emplace_back();
        holder.battlePoint = 20000 + 1000 * lord + 100 * i;
        if (lord <= kComputerHouses) {
            // A computer holder: bits 20 and up are exactly 1, and the id is its legion.
            holder.userId = kLegions[i % std::size(kLegions)];
            holder.info = InfoWord(faction, lord, 1);
        } else {
            // House and position together stay below 1000, so the ids of two countries never meet:
            // country 1, house 9, position 2 gives 70000 + 1000 + 90 + 2 = 71092.
            holder.userId = kPlayerBase + faction * 1000 + lord * 10 + i;
            holder.name("Holder " + std::to_string(lord) + "-" + std::to_string(i));
            holder.info = InfoWord(faction, lord, 2);
            holder.heroes.assign(std::begin(kHolderHeroes), std::end(kHolderHeroes));
        }
    }
    return holders;
}

std::vector<Reply> NobilityDesk::Info(const std::string& user) {
    std::lock_guard lock(mutex_);
    const State& state = states_[user];
    PB::S_Nobility_Info_0x400 info;
    info.count = CountWord(state);
    info.totalHarvest = kHarvest;
    info.attackCD = state.attackCD;
    info.newReplays = static_cast<std::uint32_t>(state.replays.size());
    return {Reply::Of(info)};
}

Reply NobilityDesk::Salary() {
    PB::S_Nobility_Salary_0x407 salary;
    salary.time = kSalaryAgo;
    return Reply::Of(salary);
}

std::vector<Reply> NobilityDesk::List(const std::string& user, std::uint32_t faction, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Nobility_List_0x401>(body);
    std::lock_guard lock(mutex_);
    State& state = states_[user];
    // Kept even when the house turns out to be out of range; Attack has no country argument and
    // reads it from here.
    state.faction = faction;
    // Lord 0 draws other holders of the house last shown.
    const std::uint32_t lord = request && request->lord != 0 ? request->lord : state.house;
    // Leaves before the house is stored, so a bad number gets no answer and the house last shown
    // stays in place. A body that does not decode falls back to that house as well.
    if (lord < 1 || lord > kHouses) return {};
    state.house = lord;
    PB::S_Nobility_List_0x401 reply;
    reply.lord = lord;
    reply.players = Holders(faction, lord);
    return {Reply::Of(reply)};
}

std::vector<Reply> NobilityDesk::Attack(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Nobility_Attack_0x402>(body);
    std::lock_guard lock(mutex_);
    State& state = states_[user];
    PB::S_Nobility_AttackFail_0x402 fail;
    // The order decides which reason is told: a bad request or position comes before spent tries,
    // and those before the cool-down. The position check also guards the indexing of the holders
    // below.
    fail.reason = !request || request->position >= kHolders ? kNobody
                  : state.left == 0                         ? kNoTimes
                  : state.attackCD > 0                      ? kCoolingDown
                                                            : 0;
    if (fail.reason != 0) {
        fail.count(CountWord(state));
        return {Reply::Of(fail)};
    }
    const std::vector<PB::CommonPlayerInfo> holders = Holders(state.faction, state.house);
    const PB::CommonPlayerInfo& target = holders[request->position];
    const bool computer = state.house <= kComputerHouses;
    // The mutex stays held during this call, so Request must not call back into this desk:
    // std::mutex is not recursive. For a computer holder the user id is the legion to fight; from
    // house 9 on no legion is passed and the enemy is filled in below.
    PB::S_Battle_Request_0x210 battle = computer
                                            ? battles_.Request(user, kPvE, {target.userId}, 30 + state.house)
                                            : battles_.Request(user, kPvP, {}, 30 + state.house);
    if (!computer) {
        for (const std::uint32_t hero : kHolderHeroes) {
            PB::CommonBattleHeroAttr& attr = battle.enemyHeroAttrs.emplace_back();
            attr.heroId = hero;
            attr.heroUid = hero;
        }
        battle.enemyLevel(kLevel);
        // The target lives in the local holder list, so the battle gets a clone of its own, and
        // release hands the ownership of that clone to battle.enemy.
        battle.enemy.reset(static_cast<PB::CommonPlayerInfo*>(PB::Clone(target).release()));
    }
    // The try is spent when the battle is handed out, so a battle that is lost or never reported
    // costs one too.
    --state.left;
    state.battles[battle.battleNum] = {state.house, request->position};
    return {Reply::Of(battle)};
}

std::vector<Reply> NobilityDesk::BattleEnded(const std::string& user, const Bytes& body) {
    const auto end = PB::DecodeAs<PB::C_Battle_End_0x211>(body);
    if (!end) return {};
    std::lock_guard lock(mutex_);
    State& state = states_[user];
    const auto found = state.battles.find(end->battleNum);
    // A number this desk did not file gets no answer. Erasing the entry below makes a second
    // report of the same battle end here as well.
    if (found == state.battles.end()) return {};
    const Battle battle = found->second;
    state.battles.erase(found);
    const bool won = end->result % 2 == 1;
    PB::S_Nobility_AttackResult_0x403 result;
    result.result = won ? 0 : 1;
    result.position = battle.position;
    // Starts after a win and a loss alike, at the end of the battle and not at the attack. No
    // timer lowers it: it stays at 60 until ResetCD sets it to 0.
    state.attackCD = kCoolDown;
    result.newBattleCD(state.attackCD);
    // Only a house above the present lord raises him: a lord of 5 who beats house 3 or 5 stays at
    // 5, and beating house 7 makes him 7.
    const bool rises = won && battle.lord > state.lord;
    if (rises) {
        state.lord = battle.lord;
        result.newLord(state.lord);
    }
    result.count = CountWord(state);
    std::fprintf(stderr, "vek-devserver: nobility attack on house %u for \"%s\": %s, lord %u\n", battle.lord,
                 user.c_str(), won ? "won" : "lost", state.lord);
    PB::CommonPlayerInfo report;
    report.userId = kPlayerBase + battle.lord;
    report.name("Holder " + std::to_string(battle.lord));
    // InfoWord is given 0 for params1 so that bits 20 and up are free: bit 20 tells a win, and bit
    // 23 is set in every report.
    report.info = InfoWord(state.faction, battle.lord, 0) | (won ? 1ull << 20 : 0) | (1ull << 23);
    report.battlePoint = 20000;
    report.params2(end->battleNum);
    report.params3(battle.lord);
    // Stored encoded; Replays decodes each report again and leaves out one that does not decode.
    state.replays.push_back(PB::Encode(report));
    std::vector<Reply> replies{Reply::Of(result)};
    if (rises) {
        PB::S_Player_InfoChange_0x21 change;
        change.lord(state.lord);
        replies.push_back(Reply::Of(change));
    }
    return replies;
}

std::vector<Reply> NobilityDesk::Replays(const std::string& user) {
    std::lock_guard lock(mutex_);
    PB::S_Nobility_ReplayList_0x404 reply;
    for (const Bytes& stored : states_[user].replays)
        if (auto report = PB::DecodeAs<PB::CommonPlayerInfo>(stored))
            reply.replays.push_back(std::move(*report));
    return {Reply::Of(reply)};
}

std::vector<Reply> NobilityDesk::ResetCD(const std::string& user) {
    std::lock_guard lock(mutex_);
    states_[user].attackCD = 0;
    PB::S_Nobility_ResetCD_0x406 reply;
    reply.result = 0;
    return {Reply::Of(reply)};
}

std::vector<Reply> NobilityDesk::BuyCount(const std::string& user) {
    std::lock_guard lock(mutex_);
    State& state = states_[user];
    // The total in the count word stays at 5 while these two go up: a fresh user's first purchase
    // gives 5 | 6 << 7 | 1 << 14 = 17157.
    ++state.left;
    ++state.bought;
    PB::S_Nobility_BuyCount_0x409 reply;
    reply.result = 0;
    reply.count(CountWord(state));
    return {Reply::Of(reply)};
}

std::vector<Reply> NobilityDesk::Rank(const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Leadboard_Req_0x600>(body);
    if (!request || !IsNobilityRank(request->type)) return {};
    const std::uint32_t faction = request->type - kRankType;
    PB::S_Leadboard_Rank_0x600 reply;
    reply.type = request->type;
    reply.ver = 1;
    // Ten rows, houses 32 down to 23, with battle points falling from 82000 to 73000, so the list
    // needs no sorting.
    for (std::uint32_t lord = kHouses; lord > kHouses - 10; --lord) {
        PB::CommonPlayerInfo& player = reply.cpi.emplace_back();
        player.userId = kPlayerBase + faction * 1000 + lord * 10;
        player.name("Noble " + std::to_string(lord));
        player.info = InfoWord(faction, lord, 0);
        player.battlePoint = 50000 + 1000 * lord;
    }
    return {Reply::Of(reply)};
}

std::uint32_t NobilityDesk::LordOf(const std::string& user) {
    std::lock_guard lock(mutex_);
    // Looking up an unknown user creates his state, so the answer before any win is the default
    // lord, 1.
    return states_[user].lord;
}

} // namespace Vek::DevServer
