/*
 * Runs the arena contest for each user in memory: opponents, tries, rank, score and reports.
 * Challenge asks battles_ for a battle and notes its number with the opponent's id; BattleEnded
 * finds the opponent by that number, settles the outcome and answers with a report and fresh
 * information. ChangeOpponent starts a new round with a new list. Methods that use a user's state
 * hold mutex_ and reach it through Of, which fills the opponents on first use.
 */
#include "tools/devserver/game/ArenaDesk.h"

#include "proto/C_Battle_End_0x211.h"
#include "proto/C_Contest_Challenge_0x411.h"
#include "proto/C_Contest_Rank_0x415.h"
#include "proto/Codec.h"
#include "proto/S_Battle_Request_0x210.h"
#include "proto/S_Contest_BuyCount_0x412.h"
#include "proto/S_Contest_Challenge_0x411.h"
#include "proto/S_Contest_ChangeOpponent_0x416.h"
#include "proto/S_Contest_History_0x418.h"
#include "proto/S_Contest_InfoChange_0x417.h"
#include "proto/S_Contest_Info_0x410.h"
#include "proto/S_Contest_NewReport_0x413.h"
#include "proto/S_Contest_Rank_0x415.h"
#include "proto/S_Contest_Reports_0x414.h"
#include "tools/devserver/game/BattleDesk.h"

#include <cstdio>

