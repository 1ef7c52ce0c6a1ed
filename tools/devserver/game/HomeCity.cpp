/*
 * Moves the city forward only when a request comes in: no timer runs, and the login list, an
 * upgrade or a collection first calls Settle to bring the structures it touches up to the caller's
 * server time. Settle relies on its callers holding mutex_. The instant upgrade takes no time and
 * ends the build directly, leaving production to the next Settle.
 */
#include "tools/devserver/game/HomeCity.h"

#include "proto/S_Anniversary_Info_0x1035.h"
#include "proto/S_Manor_CollectRes_0x153.h"
#include "proto/S_Manor_Info_0x150.h"
#include "proto/S_Manor_InstantUpLevelRes_0x154.h"
#include "proto/S_Manor_UpLevelRes_0x152.h"

namespace Vek::DevServer {

namespace PB = Core::PB;

namespace {
// The demo tables: level n + 1 takes 60 × (n + 1) seconds; a dwelling makes 10 × level
// goods every 60 seconds.
constexpr std::uint32_t kWorkers = 2;
constexpr std::uint32_t kBuildSecondsPerLevel = 60;
constexpr std::uint32_t kProduceGap = 60;
constexpr std::uint32_t kFailed = 1;
} // namespace

HomeCity::HomeCity() {
    // Every structure starts at level 1 with producedAt 0, so its first Settle only stamps the
    // clock.
    structures_[0] = {};
    structures_[7] = {};
    structures_[10] = {};
    structures_[12] = {};
    structures_[11] = {};
    structures_[13] = {};
    structures_[14] = {};
    structures_[19] = {};
    structures_[8] = {};
    structures_[16] = {};
    structures_[15] = {};
    structures_[9] = {};
    // The waiting goods match the stored time: 150 seconds hold two full periods of 60, so 2 × 10
    // × level 1 = 20 goods, with 30 seconds left towards the next period.
    structures_[1] = {.costTm = 150, .currNum = 20, .produces = true};
    structures_[2] = {.produces = true};
}

void HomeCity::Settle(Structure& structure, std::uint32_t now) {
    if (structure.buildEnd != 0 && now >= structure.buildEnd) {
        ++structure.level;
        structure.buildEnd = 0;
    }
    // The goods are recomputed from the whole stored time, not added up, so a level gained just
    // above counts for all uncollected periods.
    if (structure.produces && structure.producedAt != 0 && now > structure.producedAt) {
        structure.costTm += now - structure.producedAt;
        structure.currNum = structure.costTm / kProduceGap * 10 * structure.level;
    }
    structure.producedAt = now;
}

std::vector<Reply> HomeCity::LoginReplies(std::uint32_t now) {
    std::lock_guard lock(mutex_);
    PB::S_Manor_Info_0x150 info;
    info.worker = kWorkers;
    for (auto& [id, structure] : structures_) {
        Settle(structure, now);
        PB::ManorStructure& st = info.st.emplace_back();
        st.id = id;
        st.level = structure.level;
        // After Settle a build end is either 0 or still ahead, so the client gets the seconds
        // left, not a server time.
        st.buildTm = structure.buildEnd > now ? structure.buildEnd - now : 0;
        st.costTm = structure.costTm;
        st.currNum = structure.currNum;
    }
    PB::S_Anniversary_Info_0x1035 anniversary;
    anniversary.time = now;
    anniversary.data = (3u << 1) | 1u; // three login days, already shown this season
    return {Reply::Of(info), Reply::Of(anniversary), farm_.Info(now)};
}

Reply HomeCity::UpLevel(std::uint32_t id, std::uint32_t now) {
    std::lock_guard lock(mutex_);
    PB::S_Manor_UpLevelRes_0x152 reply;
    reply.id = id;
    reply.result = kFailed;
    if (auto it = structures_.find(id); it != structures_.end()) {
        Settle(it->second, now);
        if (it->second.buildEnd == 0) {
            // Level 1 to 2 takes 60 × 2 = 120 seconds. Settling first lets a build whose time is
            // over make room for this one.
            it->second.buildEnd = now + kBuildSecondsPerLevel * (it->second.level + 1);
            reply.result = 0;
        }
    }
    return Reply::Of(reply);
}

Reply HomeCity::Collect(std::uint32_t id, std::uint32_t now) {
    std::lock_guard lock(mutex_);
    PB::S_Manor_CollectRes_0x153 reply;
    reply.id = id;
    reply.result = kFailed;
    if (auto it = structures_.find(id); it != structures_.end() && it->second.produces) {
        Structure& structure = it->second;
        Settle(structure, now);
        if (structure.currNum > 0) {
            const std::uint32_t perPeriod = 10 * structure.level;
            // Only the full periods are paid out: 20 goods at level 1 are 2 periods or 120
            // seconds, so 150 stored seconds leave 30 for the next collection.
            const std::uint32_t consumed = structure.currNum / perPeriod * kProduceGap;
            reply.collectNum(structure.currNum);
            structure.costTm = structure.costTm > consumed ? structure.costTm - consumed : 0;
            structure.currNum = 0;
            reply.result = 0;
        }
        reply.costTm(structure.costTm);
    }
    return Reply::Of(reply);
}

Reply HomeCity::InstantUpLevel(std::uint32_t id) {
    std::lock_guard lock(mutex_);
    PB::S_Manor_InstantUpLevelRes_0x154 reply;
    reply.id = id;
    reply.result = kFailed;
    if (auto it = structures_.find(id); it != structures_.end() && it->second.buildEnd != 0) {
        ++it->second.level;
        // Clearing the end keeps a later Settle from adding the same level again.
        it->second.buildEnd = 0;
        reply.result = 0;
    }
    return Reply::Of(reply);
}

} // namespace Vek::DevServer
