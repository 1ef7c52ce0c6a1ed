#pragma once
// The development game server's guild trial: each guild's trial level, whether it was
// passed before, today's teams of up to three members with two heroes each, and the
// heroes sent today. The demo guild starts at its first level, never passed, with one
// team of two other members. Creating or joining a team counts in bits 3-4 of the
// member's guild status word (two a day); the first battle of a level or its sweep sets
// bit 2. Thread-safe.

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

class GuildTrialDesk {
public:
    static constexpr std::uint32_t kBattleType = 21;
    // The reward of a won trial battle: 2 of item 501.
    static constexpr std::uint64_t kRewardWord = 501 | (std::uint64_t{2} << 16);

    GuildTrialDesk(GuildBook& guilds, BattleDesk& battles);

    std::vector<Reply> Info(const Role& role);
    std::vector<Reply> Create(const Role& role, const Bytes& body);
    std::vector<Reply> Join(const Role& role, const Bytes& body);
    // The first battle of a level (answered by its battle request) or, once passed, the
    // sweep with its reward.
    std::vector<Reply> Battle(const Role& role, const std::string& user, const Bytes& body);
    // A trial battle's end: the result with the reward of a win, which raises the level.
    std::vector<Reply> BattleEnded(const std::string& user, const Bytes& body);
    // A team of the member alone with two of his heroes (by uid), standing in his guild's
    // trial as if he had founded it before the login; the founding is not counted.
    void PlaceInTeam(const Role& role, std::uint32_t heroUid1, std::uint32_t heroUid2);
    // Whether the guild passed its next level in an earlier round of the trial: then a
    // member's battle of the day is the level's sweep, answered with its reward at once.
    void SetPassedBefore(std::uint32_t guildId, bool passed);

private:
    struct Team {
        std::uint32_t id = 0;
        std::vector<std::uint32_t> players;
        std::vector<std::uint32_t> heroes; // two packed hero keys per member
    };
    struct Trial {
        std::uint32_t level = 0;
        bool passedBefore = false;
        std::vector<Team> teams;
        std::vector<std::uint32_t> usedHeroes; // hero ids
        std::uint32_t nextTeam = 0;
    };
    struct Pending {
        std::uint32_t guild = 0, battleNum = 0;
    };

    Trial& Of(std::uint32_t guildId);
    Reply TeamChange(const Team& team, std::uint32_t guildId) const;
    std::vector<Reply> Enter(const Role& role, std::uint32_t teamId, bool create, std::uint32_t hero1,
                             std::uint32_t hero2);

    GuildBook& guilds_;
    BattleDesk& battles_;
    std::mutex mutex_;
    std::map<std::uint32_t, Trial> trials_;
    std::map<std::string, Pending> pending_;
};

} // namespace Vek::DevServer
