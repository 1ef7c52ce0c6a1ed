/*
 * Runs two modes over one state per user: the trial with its normal and elite levels, and the
 * red-hero dungeon with its tries. Attack and DupStart check a request, obtain a battle and file a
 * Fight under its number; BattleEnded serves both and uses the Fight's dungeon flag to choose the
 * branch. Wipe and dungeon sweeps pay out at once without a battle. Public methods lock mutex_ and
 * release it around calls to the battle desk, while DupCount works under its caller's lock.
 */
#include "tools/devserver/game/TrialDesk.h"

#include "proto/C_Battle_End_0x211.h"
#include "proto/C_RedHeroDungeon_BuyCount_0x568.h"
#include "proto/C_RedHeroDungeon_Info_0x565.h"
#include "proto/C_RedHeroDungeon_StartBattle_0x566.h"
#include "proto/C_Trial_Attak_0x231.h"
#include "proto/C_Trial_Rank_0x234.h"
#include "proto/Codec.h"
#include "proto/S_RedHeroDungeon_BattleRes_0x567.h"
#include "proto/S_RedHeroDungeon_BuyRes_0x568.h"
#include "proto/S_RedHeroDungeon_CountInfo_0x569.h"
#include "proto/S_RedHeroDungeon_InfoRes_0x565.h"
#include "proto/S_RedHeroDungeon_StartBattle_0x566.h"
#include "proto/S_Trial_Attak_0x231.h"
#include "proto/S_Trial_Info_0x230.h"
#include "proto/S_Trial_Rank_0x234.h"
#include "proto/S_Trial_Reset_0x236.h"
#include "proto/S_Trial_Result_0x232.h"
#include "proto/S_Trial_Wipe_0x233.h"
#include "tools/devserver/game/ItemBook.h"

#include <algorithm>
#include <cstdio>

