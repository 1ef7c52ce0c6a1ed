/*
 * Answers the second tournament's requests by mixing computed stock players with what one user has
 * done so far: scores, beaten targets, open battles and bets. Attack obtains a battle from the
 * battle desk and files its number with the target; BattleEnded finds that number again, books the
 * outcome and sends the sub-group anew through SubGroupReply and Players. Methods that touch
 * users_ take mutex_ themselves, while those two helpers expect the caller to hold it. Replies
 * built from constants and the request alone need no lock.
 */
#include "tools/devserver/game/TournamentExDesk.h"

#include "proto/C_Battle_End_0x211.h"
#include "proto/C_Globalpvpex_AddSupport_0x752.h"
#include "proto/C_Globalpvpex_Attack_0x748.h"
#include "proto/C_Globalpvpex_Report_0x742.h"
#include "proto/C_Globalpvpex_SubGroupInfo_0x746.h"
#include "proto/C_Globalpvpex_SupportRank_0x750.h"
#include "proto/Codec.h"
#include "proto/S_Globalpvpex_Attack_0x748.h"
#include "proto/S_Globalpvpex_History_0x755.h"
#include "proto/S_Globalpvpex_Register_0x743.h"
#include "proto/S_Globalpvpex_Report_0x742.h"
#include "proto/S_Globalpvpex_SubGroupExit_0x747.h"
#include "proto/S_Globalpvpex_SubGroupInfo_0x746.h"
#include "proto/S_Globalpvpex_SupportList_0x752.h"
#include "proto/S_Globalpvpex_SupportRank_0x750.h"

#include <algorithm>
#include <cstdio>

