/*
 * Keeps each user's progress against the legend bosses and the legend equipment of his heroes, and
 * turns requests into ready replies; one mutex guards the state. A fought battle takes two calls:
 * BossFight checks reach and tries and records the battle number, then BattleEnded finds that
 * number, spends the try, raises the passed boss and answers with the loot. A sweep is settled
 * inside BossFight at once. Stage loads a hero's equipment at his first request, changes it and
 * answers with the stage's reply followed by a hero change. A body that fails its first decode
 * gets an empty answer and changes nothing.
 */
#include "tools/devserver/game/LegendDesk.h"

#include "tools/devserver/game/DemoHeroes.h"

#include "proto/C_Battle_End_0x211.h"
#include "proto/C_LegendBoss_BuyCount_0x198.h"
#include "proto/C_LegendBoss_Fight_0x196.h"
#include "proto/C_Legend_Build_0x510.h"
#include "proto/C_Legend_Enchant_0x512.h"
#include "proto/C_Legend_Quench_0x516.h"
#include "proto/C_Legend_Refine_0x517.h"
#include "proto/C_Legend_Step_0x513.h"
#include "proto/C_Legend_Unseal_0x515.h"
#include "proto/Codec.h"
#include "proto/S_Hero_Change_0x121.h"
#include "proto/S_LegendBoss_BuyCount_0x198.h"
#include "proto/S_LegendBoss_FightResult_0x197.h"
#include "proto/S_LegendBoss_Fight_0x196.h"
#include "proto/S_LegendBoss_Info_0x195.h"
#include "proto/S_Legend_Build_0x510.h"
#include "proto/S_Legend_Enchant_0x512.h"
#include "proto/S_Legend_Quench_0x516.h"
#include "proto/S_Legend_Refine_0x517.h"
#include "proto/S_Legend_Step_0x513.h"
#include "proto/S_Legend_Unseal_0x515.h"
#include "tools/devserver/game/ItemBook.h"

#include <algorithm>
#include <cstdio>