namespace Vek::DevServer {

namespace PB = Core::PB;

namespace {

constexpr std::uint32_t kNoTries = 1, kRefused = 2;
// The demo battle reports a win as stars * 4 + 1, a loss as 0.
std::uint32_t StarsOf(std::uint32_t result) {
    // Results 5, 9 and 13 give 1, 2 and 3 stars, and a bare 1 is raised to one star. The odd test
    // comes first, so the unsigned subtraction never starts from 0.
    return result % 2 == 1 ? std::clamp((result - 1) / 4, 1u, 3u) : 0;
}
// Chapter 2, unit 3 becomes 203. The id keys state.units, so units have to stay below 100 to keep
// chapters apart.
std::uint32_t RowId(std::uint32_t chapter, std::uint32_t unit) { return chapter * 100 + unit; }

} // namespace

// Level 3 pays 80 silver and one sword. Wipe uses this list, while BattleEnded builds the same two
// words itself because its reply carries them in separate fields.
std::vector<std::uint64_t> TrialDesk::LevelRewards(std::uint32_t level) {
    return {ItemWord(kSilverItem, 50 + 10 * level), ItemWord(kSwordItem, 1)};
}

TrialDesk::TrialDesk(BattleDesk& battles) : battles_(battles) {
    State& demo = users_[RoleBook::kDemoUser];
    // Gives the demo user a record with matching stars, so a Wipe has levels to run through as
    // long as fewer than two are passed.
    demo.record = 2;
    demo.stars = {{1, 3}, {2, 3}};
}

Reply TrialDesk::TrialInfo(const std::string& user) {
    std::lock_guard lock(mutex_);
    const State& state = Of(user);
    PB::S_Trial_Info_0x230 info;
    // The record fills bits 0 to 11, the passed levels bits 12 to 23, the resets start at bit 24.
    // One reset, 2 passed and a record of 5 give 16777216 + 8192 + 5 = 16785413. A level above
    // 4095 would spill into the next field.
    info.detail = (state.resets << 24) | (state.passed << 12) | state.record;
    for (const auto& [level, stars] : state.stars) {
        // Each level takes two bits, 32 levels to a word. Three stars on levels 1 and 2 give 3 | 3
        // << 2 = 15, and level 33 opens the second word. Levels start at 1, since 0 would wrap in
        // the subtraction.
        const std::size_t word = (level - 1) >> 5;
        // The list reaches only as far as the highest level with an entry; levels without one stay
        // 0.
        if (info.stars.size() <= word) info.stars.resize(word + 1, 0);
        info.stars[word] |= std::uint64_t{stars} << (((level - 1) & 31) * 2);
    }
    info.elite = {1u | (state.elitePassed << 4)};
    return Reply::Of(info);
}

std::vector<Reply> TrialDesk::Attack(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Trial_Attak_0x231>(body);
    if (!request) return {};
    // The upper 16 bits choose the step, the lower 16 hold the level counted from 0. So 0x00010002
    // means step 1, level 3.
    const std::uint32_t step = request->level >> 16, level = (request->level & 0xFFFF) + 1;
    std::unique_lock lock(mutex_);
    const State& state = Of(user);
    // Only the level right after the last one passed is open, for each step on its own. Steps
    // other than 0 and 1 are never open, which also keeps the index into kTrialBattleTypes below
    // within those two values.
    const bool open = step == 0 ? level == state.passed + 1 && level <= kTrialLevels
                                : step == 1 && level == state.elitePassed + 1 && level <= kEliteLevels;
    PB::S_Trial_Attak_0x231 reply;
    if (!open) {
        // Battle number 0 tells the client that the level was refused; no battle follows.
        reply.battleId = 0;
        return {Reply::Of(reply)};
    }
    // Released so that the battle desk is not called under this mutex, then taken again to file
    // the fight. The user's state is looked up afresh afterwards.
    lock.unlock();
    PB::S_Battle_Request_0x210 battle = battles_.Request(user, kTrialBattleTypes[step], {level}, level);
    lock.lock();
    Of(user).battles[battle.battleNum] = Fight{.step = step, .level = level};
    reply.battleId = battle.battleNum;
    return {Reply::Of(reply), Reply::Of(battle)};
}

// Passes all levels up to the record at once. When the record is not above the passed levels,
// start and end are equal and there are no rewards.
std::vector<Reply> TrialDesk::Wipe(const std::string& user, const Bytes&) {
    std::lock_guard lock(mutex_);
    State& state = Of(user);
    PB::S_Trial_Wipe_0x233 reply;
    reply.start_level = state.passed;
    reply.end_level = std::max(state.passed, state.record);
    for (std::uint32_t level = state.passed + 1; level <= reply.end_level; ++level) {
        // A 0 word stands between two levels, not after the last. From 0 passed to a record of 2
        // the list is 60 silver, sword, 0, 70 silver, sword.
        if (level > state.passed + 1) reply.rewards.push_back(0);
        for (const std::uint64_t word : LevelRewards(level)) reply.rewards.push_back(word);
    }
    // Has to follow the loop, which measures its start and its separators against the old value.
    state.passed = reply.end_level;
    return {Reply::Of(reply)};
}

std::vector<Reply> TrialDesk::Rank(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Trial_Rank_0x234>(body);
    if (!request) return {};
    std::lock_guard lock(mutex_);
    const State& state = Of(user);
    PB::S_Trial_Rank_0x234 reply;
    reply.typ = request->typ;
    // Four lords ahead of the demo player; the info word holds the country, the lord
    // level (bits 10 and up) and the trial progress (bits 20 and up).
    struct Ranked {
        std::uint32_t id;
        const char* name;
        std::uint32_t country, level, progress;
    };
    static constexpr Ranked kRanked[] = {{31001, "Ma Chao", 1, 58, 40},
                                         {31002, "Gan Ning", 2, 55, 36},
                                         {31003, "Dian Wei", 0, 52, 31},
                                         {31004, "Wei Yan", 1, 49, 27}};
    for (const Ranked& ranked : kRanked) {
        PB::CommonPlayerInfo& info = reply.players.emplace_back();
        info.userId = ranked.id;
        info.name(ranked.name);
        // Level and progress are widened to 64 bits before they are shifted into place. The first
        // entry gives 1 + 58 * 1024 + 40 * 1048576 = 42002433.
        info.info =
            ranked.country | (std::uint64_t{ranked.level} << 10) | (std::uint64_t{ranked.progress} << 20);
    }
    // A user with any record is ranked 5th, behind the four fixed lords, however high the record
    // is. Without a record the field stays unset.
    if (state.record > 0) reply.selfrank(static_cast<std::uint32_t>(std::size(kRanked)) + 1);
    return {Reply::Of(reply)};
}

// Only the passed levels go back to 0. Record and stars stay, so a Wipe can climb straight back to
// the record.
std::vector<Reply> TrialDesk::Reset(const std::string& user, const Bytes&) {
    std::lock_guard lock(mutex_);
    State& state = Of(user);
    PB::S_Trial_Reset_0x236 reply;
    // The demo day allows one reset beyond the server's own.
    reply.result = state.passed > 0 && state.resets < 2 ? 0 : 1;
    if (reply.result == 0) {
        state.passed = 0;
        ++state.resets;
    }
    return {Reply::Of(reply)};
}

std::vector<Reply> TrialDesk::BattleEnded(const std::string& user, const Bytes& body) {
    const auto end = PB::DecodeAs<PB::C_Battle_End_0x211>(body);
    if (!end) return {};
    std::lock_guard lock(mutex_);
    State& state = Of(user);
    const auto found = state.battles.find(end->battleNum);
    if (found == state.battles.end()) return {};
    // Copied, because the erase on the next line destroys the entry. Erasing here also makes a
    // repeated report find nothing.
    const Fight fight = found->second;
    state.battles.erase(found);
    const std::uint32_t stars = StarsOf(end->result);
    if (fight.dungeon) {
        PB::S_RedHeroDungeon_BattleRes_0x567 result;
        result.win = stars != 0 ? 1 : 0;
        // A unit not fought before gets an entry with 0 steps. The reference lets a win raise the
        // stored value, while a loss leaves it alone.
        std::uint32_t& steps = state.units[RowId(fight.chapter, fight.unit)];
        if (stars != 0) {
            // Steps stop at kDupSteps, the value from which DupStart refuses further fights on the
            // unit.
            steps = std::min(steps + 1, kDupSteps);
            result.items = {ItemWord(kSwordItem, 1), ItemWord(kSilverItem, 30)};
        }
        // Chapter in bits 0 to 7, unit in bits 8 to 15, steps from bit 16. Chapter 2, unit 3 after
        // one step is 2 + 768 + 65536 = 66306.
        result.state = fight.chapter | (fight.unit << 8) | (steps << 16);
        // The try was already taken when the fight began and is not given back on a loss; the
        // count is sent along in either case.
        return {Reply::Of(result), DupCount(state)};
    }
    PB::S_Trial_Result_0x232 result;
    result.result = stars;
    if (stars != 0) {
        if (fight.step == 0) {
            state.passed = fight.level;
            state.record = std::max(state.record, fight.level);
            // Keeps the best result: after a reset, winning a three-star level with one star
            // leaves three. The entry starts at 0 for a first win.
            state.stars[fight.level] = std::max(state.stars[fight.level], stars);
        } else {
            // Elite fights move only their own counter; they touch neither stars nor record.
            state.elitePassed = fight.level;
        }
        result.normal = {ItemWord(kSilverItem, 50 + 10 * fight.level)};
        result.special = {ItemWord(kSwordItem, 1)};
    }
    std::fprintf(stderr, "vek-devserver: trial level %u of step %u for \"%s\": %u stars\n", fight.level,
                 fight.step, user.c_str(), stars);
    return {Reply::Of(result)};
}

// ---- the red-hero dungeon ----

Reply TrialDesk::DupCount(const State& state) const {
    // Takes no lock itself, because its callers already hold the mutex and it is not recursive.
    PB::S_RedHeroDungeon_CountInfo_0x569 count;
    count.leftCount = state.tries;
    return Reply::Of(count);
}

Reply TrialDesk::DupCountInfo(const std::string& user) {
    std::lock_guard lock(mutex_);
    return DupCount(Of(user));
}

std::vector<Reply> TrialDesk::DupInfo(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_RedHeroDungeon_Info_0x565>(body);
    if (!request) return {};
    std::lock_guard lock(mutex_);
    State& state = Of(user);
    PB::S_RedHeroDungeon_InfoRes_0x565 reply;
    reply.chapterid = request->chapterid;
    reply.info = 0;
    // Packs four bits per unit, unit 1 lowest: steps 1 and 3 on units 1 and 2 give 1 | 3 << 4 =
    // 49. A step count above 15 would spill into the next unit.
    for (std::uint32_t unit = 1; unit <= kDupUnits; ++unit)
        reply.info |= std::uint64_t{state.units[RowId(request->chapterid, unit)]} << (4 * (unit - 1));
    // A chapter out of range is marked with result 1, yet the reply still carries the purchases
    // and is followed by the try count.
    reply.result = request->chapterid >= 1 && request->chapterid <= kDupChapters ? 0 : 1;
    reply.buycount = state.bought;
    return {Reply::Of(reply), DupCount(state)};
}

std::vector<Reply> TrialDesk::DupStart(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_RedHeroDungeon_StartBattle_0x566>(body);
    if (!request) return {};
    // The low byte is the chapter and the next byte the unit, the same layout as the state word in
    // the battle result.
    const std::uint32_t chapter = request->monster & 0xFF, unit = (request->monster >> 8) & 0xFF;
    std::unique_lock lock(mutex_);
    State& state = Of(user);
    PB::S_RedHeroDungeon_StartBattle_0x566 reply;
    reply.monster = request->monster;
    // A sweep number of 0 asks for a real fight and costs one try; a sweep of n rounds costs n.
    const std::uint32_t wanted = std::max(request->sweepNum, 1u);
    const std::uint32_t steps = state.units[RowId(chapter, unit)];
    // A sweep needs at least one step won on the unit, a fight needs a step still to win. These
    // refusals and the one for missing tries come before anything is deducted.
    if (chapter < 1 || chapter > kDupChapters || unit < 1 || unit > kDupUnits ||
        (request->sweepNum > 0 && steps == 0) || (request->sweepNum == 0 && steps >= kDupSteps)) {
        reply.result = kRefused;
        return {Reply::Of(reply)};
    }
    if (state.tries < wanted) {
        reply.result = kNoTries;
        return {Reply::Of(reply)};
    }
    state.tries -= wanted;
    reply.result = 0;
    if (request->sweepNum > 0) {
        PB::S_RedHeroDungeon_BattleRes_0x567 result;
        result.win = 1;
        // Sweeping pays items but leaves the unit's steps as they were.
        result.state = chapter | (unit << 8) | (steps << 16);
        // Each round adds three words and closes with 0, the last one included, unlike the list in
        // Wipe. Two rounds make six words.
        for (std::uint32_t round = 0; round < request->sweepNum; ++round) {
            result.items.push_back(ItemWord(kSwordItem, 1));
            result.items.push_back(ItemWord(kSilverItem, 30));
            result.items.push_back(0);
        }
        return {Reply::Of(reply), Reply::Of(result), DupCount(state)};
    }
    lock.unlock();
    PB::S_Battle_Request_0x210 battle = battles_.Request(user, kDupBattleType, {1001}, RowId(chapter, unit));
    lock.lock();
    // The dungeon flag sends the end report to the dungeon branch; chapter and unit tell it which
    // steps to raise.
    Of(user).battles[battle.battleNum] = Fight{.dungeon = true, .chapter = chapter, .unit = unit};
    return {Reply::Of(reply), Reply::Of(battle)};
}

std::vector<Reply> TrialDesk::DupBuy(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_RedHeroDungeon_BuyCount_0x568>(body);
    if (!request) return {};
    std::lock_guard lock(mutex_);
    State& state = Of(user);
    PB::S_RedHeroDungeon_BuyRes_0x568 reply;
    // Buying nothing is refused, and so is a purchase that would lift the total above kBuyLimit.
    // The reply carries the current tries and purchases even then.
    reply.result = request->count == 0 || state.bought + request->count > kBuyLimit ? 1 : 0;
    if (reply.result == 0) {
        state.bought += request->count;
        state.tries += request->count;
    }
    reply.current = state.tries;
    reply.buycount = state.bought;
    return {Reply::Of(reply)};
}

void TrialDesk::FillDailyData(const std::string& user, std::vector<std::uint64_t>& data) {
    std::lock_guard lock(mutex_);
    const State& state = Of(user);
    // The list is sized for the dungeon entry alone, so kTrialDailyEntry must not be the larger
    // index.
    if (data.size() <= kDupDailyEntry) data.resize(kDupDailyEntry + 1, 0);
    data[kTrialDailyEntry] = (state.resets << 24) | state.record;
    // Tries fill the low 16 bits and purchases start at bit 16: 3 tries and 1 purchase give 65539.
    // The trial word places record and resets as TrialInfo does, but without the passed levels.
    data[kDupDailyEntry] = state.tries | (state.bought << 16);
}

std::uint32_t TrialDesk::PassedLevels(const std::string& user) const {
    std::lock_guard lock(mutex_);
    const auto found = users_.find(user);
    return found == users_.end() ? 0 : found->second.passed;
}

// Returns 0 both for an unknown user and for a level without an entry, and creates neither.
std::uint32_t TrialDesk::Stars(const std::string& user, std::uint32_t level) const {
    std::lock_guard lock(mutex_);
    const auto found = users_.find(user);
    if (found == users_.end()) return 0;
    const auto stars = found->second.stars.find(level);
    return stars == found->second.stars.end() ? 0 : stars->second;
}

std::uint32_t TrialDesk::DupTries(const std::string& user) const {
    std::lock_guard lock(mutex_);
    const auto found = users_.find(user);
    // A user without state still has the whole day's tries, so the answer is kDailyTries instead
    // of 0.
    return found == users_.end() ? kDailyTries : found->second.tries;
}

} // namespace Vek::DevServer
