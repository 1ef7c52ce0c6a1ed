#pragma once
// The development game server's guilds: nine guilds with their members, applicants and
// happenings; the demo lord leads the first one, other lords belong to none until they
// found one or an application is accepted. Answers the guild requests and announces
// the changes as the server would (the member-leave after a quit or a kick, the new
// member after an acceptance, the job change, the new guild's record after a
// foundation, the text change). Thread-safe.

#include "proto/CommonPlayerInfo.h"
#include "tools/devserver/game/FrameServer.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Core::PB {
class S_Battle_Request_0x210;
}

namespace Vek::DevServer {

struct Role;

class GuildBook {
public:
    static constexpr std::uint32_t kDemoGuild = 1;
    static constexpr std::size_t kGuilds = 9;

    // Seeds the guilds; `leader` leads the first.
    explicit GuildBook(const Role& leader);

    // Pushed after a login to a member: the guild record and the members' online times.
    std::vector<Reply> LoginReplies(const Role& role);

    std::vector<Reply> List(const Bytes& body);
    std::vector<Reply> Info(const Role& role, const Bytes& body);
    std::vector<Reply> Apply(const Role& role, const Bytes& body);
    std::vector<Reply> Leave(const Role& role);
    std::vector<Reply> Happenings(const Role& role);
    std::vector<Reply> Found(const Role& role, const Bytes& body);
    std::vector<Reply> Accept(const Role& role, const Bytes& body);
    std::vector<Reply> Kick(const Role& role, const Bytes& body);
    std::vector<Reply> Transfer(const Role& role, const Bytes& body);
    std::vector<Reply> ChangeJob(const Role& role, const Bytes& body);
    std::vector<Reply> ApplyList(const Role& role);
    std::vector<Reply> ChangeClaim(const Role& role, const Bytes& body);
    std::vector<Reply> ChangeAnnounce(const Role& role, const Bytes& body);
    // The guild's chests by version, a chest taken for its items, a donation (a build of
    // the guild itself, id 0) raising the guild's experience once a day, and the main
    // window's check box kept in the member's guild status word.
    std::vector<Reply> TreasureList(const Role& role, const Bytes& body);
    std::vector<Reply> TreasureTake(const Role& role, const Bytes& body);
    std::vector<Reply> Build(const Role& role, const Bytes& body);
    std::vector<Reply> ConfigChange(const Role& role, const Bytes& body);
    // Today's raid teams, opening (0 silver, 1 gold) or joining (team + 2) one, and the
    // attack of the lord's team: true when granted, which uses the raid for today (the
    // caller pushes the raid's battle request).
    std::vector<Reply> Raid(const Role& role);
    std::vector<Reply> RaidEnter(const Role& role, const Bytes& body);
    bool RaidFight(const Role& role, std::vector<Reply>& replies);
    static constexpr std::uint32_t kRaidLegion = 1002;
    // The five outposts: their defender record, a daily praise each, a challenge of
    // another member's outpost (granted without a battle here).
    std::vector<Reply> Outpost(const Role& role, const Bytes& body);
    std::vector<Reply> OutpostPraise(const Role& role, const Bytes& body);
    std::vector<Reply> OutpostChallenge(const Role& role, const Bytes& body);
    // The outpost a granted challenge among `replies` names (none when refused), and its
    // defender's two heroes as the enemy of the challenge's battle.
    static constexpr std::uint32_t kOutpostBattle = 54;
    static std::optional<std::uint32_t> ChallengeGranted(const std::vector<Reply>& replies);
    void DefenderTeam(Core::PB::S_Battle_Request_0x210& battle, const Role& role, std::uint32_t outpost);
    // The guild leaderboard (0x602), its version from its rows, and another guild's members (0x48F).
    std::vector<Reply> Ranking(const Bytes& body) const;
    std::vector<Reply> Members(const Bytes& body) const;

    // A lord's guild status word (daily bits and the check box), and a change of it,
    // answered by the account change that carries it.
    std::uint32_t StatusOf(std::uint32_t playerId) const;
    Reply SetStatus(std::uint32_t playerId, std::uint32_t status);

    // The guild a player belongs to, 0 for none.
    std::uint32_t GuildOf(std::uint32_t playerId) const;

    // The guild war's phase, the low 4 bits of the guild's status word; setting it
    // answers the status change pushed to the guild's members (none for no guild).
    std::uint32_t WarPhase(std::uint32_t guildId) const;
    std::vector<Reply> SetWarPhase(std::uint32_t guildId, std::uint32_t phase);
    // A member's guild job (0 for none), the guild's name and its members' records.
    std::uint32_t JobOf(std::uint32_t playerId) const;
    std::string NameOf(std::uint32_t guildId) const;
    std::vector<Core::PB::CommonPlayerInfo> MemberInfos(std::uint32_t guildId) const;

private:
    struct Member {
        std::uint32_t userId = 0;
        std::string name;
        std::uint32_t level = 1;
        std::uint32_t job = 0;
        std::uint64_t battlePoint = 0;
        std::uint32_t minutesOffline = 0;
        // The guild-war grade above the job bits (info from bit 24): 3 and up may be deployed.
        std::uint32_t warGrade = 0;
    };
    struct Chest {
        std::uint64_t uid = 0;
        std::uint32_t type = 0;
        bool opened = false;
        std::string owner;
    };
    struct RaidTeam {
        std::uint32_t id = 0;
        bool gold = false;
        std::uint32_t members[3] = {};
    };
    struct Guild {
        std::uint32_t id = 0;
        std::string name, claim, announce;
        std::uint32_t level = 1, exp = 0, status = 0, ver = 1;
        std::vector<Member> members;
        std::vector<Member> applicants;
        std::vector<std::uint64_t> happenings;
        std::vector<Chest> chests;
        std::uint32_t chestVer = 1;
        std::vector<RaidTeam> raids;
        struct Outpost {
            std::uint32_t defender = 0, wins = 0, losses = 0, flowers = 0;
        } outposts[5];
        std::uint32_t nextRaid = 1;
        // The build camps' construction totals.
        std::uint32_t builds[4] = {};
    };

    Guild* OwnGuild(std::uint32_t playerId);
    Member* MemberOf(Guild& guild, std::uint32_t playerId);
    Reply Record(const Guild& guild) const;
    Reply Online(const Guild& guild) const;
    static Member MemberFrom(const Role& role);
    static std::uint64_t BuildsWord(const Guild& guild);

    mutable std::mutex mutex_;
    std::map<std::uint32_t, Guild> guilds_;
    // Each lord's guild status word (daily bits and the check box), by player id.
    std::map<std::uint32_t, std::uint32_t> status_;
    std::uint32_t nextGuild_ = 100;
};

} // namespace Vek::DevServer
