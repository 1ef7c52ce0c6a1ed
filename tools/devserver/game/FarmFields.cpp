/*
 * Keeps the farm's fields in memory and answers the client's requests to view, plant, harvest and
 * level them up. Each request handler takes the mutex, decodes the body and starts from a failed
 * reply; only once the checks and any payment have passed does it change a field and report
 * success. Goods and money move through the item book, whose changes follow the farm's own reply.
 * No timer runs: a crop is ripe or not by comparing its ripening time with the time the caller
 * passes in.
 */
#include "tools/devserver/game/FarmFields.h"

#include "proto/C_Minion_FarmHarvest_0x53C.h"
#include "proto/C_Minion_FarmLevelup_0x53D.h"
#include "proto/C_Minion_FarmPlantAll_0x53E.h"
#include "proto/C_Minion_FarmPlant_0x53B.h"
#include "proto/Codec.h"
#include "proto/S_Minion_FarmHarvest_0x53C.h"
#include "proto/S_Minion_FarmInfo_0x53A.h"
#include "proto/S_Minion_FarmLevelup_0x53D.h"
#include "proto/S_Minion_FarmPlantAll_0x53E.h"
#include "proto/S_Minion_FarmPlant_0x53B.h"
#include "tools/devserver/game/ItemBook.h"

#include <algorithm>
#include <cmath>

