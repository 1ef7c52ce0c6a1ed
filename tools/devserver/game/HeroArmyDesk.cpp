/*
 * Answers formation, lord skill, barracks and tavern requests from an in-memory state per user.
 * Handlers with a body decode it, then work under the one mutex and look up their opcode among the
 * refused ones. A user's state comes into being on first access, so no call has to precede
 * another. Level-ups fill the research pool that login reports and the instant finish empties,
 * while recruits move the counters that the tavern reply shows.
 */
#include "tools/devserver/game/HeroArmyDesk.h"

#include "proto/C_Barracktech_LevelUp_0x161.h"
#include "proto/C_Formation_IntoBattle_0x223.h"
#include "proto/C_Hero_Luck_0x128.h"
#include "proto/C_MasterSkill_Equip_0x132.h"
#include "proto/Codec.h"
#include "proto/S_Barracktech_Info_0x160.h"
#include "proto/S_Barracktech_InstantRes_0x162.h"
#include "proto/S_Barracktech_LevelUpRes_0x161.h"
#include "proto/S_Formation_Info_0x220.h"
#include "proto/S_Formation_IntoBattle_0x223.h"
#include "proto/S_Hero_Grogshop_0x127.h"
#include "proto/S_Hero_Luck_0x128.h"
#include "proto/S_MasterSkill_EquipRes_0x132.h"
#include "proto/S_MasterSkill_Info_0x130.h"

namespace Vek::DevServer {

namespace PB = Core::PB;

// Refusals are keyed by opcode alone, so they hold for every user until lifted with refused =
// false.
void HeroArmyDesk::Refuse(int opcode, bool refused) {
    std::lock_guard lock(mutex_);
    if (refused)
        refused_.insert(opcode);
    else
        refused_.erase(opcode);
}

std::vector<Reply> HeroArmyDesk::LoginReplies(const std::string& user) {
    std::lock_guard lock(mutex_);
    // A new user gets the default state here: technology 1 at level 1 and technology 3 at level 0.
    const State& state = Of(user);
    PB::S_Formation_Info_0x220 formation;
    formation.formationId = kFormation;
    formation.formationLvl = {kTechWord};
    PB::S_MasterSkill_Info_0x130 skills;
    skills.skillsInfo = {kSkillsUnlocked};
    skills.currSkill = {kSlots};
    skills.skillGrid = kOpenSlots;
    PB::S_Barracktech_Info_0x160 barracks;
    for (auto [id, level] : state.techs) {
        auto& tech = barracks.btd.emplace_back();
        tech.id = id;
        tech.level = level;
    }
    // With an empty pool the field stays unset, whereas a level-up reply sets it in any case.
    if (state.pool != 0) barracks.leftTime(state.pool);
    // The barracks first: the formation's level is its formation technology's.
    return {Reply::Of(barracks), Reply::Of(formation), Reply::Of(skills)};
}

std::vector<Reply> HeroArmyDesk::TeamChange(const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Formation_IntoBattle_0x223>(body);
    std::lock_guard lock(mutex_);
    PB::S_Formation_IntoBattle_0x223 reply;
    // A body that does not decode is still answered, with flag 0 and result 0; the other handlers
    // here send nothing then.
    reply.flag = request ? request->flag : 0;
    reply.result = request && !Refused(0x223) ? 1 : 0;
    return {Reply::Of(reply)};
}

std::vector<Reply> HeroArmyDesk::Equip(const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_MasterSkill_Equip_0x132>(body);
    std::lock_guard lock(mutex_);
    // The equip is echoed without being stored, so the next login reports kSlots again.
    if (!request || Refused(0x132)) return {};
    PB::S_MasterSkill_EquipRes_0x132 reply;
    reply.skillId = request->skillId;
    reply.pos = request->pos;
    reply.op = request->op;
    return {Reply::Of(reply)};
}

std::vector<Reply> HeroArmyDesk::TechLevelUp(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Barracktech_LevelUp_0x161>(body);
    if (!request) return {};
    std::lock_guard lock(mutex_);
    State& state = Of(user);
    // A technology not yet in the map starts at level 0, so its first level-up gives level 1.
    std::uint32_t& level = state.techs[request->id];
    if (!Refused(0x161)) {
        ++level;
        // The time is that of the level just reached, so the increment must come first: going from
        // level 1 to 2 adds 60 * 3 = 180 seconds. All technologies share the one pool.
        state.pool += UpLevelTime(level);
    }
    PB::S_Barracktech_LevelUpRes_0x161 reply;
    reply.id = request->id;
    reply.level = level;
    reply.leftTime(state.pool);
    reply.leak(false);
    return {Reply::Of(reply)};
}

std::vector<Reply> HeroArmyDesk::TechInstant(const std::string& user) {
    std::lock_guard lock(mutex_);
    PB::S_Barracktech_InstantRes_0x162 reply;
    // Here 0 means done and 1 refused, the reverse of a team change.
    reply.result = Refused(0x162) ? 1 : 0;
    if (reply.result == 0) Of(user).pool = 0;
    return {Reply::Of(reply)};
}

std::vector<Reply> HeroArmyDesk::Tavern(const std::string& user) {
    std::lock_guard lock(mutex_);
    const State& state = Of(user);
    PB::S_Hero_Grogshop_0x127 reply;
    reply.commonSummonFree = 1;
    reply.goldSummonTime = state.freeGoldLeft;
    reply.goldSummonCount = state.goldCount;
    return {Reply::Of(reply)};
}

std::vector<Reply> HeroArmyDesk::Recruit(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Hero_Luck_0x128>(body);
    if (!request) return {};
    std::lock_guard lock(mutex_);
    State& state = Of(user);
    // The low four bits of the type give the kind and the bits above them the count: 0xA1 is ten
    // gold recruits, and a count other than 10 is taken as one.
    const bool gold = (request->type & 0xFu) == 1;
    const std::uint32_t count = request->type >> 4 == 10 ? 10 : 1;
    PB::S_Hero_Luck_0x128 reply;
    reply.type = request->type;
    // Returns before the dealing, so a refused recruit leaves the counters and the timer as they
    // were.
    if (Refused(0x128)) {
        reply.result = gold ? 3 : 2;
        return {Reply::Of(reply)};
    }
    reply.result = 1;
    // Gold heroes are indexed by i, so a single recruit gives 101 and a ten the whole table in
    // order. Common heroes go by dealt, which runs on between calls and which gold recruits
    // advance too: after two common recruits (104, 106) and a gold ten, dealt is 12 and the next
    // common hero is 104 again.
    for (std::uint32_t i = 0; i < count; ++i, ++state.dealt)
        reply.heroList.push_back(gold ? kGoldHeroes[i % std::size(kGoldHeroes)]
                                      : kCommonHeroes[state.dealt % std::size(kCommonHeroes)]);
    if (gold) {
        state.goldCount += count;
        // Only a single recruit uses up the free one; a ten leaves the timer alone.
        if (count == 1 && state.freeGoldLeft == 0) state.freeGoldLeft = kFreeGoldSeconds;
    }
    // Built after the counters moved, so the tavern shows the new gold count and timer.
    PB::S_Hero_Grogshop_0x127 info;
    info.commonSummonFree = 1;
    info.goldSummonTime = state.freeGoldLeft;
    info.goldSummonCount = state.goldCount;
    return {Reply::Of(reply), Reply::Of(info)};
}

} // namespace Vek::DevServer
