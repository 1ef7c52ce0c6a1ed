#pragma once
// The development game server's guild clash: each guild's clash status and the seconds
// left of its phase, the boss phase's attacks left per member and the damage each
// member dealt (in hundredths of a percent of the boss). Members learn the status after
// their login and on each change a test makes; the boss info, the attack (answered by
// the boss battle, type 23, against the clash boss's legion), the rank list and the
// cool-down clearing are answered; an attack pushes the guild's new total.
// The demo guild has eleven carts (two pages of the deployment screen), three of them
// with crews; members board, leave and remove crews (each change answered by the crew
// update). The transport map holds nine carts of three guilds, three crew entries each,
// NPC members among them; a rob is answered by its counters and loot, the robber's new
// counters with a battle cool-down, the rob battle (type 24) and the robbing notice; a rob
// during the cool-down is refused with the seconds left, and clearing it ends it; each member has replays of
// both sides and claims the robbing quests. It never sends a time stamp, which would close the clash windows.
// Thread-safe.

#include "proto/CommonPlayerInfo.h"
#include "tools/devserver/game/FrameServer.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Vek::DevServer {

class BattleDesk;
class GuildBook;
struct Role;

class GuildClashDesk {
public:
    static constexpr std::uint32_t kBossBattle = 23, kBossLegion = 1003;
    static constexpr std::uint32_t kAttacksPerDay = 2;
    // What one attack adds to the attacker's damage, in hundredths of a percent.
    static constexpr std::uint32_t kDamagePerAttack = 250;
    // The attack's refusals.
    static constexpr std::uint32_t kNoAttacks = 1, kNotBossPhase = 2;

    GuildClashDesk(GuildBook& guilds, BattleDesk& battles);
    // The server and country of the demo guild's members: its carts on the map carry them.
    void SetHome(const std::string& server, std::uint32_t faction);
    // The server's clock (seconds) that the battle cool-downs run on.
    void SetClock(std::function<std::uint32_t()> clock) { clock_ = std::move(clock); }

    // The status of the member's guild (none without a guild).
    std::vector<Reply> LoginReplies(const Role& role);
    // A test's change of a guild's status: the status message, then the red-point notice
    // when a phase opens.
    std::vector<Reply> SetStatus(std::uint32_t guildId, std::uint32_t status, std::uint32_t timeLeft);
    std::uint32_t StatusOf(std::uint32_t guildId) const;
    std::vector<Reply> BossInfo(const Role& role);
    std::vector<Reply> BossAttack(const Role& role, const std::string& user);
    // Version 0: the members' boss damages; 1: the resource they robbed; highest first.
    std::vector<Reply> Rank(const Role& role, const Bytes& body);
    std::vector<Reply> ResetCD(const Role& role);

    static constexpr std::uint32_t kDeployPhase = 2, kFirstRound = 4, kLastRound = 8;
    static constexpr std::uint32_t kCarts = 11, kSlots = 3, kDeployMax = 2, kRemoveJob = 2;
    static constexpr std::uint32_t kMapCarts = 9, kRobsPerDay = 5, kRobBattle = 24;
    // What one rob takes: resource counted for the quests and the silver (item 2) won.
    static constexpr std::uint32_t kRobResource = 300, kRobSilver = 300;
    // The boarding refusals (0x4DA results).
    static constexpr std::uint32_t kNotDeploying = 1, kSlotTaken = 2, kSlotEmpty = 3, kNoBoardsLeft = 4,
                                   kNotYourSlot = 5, kAlreadyAboard = 6;
    // The rob refusals (0x4E1 results).
    static constexpr std::uint32_t kNotTransporting = 1, kOwnGuild = 2, kRobbedOut = 3, kNoRobsLeft = 5,
                                   kCoolingDown = 10;
    // The seconds a robber waits after each rob, unless the cool-down is cleared.
    static constexpr std::uint32_t kRobCoolDown = 120;
    static constexpr std::uint32_t kMaxRobbed = 3;

    // 0x4D8: the packed list of the guild's carts.
    std::vector<Reply> Carts(const Role& role);
    // 0x4DA: board (action 0), leave or remove (action 1): the result, then the update.
    std::vector<Reply> CartEnter(const Role& role, const Bytes& body);
    // 0x4E0 and 0x4DF: the member's robbing counters, then the map's carts.
    std::vector<Reply> CartsPanel(const Role& role);
    std::vector<Reply> Rob(const Role& role, const std::string& user, const Bytes& body);
    // 0x4E8: the member's replays newer than the one named.
    std::vector<Reply> Reports(const Role& role, const Bytes& body);
    // 0x4EA: one quest's reward, or (id 0) every reward reached and not taken; with none
    // of them, one answer of result 2 (not reached) for id 0.
    std::vector<Reply> Quest(const Role& role, const Bytes& body);

private:
    struct Crew {
        std::uint32_t playerId = 0;
        std::vector<std::uint32_t> heroes; // hero words
    };
    struct DeployCart {
        std::uint32_t quality = 0;
        std::array<Crew, kSlots> slots;
    };
    // One crew entry of the transport map.
    struct MapEntry {
        std::uint32_t playerId = 0;
        std::string name, server;
        std::uint32_t faction = 0, legion = 0; // legion: an NPC's row, 0 for a player
        std::uint32_t robbed = 0;
        std::vector<std::uint32_t> robbers;
    };
    struct Robber {
        std::uint32_t robsLeft = kRobsPerDay, totalRobbed = 0, questsTaken = 0;
        // The clock's reading when the robber may rob again.
        std::uint32_t coolDownEnd = 0;
        // Encoded report records, their ids and the opponents' guilds.
        std::vector<Bytes> reports;
        std::vector<std::uint64_t> reportIds;
        std::vector<std::string> reportGuilds;
    };
    struct Clash {
        std::uint32_t status = 0, timeLeft = 0;
        std::map<std::uint32_t, std::uint32_t> damages; // by member
        std::map<std::uint32_t, std::uint32_t> attacksLeft;
        std::vector<DeployCart> carts;
    };

    Clash& Of(std::uint32_t guildId);
    std::uint32_t AttacksLeft(Clash& clash, std::uint32_t playerId) const;
    static std::uint32_t Total(const Clash& clash);
    static Reply StatusReply(const Clash& clash);

    Robber& RobberOf(std::uint32_t playerId);
    // A report under the replay id `replay`; the seeded ones name replays no one saved.
    void AddReport(Robber& robber, const MapEntry& other, std::uint32_t side, std::uint32_t won,
                   std::uint32_t minutes, const std::string& guild, std::uint64_t replay);
    Core::PB::CommonPlayerInfo EntryInfo(const MapEntry& entry) const;
    Reply InfoReply(const Robber& robber) const;
    std::uint32_t CoolDownLeft(const Robber& robber) const;
    std::uint32_t Boards(const Clash& clash, std::uint32_t playerId) const;

    GuildBook& guilds_;
    BattleDesk& battles_;
    mutable std::mutex mutex_;
    std::map<std::uint32_t, Clash> clashes_;
    std::array<MapEntry, kMapCarts * kSlots> map_;
    std::array<std::uint32_t, kMapCarts> mapQualities_{};
    std::array<std::uint32_t, kMapCarts> mapGuilds_{};
    std::map<std::uint32_t, Robber> robbers_;
    std::function<std::uint32_t()> clock_ = [] { return 0u; };
    std::string homeServer_ = "S1";
    std::uint32_t homeFaction_ = 1;
};

} // namespace Vek::DevServer
