/*
 * Keeps the campaign progress of each user in memory and answers the campaign requests from it. An
 * attack goes through LevelPass, which checks Open, asks the battle desk for a battle and notes
 * its number against the level; BattleEnded later finds the level by that number, stores the stars
 * and may raise the lord's level in the role book. Open levels, open chapters, gift totals and the
 * right to sweep are worked out from the stored stars on each request. The static helpers take a
 * State and do not lock, so their callers hold mutex_. A request body that does not decode gets no
 * reply.
 */
#include "tools/devserver/game/DungeonDesk.h"

#include "proto/C_Battle_End_0x211.h"
#include "proto/C_Dungeon_BuyCount_0x104.h"
#include "proto/C_Dungeon_GetChapterGift_0x105.h"
#include "proto/C_Dungeon_LevelInfo_0x101.h"
#include "proto/C_Dungeon_LevelPass_0x102.h"
#include "proto/Codec.h"
#include "proto/S_Dungeon_BuyCount_0x104.h"
#include "proto/S_Dungeon_ChapterGiftRes_0x105.h"
#include "proto/S_Dungeon_ChapterInfo_0x100.h"
#include "proto/S_Dungeon_LevelInfo_0x101.h"
#include "proto/S_Dungeon_LevelPass_0x102.h"
#include "proto/S_Dungeon_WipeAllAward_0x106.h"
#include "proto/S_Dungeon_WipeAward_0x103.h"
#include "proto/S_Player_InfoChange_0x21.h"
#include "tools/devserver/game/ItemBook.h"

#include <algorithm>
#include <cstdio>

