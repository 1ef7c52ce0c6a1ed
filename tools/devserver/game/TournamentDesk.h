#pragma once
// The development game server's cross-server tournament, one state per user.
// - The tournament opens at once and marks the player as taking part. A lord stands in the
//   stage his level has fought him to: from level 30 on (the demo lord) in the final, below
//   it in stage 1; a stage set for the tests holds for every lord.
// - Stage 1: the player stands in group 0 with 5 of 100 points, 3 of 5 challenges left
//   and no cool-down; four opponents are offered (types 0, 1, 2 and the promotion fight's
//   4), each with two heroes; the second is already beaten.
// - A challenge (0x703) answers 0 and pushes a type-25 battle against one nearly beaten
//   hero. Its one reported end brings the items won (0x715), a report (0x704) and the
//   stage-1 information with the challenge used and the opponent's points added; once
//   the score reaches the up-level score the player goes up one group with a fresh score.
// - A purchase (0x708) is refused (by its reply alone) while no challenge is used.
// - A refresh (0x712) brings a new opponent list (0x711); vassals, reports, the support
//   ranking and the hall of kings (nine players) are fixed lists.
// - Stage 2 (settable): the player stands in group 1 of round 1 with 3 of 5 challenges,
//   an hour left and no cool-down. A group (0x721) lists 30 players with heroes, the own
//   lord at place 8 of his own group. A challenge there is a type-25 battle too; a won
//   one swaps the two places and pushes the rank change (0x722) and the stage-2
//   information with the challenge used.
// - Stage 3 (settable): round 1 of the final with eight finalists (the own lord 6th),
//   their scores, one of 3 attacks left and no cool-down. An attack is a type-25 battle;
//   its end pushes the round's result (0x733) and the final's information with the attack
//   used; the round's last attack ends the round, and that information opens round 2 with
//   its 3 attacks. Registration (0x731) is accepted; the reports (0x732) are two fights of
//   round 1.
// Thread-safe.

#include "tools/devserver/game/BattleDesk.h"
#include "tools/devserver/game/FrameServer.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Vek::DevServer {

class TournamentDesk {
public:
    static constexpr std::uint32_t kBattleType = 25, kStage = 1, kUpLevelScore = 100, kStartScore = 5;
    static constexpr std::uint32_t kChallenges = 5, kStartLeft = 3, kOpponents = 4, kHallPlayers = 9;
    static constexpr std::uint32_t kBuyRefused = 1;
    static constexpr std::uint32_t kGroupPlayers = 30, kOwnPlace = 7, kOwnGroup = 1, kRound = 1,
                                   kRoundSeconds = 3600;
    static constexpr std::uint32_t kFinalists = 8, kOwnFinalPlace = 5, kAttacks = 3, kStartAttacks = 1,
                                   kFinalRound = 1;
    // The level from which a lord stands in the final.
    static constexpr std::uint32_t kFinalistLevel = 30;
    // Points for beating the opponent in each slot.
    static constexpr std::uint32_t kSlotPoints[kOpponents] = {40, 30, 20, 100};

    // A user's lord as the groups show it.
    struct Lord {
        std::uint32_t playerId = 0;
        std::string name;
        std::uint32_t level = 0;
    };
    // `lords` finds a user's lord (none, or id 0: no own row in the groups).
    explicit TournamentDesk(BattleDesk& battles, std::function<Lord(const std::string&)> lords = {})
        : battles_(battles), lords_(std::move(lords)) {}

    std::vector<Reply> Status(const std::string& user);
    std::vector<Reply> Info(const std::string& user);
    std::vector<Reply> Quit();
    std::vector<Reply> AddSupport(const std::string& user, const Bytes& body);
    std::vector<Reply> Battle(const std::string& user, const Bytes& body);
    std::vector<Reply> Reports(const std::string& user);
    std::vector<Reply> History();
    std::vector<Reply> SupportRank();
    std::vector<Reply> BuyCount(const std::string& user, const Bytes& body);
    std::vector<Reply> Opponents(const std::string& user);
    std::vector<Reply> Refresh(const std::string& user);
    std::vector<Reply> Vassals();
    std::vector<Reply> BattleEnded(const std::string& user, const Bytes& body);
    std::vector<Reply> Stage2Group(const std::string& user, const Bytes& body);
    std::vector<Reply> Stage3Register();
    std::vector<Reply> Stage3Reports(const std::string& user);

    // The player ids of a group as it stands now, in rank order.
    std::vector<std::uint32_t> GroupOrder(const std::string& user) const;

    // For the tests and the scripts: every lord stands in `stage`.
    void SetStage(std::uint32_t stage);
    std::uint32_t Score(const std::string& user) const;
    std::uint32_t Group(const std::string& user) const;
    std::uint32_t ChallengesLeft(const std::string& user) const;

private:
    struct State {
        std::uint32_t group = 0, score = kStartScore, left = kStartLeft, bought = 0, refreshes = 0;
        std::set<std::uint32_t> beaten{1};
        std::map<std::uint32_t, std::uint32_t> battles; // battle number -> slot
        std::vector<std::uint32_t> supported;
        std::uint32_t left2 = kStartLeft;
        // The own group's player ids in rank order (made at the first look).
        std::vector<std::uint32_t> group2;
        std::uint32_t attacks = kStartAttacks, round = kFinalRound;
    };

    // The stage a user's lord stands in (the lock held).
    std::uint32_t Stage(const std::string& user) const;
    Reply Stage1Info(const State& state) const;
    Reply OpponentList(const State& state) const;
    Reply Stage2Info(const State& state) const;
    Reply Stage3Info(const std::string& user, const State& state) const;
    std::vector<std::uint32_t>& OwnGroup(const std::string& user, State& state);
    std::vector<Reply> Stage2BattleEnded(const std::string& user, State& state, std::uint32_t slot, bool won);

    BattleDesk& battles_;
    std::function<Lord(const std::string&)> lords_;
    mutable std::mutex mutex_;
    std::optional<std::uint32_t> stage_;
    std::map<std::string, State> users_;
};

} // namespace Vek::DevServer