namespace Vek::DevServer {

namespace PB = Core::PB;

namespace {
// Lies above the crop and grade bits, so an open field's type word carries both: crop 2 of grade 1
// is sent as 0x10102 and an empty open field as 0x10000, while a locked one is 0.
constexpr std::uint32_t kUnlocked = 0x10000;
constexpr std::uint32_t kFailed = 1;
constexpr std::uint32_t kPlantingsPerDay = 3; // the demo VIP rows' lowest farm limit is 1; VIP raises it
constexpr std::uint32_t kExpPerHarvest = 25;
constexpr std::uint32_t kTopLevel = 4;
constexpr std::uint32_t kSupplyItem = 21000, kArmoryItem = 21001;
// Constant 634 of the demo content: an instant finish costs 2.5 gold per started minute.
constexpr std::int64_t kMinutePriceTenths = 25;

// Adding 59 before the division rounds up to started minutes; the price in tenths then rounds down
// to whole gold. 61 seconds are 2 minutes and cost 25 * 2 / 10 = 5 gold, 60 seconds are 1 minute
// and cost 2.
std::int64_t InstantGold(std::uint32_t secondsLeft) {
    const std::int64_t minutes = (static_cast<std::int64_t>(secondsLeft) + 59) / 60;
    return kMinutePriceTenths * minutes / 10;
}

// The demo "farm_block" rows: grade 0 grows in 120 s and is paid in silver, grade 1
// in 60 s and is paid in gold; the n-th planting of a grade in a day costs price n,
// the last price repeating.
std::uint32_t GrowSeconds(std::uint32_t crop) { return (crop >> 8) == 0 ? 120 : 60; }
struct GradePrices {
    int slot;
    std::vector<std::int64_t> prices;
};
// Indexes the table by grade without a check, so the crop must have passed KnownCrop first. The
// table is static, which is why a reference into it can be returned.
const GradePrices& PricesOf(std::uint32_t crop) {
    static const GradePrices grades[] = {{ItemBook::kSilver, {0, 2000, 4000, 8000}},
                                         {ItemBook::kGold, {20, 40, 80}}};
    return grades[crop >> 8];
}
struct Yield {
    std::uint32_t item;
    std::int64_t count;
};
// The field's level raises the count: supply at level 2 yields 100 + 10 * 2 = 120, armory at level
// 4 yields 60 + 6 * 4 = 84.
Yield YieldOf(std::uint32_t crop, std::uint32_t level) {
    const bool supply = (crop & 0xFF) == 1;
    return {supply ? kSupplyItem : kArmoryItem, (supply ? 100 : 60) + (supply ? 10 : 6) * level};
}
// The item number fills the low 16 bits and must stay below 65536, or it would run into the count
// above it. 100 of item 21000 become 100 * 65536 + 21000 = 6574600.
std::uint64_t YieldWord(const Yield& yield) {
    return yield.item | static_cast<std::uint64_t>(yield.count) << 16;
}
// Accepts exactly 1, 2, 257 and 258. Its bound on the grade is what keeps the two-entry price
// table and plantedGrade_ from being indexed past their end.
bool KnownCrop(std::uint32_t crop) { return (crop & 0xFF) >= 1 && (crop & 0xFF) <= 2 && (crop >> 8) <= 1; }
} // namespace

FarmFields::FarmFields() {
    // Fields 7 and 8 keep the default and stay locked; no request opens a field.
    for (std::size_t i = 0; i < 7; ++i) fields_[i].open = true;
    // Field 1 grows armory that ripens early in a run, field 6 supply that ripens late (a
    // press on it offers the instant finish); their times are set from the first farm state's.
    fields_[1].crop = 2;
    fields_[kLateField].crop = 1;
}

// A template because the farm state's entries and the single record of a plant or harvest reply
// are filled alike. The id is not checked here, so callers must have tested it against kFields.
template <class Record>
void FarmFields::Fill(Record& info, std::uint32_t id, double now) const {
    const Field& field = fields_[id];
    info.farmid = id;
    info.exp = field.exp;
    info.level = field.level;
    info.type = field.open ? kUnlocked | field.crop : 0;
    info.time = SecondsLeft(field, now);
    info.count = field.planted;
}

std::uint32_t FarmFields::SecondsLeft(const Field& field, double now) {
    const double left = field.ripeAt - now;
    // With 1.2 seconds left the answer is 2, with 0.9 it is 0. An empty field also gives 0,
    // whatever its ripeAt holds, so 0 alone does not mean there is something to harvest.
    return field.crop != 0 && left >= 1 ? static_cast<std::uint32_t>(std::ceil(left)) : 0;
}

Reply FarmFields::Info(double now) {
    std::lock_guard lock(mutex_);
    // Done once only: setting the times on every call would start both seeded crops afresh
    // whenever the client asked for the farm. Before the first call their ripeAt is 0, so they
    // count as ripe.
    if (!cropTimesSet_) {
        fields_[1].ripeAt = now + 20;
        fields_[kLateField].ripeAt = now + 3 * 3600;
    }
    cropTimesSet_ = true;
    PB::S_Minion_FarmInfo_0x53A reply;
    for (std::uint32_t id = 0; id < kFields; ++id) Fill(reply.info.emplace_back(), id, now);
    reply.classcount = ClassCount();
    return Reply::Of(reply);
}

// The id is tested before it indexes fields_. A field that is locked, still holds a crop or has
// used up its plantings is refused.
bool FarmFields::CanPlant(std::uint32_t id, std::uint32_t crop) const {
    if (id >= kFields || !KnownCrop(crop)) return false;
    const Field& field = fields_[id];
    return field.open && field.crop == 0 && field.planted < kPlantingsPerDay;
}

// Checks nothing itself; CanPlant and Charge must have passed. It also raises the grade's planting
// count, so a charge worked out after it would start one price step too high.
void FarmFields::PlantOn(std::uint32_t id, std::uint32_t crop, double now) {
    Field& field = fields_[id];
    field.crop = crop;
    field.ripeAt = now + GrowSeconds(crop);
    ++field.planted;
    ++plantedGrade_[crop >> 8];
}

std::optional<Reply> FarmFields::Charge(ItemBook& items, const std::string& user, std::uint32_t crop,
                                        std::uint32_t count) const {
    const GradePrices& grade = PricesOf(crop);
    std::int64_t total = 0;
    // Prices continue from the grade's plantings so far. With one grade 0 planting done, three
    // more cost 2000 + 4000 + 8000 = 14000 silver; the index stops at the last price.
    for (std::uint32_t n = 0; n < count; ++n)
        total += grade.prices[std::min<std::size_t>(plantedGrade_[crop >> 8] + n, grade.prices.size() - 1)];
    return items.Purchase(user, grade.slot, total, 0, 0);
}

std::vector<Reply> FarmFields::Plant(ItemBook& items, const std::string& user, const Bytes& body,
                                     double now) {
    std::lock_guard lock(mutex_);
    const auto request = PB::DecodeAs<PB::C_Minion_FarmPlant_0x53B>(body);
    PB::S_Minion_FarmPlant_0x53B reply;
    reply.result = kFailed;
    std::optional<Reply> paid;
    // The order of the conditions matters: CanPlant must accept the crop before Charge looks up
    // its price, and nothing is paid for a planting that would be refused.
    if (request && CanPlant(request->farmid, request->type) &&
        (paid = Charge(items, user, request->type, 1))) {
        PlantOn(request->farmid, request->type, now);
        reply.result = 0;
        reply.info = std::make_unique<PB::MinionFarmInfo>();
        Fill(*reply.info, request->farmid, now);
    }
    reply.classcount(ClassCount());
    std::vector<Reply> replies{Reply::Of(reply)};
    if (paid) replies.push_back(std::move(*paid));
    return replies;
}

std::vector<Reply> FarmFields::PlantAll(ItemBook& items, const std::string& user, const Bytes& body,
                                        double now) {
    std::lock_guard lock(mutex_);
    const auto request = PB::DecodeAs<PB::C_Minion_FarmPlantAll_0x53E>(body);
    PB::S_Minion_FarmPlantAll_0x53E reply;
    reply.result = kFailed;
    std::optional<Reply> paid;
    if (request) {
        std::vector<std::uint32_t> plots;
        // Takes the lowest free fields first. With the seeded crops still growing, a count of 3
        // picks fields 0, 2 and 3; if fewer are free, only those are planted and charged.
        for (std::uint32_t id = 0; id < kFields && plots.size() < request->count; ++id)
            if (CanPlant(id, request->type)) plots.push_back(id);
        // The batch is paid at once or not planted at all.
        if (!plots.empty() &&
            (paid = Charge(items, user, request->type, static_cast<std::uint32_t>(plots.size())))) {
            for (std::uint32_t id : plots) {
                PlantOn(id, request->type, now);
                Fill(reply.info.emplace_back(), id, now);
            }
            reply.result = 0;
        }
    }
    reply.classcount = ClassCount();
    std::vector<Reply> replies{Reply::Of(reply)};
    if (paid) replies.push_back(std::move(*paid));
    return replies;
}

std::vector<Reply> FarmFields::Harvest(ItemBook& items, const std::string& user, const Bytes& body,
                                       double now) {
    std::lock_guard lock(mutex_);
    const auto request = PB::DecodeAs<PB::C_Minion_FarmHarvest_0x53C>(body);
    PB::S_Minion_FarmHarvest_0x53C reply;
    reply.result = kFailed;
    std::optional<Reply> gained;
    std::optional<Reply> paid;
    if (request && request->farmid < kFields) {
        Field& field = fields_[request->farmid];
        const std::uint32_t left = SecondsLeft(field, now);
        // SecondsLeft is 0 for an empty field too, so the crop must be tested as well, or empty
        // fields could be harvested.
        const bool grown = field.crop != 0 && left == 0;
        // Finishing a growing crop at once is paid in gold first; too little gold refuses it.
        if (field.crop != 0 && !grown && request->immediate)
            paid = items.Purchase(user, ItemBook::kGold, InstantGold(left), 0, 0);
        if (grown || paid) {
            // Read before the crop is cleared below, as the goods depend on it.
            const Yield yield = YieldOf(field.crop, field.level);
            reply.items.push_back(YieldWord(yield));
            // A purchase at price 0 that only adds the goods to the item book.
            gained = items.Purchase(user, ItemBook::kSilver, 0, yield.item, yield.count);
            field.crop = 0;
            field.ripeAt = 0;
            // A field at the top level gathers no more experience, as LevelUp has no further use
            // for it.
            if (field.level < kTopLevel) field.exp += kExpPerHarvest;
            reply.result = 0;
            reply.harvestType(0);
            reply.info = std::make_unique<PB::MinionFarmInfo>();
            // Filled after the changes, so the client gets the field as empty, with its new
            // experience.
            Fill(*reply.info, request->farmid, now);
        }
    }
    std::vector<Reply> replies{Reply::Of(reply)};
    if (paid) replies.push_back(std::move(*paid));
    if (gained) replies.push_back(std::move(*gained));
    return replies;
}

std::vector<Reply> FarmFields::LevelUp(const Bytes& body) {
    std::lock_guard lock(mutex_);
    const auto request = PB::DecodeAs<PB::C_Minion_FarmLevelup_0x53D>(body);
    PB::S_Minion_FarmLevelup_0x53D reply;
    reply.result = kFailed;
    if (request && request->farmid < kFields) {
        Field& field = fields_[request->farmid];
        // The demo "farm_level": level n needs 50 × (n + 1) experience.
        const std::uint32_t need = 50 * (field.level + 1);
        // Level 0 needs 50 experience, two harvests of 25; level 3 needs 200, eight harvests.
        // Experience starts again from 0 after a level-up, with no surplus carried over.
        if (field.open && field.level < kTopLevel && field.exp >= need) {
            ++field.level;
            field.exp = 0;
            reply.result = 0;
            reply.farmid(request->farmid);
        }
    }
    return {Reply::Of(reply)};
}

} // namespace Vek::DevServer
