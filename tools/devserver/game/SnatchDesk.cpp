/*
 * Answers the snatch requests and keeps a small state per user, made with its defaults when a
 * request first touches that user. The opponent and the awards are not stored: they are rebuilt
 * from the state's flag and level, so each reply shows the same ones until the state moves on.
 * Challenge notes the number of the battle it starts, and BattleEnded accepts an end just for a
 * number noted there. Refresh and an accepted end raise the version, which Info compares with the
 * one the client names. Bodies are decoded before the lock, and one that cannot be decoded gets no
 * reply and changes nothing.
 */
#include "tools/devserver/game/SnatchDesk.h"

#include "proto/C_Battle_End_0x211.h"
#include "proto/C_Nsnatch_Info_0x554.h"
#include "proto/C_Snatch_Request_0x552.h"
#include "proto/C_Story_Squad_0xA43.h"
#include "proto/Codec.h"
#include "proto/S_Nsnatch_RefreshRes_0x555.h"
#include "proto/S_Nsnatch_RequestRes_0x556.h"
#include "proto/S_Nsnatch_Res_0x554.h"
#include "proto/S_Nsnatch_Reward_0x557.h"
#include "proto/S_Snatch_RefreshRes_0x551.h"
#include "proto/S_Snatch_RequestRes_0x552.h"
#include "proto/S_Story_Squad_0xA43.h"
#include "tools/devserver/game/ItemBook.h"

#include <cstdio>

