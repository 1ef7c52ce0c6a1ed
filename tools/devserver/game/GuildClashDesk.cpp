/*
 * Holds the clash state in memory and turns each request into the replies to send, in order. A
 * request method looks up the player's guild, takes mutex_, tests phase and limits, and only then
 * changes counters. Status, boss damage and deployment carts are kept by guild in clashes_,
 * robbing counters and reports by player in robbers_, and the transport carts in map_, which the
 * guilds share. The status set through SetStatus decides whether BossAttack, CartEnter or Rob is
 * open. A rob marks the map entry, charges the robber, stores a report for Reports and raises the
 * total that Quest and Rank read.
 */
#include "tools/devserver/game/GuildClashDesk.h"

#include "proto/C_GuildClash_CartEnter_0x4DA.h"
#include "proto/C_GuildClash_Quest_0x4EA.h"
#include "proto/C_GuildClash_Rank_0x4D5.h"
#include "proto/C_GuildClash_Reports_0x4E8.h"
#include "proto/C_GuildClash_Rob_0x4E1.h"
#include "proto/Codec.h"
#include "proto/S_Battle_Request_0x210.h"
#include "proto/S_GuildClash_BossAttack_0x4D3.h"
#include "proto/S_GuildClash_BossInfoUpdate_0x4D2.h"
#include "proto/S_GuildClash_BossInfo_0x4D1.h"
#include "proto/S_GuildClash_CartEnter_0x4DA.h"
#include "proto/S_GuildClash_CartUpdate_0x4D9.h"
#include "proto/S_GuildClash_CartsPanel_0x4E0.h"
#include "proto/S_GuildClash_Carts_0x4D8.h"
#include "proto/S_GuildClash_Info_0x4DF.h"
#include "proto/S_GuildClash_NewReport_0x4E9.h"
#include "proto/S_GuildClash_Notify_0x4D4.h"
#include "proto/S_GuildClash_Quest_0x4EA.h"
#include "proto/S_GuildClash_Rank_0x4D5.h"
#include "proto/S_GuildClash_Reports_0x4E8.h"
#include "proto/S_GuildClash_ResetCD_0x4E3.h"
#include "proto/S_GuildClash_Rob_0x4E1.h"
#include "proto/S_GuildClash_Robbed_0x4E2.h"
#include "proto/S_GuildClash_Status_0x4D0.h"
#include "tools/devserver/game/BattleDesk.h"
#include "tools/devserver/game/GuildBook.h"
#include "tools/devserver/game/ItemBook.h"
#include "tools/devserver/game/RoleBook.h"

#include <algorithm>
#include <utility>

