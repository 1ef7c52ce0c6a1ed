/*
 * Runs a three-stage tournament with opponents generated from small numbers and progress kept per
 * user in users_. Info answers with the state of the stage that Stage picks, either the one set
 * through SetStage or one chosen by the lord's level. A fight takes two calls: Battle files the
 * chosen slot under the battle's number, and BattleEnded looks that number up, spends an attempt
 * and scores the result by the stage in force at that moment. Methods that answer requests from
 * users_ lock mutex_, while the helpers they share, such as Stage, OwnGroup and the info builders,
 * take no lock and rely on the caller holding it. A body that does not decode gets no replies.
 */
#include "tools/devserver/game/TournamentDesk.h"

#include "proto/C_Battle_End_0x211.h"
#include "proto/C_GlobalPVP_AddSupport_0x702.h"
#include "proto/C_GlobalPVP_Battle_0x703.h"
#include "proto/C_GlobalPVP_BuyCount_0x708.h"
#include "proto/C_GlobalPVP_Stage2Group_0x721.h"
#include "proto/Codec.h"
#include "proto/S_GlobalPVP_Battle_0x703.h"
#include "proto/S_GlobalPVP_BuyCount_0x708.h"
#include "proto/S_GlobalPVP_History_0x706.h"
#include "proto/S_GlobalPVP_NewReport_0x704.h"
#include "proto/S_GlobalPVP_Quit_0x701.h"
#include "proto/S_GlobalPVP_Reports_0x705.h"
#include "proto/S_GlobalPVP_Stage1GetItem_0x715.h"
#include "proto/S_GlobalPVP_Stage1Info_0x710.h"
#include "proto/S_GlobalPVP_Stage1Opponent_0x711.h"
#include "proto/S_GlobalPVP_Stage1Rank_0x713.h"
#include "proto/S_GlobalPVP_Stage1Refresh_0x712.h"
#include "proto/S_GlobalPVP_Stage2Group_0x721.h"
#include "proto/S_GlobalPVP_Stage2Info_0x720.h"
#include "proto/S_GlobalPVP_Stage2RankChange_0x722.h"
#include "proto/S_GlobalPVP_Stage3Info_0x730.h"
#include "proto/S_GlobalPVP_Stage3Register_0x731.h"
#include "proto/S_GlobalPVP_Stage3Report_0x732.h"
#include "proto/S_GlobalPVP_Stage3Result_0x733.h"
#include "proto/S_GlobalPVP_Status_0x700.h"
#include "proto/S_GlobalPVP_SupportList_0x702.h"
#include "proto/S_GlobalPVP_SupportRank_0x707.h"
#include "tools/devserver/game/ItemBook.h"

#include <algorithm>
#include <cstdio>