namespace Vek::DevServer {

namespace PB = Core::PB;

namespace {

// Level 30, a woman (bit 12), realm 2 (bits 13-14), formation 1 (bits 16-31).
constexpr std::uint32_t kNpcInfo = 30u | (1u << 12) | (2u << 13) | (1u << 16);
// Packed like kNpcInfo: level 42, bit 12 clear, realm 1, formation 1.
constexpr std::uint32_t kPlayerInfo = 42u | (1u << 13) | (1u << 16);
constexpr std::uint32_t kPlayerHeroes[] = {101, 102};

// Builds the opponent from the flag alone, so Info and Refresh describe the same one as long as
// the flag stands. The computer opponent carries the legion id as its player id and lists no
// heroes.
std::unique_ptr<PB::NsnatchHeroBase> Opponent(bool npc) {
    auto opponent = std::make_unique<PB::NsnatchHeroBase>();
    opponent->isNpc = npc;
    if (npc) {
        opponent->info = kNpcInfo;
        opponent->playerId = SnatchDesk::kNpcLegion;
        opponent->name = std::string();
        opponent->battlepoint = 1200;
        return opponent;
    }
    opponent->info = kPlayerInfo;
    opponent->playerId = 30077;
    opponent->name = std::string("Cao Ren");
    opponent->battlepoint = 5400;
    for (const std::uint32_t hero : kPlayerHeroes) {
        PB::CommonBattleHeroAttr& attr = opponent->enemyHeroAttrs.emplace_back();
        attr.heroId = hero;
        attr.heroUid = hero;
    }
    return opponent;
}

// Level 0 gives 500 silver and one sword, level 3 gives 800 silver and one sword. Info and
// BattleEnded share this, so a win pays what was on offer at that level.
std::vector<std::uint64_t> Awards(std::uint32_t level) {
    return {ItemWord(kSilverItem, 500 + 100 * level), ItemWord(ItemBook::kIronSword, 1)};
}

} // namespace

std::vector<Reply> SnatchDesk::Info(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Nsnatch_Info_0x554>(body);
    if (!request) return {};
    std::lock_guard lock(mutex_);
    const State& state = users_[user];
    PB::S_Nsnatch_Res_0x554 reply;
    // A new user is at version 7: a client naming 0 is answered 7, one naming 7 is answered 0. The
    // other fields are filled in both cases.
    reply.heroVer = request->heroVer == state.version ? 0 : state.version;
    reply.snatchInfos = Opponent(state.npc);
    reply.level = state.level;
    reply.award = Awards(state.level);
    std::fprintf(stderr, "vek-devserver: snatch record for \"%s\" named version %u, answered %u\n",
                 user.c_str(), request->heroVer, reply.heroVer);
    return {Reply::Of(reply)};
}

std::vector<Reply> SnatchDesk::Refresh(const std::string& user) {
    std::lock_guard lock(mutex_);
    State& state = users_[user];
    // The flag flips, so a second refresh in a row brings the computer opponent back. The level
    // stays as it was.
    state.npc = !state.npc;
    // Without a new version Info would still confirm a client's copy of the previous opponent.
    ++state.version;
    PB::S_Snatch_RefreshRes_0x551 answer;
    answer.result = 0;
    PB::S_Nsnatch_RefreshRes_0x555 fresh;
    fresh.result = 0;
    fresh.heroVer(state.version);
    fresh.snatchFreshinfos = Opponent(state.npc);
    return {Reply::Of(answer), Reply::Of(fresh)};
}

std::vector<Reply> SnatchDesk::Challenge(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Snatch_Request_0x552>(body);
    if (!request) return {};
    std::unique_lock lock(mutex_);
    // The flag is copied because the lock is released for the call into the battle desk, and a
    // refresh may flip it meanwhile. The battle then keeps the opponent read here.
    const bool npc = users_[user].npc;
    lock.unlock();
    std::vector<std::uint32_t> para;
    if (npc) para.push_back(kNpcLegion);
    PB::S_Battle_Request_0x210 battle = battles_.Request(user, kBattleType, para, 55);
    lock.lock();
    // The presence of the number is what BattleEnded tests, not the value. It is noted before the
    // replies go out, so an end sent in answer to them finds it.
    users_[user].battles[battle.battleNum] = true;
    PB::S_Snatch_RequestRes_0x552 answer;
    answer.result = 0;
    answer.battleNum = battle.battleNum;
    // The one-opponent snatch's own answer, which the daily board follows.
    PB::S_Nsnatch_RequestRes_0x556 taken;
    taken.result = 0;
    taken.battleNum = battle.battleNum;
    std::fprintf(stderr, "vek-devserver: snatch battle %u for \"%s\" (cell %u)\n", battle.battleNum,
                 user.c_str(), request->para);
    return {Reply::Of(answer), Reply::Of(taken), Reply::Of(battle)};
}

std::vector<Reply> SnatchDesk::BattleEnded(const std::string& user, const Bytes& body) {
    const auto end = PB::DecodeAs<PB::C_Battle_End_0x211>(body);
    if (!end) return {};
    std::lock_guard lock(mutex_);
    State& state = users_[user];
    // Erasing is both the test and the removal: a number not noted here, or one already reported,
    // erases nothing and ends without a reward.
    if (state.battles.erase(end->battleNum) == 0) return {};
    // The demo battle reports a win as stars * 4 + 1, a loss as 0.
    const bool won = end->result % 2 == 1;
    PB::S_Nsnatch_Reward_0x557 reward;
    // The awards are taken before the level rises: a win at level 0 names 500 silver and moves to
    // level 1, where the next offer is 600. A three-star win reports 13, which is odd; a loss
    // leaves the items empty and the level alone.
    if (won) {
        reward.items = Awards(state.level);
        ++state.level;
    }
    // Win or loss, the record changes version and returns to the computer opponent, so the next
    // Info does not confirm the old copy.
    ++state.version;
    state.npc = true;
    reward.level = state.level;
    reward.heroVer(state.version);
    reward.info = Opponent(true);
    return {Reply::Of(reward)};
}

std::vector<Reply> SnatchDesk::StorySquad(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Story_Squad_0xA43>(body);
    if (!request) return {};
    std::lock_guard lock(mutex_);
    // One squad word is kept per user, whatever the map: the map id is echoed but not stored, and
    // a later squad replaces the earlier one.
    users_[user].squad = request->squads;
    PB::S_Story_Squad_0xA43 reply;
    reply.result = 0;
    reply.mapId = request->mapId;
    reply.squads = request->squads;
    return {Reply::Of(reply)};
}

// Looks the user up without creating a record, which operator[] would do. An unknown user reads as
// 0, the same as a new record.
std::uint32_t SnatchDesk::Level(const std::string& user) const {
    std::lock_guard lock(mutex_);
    const auto found = users_.find(user);
    return found == users_.end() ? 0 : found->second.level;
}

std::uint64_t SnatchDesk::Squad(const std::string& user) const {
    std::lock_guard lock(mutex_);
    const auto found = users_.find(user);
    return found == users_.end() ? 0 : found->second.squad;
}

} // namespace Vek::DevServer
