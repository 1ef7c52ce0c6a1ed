/*
 * Keeps each user's assisting record and changes it on request. Activate sets a bit for a kind
 * against an item, Select pairs an activated kind with a main hero, LevelUp spends points from one
 * of two pools by the rule rows, and Reset takes gold and gives the points back. Requests that
 * change a record create it from Start, while FillInfo only reads. Refusals are answered too, with
 * a result code. BaseWord, LeftWord and TotalWord pack the state the same way for the replies that
 * carry it.
 */
#include "tools/devserver/game/SuccorDesk.h"

#include "proto/C_Seal_ReforceActive_0x523.h"
#include "proto/C_Seal_ReforceSelect_0x522.h"
#include "proto/C_Seal_ReforceUp_0x524.h"
#include "proto/Codec.h"
#include "proto/S_Seal_ReforceActive_0x523.h"
#include "proto/S_Seal_ReforceInfoChg_0x526.h"
#include "proto/S_Seal_ReforceInfo_0x527.h"
#include "proto/S_Seal_ReforceReset_0x525.h"
#include "proto/S_Seal_ReforceSelect_0x522.h"
#include "proto/S_Seal_ReforceUp_0x524.h"
#include "tools/devserver/game/ItemBook.h"
#include "tools/devserver/game/RoleBook.h"

#include <algorithm>
#include <iterator>