namespace Vek::DevServer {

namespace PB = Core::PB;

namespace {

// Two 16-bit values in one word, mostly a current value below its limit: Pack(3, 5) is 3 + 5 *
// 65536 = 327683. The low value is masked so that it cannot spill into the high one.
constexpr std::uint32_t Pack(std::uint32_t low, std::uint32_t high) { return (low & 0xFFFFu) | (high << 16); }
// The opponent type of each slot in params3 (the promotion fight's rank over it).
constexpr std::uint64_t kSlotTypes[TournamentDesk::kOpponents] = {0, 1, 2, 4 | (3u << 8)};
// Indexed modulo the table's size, so any player number has a name; number 9 starts again at the
// first.
constexpr const char* kNames[] = {"Zhang Liao",  "Xu Huang", "Gan Ning", "Lu Bu",  "Ma Chao",
                                  "Huang Zhong", "Zhou Yu",  "Sima Yi",  "Guan Yu"};
constexpr std::uint32_t kPlayerBase = 40100;
// The other players of the stage-2 groups: 40200 + group * 100 + place.
constexpr std::uint32_t kGroupBase = 40200;
// Despite the name, these go to the generated players: the heroes shown for opponents, group
// members and finalists, and the first is the enemy hero in a battle.
constexpr std::uint32_t kOwnHeroes[] = {101, 102};
// Bits 20-22 of a report: the win bit, side 1 (attacked), a fight against a player.
constexpr std::uint64_t kWinBit = 1ull << 20;

// Builds the same player for the same number each time, so separate replies agree without storing
// anyone. Callers overwrite the id or name where the real lord or a group member stands in.
PB::CommonPlayerInfo Player(std::uint32_t n, std::uint32_t level) {
    PB::CommonPlayerInfo info;
    info.userId = kPlayerBase + n;
    info.name(kNames[n % std::size(kNames)]);
    info.server(std::string("S") + std::to_string(2 + n % 3));
    // Bits 0-1 hold n % 3, bit 2 holds n % 2 and the level starts at bit 10. For n = 5 at level 30
    // that is 2 + 4 + 30720 = 30726. Bits from 20 on stay clear at the levels used here, which
    // leaves room for the report flags added later.
    info.info = (n % 3) | (std::uint64_t{n % 2} << 2) | (std::uint64_t{level} << 10);
    info.battlePoint = 5000 + 700 * n;
    return info;
}

} // namespace

Reply TournamentDesk::Stage1Info(const State& state) const {
    PB::S_GlobalPVP_Stage1Info_0x710 info;
    info.group(state.group);
    info.score(Pack(state.score, kUpLevelScore));
    info.challenge(Pack(state.left, kChallenges));
    info.buycount(state.bought);
    info.battleCD(0);
    info.refresh(state.refreshes);
    return Reply::Of(info);
}

Reply TournamentDesk::OpponentList(const State& state) const {
    PB::S_GlobalPVP_Stage1Opponent_0x711 list;
    list.type = state.group < 4 ? 0 : 2;
    for (std::uint32_t slot = 0; slot < kOpponents; ++slot) {
        // Each refresh moves the window by kOpponents numbers: with four slots, slots 0-3 show
        // players 0-3 at first and players 4-7 after one refresh.
        PB::CommonPlayerInfo opponent = Player(slot + state.refreshes * kOpponents, 30 + slot);
        opponent.heroes = {kOwnHeroes[0], kOwnHeroes[1]};
        // Beaten marks belong to slots, not to players, so they hold only for the set of opponents
        // now on show.
        opponent.params2(state.beaten.count(slot) ? 1 : 0);
        opponent.params3(kSlotTypes[slot]);
        list.opponents.push_back(std::move(opponent));
    }
    return Reply::Of(list);
}

std::vector<Reply> TournamentDesk::Status(const std::string& user) {
    std::lock_guard lock(mutex_);
    // Creates the user's state with its starting values if there is none yet.
    users_[user];
    PB::S_GlobalPVP_Status_0x700 status;
    status.stage(Stage(user));
    status.change(false);
    status.newTerm(false);
    status.perticipate(true);
    status.opentime(0);
    return {Reply::Of(status)};
}

std::vector<Reply> TournamentDesk::Info(const std::string& user) {
    std::lock_guard lock(mutex_);
    State& state = users_[user];
    const std::uint32_t stage = Stage(user);
    if (stage == 3) return {Stage3Info(user, state)};
    return {stage == 2 ? Stage2Info(state) : Stage1Info(state)};
}

Reply TournamentDesk::Stage3Info(const std::string& user, const State& state) const {
    const Lord lord = lords_ ? lords_(user) : Lord{};
    PB::S_GlobalPVP_Stage3Info_0x730 info;
    info.stage(state.round);
    info.newReport(true);
    for (std::uint32_t place = 0; place < kFinalists; ++place) {
        PB::CommonPlayerInfo player = Player(place, 60);
        // The lord takes over the generated finalist at this place, keeping that player's level,
        // server and battle points. Without a player id the generated finalist stays.
        if (place == kOwnFinalPlace && lord.playerId != 0) {
            player.userId = lord.playerId;
            player.name(lord.name);
        }
        player.heroes = {kOwnHeroes[0], kOwnHeroes[1]};
        info.players.push_back(std::move(player));
        // Falls by 10 with each place, and the last finalist still has 10.
        info.scores.push_back(10 * (kFinalists - place));
    }
    info.attacktime(0);
    info.attackcount(state.attacks);
    info.championID(0);
    info.leftTime(kRoundSeconds);
    info.showChampion(false);
    return Reply::Of(info);
}

// Registration is always accepted and leaves the user's state as it was.
std::vector<Reply> TournamentDesk::Stage3Register() {
    PB::S_GlobalPVP_Stage3Register_0x731 reply;
    reply.result = 0;
    return {Reply::Of(reply)};
}

// Two fights of round 1: bit 0 of the attacker's params1 the win, the round above it.
std::vector<Reply> TournamentDesk::Stage3Reports(const std::string& user) {
    std::lock_guard lock(mutex_);
    users_[user];
    PB::S_GlobalPVP_Stage3Report_0x732 reports;
    for (std::uint32_t fight = 0; fight < 2; ++fight) {
        // Neighbours are paired: player 0 attacks 1, and player 2 attacks 3. With round 1 the
        // first fight's params1 is 3 (a win) and the second's is 2 (a loss).
        PB::CommonPlayerInfo attacker = Player(2 * fight, 60);
        // params1 rides in the info word from bit 20 on.
        attacker.info |= static_cast<std::uint64_t>((kFinalRound << 1) | (fight == 0 ? 1u : 0u)) << 20;
        attacker.params2(700 + fight);
        attacker.params3(1700000000u + fight * 600);
        reports.attacker.push_back(std::move(attacker));
        reports.defender.push_back(Player(2 * fight + 1, 60));
    }
    return {Reply::Of(reports)};
}

Reply TournamentDesk::Stage2Info(const State& state) const {
    PB::S_GlobalPVP_Stage2Info_0x720 info;
    info.group(kOwnGroup);
    info.stage(kRound);
    info.challenge(Pack(state.left2, kChallenges));
    info.buycount(0);
    info.battleCD(0);
    info.leftTime(kRoundSeconds);
    info.newReport(false);
    return Reply::Of(info);
}

// The order is filled on first use and kept from then on, because won fights swap entries in it.
// The reference points into the user's state, so it may be used only while the mutex is held.
std::vector<std::uint32_t>& TournamentDesk::OwnGroup(const std::string& user, State& state) {
    if (state.group2.empty()) {
        const Lord lord = lords_ ? lords_(user) : Lord{};
        for (std::uint32_t place = 0; place < kGroupPlayers; ++place)
            state.group2.push_back(place == kOwnPlace && lord.playerId != 0
                                       ? lord.playerId
                                       : kGroupBase + kOwnGroup * 100 + place);
    }
    return state.group2;
}

std::vector<Reply> TournamentDesk::Stage2Group(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_GlobalPVP_Stage2Group_0x721>(body);
    if (!request) return {};
    std::lock_guard lock(mutex_);
    State& state = users_[user];
    // Only this pairing of round and group has a stored order that fights can change; other
    // requests get a freshly generated group in plain place order.
    const bool own = request->stage == kRound && request->group == kOwnGroup;
    std::vector<std::uint32_t> ids;
    if (own) {
        ids = OwnGroup(user, state);
    } else {
        for (std::uint32_t place = 0; place < kGroupPlayers; ++place)
            ids.push_back(kGroupBase + request->group * 100 + place);
    }
    const Lord lord = lords_ ? lords_(user) : Lord{};
    PB::S_GlobalPVP_Stage2Group_0x721 group;
    group.group = request->group;
    group.stage = request->stage;
    for (std::uint32_t id : ids) {
        // The last two digits of a generated id are its starting place: group 3, place 7 has id
        // 40507, which gives player 7. Deriving the player from the id rather than from the
        // current place lets name and strength move along when two places are swapped.
        PB::CommonPlayerInfo player = Player(id % 100, 40);
        // Player sets an id from its own range, so the group id has to be put back.
        player.userId = id;
        if (id == lord.playerId && lord.playerId != 0) player.name(lord.name);
        player.heroes = {kOwnHeroes[0], kOwnHeroes[1]};
        group.players.push_back(std::move(player));
    }
    return {Reply::Of(group)};
}

std::vector<std::uint32_t> TournamentDesk::GroupOrder(const std::string& user) const {
    std::lock_guard lock(mutex_);
    // Looks up without creating a state. The result is empty for an unknown user and also until
    // the user's own group has been filled.
    const auto found = users_.find(user);
    return found == users_.end() ? std::vector<std::uint32_t>{} : found->second.group2;
}

// A won stage-2 fight swaps the places of the two players and tells the client of it.
std::vector<Reply> TournamentDesk::Stage2BattleEnded(const std::string& user, State& state,
                                                     std::uint32_t slot, bool won) {
    // The attempt is spent on a loss too, and the count stops at zero.
    if (state.left2 > 0) --state.left2;
    std::vector<Reply> replies;
    // Fills the group if the client never asked for it, so the swap has an order to work on.
    std::vector<std::uint32_t>& order = OwnGroup(user, state);
    const Lord lord = lords_ ? lords_(user) : Lord{};
    const auto own = std::find(order.begin(), order.end(), lord.playerId);
    // The slot came from the client's battle request, so it is checked against the group's size
    // before it is used as an index.
    if (won && own != order.end() && slot < order.size()) {
        const auto ownPlace = static_cast<std::uint32_t>(own - order.begin());
        std::swap(order[ownPlace], order[slot]);
        PB::S_GlobalPVP_Stage2RankChange_0x722 change;
        change.group = kOwnGroup;
        // Both fields are places, not ids. A lord at place 5 who beats place 2 sends 2 and 5, and
        // the loser now stands at 5.
        change.player1 = slot;
        change.player2 = ownPlace;
        replies.push_back(Reply::Of(change));
    }
    replies.push_back(Stage2Info(state));
    return replies;
}

std::vector<Reply> TournamentDesk::Quit() { return {Reply::Of(PB::S_GlobalPVP_Quit_0x701{})}; }

std::vector<Reply> TournamentDesk::AddSupport(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_GlobalPVP_AddSupport_0x702>(body);
    if (!request) return {};
    std::lock_guard lock(mutex_);
    State& state = users_[user];
    state.supported.push_back(request->playerid);
    PB::S_GlobalPVP_SupportList_0x702 reply;
    reply.result(0);
    // The whole list goes back, in the order the support was given, with the new target named
    // separately.
    reply.playerid = state.supported;
    reply.targetid(request->playerid);
    return {Reply::Of(reply)};
}

std::vector<Reply> TournamentDesk::Battle(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_GlobalPVP_Battle_0x703>(body);
    if (!request) return {};
    PB::S_GlobalPVP_Battle_0x703 answer;
    answer.result = 0;
    // Requested before the desk's mutex is taken; the lock below covers only the note of the
    // battle.
    PB::S_Battle_Request_0x210 battle = battles_.Request(user, kBattleType, {}, 25 + request->index);
    // One nearly beaten hero: the demo lord wins.
    PB::CommonBattleHeroAttr& attr = battle.enemyHeroAttrs.emplace_back();
    attr.heroId = kOwnHeroes[0];
    attr.heroUid = kOwnHeroes[0];
    attr.leftHP(1);
    battle.enemyLevel(10);
    battle.enemy = std::make_unique<PB::CommonPlayerInfo>(Player(request->index, 30));
    std::lock_guard lock(mutex_);
    // BattleEnded finds the slot again through this entry. No attempt is spent here, only when the
    // battle's end arrives.
    users_[user].battles[battle.battleNum] = request->index;
    std::fprintf(stderr, "vek-devserver: tournament battle %u for \"%s\" against slot %u\n", battle.battleNum,
                 user.c_str(), request->index);
    return {Reply::Of(answer), Reply::Of(battle)};
}

std::vector<Reply> TournamentDesk::BattleEnded(const std::string& user, const Bytes& body) {
    const auto end = PB::DecodeAs<PB::C_Battle_End_0x211>(body);
    if (!end) return {};
    std::lock_guard lock(mutex_);
    State& state = users_[user];
    const auto found = state.battles.find(end->battleNum);
    // A battle number that this desk did not hand to this user changes nothing and gets no reply.
    if (found == state.battles.end()) return {};
    const std::uint32_t slot = found->second;
    // Erasing the entry makes a battle count once: a second end with the same number finds
    // nothing. The slot is copied first because the erase invalidates the iterator.
    state.battles.erase(found);
    // Odd results such as 1 or 3 are wins, even ones such as 0 or 2 are losses.
    const bool won = end->result % 2 == 1;
    const std::uint32_t stage = Stage(user);
    if (stage == 2) return Stage2BattleEnded(user, state, slot, won);
    if (stage == 3) {
        PB::S_GlobalPVP_Stage3Result_0x733 result;
        // Taken before the round can advance below, so the result names the round the fight
        // belonged to, while the Stage3Info sent with it may already show the next.
        result.stage = state.round;
        result.win = won;
        if (state.attacks > 0) --state.attacks;
        // The round's last attack ends it: round 2 opens with its own attacks.
        if (state.attacks == 0 && state.round == kFinalRound) {
            ++state.round;
            state.attacks = kAttacks;
        }
        return {Reply::Of(result), Stage3Info(user, state)};
    }
    // Counted for wins and losses alike, and never below zero.
    if (state.left > 0) --state.left;
    // Sent after a loss as well, then with no items.
    PB::S_GlobalPVP_Stage1GetItem_0x715 items;
    if (won) {
        items.items = {ItemWord(kSilverItem, 300), ItemWord(ItemBook::kIronSword, 1)};
        state.beaten.insert(slot);
        // A slot outside the table earns the points of slot 0 instead of reading past the end.
        state.score += kSlotPoints[slot < kOpponents ? slot : 0];
        // Reaching the limit moves the user up one group and restarts the score at 0, so points
        // above the limit are not carried over. Group 4 is the top: there the score just keeps
        // adding up. The refresh count is untouched, so the same opponents come back unbeaten.
        if (state.score >= kUpLevelScore && state.group < 4) {
            ++state.group;
            state.score = 0;
            state.beaten.clear();
        }
    }
    PB::S_GlobalPVP_NewReport_0x704 report;
    report.replay = std::make_unique<PB::CommonPlayerInfo>(Player(slot, 30));
    report.replay->info |= won ? kWinBit : 0;
    // The report carries the battle's number in params2, next to the win bit in the info word.
    report.replay->params2(end->battleNum);
    return {Reply::Of(items), Reply::Of(report), Stage1Info(state)};
}

std::vector<Reply> TournamentDesk::Reports(const std::string& user) {
    std::lock_guard lock(mutex_);
    users_[user];
    PB::S_GlobalPVP_Reports_0x705 reports;
    for (std::uint32_t n = 0; n < 2; ++n) reports.replays.push_back(Player(n, 30));
    return {Reply::Of(reports)};
}

// Fixed sample players; no user state is read, so no lock is needed.
std::vector<Reply> TournamentDesk::History() {
    PB::S_GlobalPVP_History_0x706 history;
    for (std::uint32_t n = 0; n < kHallPlayers; ++n) history.list.push_back(Player(n, 60));
    return {Reply::Of(history)};
}

std::vector<Reply> TournamentDesk::SupportRank() {
    PB::S_GlobalPVP_SupportRank_0x707 rank;
    for (std::uint32_t n = 0; n < 3; ++n) {
        PB::CommonPlayerInfo player = Player(n, 50);
        player.params2(10 * (n + 1));
        rank.players.push_back(std::move(player));
    }
    return {Reply::Of(rank)};
}

std::vector<Reply> TournamentDesk::BuyCount(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_GlobalPVP_BuyCount_0x708>(body);
    if (!request) return {};
    std::lock_guard lock(mutex_);
    State& state = users_[user];
    PB::S_GlobalPVP_BuyCount_0x708 reply;
    // A purchase only gives back a spent attempt: with all of them left it is refused, and neither
    // count changes. It applies to the stage-1 attempts, not to those of stage 2.
    if (state.left >= kChallenges) {
        reply.result = kBuyRefused;
        return {Reply::Of(reply)};
    }
    state.left += 1;
    ++state.bought;
    reply.result = 0;
    reply.challenge(Pack(state.left, kChallenges));
    reply.buycount(state.bought);
    // Stage1Info follows so that the client's stage view shows the same counts as the reply.
    return {Reply::Of(reply), Stage1Info(state)};
}

std::vector<Reply> TournamentDesk::Opponents(const std::string& user) {
    std::lock_guard lock(mutex_);
    return {OpponentList(users_[user])};
}

std::vector<Reply> TournamentDesk::Refresh(const std::string& user) {
    std::lock_guard lock(mutex_);
    State& state = users_[user];
    ++state.refreshes;
    // The marks are kept by slot, so without this the new opponents would appear as already
    // beaten. Score and attempts stay as they are.
    state.beaten.clear();
    PB::S_GlobalPVP_Stage1Refresh_0x712 answer;
    answer.result = 0;
    return {Reply::Of(answer), OpponentList(state)};
}

std::vector<Reply> TournamentDesk::Vassals() {
    PB::S_GlobalPVP_Stage1Rank_0x713 vassals;
    for (std::uint32_t n = 4; n < 6; ++n) vassals.rank.push_back(Player(n, 20));
    return {Reply::Of(vassals)};
}

// A stage set through SetStage wins over the lord's level and holds for every user. It reads
// stage_ without locking and may call lords_, so that callback runs while the caller holds the
// mutex.
std::uint32_t TournamentDesk::Stage(const std::string& user) const {
    if (stage_) return *stage_;
    const Lord lord = lords_ ? lords_(user) : Lord{};
    return lord.level >= kFinalistLevel ? 3 : kStage;
}

void TournamentDesk::SetStage(std::uint32_t stage) {
    std::lock_guard lock(mutex_);
    stage_ = stage;
}

// Reads without creating a state: an unknown user gets the starting score. Group and
// ChallengesLeft work the same way with their own defaults.
std::uint32_t TournamentDesk::Score(const std::string& user) const {
    std::lock_guard lock(mutex_);
    const auto found = users_.find(user);
    return found == users_.end() ? kStartScore : found->second.score;
}

std::uint32_t TournamentDesk::Group(const std::string& user) const {
    std::lock_guard lock(mutex_);
    const auto found = users_.find(user);
    return found == users_.end() ? 0 : found->second.group;
}

std::uint32_t TournamentDesk::ChallengesLeft(const std::string& user) const {
    std::lock_guard lock(mutex_);
    const auto found = users_.find(user);
    return found == users_.end() ? kStartLeft : found->second.left;
}

} // namespace Vek::DevServer
