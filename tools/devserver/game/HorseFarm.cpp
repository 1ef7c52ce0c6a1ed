/*
 * Answers the horse requests by combining two stores: the per-user farm counters guarded by
 * mutex_, and the horses themselves, which live in the item book under its own lock. Summoning
 * raises the count of wild horses, and identifying spends that count and adds real items. Refining
 * leaves a candidate in the farm that the next save request takes out again, while merging and
 * awakening work on the item book alone. The item book is called only while mutex_ is not held, so
 * the two locks never nest. Replies are returned in sending order.
 */
#include "tools/devserver/game/HorseFarm.h"

#include "proto/C_Horse_Identify_0x502.h"
#include "proto/C_Horse_Inherit_0x508.h"
#include "proto/C_Horse_Merge_0x506.h"
#include "proto/C_Horse_Refine_0x504.h"
#include "proto/C_Horse_Refinesave_0x505.h"
#include "proto/C_Horse_Summon_0x501.h"
#include "proto/C_Horse_Wake_0x507.h"
#include "proto/Codec.h"
#include "proto/S_Horse_Identify_0x502.h"
#include "proto/S_Horse_InfoChg_0x509.h"
#include "proto/S_Horse_Info_0x500.h"
#include "proto/S_Horse_Inherit_0x508.h"
#include "proto/S_Horse_Merge_0x506.h"
#include "proto/S_Horse_Refine_0x504.h"
#include "proto/S_Horse_Refinesave_0x505.h"
#include "proto/S_Horse_Summon_0x501.h"
#include "proto/S_Horse_Wake_0x507.h"
#include "tools/devserver/game/ItemBook.h"

#include <algorithm>
#include <optional>