namespace Vek::DevServer {

namespace PB = Core::PB;

namespace {

// Must stay in ascending order: OpenBoss takes the next entry as the next boss, while BossFight
// compares the ids with <=.
constexpr std::uint32_t kBosses[] = {1001, 1002, 1003, 2001, 2002, 2003, 3001, 4001,
                                     5001, 6001, 6002, 6003, 6004, 6005, 6006, 7001};
constexpr std::uint32_t kElementFull = 10, kQuenchGain = 3, kRefineLit = 1;
// The legend line's word after the build: the equipment is activated (a step above 1), and the
// hero's legend quests are still ahead of him (a legend stands at step 255).
constexpr std::uint32_t kBuiltQuest = 2;

// The boss after the won one; the first before any win, the last after the last.
std::uint32_t OpenBoss(std::uint32_t passed) {
    if (passed == 0) return kBosses[0];
    const auto* at = std::find(std::begin(kBosses), std::end(kBosses), passed);
    // The first test has to come before at + 1, which must not be formed from the end. So 1003
    // opens 2001, while 7001 and an id outside the table come back as they are.
    return at == std::end(kBosses) || at + 1 == std::end(kBosses) ? passed : *(at + 1);
}

// BossFight needs this beside its <= test: 1500 lies below a passed 2001 but is no boss.
bool Known(std::uint32_t boss) { return std::count(std::begin(kBosses), std::end(kBosses), boss) > 0; }

// One battle's loot followed by the word that closes it.
void AppendLoot(std::vector<std::uint64_t>& items, std::uint32_t boss) {
    // The remainder is taken before the product: boss 1002 gives 100 + 2 * 20 = 140 silver, and
    // 3001 gives 120, the same as 1001.
    items.push_back(ItemWord(kSilverItem, 100 + boss % 1000 * 20));
    items.push_back(ItemWord(ItemBook::kIronSword, 1));
    items.push_back(0);
}

// `used` is the user's total after this result, so callers add to it first. A win is sent as 0 and
// a loss as 1; a loss carries no items, and a win carries one closed loot group per battle.
PB::S_LegendBoss_FightResult_0x197 Result(std::uint32_t boss, std::uint32_t used, bool won,
                                          std::uint32_t battles) {
    PB::S_LegendBoss_FightResult_0x197 result;
    result.boss = boss;
    result.num(used);
    result.win = won ? 0 : 1;
    if (won)
        for (std::uint32_t i = 0; i < battles; ++i) AppendLoot(result.items, boss);
    return result;
}

// The word holds five levels of four bits each, index 0 lowest: index 1 of 0x00363 is 6.
std::uint32_t ElementLevel(std::uint32_t word, std::uint32_t index) { return (word >> (4 * index)) & 0xFu; }

// The level must be below 16, or it would run into the next element's bits. Setting index 1 of
// 0x00333 to 6 gives 0x00363.
std::uint32_t WithLevel(std::uint32_t word, std::uint32_t index, std::uint32_t level) {
    return (word & ~(0xFu << (4 * index))) | (level << (4 * index));
}

// The first four elements are marked in bits 20 to 23, above the levels. The fifth instead sets
// the whole top byte to 1. Lighting an element again leaves the word as it was.
std::uint32_t Lit(std::uint32_t word, std::uint32_t index) {
    return index < 4 ? word | (1u << (20 + index)) : (word & 0x00FFFFFFu) | (1u << 24);
}

} // namespace

// The demo user starts with the first boss passed, so 1001 can be swept and 1002 fought straight
// away.
LegendDesk::LegendDesk(BattleDesk& battles) : battles_(battles) {
    users_[RoleBook::kDemoUser].passed = kBosses[0];
}

Reply LegendDesk::BossInfo(const std::string& user) {
    std::lock_guard lock(mutex_);
    const State& state = users_[user];
    PB::S_LegendBoss_Info_0x195 info;
    info.boss = state.passed;
    info.num = state.used;
    info.buyCount = state.bought;
    return Reply::Of(info);
}

std::vector<Reply> LegendDesk::BossFight(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_LegendBoss_Fight_0x196>(body);
    if (!request) return {};
    std::unique_lock lock(mutex_);
    State& state = users_[user];
    PB::S_LegendBoss_Fight_0x196 reply;
    reply.boss = request->boss;
    const bool sweep = request->type > 0;
    // Type 0 is one fought battle; a higher type is that many sweeps, each costing a try.
    const std::uint32_t battles = std::max(request->type, 1u);
    // A sweep needs a boss already passed, while a fight may also go one boss further: with 1003
    // passed, 2001 can be fought but not swept.
    const bool reachable = Known(request->boss) &&
                           (sweep ? request->boss <= state.passed : request->boss <= OpenBoss(state.passed));
    if (!reachable) {
        reply.result = kLocked;
        return {Reply::Of(reply)};
    }
    if (state.used + battles > kFreeTries + state.bought) {
        reply.result = kNoTries;
        return {Reply::Of(reply)};
    }
    reply.result = 0;
    if (sweep) {
        state.used += battles;
        return {Reply::Of(reply), Reply::Of(Result(request->boss, state.used, true, battles))};
    }
    // The battle desk is called without this desk's lock held, and the user's state is looked up
    // afresh afterwards. No try is spent yet; BattleEnded does that.
    lock.unlock();
    PB::S_Battle_Request_0x210 battle = battles_.Request(user, kBattleType, {request->boss}, request->boss);
    lock.lock();
    users_[user].battles[battle.battleNum] = request->boss;
    return {Reply::Of(reply), Reply::Of(battle)};
}

std::vector<Reply> LegendDesk::BossBuy(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_LegendBoss_BuyCount_0x198>(body);
    if (!request) return {};
    std::lock_guard lock(mutex_);
    State& state = users_[user];
    PB::S_LegendBoss_BuyCount_0x198 reply;
    // A purchase is granted whole or not at all; a refusal still reports the count bought so far.
    reply.result = request->count == 0 || state.bought + request->count > kMaxBought ? kBuyRefused : 0;
    if (reply.result == 0) state.bought += request->count;
    reply.buyCount = state.bought;
    return {Reply::Of(reply)};
}

std::vector<Reply> LegendDesk::BattleEnded(const std::string& user, const Bytes& body) {
    const auto end = PB::DecodeAs<PB::C_Battle_End_0x211>(body);
    if (!end) return {};
    std::lock_guard lock(mutex_);
    State& state = users_[user];
    const auto found = state.battles.find(end->battleNum);
    if (found == state.battles.end()) return {};
    const std::uint32_t boss = found->second;
    // The boss is copied out first because erasing invalidates `found`. With the entry gone, a
    // repeated end message for this battle spends no second try and brings no second loot.
    state.battles.erase(found);
    // The demo battle reports a win as stars * 4 + 1, a loss as 0.
    const bool won = end->result % 2 == 1;
    std::fprintf(stderr, "vek-devserver: legend boss %u for \"%s\": %s\n", boss, user.c_str(),
                 won ? "won" : "lost");
    ++state.used;
    // Beating an earlier boss again must not lower the progress.
    if (won) state.passed = std::max(state.passed, boss);
    return {Reply::Of(Result(boss, state.used, won, 1))};
}

void LegendDesk::FillDailyData(const std::string& user, std::vector<std::uint64_t>& data) {
    std::lock_guard lock(mutex_);
    const State& state = users_[user];
    if (data.size() <= kDailyEntry) data.resize(kDailyEntry + 1, 0);
    // Fights are checked when they start but counted when they end, so several open ones can carry
    // `used` past the allowance. The min then gives 0 left instead of an unsigned wrap.
    const std::uint32_t left = kFreeTries + state.bought - std::min(state.used, kFreeTries + state.bought);
    // Tries left go in the low 16 bits and bought ones above: 2 left and 1 bought make 65538.
    data[kDailyEntry] = left | (state.bought << 16);
}

std::vector<Reply> LegendDesk::Stage(int opcode, const std::string& user, const Bytes& body) {
    // Every stage request leads with the hero's uid.
    const auto request = PB::DecodeAs<PB::C_Legend_Build_0x510>(body);
    if (!request) return {};
    std::lock_guard lock(mutex_);
    auto [held, made] = users_[user].equipment.try_emplace(request->uid);
    Equipment& equipment = held->second;
    if (made) {
        // A demo hero starts where the hero book's records put it.
        const DemoLegend start = DemoLegendOf(request->uid);
        // The record's quench word is split here and joined again for the hero change: 67 is
        // refine 1 (above bit 6) and quench 3 (the low six bits).
        equipment = {start.level,          start.step,     start.quench >> 6,
                     start.quench & 0x3Fu, start.elements, start.quest};
    }
    // Each case fills in just the fields it changed; the message is added after the switch, so it
    // follows the stage's own reply.
    PB::S_Hero_Change_0x121 change;
    PB::HeroChange& hero = change.heros.emplace_back();
    hero.type = 0;
    hero.uid = request->uid;
    std::vector<Reply> replies;
    switch (opcode) {
        case 0x510: {
            PB::S_Legend_Build_0x510 reply;
            reply.uid = request->uid;
            replies.push_back(Reply::Of(reply));
            // A hero already on his legend line keeps his step.
            if (equipment.quest < kBuiltQuest) equipment.quest = kBuiltQuest;
            hero.legendQuest(equipment.quest);
            hero.legendLvl(equipment.level);
            break;
        }
        case 0x512: {
            PB::S_Legend_Enchant_0x512 reply;
            reply.uid = request->uid;
            replies.push_back(Reply::Of(reply));
            hero.legendLvl(++equipment.level);
            break;
        }
        case 0x513: {
            const auto step = PB::DecodeAs<PB::C_Legend_Step_0x513>(body);
            PB::S_Legend_Step_0x513 reply;
            reply.uid = request->uid;
            // The type is merely echoed, as 0 when this second decode fails; the step rises either
            // way.
            reply.type = step ? step->type : 0;
            reply.legendLvl = equipment.level;
            reply.legendStep = ++equipment.step;
            replies.push_back(Reply::Of(reply));
            hero.legendStep(equipment.step);
            break;
        }
        case 0x515: {
            PB::S_Legend_Unseal_0x515 reply;
            reply.uid = request->uid;
            replies.push_back(Reply::Of(reply));
            // Unsealing restarts the quench count, so the word sent is 64; the element levels
            // stay.
            equipment.refine = 1;
            equipment.quench = 0;
            hero.legendQuench(equipment.refine << 6 | equipment.quench);
            break;
        }
        case 0x516: {
            PB::S_Legend_Quench_0x516 reply;
            reply.uid = request->uid;
            replies.push_back(Reply::Of(reply));
            ++equipment.quench;
            // From 0 an element goes 3, 6, 9, 10 over four quenches; the cap also keeps it within
            // its four bits.
            for (std::uint32_t i = 0; i < 5; ++i)
                equipment.elements =
                    WithLevel(equipment.elements, i,
                              std::min(ElementLevel(equipment.elements, i) + kQuenchGain, kElementFull));
            hero.legendQuench(equipment.refine << 6 | equipment.quench);
            hero.LegendRefine(equipment.elements);
            break;
        }
        case 0x517: {
            const auto refine = PB::DecodeAs<PB::C_Legend_Refine_0x517>(body);
            const std::uint32_t pos = refine ? refine->pos : 0;
            PB::S_Legend_Refine_0x517 reply;
            reply.uid = request->uid;
            reply.pos = pos;
            reply.result = pos >= 1 && pos <= 5 ? kRefineLit : 0;
            replies.push_back(Reply::Of(reply));
            // A position outside 1 to 5 stops here with result 0 and no hero change, before pos -
            // 1 is used as an index.
            if (reply.result != kRefineLit) return replies;
            // The lit element starts again from level 0 while the others keep theirs: position 2
            // turns 0xAAAAA into 0x2AAA0A.
            equipment.elements = WithLevel(Lit(equipment.elements, pos - 1), pos - 1, 0);
            hero.LegendRefine(equipment.elements);
            break;
        }
        default:
            return {};
    }
    replies.push_back(Reply::Of(change));
    return replies;
}

// Overwrites the progress without the max that BattleEnded applies, so it can also lower it; 0
// leaves just the first boss open.
void LegendDesk::SetPassed(const std::string& user, std::uint32_t boss) {
    std::lock_guard lock(mutex_);
    users_[user].passed = boss;
}

std::uint32_t LegendDesk::Passed(const std::string& user) const {
    std::lock_guard lock(mutex_);
    // A lookup with find leaves an unknown user without an entry, where BossInfo would create one.
    const auto found = users_.find(user);
    return found == users_.end() ? 0 : found->second.passed;
}

std::uint32_t LegendDesk::Used(const std::string& user) const {
    std::lock_guard lock(mutex_);
    const auto found = users_.find(user);
    return found == users_.end() ? 0 : found->second.used;
}

} // namespace Vek::DevServer
