/*
 * Hands out battle numbers and matches what clients later report or save against them. A number
 * goes from Request into the user's requested set and End takes it out again, while item words and
 * reserved replay ids wait under their battle number until the end or the save claims them. One
 * counter numbers the battles of all users, and one mutex guards the maps, lists and counters.
 */
#include "tools/devserver/game/BattleDesk.h"

#include "proto/C_Battle_End_0x211.h"
#include "proto/C_Battle_ReplayLoad_0x213.h"
#include "proto/C_Battle_ReplaySave_0x212.h"
#include "proto/C_Battle_ReplayShare_0x215.h"
#include "proto/Codec.h"
#include "proto/S_Battle_End_0x211.h"
#include "proto/S_Battle_ReplayLoadFail_0x214.h"
#include "proto/S_Battle_ReplayLoad_0x212.h"
#include "proto/S_System_SysMsg_0x41.h"

#include <utility>

namespace Vek::DevServer {

namespace PB = Core::PB;

BattleDesk::BattleDesk(std::function<std::uint32_t(const std::string& user)> lordLevel)
    : lordLevel_(std::move(lordLevel)) {}

PB::S_Battle_Request_0x210 BattleDesk::Request(const std::string& user, std::uint32_t battleSys,
                                               std::vector<std::uint32_t> para, std::uint32_t randSeed) {
    PB::S_Battle_Request_0x210 request;
    request.result = 1; // the server agreed to the battle
    request.battleSys = battleSys;
    request.para = std::move(para);
    request.randSeed = randSeed;
    // The callback runs before mutex_ is taken, so it may take its own locks or call this desk;
    // the mutex is not recursive. Level 0 leaves all three lord fields unset.
    if (const std::uint32_t level = lordLevel_ ? lordLevel_(user) : 0; level > 0) {
        request.preLvl(level);
        request.preExp(0);
        request.expGet(kLordExpPerBattle);
    }
    std::lock_guard lock(mutex_);
    request.battleNum = ++lastNum_;
    requested_[user].insert(request.battleNum);
    return request;
}

std::vector<Reply> BattleDesk::End(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Battle_End_0x211>(body);
    // A report that does not decode gets no end: the client keeps waiting, as for a lost answer.
    if (!request) return {};
    {
        std::lock_guard lock(mutex_);
        const auto issued = requested_.find(user);
        // Erasing makes a number count as requested once only: a repeated end, or one with another
        // user's number, is stored with false but still answered.
        const bool requested = issued != requested_.end() && issued->second.erase(request->battleNum) > 0;
        ends_[user] = {request->battleNum, request->result, requested};
    }
    PB::S_Battle_End_0x211 reply;
    reply.battleNum = request->battleNum;
    reply.result = request->result;
    {
        std::lock_guard lock(mutex_);
        // The walk does not stop at a match, so with two saves for one battle the later id stands.
        for (const SavedReplay& replay : replays_)
            if (replay.user == user && replay.battleNum == request->battleNum) reply.replayId(replay.id);
        // The words go with the first end of the battle, won or lost: result 13 (three stars)
        // delivers them, result 0 drops them.
        const auto items = winItems_.find(request->battleNum);
        if (items != winItems_.end()) {
            // A win is reported as stars * 4 + 1.
            if (request->result % 2 == 1) reply.items = items->second;
            winItems_.erase(items);
        }
    }
    return {Reply::Of(reply)};
}

// Must come before the battle's end arrives to have an effect; a second call for the same number
// replaces the words.
void BattleDesk::WinItems(std::uint32_t battleNum, std::vector<std::uint64_t> words) {
    std::lock_guard lock(mutex_);
    winItems_[battleNum] = std::move(words);
}

std::vector<Reply> BattleDesk::SaveReplay(const std::string& user, const Bytes& body) {
    const auto replay = PB::DecodeAs<PB::C_Battle_ReplaySave_0x212>(body);
    if (!replay) return {};
    std::lock_guard lock(mutex_);
    // A reservation is keyed by user and battle number and used up by the first save. A further
    // save of that battle gets a fresh id.
    const auto reserved = reserved_.find({user, replay->battleNumOrTime});
    std::uint64_t id = 0;
    if (reserved == reserved_.end()) {
        id = ++lastReplay_;
    } else {
        id = reserved->second;
        reserved_.erase(reserved);
    }
    replays_.push_back({id, user, replay->battleNumOrTime, body});
    return {};
}

std::uint64_t BattleDesk::NewReplayId() {
    std::lock_guard lock(mutex_);
    return ++lastReplay_;
}

void BattleDesk::ReserveReplay(const std::string& user, std::uint32_t battleNum, std::uint64_t id) {
    std::lock_guard lock(mutex_);
    reserved_[{user, battleNum}] = id;
}

// The stored body is decoded as the load message. If that fails, the search goes on and ends in
// the failure reply, as it does for an unknown id.
std::vector<Reply> BattleDesk::LoadReplay(const Bytes& body) const {
    const auto request = PB::DecodeAs<PB::C_Battle_ReplayLoad_0x213>(body);
    std::lock_guard lock(mutex_);
    if (request)
        for (const SavedReplay& replay : replays_)
            if (replay.id == request->replayId)
                // The load carries the fields of the save under the same tags.
                if (const auto load = PB::DecodeAs<PB::S_Battle_ReplayLoad_0x212>(replay.body))
                    return {Reply::Of(*load)};
    return {Reply::Of(PB::S_Battle_ReplayLoadFail_0x214{})};
}

std::vector<SavedReplay> BattleDesk::Replays() const {
    std::lock_guard lock(mutex_);
    return replays_;
}

std::optional<BattleEnd> BattleDesk::LastEnd(const std::string& user) const {
    std::lock_guard lock(mutex_);
    const auto found = ends_.find(user);
    if (found == ends_.end()) return std::nullopt;
    return found->second;
}

std::vector<Reply> BattleDesk::ShareReplay(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Battle_ReplayShare_0x215>(body);
    if (!request) return {};
    std::lock_guard lock(mutex_);
    // The request's iparam is kept in this record only; the post carries just the battle id as its
    // number.
    shares_.push_back({user, request->msgId, request->battleId, request->iparam, request->sparam});
    PB::S_System_SysMsg_0x41 post;
    post.id = request->msgId;
    post.iParam = {request->battleId};
    post.sParam = request->sparam;
    return {Reply::ToEveryone(post)};
}

std::vector<SharedReplay> BattleDesk::Shares() const {
    std::lock_guard lock(mutex_);
    return shares_;
}

} // namespace Vek::DevServer