namespace Vek::DevServer {
namespace {

namespace PB = Core::PB;

// Summon and Identify put these codes in the low four bits of the result and the request's kind
// above them: a senior identification that works answers 2 << 4 | 1 = 0x21.
constexpr std::uint32_t kFarmSuccess = 1, kInsufficient = 2, kTimesOut = 3;
constexpr std::uint32_t kIdentifyCommon = 1, kIdentifySenior = 2, kIdentifyBatch = 3;
constexpr std::uint32_t kSilver = 3;

// Allowed summons go in the high half and done ones in the low half: 2 of 5 done gives 0x00050002.
std::uint32_t SummonWord(const Farm& farm) { return farm.summonsAllowed << 16 | farm.summonsDone; }
// Senior horses go in the high half, common ones in the low half; a new farm's 1 and 3 give
// 0x00010003.
std::uint32_t WildWord(const Farm& farm) { return farm.senior << 16 | farm.common; }

} // namespace

std::vector<Reply> HorseFarm::Info(const std::string& user) {
    std::lock_guard lock(mutex_);
    // The first request of a user creates the farm with its default counters.
    const Farm& farm = farms_[user];
    PB::S_Horse_Info_0x500 info;
    info.time = kProduceSeconds;
    info.level = farm.level;
    info.summonCount = SummonWord(farm);
    info.wildHorseCount = WildWord(farm);
    info.leftIdentifyCount = farm.leftIdentify;
    info.summonCountSilver = farm.silverSummons;
    info.inheritCnt = farm.inheritCnt;
    // The candidate's fields are sent only while one is pending, so a login can still offer the
    // choice to keep it.
    if (farm.refineUid != 0) {
        info.refineUid(farm.refineUid);
        info.refineHorse(farm.refineHorse);
        info.refineAttr(farm.refineAttr);
    }
    return {Reply::Of(info)};
}

std::vector<Reply> HorseFarm::Summon(const std::string& user, const Bytes& body) {
    std::lock_guard lock(mutex_);
    Farm& farm = farms_[user];
    PB::S_Horse_Summon_0x501 reply;
    const auto request = PB::DecodeAs<PB::C_Horse_Summon_0x501>(body);
    // The low four bits hold the kind and the rest the count: 0x23 is two silver summons. A count
    // of 0 means one.
    const std::uint32_t kind = request ? request->type & 15u : 0u;
    const std::uint32_t count = request && (request->type >> 4) != 0 ? request->type >> 4 : 1u;
    // Filled in before the checks so that refusals also carry the current count.
    reply.summonCountSilver = farm.silverSummons;
    if (!request || kind == 0) {
        reply.result = kInsufficient;
        return {Reply::Of(reply)};
    }
    // The whole count must fit or nothing is summoned: with 3 of 5 done, a request for 3 is
    // refused. Silver summons have their own counter and skip this limit.
    if (kind != kSilver && farm.summonsDone + count > farm.summonsAllowed) {
        reply.result = kind << 4 | kTimesOut;
        return {Reply::Of(reply)};
    }
    if (kind == kSilver)
        farm.silverSummons += count;
    else
        farm.summonsDone += count;
    // Whatever the kind, summoned horses join the senior ones.
    farm.senior += count;
    reply.result = kind << 4 | kFarmSuccess;
    reply.wildHorseCount(WildWord(farm));
    reply.summonCount(SummonWord(farm));
    reply.summonCountSilver = farm.silverSummons;
    return {Reply::Of(reply)};
}

// Spends wild horses and decides what they become under the farm lock, then hands the results to
// the item book after releasing it. A request that does not decode has kind 0 and is refused as
// out of times.
std::vector<Reply> HorseFarm::Identify(const std::string& user, const Bytes& body) {
    std::vector<SeparateItem> horses;
    std::int64_t shards = 0;
    PB::S_Horse_Identify_0x502 reply;
    {
        std::lock_guard lock(mutex_);
        Farm& farm = farms_[user];
        const auto request = PB::DecodeAs<PB::C_Horse_Identify_0x502>(body);
        const std::uint32_t kind = request ? request->type : 0u;
        // A batch takes what is there, up to kBatchMost; the other kinds take one horse.
        std::uint32_t wanted = kind == kIdentifyBatch ? std::min(farm.common + farm.senior, kBatchMost) : 1u;
        const bool enough = (kind == kIdentifyCommon && farm.common > 0) ||
                            (kind == kIdentifySenior && farm.senior > 0) ||
                            (kind == kIdentifyBatch && wanted > 0);
        if (!enough) {
            reply.result = kind << 4 | kTimesOut;
            return {Reply::Of(reply)};
        }
        if (kind == kIdentifyCommon) --farm.common;
        if (kind == kIdentifySenior) --farm.senior;
        if (kind == kIdentifyBatch) {
            // Senior horses go first.
            const std::uint32_t senior = std::min(farm.senior, wanted);
            // With 1 senior and 3 common horses a batch of 4 takes 1 and 3. Since `wanted` is at
            // most their sum, neither count drops below zero.
            farm.senior -= senior;
            farm.common -= wanted - senior;
        }
        // The `identified` counter carries over between requests, so the third horse is counted
        // over the farm's life. A batch of 4 on a new farm brings a hare, a hare, the mare and a
        // hare, with one shard.
        for (std::uint32_t i = 0; i < wanted; ++i) {
            // Every third identification brings the dun mare with a horse shard, the others a
            // red hare.
            const std::uint32_t id = ++farm.identified % 3 == 0 ? ItemBook::kDunMare : ItemBook::kRedHare;
            if (id == ItemBook::kDunMare) ++shards;
            horses.push_back({.id = id, .attr = {0x00000201}});
        }
        // Counts down in tens: 10 left and 4 identified leaves 6, and one more after 0 gives 9.
        // Adding 10 first keeps the unsigned subtraction from wrapping.
        farm.leftIdentify = (farm.leftIdentify + 10 - wanted % 10) % 10;
        reply.result = kind << 4 | kFarmSuccess;
        reply.dropFragment(static_cast<std::uint32_t>(shards));
    }
    Reply change;
    reply.horseUids = items_.AddSeparate(user, horses, change);
    // The reply reaches the client after the item changes, so the new horses and shards
    // are held.
    std::vector<Reply> replies{change};
    if (shards != 0)
        if (std::optional<Reply> dropped = items_.AddStacks(user, {{ItemBook::kHorseShard, shards}}))
            replies.push_back(*dropped);
    replies.push_back(Reply::Of(reply));
    return replies;
}

namespace {

// Each attribute key one row further, 8 wrapping to 1; empty keys stay empty.
std::uint32_t NextKeys(std::uint32_t word) {
    std::uint32_t next = 0;
    // Each byte of the word is one key: 0x00000201 becomes 0x00000302, and a key of 8 gives 8 % 8
    // + 1 = 1.
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t key = word >> shift & 0xFFu;
        if (key != 0) next |= (key % 8 + 1) << shift;
    }
    return next;
}

} // namespace

