#pragma once
// The development game server's daily board and horse racing, one state per user: the
// daily-info counts and the race phase sent after a login, the quiz status, and the
// answers to the race detail, the bet information and the bets. The demo race stays in
// its betting phase. Thread-safe.

#include "tools/devserver/game/FrameServer.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Vek::DevServer {

class RaceDesk {
public:
    // The demo day: one cart sent, one robbery done (word 0), three unlocked gem bosses
    // of which two are not yet passed (word 1), two trial resets used (word 2).
    static constexpr std::uint32_t kCartWord = 1u | (1u << 3), kGemWord = 2u | (3u << 4), kTrialWord = 2u;
    static constexpr std::uint32_t kBetting = 1, kBettingSeconds = 1200, kQuizStatus = 1;
    static constexpr std::uint32_t kBetsPerRace = 3, kBetFull = 3;

    std::vector<Reply> LoginReplies(const std::string& user);
    std::vector<Reply> RaceDetail();
    std::vector<Reply> BetInfo(const std::string& user);
    std::vector<Reply> Bet(const std::string& user, const Bytes& body);

private:
    struct PlacedBet {
        std::uint32_t lane, type;
    };
    struct State {
        std::vector<PlacedBet> bets;
    };

    std::mutex mutex_;
    std::map<std::string, State> states_;
    // Bets of all players by lane, the demo's crowd included.
    std::vector<std::uint32_t> laneBets_{12, 30, 7, 18, 4, 9};
};

} // namespace Vek::DevServer
