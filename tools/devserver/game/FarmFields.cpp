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

namespace Vek::DevServer {

namespace PB = Core::PB;

namespace {
constexpr std::uint32_t kUnlocked = 0x10000;
constexpr std::uint32_t kFailed = 1;
constexpr std::uint32_t kPlantingsPerDay = 3; // the demo VIP rows' lowest farm limit is 1; VIP raises it
constexpr std::uint32_t kExpPerHarvest = 25;
constexpr std::uint32_t kTopLevel = 4;
constexpr std::uint32_t kSupplyItem = 21000, kArmoryItem = 21001;

// The demo "farm_block" rows: grade 0 grows in 120 s, grade 1 in 60 s.
std::uint32_t GrowSeconds(std::uint32_t crop) { return (crop >> 8) == 0 ? 120 : 60; }
std::uint64_t YieldWord(std::uint32_t crop, std::uint32_t level) {
    const bool supply = (crop & 0xFF) == 1;
    const std::uint64_t count = (supply ? 100 : 60) + (supply ? 10 : 6) * level;
    return (supply ? kSupplyItem : kArmoryItem) | count << 16;
}
bool KnownCrop(std::uint32_t crop) { return (crop & 0xFF) >= 1 && (crop & 0xFF) <= 2 && (crop >> 8) <= 1; }
} // namespace

FarmFields::FarmFields() {
    for (std::size_t i = 0; i < 7; ++i) fields_[i].open = true;
    // Field 1 grows armory that ripens early in a run.
    fields_[1].crop = 2;
    fields_[1].ripeAt = 1; // set from the first farm state's time
}

template <class Record>
void FarmFields::Fill(Record& info, std::uint32_t id, std::uint32_t now) const {
    const Field& field = fields_[id];
    info.farmid = id;
    info.exp = field.exp;
    info.level = field.level;
    info.type = field.open ? kUnlocked | field.crop : 0;
    info.time = field.crop != 0 && field.ripeAt > now ? field.ripeAt - now : 0;
    info.count = field.planted;
}

Reply FarmFields::Info(std::uint32_t now) {
    std::lock_guard lock(mutex_);
    if (fields_[1].ripeAt == 1) fields_[1].ripeAt = now + 20;
    PB::S_Minion_FarmInfo_0x53A reply;
    for (std::uint32_t id = 0; id < kFields; ++id) Fill(reply.info.emplace_back(), id, now);
    reply.classcount = ClassCount();
    return Reply::Of(reply);
}

bool FarmFields::PlantOn(std::uint32_t id, std::uint32_t crop, std::uint32_t now) {
    if (id >= kFields || !KnownCrop(crop)) return false;
    Field& field = fields_[id];
    if (!field.open || field.crop != 0 || field.planted >= kPlantingsPerDay) return false;
    field.crop = crop;
    field.ripeAt = now + GrowSeconds(crop);
    ++field.planted;
    ++plantedGrade_[crop >> 8];
    return true;
}

std::vector<Reply> FarmFields::Plant(const Bytes& body, std::uint32_t now) {
    std::lock_guard lock(mutex_);
    const auto request = PB::DecodeAs<PB::C_Minion_FarmPlant_0x53B>(body);
    PB::S_Minion_FarmPlant_0x53B reply;
    reply.result = kFailed;
    if (request && PlantOn(request->farmid, request->type, now)) {
        reply.result = 0;
        reply.info = std::make_unique<PB::MinionFarmInfo>();
        Fill(*reply.info, request->farmid, now);
    }
    reply.classcount(ClassCount());
    return {Reply::Of(reply)};
}

std::vector<Reply> FarmFields::PlantAll(const Bytes& body, std::uint32_t now) {
    std::lock_guard lock(mutex_);
    const auto request = PB::DecodeAs<PB::C_Minion_FarmPlantAll_0x53E>(body);
    PB::S_Minion_FarmPlantAll_0x53E reply;
    reply.result = kFailed;
    if (request) {
        std::uint32_t left = request->count;
        for (std::uint32_t id = 0; id < kFields && left > 0; ++id)
            if (PlantOn(id, request->type, now)) {
                --left;
                Fill(reply.info.emplace_back(), id, now);
            }
        if (!reply.info.empty()) reply.result = 0;
    }
    reply.classcount = ClassCount();
    return {Reply::Of(reply)};
}

std::vector<Reply> FarmFields::Harvest(const Bytes& body, std::uint32_t now) {
    std::lock_guard lock(mutex_);
    const auto request = PB::DecodeAs<PB::C_Minion_FarmHarvest_0x53C>(body);
    PB::S_Minion_FarmHarvest_0x53C reply;
    reply.result = kFailed;
    if (request && request->farmid < kFields) {
        Field& field = fields_[request->farmid];
        const bool ripe = field.crop != 0 && (field.ripeAt <= now || request->immediate);
        if (ripe) {
            reply.items.push_back(YieldWord(field.crop, field.level));
            field.crop = 0;
            field.ripeAt = 0;
            if (field.level < kTopLevel) field.exp += kExpPerHarvest;
            reply.result = 0;
            reply.harvestType(0);
            reply.info = std::make_unique<PB::MinionFarmInfo>();
            Fill(*reply.info, request->farmid, now);
        }
    }
    return {Reply::Of(reply)};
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
