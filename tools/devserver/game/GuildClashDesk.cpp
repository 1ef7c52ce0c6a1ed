#include "tools/devserver/game/GuildClashDesk.h"

#include "proto/C_GuildClash_Rank_0x4D5.h"
#include "proto/Codec.h"
#include "proto/S_Battle_Request_0x210.h"
#include "proto/S_GuildClash_BossAttack_0x4D3.h"
#include "proto/S_GuildClash_BossInfoUpdate_0x4D2.h"
#include "proto/S_GuildClash_BossInfo_0x4D1.h"
#include "proto/S_GuildClash_Notify_0x4D4.h"
#include "proto/S_GuildClash_Rank_0x4D5.h"
#include "proto/S_GuildClash_ResetCD_0x4E3.h"
#include "proto/S_GuildClash_Status_0x4D0.h"
#include "tools/devserver/game/BattleDesk.h"
#include "tools/devserver/game/GuildBook.h"
#include "tools/devserver/game/RoleBook.h"

#include <algorithm>
#include <utility>

namespace Vek::DevServer {
namespace {

namespace PB = Core::PB;

constexpr std::uint32_t kBossPhase = 1;
constexpr std::uint32_t kBossRank = 0;

} // namespace

GuildClashDesk::GuildClashDesk(GuildBook& guilds, BattleDesk& battles) : guilds_(guilds), battles_(battles) {
    // The demo guild's clash is closed; its members after the leader (listed first) have
    // hit the boss before.
    Clash& demo = clashes_[GuildBook::kDemoGuild];
    const std::vector<PB::CommonPlayerInfo> members = guilds_.MemberInfos(GuildBook::kDemoGuild);
    std::uint32_t damage = 1234;
    for (std::size_t k = 1; k < members.size(); ++k) {
        demo.damages[members[k].userId] = damage;
        damage = damage > 500 ? damage - 400 : 100;
    }
}

GuildClashDesk::Clash& GuildClashDesk::Of(std::uint32_t guildId) { return clashes_[guildId]; }

std::uint32_t GuildClashDesk::AttacksLeft(Clash& clash, std::uint32_t playerId) const {
    return clash.attacksLeft.try_emplace(playerId, kAttacksPerDay).first->second;
}

std::uint32_t GuildClashDesk::Total(const Clash& clash) {
    std::uint32_t total = 0;
    for (const auto& [member, damage] : clash.damages) total += damage;
    return total;
}

Reply GuildClashDesk::StatusReply(const Clash& clash) {
    PB::S_GuildClash_Status_0x4D0 status;
    status.status = clash.status;
    if (clash.timeLeft != 0) status.timeLeft(clash.timeLeft);
    return Reply::Of(status);
}

std::vector<Reply> GuildClashDesk::LoginReplies(const Role& role) {
    const std::uint32_t guildId = guilds_.GuildOf(role.playerId);
    if (guildId == 0) return {};
    std::lock_guard lock(mutex_);
    return {StatusReply(Of(guildId))};
}

std::vector<Reply> GuildClashDesk::SetStatus(std::uint32_t guildId, std::uint32_t status,
                                             std::uint32_t timeLeft) {
    std::lock_guard lock(mutex_);
    Clash& clash = Of(guildId);
    clash.status = status;
    clash.timeLeft = timeLeft;
    std::vector<Reply> replies{StatusReply(clash)};
    if (status != 0) replies.push_back(Reply::Of(PB::S_GuildClash_Notify_0x4D4{}));
    return replies;
}

std::uint32_t GuildClashDesk::StatusOf(std::uint32_t guildId) const {
    std::lock_guard lock(mutex_);
    const auto it = clashes_.find(guildId);
    return it == clashes_.end() ? 0 : it->second.status;
}

std::vector<Reply> GuildClashDesk::BossInfo(const Role& role) {
    const std::uint32_t guildId = guilds_.GuildOf(role.playerId);
    if (guildId == 0) return {};
    std::lock_guard lock(mutex_);
    Clash& clash = Of(guildId);
    PB::S_GuildClash_BossInfo_0x4D1 info;
    info.count = AttacksLeft(clash, role.playerId);
    info.totalCount = kAttacksPerDay * static_cast<std::uint32_t>(guilds_.MemberInfos(guildId).size());
    info.percent = clash.damages[role.playerId];
    info.totalPercent = Total(clash);
    return {Reply::Of(info)};
}

std::vector<Reply> GuildClashDesk::BossAttack(const Role& role, const std::string& user) {
    const std::uint32_t guildId = guilds_.GuildOf(role.playerId);
    PB::S_GuildClash_BossAttack_0x4D3 reply;
    std::lock_guard lock(mutex_);
    Clash& clash = Of(guildId);
    if (guildId == 0 || clash.status != kBossPhase) {
        reply.result = kNotBossPhase;
        return {Reply::Of(reply)};
    }
    std::uint32_t& left = clash.attacksLeft.try_emplace(role.playerId, kAttacksPerDay).first->second;
    if (left == 0) {
        reply.result = kNoAttacks;
        return {Reply::Of(reply)};
    }
    --left;
    clash.damages[role.playerId] += kDamagePerAttack;
    reply.result = 0;
    reply.count(left);
    reply.percent(clash.damages[role.playerId]);
    PB::S_GuildClash_BossInfoUpdate_0x4D2 update;
    update.totalCount = 0;
    update.totalPercent = Total(clash);
    return {Reply::Of(reply), Reply::Of(update),
            Reply::Of(battles_.Request(user, kBossBattle, {kBossLegion}, 23))};
}

std::vector<Reply> GuildClashDesk::Rank(const Role& role, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_GuildClash_Rank_0x4D5>(body);
    PB::S_GuildClash_Rank_0x4D5 reply;
    reply.ver = request ? request->ver : kBossRank;
    const std::uint32_t guildId = guilds_.GuildOf(role.playerId);
    std::lock_guard lock(mutex_);
    if (guildId != 0 && reply.ver == kBossRank) {
        std::vector<std::pair<std::uint32_t, std::uint32_t>> ranked(Of(guildId).damages.begin(),
                                                                    Of(guildId).damages.end());
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        for (const auto& [member, damage] : ranked) {
            reply.ranks.push_back(member);
            reply.ranks.push_back(damage);
        }
    }
    return {Reply::Of(reply)};
}

std::vector<Reply> GuildClashDesk::ResetCD(const Role& role) {
    PB::S_GuildClash_ResetCD_0x4E3 reply;
    reply.result = guilds_.GuildOf(role.playerId) == 0 ? 1 : 0;
    return {Reply::Of(reply)};
}

} // namespace Vek::DevServer