namespace Vek::DevServer {
namespace {

namespace PB = Core::PB;

// The clash status in which BossAttack is accepted; CartEnter needs status 2 and Rob a status from
// 4 to 8.
constexpr std::uint32_t kBossPhase = 1;
// The list versions that Rank can fill; any other version is answered with an empty list.
constexpr std::uint32_t kBossRank = 0, kRobRank = 1;

// A boarded member's heroes, as hero words (id | star << 8 | potential << 16).
const std::vector<std::uint32_t> kCrewHeroes = {101 | 3u << 8 | 1u << 16, 103 | 2u << 8};
// The demo guild's crews: cart id and its three slots.
struct DemoCrew {
    // An index into Clash::carts, so it must stay below kCarts. A player id of 0 leaves its slot
    // empty.
    std::uint32_t cart;
    std::array<std::uint32_t, 3> players;
};
constexpr DemoCrew kDemoCrews[] = {{0, {30001, 0, 0}}, {1, {30002, 30003, 30004}}, {7, {30005, 0, 0}}};

// The transport map's guilds: server%guild names and ids; the own guild's carts first.
constexpr std::uint32_t kRivalGuild = 901, kWolfGuild = 902;
// The wolves are NPC crews without a server, so nothing stands before their % sign.
const std::string kRivalName = "S2%Tide Hall", kWolfName = "%Lone Wolves";
constexpr std::uint32_t kRivalBase = 40001;
// Bit 4 of the word CartsPanel writes above the level, clear of the robbed count in bits 0 to 2
// and the robbed-by-me flag in bit 3.
constexpr std::uint32_t kNpcMark = 16;
// The robbing quests' thresholds of robbed resource (quest k at index k - 1) and rewards.
constexpr std::uint32_t kQuestThresholds[] = {500,   2000,  4500,  8000,  12500,
                                              18000, 24500, 32000, 40500, 50000};
// Quest pays this times the quest number: quest 3 gives 3000 silver once its threshold of 500 * 3
// * 3 = 4500 is reached.
constexpr std::uint32_t kQuestSilver = 1000;
// At 1900 the leader has reached quest 1 (500) but not quest 2 (2000). One rob of 300 makes it
// 2200, which reaches quest 2 and also passes the second member's 2100 in the ranking.
constexpr std::uint32_t kDemoRobbed = 1900, kMateRobbed = 2100;
constexpr std::uint32_t kRobHeroes[] = {101, 103};

} // namespace

// Both desks are kept by reference and already used in this body, so they must be built before
// this one and outlive it. No lock is needed while the object is still being constructed.
GuildClashDesk::GuildClashDesk(GuildBook& guilds, BattleDesk& battles) : guilds_(guilds), battles_(battles) {
    // The demo guild's clash is closed; its members after the leader (listed first) have
    // hit the boss before.
    Clash& demo = clashes_[GuildBook::kDemoGuild];
    const std::vector<PB::CommonPlayerInfo> members = guilds_.MemberInfos(GuildBook::kDemoGuild);
    std::uint32_t damage = 1234;
    for (std::size_t k = 1; k < members.size(); ++k) {
        demo.damages[members[k].userId] = damage;
        // The seeds run 1234, 834, 434 and then 100 for each later member; the floor keeps the
        // unsigned subtraction from wrapping.
        damage = damage > 500 ? damage - 400 : 100;
    }
    // Other guilds get no carts, so their Carts list is empty and CartEnter refuses their cart ids
    // as out of range.
    demo.carts.resize(kCarts);
    // The qualities cycle through 0, 1 and 2, which fits the two bits that Carts gives them in a
    // cart's head word.
    for (std::uint32_t id = 0; id < kCarts; ++id) demo.carts[id].quality = id % 3;
    for (const DemoCrew& crew : kDemoCrews)
        for (std::size_t slot = 0; slot < kSlots; ++slot)
            if (crew.players[slot] != 0)
                demo.carts[crew.cart].slots[slot] = {crew.players[slot], kCrewHeroes};
    // The map: carts 0-2 the demo guild's, 3-5 a rival server's guild, 6-8 NPC crews.
    for (std::uint32_t k = 0; k < kMapCarts * kSlots; ++k) {
        // Entry k is slot k % 3 of cart k / 3. Rob and SetHome find the cart again by the same
        // division, so the array must keep this order.
        MapEntry& entry = map_[k];
        const std::uint32_t cart = k / kSlots;
        if (cart < 3) {
            // Nine entries wrap around the member list, so with fewer than nine members some
            // players stand on the map more than once.
            const std::size_t member = k % members.size();
            entry.playerId = members[member].userId;
            entry.name = members[member].name();
            // The class defaults, S1 and faction 1, are in place by now; SetHome later overwrites
            // these copies.
            entry.server = homeServer_;
            entry.faction = homeFaction_;
        } else if (cart < 6 && k % kSlots != 2) {
            // Rival players fill slots 0 and 1 of carts 3 to 5, and slot 2 goes to the NPC branch
            // below. Adding the index gives each generated entry its own id, 40010 for k = 9, by
            // which Rob finds it.
            entry.playerId = kRivalBase + k;
            entry.name = "Tide" + std::to_string(k);
            entry.server = "S2";
            entry.faction = 2;
        } else {
            // The server stays empty, so EntryInfo leaves that field out. The legion, 1 to 3 by
            // slot, must not be 0, because CartsPanel tells an NPC by it.
            entry.playerId = kRivalBase + k;
            entry.name = "Bandit" + std::to_string(k);
            entry.faction = 3;
            entry.legion = 1 + k % 3;
        }
    }
    for (std::uint32_t cart = 0; cart < kMapCarts; ++cart) {
        mapQualities_[cart] = cart % 3;
        mapGuilds_[cart] = cart < 3 ? GuildBook::kDemoGuild : cart < 6 ? kRivalGuild : kWolfGuild;
    }
    // The last cart has been robbed often: its fire burns.
    for (std::uint32_t k = (kMapCarts - 1) * kSlots; k < kMapCarts * kSlots; ++k) map_[k].robbed = kMaxRobbed;
    // The leader robbed before and was robbed: one replay of each outcome on each side.
    Robber& leader = RobberOf(members.empty() ? 0 : members.front().userId);
    leader.totalRobbed = kDemoRobbed;
    // A second member robbed too: the transport ranking has someone to stand against.
    if (members.size() > 1) RobberOf(members[1].userId).totalRobbed = kMateRobbed;
    // The numbers after the entry are side, won and minutes: 1500 minutes is 25 hours and 180 is
    // three. Rob writes side 0 for the robber's own robs, so the two side 1 reports are the times
    // the leader was robbed.
    AddReport(leader, map_[3 * kSlots], 1, 1, 1500, kRivalName, battles_.NewReplayId());
    AddReport(leader, map_[3 * kSlots + 1], 1, 0, 59, kRivalName, battles_.NewReplayId());
    AddReport(leader, map_[4 * kSlots], 0, 0, 180, kRivalName, battles_.NewReplayId());
    AddReport(leader, map_[6 * kSlots], 0, 1, 5, kWolfName, battles_.NewReplayId());
}

// The map entries hold copies of the server and faction, so they are rewritten along with the two
// fields. CartsPanel reads homeServer_ directly for the guild's name.
void GuildClashDesk::SetHome(const std::string& server, std::uint32_t faction) {
    std::lock_guard lock(mutex_);
    homeServer_ = server;
    homeFaction_ = faction;
    for (std::uint32_t k = 0; k < kMapCarts * kSlots; ++k)
        if (mapGuilds_[k / kSlots] == GuildBook::kDemoGuild) {
            map_[k].server = server;
            map_[k].faction = faction;
        }
}

// Creates the record on first use, with five robs left, no cool-down and no reports. Once the desk
// is running the caller must hold mutex_; the returned reference stays valid when other players
// are added to the map.
GuildClashDesk::Robber& GuildClashDesk::RobberOf(std::uint32_t playerId) { return robbers_[playerId]; }

PB::CommonPlayerInfo GuildClashDesk::EntryInfo(const MapEntry& entry) const {
    PB::CommonPlayerInfo info;
    info.userId = entry.playerId;
    info.name(entry.name);
    if (!entry.server.empty()) info.server(entry.server);
    // The faction takes bits 0 and 1 and the level, 30, starts at bit 10, so faction 2 gives 30 *
    // 1024 + 2 = 30722. CartsPanel and AddReport keep these low 20 bits and put their own word
    // above them.
    info.info = std::uint64_t{30} << 10 | (entry.faction & 3);
    // Spreads the figures from 20000 to 26000 by id: 40010 % 7 is 5, which gives 25000.
    info.battlePoint = 20000 + entry.playerId % 7 * 1000;
    info.heroes.assign(std::begin(kRobHeroes), std::end(kRobHeroes));
    return info;
}

// The robber's three report vectors are parallel, so index k must mean the same report in each of
// them; whatever adds or drops a report has to touch all three.
void GuildClashDesk::AddReport(Robber& robber, const MapEntry& other, std::uint32_t side, std::uint32_t won,
                               std::uint32_t minutes, const std::string& guild, std::uint64_t replay) {
    PB::CommonPlayerInfo report = EntryInfo(other);
    // side | won << 4 | main crew << 7 | cart quality << 8 | minutes << 10, above the level.
    const std::uint64_t word =
        side | won << 4 | 1u << 7 | std::uint64_t{1} << 8 | std::uint64_t{minutes} << 10;
    // For side 1, won 1 and 1500 minutes the word is 1 + 16 + 128 + 256 + 1536000 = 1536401. The
    // mask clears bit 20 and up first, so the OR can't mix the word with older bits.
    report.info = (report.info & 0xFFFFFull) | word << 20;
    // In a report this field carries the replay id, while on the map CartsPanel uses the same
    // field for an NPC's legion.
    report.params2(replay);
    robber.reports.push_back(PB::Encode(report));
    robber.reportIds.push_back(replay);
    robber.reportGuilds.push_back(guild);
}

// Counts the slots a player holds over the guild's carts, which CartEnter holds against
// kDeployMax. A cart adds at most one, since boarding refuses a second slot on the same cart.
std::uint32_t GuildClashDesk::Boards(const Clash& clash, std::uint32_t playerId) const {
    std::uint32_t boards = 0;
    for (const DeployCart& cart : clash.carts)
        for (const Crew& crew : cart.slots) boards += crew.playerId == playerId ? 1 : 0;
    return boards;
}

// An unknown guild, 0 included, gets a fresh record with status 0 and no carts, so callers may
// read the status before they test for a guild. The caller holds mutex_, which is not recursive:
// calling a public method that locks it from there would deadlock.
GuildClashDesk::Clash& GuildClashDesk::Of(std::uint32_t guildId) { return clashes_[guildId]; }

// Asking also stores the answer: the first query for a member inserts 2, and later ones return
// what BossAttack has left of it.
std::uint32_t GuildClashDesk::AttacksLeft(Clash& clash, std::uint32_t playerId) const {
    return clash.attacksLeft.try_emplace(playerId, kAttacksPerDay).first->second;
}

// Summed afresh from the members' damages on each call, so there is no stored total to keep in
// step.
std::uint32_t GuildClashDesk::Total(const Clash& clash) {
    std::uint32_t total = 0;
    for (const auto& [member, damage] : clash.damages) total += damage;
    return total;
}

Reply GuildClashDesk::StatusReply(const Clash& clash) {
    PB::S_GuildClash_Status_0x4D0 status;
    status.status = clash.status;
    // A time of 0 is left out of the message instead of being sent as a value.
    if (clash.timeLeft != 0) status.timeLeft(clash.timeLeft);
    return Reply::Of(status);
}

std::vector<Reply> GuildClashDesk::LoginReplies(const Role& role) {
    const std::uint32_t guildId = guilds_.GuildOf(role.playerId);
    if (guildId == 0) return {};
    std::lock_guard lock(mutex_);
    return {StatusReply(Of(guildId))};
}

// Changes just the status and the time; attacks, damages and boarded crews carry over from one
// phase to the next.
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
    // A lookup with find keeps the method const and adds no record; a guild without one reads as
    // status 0.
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
    // The guild's whole allowance, not what is left of it: five members give 10.
    info.totalCount = kAttacksPerDay * static_cast<std::uint32_t>(guilds_.MemberInfos(guildId).size());
    // The subscript inserts a 0 for a member who has not attacked yet, and from then on Rank lists
    // that member with 0.
    info.percent = clash.damages[role.playerId];
    info.totalPercent = Total(clash);
    return {Reply::Of(info)};
}