std::vector<Reply> HorseFarm::Refine(const std::string& user, const Bytes& body) {
    constexpr std::uint32_t kRolled = 1, kRefused = 2;
    PB::S_Horse_Refine_0x504 reply;
    reply.result = kRefused;
    const auto request = PB::DecodeAs<PB::C_Horse_Refine_0x504>(body);
    if (!request || request->costUids.empty()) return {Reply::Of(reply)};
    // A copy of the book, so `armed` stays valid and keeps its attributes after the cost horse is
    // removed from the real one.
    const Book book = items_.Of(user);
    const auto armed = book.separate.find(request->uid);
    if (armed == book.separate.end() || !book.separate.contains(request->costUids.front()))
        return {Reply::Of(reply)};
    // Apply also refuses a horse that is in use (position not 0), and the candidate is stored only
    // once the cost is paid.
    const std::optional<Reply> spent = items_.Apply(user, {request->costUids.front()}, {});
    if (!spent) return {Reply::Of(reply)};
    const std::vector<std::uint32_t>& attr = armed->second.attr;
    const std::uint64_t low = attr.empty() ? 0 : NextKeys(attr[0]);
    const std::uint64_t high = attr.size() < 2 ? 0 : NextKeys(attr[1]);
    {
        std::lock_guard lock(mutex_);
        Farm& farm = farms_[user];
        // There is one candidate per user: a new roll replaces the one still waiting.
        farm.refineUid = request->uid;
        farm.refineHorse = armed->second.id;
        // Attribute word 0 goes in the low half and word 1 in the high half; RefineSave splits
        // them the same way.
        farm.refineAttr = high << 32 | low;
        reply.result = kRolled;
        reply.uid = farm.refineUid;
        reply.refineHorse = farm.refineHorse;
        reply.refineAttr = farm.refineAttr;
    }
    return {*spent, Reply::Of(reply)};
}

std::vector<Reply> HorseFarm::RefineSave(const std::string& user, const Bytes& body) {
    constexpr std::uint32_t kDone = 1, kNothingPending = 2, kKeep = 0;
    PB::S_Horse_Refinesave_0x505 reply;
    const auto request = PB::DecodeAs<PB::C_Horse_Refinesave_0x505>(body);
    reply.type = request ? request->type : 0u;
    Farm pending;
    {
        std::lock_guard lock(mutex_);
        Farm& farm = farms_[user];
        // The candidate is copied and cleared under one lock, so two save requests cannot both
        // apply it.
        pending = farm;
        farm.refineUid = 0;
    }
    if (!request || pending.refineUid == 0) {
        reply.result = kNothingPending;
        return {Reply::Of(reply)};
    }
    reply.result = kDone;
    // Any type but 0 discards: the candidate is already cleared and the horse stays as it was.
    if (request->type != kKeep) return {Reply::Of(reply)};
    // The rework returns an empty map, meaning no stack cost; an empty optional would make
    // ReworkItem refuse. It also refuses when the horse has left the book, which is answered as
    // nothing pending.
    const std::optional<Reply> change =
        items_.ReworkItem(user, pending.refineUid, [&pending](SeparateItem& horse) {
            horse.attr = {static_cast<std::uint32_t>(pending.refineAttr),
                          static_cast<std::uint32_t>(pending.refineAttr >> 32)};
            return std::optional<std::map<std::uint32_t, std::int64_t>>(std::in_place);
        });
    if (!change) {
        reply.result = kNothingPending;
        return {Reply::Of(reply)};
    }
    return {*change, Reply::Of(reply)};
}

std::vector<Reply> HorseFarm::Inherit(const std::string& user, const Bytes& body) {
    constexpr std::uint32_t kInherited = 1, kNoSource = 3, kNoTarget = 4;
    PB::S_Horse_Inherit_0x508 reply;
    const auto request = PB::DecodeAs<PB::C_Horse_Inherit_0x508>(body);
    const Book book = items_.Of(user);
    const auto target = request ? book.separate.find(request->uidTo) : book.separate.end();
    // The source is checked first, so a request with both horses missing answers kNoSource.
    if (!request || !book.separate.contains(request->uidFrom)) {
        reply.result = kNoSource;
        return {Reply::Of(reply)};
    }
    if (target == book.separate.end()) {
        reply.result = kNoTarget;
        return {Reply::Of(reply)};
    }
    reply.result = kInherited;
    reply.uidTo = request->uidTo;
    reply.itemIdTo = target->second.id;
    PB::S_Horse_InfoChg_0x509 change;
    {
        std::lock_guard lock(mutex_);
        Farm& farm = farms_[user];
        // The count stops at 0 instead of wrapping, and the push carries what is left.
        if (farm.inheritCnt > 0) --farm.inheritCnt;
        change.inheritCnt(farm.inheritCnt);
    }
    return {Reply::Of(reply), Reply::Of(change)};
}

