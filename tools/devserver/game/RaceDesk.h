#pragma once
// The development game server's daily board and horse racing, one state per user: the
// daily-info counts and the race phase sent after a login (with a reminder while betting
// is open), the quiz status, and the answers to the race detail, the bet information and
// the bets. Each user's race runs a short cycle: the bet that uses the last of the
// player's bets closes the betting (Matching), and the race detail asked for while the
// race runs ends it (End), so the client replays a decided race. Thread-safe.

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
    static constexpr std::uint32_t kBetting = 1, kMatching = 2, kEnded = 3, kQuizStatus = 1;
    static constexpr std::uint32_t kBettingSeconds = 1200, kMatchingSeconds = 60, kEndedSeconds = 600;
    static constexpr std::uint32_t kBetsPerRace = 3, kBetClosed = 2, kBetFull = 3;

    std::vector<Reply> LoginReplies(const std::string& user);
    std::vector<Reply> RaceDetail(const std::string& user);
    std::uint32_t Phase(const std::string& user);
    std::vector<Reply> BetInfo(const std::string& user);
    std::vector<Reply> Bet(const std::string& user, const Bytes& body);
    // For the tests: the user's race stands in `phase` (kEnded: run, its result decided).
    void SetPhase(const std::string& user, std::uint32_t phase);

private:
    struct PlacedBet {
        std::uint32_t lane, type;
    };
    struct State {
        std::uint32_t phase = kBetting;
        std::vector<PlacedBet> bets;
    };
    static Reply PhaseReport(std::uint32_t phase);

    std::mutex mutex_;
    std::map<std::string, State> states_;
    // Bets of all players by lane, the demo's crowd included.
    std::vector<std::uint32_t> laneBets_{12, 30, 7, 18, 4, 9};
};

} // namespace Vek::DevServer