// The attack counts when it is requested, not when the battle ends: one attempt is spent and a
// fixed amount of damage added. The replies then carry the result, the guild's new total and the
// battle, in that order.
std::vector<Reply> GuildClashDesk::BossAttack(const Role& role, const std::string& user) {
    const std::uint32_t guildId = guilds_.GuildOf(role.playerId);
    PB::S_GuildClash_BossAttack_0x4D3 reply;
    std::lock_guard lock(mutex_);
    Clash& clash = Of(guildId);
    if (guildId == 0 || clash.status != kBossPhase) {
        reply.result = kNotBossPhase;
        return {Reply::Of(reply)};
    }
    // Bound by reference so that the decrement below reaches the stored count.
    std::uint32_t& left = clash.attacksLeft.try_emplace(role.playerId, kAttacksPerDay).first->second;
    if (left == 0) {
        reply.result = kNoAttacks;
        return {Reply::Of(reply)};
    }
    --left;
    // Two attacks add 500, which is 5 percent of the boss.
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
    // The version is echoed even when the list stays empty. A body that does not decode is
    // answered as a request for the boss list.
    reply.ver = request ? request->ver : kBossRank;
    const std::uint32_t guildId = guilds_.GuildOf(role.playerId);
    std::lock_guard lock(mutex_);
    if (guildId == 0) return {Reply::Of(reply)};
    // Boss damage, or the resource each member robbed in the transport rounds.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> ranked;
    if (reply.ver == kBossRank)
        ranked.assign(Of(guildId).damages.begin(), Of(guildId).damages.end());
    else if (reply.ver == kRobRank)
        for (const auto& [member, robber] : robbers_)
            if (robber.totalRobbed > 0 && guilds_.GuildOf(member) == guildId)
                ranked.emplace_back(member, robber.totalRobbed);
    // Both maps run in ascending player id and the sort is stable, so members with equal figures
    // stay in id order.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    for (const auto& [member, figure] : ranked) {
        // The list is flat, with each player id followed directly by its figure.
        reply.ranks.push_back(member);
        reply.ranks.push_back(figure);
    }
    return {Reply::Of(reply)};
}

