#pragma once
// The development game server's guild war: each guild's phase (kept in the guild's
// status word by the guild book) and, from the deployment on, its pairing with an
// opponent: the side, the opponent "server%guild", the war level, the attack and kill
// counts, the collected rewards, the cards and the honor, and the 32 camps' defender
// slots. Some members already guard a rear and a front camp; the opponent holds every
// camp, its last camp fully. Answers the enter, sign-up, announcement, reward,
// placement, attack, report and card requests and makes the pushes a test or the phase
// change sends. Thread-safe.

#include "proto/CommonPlayerInfo.h"
#include "tools/devserver/game/FrameServer.h"

#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Vek::DevServer {

class BattleDesk;
class GuildBook;
struct Role;

class GuildWarDesk {
public:
    static constexpr std::uint32_t kCamps = 32, kSlots = 4;
    // A guild's war phases.
    static constexpr std::uint32_t kSignUpOpen = 1, kSignedUp = 2, kDeploying = 3, kBattle = 4, kEnded = 5;
    // The war level of every pairing: four positions a camp, the last two dark.
    static constexpr std::uint32_t kWarLevel = 2;
    // The opponent of every pairing, and what a collected reward holds (item 501).
    static constexpr const char* kOpponent = "S2%Azure Tide";
    static constexpr std::uint64_t kRewardItems = 501 | (std::uint64_t{2} << 16);
    static constexpr std::uint32_t kWarBattle = 22;
    // The opponent's defenders: player id kEnemyBase + camp * 8 + slot.
    static constexpr std::uint32_t kEnemyBase = 40000;

    // `server`: the name of the server the guilds' own members play on, which the war's
    // records of them carry (the opponent's members carry their own server's).
    GuildWarDesk(GuildBook& guilds, std::string server) : guilds_(guilds), server_(std::move(server)) {}

    // Enter type 0 or 1: result 1 without a war, else the war header (result 0)
    // followed by the camps; type 2 (leaving) is answered closed.
    std::vector<Reply> Enter(const Role& role, const Bytes& body);
    // Granted to an officer (job 2 and up) while sign-up is open: the phase moves on.
    std::vector<Reply> SignUp(const Role& role);
    // Officers set the war announcement, which every member then hears (0x859).
    std::vector<Reply> SetAnnounce(const Role& role, const Bytes& body);
    // The war's result reward (camp 0) or a camp's, once each, from the war's end.
    std::vector<Reply> Reward(const Role& role, const Bytes& body);
    // In the deployment an officer places a member on an own position (player 0 takes
    // its defender off): the answer, then the slot's change (and the member's former
    // slot of that half emptied first).
    std::vector<Reply> CampSet(const Role& role, const Bytes& body);
    // Every member deployed to the free own positions (0) or every defender taken off
    // (1): the answer, then the camps.
    std::vector<Reply> CampSetAll(const Role& role, const Bytes& body);
    // In the battle an attack on an enemy position with a living defender: the answer,
    // then the guild-war battle against the defender (from `battles`).
    std::vector<Reply> Attack(const Role& role, const std::string& user, const Bytes& body,
                              BattleDesk& battles);
    // A camp's reports: the attacks on it, each the attacker's record.
    std::vector<Reply> Reports(const Role& role, const Bytes& body);
    // A card bought for honor or used: the answer with the new counts, then the card's
    // guild count (0x855).
    std::vector<Reply> CardBuy(const Role& role, const Bytes& body);
    std::vector<Reply> CardUse(const Role& role, const Bytes& body);

    // Test hooks: a guild's phase (answering the status push, and the reward notice at
    // the war's end), the own counters' push and a camp's raid push.
    std::vector<Reply> SetPhase(std::uint32_t guildId, std::uint32_t phase);
    static Reply MyStatus(std::uint32_t attacks, std::uint32_t kills, std::uint32_t honor);
    static Reply CampRaided(std::uint32_t campId);

    std::string Announce(std::uint32_t guildId) const;
    // Who stands on a position of a camp (1 to 32) of the guild's pairing, 0 for nobody.
    std::uint32_t DefenderOf(std::uint32_t guildId, std::uint32_t campId, std::uint32_t slot);

private:
    struct Slot {
        std::uint32_t playerId = 0;
        bool alive = false, exposed = false;
    };
    struct Card {
        std::uint32_t guildLeft = 2, personalLeft = 1, held = 0;
    };
    struct Pairing {
        std::uint32_t side = 0, level = kWarLevel, attacks = 5, kills = 3, honor = 1200;
        std::uint32_t rewards = 0;
        std::vector<Card> cards;
        std::array<std::array<Slot, kSlots>, kCamps> camps{};
        // Each camp's reports, encoded (the records are not copied).
        std::map<std::uint32_t, std::vector<Bytes>> reports;
    };
    Pairing& PairingOf(std::uint32_t guildId);
    void Seed(std::uint32_t guildId, Pairing& war);
    Reply Status(std::uint32_t guildId, const Pairing& war) const;
    Reply SlotChange(std::uint32_t guildId, std::uint32_t campId, std::uint32_t slot, bool takenOff) const;
    Core::PB::CommonPlayerInfo PlayerOf(std::uint32_t guildId, std::uint32_t playerId) const;

    GuildBook& guilds_;
    std::string server_;
    mutable std::mutex mutex_;
    std::map<std::uint32_t, Pairing> pairings_;
    std::map<std::uint32_t, std::string> announces_;
};

} // namespace Vek::DevServer
