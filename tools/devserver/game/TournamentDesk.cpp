#include "tools/devserver/game/TournamentDesk.h"

#include "proto/C_Battle_End_0x211.h"
#include "proto/C_GlobalPVP_AddSupport_0x702.h"
#include "proto/C_GlobalPVP_Battle_0x703.h"
#include "proto/C_GlobalPVP_BuyCount_0x708.h"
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
#include "proto/S_GlobalPVP_Status_0x700.h"
#include "proto/S_GlobalPVP_SupportList_0x702.h"
#include "proto/S_GlobalPVP_SupportRank_0x707.h"

#include <cstdio>

namespace Vek::DevServer {

namespace PB = Core::PB;

namespace {

constexpr std::uint32_t Pack(std::uint32_t low, std::uint32_t high) { return (low & 0xFFFFu) | (high << 16); }
constexpr std::uint64_t ItemWord(std::uint32_t item, std::uint32_t count) {
    return item | (static_cast<std::uint64_t>(count) << 16);
}
constexpr std::uint32_t kSilver = 2, kIronSword = 2001;
// The opponent type of each slot in params3 (the promotion fight's rank over it).
constexpr std::uint64_t kSlotTypes[TournamentDesk::kOpponents] = {0, 1, 2, 4 | (3u << 8)};
constexpr const char* kNames[] = {"Zhang Liao",  "Xu Huang", "Gan Ning", "Lu Bu",  "Ma Chao",
                                  "Huang Zhong", "Zhou Yu",  "Sima Yi",  "Guan Yu"};
constexpr std::uint32_t kPlayerBase = 40100;
constexpr std::uint32_t kOwnHeroes[] = {101, 102};
// Bits 20-22 of a report: the win bit, side 1 (attacked), a fight against a player.
constexpr std::uint64_t kWinBit = 1ull << 20;

PB::CommonPlayerInfo Player(std::uint32_t n, std::uint32_t level) {
    PB::CommonPlayerInfo info;
    info.userId = kPlayerBase + n;
    info.name(kNames[n % std::size(kNames)]);
    info.server(std::string("S") + std::to_string(2 + n % 3));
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
        PB::CommonPlayerInfo opponent = Player(slot + state.refreshes * kOpponents, 30 + slot);
        opponent.heroes = {kOwnHeroes[0], kOwnHeroes[1]};
        opponent.params2(state.beaten.count(slot) ? 1 : 0);
        opponent.params3(kSlotTypes[slot]);
        list.opponents.push_back(std::move(opponent));
    }
    return Reply::Of(list);
}

std::vector<Reply> TournamentDesk::Status(const std::string& user) {
    std::lock_guard lock(mutex_);
    users_[user];
    PB::S_GlobalPVP_Status_0x700 status;
    status.stage(stage_);
    status.change(false);
    status.newTerm(false);
    status.perticipate(true);
    status.opentime(0);
    return {Reply::Of(status)};
}

std::vector<Reply> TournamentDesk::Info(const std::string& user) {
    std::lock_guard lock(mutex_);
    return {Stage1Info(users_[user])};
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
    reply.playerid = state.supported;
    reply.targetid(request->playerid);
    return {Reply::Of(reply)};
}

std::vector<Reply> TournamentDesk::Battle(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_GlobalPVP_Battle_0x703>(body);
    if (!request) return {};
    PB::S_GlobalPVP_Battle_0x703 answer;
    answer.result = 0;
    PB::S_Battle_Request_0x210 battle = battles_.Request(user, kBattleType, {}, 25 + request->index);
    // One nearly beaten hero: the demo lord wins.
    PB::CommonBattleHeroAttr& attr = battle.enemyHeroAttrs.emplace_back();
    attr.heroId = kOwnHeroes[0];
    attr.heroUid = kOwnHeroes[0];
    attr.leftHP(1);
    battle.enemyLevel(10);
    battle.enemy = std::make_unique<PB::CommonPlayerInfo>(Player(request->index, 30));
    std::lock_guard lock(mutex_);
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
    if (found == state.battles.end()) return {};
    const std::uint32_t slot = found->second;
    state.battles.erase(found);
    const bool won = end->result % 2 == 1;
    if (state.left > 0) --state.left;
    PB::S_GlobalPVP_Stage1GetItem_0x715 items;
    if (won) {
        items.items = {ItemWord(kSilver, 300), ItemWord(kIronSword, 1)};
        state.beaten.insert(slot);
        state.score += kSlotPoints[slot < kOpponents ? slot : 0];
        if (state.score >= kUpLevelScore && state.group < 4) {
            ++state.group;
            state.score = 0;
            state.beaten.clear();
        }
    }
    PB::S_GlobalPVP_NewReport_0x704 report;
    report.replay = std::make_unique<PB::CommonPlayerInfo>(Player(slot, 30));
    report.replay->info |= won ? kWinBit : 0;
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
    if (state.left >= kChallenges) {
        reply.result = kBuyRefused;
        return {Reply::Of(reply)};
    }
    state.left += 1;
    ++state.bought;
    reply.result = 0;
    reply.challenge(Pack(state.left, kChallenges));
    reply.buycount(state.bought);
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

void TournamentDesk::SetStage(std::uint32_t stage) {
    std::lock_guard lock(mutex_);
    stage_ = stage;
}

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
