#pragma once
// The development game server's nobility ladder: per country 32 houses of four holders
// each (players, and below house 9 computer holders standing for the battle data's
// legions), and per user the count word, the harvest, the cool-down and the reports.
// An attack on a computer holder is a battle of type 3, on a player one of type 4; its
// end is answered with the attack result and, on a win over a higher house, the new
// lord. It also answers the nobility leaderboards (0x600 of type 0x100 + country).
// Thread-safe.

#include "proto/CommonPlayerInfo.h"
#include "tools/devserver/game/FrameServer.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Vek::DevServer {

class BattleDesk;

class NobilityDesk {
public:
    static constexpr std::uint32_t kHouses = 32, kHolders = 4, kComputerHouses = 8;
    static constexpr std::uint32_t kPvE = 3, kPvP = 4, kRankType = 0x100;
    static constexpr std::uint32_t kTotalTimes = 5, kHarvest = 1200, kCoolDown = 60;

    explicit NobilityDesk(BattleDesk& battles) : battles_(battles) {}

    std::vector<Reply> Info(const std::string& user);
    // The iron salary, pushed after every login: its last payment was kSalaryAgo seconds
    // ago, so the next of every ten minutes falls due soon after.
    static constexpr std::uint32_t kSalaryAgo = 590;
    static Reply Salary();
    std::vector<Reply> List(const std::string& user, std::uint32_t faction, const Bytes& body);
    std::vector<Reply> Attack(const std::string& user, const Bytes& body);
    std::vector<Reply> Replays(const std::string& user);
    std::vector<Reply> ResetCD(const std::string& user);
    std::vector<Reply> BuyCount(const std::string& user);
    // The ranks of a country, or nothing for another leaderboard.
    static bool IsNobilityRank(std::uint32_t type) { return type >= kRankType && type < kRankType + 3; }
    std::vector<Reply> Rank(const Bytes& body);
    // The lord the user's wins raised him to (0 before any).
    std::uint32_t LordOf(const std::string& user);
    std::vector<Reply> BattleEnded(const std::string& user, const Bytes& body);

private:
    struct Battle {
        std::uint32_t lord = 0;
        std::uint32_t position = 0;
    };
    struct State {
        // The demo lord starts in house 1.
        std::uint32_t lord = 1;
        std::uint32_t left = kTotalTimes;
        std::uint32_t bought = 0;
        std::uint32_t attackCD = 0;
        std::uint32_t house = 1;
        std::uint32_t faction = 0;
        std::vector<Bytes> replays;
        std::map<std::uint32_t, Battle> battles;
    };

    std::uint32_t CountWord(const State& state) const;
    static std::vector<Core::PB::CommonPlayerInfo> Holders(std::uint32_t faction, std::uint32_t lord);

    BattleDesk& battles_;
    std::mutex mutex_;
    std::map<std::string, State> states_;
};

} // namespace Vek::DevServer