std::vector<Reply> GuildClashDesk::Carts(const Role& role) {
    const std::uint32_t guildId = guilds_.GuildOf(role.playerId);
    PB::S_GuildClash_Carts_0x4D8 reply;
    std::lock_guard lock(mutex_);
    if (guildId != 0)
        for (std::uint32_t id = 0; id < Of(guildId).carts.size(); ++id) {
            const DeployCart& cart = Of(guildId).carts[id];
            // The head packs the id in bits 0 to 9, the quality in bits 10 and 11, and a three-bit
            // hero count per slot from bit 12. Seeded cart 7 has quality 1 and two heroes in slot
            // 0: 7 + 1024 + 8192 = 9223.
            std::uint32_t head = id | cart.quality << 10;
            for (std::uint32_t slot = 0; slot < kSlots; ++slot)
                head |= static_cast<std::uint32_t>(cart.slots[slot].heroes.size()) << (12 + 3 * slot);
            reply.carts.push_back(head);
            for (const Crew& crew : cart.slots) {
                // An empty slot adds a single 0 and no hero words. The number of words varies by
                // crew, so a reader needs the counts in the head to find the next player id.
                reply.carts.push_back(crew.playerId);
                reply.carts.insert(reply.carts.end(), crew.heroes.begin(), crew.heroes.end());
            }
        }
    return {Reply::Of(reply)};
}

