#pragma once
// The development game server's ranked arena, per user: the arena state (1 at first,
// settable by tests), the own rank and team, score, counts and cool-down, three team
// rank lists of 25 players with their versions, five opponent places (four players
// with heroes, and a vacant place at rank 1), champions and reports. A challenge is
// answered with the battle request of type 10 against the opponent's heroes; a won
// arena battle ends with an item word, swaps the ranks when the opponent stood higher,
// and is followed by the new report and the info. Thread-safe.

#include "proto/CommonPlayerInfo.h"
#include "tools/devserver/game/FrameServer.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Vek::DevServer {

class BattleDesk;

class ArenaDesk {
public:
    static constexpr std::uint32_t kBattleType = 10;
    // The arena states: the preliminary (1), then the finals.
    static constexpr std::uint32_t kPreliminary = 1, kFinals = 2;
    static constexpr std::uint32_t kTeam = 1, kStartRank = 120, kOpponentBase = 61000;
    static constexpr std::uint64_t kWinItem = 501 | (std::uint64_t{3} << 16);

    explicit ArenaDesk(BattleDesk& battles) : battles_(battles) {}

    std::vector<Reply> Info(const std::string& user);
    std::vector<Reply> Challenge(const std::string& user, const Bytes& body);
    std::vector<Reply> BuyCount(const std::string& user);
    std::vector<Reply> Reports(const std::string& user);
    std::vector<Reply> Rank(const std::string& user, const Bytes& body);
    std::vector<Reply> ChangeOpponent(const std::string& user);
    std::vector<Reply> History();
    std::vector<Reply> BattleEnded(const std::string& user, const Bytes& body);

    // Test hooks: the arena state (answered with the state push), and the own rank.
    std::vector<Reply> SetState(const std::string& user, std::uint32_t state);
    std::uint32_t RankOf(const std::string& user);

private:
    struct Opponent {
        std::uint32_t id = 0;
        std::uint32_t rank = 0;
        std::string name;
    };
    struct State {
        std::uint32_t state = kPreliminary;
        std::uint32_t rank = kStartRank;
        std::uint32_t score = 0;
        std::uint32_t count = 5;
        std::uint32_t buyCount = 0;
        std::uint32_t round = 0;
        std::vector<Opponent> opponents;
        std::vector<Bytes> reports;
        std::map<std::uint32_t, std::uint32_t> battles; // battle number -> opponent id
    };

    State& Of(const std::string& user);
    Reply InfoOf(const State& state) const;
    static void FillOpponents(State& state);
    static Core::PB::CommonPlayerInfo RecordOf(const Opponent& opponent);

    BattleDesk& battles_;
    std::mutex mutex_;
    std::map<std::string, State> states_;
};

} // namespace Vek::DevServer