namespace Vek::DevServer {

namespace PB = Core::PB;

namespace {

// LevelPass takes any other pass type as a sweep.
constexpr std::uint32_t kPassAttack = 1;
// What one sweep round of the demo brings: a piece of equipment and silver.
constexpr std::uint64_t kRoundItems[] = {ItemWord(501, 1), ItemWord(2, 50)};

// A level id reads in decimal as chapter, grade, number: 2103 is chapter 2, grade 1, level 3. The
// grade is the hundreds digit and can come out as high as 9, so an id from a request needs
// checking before its grade indexes a per-grade array.
std::uint32_t GradeOf(std::uint32_t level) { return level % 1000 / 100; }
std::uint32_t ChapterOf(std::uint32_t level) { return level / 1000; }
std::uint32_t NumberOf(std::uint32_t level) { return level % 100; }
std::uint32_t LevelId(std::uint32_t chapter, std::uint32_t grade, std::uint32_t n) {
    return chapter * 1000 + grade * 100 + n;
}
// The elite gatehouse's trial names the side that fights it: the demo lord's heroes at set
// attributes, hero 104 with its Shield Bearer card, and hero 107 as the side's reference hero,
// who joins once the lord has cast its first skill.
constexpr std::uint32_t kTrialLevel = 1103, kTrialRefHero = 107, kShieldBearerCard = 1;
// A minion of 0 means that the hero brings no card.
struct TrialHero {
    std::uint32_t id;
    std::uint64_t minion;
};
constexpr TrialHero kTrialHeroes[] = {{101, 0}, {102, 0}, {103, 0}, {105, 0}, {104, kShieldBearerCard}};
// Attribute words (value x 10 above the id): hp 3000 and attack 100.
constexpr std::uint64_t Attr(std::uint64_t id, std::uint64_t value) { return value * 10 << 8 | id; }
// Packed, these words are 30000 << 8 | 5 and 1000 << 8 | 8. The reference hero gets the same two.
constexpr std::uint64_t kTrialAttrs[] = {Attr(5, 3000), Attr(8, 100)};

// Appends one hero to the lord's side and returns the new entry for optional fields; use it before
// the next append, which may move the entries. The uid is the hero id itself, not the 7001 and up
// of the demo hero book.
PB::CommonBattleHeroAttr& AddTrialHero(PB::S_Battle_Request_0x210& battle, std::uint32_t id) {
    PB::CommonBattleHeroAttr& attr = battle.selfHeroAttrs.emplace_back();
    attr.heroId = id;
    attr.heroUid = id;
    attr.attr.assign(std::begin(kTrialAttrs), std::end(kTrialAttrs));
    return attr;
}

void AddTrialSide(PB::S_Battle_Request_0x210& battle) {
    for (const TrialHero& hero : kTrialHeroes) {
        PB::CommonBattleHeroAttr& attr = AddTrialHero(battle, hero.id);
        // The optional field is set only for a hero with a card, so the others go out without it.
        if (hero.minion != 0) attr.minion(hero.minion);
    }
    AddTrialHero(battle, kTrialRefHero).mainHero(kTrialRefHero);
}

// True for an id within the demo campaign's shape, the hidden level included. Whether the lord may
// attack it is decided by Open.
bool Known(std::uint32_t level) {
    return GradeOf(level) < DungeonDesk::kGrades && ChapterOf(level) >= 1 &&
           ChapterOf(level) <= DungeonDesk::kChapters && NumberOf(level) >= 1 &&
           NumberOf(level) <= DungeonDesk::kLevels;
}

} // namespace

// Seeds the demo user's progress. The latest entries must agree with the highest won level of
// their grade; the epic grade has no wins, so its entry stays 0. No lock is needed because no
// other thread can reach the desk during construction.
DungeonDesk::DungeonDesk(BattleDesk& battles, RoleBook& roles) : battles_(battles), roles_(roles) {
    State& demo = users_[RoleBook::kDemoUser];
    for (const std::uint32_t level : {LevelId(1, 0, 1), LevelId(1, 0, 2), LevelId(1, 0, kLastLevel),
                                      LevelId(2, 0, 1), LevelId(2, 0, 2), LevelId(1, 1, 1), LevelId(1, 1, 2)})
        demo.levels[level].stars = 3;
    demo.latest[0] = LevelId(2, 0, 2);
    demo.latest[1] = LevelId(1, 1, 2);
}

// Looks up without inserting, so asking about a level never creates a record. A missing record and
// one with 0 stars both mean not won.
std::uint32_t DungeonDesk::Stars(const State& state, std::uint32_t level) {
    const auto found = state.levels.find(level);
    return found == state.levels.end() ? 0 : found->second.stars;
}

std::uint32_t DungeonDesk::MaxChapter(const State& state, std::uint32_t grade) {
    // The elite and epic grades open with the first normal chapter finished.
    if (grade > 0 && Stars(state, LevelId(1, 0, kLastLevel)) == 0) return 0;
    // Each closing level won opens the next chapter, up to kChapters. The demo lord starts with
    // 1003 won, so normal reaches 2, while elite stays at 1 until 1103 is won.
    std::uint32_t open = 1;
    while (open < kChapters && Stars(state, LevelId(open, grade, kLastLevel)) != 0) ++open;
    return open;
}

bool DungeonDesk::Open(const State& state, std::uint32_t level) {
    // Known comes first because the steps below rely on a valid number and grade. The hidden level
    // exists but can never be attacked.
    if (!Known(level) || NumberOf(level) == kHiddenLevel) return false;
    if (ChapterOf(level) > MaxChapter(state, GradeOf(level))) return false;
    // The first level needs only its chapter open; a later one needs the level before it won, so
    // 1003 asks for stars on 1002.
    return NumberOf(level) == 1 || Stars(state, level - 1) != 0;
}

// Counts only the two main-line levels, so three stars on both make 6, exactly kGiftStars.
std::uint32_t DungeonDesk::ChapterStars(const State& state, std::uint32_t chapter, std::uint32_t grade) {
    return Stars(state, LevelId(chapter, grade, 1)) + Stars(state, LevelId(chapter, grade, kLastLevel));
}

Reply DungeonDesk::ChapterInfo(const std::string& user) {
    std::lock_guard lock(mutex_);
    const State& state = Of(user);
    PB::S_Dungeon_ChapterInfo_0x100 info;
    for (std::uint32_t grade = 0; grade < kGrades; ++grade) {
        PB::DungeonChapterStruct& entry = info.info.emplace_back();
        entry.maxChapter = MaxChapter(state, grade);
        entry.maxLevel = state.latest[grade];
        for (std::uint32_t chapter = 1; chapter <= entry.maxChapter; ++chapter) {
            // Two gift bits per grade: elite chapter 1 is bit 1 * 2 + 1 - 1 = 2. The reply keeps
            // the stars in the low bits and marks a taken gift with 0x80, so a claimed chapter
            // with 6 stars is sent as 0x86.
            const bool taken = (state.gifts >> (grade * kChapters + chapter - 1)) & 1u;
            entry.gift.push_back(ChapterStars(state, chapter, grade) | (taken ? 0x80u : 0u));
        }
        entry.chapterCount(state.challenges[grade]);
    }
    return Reply::Of(info);
}

std::vector<Reply> DungeonDesk::LevelInfo(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Dungeon_LevelInfo_0x101>(body);
    if (!request) return {};
    std::lock_guard lock(mutex_);
    const State& state = Of(user);
    PB::S_Dungeon_LevelInfo_0x101 reply;
    reply.chapter = request->chapter;
    reply.type = request->type;
    for (std::uint32_t n = 1; n <= kLevels; ++n) {
        const auto level = state.levels.find(LevelId(request->chapter, request->type, n));
        reply.star.push_back(level == state.levels.end() ? 0 : level->second.stars);
        // The normal grade has no daily tries; the others three a day and what was bought.
        reply.count.push_back(
            request->type == 0 ? 0 : 3 + (level == state.levels.end() ? 0 : level->second.bought));
        reply.buycount.push_back(level == state.levels.end() ? 0 : level->second.bought);
    }
    if (request->levelidSpecified()) reply.levelid(request->levelid());
    return {Reply::Of(reply)};
}

std::vector<Reply> DungeonDesk::LevelPass(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Dungeon_LevelPass_0x102>(body);
    if (!request) return {};
    std::unique_lock lock(mutex_);
    State& state = Of(user);
    if (request->passtype == kPassAttack) {
        if (!Open(state, request->level)) return {};
        // mutex_ is released while the battle desk builds the battle, and taken again before the
        // number is stored. Other requests may change the state in between.
        lock.unlock();
        PB::S_Battle_Request_0x210 battle =
            battles_.Request(user, kBattleType, {request->level}, request->level);
        if (request->level == kTrialLevel) AddTrialSide(battle);
        lock.lock();
        // BattleEnded can only credit the battle through this entry; without it the reported end
        // gets no pass result.
        Of(user).battles[battle.battleNum] = request->level;
        return {Reply::Of(battle)};
    }
    // A sweep without a count is one round.
    const std::uint32_t rounds = request->wipecountSpecified() ? request->wipecount() : 1;
    if (Stars(state, request->level) == 0 || rounds == 0) {
        PB::S_Dungeon_LevelPass_0x102 refused;
        refused.level = request->level;
        refused.star = Stars(state, request->level);
        return {Reply::Of(refused)};
    }
    PB::S_Dungeon_WipeAward_0x103 award;
    award.level = request->level;
    award.wipecount = rounds;
    // Each round's items end with a 0 that separates the rounds, so two rounds give six words.
    for (std::uint32_t round = 0; round < rounds; ++round) {
        award.items.insert(award.items.end(), std::begin(kRoundItems), std::end(kRoundItems));
        award.items.push_back(0);
    }
    state.swept += rounds;
    // The grade is below kGrades here: only levels seeded by the constructor or won after passing
    // Open have stars.
    state.challenges[GradeOf(request->level)] += rounds;
    award.chapterCount(state.challenges[GradeOf(request->level)]);
    return {Reply::Of(award)};
}

std::vector<Reply> DungeonDesk::BattleEnded(const std::string& user, const Bytes& body) {
    const auto end = PB::DecodeAs<PB::C_Battle_End_0x211>(body);
    if (!end) return {};
    std::lock_guard lock(mutex_);
    State& state = Of(user);
    const auto battle = state.battles.find(end->battleNum);
    if (battle == state.battles.end()) return {};
    // The level is copied before the erase, which invalidates the iterator. Erasing means that a
    // second report of the same battle finds nothing and gets no pass result.
    const std::uint32_t level = battle->second;
    state.battles.erase(battle);
    // A win reports stars * 4 + 1, a loss 0.
    const std::uint32_t won = end->result % 2 == 1 ? std::clamp((end->result - 1) / 4, 1u, 3u) : 0;
    // For example, result 13 gives 3 stars, 5 gives 1, and a bare 1 is lifted to 1 star. A loss
    // also creates a record, with 0 stars, which still counts as not won.
    Level& record = state.levels[level];
    // Must be read before the stars are raised below, or no win would look like the first.
    const bool firstWin = won != 0 && record.stars == 0;
    if (firstWin) state.latest[GradeOf(level)] = level;
    // A replay can improve the stars but never lower them.
    record.stars = std::max(record.stars, won);
    // Lost battles count as challenges too.
    state.challenges[GradeOf(level)] += 1;
    PB::S_Dungeon_LevelPass_0x102 pass;
    pass.level = level;
    pass.star = record.stars;
    pass.chapterCount(state.challenges[GradeOf(level)]);
    std::fprintf(stderr, "vek-devserver: campaign level %u of \"%s\" stored with %u stars\n", level,
                 user.c_str(), record.stars);
    std::vector<Reply> replies{Reply::Of(pass)};
    // The role here is a local copy, so the new level has to be put back into the book. The change
    // notice follows the pass result in the reply list.
    std::optional<Role> role = firstWin ? roles_.Find(user) : std::nullopt;
    if (role && role->level < kTopLordLevel) {
        role->level += 1;
        roles_.Put(user, *role);
        PB::S_Player_InfoChange_0x21 change;
        change.level(role->level);
        replies.push_back(Reply::Of(change));
    }
    return replies;
}

std::vector<Reply> DungeonDesk::BuyCount(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Dungeon_BuyCount_0x104>(body);
    if (!request) return {};
    std::lock_guard lock(mutex_);
    PB::S_Dungeon_BuyCount_0x104 reply;
    reply.level = request->level;
    Level& level = Of(user).levels[request->level];
    reply.result = Known(request->level) ? 0 : 1;
    // LevelInfo adds these to the three daily tries: two bought on an elite level show as count 5,
    // buycount 2.
    if (reply.result == 0) level.bought += request->count;
    reply.buycount = level.bought;
    return {Reply::Of(reply)};
}

std::vector<Reply> DungeonDesk::ChapterGift(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Dungeon_GetChapterGift_0x105>(body);
    if (!request) return {};
    std::lock_guard lock(mutex_);
    State& state = Of(user);
    // The request packs the grade above the low seven bits: 129 is grade 1, chapter 1.
    const std::uint32_t chapter = request->chapter & 0x7F, grade = request->chapter >> 7;
    PB::S_Dungeon_ChapterGiftRes_0x105 reply;
    reply.chapter = request->chapter;
    const std::uint32_t bit = 1u << (grade * kChapters + chapter - 1);
    if (chapter < 1 || chapter > kChapters || grade >= kGrades || (state.gifts & bit) != 0 ||
        ChapterStars(state, chapter, grade) < kGiftStars) {
        reply.ret = 1;
        return {Reply::Of(reply)};
    }
    state.gifts |= bit;
    reply.items = {ItemWord(2, 100 * chapter), ItemWord(4, 2)};
    return {Reply::Of(reply)};
}

// Sweeps every won level of all grades once, so the freshly seeded demo lord gets seven rounds, 21
// words. Unlike a sweep through LevelPass, this leaves the challenge counters alone.
std::vector<Reply> DungeonDesk::WipeAll(const std::string& user) {
    std::lock_guard lock(mutex_);
    State& state = Of(user);
    PB::S_Dungeon_WipeAllAward_0x106 reply;
    for (const auto& [level, record] : state.levels)
        if (record.stars != 0) {
            reply.items.insert(reply.items.end(), std::begin(kRoundItems), std::end(kRoundItems));
            reply.items.push_back(0);
            ++state.swept;
        }
    // Nothing to sweep yet: refused as the server's result 1.
    reply.result = reply.items.empty() ? 1 : 0;
    return {Reply::Of(reply)};
}

void DungeonDesk::FillDailyData(const std::string& user, std::vector<std::uint64_t>& data) {
    std::lock_guard lock(mutex_);
    // Only ever grows the list, so entries already filled in are kept.
    if (data.size() <= kEpicDailyEntry) data.resize(kEpicDailyEntry + 1);
    data[kEpicDailyEntry] = Of(user).challenges[2];
}

// Uses find because a const method cannot insert; an unknown user has 0 stars.
std::uint32_t DungeonDesk::Stars(const std::string& user, std::uint32_t level) const {
    std::lock_guard lock(mutex_);
    const auto found = users_.find(user);
    return found == users_.end() ? 0 : Stars(found->second, level);
}

std::uint32_t DungeonDesk::SweptRounds(const std::string& user) const {
    std::lock_guard lock(mutex_);
    const auto found = users_.find(user);
    return found == users_.end() ? 0 : found->second.swept;
}

} // namespace Vek::DevServer