std::vector<Reply> GuildClashDesk::CartEnter(const Role& role, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_GuildClash_CartEnter_0x4DA>(body);
    const std::uint32_t word = request ? request->cartId : 0;
    // Leaving slot 2 of cart 1 arrives as 1 + (2 << 10) + (1 << 12) = 6145, which splits back into
    // id 1, slot 2 and action 1.
    const std::uint32_t id = word & 0x3FF, slot = (word >> 10) & 3, action = word >> 12;
    PB::S_GuildClash_CartEnter_0x4DA reply;
    reply.cartId = word;
    const std::uint32_t guildId = guilds_.GuildOf(role.playerId);
    const std::uint32_t job = guilds_.JobOf(role.playerId);
    std::lock_guard lock(mutex_);
    Clash& clash = Of(guildId);
    const auto refuse = [&reply](std::uint32_t result) {
        reply.result = result;
        return std::vector<Reply>{Reply::Of(reply)};
    };
    // The two slot bits can hold 3 and the id can reach 1023, so both are tested before they index
    // an array.
    if (!request || guildId == 0 || clash.status != kDeployPhase || id >= clash.carts.size() ||
        slot >= kSlots)
        return refuse(kNotDeploying);
    DeployCart& cart = clash.carts[id];
    Crew& crew = cart.slots[slot];
    if (action == 0) {
        if (crew.playerId != 0) return refuse(kSlotTaken);
        for (const Crew& other : cart.slots)
            if (other.playerId == role.playerId) return refuse(kAlreadyAboard);
        // Counted over the guild's whole set of carts, after the tests on this cart; a player with
        // both boards used who picks a taken slot is told kSlotTaken.
        if (Boards(clash, role.playerId) >= kDeployMax) return refuse(kNoBoardsLeft);
        crew = {role.playerId, kCrewHeroes};
    } else {
        if (crew.playerId == 0) return refuse(kSlotEmpty);
        // Players may clear their own slot; clearing someone else's takes a guild job of 2 or
        // higher.
        if (crew.playerId != role.playerId && job < kRemoveJob) return refuse(kNotYourSlot);
        crew = {};
    }
    reply.result = 0;
    PB::S_GuildClash_CartUpdate_0x4D9 update;
    // The action bits are dropped here, while the reply echoes the whole request word. crew is a
    // reference read after the change, so a removal goes out as player 0 with no heroes.
    update.cartId = id | slot << 10;
    update.playerId = crew.playerId;
    update.heroes = crew.heroes;
    return {Reply::Of(reply), Reply::Of(update)};
}

