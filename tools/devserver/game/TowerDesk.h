#pragma once
// The development game server's tower, one climb per user over the demo tables (variant
// 2, three floors, the top one fought at the first difficulty only). The tower's state
// goes out after the game login; a level-info request is answered with the floor, its
// boss, the kit points and the card word; a fight request is answered and turned into a
// type-31 battle request, whose reported end brings the new level info and the floor's
// reward words. A win at difficulty d records d on the floor; the last difficulty (or
// any win below the top floor's single one) moves to the next floor. Card purchases
// spend kit points, once per card and while no card is in use; the rank list holds the
// user and a rival. The day update brings the kit points (entry 27). Thread-safe.

#include "tools/devserver/game/BattleDesk.h"
#include "tools/devserver/game/FrameServer.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Vek::DevServer {

class TowerDesk {
public:
    static constexpr std::uint32_t kType = 2, kFloors = 3, kBattleType = 31;
    static constexpr std::uint32_t kKit = 100, kOpenSeconds = 2 * 86400 + 3600;
    static constexpr std::uint32_t kClosed = 1, kRefused = 2;
    static constexpr std::size_t kDailyEntry = 27;

    explicit TowerDesk(BattleDesk& battles) : battles_(battles) {}

    Reply LoginInfo(const std::string& user);
    std::vector<Reply> LevelInfo(const std::string& user, const Bytes& body);
    std::vector<Reply> Battle(const std::string& user, const Bytes& body);
    std::vector<Reply> BuyCard(const std::string& user, const Bytes& body);
    std::vector<Reply> RankList(const std::string& user, const Bytes& body);
    // After the battle desk answered a reported end: the level info and rewards of a tower battle.
    std::vector<Reply> BattleEnded(const std::string& user, const Bytes& body);
    void FillDailyData(const std::string& user, std::vector<std::uint64_t>& data);

    // For the tests.
    std::uint32_t Floor(const std::string& user) const;
    std::uint32_t Difficulty(const std::string& user) const;

private:
    struct State {
        std::uint32_t floor = 1, difficulty = 0, kit = kKit, cardIdx = 0, cardBits = 0;
        std::map<std::uint32_t, std::uint32_t> battles; // battle number -> difficulty fought
    };
    State& Of(const std::string& user) { return users_[user]; }
    static std::uint32_t BossOf(std::uint32_t floor);
    Reply LevelInfoOf(const State& state) const;

    BattleDesk& battles_;
    mutable std::mutex mutex_;
    std::map<std::string, State> users_;
};

} // namespace Vek::DevServer
