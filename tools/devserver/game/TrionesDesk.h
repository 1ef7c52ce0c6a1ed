#pragma once
// The development game server's triones ladder, one state per user over the demo tables
// (three tiers of five bosses, the first two open, five tries). The state request is
// answered with the tier-state word, the tries used and the enemy words; a fight is
// accepted and turned into a type-15 battle request, whose reported end brings the
// result; a boss sweep brings the result at once; a refusal of either is a 0x1D1 reply
// (2: no tries, 3: not the next boss of an open tier). Pass rewards and tier sweeps are
// answered, and the day update carries the tier word and tries (entry 17). Thread-safe.

#include "tools/devserver/game/BattleDesk.h"
#include "tools/devserver/game/FrameServer.h"

#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Vek::DevServer {

class TrionesDesk {
public:
    static constexpr std::uint32_t kTiers = 3, kOpenTiers = 2, kBosses = 5, kTries = 5, kBattleType = 15;
    static constexpr std::uint32_t kClaimed = 11;
    static constexpr std::uint32_t kNoTries = 2, kNotAvailable = 3;
    static constexpr std::size_t kDailyEntry = 17;

    explicit TrionesDesk(BattleDesk& battles) : battles_(battles) {}

    std::vector<Reply> Info(const std::string& user, const Bytes& body);
    std::vector<Reply> Battle(const std::string& user, const Bytes& body);
    std::vector<Reply> Reward(const std::string& user, const Bytes& body);
    std::vector<Reply> WipeAll(const std::string& user, const Bytes& body);
    // After the battle desk answered a reported end: the result of a triones battle.
    std::vector<Reply> BattleEnded(const std::string& user, const Bytes& body);
    void FillDailyData(const std::string& user, std::vector<std::uint64_t>& data);

    // For the tests.
    std::uint32_t Progress(const std::string& user, std::uint32_t tier) const;
    std::uint32_t TriesUsed(const std::string& user) const;

private:
    struct State {
        std::array<std::uint32_t, kTiers> progress{};
        std::uint32_t used = 0;
        std::map<std::uint32_t, std::uint32_t> battles; // battle number -> tier
    };
    State& Of(const std::string& user) { return users_[user]; }
    static std::uint32_t Word(const State& state);
    Reply Won(State& state, std::uint32_t tier);

    BattleDesk& battles_;
    mutable std::mutex mutex_;
    std::map<std::string, State> users_;
};

} // namespace Vek::DevServer