std::uint32_t GuildClashDesk::CoolDownLeft(const Robber& robber) const {
    const std::uint32_t now = clock_();
    // The comparison guards the unsigned subtraction. A rob at second 1000 ends its wait at 1120:
    // at 1050 there are 70 seconds left, and from 1120 on there are 0.
    return robber.coolDownEnd > now ? robber.coolDownEnd - now : 0;
}

Reply GuildClashDesk::InfoReply(const Robber& robber) const {
    PB::S_GuildClash_Info_0x4DF info;
    info.count = robber.robsLeft;
    info.battleCD = CoolDownLeft(robber);
    // Set whenever the player has a report at all, whether or not it was fetched before.
    info.hasNewReplay = !robber.reports.empty();
    info.totalRobbed = robber.totalRobbed;
    info.questsTaken = robber.questsTaken;
    return Reply::Of(info);
}

std::vector<Reply> GuildClashDesk::CartsPanel(const Role& role) {
    std::lock_guard lock(mutex_);
    PB::S_GuildClash_CartsPanel_0x4E0 panel;
    for (const MapEntry& entry : map_) {
        PB::CommonPlayerInfo info = EntryInfo(entry);
        const bool robbedByMe =
            std::find(entry.robbers.begin(), entry.robbers.end(), role.playerId) != entry.robbers.end();
        const std::uint64_t word =
            (entry.legion != 0 ? kNpcMark : 0) | (robbedByMe ? 8u : 0u) | (entry.robbed & 7);
        // An NPC robbed three times by others gets 16 + 3 = 19, and 27 if the viewer was one of
        // the robbers. The word sits above the 20 bits of level and faction.
        info.info = (info.info & 0xFFFFFull) | word << 20;
        if (entry.legion != 0) info.params2(entry.legion);
        panel.carts.push_back(std::move(info));
    }
    panel.type = 0;
    for (std::uint32_t cart = 0; cart < kMapCarts; ++cart) {
        // Two bits per cart, cart 0 lowest: the qualities 0, 1, 2 of the first three carts give 0
        // + 4 + 32 = 36.
        panel.type |= mapQualities_[cart] << (2 * cart);
        panel.guildIds.push_back(mapGuilds_[cart]);
        panel.guildNames.push_back(mapGuilds_[cart] == GuildBook::kDemoGuild
                                       ? homeServer_ + "%" + guilds_.NameOf(GuildBook::kDemoGuild)
                                   : mapGuilds_[cart] == kRivalGuild ? kRivalName
                                                                     : kWolfName);
    }
    return {InfoReply(RobberOf(role.playerId)), Reply::Of(panel)};
}

