#include "tools/devserver/game/GuildWarDesk.h"

#include "proto/C_GuildWar_Enter_0x850.h"
#include "proto/C_GuildWar_Reward_0x870.h"
#include "proto/C_GuildWar_SetAnnounce_0x858.h"
#include "proto/Codec.h"
#include "proto/S_GuildWar_Announce_0x859.h"
#include "proto/S_GuildWar_CampReward_0x870.h"
#include "proto/S_GuildWar_CampStatusChange_0x854.h"
#include "proto/S_GuildWar_Enter_0x850.h"
#include "proto/S_GuildWar_MyStatusChange_0x853.h"
#include "proto/S_GuildWar_NotifyReward_0x871.h"
#include "proto/S_GuildWar_SetAnnounce_0x858.h"
#include "proto/S_GuildWar_SignUp_0x862.h"
#include "proto/S_GuildWar_Status_0x851.h"
#include "tools/devserver/game/GuildBook.h"
#include "tools/devserver/game/RoleBook.h"

namespace Vek::DevServer {
namespace {

namespace PB = Core::PB;

constexpr std::uint32_t kSignUpOpen = 1, kSignedUp = 2, kDeploying = 3, kEnded = 5;
constexpr std::uint32_t kOfficerJob = 2;
// Sign-up refusals: no right (1), closed (2), signed up already (3).
constexpr std::uint32_t kNoRight = 1, kClosed = 2, kAlready = 3;
// The camps' slots at war level 0 (two each), both alive and unseen.
constexpr std::uint32_t kTwoAlive = 0x3;

} // namespace

GuildWarDesk::Pairing& GuildWarDesk::PairingOf(std::uint32_t guildId) {
    auto [it, made] = pairings_.try_emplace(guildId);
    if (made) {
        // Seven cards: two guild and one personal purchase left, one raid card held.
        it->second.cards.assign(7, 2 | (1u << 4));
        it->second.cards[6] |= 1u << 8;
        for (std::uint32_t& word : it->second.alive) word = kTwoAlive;
    }
    return it->second;
}

std::vector<Reply> GuildWarDesk::Enter(const Role& role, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_GuildWar_Enter_0x850>(body);
    PB::S_GuildWar_Enter_0x850 reply;
    reply.type = request ? request->type : 0;
    const std::uint32_t guildId = guilds_.GuildOf(role.playerId);
    if (reply.type > 1 || guildId == 0) {
        reply.result = guildId == 0 ? 2 : 0;
        return {Reply::Of(reply)};
    }
    const std::uint32_t phase = guilds_.WarPhase(guildId);
    std::lock_guard lock(mutex_);
    if (phase < kDeploying) {
        reply.result = 1;
        reply.honor = 0;
        return {Reply::Of(reply)};
    }
    Pairing& war = PairingOf(guildId);
    reply.result = 0;
    reply.side(war.side);
    reply.opponent(std::string(kOpponent));
    reply.level(war.level);
    reply.count(war.attacks | (war.kills << 4));
    reply.rewards(war.rewards);
    reply.honor = war.honor;
    reply.buff(0);
    if (reply.type == 1) reply.cards = war.cards;
    if (const auto it = announces_.find(guildId); it != announces_.end()) reply.announce(it->second);
    PB::S_GuildWar_Status_0x851 status;
    status.alive.assign(std::begin(war.alive), std::end(war.alive));
    // The members stand on the own side's first camps, one slot each.
    const std::uint32_t firstCamp = war.side == 1 ? 17 : 1;
    std::uint32_t camp = firstCamp;
    std::vector<PB::CommonPlayerInfo> members = guilds_.MemberInfos(guildId);
    for (PB::CommonPlayerInfo& member : members) {
        member.info = (member.info & 0xFFFFFull) | (std::uint64_t{0 | (camp << 3)} << 20);
        status.players.push_back(std::move(member));
        ++camp;
    }
    return {Reply::Of(reply), Reply::Of(status)};
}

std::vector<Reply> GuildWarDesk::SignUp(const Role& role) {
    PB::S_GuildWar_SignUp_0x862 reply;
    const std::uint32_t guildId = guilds_.GuildOf(role.playerId);
    const std::uint32_t phase = guilds_.WarPhase(guildId);
    if (guildId == 0 || guilds_.JobOf(role.playerId) < kOfficerJob)
        reply.result = kNoRight;
    else if (phase == kSignedUp)
        reply.result = kAlready;
    else if (phase != kSignUpOpen)
        reply.result = kClosed;
    else
        reply.result = 0;
    std::vector<Reply> replies{Reply::Of(reply)};
    if (reply.result == 0)
        for (Reply& change : guilds_.SetWarPhase(guildId, kSignedUp)) replies.push_back(std::move(change));
    return replies;
}

std::vector<Reply> GuildWarDesk::SetAnnounce(const Role& role, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_GuildWar_SetAnnounce_0x858>(body);
    PB::S_GuildWar_SetAnnounce_0x858 reply;
    const std::uint32_t guildId = guilds_.GuildOf(role.playerId);
    if (!request || guildId == 0 || guilds_.JobOf(role.playerId) < kOfficerJob) {
        reply.result = 1;
        return {Reply::Of(reply)};
    }
    reply.result = 0;
    PB::S_GuildWar_Announce_0x859 announce;
    announce.text = request->text.value_or("");
    {
        std::lock_guard lock(mutex_);
        announces_[guildId] = announce.text.value_or("");
    }
    return {Reply::Of(reply), Reply::Of(announce)};
}

std::vector<Reply> GuildWarDesk::Reward(const Role& role, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_GuildWar_Reward_0x870>(body);
    PB::S_GuildWar_CampReward_0x870 reply;
    reply.campId = request ? request->campId : 0;
    const std::uint32_t guildId = guilds_.GuildOf(role.playerId);
    const bool ended = guildId != 0 && guilds_.WarPhase(guildId) == kEnded;
    std::lock_guard lock(mutex_);
    // Camp 32 has no bit of its own in the rewards word.
    if (!ended || reply.campId >= kCamps) {
        reply.result = 2;
        return {Reply::Of(reply)};
    }
    Pairing& war = PairingOf(guildId);
    const std::uint32_t bit = 1u << reply.campId;
    if (war.rewards & bit) {
        reply.result = 3;
        return {Reply::Of(reply)};
    }
    war.rewards |= bit;
    reply.result = 0;
    reply.items = {kRewardItems};
    return {Reply::Of(reply)};
}

std::vector<Reply> GuildWarDesk::SetPhase(std::uint32_t guildId, std::uint32_t phase) {
    std::vector<Reply> pushes = guilds_.SetWarPhase(guildId, phase);
    if (phase == kEnded) pushes.push_back(Reply::Of(PB::S_GuildWar_NotifyReward_0x871{}));
    return pushes;
}

Reply GuildWarDesk::MyStatus(std::uint32_t attacks, std::uint32_t kills, std::uint32_t honor) {
    PB::S_GuildWar_MyStatusChange_0x853 status;
    status.count((attacks & 0xF) | (kills << 4));
    status.honor(honor);
    return Reply::Of(status);
}

Reply GuildWarDesk::CampRaided(std::uint32_t campId) {
    PB::S_GuildWar_CampStatusChange_0x854 change;
    change.campId = campId;
    change.buff(1);
    return Reply::Of(change);
}

std::string GuildWarDesk::Announce(std::uint32_t guildId) const {
    std::lock_guard lock(mutex_);
    const auto it = announces_.find(guildId);
    return it == announces_.end() ? std::string() : it->second;
}

} // namespace Vek::DevServer