namespace Vek::DevServer {

namespace PB = Core::PB;

namespace {

// Picked by (group word + place) modulo the table size, so up to eight consecutive places in one
// group get different names. Changing the table's length renames the stock players.
constexpr const char* kExNames[] = {"Cao Ren", "Xiahou Dun", "Taishi Ci", "Zhao Yun",
                                    "Lu Meng", "Dian Wei",   "Pang De",   "Wei Yan"};
// The other players: 40500 + group word * 10 + place.
constexpr std::uint32_t kExPlayerBase = 40500;
// Each player built here shows both heroes; the first is also the enemy hero that Attack puts into
// its battle.
constexpr std::uint32_t kHeroKeys[] = {101, 102};
constexpr std::uint32_t kLevel = 30;
constexpr std::uint64_t kRoseItem = 20301;
constexpr std::uint32_t kRankedPlayers = 9;

// Derives a whole player from n, so the same n looks alike in each reply. For n = 5 the server is
// S4, the battle points are 8500 and the info word is 2 | 1 << 2 | 30 << 10 = 30726.
PB::CommonPlayerInfo Player(std::uint32_t id, const std::string& name, std::uint32_t n) {
    PB::CommonPlayerInfo info;
    info.userId = id;
    info.name(name);
    info.server(std::string("S") + std::to_string(2 + n % 3));
    info.info = (n % 3) | (std::uint64_t{n % 2} << 2) | (std::uint64_t{kLevel} << 10);
    info.battlePoint = 6000 + 500 * n;
    info.heroes.assign(std::begin(kHeroKeys), std::end(kHeroKeys));
    return info;
}

// The id depends on group and place alone, which lets state.beaten recognise a target without
// storing its group. Word 0x0101 (257) at place 1 gives 40500 + 2570 + 1 = 43071. Places must stay
// below 10, or the ids run into those of the next group word.
PB::CommonPlayerInfo Other(std::uint32_t groupWord, std::uint32_t place) {
    return Player(kExPlayerBase + groupWord * 10 + place, kExNames[(groupWord + place) % std::size(kExNames)],
                  place);
}

} // namespace

PB::S_Globalpvpex_Status_0x740 TournamentExDesk::Status(std::uint32_t stageWord, std::uint32_t term,
                                                        bool battling) {
    PB::S_Globalpvpex_Status_0x740 status;
    status.stage = stageWord;
    status.newTerm(false);
    status.perticipate(true);
    status.groupId(kOwnGroupWord);
    status.battlestatus(battling);
    status.period(term);
    return status;
}

// An empty lords_ would throw when called, so it is tested first; without a lord the level is 0
// and the user hears the betting phase. Level 30 is the first to hear the battle phase. No user
// state is read, hence no lock.
Reply TournamentExDesk::LoginStatus(const std::string& user) const {
    const Lord lord = lords_ ? lords_(user) : Lord{};
    return Reply::Of(Status(kStageWord, kTerm, lord.level >= kBattlingLevel));
}

// Positions count from 1 to 15, and a value outside that range matches nothing. The own lord may
// hold several positions at once, one for each entry given.
PB::S_Globalpvpex_Stage2Info_0x745 TournamentExDesk::FinalBracket(
    std::uint32_t ownId, const std::vector<std::uint32_t>& positions) {
    PB::S_Globalpvpex_Stage2Info_0x745 bracket;
    for (std::uint32_t p = 1; p <= 15; ++p) {
        const bool own = std::find(positions.begin(), positions.end(), p) != positions.end();
        // Ids, names and genders are parallel lists: each pass must push exactly one entry to all
        // three, or the later positions shift.
        bracket.playerIds.push_back(own ? ownId : kExPlayerBase + 500 + p);
        bracket.playerName.push_back(own ? std::string("me") : kExNames[p % std::size(kExNames)]);
        bracket.gender.push_back(p % 2);
    }
    bracket.leftTime(600);
    return bracket;
}

PB::S_Globalpvpex_FlowerItem_0x753 TournamentExDesk::FlowerItems() {
    PB::S_Globalpvpex_FlowerItem_0x753 items;
    // The item id fills the low 16 bits and the 5 starts at bit 16: 20301 + 5 * 65536 = 347981. An
    // id above 65535 would run into the upper part.
    items.items.push_back(kRoseItem | (std::uint64_t{5} << 16));
    return items;
}

// Needs mutex_ held, since state lives in users_. lords_ is therefore called under the lock and
// must not call back into a locking method of this desk, as the mutex is not recursive.
std::vector<PB::CommonPlayerInfo> TournamentExDesk::Players(const std::string& user, const State& state,
                                                            std::uint32_t groupWord) const {
    std::vector<PB::CommonPlayerInfo> players;
    const Lord lord = lords_ ? lords_(user) : Lord{};
    // Place 0 goes to the own lord only in the own group and only with a nonzero id; otherwise a
    // stock player stands there too.
    for (std::uint32_t place = 0; place < kPlayers; ++place) {
        PB::CommonPlayerInfo info = place == 0 && groupWord == kOwnGroupWord && lord.playerId != 0
                                        ? Player(lord.playerId, lord.name, 0)
                                        : Other(groupWord, place);
        const auto score = state.scores.find(info.userId);
        // A player without a booked score shows ten points per place, so places 1 to 5 show 10 to
        // 50 and a fresh own lord shows 0. A booked score replaces that default.
        info.params2(score == state.scores.end() ? 10 * place : score->second);
        const bool own = info.userId == lord.playerId;
        // 1 marks a player who can still be attacked; the own lord and the targets already in
        // state.beaten get 0.
        info.params3(own || state.beaten.count(info.userId) ? 0 : 1);
        players.push_back(std::move(info));
    }
    return players;
}

// Both kinds of reply carry the complete player list; they differ in isInit and in the cool-down,
// which is set only when full is true. Call with mutex_ held.
Reply TournamentExDesk::SubGroupReply(const std::string& user, const State& state, std::uint32_t groupWord,
                                      bool full) const {
    PB::S_Globalpvpex_SubGroupInfo_0x746 reply;
    reply.groupId = groupWord;
    reply.players = Players(user, state, groupWord);
    reply.isInit = full;
    if (full) reply.battleCD(0);
    return Reply::Of(reply);
}

std::vector<Reply> TournamentExDesk::Enter(const std::string& user) {
    std::lock_guard lock(mutex_);
    // The first access creates the user's empty state, so a newcomer gets two empty lists.
    const State& state = users_[user];
    PB::S_Globalpvpex_SupportList_0x752 lists;
    lists.result(kSupportBoth);
    lists.supportList = state.quiz;
    lists.flowerList = state.flowers;
    return {Reply::Of(lists)};
}

// A body that does not decode yields no reply at all. A group word other than kOwnGroupWord gets
// six stock players and no own lord.
std::vector<Reply> TournamentExDesk::SubGroup(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Globalpvpex_SubGroupInfo_0x746>(body);
    if (!request) return {};
    std::lock_guard lock(mutex_);
    return {SubGroupReply(user, users_[user], request->groupId, true)};
}

// The accepting answer goes out ahead of the battle it announces. The target id serves both as the
// enemy shown and as the key booked when the battle ends.
std::vector<Reply> TournamentExDesk::Attack(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Globalpvpex_Attack_0x748>(body);
    if (!request) return {};
    PB::S_Globalpvpex_Attack_0x748 answer;
    answer.result = 0;
    PB::S_Battle_Request_0x210 battle = battles_.Request(user, kBattleType, {}, 30);
    // One nearly beaten hero: the demo lord wins.
    PB::CommonBattleHeroAttr& attr = battle.enemyHeroAttrs.emplace_back();
    attr.heroId = kHeroKeys[0];
    attr.heroUid = kHeroKeys[0];
    attr.leftHP(1);
    battle.enemyLevel(10);
    battle.enemy = std::make_unique<PB::CommonPlayerInfo>(Player(request->targetId, "rival", 1));
    // Taken only now so that the battle desk is not called under this mutex. The number is filed
    // before the replies are returned, so the end report finds it.
    std::lock_guard lock(mutex_);
    users_[user].battles[battle.battleNum] = request->targetId;
    std::fprintf(stderr, "vek-devserver: second tournament battle %u for \"%s\" against %u\n",
                 battle.battleNum, user.c_str(), request->targetId);
    return {Reply::Of(answer), Reply::Of(battle)};
}

// Returns nothing for a battle number that this desk did not file for the user, so ends of other
// battles pass through without effect.
std::vector<Reply> TournamentExDesk::BattleEnded(const std::string& user, const Bytes& body) {
    const auto end = PB::DecodeAs<PB::C_Battle_End_0x211>(body);
    if (!end) return {};
    std::lock_guard lock(mutex_);
    State& state = users_[user];
    const auto found = state.battles.find(end->battleNum);
    if (found == state.battles.end()) return {};
    // The target counts as beaten whatever the result; only the score depends on a win. It is read
    // before the erase, which invalidates the iterator and also makes a second report of the same
    // battle find nothing.
    state.beaten.insert(found->second);
    state.battles.erase(found);
    const Lord lord = lords_ ? lords_(user) : Lord{};
    // An odd result is a win. The entry starts at 0, so two wins show 3 and then 6 points; without
    // a lord id there is no row to credit.
    if (end->result % 2 == 1 && lord.playerId != 0) state.scores[lord.playerId] += kWinPoints;
    return {SubGroupReply(user, state, kOwnGroupWord, false)};
}

std::vector<Reply> TournamentExDesk::Reports(const Bytes& body) const {
    const auto request = PB::DecodeAs<PB::C_Globalpvpex_Report_0x742>(body);
    PB::S_Globalpvpex_Report_0x742 reply;
    // A body that does not decode falls back to the own sub-group instead of going unanswered.
    const std::uint32_t word = request ? request->groupId : kOwnGroupWord;
    for (std::uint32_t fight = 0; fight < 2; ++fight) {
        // Fight 0 sets place 1 against place 3, fight 1 place 2 against place 4. params2 and
        // params3 do not hold the score and attack flag here that Players puts in them.
        PB::CommonPlayerInfo attacker = Other(word, fight + 1);
        attacker.params2(900 + fight);
        attacker.params3(1700000000 + 60 * fight);
        reply.attacker.push_back(std::move(attacker));
        reply.defender.push_back(Other(word, fight + 3));
    }
    return {Reply::Of(reply)};
}

std::vector<Reply> TournamentExDesk::SupportRank(const Bytes& body) const {
    const auto request = PB::DecodeAs<PB::C_Globalpvpex_SupportRank_0x750>(body);
    PB::S_Globalpvpex_SupportRank_0x750 reply;
    reply.type = request ? request->type : 0;
    // More players than the ranking's window shows at once.
    for (std::uint32_t rank = 0; rank < kRankedPlayers; ++rank) {
        PB::CommonPlayerInfo player = Other(kOwnGroupWord, rank + 1);
        // The first place has a five-digit value, the others fall from 80 to 10. The subtraction
        // is unsigned, so a rank above 9 would wrap to a huge number.
        player.params2(rank == 0 ? 12345 : 90 - 10 * rank);
        reply.players.push_back(std::move(player));
    }
    return {Reply::Of(reply)};
}

// Type 0 is added to the quiz list, any other type to the flowers. Entries are appended as they
// come, so a target chosen twice is listed twice. The reply returns both lists in full, the same
// message as Enter sends.
std::vector<Reply> TournamentExDesk::AddSupport(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Globalpvpex_AddSupport_0x752>(body);
    if (!request) return {};
    std::lock_guard lock(mutex_);
    State& state = users_[user];
    (request->type == 0 ? state.quiz : state.flowers).push_back(request->targetId);
    PB::S_Globalpvpex_SupportList_0x752 lists;
    lists.result(kSupportBoth);
    lists.supportList = state.quiz;
    lists.flowerList = state.flowers;
    return {Reply::Of(lists)};
}

std::vector<Reply> TournamentExDesk::History() const {
    PB::S_Globalpvpex_History_0x755 reply;
    // Eight consecutive places use each name once, starting with Dian Wei, with ids 78950 to
    // 78957.
    for (std::uint32_t n = 0; n < 8; ++n) reply.list.push_back(Other(0x0F05, n));
    return {Reply::Of(reply)};
}

// Nothing is recorded, so registering changes no later reply.
std::vector<Reply> TournamentExDesk::Register() const {
    return {Reply::Of(PB::S_Globalpvpex_Register_0x743{})};
}

std::vector<Reply> TournamentExDesk::SubGroupExit() const {
    return {Reply::Of(PB::S_Globalpvpex_SubGroupExit_0x747{})};
}

// Looks up with find so that asking creates no state. It knows booked points only: a stock player
// at place 2 is listed with 20 points but gives 0 here.
std::uint32_t TournamentExDesk::Score(const std::string& user, std::uint32_t playerId) const {
    std::lock_guard lock(mutex_);
    const auto state = users_.find(user);
    if (state == users_.end()) return 0;
    const auto score = state->second.scores.find(playerId);
    return score == state->second.scores.end() ? 0 : score->second;
}

} // namespace Vek::DevServer