namespace Vek::DevServer {
namespace {

namespace PB = Core::PB;

// The demo reforce rows: level n opens at firstOpen + openStep × (n − 1) points (earned
// ones for the normal pool, spent ones for the H pool) and costs costBase + costStep × n.
struct Rule {
    // The type decides where a level is stored and which pool pays: 0 is the base array, others
    // the select map, and types from kFirstHType up use the H pool. The top is the highest level.
    std::uint32_t id, type, top, firstOpen, openStep, costBase, costStep;
};
// Row 1 costs 1, 2 and 3 points for its levels and opens them at 0, 3 and 6. Row 11 costs 2 each
// time and opens at 6 and 12. Type-0 ids must stay within 1 to kBaseReforces, because LevelUp uses
// id - 1 as an array index.
constexpr Rule kRules[] = {
    {1, 0, 3, 0, 3, 0, 1},  {2, 0, 3, 0, 3, 0, 1},  {3, 0, 3, 0, 3, 0, 1},  {4, 0, 3, 0, 3, 0, 1},
    {5, 0, 3, 0, 3, 0, 1},  {6, 0, 3, 0, 3, 0, 1},  {11, 1, 2, 6, 6, 2, 0}, {12, 1, 2, 6, 6, 2, 0},
    {21, 2, 2, 6, 6, 2, 0}, {22, 2, 2, 6, 6, 2, 0}, {41, 4, 3, 0, 1, 1, 0}, {61, 6, 2, 0, 1, 1, 0},
};
constexpr std::uint32_t kFirstHType = 4;

const Rule* FindRule(std::uint32_t id) {
    const auto found =
        std::find_if(std::begin(kRules), std::end(kRules), [id](const Rule& r) { return r.id == id; });
    return found == std::end(kRules) ? nullptr : &*found;
}

// The length comes from the array's type, so a list can grow without a change here.
template <std::size_t N>
bool Listed(const std::uint32_t (&list)[N], std::uint32_t id) {
    return std::find(std::begin(list), std::end(list), id) != std::end(list);
}

} // namespace

// Other users get the same point pools, but no activated kind and no pair.
SuccorDesk::Record SuccorDesk::Start(const std::string& user) {
    Record record;
    if (user != RoleBook::kDemoUser) return record;
    // Kinds are bits across two 64-bit words: 108 is bit 44 of the second word.
    record.active[kDemoAssisting / 64] |= std::uint64_t{1} << (kDemoAssisting % 64);
    record.mainUid = kDemoMainUid;
    record.assisting = kDemoAssisting;
    return record;
}

void SuccorDesk::SetEarnedHPoints(const std::string& user, std::uint32_t points) {
    std::lock_guard lock(mutex_);
    Record& record = RecordOf(user);
    // Both are set, so nothing counts as spent. LevelUp takes earned less left as the spent
    // points, and these are unsigned, so left must never exceed earned.
    record.earnedH = points;
    record.leftH = points;
}

SuccorDesk::Record& SuccorDesk::RecordOf(const std::string& user) {
    // An existing record is kept; Start's result is used only for a new user. The caller must hold
    // the lock.
    return records_.try_emplace(user, Start(user)).first->second;
}

std::uint64_t SuccorDesk::BaseWord(const Record& record) {
    std::uint64_t word = 0;
    // Five bits per reforce, the first one lowest: levels 3 and 1 for the first two give 3 + 32 =
    // 35. A level must therefore stay below 32.
    for (int n = 0; n < kBaseReforces; ++n)
        word |= std::uint64_t{record.base[static_cast<std::size_t>(n)]} << (5 * n);
    return word;
}

void SuccorDesk::FillInfo(const std::string& user, PB::S_Seal_ReforceInfo_0x527& info) const {
    std::lock_guard lock(mutex_);
    const auto found = records_.find(user);
    // This method is const and stores nothing: a user without a record is shown the starting one,
    // built for this call.
    const Record record = found == records_.end() ? Start(user) : found->second;
    info.totPower = TotalWord(record);
    info.leftPower = LeftWord(record);
    info.reforce = {record.active[0], record.active[1]};
    info.basePowerLvl = BaseWord(record);
    info.supPowerLvl.clear();
    // The id is in the low 8 bits and the level above: reforce 11 at level 2 is 11 + 512 = 523.
    for (const auto& [id, level] : record.select) info.supPowerLvl.push_back(id | level << 8);
    info.uid = record.mainUid;
    info.reforceId = record.assisting;
}

std::vector<Reply> SuccorDesk::Select(const std::string& user, const Bytes& body,
                                      const std::function<std::uint32_t(std::uint32_t)>& mainHeroId) {
    PB::S_Seal_ReforceSelect_0x522 reply;
    reply.result = kRefused;
    const auto request = PB::DecodeAs<PB::C_Seal_ReforceSelect_0x522>(body);
    if (!request) return {Reply::Of(std::move(reply))};
    std::lock_guard lock(mutex_);
    Record& record = RecordOf(user);
    const std::uint32_t kind = request->reforceId;
    // Both at 0 dissolves the pair and needs neither an activated kind nor a main hero.
    const bool release = request->uid == 0 && kind == 0;
    // The bound is tested first, since the two words hold 128 bits and a larger kind would index
    // past them.
    const bool activated = kind < 128 && (record.active[kind / 64] >> (kind % 64) & 1u) != 0;
    // The callback runs while the lock is held, so it must not call back into this desk's locking
    // methods. An empty callback counts as no main hero.
    const bool main = mainHeroId && Listed(kMainHeroes, mainHeroId(request->uid));
    if (release || (activated && main)) {
        record.mainUid = request->uid;
        record.assisting = kind;
        reply.result = kSuccess;
        reply.uid = request->uid;
        reply.reforceId = kind;
    }
    return {Reply::Of(std::move(reply))};
}

std::vector<Reply> SuccorDesk::Activate(const std::string& user, const Bytes& body) {
    PB::S_Seal_ReforceActive_0x523 reply;
    reply.result = kRefused;
    const auto request = PB::DecodeAs<PB::C_Seal_ReforceActive_0x523>(body);
    std::lock_guard lock(mutex_);
    Record& record = RecordOf(user);
    const std::uint32_t kind = request ? request->reforceId : 0;
    std::optional<Reply> change;
    // The list is checked before the bit, which keeps the index in range. A kind already activated
    // stops here, so the item is not taken twice.
    if (request && Listed(kAssisting, kind) && (record.active[kind / 64] >> (kind % 64) & 1u) == 0)
        change = items_.Apply(user, {}, {{kActivationItem, -kActivationCount}});
    if (change) {
        // Set only once the item book has taken the two items, under the same lock as the check
        // above.
        record.active[kind / 64] |= std::uint64_t{1} << (kind % 64);
        reply.result = kSuccess;
    }
    // Filled in on refusal as well, so the client gets the true activation words either way.
    reply.reforce = {record.active[0], record.active[1]};
    std::vector<Reply> replies;
    replies.push_back(Reply::Of(std::move(reply)));
    if (change) replies.push_back(std::move(*change));
    return replies;
}

std::vector<Reply> SuccorDesk::LevelUp(const std::string& user, const Bytes& body) {
    PB::S_Seal_ReforceUp_0x524 reply;
    reply.result = kRefused;
    const auto request = PB::DecodeAs<PB::C_Seal_ReforceUp_0x524>(body);
    std::lock_guard lock(mutex_);
    Record& record = RecordOf(user);
    const Rule* rule = request ? FindRule(request->powerId) : nullptr;
    if (rule) {
        const bool base = rule->type == 0;
        const bool h = rule->type >= kFirstHType;
        // A reference to the stored level, so assigning to it below changes the record. For a
        // select reforce the lookup may create an entry at level 0.
        std::uint32_t& level = base ? record.base[rule->id - 1] : record.select[rule->id];
        const std::uint32_t next = level + 1;
        const std::uint32_t open = rule->firstOpen + rule->openStep * (next - 1);
        const std::uint32_t cost = rule->costBase + rule->costStep * next;
        std::uint32_t& pool = h ? record.leftH : record.left;
        // For the H pool this is what has been spent, so the second level of reforce 41, which
        // opens at 1, needs one H point spent before. The normal pool compares with the fixed 12
        // earned.
        const std::uint32_t reached = h ? record.earnedH - record.leftH : kDemoPoints;
        // Within one select type only one reforce may be chosen.
        const bool taken =
            !base && std::any_of(record.select.begin(), record.select.end(), [&](const auto& other) {
                const Rule* otherRule = FindRule(other.first);
                return other.first != rule->id && other.second > 0 && otherRule &&
                       otherRule->type == rule->type;
            });
        // The conditions are tested together before anything is written, so a refusal costs no
        // points. Taking reforce 1 to its top from a new record leaves 11, 9 and then 6 points.
        // Reforce 11 at level 1 blocks 12, of the same type, but not 21.
        if (next <= rule->top && reached >= open && pool >= cost && !taken) {
            pool -= cost;
            level = next;
            reply.result = kSuccess;
            if (!base) reply.supPowerLvl(rule->id | next << 8);
        }
        // Removes the entry the lookup created when the level was refused, so the map holds chosen
        // reforces only. The level reference is dead after this and must not be used below.
        if (!base && level == 0) record.select.erase(rule->id);
    }
    reply.basePowerLvl = BaseWord(record);
    reply.powerLeft = LeftWord(record);
    return {Reply::Of(std::move(reply))};
}

std::vector<Reply> SuccorDesk::Reset(const std::string& user) {
    PB::S_Seal_ReforceReset_0x525 reply;
    reply.result = kNoGold;
    // Gold is taken before the record is locked or touched, so a failed payment leaves the levels
    // and pools as they were.
    std::optional<Reply> paid = items_.Purchase(user, ItemBook::kGold, kResetGold, 0, 0);
    std::vector<Reply> replies;
    if (!paid) {
        replies.push_back(Reply::Of(std::move(reply)));
        return replies;
    }
    PB::S_Seal_ReforceInfoChg_0x526 pools;
    {
        std::lock_guard lock(mutex_);
        Record& record = RecordOf(user);
        // Levels and pools go back together; the activated kinds and the chosen pair are kept.
        record.base = {};
        record.select.clear();
        record.left = kDemoPoints;
        // Back to what was earned, not to the default, so a count set through SetEarnedHPoints
        // survives the reset.
        record.leftH = record.earnedH;
        // Packed inside the lock, so the pushed pools show the record as this reset left it: 12
        // and 3 points give 3 * 1024 + 12 = 3084.
        pools.totPower(TotalWord(record));
        pools.leftPower(LeftWord(record));
    }
    reply.result = kSuccess;
    replies.push_back(Reply::Of(std::move(reply)));
    replies.push_back(std::move(*paid));
    replies.push_back(Reply::Of(std::move(pools)));
    return replies;
}

} // namespace Vek::DevServer