std::vector<Reply> GuildClashDesk::Rob(const Role& role, const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_GuildClash_Rob_0x4E1>(body);
    PB::S_GuildClash_Rob_0x4E1 reply;
    reply.id = request ? request->playerId : 0;
    reply.isNPC = request && request->isNPC;
    const std::uint32_t guildId = guilds_.GuildOf(role.playerId);
    std::lock_guard lock(mutex_);
    const std::uint32_t status = Of(guildId).status;
    Robber& robber = RobberOf(role.playerId);
    // Takes the first entry with that id; isNPC is only echoed and plays no part in the search.
    const auto entry = std::find_if(map_.begin(), map_.end(),
                                    [&reply](const MapEntry& each) { return each.playerId == reply.id; });
    const auto refuse = [&reply](std::uint32_t result) {
        reply.result = result;
        return std::vector<Reply>{Reply::Of(reply)};
    };
    // The test for the end must come before the cart index and the checks below, which all use the
    // entry.
    if (!request || guildId == 0 || status < kFirstRound || status > kLastRound || entry == map_.end())
        return refuse(kNotTransporting);
    const std::uint32_t cart = static_cast<std::uint32_t>(entry - map_.begin()) / kSlots;
    if (mapGuilds_[cart] == guildId) return refuse(kOwnGuild);
    if (entry->robbed >= kMaxRobbed) return refuse(kRobbedOut);
    if (robber.robsLeft == 0) return refuse(kNoRobsLeft);
    // Tested last, so a player with no robs left gets kNoRobsLeft even during a cool-down.
    if (const std::uint32_t left = CoolDownLeft(robber); left > 0) {
        reply.battleCD(left);
        return refuse(kCoolingDown);
    }
    // The refusals are behind us, so the robber's counters and the map entry change together under
    // one lock.
    robber.coolDownEnd = clock_() + kRobCoolDown;
    --robber.robsLeft;
    ++entry->robbed;
    entry->robbers.push_back(role.playerId);
    robber.totalRobbed += kRobResource;
    reply.result = 0;
    reply.robCount(robber.robsLeft);
    reply.items = {ItemWord(2, kRobSilver)};
    reply.robbedCount(entry->robbed);
    reply.totalRobbed(robber.totalRobbed);
    // Requested after the checks, so a refused rob opens no battle. ReserveReplay below needs the
    // battle number this returns.
    PB::S_Battle_Request_0x210 battle = battles_.Request(user, kRobBattle, {}, 24);
    // The robber's report names the replay the client saves of this battle.
    const std::uint64_t replay = battles_.NewReplayId();
    battles_.ReserveReplay(user, battle.battleNum, replay);
    // The report is stored as won with 0 minutes when the rob is granted, before the battle is
    // played.
    AddReport(robber, *entry, 0, 1, 0, guilds_.NameOf(mapGuilds_[cart]), replay);
    for (const std::uint32_t hero : kRobHeroes) {
        PB::CommonBattleHeroAttr& attr = battle.enemyHeroAttrs.emplace_back();
        attr.heroId = hero;
        attr.heroUid = hero;
    }
    battle.enemyLevel(30);
    battle.enemy = std::make_unique<PB::CommonPlayerInfo>(EntryInfo(*entry));
    // Whoever watches the map hears of the robbery, the robber too.
    PB::S_GuildClash_Robbed_0x4E2 notice;
    notice.playerId = entry->playerId;
    notice.robbedCount = entry->robbed;
    // Built after the changes, so the counters already show the spent rob, the running cool-down
    // and the new report.
    return {Reply::Of(reply), InfoReply(robber), Reply::Of(battle),
            Reply::Of(PB::S_GuildClash_NewReport_0x4E9{}), Reply::Of(notice)};
}