namespace Vek::DevServer {

namespace PB = Core::PB;

namespace {

constexpr std::uint32_t kPlaces = 5, kRankedPlayers = 25, kTeams = 3, kRankVersion = 3;
constexpr std::uint32_t kOpponentHeroes[] = {101, 103};
constexpr std::uint32_t kLevel = 30, kCoolDown = 0;
constexpr std::uint32_t kChallengeOk = 0, kNoCount = 1, kNotFound = 6;
constexpr const char* kNames[] = {"Wen Chou", "Yan Liang", "Ji Ling", "Gao Shun"};

// Packs the faction into the low bits, the level from bit 10 and params1 from bit 20. Widening to
// 64 bits before the shift keeps a large params1 from losing its top bits. Faction 0 with params1
// 102 gives 30720 + 106954752 = 106985472. RecordOf adds a flag at bit 2, so the faction must stay
// below 4.
std::uint64_t InfoWord(std::uint32_t faction, std::uint32_t params1) {
    return faction | std::uint64_t{kLevel} << 10 | std::uint64_t{params1} << 20;
}

PB::CommonPlayerInfo Ranked(std::uint32_t id, std::string name, std::uint32_t rank, std::uint64_t params2) {
    PB::CommonPlayerInfo record;
    record.userId = id;
    record.name(std::move(name));
    record.info = InfoWord(rank % 3, rank);
    record.battlePoint = 90000 - 1000 * rank;
    record.params2(params2);
    return record;
}

} // namespace

// Call with mutex_ held. FillOpponents leaves five entries, so an empty list means a new user.
ArenaDesk::State& ArenaDesk::Of(const std::string& user) {
    State& state = states_[user];
    if (state.opponents.empty()) FillOpponents(state);
    return state;
}

void ArenaDesk::FillOpponents(State& state) {
    state.opponents.clear();
    // The first place is vacant: rank 1 without a name.
    state.opponents.push_back({kOpponentBase, 1, ""});
    // The round shifts ids, ranks and names. Round 0 offers ranks 102, 104, 106 and 108, starting
    // with "Wen Chou"; round 1 offers 103 to 109 in steps of two, starting with "Yan Liang". Up to
    // nine opponents fit before the ids of neighbouring rounds would overlap.
    for (std::uint32_t i = 1; i < kPlaces; ++i)
        state.opponents.push_back({kOpponentBase + state.round * 10 + i, 100 + 2 * i + state.round,
                                   kNames[(i - 1 + state.round) % std::size(kNames)]});
}

PB::CommonPlayerInfo ArenaDesk::RecordOf(const Opponent& opponent) {
    PB::CommonPlayerInfo record = Ranked(opponent.id, opponent.name, opponent.rank, 10 * opponent.rank);
    // Every other opponent is a woman, so that both lord figures stand on the stage.
    record.info |= std::uint64_t{opponent.id & 1u} << 2;
    // The vacant place has no name and so gets no heroes.
    if (!opponent.name.empty()) record.heroes.assign(std::begin(kOpponentHeroes), std::end(kOpponentHeroes));
    return record;
}

Reply ArenaDesk::InfoOf(const State& state) const {
    PB::S_Contest_Info_0x410 info;
    // The rank takes the low 16 bits and the team the bits above, so the rank must stay below
    // 65536.
    info.myRank = state.rank | kTeam << 16;
    info.battleCD = kCoolDown;
    info.count = state.count;
    info.buyCount = state.buyCount;
    info.status = state.state;
    info.score(state.score);
    for (const Opponent& opponent : state.opponents) info.players.push_back(RecordOf(opponent));
    info.lastReplay = 0;
    return Reply::Of(info);
}

std::vector<Reply> ArenaDesk::Info(const std::string& user) {
    std::lock_guard lock(mutex_);
    return {InfoOf(Of(user))};
}

std::vector<Reply> ArenaDesk::Challenge(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Contest_Challenge_0x411>(body);
    PB::S_Contest_Challenge_0x411 reply;
    reply.playerId = request ? request->playerId : 0;
    std::lock_guard lock(mutex_);
    State& state = Of(user);
    const Opponent* target = nullptr;
    for (const Opponent& opponent : state.opponents)
        if (opponent.id == reply.playerId && !opponent.name.empty()) target = &opponent;
    // The tries are tested first, so a user without tries gets kNoCount even for an unknown id.
    // The vacant place is never a target and answers kNotFound.
    reply.result = state.count == 0 ? kNoCount : target ? kChallengeOk : kNotFound;
    if (reply.result != kChallengeOk) return {Reply::Of(reply)};
    PB::S_Battle_Request_0x210 battle = battles_.Request(user, kBattleType, {}, 10 + target->rank);
    for (const std::uint32_t hero : kOpponentHeroes) {
        PB::CommonBattleHeroAttr& attr = battle.enemyHeroAttrs.emplace_back();
        attr.heroId = hero;
        attr.heroUid = hero;
    }
    battle.enemyLevel(kLevel);
    battle.enemy = std::make_unique<PB::CommonPlayerInfo>(RecordOf(*target));
    // BattleEnded needs this entry to recognise the battle. No try is taken here; only a lost
    // battle costs one.
    state.battles[battle.battleNum] = target->id;
    battles_.WinItems(battle.battleNum, {kWinItem});
    return {Reply::Of(reply), Reply::Of(battle)};
}

std::vector<Reply> ArenaDesk::BuyCount(const std::string& user) {
    std::lock_guard lock(mutex_);
    State& state = Of(user);
    PB::S_Contest_BuyCount_0x412 reply;
    reply.result = 0;
    ++state.count;
    ++state.buyCount;
    // The tries go into the low 16 bits and the purchases above them: 5 tries after the first
    // purchase give 65541.
    reply.newCount(state.count | state.buyCount << 16);
    return {Reply::Of(reply)};
}

std::vector<Reply> ArenaDesk::Reports(const std::string& user) {
    std::lock_guard lock(mutex_);
    PB::S_Contest_Reports_0x414 reply;
    // Reports are kept encoded and decoded again for each request, oldest first. One that fails to
    // decode is left out.
    for (const Bytes& stored : Of(user).reports)
        if (auto report = PB::DecodeAs<PB::CommonPlayerInfo>(stored))
            reply.replays.push_back(std::move(*report));
    return {Reply::Of(reply)};
}

std::vector<Reply> ArenaDesk::Rank(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Contest_Rank_0x415>(body);
    PB::S_Contest_Rank_0x415 reply;
    reply.ver = kRankVersion;
    std::lock_guard lock(mutex_);
    Of(user);
    // The stored version is answered without players.
    if (request && request->lastVer == kRankVersion) return {Reply::Of(reply)};
    // Builds 75 records, grouped by team, with ids such as 62225 for team 2, rank 25. The last
    // argument holds the team in its low two bits and the points above: team 1, rank 1 gives 1 +
    // 890 * 4 = 3561.
    for (std::uint32_t team = 0; team < kTeams; ++team)
        for (std::uint32_t rank = 1; rank <= kRankedPlayers; ++rank)
            reply.players.push_back(Ranked(62000 + team * 100 + rank,
                                           "Ranked " + std::to_string(team) + "-" + std::to_string(rank),
                                           rank, team | (900 - 10 * rank) << 2));
    return {Reply::Of(reply)};
}

std::vector<Reply> ArenaDesk::ChangeOpponent(const std::string& user) {
    std::lock_guard lock(mutex_);
    State& state = Of(user);
    // Raised before the refill, which derives the new ids, ranks and names from it.
    ++state.round;
    FillOpponents(state);
    PB::S_Contest_ChangeOpponent_0x416 reply;
    reply.result = 0;
    for (const Opponent& opponent : state.opponents) reply.players.push_back(RecordOf(opponent));
    return {Reply::Of(reply)};
}

// The list is fixed and uses no user state, so no lock is taken.
std::vector<Reply> ArenaDesk::History() {
    PB::S_Contest_History_0x418 reply;
    reply.players.push_back(Ranked(63001, "Lu Bu", 1, 0));
    reply.players.push_back(Ranked(63002, "Zhao Yun", 2, 0));
    return {Reply::Of(reply)};
}

std::vector<Reply> ArenaDesk::BattleEnded(const std::string& user, const Bytes& body) {
    const auto end = PB::DecodeAs<PB::C_Battle_End_0x211>(body);
    if (!end) return {};
    std::lock_guard lock(mutex_);
    State& state = Of(user);
    const auto found = state.battles.find(end->battleNum);
    // A battle that Challenge did not record gets no reply and changes nothing.
    if (found == state.battles.end()) return {};
    const std::uint32_t opponentId = found->second;
    // Removed at once, so a repeated end message cannot count twice.
    state.battles.erase(found);
    // An odd result is a win.
    const bool won = end->result % 2 == 1;
    PB::CommonPlayerInfo report;
    for (Opponent& opponent : state.opponents) {
        if (opponent.id != opponentId) continue;
        // Taken before the swap, so the record is built from the opponent's rank as it was in the
        // battle.
        report = RecordOf(opponent);
        // A lower number is the better rank, so a win only ever improves it. A user at 120 who
        // beats 102 takes 102, and the opponent drops to 120.
        if (won && opponent.rank < state.rank) std::swap(opponent.rank, state.rank);
    }
    // A win adds 2 points and keeps the try. A loss takes one, and the test for zero stops the
    // unsigned count from wrapping.
    if (won)
        state.score += 2;
    else if (state.count > 0)
        --state.count;
    std::fprintf(stderr, "vek-devserver: arena battle for \"%s\": %s, rank %u\n", user.c_str(),
                 won ? "won" : "lost", state.rank);
    // An attack report: side 0, where bit 20 set reads as a win (bit 20 XOR the side bit).
    report.info = (report.info & 0xFFFFFull) | (won ? 1ull << 20 : 0) | (1ull << 23);
    // Replaces the value RecordOf derived from the opponent's rank. The next field holds the
    // user's own rank after a possible swap.
    report.params2(end->battleNum);
    report.params3(state.rank);
    // Encoded before the report is moved into the pushed message below.
    state.reports.push_back(PB::Encode(report));
    PB::S_Contest_NewReport_0x413 pushed;
    pushed.replay = std::make_unique<PB::CommonPlayerInfo>(std::move(report));
    return {Reply::Of(pushed), InfoOf(state)};
}

std::vector<Reply> ArenaDesk::SetState(const std::string& user, std::uint32_t value) {
    std::lock_guard lock(mutex_);
    // Stored as well as announced, so later information replies carry the same value.
    Of(user).state = value;
    PB::S_Contest_InfoChange_0x417 change;
    change.status = value;
    return {Reply::Of(change)};
}

std::uint32_t ArenaDesk::RankOf(const std::string& user) {
    std::lock_guard lock(mutex_);
    // Asking for a new user creates the state and gives the starting rank.
    return Of(user).rank;
}

} // namespace Vek::DevServer
