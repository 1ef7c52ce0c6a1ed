#pragma once
// The development game server's guild war: each guild's phase (kept in the guild's
// status word by the guild book) and, from the deployment on, its pairing with an
// opponent: the side, the opponent "server%guild", the war level, the attack and kill
// counts, the collected rewards and the cards, the honor and the 32 camps' alive words
// with their defenders. Answers the enter, sign-up, announcement and reward requests
// and makes the pushes a test or the phase change sends. Thread-safe.

#include "tools/devserver/game/FrameServer.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Vek::DevServer {

class GuildBook;
struct Role;

class GuildWarDesk {
public:
    static constexpr std::uint32_t kCamps = 32;
    // The opponent of every pairing, and what a collected reward holds (item 501).
    static constexpr const char* kOpponent = "S2%Azure Tide";
    static constexpr std::uint64_t kRewardItems = 501 | (std::uint64_t{2} << 16);

    explicit GuildWarDesk(GuildBook& guilds) : guilds_(guilds) {}

    // Enter type 0 or 1: result 1 without a war, else the war header (result 0)
    // followed by the camps; type 2 (leaving) is answered closed.
    std::vector<Reply> Enter(const Role& role, const Bytes& body);
    // Granted to an officer (job 2 and up) while sign-up is open: the phase moves on.
    std::vector<Reply> SignUp(const Role& role);
    // Officers set the war announcement, which every member then hears (0x859).
    std::vector<Reply> SetAnnounce(const Role& role, const Bytes& body);
    // The war's result reward (camp 0) or a camp's, once each, from the war's end.
    std::vector<Reply> Reward(const Role& role, const Bytes& body);

    // Test hooks: a guild's phase (answering the status push, and the reward notice at
    // the war's end), the own counters' push and a camp's raid push.
    std::vector<Reply> SetPhase(std::uint32_t guildId, std::uint32_t phase);
    static Reply MyStatus(std::uint32_t attacks, std::uint32_t kills, std::uint32_t honor);
    static Reply CampRaided(std::uint32_t campId);

    std::string Announce(std::uint32_t guildId) const;

private:
    struct Pairing {
        std::uint32_t side = 0, level = 0, attacks = 5, kills = 3, honor = 120;
        std::uint32_t rewards = 0;
        std::vector<std::uint32_t> cards;
        std::uint32_t alive[kCamps] = {};
    };
    Pairing& PairingOf(std::uint32_t guildId);

    GuildBook& guilds_;
    mutable std::mutex mutex_;
    std::map<std::uint32_t, Pairing> pairings_;
    std::map<std::uint32_t, std::string> announces_;
};

} // namespace Vek::DevServer
