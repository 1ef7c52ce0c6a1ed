/*
 * Keeps each user's gem boss progress and turns a fight request into either an immediate result or
 * a battle whose end is awaited. Boss words travel through the whole flow: the low byte is the
 * boss counted from 1, the bits above it the difficulty counted from 0. Fight checks the word and
 * remembers it under the battle number, BattleEnded takes it back out, and both hand victories to
 * Won, which updates the state and the loot. The states are guarded by mutex_.
 */
#include "tools/devserver/game/GemBossDesk.h"

#include "proto/C_Battle_End_0x211.h"
#include "proto/C_GemBoss_Fight_0x181.h"
#include "proto/Codec.h"
#include "proto/S_GemBoss_FightResult_0x182.h"
#include "proto/S_GemBoss_Fight_0x181.h"
#include "proto/S_GemBoss_Info_0x180.h"
#include "tools/devserver/game/ItemBook.h"

#include <cstdio>

namespace Vek::DevServer {

namespace PB = Core::PB;

namespace {

constexpr std::uint32_t kRuby = 23, kRubyEssence = 511;

} // namespace

Reply GemBossDesk::Info(const std::string& user) {
    std::lock_guard lock(mutex_);
    const State& state = Of(user);
    PB::S_GemBoss_Info_0x180 info;
    // Attempts fill the low byte and the highest open difficulty the bits above: one attempt with
    // difficulty 2 open gives 1 | 2 << 8 = 513.
    for (std::uint32_t i = 0; i < kBosses; ++i)
        info.bossStatus.push_back(state.attempts[i] | (state.maxDifficulty[i] << 8));
    info.bossOpen = state.open;
    return Reply::Of(info);
}

// Needs mutex_ held and words Fight has checked, since a boss id of 0 would wrap the index. Word
// 0x0101 opens difficulty 2 of boss 1 as well as boss 2, and pays 3 rubies and 10 essence.
Reply GemBossDesk::Won(State& state, const std::vector<std::uint32_t>& words) {
    PB::S_GemBoss_FightResult_0x182 result;
    result.win = 0; // 0 is the victory
    for (const std::uint32_t word : words) {
        const std::uint32_t index = (word & 0xFF) - 1, difficulty = word >> 8;
        ++state.attempts[index];
        if (difficulty + 1 > state.maxDifficulty[index] && difficulty + 1 < kDifficulties[index])
            state.maxDifficulty[index] = difficulty + 1;
        if (index + 1 < kBosses && state.open < index + 2) state.open = index + 2;
        result.boss.push_back(word);
        result.items.push_back(ItemWord(kRuby, 2 + difficulty));
        result.items.push_back(ItemWord(kRubyEssence, 5 * (difficulty + 1)));
    }
    return Reply::Of(result);
}

std::vector<Reply> GemBossDesk::Fight(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_GemBoss_Fight_0x181>(body);
    if (!request) return {};
    std::unique_lock lock(mutex_);
    State& state = Of(user);
    PB::S_GemBoss_Fight_0x181 reply;
    reply.boss = request->boss;
    if (request->type == kGetAll) {
        std::vector<std::uint32_t> words;
        // maxDifficulty is the highest open step, so the one below it has been beaten; 0 means
        // nothing to sweep.
        for (std::uint32_t i = 0; i < state.open && i < kBosses; ++i)
            if (state.attempts[i] == 0 && state.maxDifficulty[i] > 0)
                words.push_back((i + 1) | ((state.maxDifficulty[i] - 1) << 8));
        reply.result = words.empty() ? kRefused : 0;
        if (words.empty()) return {Reply::Of(reply)};
        return {Reply::Of(reply), Won(state, words)};
    }
    const std::uint32_t id = request->boss & 0xFF, difficulty = request->boss >> 8;
    const bool known = id >= 1 && id <= kBosses;
    const std::uint32_t index = known ? id - 1 : 0;
    const bool sweep = request->type == kSweep;
    // The tests run left to right: index is a mere placeholder while the boss is unknown. A sweep
    // must stay below the open difficulty, a fight must match it.
    if (!known || index >= state.open || state.attempts[index] > 0 || difficulty >= kDifficulties[index] ||
        (sweep ? difficulty >= state.maxDifficulty[index] : difficulty != state.maxDifficulty[index])) {
        reply.result = kRefused;
        return {Reply::Of(reply)};
    }
    reply.result = 0;
    if (sweep) return {Reply::Of(reply), Won(state, {request->boss})};
    // The battle desk is called without mutex_ held, and the state is looked up afresh after
    // relocking.
    lock.unlock();
    PB::S_Battle_Request_0x210 battle = battles_.Request(user, kBattleType, {request->boss}, id + 40);
    lock.lock();
    Of(user).battles[battle.battleNum] = request->boss;
    return {Reply::Of(reply), Reply::Of(battle)};
}

std::vector<Reply> GemBossDesk::BattleEnded(const std::string& user, const Bytes& body) {
    const auto end = PB::DecodeAs<PB::C_Battle_End_0x211>(body);
    if (!end) return {};
    std::lock_guard lock(mutex_);
    State& state = Of(user);
    const auto found = state.battles.find(end->battleNum);
    if (found == state.battles.end()) return {};
    const std::uint32_t word = found->second;
    // Removing the entry makes a repeated report of the same battle go unanswered.
    state.battles.erase(found);
    // The demo battle reports a win as stars * 4 + 1, a loss as 0.
    const bool won = end->result % 2 == 1;
    std::fprintf(stderr, "vek-devserver: gem boss %u difficulty %u for \"%s\": %s\n", word & 0xFF, word >> 8,
                 user.c_str(), won ? "won" : "lost");
    if (won) return {Won(state, {word})};
    // A loss adds no attempt, so the boss can be fought again the same day.
    PB::S_GemBoss_FightResult_0x182 lost;
    lost.boss = {word};
    lost.win = 1;
    return {Reply::Of(lost)};
}

void GemBossDesk::FillDailyData(const std::string& user, std::vector<std::uint64_t>& data) {
    std::lock_guard lock(mutex_);
    // The day update starts a new day: every boss may be taken on again.
    Of(user).attempts.fill(0);
    if (data.size() <= kDailyEntry) data.resize(kDailyEntry + 1);
    data[kDailyEntry] = 0;
}

std::uint32_t GemBossDesk::Attempts(const std::string& user, std::uint32_t bossIndex) const {
    std::lock_guard lock(mutex_);
    const auto found = users_.find(user);
    return found == users_.end() || bossIndex >= kBosses ? 0 : found->second.attempts[bossIndex];
}

std::uint32_t GemBossDesk::MaxDifficulty(const std::string& user, std::uint32_t bossIndex) const {
    std::lock_guard lock(mutex_);
    const auto found = users_.find(user);
    return found == users_.end() || bossIndex >= kBosses ? 0 : found->second.maxDifficulty[bossIndex];
}

} // namespace Vek::DevServer
