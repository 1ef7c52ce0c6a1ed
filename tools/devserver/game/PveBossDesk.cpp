/*
 * Runs an equipment boss ladder, a hero-soul boss and a card board over one State per user and one
 * mutex. The request methods reach their state through Of, which creates it and deals the cards on
 * first use. Boss battles are ordered from the battle desk and filed under their number;
 * BattleEnded later looks the number up and only then books the outcome. Sweeps and card flips
 * need no battle and are settled within the request.
 */
#include "tools/devserver/game/PveBossDesk.h"

#include "proto/C_Battle_End_0x211.h"
#include "proto/C_EquipBoss_Fight_0x191.h"
#include "proto/C_Precious_BuyCount_0x995.h"
#include "proto/C_Precious_Open_0x997.h"
#include "proto/Codec.h"
#include "proto/S_EquipBoss_FightResult_0x192.h"
#include "proto/S_EquipBoss_Fight_0x191.h"
#include "proto/S_EquipBoss_Info_0x190.h"
#include "proto/S_HeroSoul_Attack_0x911.h"
#include "proto/S_HeroSoul_Info_0x910.h"
#include "proto/S_Precious_BuyCountRes_0x995.h"
#include "proto/S_Precious_FreshRes_0x996.h"
#include "proto/S_Precious_OpenRes_0x997.h"
#include "proto/S_Precious_SignInfoRes_0x994.h"
#include "proto/S_Precious_UseSignRes_0x998.h"
#include "tools/devserver/game/ItemBook.h"

#include <algorithm>
#include <cstdio>

