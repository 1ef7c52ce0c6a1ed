/*
 * Answers the client's guild requests from guilds kept in memory: one richly filled demo guild,
 * eight small ones, and those that players found. A typical method decodes the request, takes
 * mutex_, finds the asker's guild and rank through OwnGuild and MemberOf, changes the guild and
 * returns the replies in order. Changes to members, jobs and texts raise the guild's ver, which
 * travels with the notice and lets Info recognise a client that is up to date. Marks of a single
 * player, such as a donation made, live apart in status_. The private helpers take no lock and
 * rely on the caller's.
 */
#include "tools/devserver/game/GuildBook.h"

#include "proto/C_Guild_OtherInfo_0x48F.h"
#include "proto/C_Leadboard_GuildReq_0x602.h"
#include "proto/S_Guild_OtherInfo_0x48F.h"
#include "proto/S_Leadboard_GuildRank_0x602.h"
#include "tools/devserver/game/RankDesk.h"

#include "tools/devserver/game/RoleBook.h"

#include "proto/C_Guild_Accept_0x491.h"
#include "proto/C_Guild_Apply_0x482.h"
#include "proto/C_Guild_Build_0x4A0.h"
#include "proto/C_Guild_ChangeAnnounce_0x497.h"
#include "proto/C_Guild_ChangeClaim_0x496.h"
#include "proto/C_Guild_ChangeJob_0x494.h"
#include "proto/C_Guild_Found_0x490.h"
#include "proto/C_Guild_Info_0x481.h"
#include "proto/C_Guild_Kick_0x492.h"
#include "proto/C_Guild_List_0x480.h"
#include "proto/C_Guild_OutpostChallenge_0x4A2.h"
#include "proto/C_Guild_OutpostPraise_0x4A3.h"
#include "proto/C_Guild_Outpost_0x4A1.h"
#include "proto/C_Guild_RaidEnter_0x4C1.h"
#include "proto/C_Guild_Transfer_0x493.h"
#include "proto/C_Guild_TreasureList_0x49C.h"
#include "proto/C_Guild_TreasureTake_0x49D.h"
#include "proto/C_Player_ConfigChange_0x21.h"
#include "proto/Codec.h"
#include "proto/S_Battle_Request_0x210.h"
#include "proto/S_Guild_Accept_0x491.h"
#include "proto/S_Guild_ApplyList_0x495.h"
#include "proto/S_Guild_Apply_0x482.h"
#include "proto/S_Guild_Build_0x4A0.h"
#include "proto/S_Guild_ChangeAnnounce_0x497.h"
#include "proto/S_Guild_ChangeClaim_0x496.h"
#include "proto/S_Guild_ChangeJob_0x494.h"
#include "proto/S_Guild_Found_0x490.h"
#include "proto/S_Guild_Happenings_0x489.h"
#include "proto/S_Guild_InfoChange_0x484.h"
#include "proto/S_Guild_Info_0x481.h"
#include "proto/S_Guild_JobChange_0x485.h"
#include "proto/S_Guild_Kick_0x492.h"
#include "proto/S_Guild_Leave_0x483.h"
#include "proto/S_Guild_List_0x480.h"
#include "proto/S_Guild_OutpostChallenge_0x4A2.h"
#include "proto/S_Guild_OutpostPraise_0x4A3.h"
#include "proto/S_Guild_Outpost_0x4A1.h"
#include "proto/S_Guild_PlayerJoin_0x486.h"
#include "proto/S_Guild_PlayerLeave_0x487.h"
#include "proto/S_Guild_PlayerOnline_0x48B.h"
#include "proto/S_Guild_RaidEnter_0x4C1.h"
#include "proto/S_Guild_RaidNotify_0x4C2.h"
#include "proto/S_Guild_Raid_0x4C0.h"
#include "proto/S_Guild_Transfer_0x493.h"
#include "proto/S_Guild_TreasureList_0x49C.h"
#include "proto/S_Guild_TreasureTake_0x49D.h"
#include "proto/S_Player_InfoChange_0x21.h"

#include <algorithm>

