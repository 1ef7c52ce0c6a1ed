/*
 * Answers the triones ladder's requests from one state per user: progress per tier, tries used and
 * battles under way. A fight takes two calls: Battle checks it and stores the battle number with
 * its tier, and BattleEnded finds that number again and settles it, through Won on a win. Progress
 * counts beaten bosses and jumps to 10 once the tier's reward is claimed, which shuts the tier to
 * fights, sweeps and a second claim. Word and Won take no lock and rely on their caller holding
 * the mutex.
 */
#include "tools/devserver/game/TrionesDesk.h"

#include "proto/C_Battle_End_0x211.h"
#include "proto/C_Triones_Battle_0x1D1.h"
#include "proto/C_Triones_Reward_0x1D3.h"
#include "proto/C_Triones_Wipe_0x1D4.h"
#include "proto/Codec.h"
#include "proto/S_Triones_BattleResult_0x1D2.h"
#include "proto/S_Triones_Battle_0x1D1.h"
#include "proto/S_Triones_Info_0x1D0.h"
#include "proto/S_Triones_Reward_0x1D3.h"
#include "proto/S_Triones_Wipe_0x1D4.h"
#include "tools/devserver/game/ItemBook.h"

#include <cstdio>

namespace Vek::DevServer {

namespace PB = Core::PB;

namespace {

constexpr std::uint32_t kMilitaryOrder = 4, kEnemyLegion = 1001;
// Result codes of the reward and tier sweep replies; 2 means something else in the fight reply,
// where it is kNoTries.
constexpr std::uint32_t kTrionesRefused = 1, kNotClaimable = 2;

} // namespace

// Packs four bits per open tier, each holding progress plus one, and leaves a closed tier's bits
// 0. Progress 2 and 0 gives 3 | 1 << 4 = 0x13.
std::uint32_t TrionesDesk::Word(const State& state) {
    std::uint32_t word = 0;
    for (std::uint32_t tier = 0; tier < kOpenTiers; ++tier) word |= (state.progress[tier] + 1) << (4 * tier);
    return word;
}

std::vector<Reply> TrionesDesk::Info(const std::string& user, const Bytes&) {
    std::lock_guard lock(mutex_);
    const State& state = Of(user);
    PB::S_Triones_Info_0x1D0 info;
    info.info = Word(state);
    info.count = state.used;
    for (std::uint32_t tier = 0; tier < kTiers; ++tier) {
        std::uint32_t armies = 0;
        std::uint64_t levels = 0;
        for (std::uint32_t boss = 0; boss < kBosses; ++boss) {
            // Six bits a boss hold the numbers 1 to 5. Levels take eight bits a boss, 40 in all,
            // hence the 64-bit word; the highest is 10 + 40 + 40 = 90.
            armies |= (boss + 1) << (6 * boss);
            levels |= std::uint64_t{10 + 10 * boss + 20 * tier} << (8 * boss);
        }
        info.enemy.push_back(armies);
        info.enemyLv.push_back(levels);
    }
    return {Reply::Of(info)};
}

Reply TrionesDesk::Won(State& state, std::uint32_t tier) {
    // Counted first, so the word and the silver include this win: the first boss pays 120, the
    // fifth 200. The try is spent here, so a lost battle costs none.
    ++state.progress[tier];
    ++state.used;
    PB::S_Triones_BattleResult_0x1D2 result;
    result.win = 1;
    result.newinfo(Word(state));
    result.count(state.used);
    result.items = {ItemWord(kSilverItem, 100 + 20 * state.progress[tier])};
    return Reply::Of(result);
}

std::vector<Reply> TrionesDesk::Battle(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Triones_Battle_0x1D1>(body);
    if (!request) return {};
    const std::uint32_t tier = request->level >> 8, boss = request->level & 0xFF;
    std::unique_lock lock(mutex_);
    State& state = Of(user);
    PB::S_Triones_Battle_0x1D1 reply;
    // The tier test comes first to keep the progress index in range. The last test refuses boss 5
    // on a finished tier and boss 10 on a claimed one, which would match progress.
    if (tier >= kOpenTiers || boss != state.progress[tier] || boss >= kBosses) {
        reply.result = kNotAvailable;
        return {Reply::Of(reply)};
    }
    if (state.used >= kTries) {
        reply.result = kNoTries;
        return {Reply::Of(reply)};
    }
    if (request->isWipe()) return {Won(state, tier)};
    reply.result = 0;
    // The mutex is not held while the battle desk works; the lock is taken again to store the
    // battle number.
    lock.unlock();
    PB::S_Battle_Request_0x210 battle = battles_.Request(user, kBattleType, {kEnemyLegion}, boss + 1);
    lock.lock();
    Of(user).battles[battle.battleNum] = tier;
    return {Reply::Of(reply), Reply::Of(battle)};
}

std::vector<Reply> TrionesDesk::BattleEnded(const std::string& user, const Bytes& body) {
    const auto end = PB::DecodeAs<PB::C_Battle_End_0x211>(body);
    if (!end) return {};
    std::lock_guard lock(mutex_);
    State& state = Of(user);
    const auto found = state.battles.find(end->battleNum);
    if (found == state.battles.end()) return {};
    const std::uint32_t tier = found->second;
    // Erased before settling, so a repeated end for this number gets no second result.
    state.battles.erase(found);
    // The demo battle reports a win as stars * 4 + 1, a loss as 0.
    std::fprintf(stderr, "vek-devserver: triones tier %u boss %u for \"%s\": %s\n", tier,
                 state.progress[tier], user.c_str(), end->result % 2 == 1 ? "won" : "lost");
    if (end->result % 2 == 1) return {Won(state, tier)};
    PB::S_Triones_BattleResult_0x1D2 lost;
    lost.win = 0;
    return {Reply::Of(lost)};
}

std::vector<Reply> TrionesDesk::Reward(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Triones_Reward_0x1D3>(body);
    if (!request) return {};
    std::lock_guard lock(mutex_);
    State& state = Of(user);
    PB::S_Triones_Reward_0x1D3 reply;
    const std::uint32_t tier = request->rank;
    if (tier >= kOpenTiers || state.progress[tier] != kBosses) {
        reply.result =
            tier < kOpenTiers && state.progress[tier] >= kClaimed ? kTrionesRefused : kNotClaimable;
        return {Reply::Of(reply)};
    }
    // Word adds one, so the reply shows the tier as kClaimed.
    state.progress[tier] = kClaimed - 1;
    reply.result = 0;
    reply.newinfo(Word(state));
    reply.items = {ItemWord(kMilitaryOrder, 2 + tier)};
    return {Reply::Of(reply)};
}

std::vector<Reply> TrionesDesk::WipeAll(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Triones_Wipe_0x1D4>(body);
    if (!request) return {};
    std::lock_guard lock(mutex_);
    State& state = Of(user);
    PB::S_Triones_Wipe_0x1D4 reply;
    const std::uint32_t tier = request->rank;
    // Bosses left, or 0 for a closed, finished or claimed tier. A sweep is all or nothing at one
    // try a boss: progress 2 needs 3 tries, so it passes with 2 used and is refused with 3.
    const std::uint32_t left =
        tier < kOpenTiers && state.progress[tier] < kBosses ? kBosses - state.progress[tier] : 0;
    if (left == 0 || state.used + left > kTries) {
        reply.result = kTrionesRefused;
        return {Reply::Of(reply)};
    }
    state.progress[tier] = kBosses;
    state.used += left;
    reply.result = 0;
    reply.newinfo(Word(state));
    reply.count(state.used);
    reply.items = {ItemWord(kSilverItem, 100 * left)};
    return {Reply::Of(reply)};
}

void TrionesDesk::FillDailyData(const std::string& user, std::vector<std::uint64_t>& data) {
    std::lock_guard lock(mutex_);
    const State& state = Of(user);
    if (data.size() <= kDailyEntry) data.resize(kDailyEntry + 1, 0);
    // The tries fill the upper half: word 0x13 with 2 tries used gives 0x200000013.
    data[kDailyEntry] = Word(state) | (std::uint64_t{state.used} << 32);
}

std::uint32_t TrionesDesk::Progress(const std::string& user, std::uint32_t tier) const {
    std::lock_guard lock(mutex_);
    // Unlike Of, find adds no state for an unknown user.
    const auto found = users_.find(user);
    return found == users_.end() || tier >= kTiers ? 0 : found->second.progress[tier];
}

std::uint32_t TrionesDesk::TriesUsed(const std::string& user) const {
    std::lock_guard lock(mutex_);
    const auto found = users_.find(user);
    return found == users_.end() ? 0 : found->second.used;
}

} // namespace Vek::DevServer