namespace Vek::DevServer {

namespace PB = Core::PB;

namespace {

constexpr std::uint32_t kHeroSoul = 3, kEnemyLegion = 1001;
// In climbing order: NextLevel follows the places in this array, while the check for a sweep and
// the highest passed level compare the numbers, so the array must stay ascending.
constexpr std::uint32_t kEquipLevels[] = {1001, 1002, 1003, 2001, 2002};
// The high half holds stage 3, the low half level 0x50 = 80.
constexpr std::uint32_t kHeroSoulBoss = 201, kHeroSoulLevelStage = 0x00030050;
constexpr std::uint32_t kTryPrices[] = {10, 20, 50};

// The level after the passed one; 0 past the last.
std::uint32_t NextLevel(std::uint32_t passed) {
    // A passed level of 0 means nothing is beaten yet and leads to the first level. The step goes
    // by place, so 1003 is followed by 2001.
    const auto* found = std::find(std::begin(kEquipLevels), std::end(kEquipLevels), passed);
    if (passed == 0) return kEquipLevels[0];
    return found == std::end(kEquipLevels) || found + 1 == std::end(kEquipLevels) ? 0 : *(found + 1);
}

PB::S_EquipBoss_FightResult_0x192 EquipResult(std::uint32_t level, std::uint32_t used, bool won,
                                              std::uint32_t rounds) {
    PB::S_EquipBoss_FightResult_0x192 result;
    result.boss = level;
    result.num(used);
    // The client's flag runs the other way from the bool: 0 is a win and 1 a loss. A loss carries
    // no items.
    result.win = won ? 0 : 1;
    if (won)
        for (std::uint32_t i = 0; i < rounds; ++i) {
            // Items are listed once per round and not summed, so a sweep of two rounds has four
            // entries. The silver follows the last three digits of the level: 1003 gives 50 + 3 *
            // 10 = 80, and 2001 gives 60.
            result.items.push_back(ItemWord(kSilverItem, 50 + level % 1000 * 10));
            result.items.push_back(ItemWord(ItemBook::kIronSword, 1));
        }
    return result;
}

} // namespace

// The caller must hold mutex_. The returned reference survives the adding of other users, since
// std::map does not move its elements.
PveBossDesk::State& PveBossDesk::Of(const std::string& user) {
    State& state = users_[user];
    if (!state.dealt) Deal(state);
    return state;
}

// Lays kinds 1, 2, 3, 1, 2, 3 face down, so the dragons lie at ids 2 and 5 after every deal.
// Flips, purchases and signs are left alone.
void PveBossDesk::Deal(State& state) {
    for (std::uint32_t i = 0; i < kCards; ++i)
        state.cards[i] = Card{.kind = i % kDragonKind + 1, .open = false};
    state.dealt = true;
}

// ---- equipment boss ----

Reply PveBossDesk::EquipInfo(const std::string& user) {
    std::lock_guard lock(mutex_);
    const State& state = Of(user);
    PB::S_EquipBoss_Info_0x190 info;
    info.boss = state.equipPassed;
    info.num = state.equipUsed;
    return Reply::Of(info);
}

std::vector<Reply> PveBossDesk::EquipFight(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_EquipBoss_Fight_0x191>(body);
    if (!request) return {};
    std::unique_lock lock(mutex_);
    State& state = Of(user);
    PB::S_EquipBoss_Fight_0x191 reply;
    reply.boss = request->boss;
    // Type 0 is a real fight and counts as one round; a type n above 0 is a sweep of n rounds.
    const std::uint32_t rounds = std::max(request->type, 1u);
    const bool sweep = request->type > 0;
    // A sweep must name a listed level no higher than the highest passed; the count rejects
    // numbers between the levels, such as 1500. A fight must name the level that comes next.
    const bool reachable =
        sweep ? request->boss != 0 && request->boss <= state.equipPassed &&
                    std::count(std::begin(kEquipLevels), std::end(kEquipLevels), request->boss)
              : request->boss == NextLevel(state.equipPassed);
    if (!reachable || state.equipUsed + rounds > kEquipTries) {
        reply.result = kRefused;
        return {Reply::Of(reply)};
    }
    reply.result = 0;
    if (sweep) {
        // A sweep spends its tries here, and its result follows in the same answer. A fought try
        // is counted in BattleEnded.
        state.equipUsed += rounds;
        return {Reply::Of(reply), Reply::Of(EquipResult(request->boss, state.equipUsed, true, rounds))};
    }
    // The mutex is not held during the call into the battle desk. Other threads may change the
    // states meanwhile, so the state is looked up again after locking.
    lock.unlock();
    PB::S_Battle_Request_0x210 battle = battles_.Request(user, kEquipBattle, {request->boss}, request->boss);
    lock.lock();
    Of(user).equipBattles[battle.battleNum] = request->boss;
    return {Reply::Of(reply), Reply::Of(battle)};
}

// ---- hero-soul boss ----

std::vector<Reply> PveBossDesk::HeroSoulInfo(const std::string& user, const Bytes&) {
    std::lock_guard lock(mutex_);
    const State& state = Of(user);
    // The own word, filled last, has the damage in bits 0 to 13 and the rank from bit 14: 1234 | 3
    // << 14 = 50386 after an attack, and 0 before.
    PB::S_HeroSoul_Info_0x910 info;
    info.bossId = kHeroSoulBoss;
    info.bossStageLevel = kHeroSoulLevelStage;
    // A ranked player's damage rides in bits 20 and up of its information word.
    const std::pair<const char*, std::uint64_t> ranked[] = {{"Liang", 3200}, {"Mei", 1800}};
    for (std::uint32_t i = 0; i < std::size(ranked); ++i) {
        PB::CommonPlayerInfo& player = info.playerList.emplace_back();
        player.userId = 20001 + i;
        player.name(std::string(ranked[i].first));
        player.info = (ranked[i].second << 20) | (std::uint64_t{40} << 10) | (i + 1);
    }
    // Ranked third once attacked.
    info.myRankAndHarm = state.heroSoulDamage | ((state.heroSoulDamage > 0 ? 3u : 0u) << 14);
    return {Reply::Of(info)};
}

std::vector<Reply> PveBossDesk::HeroSoulAttack(const std::string& user, const Bytes&) {
    PB::S_HeroSoul_Attack_0x911 reply;
    std::unique_lock lock(mutex_);
    // Damage above 0 marks the attack as used, and it is set when the battle's end is reported.
    if (Of(user).heroSoulDamage > 0) {
        reply.result = kRefused;
        return {Reply::Of(reply)};
    }
    lock.unlock();
    PB::S_Battle_Request_0x210 battle = battles_.Request(user, kHeroSoulBattle, {kEnemyLegion}, 77);
    lock.lock();
    Of(user).heroSoulBattles[battle.battleNum] = true;
    reply.result = 0;
    // Ties this reply to the battle request that follows it in the same answer.
    reply.battleNum(battle.battleNum);
    return {Reply::Of(reply), Reply::Of(battle)};
}

// ---- battle ends ----

std::vector<Reply> PveBossDesk::BattleEnded(const std::string& user, const Bytes& body) {
    const auto end = PB::DecodeAs<PB::C_Battle_End_0x211>(body);
    if (!end) return {};
    std::lock_guard lock(mutex_);
    State& state = Of(user);
    // The count returned by erase both recognises a hero-soul battle and closes it. Win or loss is
    // not looked at: either end records the same damage, and the client gets no reply from here.
    if (state.heroSoulBattles.erase(end->battleNum) > 0) {
        state.heroSoulDamage = kHeroSoulDamage;
        return {};
    }
    const auto found = state.equipBattles.find(end->battleNum);
    // The end of a battle that this desk did not file, or that was already reported, changes
    // nothing.
    if (found == state.equipBattles.end()) return {};
    const std::uint32_t level = found->second;
    state.equipBattles.erase(found);
    // The demo battle reports a win as stars * 4 + 1, a loss as 0.
    const bool won = end->result % 2 == 1;
    std::fprintf(stderr, "vek-devserver: equipment boss level %u for \"%s\": %s\n", level, user.c_str(),
                 won ? "won" : "lost");
    ++state.equipUsed;
    // The maximum keeps the ladder from falling back when the end of a lower level comes in later.
    if (won) state.equipPassed = std::max(state.equipPassed, level);
    return {Reply::Of(EquipResult(level, state.equipUsed, won, 1))};
}

// ---- dragon hunt ----

std::vector<Reply> PveBossDesk::HuntInfo(const std::string& user, const Bytes&) {
    std::lock_guard lock(mutex_);
    const State& state = Of(user);
    PB::S_Precious_SignInfoRes_0x994 info;
    // The kind sits above the open flag in bit 0: a closed card of kind 2 is sent as 4, an open
    // dragon as 7.
    for (const Card& card : state.cards) info.openCount.push_back((card.kind << 1) | (card.open ? 1u : 0u));
    // Purchases in the low half, flips in the high half: one bought and four left give 1 | 4 << 16
    // = 262145. FillDailyData packs the same two the other way round.
    info.count = state.bought | (state.flipsLeft << 16);
    info.signCount = (state.signs << 1) | (state.signInUse ? 1u : 0u);
    return {Reply::Of(info)};
}

std::vector<Reply> PveBossDesk::HuntBuy(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Precious_BuyCount_0x995>(body);
    if (!request) return {};
    std::lock_guard lock(mutex_);
    State& state = Of(user);
    PB::S_Precious_BuyCountRes_0x995 reply;
    std::uint32_t price = 0;
    // Each try is priced by how many were bought before it, and the last price holds from the
    // third on: with one bought, three more cost 20 + 50 + 50 = 120. The sum only goes to the log.
    for (std::uint32_t i = state.bought; i < state.bought + request->count; ++i)
        price += kTryPrices[std::min<std::size_t>(i, std::size(kTryPrices) - 1)];
    std::fprintf(stderr, "vek-devserver: dragon hunt tries %u for \"%s\" at %u gold\n", request->count,
                 user.c_str(), price);
    state.bought += request->count;
    state.flipsLeft += request->count;
    reply.result = 0;
    reply.count = state.bought | (state.flipsLeft << 16);
    return {Reply::Of(reply)};
}

std::vector<Reply> PveBossDesk::HuntRefresh(const std::string& user, const Bytes&) {
    std::lock_guard lock(mutex_);
    // Only the board is renewed; flips left, purchases, signs and a sign in use carry over.
    Deal(Of(user));
    PB::S_Precious_FreshRes_0x996 reply;
    reply.result = 0;
    return {Reply::Of(reply)};
}

std::vector<Reply> PveBossDesk::HuntOpen(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Precious_Open_0x997>(body);
    if (!request) return {};
    std::lock_guard lock(mutex_);
    State& state = Of(user);
    PB::S_Precious_OpenRes_0x997 reply;
    // The range test must stand first, as it guards the indexing after it. A refusal costs neither
    // the flip nor a sign in use.
    if (request->id >= kCards || state.cards[request->id].open || state.flipsLeft == 0) {
        reply.result = kRefused;
        return {Reply::Of(reply)};
    }
    Card& card = state.cards[request->id];
    card.open = true;
    --state.flipsLeft;
    // A sign doubles the items of this one flip and is used up by it, whatever the card. The
    // dragon under a sign gives 10 * 3 * 2 = 60 of kHeroSoul and 500 * 2 = 1000 silver.
    const std::uint32_t times = state.signInUse ? 2 : 1;
    state.signInUse = false;
    // Here 2 tells that the card was the dragon; it has nothing to do with kNoGold, which has the
    // same value.
    reply.result = card.kind == kDragonKind ? 2 : 0;
    // Card id in the low half, kind in the high half: the dragon at id 2 gives 2 | 3 << 16 =
    // 196610.
    reply.id = request->id | (card.kind << 16);
    reply.items = {ItemWord(kHeroSoul, 10 * card.kind * times)};
    if (card.kind == kDragonKind) reply.items.push_back(ItemWord(kSilverItem, 500 * times));
    reply.leftCount = state.flipsLeft;
    reply.signCount = state.signs;
    return {Reply::Of(reply)};
}

std::vector<Reply> PveBossDesk::HuntUseSign(const std::string& user, const Bytes&) {
    std::lock_guard lock(mutex_);
    State& state = Of(user);
    PB::S_Precious_UseSignRes_0x998 reply;
    // Signs do not stack: a second one is refused until a flip has used up the first.
    if (state.signs == 0 || state.signInUse) {
        reply.result = kNoGold;
        reply.signCount = state.signs;
        return {Reply::Of(reply)};
    }
    --state.signs;
    state.signInUse = true;
    reply.result = 0;
    // Sent as a plain number, unlike in HuntInfo, where the count is shifted to make room for the
    // in-use flag: two unused signs are 4 there, and 3 after one is put to use.
    reply.signCount = state.signs;
    return {Reply::Of(reply)};
}

// ---- day ----

void PveBossDesk::FillDailyData(const std::string& user, std::vector<std::uint64_t>& data) {
    std::lock_guard lock(mutex_);
    const State& state = Of(user);
    // Lengthens a short list so that index 30 exists, but never cuts a longer one. Entries other
    // than the three set below keep their values.
    if (data.size() <= 30) data.resize(31, 0);
    data[0] = state.equipUsed;
    data[14] = state.heroSoulDamage;
    data[30] = state.flipsLeft | (state.bought << 16);
}

std::uint32_t PveBossDesk::EquipPassed(const std::string& user) const {
    std::lock_guard lock(mutex_);
    // Uses find and not Of, as a const method cannot create a state; an unknown user reads as
    // having passed nothing.
    const auto found = users_.find(user);
    return found == users_.end() ? 0 : found->second.equipPassed;
}

std::uint32_t PveBossDesk::FlipsLeft(const std::string& user) const {
    std::lock_guard lock(mutex_);
    const auto found = users_.find(user);
    // A new state starts with kFlips, so a user without a state and one who has not flipped yet
    // read the same.
    return found == users_.end() ? kFlips : found->second.flipsLeft;
}

} // namespace Vek::DevServer
