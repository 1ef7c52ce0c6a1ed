/*
 * Runs the firework fortress event: it starts fights against guards, turns won battles into beaten
 * guards and cleared fortresses, and grants rank rewards. Fight gets a battle from the battle desk
 * and files its number with the target; BattleEnded finds the target by that number, so only
 * battles begun here count. Progress is kept per user, while the list of passers is shared by all
 * users. A request body that cannot be decoded gets an empty list of replies.
 */
#include "tools/devserver/game/FireworkDesk.h"

#include "proto/C_ActDungeon_Battle_0x962.h"
#include "proto/C_ActDungeon_GetRankAward_0x965.h"
#include "proto/C_ActDungeon_SingleCityInfo_0x960.h"
#include "proto/C_Battle_End_0x211.h"
#include "proto/Codec.h"
#include "proto/S_ActDungeon_BattleRes_0x962.h"
#include "proto/S_ActDungeon_BattleSuccessAward_0x966.h"
#include "proto/S_ActDungeon_InfoRes_0x961.h"
#include "proto/S_ActDungeon_RankAwardRes_0x965.h"
#include "proto/S_ActDungeon_RankInfoRes_0x963.h"
#include "proto/S_ActDungeon_RankNewInfo_0x964.h"
#include "proto/S_ActDungeon_SingleCityInfoRes_0x960.h"
#include "proto/S_ActDungeon_StateInform_0x967.h"
#include "tools/devserver/game/ItemBook.h"

#include <cstdio>