namespace Vek::DevServer {
namespace {

namespace PB = Core::PB;

// Jobs are ordered by rank and the rights checks compare them as numbers; a plain member has job
// 0.
constexpr std::uint32_t kLeader = 3, kVice = 2, kElder = 1;
// Compared with std::string::size, so it counts bytes: a name in three-byte UTF-8 characters may
// have 12 of them.
constexpr std::size_t kNameLimitBytes = 36;
// The demo guild's status word: guild-war state 1, the guild mail still to send today (bit 4 clear),
// and its four build camps open to constructions (bit 9).
constexpr std::uint32_t kDemoStatus = 0x01 | 1u << 9;
// The lord's guild status bits: donated today (1) and the main window's box cleared (11).
constexpr std::uint32_t kRaidUsedBit = 1u, kDonatedBit = 1u << 1, kBoxClearedBit = 1u << 11;
// Raid refusals: the lord is in a team already (3), the team is full or gone (4).
constexpr std::uint32_t kInTeam = 3, kTeamFull = 4;
// The guild experience of a common and a senior donation (as the client's constant 207).
constexpr std::uint32_t kDonationExp[] = {100, 1000};
// A build camp's construction points by kind, 10 bits a camp in the builds word.
constexpr std::uint32_t kBuildGain[] = {10, 30};
// 1023, the largest value ten bits hold. It serves both as the cap in Build and as the mask in
// BuildsWord, so one camp's points cannot spill into the next camp's bits.
constexpr std::uint32_t kBuildLimit = 0x3FF;
// What a chest holds: 500 silver (item 2), as an item word.
constexpr std::uint64_t kChestItems = 2 | (std::uint64_t{500} << 16);

// Packs level, job and war grade into one word: level from bit 10, job from bit 20, war grade from
// bit 24, the low ten bits staying 0. Level 28, job 2 and grade 3 give 28672 + 2097152 + 50331648
// = 52457472. Callers that leave out the war grade send 0.
PB::CommonPlayerInfo PlayerInfo(std::uint32_t userId, const std::string& name, std::uint32_t level,
                                std::uint32_t job, std::uint64_t battlePoint, std::uint32_t warGrade = 0) {
    PB::CommonPlayerInfo info;
    info.userId = userId;
    info.name(name);
    info.info = (std::uint64_t{level & 0x3FF} << 10) | (std::uint64_t{job & 0xF} << 20) |
                (std::uint64_t{warGrade} << 24);
    info.battlePoint = battlePoint;
    return info;
}

// The job takes the low eight bits and the player id the rest: player 30001 with job 2 gives 30001
// * 256 + 2 = 7680258. The id is widened before the shift so that its upper bits survive.
std::uint64_t PlayerWord(std::uint32_t userId, std::uint32_t job) {
    return (std::uint64_t{userId} << 8) | job;
}

} // namespace

// Camp n occupies bits 10n to 10n + 9. The demo guild's 150, 40, 0 and 700 become 150 | 40 << 10 |
// 700 << 30, which is why each value is widened to 64 bits before it is shifted.
std::uint64_t GuildBook::BuildsWord(const Guild& guild) {
    std::uint64_t word = 0;
    for (std::size_t camp = 0; camp < std::size(guild.builds); ++camp)
        word |= std::uint64_t{guild.builds[camp] & kBuildLimit} << (10 * camp);
    return word;
}

// Makes a plain member (job 0, no minutes offline) whose battle points are invented from the
// level: level 20 gives 20000. Apply stores the result as an applicant, and Found raises its job
// to leader.
GuildBook::Member GuildBook::MemberFrom(const Role& role) {
    return {role.playerId, role.name, role.level, 0, 1000ull * role.level, 0};
}

// Seeds the book. The given role leads the demo guild, so that player's requests act with full
// rights, while the members below it supply a case for each lower rank, and the applicants give
// Accept something to work on.
GuildBook::GuildBook(const Role& leader) {
    const std::uint32_t demoPlayerId = leader.playerId;
    Guild demo;
    demo.id = kDemoGuild;
    demo.name = "Iron Banner";
    demo.claim = "Active lords welcome.";
    demo.announce = "Raid at eight tonight.";
    demo.level = 4;
    demo.exp = 4200;
    // The forge a level and a half up, the granary started, the armory three levels up.
    demo.builds[0] = 150;
    demo.builds[1] = 40;
    demo.builds[3] = 700;
    demo.status = kDemoStatus;
    // The values run id, name, level, job, battle points, minutes offline; 60 * 26 is a day and
    // two hours.
    demo.members = {{demoPlayerId, leader.name, leader.level, kLeader, 52000, 0},
                    {30001, "Ardent", 28, kVice, 48000, 0},
                    {30002, "Bramble", 25, kElder, 39000, 45},
                    {30003, "Cinder", 25, kElder, 36000, 0},
                    {30004, "Dusk", 22, 0, 30000, 60 * 26},
                    {30005, "Ember", 19, 0, 21000, 5}};
    // Every member but Cinder may be deployed in the guild war.
    for (Member& member : demo.members) member.warGrade = member.userId == 30003 ? 2 : 3;
    demo.applicants = {{30101, "Fable", 18, 0, 17000, 0}, {30102, "Gale", 16, 0, 15000, 0}};
    // Joins, a promotion, two donations, a building and the level reached.
    demo.happenings = {1, 30004, 1,     30005, 3, demoPlayerId, 30001, 2, 4, 30002,
                       1, 4,     30003, 2,     5, 30001,        2,     6, 4};
    // Two closed chests and an opened one, earned by three members.
    demo.chests = {{0x50, 0, false, "Ardent"}, {0x90, 1, true, "Bramble"}, {0x70, 1, false, "Cinder"}};
    // Outpost 0 held by the vice leader, outpost 1 by the demo lord, the others empty.
    demo.outposts[0] = {30001, 3, 1, 5};
    demo.outposts[1] = {demoPlayerId, 2, 0, 1};
    // A silver raid team of two with a free slot.
    demo.raids = {{demo.nextRaid++, false, {30001, 30002, 0}}};
    // std::move is only a cast, so demo.id can still be read as the key in the same statement.
    guilds_[demo.id] = std::move(demo);
    static constexpr const char* kNames[] = {"Azure Tide",   "Crimson Oath", "Dawnwatch",   "Ember Court",
                                             "Frost Hollow", "Golden Reach", "Hollow Pine", "Ivory Spire"};
    // The small guilds take the ids right after the demo guild, and their leaders the player ids
    // 31001 to 31008. The remainder spreads the guild levels over 1 to 5.
    std::uint32_t id = kDemoGuild + 1;
    std::uint32_t chief = 31001;
    for (const char* name : kNames) {
        Guild guild;
        guild.id = id;
        guild.name = name;
        guild.claim = "Join " + std::string(name) + ".";
        guild.level = 1 + id % 5;
        guild.members = {{chief, "Leader" + std::to_string(id), 20 + id, kLeader, 20000, 0}};
        guilds_[id] = std::move(guild);
        ++id;
        ++chief;
    }
}

// Finds the guild by searching the member lists, as no index from player to guild is kept; a
// method that adds or removes a member has nothing else to update. The pointer leads into guilds_,
// so it is good only while the caller holds mutex_ and the guild is not erased. Null means the
// player has no guild.
GuildBook::Guild* GuildBook::OwnGuild(std::uint32_t playerId) {
    for (auto& [id, guild] : guilds_)
        if (MemberOf(guild, playerId)) return &guild;
    return nullptr;
}

// The pointer leads into the member vector: adding or erasing a member may invalidate it, so
// callers finish with it before they change the list.
GuildBook::Member* GuildBook::MemberOf(Guild& guild, std::uint32_t playerId) {
    const auto it = std::find_if(guild.members.begin(), guild.members.end(),
                                 [playerId](const Member& member) { return member.userId == playerId; });
    return it == guild.members.end() ? nullptr : &*it;
}

// Takes the lock itself, so it is meant for callers outside the book. It repeats the search
// instead of using OwnGuild, which hands out a modifiable guild and cannot serve a const method. 0
// stands for no guild.
std::uint32_t GuildBook::GuildOf(std::uint32_t playerId) const {
    std::lock_guard lock(mutex_);
    for (const auto& [id, guild] : guilds_)
        for (const Member& member : guild.members)
            if (member.userId == playerId) return id;
    return 0;
}

// Looks up without inserting: a player with no marks yet reads as 0 and gets no entry.
std::uint32_t GuildBook::StatusOf(std::uint32_t playerId) const {
    std::lock_guard lock(mutex_);
    const auto it = status_.find(playerId);
    return it == status_.end() ? 0 : it->second;
}

// Replaces the whole word and does not merge. To change one bit, a caller starts from StatusOf and
// passes the other bits back, or marks such as the donation are lost.
Reply GuildBook::SetStatus(std::uint32_t playerId, std::uint32_t status) {
    std::lock_guard lock(mutex_);
    status_[playerId] = status;
    PB::S_Player_InfoChange_0x21 account;
    account.guildStatus(status);
    return Reply::Of(account);
}

// The phase is the low four bits of the guild's status word; an unknown guild reads as 0, just
// like a guild in phase 0.
std::uint32_t GuildBook::WarPhase(std::uint32_t guildId) const {
    std::lock_guard lock(mutex_);
    const auto it = guilds_.find(guildId);
    return it == guilds_.end() ? 0 : it->second.status & 0xF;
}

std::vector<Reply> GuildBook::SetWarPhase(std::uint32_t guildId, std::uint32_t phase) {
    std::lock_guard lock(mutex_);
    const auto it = guilds_.find(guildId);
    if (it == guilds_.end()) return {};
    Guild& guild = it->second;
    // Only the low four bits are exchanged, so the mail and camp bits stay: status 0x201 with
    // phase 2 becomes 0x202. A phase above 15 is cut to its low four bits.
    guild.status = (guild.status & ~0xFu) | (phase & 0xF);
    ++guild.ver;
    PB::S_Guild_InfoChange_0x484 change;
    change.status(guild.status);
    change.ver = guild.ver;
    return {Reply::Of(change)};
}

// 0 is the answer both for a plain member and for a player without a guild; GuildOf tells the two
// apart.
std::uint32_t GuildBook::JobOf(std::uint32_t playerId) const {
    std::lock_guard lock(mutex_);
    for (const auto& [id, guild] : guilds_)
        for (const Member& member : guild.members)
            if (member.userId == playerId) return member.job;
    return 0;
}

// Returns a copy, which stays valid after the lock is released; an unknown guild gives an empty
// name.
std::string GuildBook::NameOf(std::uint32_t guildId) const {
    std::lock_guard lock(mutex_);
    const auto it = guilds_.find(guildId);
    return it == guilds_.end() ? std::string() : it->second.name;
}

// Builds separate records under the lock, so the caller can use them while the guild changes.
// Unlike Members, it includes the war grade.
std::vector<PB::CommonPlayerInfo> GuildBook::MemberInfos(std::uint32_t guildId) const {
    std::lock_guard lock(mutex_);
    std::vector<PB::CommonPlayerInfo> infos;
    const auto it = guilds_.find(guildId);
    if (it == guilds_.end()) return infos;
    for (const Member& member : it->second.members)
        infos.push_back(PlayerInfo(member.userId, member.name, member.level, member.job, member.battlePoint,
                                   member.warGrade));
    return infos;
}

// The full guild record, sent at login, after founding and when Info finds the client's version
// out of date. It carries the current ver, against which the client's next Info request is
// compared. The caller holds mutex_.
Reply GuildBook::Record(const Guild& guild) const {
    PB::S_Guild_Info_0x481 info;
    info.id(guild.id);
    info.name(guild.name);
    info.claim(guild.claim);
    info.announce(guild.announce);
    info.level(guild.level);
    info.exp(guild.exp);
    info.appliers(static_cast<std::uint32_t>(guild.applicants.size()));
    info.status(guild.status);
    info.builds(BuildsWord(guild));
    info.ver = guild.ver;
    for (const Member& member : guild.members)
        info.players.push_back(PlayerInfo(member.userId, member.name, member.level, member.job,
                                          member.battlePoint, member.warGrade));
    return Reply::Of(info);
}

// The player id fills the low 32 bits and the minutes offline the high 32: Bramble goes out as
// 30002 | 45 << 32. The caller holds mutex_.
Reply GuildBook::Online(const Guild& guild) const {
    PB::S_Guild_PlayerOnline_0x48B online;
    for (const Member& member : guild.members)
        online.players.push_back(std::uint64_t{member.userId} | (std::uint64_t{member.minutesOffline} << 32));
    return Reply::Of(online);
}

// The record goes ahead of the online list. A player without a guild gets nothing here, while Info
// answers the same case with a leave notice.
std::vector<Reply> GuildBook::LoginReplies(const Role& role) {
    std::lock_guard lock(mutex_);
    const Guild* guild = OwnGuild(role.playerId);
    if (!guild) return {};
    return {Record(*guild), Online(*guild)};
}

// Serves one page of guilds, filtered by an optional search text. An unreadable request gets an
// empty list, so the client still receives an answer.
std::vector<Reply> GuildBook::List(const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Guild_List_0x480>(body);
    PB::S_Guild_List_0x480 list;
    if (!request) return {Reply::Of(list)};
    const std::string search = request->search();
    if (request->searchSpecified()) list.search(search);
    list.count = request->count;
    // The request packs the page into one number: the entries to skip from bit 4 up, the page size
    // in the low four bits. 0x88 skips 8 guilds and returns at most 8; a size of 0 returns none,
    // and 15 is the most a page can hold.
    const std::size_t first = request->count >> 4;
    const std::size_t size = request->count & 0xF;
    std::lock_guard lock(mutex_);
    std::size_t index = 0;
    for (const auto& [id, guild] : guilds_) {
        // The filter comes before the counting, so the skip applies to matching guilds and pages
        // stay gapless under a search. The match is a case-sensitive part of the name, and an
        // empty search matches every guild.
        if (!search.empty() && guild.name.find(search) == std::string::npos) continue;
        if (index++ < first) continue;
        if (list.guilds.size() == size) break;
        PB::GuildBrief brief;
        brief.id = guild.id;
        brief.name = guild.name;
        brief.claim = guild.claim;
        brief.level = guild.level;
        // The first member stands in as owner until the loop below meets the real leader, who need
        // not be first after a transfer.
        brief.ownerName = guild.members.empty() ? std::string() : guild.members.front().name;
        for (const Member& member : guild.members)
            if (member.job == kLeader) brief.ownerName = member.name;
        brief.playerCount = static_cast<std::uint32_t>(guild.members.size());
        list.guilds.push_back(std::move(brief));
    }
    return {Reply::Of(list)};
}

// Has three outcomes: no guild, a version already held, or the full record. An unreadable request
// cannot prove a held version and therefore gets the full record.
std::vector<Reply> GuildBook::Info(const Role& role, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Guild_Info_0x481>(body);
    std::lock_guard lock(mutex_);
    const Guild* guild = OwnGuild(role.playerId);
    // No guild: the leave of the own id tells the client it has none.
    if (!guild) {
        PB::S_Guild_PlayerLeave_0x487 none;
        none.playerId = role.playerId;
        none.ver = 0;
        return {Reply::Of(none)};
    }
    // A held version gets only the version back, which the client ignores.
    if (request && request->ver == guild->ver) {
        PB::S_Guild_Info_0x481 same;
        same.ver = guild->ver;
        return {Reply::Of(same)};
    }
    return {Record(*guild)};
}

// Result 4 means an unreadable request or an unknown guild, 3 that the player already has a guild,
// 0 that the application stands. The guild lookup precedes the membership check, so an unknown
// guild gives 4 even to a member of another one.
std::vector<Reply> GuildBook::Apply(const Role& role, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Guild_Apply_0x482>(body);
    PB::S_Guild_Apply_0x482 reply;
    reply.guildId = request ? request->guildId : 0;
    std::lock_guard lock(mutex_);
    const auto it = guilds_.find(reply.guildId);
    if (!request || it == guilds_.end()) {
        reply.result = 4;
    } else if (OwnGuild(role.playerId)) {
        reply.result = 3;
    } else {
        reply.result = 0;
        // Applying twice is answered with 0 again but leaves a single entry, so Accept has just
        // one to remove.
        auto& applicants = it->second.applicants;
        if (std::none_of(applicants.begin(), applicants.end(),
                         [&role](const Member& member) { return member.userId == role.playerId; }))
            applicants.push_back(MemberFrom(role));
    }
    return {Reply::Of(reply)};
}

// Result 2 means no guild and 1 a leader who still has members and has to hand over the lead
// first. A leader who is alone may leave, and that dissolves the guild.
std::vector<Reply> GuildBook::Leave(const Role& role) {
    std::lock_guard lock(mutex_);
    Guild* guild = OwnGuild(role.playerId);
    PB::S_Guild_Leave_0x483 reply;
    if (!guild) {
        reply.result = 2;
        return {Reply::Of(reply)};
    }
    // MemberOf cannot return null here, since OwnGuild chose the guild by that very membership.
    if (MemberOf(*guild, role.playerId)->job == kLeader && guild->members.size() > 1) {
        reply.result = 1;
        return {Reply::Of(reply)};
    }
    std::erase_if(guild->members, [&role](const Member& member) { return member.userId == role.playerId; });
    PB::S_Guild_PlayerLeave_0x487 left;
    left.playerId = role.playerId;
    // The version is raised and copied into the notice before the guild may be erased below;
    // afterwards the pointer would dangle.
    left.ver = ++guild->ver;
    if (guild->members.empty()) guilds_.erase(guild->id);
    reply.result = 0;
    return {Reply::Of(reply), Reply::Of(left)};
}

// The events go out as one flat list of numbers that name players by id. The two lists beside it
// run in parallel, entry i of both describing the same member, and cover current members only.
// Without a guild all three stay empty.
std::vector<Reply> GuildBook::Happenings(const Role& role) {
    std::lock_guard lock(mutex_);
    PB::S_Guild_Happenings_0x489 happenings;
    if (Guild* guild = OwnGuild(role.playerId)) {
        happenings.params = guild->happenings;
        for (const Member& member : guild->members) {
            happenings.players.push_back(PlayerWord(member.userId, member.job));
            happenings.playerNames.push_back(member.name);
        }
    }
    return {Reply::Of(happenings)};
}

// Checks in a fixed order: already in a guild (3), unreadable request or a name that is empty or
// too long (4), name in use (2). Only when all pass is the guild made, with the founder as its
// leader and sole member.
std::vector<Reply> GuildBook::Found(const Role& role, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Guild_Found_0x490>(body);
    PB::S_Guild_Found_0x490 reply;
    const std::string name = request ? request->name.value_or(std::string()) : std::string();
    reply.name = name;
    std::lock_guard lock(mutex_);
    const bool taken = std::any_of(guilds_.begin(), guilds_.end(),
                                   [&name](const auto& entry) { return entry.second.name == name; });
    if (OwnGuild(role.playerId)) {
        reply.result = 3;
    } else if (!request || name.empty() || name.size() > kNameLimitBytes) {
        reply.result = 4;
    } else if (taken) {
        reply.result = 2;
    } else {
        reply.result = 0;
    }
    if (reply.result != 0) return {Reply::Of(reply)};
    Guild guild;
    guild.id = nextGuild_++;
    guild.name = name;
    guild.members = {MemberFrom(role)};
    guild.members.front().job = kLeader;
    // The history opens with the founder's own joining, in the same number form as the demo
    // guild's events.
    guild.happenings = {1, role.playerId};
    // Open applications elsewhere are withdrawn; otherwise another guild could still accept the
    // founder and the player would be listed in two guilds, while OwnGuild returns just the first
    // it meets.
    for (auto& [id, other] : guilds_)
        std::erase_if(other.applicants,
                      [&role](const Member& member) { return member.userId == role.playerId; });
    // The id is kept apart because the local guild is moved into the map before the record is
    // built from the stored one.
    const std::uint32_t id = guild.id;
    guilds_[id] = std::move(guild);
    return {Reply::Of(reply), Record(guilds_[id])};
}

// Settles one application, which takes an elder or higher. Result 4 means the asker may not decide
// or the request was unreadable, 3 that no such application is open, as when another officer has
// settled it already.
std::vector<Reply> GuildBook::Accept(const Role& role, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Guild_Accept_0x491>(body);
    PB::S_Guild_Accept_0x491 reply;
    reply.playerId = request ? request->playerId : 0;
    reply.action = request ? request->action : 0;
    std::lock_guard lock(mutex_);
    Guild* guild = OwnGuild(role.playerId);
    Member* self = guild ? MemberOf(*guild, role.playerId) : nullptr;
    if (!request || !self || self->job < kElder) {
        reply.result = 4;
        return {Reply::Of(reply)};
    }
    auto it = std::find_if(guild->applicants.begin(), guild->applicants.end(),
                           [&reply](const Member& member) { return member.userId == reply.playerId; });
    if (it == guild->applicants.end()) {
        reply.result = 3;
        return {Reply::Of(reply)};
    }
    // Copied before the erase, which ends the life of the entry the iterator points to.
    const Member applicant = *it;
    guild->applicants.erase(it);
    reply.result = 0;
    std::vector<Reply> replies{Reply::Of(reply)};
    // Action 0 admits the player; any other value merely drops the application. Only an admission
    // changes the member list, so only it raises ver and adds a join notice behind the answer.
    if (reply.action == 0) {
        guild->members.push_back(applicant);
        PB::S_Guild_PlayerJoin_0x486 joined;
        joined.player = std::make_unique<PB::CommonPlayerInfo>(
            PlayerInfo(applicant.userId, applicant.name, applicant.level, 0, applicant.battlePoint));
        joined.ver = ++guild->ver;
        replies.push_back(Reply::Of(joined));
    }
    return replies;
}

// Result 3 means the asker has no guild or the target is not in it. An unreadable request looks
// for player 0 and takes the same path as any unknown target.
std::vector<Reply> GuildBook::Kick(const Role& role, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Guild_Kick_0x492>(body);
    PB::S_Guild_Kick_0x492 reply;
    reply.playerId = request ? request->playerId : 0;
    std::lock_guard lock(mutex_);
    Guild* guild = OwnGuild(role.playerId);
    Member* self = guild ? MemberOf(*guild, role.playerId) : nullptr;
    Member* target = guild ? MemberOf(*guild, reply.playerId) : nullptr;
    if (!self || !target) {
        reply.result = 3;
        return {Reply::Of(reply)};
    }
    // The target must rank strictly lower: a vice leader can remove elders and plain members but
    // not another vice leader. Equality counts as refused, which also stops players from kicking
    // themselves.
    if (target->job >= self->job) {
        reply.result = 1;
        return {Reply::Of(reply)};
    }
    // self and target point into the vector being erased from, so the code after this line uses
    // the id in the reply instead.
    std::erase_if(guild->members, [&reply](const Member& member) { return member.userId == reply.playerId; });
    reply.result = 0;
    PB::S_Guild_PlayerLeave_0x487 left;
    left.playerId = reply.playerId;
    left.ver = ++guild->ver;
    return {Reply::Of(reply), Reply::Of(left)};
}

// Hands the lead to another member. Result 3 means that either side is not in the asker's guild, 1
// that the asker is not the leader.
std::vector<Reply> GuildBook::Transfer(const Role& role, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Guild_Transfer_0x493>(body);
    PB::S_Guild_Transfer_0x493 reply;
    reply.playerId = request ? request->playerId : 0;
    std::lock_guard lock(mutex_);
    Guild* guild = OwnGuild(role.playerId);
    Member* self = guild ? MemberOf(*guild, role.playerId) : nullptr;
    Member* target = guild ? MemberOf(*guild, reply.playerId) : nullptr;
    if (!self || !target) {
        reply.result = 3;
        return {Reply::Of(reply)};
    }
    if (self->job != kLeader) {
        reply.result = 1;
        return {Reply::Of(reply)};
    }
    // The old leader drops to plain member before the target is raised. The order matters when
    // leaders name themselves: both pointers are then the same entry, and the last assignment
    // leaves it as leader.
    self->job = 0;
    target->job = kLeader;
    reply.result = 0;
    // Each of the two job changes gets its own notice and its own version step: from ver 5 the old
    // leader's notice carries 6 and the new leader's 7.
    PB::S_Guild_JobChange_0x485 own;
    own.playerId = role.playerId;
    own.newJob = 0;
    own.ver = ++guild->ver;
    PB::S_Guild_JobChange_0x485 theirs;
    theirs.playerId = reply.playerId;
    theirs.newJob = kLeader;
    theirs.ver = ++guild->ver;
    return {Reply::Of(reply), Reply::Of(own), Reply::Of(theirs)};
}

// Sets a member's rank within the asker's guild. Result 3 means that one of the two is not in it,
// 1 that the asker's rank does not suffice.
std::vector<Reply> GuildBook::ChangeJob(const Role& role, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Guild_ChangeJob_0x494>(body);
    PB::S_Guild_ChangeJob_0x494 reply;
    reply.playerId = request ? request->playerId : 0;
    reply.newJob = request ? request->newJob : 0;
    std::lock_guard lock(mutex_);
    Guild* guild = OwnGuild(role.playerId);
    Member* self = guild ? MemberOf(*guild, role.playerId) : nullptr;
    Member* target = guild ? MemberOf(*guild, reply.playerId) : nullptr;
    if (!self || !target) {
        reply.result = 3;
        return {Reply::Of(reply)};
    }
    // Both the target's present job and the new one must lie below the asker's. A vice leader (2)
    // can make a plain member an elder (1) but not a vice leader, and a leader (3) can grant 2 at
    // most, so no second leader arises here; that post moves through Transfer.
    if (target->job >= self->job || reply.newJob >= self->job) {
        reply.result = 1;
        return {Reply::Of(reply)};
    }
    target->job = reply.newJob;
    reply.result = 0;
    PB::S_Guild_JobChange_0x485 changed;
    changed.playerId = reply.playerId;
    changed.newJob = reply.newJob;
    changed.ver = ++guild->ver;
    return {Reply::Of(reply), Reply::Of(changed)};
}

// Applicants are listed with job 0, as they hold no rank yet. A player without a guild receives an
// empty list.
std::vector<Reply> GuildBook::ApplyList(const Role& role) {
    std::lock_guard lock(mutex_);
    PB::S_Guild_ApplyList_0x495 list;
    if (Guild* guild = OwnGuild(role.playerId))
        for (const Member& applicant : guild->applicants)
            list.players.push_back(
                PlayerInfo(applicant.userId, applicant.name, applicant.level, 0, applicant.battlePoint));
    return {Reply::Of(list)};
}

// Elders and higher may set the text. A request without one counts as an empty text and clears the
// claim, whereas an unreadable request is refused with 1, the single code for every refusal here.
std::vector<Reply> GuildBook::ChangeClaim(const Role& role, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Guild_ChangeClaim_0x496>(body);
    PB::S_Guild_ChangeClaim_0x496 reply;
    reply.newClaim = request ? request->newClaim.value_or(std::string()) : std::string();
    std::lock_guard lock(mutex_);
    Guild* guild = OwnGuild(role.playerId);
    Member* self = guild ? MemberOf(*guild, role.playerId) : nullptr;
    reply.result = request && self && self->job >= kElder ? 0 : 1;
    if (reply.result != 0) return {Reply::Of(reply)};
    // The optional was filled above in every case, so it can be dereferenced without a check.
    guild->claim = *reply.newClaim;
    // The notice sets just the changed field and the new version, not the full record.
    PB::S_Guild_InfoChange_0x484 change;
    change.claim(guild->claim);
    change.ver = ++guild->ver;
    return {Reply::Of(reply), Reply::Of(change)};
}

// Follows the same steps as ChangeClaim, with the same rank and the same treatment of a missing
// text, but on the announcement.
std::vector<Reply> GuildBook::ChangeAnnounce(const Role& role, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Guild_ChangeAnnounce_0x497>(body);
    PB::S_Guild_ChangeAnnounce_0x497 reply;
    reply.newAnnounce = request ? request->newAnnounce.value_or(std::string()) : std::string();
    std::lock_guard lock(mutex_);
    Guild* guild = OwnGuild(role.playerId);
    Member* self = guild ? MemberOf(*guild, role.playerId) : nullptr;
    reply.result = request && self && self->job >= kElder ? 0 : 1;
    if (reply.result != 0) return {Reply::Of(reply)};
    guild->announce = *reply.newAnnounce;
    PB::S_Guild_InfoChange_0x484 change;
    change.announce(guild->announce);
    change.ver = ++guild->ver;
    return {Reply::Of(reply), Reply::Of(change)};
}

// Lists all guilds with a version number drawn from the rows. An unreadable request is answered as
// type 6.
std::vector<Reply> GuildBook::Ranking(const Bytes& body) const {
    const auto request = PB::DecodeAs<PB::C_Leadboard_GuildReq_0x602>(body);
    PB::S_Leadboard_GuildRank_0x602 ranking;
    ranking.type = request ? request->type : 6;
    std::lock_guard lock(mutex_);
    for (const auto& [id, guild] : guilds_) {
        PB::CommonGuildInfo& row = ranking.cpi.emplace_back();
        row.id = guild.id;
        row.name = guild.name;
        row.claim(guild.claim);
        // Three values share the word: the level in bits 0 to 6, the id's remainder by 3 in bits 7
        // and 8, the member count from bit 9. Level 4, remainder 2 and six members give 4 + 256 +
        // 3072 = 3332.
        row.level = (guild.level & 0x7Fu) | (std::uint32_t(guild.id % 3) << 7) |
                    (static_cast<std::uint32_t>(guild.members.size()) << 9);
        row.exp(guild.exp);
    }
    // The version is taken over a message that holds nothing but the rows, so the requested type
    // does not enter it. The rows are moved there and back to spare a copy; they have to return
    // before the answer is built.
    PB::S_Leadboard_GuildRank_0x602 rows;
    rows.cpi = std::move(ranking.cpi);
    ranking.ver = RowsVersion(rows);
    ranking.cpi = std::move(rows.cpi);
    return {Reply::Of(ranking)};
}

// Shows the members of any guild by id, whether or not the asker belongs to it. An unknown guild
// gives an empty list under the requested id, an unreadable request no reply at all.
std::vector<Reply> GuildBook::Members(const Bytes& body) const {
    const auto request = PB::DecodeAs<PB::C_Guild_OtherInfo_0x48F>(body);
    if (!request) return {};
    PB::S_Guild_OtherInfo_0x48F members;
    members.id = request->id;
    std::lock_guard lock(mutex_);
    if (const auto found = guilds_.find(request->id); found != guilds_.end())
        for (const Member& member : found->second.members)
            members.players.push_back(
                PlayerInfo(member.userId, member.name, member.level, member.job, member.battlePoint));
    return {Reply::Of(members)};
}

// chestVer counts apart from the guild's ver, so opening a chest does not make the client's guild
// record out of date.
std::vector<Reply> GuildBook::TreasureList(const Role& role, const Bytes&) {
    std::lock_guard lock(mutex_);
    const Guild* guild = OwnGuild(role.playerId);
    if (!guild) return {};
    PB::S_Guild_TreasureList_0x49C list;
    list.ver = guild->chestVer;
    for (const Chest& chest : guild->chests) {
        // The type fills the low four bits, bit 4 marks an opened chest and the uid starts at bit
        // 5: uid 0x90, type 1, opened gives 0x1200 + 0x10 + 1 = 0x1211. The owner's name stands at
        // the same position in the other list.
        list.data.push_back((chest.uid << 5) | (chest.opened ? 0x10 : 0) | (chest.type & 0xF));
        list.name.push_back(chest.owner);
    }
    return {Reply::Of(list)};
}

// A chest belongs to the whole guild and can be opened once, by whichever member comes first. The
// answer starts out as refused (1) and is turned into a success only when a closed chest is found.
std::vector<Reply> GuildBook::TreasureTake(const Role& role, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Guild_TreasureTake_0x49D>(body);
    PB::S_Guild_TreasureTake_0x49D reply;
    reply.uid = request ? request->uid : 0;
    reply.result = 1;
    std::lock_guard lock(mutex_);
    Guild* guild = OwnGuild(role.playerId);
    // Without a guild the iterator is an empty one that must not be compared with another vector's
    // end; the condition below tests guild first for that reason.
    const auto chest = guild ? std::find_if(guild->chests.begin(), guild->chests.end(),
                                            [&reply](const Chest& held) { return held.uid == reply.uid; })
                             : std::vector<Chest>::iterator{};
    if (guild && chest != guild->chests.end() && !chest->opened) {
        // The chest stays in the list, marked as opened, so a later request for it is refused and
        // TreasureList still shows it.
        chest->opened = true;
        ++guild->chestVer;
        reply.result = 0;
        reply.items = {kChestItems};
    }
    return {Reply::Of(reply)};
}

// One donation adds guild experience and construction points together. Result 4 means no guild, an
// unknown camp or kind, or an unreadable request, whose type falls back to 0; result 3 means that
// the player has donated already.
std::vector<Reply> GuildBook::Build(const Role& role, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Guild_Build_0x4A0>(body);
    PB::S_Guild_Build_0x4A0 reply;
    reply.type = request ? request->type : 0;
    reply.id = request ? request->id : 0;
    std::lock_guard lock(mutex_);
    Guild* guild = OwnGuild(role.playerId);
    // The reference creates a zero word for a player without marks, and later writes through it
    // reach status_ directly.
    std::uint32_t& status = status_[role.playerId];
    // The guild's donation and the constructions of the four build camps (id 0 to 3,
    // camp 5 sharing the donation's id), common or senior.
    if (!guild || reply.id >= std::size(guild->builds) || reply.type < 1 || reply.type > 2) {
        reply.result = 4;
        return {Reply::Of(reply)};
    }
    if (status & kDonatedBit) {
        reply.result = 3;
        return {Reply::Of(reply)};
    }
    status |= kDonatedBit;
    guild->exp += kDonationExp[reply.type - 1];
    // A senior construction counts twice here (reply type 4).
    const bool doubled = reply.type == 2;
    std::uint32_t& built = guild->builds[reply.id];
    // A common donation adds 10 points, a senior one 30 * 2 = 60: the demo guild's first camp goes
    // from 150 to 160 or to 210. Near the top the sum is capped, so 1000 + 60 stops at 1023.
    built = std::min(kBuildLimit, built + kBuildGain[reply.type - 1] * (doubled ? 2 : 1));
    // The answer's type changes only after the two gain tables were indexed with it; done earlier,
    // the index would run past their two entries.
    if (doubled) reply.type += 2;
    reply.result = 0;
    PB::S_Guild_InfoChange_0x484 change;
    change.exp(guild->exp);
    change.builds(BuildsWord(*guild));
    change.ver = ++guild->ver;
    PB::S_Player_InfoChange_0x21 account;
    account.guildStatus(status);
    // The player's new status and the guild's new values go ahead of the answer itself.
    return {Reply::Of(account), Reply::Of(change), Reply::Of(reply)};
}

// Handles switch 0 alone, the box on the main window; other indexes and unreadable requests get no
// reply from here. Switching on sets the bit, switching off clears it, and the other marks stay.
std::vector<Reply> GuildBook::ConfigChange(const Role& role, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Player_ConfigChange_0x21>(body);
    if (!request || request->index != 0) return {};
    std::lock_guard lock(mutex_);
    std::uint32_t& status = status_[role.playerId];
    status = request->on ? (status | kBoxClearedBit) : (status & ~kBoxClearedBit);
    PB::S_Player_InfoChange_0x21 account;
    account.guildStatus(status);
    return {Reply::Of(account)};
}

// Sends one word per occupied slot instead of one per team: the player in bits 0 to 31, gold in
// bit 32, the slot in bits 33 and 34, the team id from bit 35. The slot counter is 64 bits wide so
// that its shift does not overflow.
std::vector<Reply> GuildBook::Raid(const Role& role) {
    std::lock_guard lock(mutex_);
    PB::S_Guild_Raid_0x4C0 raid;
    const Guild* guild = OwnGuild(role.playerId);
    if (!guild) return {Reply::Of(raid)};
    for (const RaidTeam& team : guild->raids)
        for (std::uint64_t slot = 0; slot < 3; ++slot)
            if (team.members[slot] != 0)
                raid.players.push_back(std::uint64_t{team.members[slot]} | (team.gold ? 1ull << 32 : 0) |
                                       (slot << 33) | (std::uint64_t{team.id} << 35));
    return {Reply::Of(raid)};
}

// Opens a new team or joins an existing one. The requested number carries both cases: 0 opens a
// silver team, 1 a gold one, and from 2 on it is the team's id plus 2, so 3 asks for team 1.
std::vector<Reply> GuildBook::RaidEnter(const Role& role, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Guild_RaidEnter_0x4C1>(body);
    PB::S_Guild_RaidEnter_0x4C1 reply;
    reply.teamId = request ? request->teamId : 0;
    std::lock_guard lock(mutex_);
    Guild* guild = OwnGuild(role.playerId);
    if (!guild || !request) {
        reply.result = kTeamFull;
        return {Reply::Of(reply)};
    }
    const bool inTeam = std::any_of(guild->raids.begin(), guild->raids.end(), [&role](const RaidTeam& team) {
        return std::find(std::begin(team.members), std::end(team.members), role.playerId) !=
               std::end(team.members);
    });
    // A raid already used is refused with the same code as sitting in a team. Together the tests
    // keep a player from holding two slots in the guild's teams.
    if (inTeam || (status_[role.playerId] & kRaidUsedBit)) {
        reply.result = kInTeam;
        return {Reply::Of(reply)};
    }
    RaidTeam* team = nullptr;
    std::uint32_t slot = 0;
    if (request->teamId < 2) {
        // The pointer comes from the new element itself, because growing the vector may move the
        // teams that were there before. The opener takes slot 0.
        team = &guild->raids.emplace_back(RaidTeam{guild->nextRaid++, request->teamId == 1, {}});
    } else {
        const auto it =
            std::find_if(guild->raids.begin(), guild->raids.end(),
                         [&request](const RaidTeam& held) { return held.id == request->teamId - 2; });
        if (it != guild->raids.end())
            for (slot = 0; slot < 3 && it->members[slot] != 0; ++slot) {}
        // The loop above stops at the first empty slot, or at 3 when the team is full. A missing
        // team is tested first, as slot is still 0 in that case.
        if (it == guild->raids.end() || slot == 3) {
            reply.result = kTeamFull;
            return {Reply::Of(reply)};
        }
        team = &*it;
    }
    team->members[slot] = role.playerId;
    reply.result = 0;
    PB::S_Guild_RaidNotify_0x4C2 notice;
    notice.playerId = role.playerId;
    // Packed differently from the words in Raid: gold in bit 0, the slot in bits 1 and 2, the team
    // id from bit 3. Taking the third slot of silver team 1 gives 2 << 1 | 1 << 3 = 12.
    notice.teamId = (team->gold ? 1u : 0u) | (slot << 1) | (team->id << 3);
    return {Reply::Of(notice), Reply::Of(reply)};
}

// Decides whether the player may start the raid battle and uses up the right in the same step. On
// true the status notice has been appended to `replies`; on false neither the list nor the
// player's marks have changed.
bool GuildBook::RaidFight(const Role& role, std::vector<Reply>& replies) {
    std::lock_guard lock(mutex_);
    const Guild* guild = OwnGuild(role.playerId);
    std::uint32_t& status = status_[role.playerId];
    const bool inTeam =
        guild && std::any_of(guild->raids.begin(), guild->raids.end(), [&role](const RaidTeam& team) {
            return std::find(std::begin(team.members), std::end(team.members), role.playerId) !=
                   std::end(team.members);
        });
    if (!inTeam || (status & kRaidUsedBit)) return false;
    // Set under the same lock as the test above, so two requests at once cannot both pass.
    // RaidEnter reads the bit too and refuses the player a new team.
    status |= kRaidUsedBit;
    PB::S_Player_InfoChange_0x21 account;
    account.guildStatus(status);
    replies.push_back(Reply::Of(account));
    return true;
}

// Without a guild, or with an outpost number out of range, the answer carries just the id and the
// message's defaults. A playerId of 0 stands for an outpost nobody holds.
std::vector<Reply> GuildBook::Outpost(const Role& role, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Guild_Outpost_0x4A1>(body);
    PB::S_Guild_Outpost_0x4A1 reply;
    reply.id = request ? request->id : 0;
    std::lock_guard lock(mutex_);
    const Guild* guild = OwnGuild(role.playerId);
    if (guild && reply.id < std::size(guild->outposts)) {
        const auto& outpost = guild->outposts[reply.id];
        reply.playerId = outpost.defender;
        reply.wins = outpost.wins;
        reply.losses = outpost.losses;
        reply.flowers = outpost.flowers;
    }
    return {Reply::Of(reply)};
}

// Adds a flower to a held outpost of the player's own guild. Every refusal is result 1: no guild,
// a number out of range, an empty outpost, or a praise given before.
std::vector<Reply> GuildBook::OutpostPraise(const Role& role, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Guild_OutpostPraise_0x4A3>(body);
    PB::S_Guild_OutpostPraise_0x4A3 reply;
    reply.id = request ? request->id : 0;
    reply.result = 1;
    std::lock_guard lock(mutex_);
    Guild* guild = OwnGuild(role.playerId);
    std::uint32_t& status = status_[role.playerId];
    // Each outpost has its own mark in the player's status, from bit 6 on: outpost 0 uses bit 6,
    // outpost 1 bit 7. Bit 11 belongs to the window's box, so the marks have room for numbers 0 to
    // 4 at most.
    const std::uint32_t bit = 1u << (6 + reply.id);
    if (!guild || reply.id >= std::size(guild->outposts) || guild->outposts[reply.id].defender == 0 ||
        (status & bit))
        return {Reply::Of(reply)};
    ++guild->outposts[reply.id].flowers;
    status |= bit;
    reply.result = 0;
    PB::S_Player_InfoChange_0x21 account;
    account.guildStatus(status);
    return {Reply::Of(reply), Reply::Of(account)};
}

// Grants a challenge when the outpost is held by someone other than the asker. It only answers and
// changes nothing; the opponent's side is filled in by DefenderTeam.
std::vector<Reply> GuildBook::OutpostChallenge(const Role& role, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Guild_OutpostChallenge_0x4A2>(body);
    PB::S_Guild_OutpostChallenge_0x4A2 reply;
    reply.id = request ? request->id : 0;
    std::lock_guard lock(mutex_);
    const Guild* guild = OwnGuild(role.playerId);
    const bool open = guild && reply.id < std::size(guild->outposts) &&
                      guild->outposts[reply.id].defender != 0 &&
                      guild->outposts[reply.id].defender != role.playerId;
    reply.result = open ? 0 : 1;
    return {Reply::Of(reply)};
}

// Reads the outcome back from the replies of OutpostChallenge, so the caller needs no second check
// of the rules. Outpost 0 is a valid answer, which is why a refusal is an empty optional and not
// 0.
std::optional<std::uint32_t> GuildBook::ChallengeGranted(const std::vector<Reply>& replies) {
    for (const Reply& reply : replies)
        if (reply.opcode == 0x4A2)
            if (const auto answer = PB::DecodeAs<PB::S_Guild_OutpostChallenge_0x4A2>(reply.body);
                answer && answer->result == 0)
                return answer->id;
    return std::nullopt;
}

// Fills the enemy side of a battle request with the outpost's defender. The outpost is looked up
// again under its own lock, since the guild may have changed after the challenge was granted.
void GuildBook::DefenderTeam(PB::S_Battle_Request_0x210& battle, const Role& role, std::uint32_t outpost) {
    std::lock_guard lock(mutex_);
    Guild* guild = OwnGuild(role.playerId);
    if (!guild || outpost >= std::size(guild->outposts)) return;
    const Member* member = MemberOf(*guild, guild->outposts[outpost].defender);
    // An empty outpost has defender 0, and a defender may have left the guild since; when no
    // member matches, the battle stays as it was passed in.
    if (!member) return;
    // Every defender holds two of the demo heroes, at the defender's level.
    for (const std::uint32_t hero : {101u, 103u}) {
        PB::CommonBattleHeroAttr& attr = battle.enemyHeroAttrs.emplace_back();
        attr.heroId = hero;
        attr.heroUid = hero;
    }
    // Level and player record come from the guild's member entry, not from the role book.
    battle.enemyLevel(member->level);
    battle.enemy = std::make_unique<PB::CommonPlayerInfo>(
        PlayerInfo(member->userId, member->name, member->level, member->job, member->battlePoint));
}

} // namespace Vek::DevServer
