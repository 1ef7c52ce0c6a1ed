#pragma once
// The development game server's guild clash: each guild's clash status and the seconds
// left of its phase, the boss phase's attacks left per member and the damage each
// member dealt (in hundredths of a percent of the boss). Members learn the status after
// their login and on each change a test makes; the boss info, the attack (answered by
// the boss battle, type 23, against the clash boss's legion), the rank list and the
// cool-down clearing are answered; an attack pushes the guild's new total. It never
// sends a time stamp, which would close the clash windows. Thread-safe.

#include "tools/devserver/game/FrameServer.h"

#include <cstdint>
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

    // The status of the member's guild (none without a guild).
    std::vector<Reply> LoginReplies(const Role& role);
    // A test's change of a guild's status: the status message, then the red-point notice
    // when a phase opens.
    std::vector<Reply> SetStatus(std::uint32_t guildId, std::uint32_t status, std::uint32_t timeLeft);
    std::uint32_t StatusOf(std::uint32_t guildId) const;
    std::vector<Reply> BossInfo(const Role& role);
    std::vector<Reply> BossAttack(const Role& role, const std::string& user);
    // Version 0: the members' boss damages; 1: their robbed resource (none in the demo).
    std::vector<Reply> Rank(const Role& role, const Bytes& body);
    std::vector<Reply> ResetCD(const Role& role);

private:
    struct Clash {
        std::uint32_t status = 0, timeLeft = 0;
        std::map<std::uint32_t, std::uint32_t> damages; // by member
        std::map<std::uint32_t, std::uint32_t> attacksLeft;
    };

    Clash& Of(std::uint32_t guildId);
    std::uint32_t AttacksLeft(Clash& clash, std::uint32_t playerId) const;
    static std::uint32_t Total(const Clash& clash);
    static Reply StatusReply(const Clash& clash);

    GuildBook& guilds_;
    BattleDesk& battles_;
    mutable std::mutex mutex_;
    std::map<std::uint32_t, Clash> clashes_;
};

} // namespace Vek::DevServer
