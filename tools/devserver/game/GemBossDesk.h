#pragma once
// The development game server's gem bosses, one state per user over the demo table
// (three bosses, the first with four difficulties): the roster goes out at login; a
// fight of the highest open difficulty is accepted and turned into a type-6 battle
// request, whose reported end brings the result; a sweep of a beaten difficulty brings
// the result at once; get-all (lords from level 100) sweeps every open boss not taken on
// today. A boss taken on today, a locked boss or a difficulty not reached is refused
// (0x181 result 1). The day update carries the attempts of a new day (entry 1: 0).
// Thread-safe.

#include "tools/devserver/game/BattleDesk.h"
#include "tools/devserver/game/FrameServer.h"

#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Vek::DevServer {

class GemBossDesk {
public:
    static constexpr std::uint32_t kBosses = 3, kBattleType = 6, kGetAll = 2, kSweep = 1;
    static constexpr std::uint32_t kRefused = 1;
    static constexpr std::array<std::uint32_t, kBosses> kDifficulties{4, 3, 3};
    static constexpr std::size_t kDailyEntry = 1;

    explicit GemBossDesk(BattleDesk& battles) : battles_(battles) {}

    Reply Info(const std::string& user);
    std::vector<Reply> Fight(const std::string& user, const Bytes& body);
    // After the battle desk answered a reported end: the result of a gem boss battle.
    std::vector<Reply> BattleEnded(const std::string& user, const Bytes& body);
    void FillDailyData(const std::string& user, std::vector<std::uint64_t>& data);

    // For the tests.
    std::uint32_t Attempts(const std::string& user, std::uint32_t bossIndex) const;
    std::uint32_t MaxDifficulty(const std::string& user, std::uint32_t bossIndex) const;

private:
    struct State {
        std::array<std::uint32_t, kBosses> attempts{}, maxDifficulty{};
        std::uint32_t open = 1;
        std::map<std::uint32_t, std::uint32_t> battles; // battle number -> boss word
    };
    State& Of(const std::string& user) { return users_[user]; }
    // Applies a victory over the boss word and answers its result with the loot.
    static Reply Won(State& state, const std::vector<std::uint32_t>& words);

    BattleDesk& battles_;
    mutable std::mutex mutex_;
    std::map<std::string, State> users_;
};

} // namespace Vek::DevServer