namespace Vek::DevServer {

namespace PB = Core::PB;

namespace {

// A guard's flags start at bit 20 of its info word: bit 0 beaten, bit 1 a computer guard.
constexpr std::uint64_t kBeatenFlag = 1ull << 20, kComputerFlag = 2ull << 20;

} // namespace

std::vector<Reply> FireworkDesk::LoginReplies(const std::string& user) {
    std::lock_guard lock(mutex_);
    // Looking the user up with [] creates the starting state on first use, so no separate sign-up
    // step is needed.
    const State& state = users_[user];
    PB::S_ActDungeon_StateInform_0x967 open;
    open.state = 0;
    PB::S_ActDungeon_InfoRes_0x961 progress;
    progress.state = 0;
    progress.cityid.assign(state.cleared.begin(), state.cleared.end());
    progress.awardState = state.awardState;
    progress.count = static_cast<std::uint32_t>(passers_.size());
    return {Reply::Of(open), Reply::Of(progress)};
}

std::vector<Reply> FireworkDesk::CityInfo(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_ActDungeon_SingleCityInfo_0x960>(body);
    if (!request) return {};
    std::lock_guard lock(mutex_);
    const State& state = users_[user];
    PB::S_ActDungeon_SingleCityInfoRes_0x960 reply;
    reply.result = 0;
    reply.cityid = request->cityid;
    const auto beaten = state.beaten.find(request->cityid);
    // Fortress 0 has no guards: the condition ends the loop at once and playerInfo stays empty.
    for (std::uint32_t guard = 0; request->cityid != 0 && guard < kGuards; ++guard) {
        PB::CommonPlayerInfo& info = reply.playerInfo.emplace_back();
        info.userId = 101 + guard; // a computer guard names its hero
        info.name("Guard " + std::to_string(guard + 1));
        const bool down = beaten != state.beaten.end() && beaten->second.count(guard) > 0;
        // Both flags can be set together: guard 1 of fortress 1 starts as 0x300000, a guard not
        // yet beaten is 0x200000.
        info.info = kComputerFlag | (down ? kBeatenFlag : 0);
        info.battlePoint = 1000 * (request->cityid + 1);
    }
    reply.items = {ItemWord(2, 100 * (request->cityid + 1))};
    reply.maxBp = 1500 * (request->cityid + 1);
    return {Reply::Of(reply)};
}

std::vector<Reply> FireworkDesk::Fight(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_ActDungeon_Battle_0x962>(body);
    if (!request) return {};
    // The request packs the fortress in the low byte and the guard above it: 0x0102 is guard 1 of
    // fortress 2.
    const std::uint32_t fortress = request->opponent & 0xFF, guard = request->opponent >> 8;
    std::unique_lock lock(mutex_);
    PB::S_ActDungeon_BattleRes_0x962 reply;
    // Only a cleared fortress is closed to fights; a single beaten guard may be fought again until
    // then.
    if (fortress == 0 || fortress > kLastFortress || guard >= kGuards ||
        users_[user].cleared.count(fortress)) {
        reply.result = kRefused;
        return {Reply::Of(reply)};
    }
    reply.result = 0;
    // The lock is released while the battle desk works, so this desk's mutex is not held during
    // its call. The user's state is looked up afresh afterwards.
    lock.unlock();
    PB::S_Battle_Request_0x210 battle = battles_.Request(user, kBattleType, {kLegion}, fortress);
    lock.lock();
    // Packed the other way round from the request: guard 1 of fortress 2 is stored as 0x0201.
    // BattleEnded unpacks this form and sends it on as the award's pos.
    users_[user].battles[battle.battleNum] = fortress << 8 | guard;
    return {Reply::Of(reply), Reply::Of(battle)};
}

std::vector<Reply> FireworkDesk::BattleEnded(const std::string& user, const Bytes& body) {
    const auto end = PB::DecodeAs<PB::C_Battle_End_0x211>(body);
    if (!end) return {};
    std::lock_guard lock(mutex_);
    State& state = users_[user];
    const auto found = state.battles.find(end->battleNum);
    // A battle number not filed by Fight for this user changes nothing and gets no reply.
    if (found == state.battles.end()) return {};
    const std::uint32_t pos = found->second, fortress = pos >> 8, guard = pos & 0xFF;
    // Erased before the result is looked at, so a fight is used up by a loss as well, and a
    // repeated end of the same battle finds nothing. Wins are odd, for example 3 * 4 + 1 = 13 for
    // three stars.
    state.battles.erase(found);
    // The demo battle reports a win as stars * 4 + 1, a loss as 0.
    if (end->result % 2 != 1) return {};
    std::set<std::uint32_t>& beaten = state.beaten[fortress];
    beaten.insert(guard);
    PB::S_ActDungeon_BattleSuccessAward_0x966 award;
    award.pos = pos;
    std::vector<Reply> replies;
    // The guards are a set, so beating one twice counts once. On fortress 1, where guard 1 starts
    // as beaten, a single win over guard 0 clears it. Until the fortress is cleared the award goes
    // out without items.
    if (beaten.size() >= kGuards) {
        state.cleared.insert(fortress);
        award.items = {ItemWord(2, 100 * (fortress + 1)), ItemWord(2001, 1)};
        std::fprintf(stderr, "vek-devserver: firework fortress %u cleared by \"%s\"\n", fortress,
                     user.c_str());
    }
    replies.push_back(Reply::Of(award));
    if (fortress == kLastFortress && beaten.size() >= kGuards) {
        passers_.push_back(user);
        PB::S_ActDungeon_RankNewInfo_0x964 passer;
        passer.playerName = user;
        // The new passer's place in the list: with the two demo names ahead, the first user to get
        // through is sent 3.
        passer.count = static_cast<std::uint32_t>(passers_.size());
        replies.push_back(Reply::Of(passer));
    }
    return replies;
}

std::vector<Reply> FireworkDesk::RankInfo(const std::string& user) {
    std::lock_guard lock(mutex_);
    PB::S_ActDungeon_RankInfoRes_0x963 reply;
    reply.playerNames = passers_;
    reply.awardState = users_[user].awardState;
    return {Reply::Of(reply)};
}

std::vector<Reply> FireworkDesk::RankAward(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_ActDungeon_GetRankAward_0x965>(body);
    if (!request) return {};
    std::lock_guard lock(mutex_);
    State& state = users_[user];
    PB::S_ActDungeon_RankAwardRes_0x965 reply;
    reply.index = request->id;
    // Each reward stage is one bit of the 32-bit awardState. Testing for 32 and above first keeps
    // the shift within its defined range; such ids are refused like stages already taken.
    const bool taken = request->id >= 32 || (state.awardState & (1u << request->id)) != 0;
    reply.result = taken ? kRefused : 0;
    if (!taken) {
        state.awardState |= 1u << request->id;
        // The amount grows with the stage: id 0 gives 500, id 2 gives 1500.
        reply.items = {ItemWord(2, 500 * (request->id + 1))};
    }
    return {Reply::Of(reply)};
}

// Uses find, as [] would add a state and cannot be used on a const map. An unknown user gets the
// same set that a new state starts with.
std::set<std::uint32_t> FireworkDesk::Cleared(const std::string& user) const {
    std::lock_guard lock(mutex_);
    const auto found = users_.find(user);
    return found == users_.end() ? std::set<std::uint32_t>{0} : found->second.cleared;
}

} // namespace Vek::DevServer