std::vector<Reply> HorseFarm::Merge(const std::string& user, const Bytes& body) {
    constexpr std::uint32_t kMerged = 1, kRefused = 4;
    PB::S_Horse_Merge_0x506 reply;
    reply.result = kRefused;
    const auto request = PB::DecodeAs<PB::C_Horse_Merge_0x506>(body);
    if (!request || request->uids.empty()) return {Reply::Of(reply)};
    reply.type = request->type;
    // Apply checks every horse before it removes one, so a single missing or worn horse refuses
    // the merge with nothing spent.
    const std::optional<Reply> spent = items_.Apply(user, request->uids, {});
    if (!spent) return {Reply::Of(reply)};
    // A four-star merge (type 0) makes a horse of four stars, a five-star merge one of five.
    const std::uint32_t* words = request->type == 0 ? ItemBook::kFourStarHorse : ItemBook::kFiveStarHorse;
    Reply change;
    const std::vector<std::uint32_t> made =
        items_.AddSeparate(user, {{.id = ItemBook::kRedHare, .attr = {words[0], words[1]}}}, change);
    reply.result = kMerged;
    reply.uid = made.empty() ? 0 : made.front();
    // The client sees the old horses go and the new one arrive before the reply names its uid.
    return {*spent, change, Reply::Of(reply)};
}

namespace {

// The demo awakening chain: the form a horse awakens into and the material it takes (the
// last step is the gold awakening).
struct AwakeStep {
    std::uint32_t from = 0, to = 0, material = 0;
    std::int64_t count = 0;
};
// Each row's `to` is the next row's `from`, so a horse climbs one step per request. 4005 has no
// row, which ends the chain.
constexpr AwakeStep kAwakeSteps[] = {
    {ItemBook::kRedHare, 4003, 505, 5}, {4003, 4004, 505, 5}, {4004, 4005, 327, 30}};

} // namespace

// Finds the step by the horse's current item id, takes the payment and then changes the id in
// place, so that uid, attributes and position stay the same.
std::vector<Reply> HorseFarm::Awake(const std::string& user, const Bytes& body) {
    constexpr std::uint32_t kAwoken = 1, kRefused = 4;
    PB::S_Horse_Wake_0x507 reply;
    reply.result = kRefused;
    const auto request = PB::DecodeAs<PB::C_Horse_Wake_0x507>(body);
    if (!request) return {Reply::Of(reply)};
    reply.uid = request->uid;
    const Book book = items_.Of(user);
    const auto horse = book.separate.find(request->uid);
    if (horse == book.separate.end()) return {Reply::Of(reply)};
    const AwakeStep* step =
        std::find_if(std::begin(kAwakeSteps), std::end(kAwakeSteps),
                     [id = horse->second.id](const AwakeStep& s) { return s.from == id; });
    if (step == std::end(kAwakeSteps)) return {Reply::Of(reply)};
    // Horses and stack are paid in one call, so a shortage of either leaves both untouched.
    const std::optional<Reply> spent = items_.Apply(user, request->uids, {{step->material, -step->count}});
    if (!spent) return {Reply::Of(reply)};
    const std::optional<Reply> awoken =
        items_.ReworkItem(user, request->uid, [to = step->to](SeparateItem& item) {
            item.id = to;
            return std::optional<std::map<std::uint32_t, std::int64_t>>(std::in_place);
        });
    // The payment has already gone through here, so its item change is sent along with the refusal
    // to keep the client's counts right.
    if (!awoken) return {*spent, Reply::Of(reply)};
    reply.result = kAwoken;
    reply.id = step->to;
    return {*spent, *awoken, Reply::Of(reply)};
}

Farm HorseFarm::Of(const std::string& user) const {
    std::lock_guard lock(mutex_);
    // Looks the user up without creating a farm; an unknown user gets the default counters.
    const auto found = farms_.find(user);
    return found == farms_.end() ? Farm{} : found->second;
}

} // namespace Vek::DevServer
