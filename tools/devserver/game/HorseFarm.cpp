#include "tools/devserver/game/HorseFarm.h"

#include "proto/C_Horse_Identify_0x502.h"
#include "proto/C_Horse_Summon_0x501.h"
#include "proto/Codec.h"
#include "proto/S_Horse_Identify_0x502.h"
#include "proto/S_Horse_Info_0x500.h"
#include "proto/S_Horse_Summon_0x501.h"
#include "tools/devserver/game/ItemBook.h"

namespace Vek::DevServer {
namespace {

namespace PB = Core::PB;

constexpr std::uint32_t kSuccess = 1, kInsufficient = 2, kTimesOut = 3;
constexpr std::uint32_t kIdentifyCommon = 1, kIdentifySenior = 2, kIdentifyBatch = 3;
constexpr std::uint32_t kSilver = 3;

std::uint32_t SummonWord(const Farm& farm) { return farm.summonsAllowed << 16 | farm.summonsDone; }
std::uint32_t WildWord(const Farm& farm) { return farm.senior << 16 | farm.common; }

} // namespace

std::vector<Reply> HorseFarm::Info(const std::string& user) {
    std::lock_guard lock(mutex_);
    const Farm& farm = farms_[user];
    PB::S_Horse_Info_0x500 info;
    info.time = kProduceSeconds;
    info.level = farm.level;
    info.summonCount = SummonWord(farm);
    info.wildHorseCount = WildWord(farm);
    info.leftIdentifyCount = farm.leftIdentify;
    info.summonCountSilver = farm.silverSummons;
    info.inheritCnt = 1;
    return {Reply::Of(info)};
}

std::vector<Reply> HorseFarm::Summon(const std::string& user, const Bytes& body) {
    std::lock_guard lock(mutex_);
    Farm& farm = farms_[user];
    PB::S_Horse_Summon_0x501 reply;
    const auto request = PB::DecodeAs<PB::C_Horse_Summon_0x501>(body);
    const std::uint32_t kind = request ? request->type & 15u : 0u;
    const std::uint32_t count = request && (request->type >> 4) != 0 ? request->type >> 4 : 1u;
    reply.summonCountSilver = farm.silverSummons;
    if (!request || kind == 0) {
        reply.result = kInsufficient;
        return {Reply::Of(reply)};
    }
    if (kind != kSilver && farm.summonsDone + count > farm.summonsAllowed) {
        reply.result = kind << 4 | kTimesOut;
        return {Reply::Of(reply)};
    }
    if (kind == kSilver)
        farm.silverSummons += count;
    else
        farm.summonsDone += count;
    farm.senior += count;
    reply.result = kind << 4 | kSuccess;
    reply.wildHorseCount(WildWord(farm));
    reply.summonCount(SummonWord(farm));
    reply.summonCountSilver = farm.silverSummons;
    return {Reply::Of(reply)};
}

std::vector<Reply> HorseFarm::Identify(const std::string& user, const Bytes& body) {
    std::vector<SeparateItem> horses;
    PB::S_Horse_Identify_0x502 reply;
    {
        std::lock_guard lock(mutex_);
        Farm& farm = farms_[user];
        const auto request = PB::DecodeAs<PB::C_Horse_Identify_0x502>(body);
        const std::uint32_t kind = request ? request->type : 0u;
        std::uint32_t wanted = kind == kIdentifyBatch ? farm.common + farm.senior : 1u;
        const bool enough = (kind == kIdentifyCommon && farm.common > 0) ||
                            (kind == kIdentifySenior && farm.senior > 0) ||
                            (kind == kIdentifyBatch && wanted > 0);
        if (!enough) {
            reply.result = kind << 4 | kTimesOut;
            return {Reply::Of(reply)};
        }
        if (kind == kIdentifyCommon) --farm.common;
        if (kind == kIdentifySenior) --farm.senior;
        if (kind == kIdentifyBatch) farm.common = farm.senior = 0;
        for (std::uint32_t i = 0; i < wanted; ++i) {
            // Every third identification brings the dun mare, the others a red hare.
            const std::uint32_t id = ++farm.identified % 3 == 0 ? ItemBook::kDunMare : ItemBook::kRedHare;
            horses.push_back({.id = id, .attr = {0x00000201}});
        }
        farm.leftIdentify = (farm.leftIdentify + 10 - wanted % 10) % 10;
        reply.result = kind << 4 | kSuccess;
        reply.dropFragment(0);
    }
    Reply change;
    reply.horseUids = items_.AddSeparate(user, horses, change);
    // The reply reaches the client after the item change, so the new horses are held.
    return {change, Reply::Of(reply)};
}

Farm HorseFarm::Of(const std::string& user) const {
    std::lock_guard lock(mutex_);
    const auto found = farms_.find(user);
    return found == farms_.end() ? Farm{} : found->second;
}

} // namespace Vek::DevServer
