/*
 * Plays the server side of the accessory messages and keeps each user's records in memory. A
 * request handler decodes the body, locks the desk, gets the user's state through Of and answers
 * with a result, followed by a Change message when the hero's records are to be shown anew.
 * Tempering takes two messages: Refine rolls a word and parks it as pending, then RefineConfirm
 * stores or drops it. A body that does not decode gets no reply.
 */
#include "tools/devserver/game/AccessoryDesk.h"

#include "proto/C_Accessory_Activate_0x138.h"
#include "proto/C_Accessory_Enhance_0x139.h"
#include "proto/C_Accessory_RefineConfirm_0x13B.h"
#include "proto/C_Accessory_Refine_0x13A.h"
#include "proto/Codec.h"
#include "proto/CommonAccessoryData.h"
#include "proto/S_Accessory_Activate_0x138.h"
#include "proto/S_Accessory_Change_0x13C.h"
#include "proto/S_Accessory_Enhance_0x139.h"
#include "proto/S_Accessory_RefineConfirm_0x13B.h"
#include "proto/S_Accessory_Refine_0x13A.h"
#include "tools/devserver/game/DemoHeroes.h"

#include <algorithm>

namespace Vek::DevServer {

namespace {
namespace PB = Core::PB;
constexpr std::uint32_t kDone = 0, kRefused = 1;
// The attributes a temper roll picks from: HP and attack bonuses.
constexpr std::uint32_t kRollIds[] = {3, 6};

// Packs the attribute id into the low 7 bits and the value into the 9 bits above. The value is cut
// to 0..511 but the id is not masked, so it must stay below 128. Id 3 with value 120 gives 3 +
// 15360 = 15363, the same word as kDemoRefine.
std::uint32_t RefineWord(std::uint32_t id, std::uint32_t value) { return id | (value & 0x1FFu) << 7; }
} // namespace

AccessoryDesk::Records AccessoryDesk::DemoRecords(std::uint32_t heroUid) {
    Records records;
    if (!DemoHeroList().empty() && heroUid == DemoHeroList().front().uid) {
        records[0] = {.enhance = 2, .refine = {kDemoRefine}};
        records[1] = {.enhance = 1, .refine = {}};
    }
    return records;
}

// Keeps the array order, so entry n describes the accessory that requests address as index n.
std::vector<PB::CommonAccessoryData> AccessoryDesk::ToData(const Records& records) {
    std::vector<PB::CommonAccessoryData> data;
    for (const Accessory& accessory : records) {
        PB::CommonAccessoryData& record = data.emplace_back();
        record.enhance = accessory.enhance;
        record.refine = accessory.refine;
    }
    return data;
}

// Call with mutex_ held and use the reference only under that lock. The demo records are filled in
// on the user's first visit only, so later changes survive a new login. The closed hero gets no
// entry, which is why Enhance and Refine refuse him until Activate adds one.
AccessoryDesk::State& AccessoryDesk::Of(const std::string& user) {
    auto [at, made] = states_.try_emplace(user);
    if (made)
        for (const DemoHero& hero : DemoHeroList())
            if (hero.uid != kClosedDemoHero) at->second.heroes[hero.uid] = DemoRecords(hero.uid);
    return at->second;
}

std::vector<PB::CommonAccessoryData> AccessoryDesk::HeroData(const std::string& user, std::uint32_t heroUid) {
    std::lock_guard lock(mutex_);
    const State& state = Of(user);
    const auto hero = state.heroes.find(heroUid);
    // A closed hero and an unknown one both give an empty list.
    return hero == state.heroes.end() ? std::vector<PB::CommonAccessoryData>{} : ToData(hero->second);
}

Reply AccessoryDesk::Change(std::uint32_t heroUid, const Records& records) {
    PB::S_Accessory_Change_0x13C change;
    change.heroUid = heroUid;
    change.data = ToData(records);
    return Reply::Of(change);
}

std::vector<Reply> AccessoryDesk::Activate(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Accessory_Activate_0x138>(body);
    if (!request) return {};
    std::lock_guard lock(mutex_);
    State& state = Of(user);
    PB::S_Accessory_Activate_0x138 reply;
    reply.heroUid = request->heroUid;
    const auto& demo = DemoHeroList();
    // Looks in the demo list, not in the user's state, because a closed hero is not in the state
    // yet.
    const bool known = std::any_of(demo.begin(), demo.end(),
                                   [&](const DemoHero& hero) { return hero.uid == request->heroUid; });
    reply.result = known ? kDone : kRefused;
    if (!known) return {Reply::Of(reply)};
    // A closed hero opens with three accessories at level 0.
    const auto hero = state.heroes.try_emplace(request->heroUid).first;
    // Activating an open hero again is answered as done; try_emplace leaves his levels and refine
    // words as they were.
    return {Reply::Of(reply), Change(hero->first, hero->second)};
}

std::vector<Reply> AccessoryDesk::Enhance(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Accessory_Enhance_0x139>(body);
    if (!request) return {};
    std::lock_guard lock(mutex_);
    State& state = Of(user);
    PB::S_Accessory_Enhance_0x139 reply;
    reply.heroUid = request->heroUid;
    reply.index = request->index;
    const auto hero = state.heroes.find(request->heroUid);
    if (hero == state.heroes.end() || request->index > 2 || request->count == 0) {
        reply.result = kRefused;
        return {Reply::Of(reply)};
    }
    Accessory& accessory = hero->second[request->index];
    // Level 2 raised by 5 stops at 3. An accessory already at 3 is answered as done with its level
    // unchanged.
    accessory.enhance = std::min(kTopLevel, accessory.enhance + request->count);
    reply.result = kDone;
    reply.enhance(accessory.enhance);
    return {Reply::Of(reply), Change(hero->first, hero->second)};
}

std::vector<Reply> AccessoryDesk::Refine(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Accessory_Refine_0x13A>(body);
    if (!request) return {};
    std::lock_guard lock(mutex_);
    State& state = Of(user);
    PB::S_Accessory_Refine_0x13A reply;
    reply.heroUid = request->heroUid;
    reply.index = request->index;
    const auto hero = state.heroes.find(request->heroUid);
    if (hero == state.heroes.end() || request->index > 2) {
        reply.result = kRefused;
        return {Reply::Of(reply)};
    }
    const Accessory& accessory = hero->second[request->index];
    // The first slot without a word (or the last one when all five are refined).
    std::uint32_t slot = 0;
    while (slot < kRefineSlots - 1 && slot < accessory.refine.size() && accessory.refine[slot] != 0) ++slot;
    // The counter is per user, so the rolls repeat in a fixed cycle of ten. Roll 0 gives attribute
    // 3 with 30, roll 1 gives 6 with 40, and roll 7 gives 6 with 50. Declined rolls count as well.
    const std::uint32_t roll = state.rolls++;
    const std::uint32_t word = RefineWord(kRollIds[roll % 2], 30 + 10 * (roll % 5));
    // A new roll replaces an unconfirmed one for the same accessory. The records stay untouched
    // until the confirmation, so no Change is sent here.
    state.pending[{request->heroUid, request->index}] = {slot, word};
    reply.result = kDone;
    reply.position(slot);
    reply.refine(word);
    return {Reply::Of(reply)};
}

std::vector<Reply> AccessoryDesk::RefineConfirm(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Accessory_RefineConfirm_0x13B>(body);
    if (!request) return {};
    std::lock_guard lock(mutex_);
    State& state = Of(user);
    PB::S_Accessory_RefineConfirm_0x13B reply;
    reply.heroUid = request->heroUid;
    reply.index = request->index;
    reply.accept = request->accept;
    const auto hero = state.heroes.find(request->heroUid);
    const auto pending = state.pending.find({request->heroUid, request->index});
    // The index needs no range check: a pending entry exists only if Refine accepted that index.
    if (hero == state.heroes.end() || pending == state.pending.end()) {
        reply.result = kRefused;
        return {Reply::Of(reply)};
    }
    // Copied because the erase ends the iterator's life. The entry goes whether the roll is
    // accepted or not, so a second confirmation is refused.
    const Pending roll = pending->second;
    state.pending.erase(pending);
    reply.result = kDone;
    reply.position = roll.slot;
    if (!request->accept) return {Reply::Of(reply)};
    std::vector<std::uint32_t>& refine = hero->second[request->index].refine;
    // The slot is at most the list's size at the roll, so this adds one entry at most.
    if (refine.size() <= roll.slot) refine.resize(roll.slot + 1, 0);
    refine[roll.slot] = roll.word;
    reply.refine(roll.word);
    return {Reply::Of(reply), Change(hero->first, hero->second)};
}

} // namespace Vek::DevServer