std::vector<Reply> GuildClashDesk::Reports(const Role& role, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_GuildClash_Reports_0x4E8>(body);
    const std::uint64_t last = request ? request->lastReplay : 0;
    std::lock_guard lock(mutex_);
    const Robber& robber = RobberOf(role.playerId);
    PB::S_GuildClash_Reports_0x4E8 reply;
    // Only ids strictly above the named one are returned, so 0 fetches each report with a nonzero
    // id. The guild name is added inside the decode test, which keeps the two reply lists the same
    // length.
    for (std::size_t k = 0; k < robber.reports.size(); ++k)
        if (robber.reportIds[k] > last)
            if (auto report = PB::DecodeAs<PB::CommonPlayerInfo>(robber.reports[k])) {
                reply.reports.push_back(std::move(*report));
                reply.guildNames.push_back(robber.reportGuilds[k]);
            }
    return {Reply::Of(reply)};
}

std::vector<Reply> GuildClashDesk::Quest(const Role& role, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_GuildClash_Quest_0x4EA>(body);
    // Zero stands for a claim of everything reached, and a body that does not decode is read the
    // same way.
    const std::uint32_t asked = request ? request->id : 0;
    std::lock_guard lock(mutex_);
    Robber& robber = RobberOf(role.playerId);
    std::vector<Reply> replies;
    for (std::uint32_t id = 1; id <= std::size(kQuestThresholds); ++id) {
        if (asked != 0 && id != asked) continue;
        const bool taken = (robber.questsTaken >> (id - 1) & 1) != 0;
        const bool reached = robber.totalRobbed >= kQuestThresholds[id - 1];
        // A claim of everything passes over these silently, while a request for a single quest
        // goes on and reports why it is refused.
        if (asked == 0 && (taken || !reached)) continue;
        PB::S_GuildClash_Quest_0x4EA reply;
        reply.id = id;
        // 3 means already taken, 0 granted and 2 not reached yet; taken is tested first.
        reply.result = taken ? 3 : reached ? 0 : 2;
        if (reply.result == 0) {
            // Quest id is bit id - 1. With 2200 robbed and nothing taken, a claim of everything
            // grants quests 1 and 2, pays 1000 and 2000 silver and leaves the mask at 3. Setting
            // the bit here stops a second payout.
            robber.questsTaken |= 1u << (id - 1);
            reply.items = {ItemWord(2, kQuestSilver * id)};
        }
        replies.push_back(Reply::Of(reply));
    }
    // Nothing to take for all: the one answer says none is reached.
    if (replies.empty()) {
        // A quest number above 10 matches nothing in the loop and ends here too.
        PB::S_GuildClash_Quest_0x4EA none;
        none.id = 0;
        none.result = 2;
        replies.push_back(Reply::Of(none));
    }
    return replies;
}

std::vector<Reply> GuildClashDesk::ResetCD(const Role& role) {
    PB::S_GuildClash_ResetCD_0x4E3 reply;
    reply.result = guilds_.GuildOf(role.playerId) == 0 ? 1 : 0;
    if (reply.result == 0) {
        std::lock_guard lock(mutex_);
        // CoolDownLeft counts only an end later than the clock, so 0 means no wait whatever the
        // time is.
        RobberOf(role.playerId).coolDownEnd = 0;
    }
    return {Reply::Of(reply)};
}

} // namespace Vek::DevServer
