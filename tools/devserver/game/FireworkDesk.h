#pragma once
// The development game server's firework fortress, one map per user. The event is open:
// a login brings the open state and the user's progress (fortress 0 cleared at first).
// Every fortress past the first holds two computer guards (heroes 101 and 102, the second
// already beaten on fortress 1 to show the flag). A fight (0x962) pushes a type-26 battle
// against legion 1001; its won end beats the guard (0x966), and the fortress's last guard
// brings its clear rewards. Clearing the last fortress adds the user to the passers (0x964).
// The passer list (0x963) starts with two demo lords; a reward stage is granted once.
// Thread-safe.

#include "tools/devserver/game/BattleDesk.h"
#include "tools/devserver/game/FrameServer.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace Vek::DevServer {

class FireworkDesk {
public:
    static constexpr std::uint32_t kBattleType = 26, kLegion = 1001, kGuards = 2, kLastFortress = 4;
    static constexpr std::uint32_t kRefused = 2;

    explicit FireworkDesk(BattleDesk& battles) : battles_(battles) {}

    std::vector<Reply> LoginReplies(const std::string& user);
    std::vector<Reply> CityInfo(const std::string& user, const Bytes& body);
    std::vector<Reply> Fight(const std::string& user, const Bytes& body);
    std::vector<Reply> BattleEnded(const std::string& user, const Bytes& body);
    std::vector<Reply> RankInfo(const std::string& user);
    std::vector<Reply> RankAward(const std::string& user, const Bytes& body);

    // For the tests.
    std::set<std::uint32_t> Cleared(const std::string& user) const;

private:
    struct State {
        std::set<std::uint32_t> cleared{0};
        // Beaten guards by fortress.
        std::map<std::uint32_t, std::set<std::uint32_t>> beaten{{1, {1}}};
        std::uint32_t awardState = 0;
        // Battle number to the fight's fortress and guard.
        std::map<std::uint32_t, std::uint32_t> battles;
    };

    BattleDesk& battles_;
    mutable std::mutex mutex_;
    std::map<std::string, State> users_;
    std::vector<std::string> passers_{"Lord Ember", "Lady Spark"};
};

} // namespace Vek::DevServer
