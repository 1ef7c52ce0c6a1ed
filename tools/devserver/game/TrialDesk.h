#pragma once
// The development game server's trial and red-hero dungeon, one state per user, over
// the demo tables (three normal trial levels and one elite level; two dungeon
// chapters of three units). The trial's state goes out after the game login; a fight
// request is answered and turned into a battle request of the step's type, whose
// reported end brings the result with its reward words; sweeps, the rank list and
// resets are answered. The dungeon answers unit states, fights and sweeps (a fight
// becomes a type-29 battle whose end brings the result; a sweep brings its rounds at
// once), try purchases, and pushes the tries left after the game login and after each.
// Both fill their day update entries (2 and 26). The demo lord's best run reached the
// second level with three stars a level; today's run starts at the first. Thread-safe.

#include "tools/devserver/game/BattleDesk.h"
#include "tools/devserver/game/FrameServer.h"
#include "tools/devserver/game/RoleBook.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Vek::DevServer {

class TrialDesk {
public:
    static constexpr std::uint32_t kTrialLevels = 3, kEliteLevels = 1;
    static constexpr std::uint32_t kTrialBattleTypes[] = {2, 56};
    static constexpr std::uint32_t kDupBattleType = 29, kDupChapters = 2, kDupUnits = 3, kDupSteps = 3;
    static constexpr std::uint32_t kDailyTries = 5;
    static constexpr std::uint32_t kBuyLimit = 5;
    static constexpr std::size_t kTrialDailyEntry = 2, kDupDailyEntry = 26;

    explicit TrialDesk(BattleDesk& battles);

    Reply TrialInfo(const std::string& user);
    // The red-hero dungeon's tries left, as the push after the game login.
    Reply DupCountInfo(const std::string& user);
    std::vector<Reply> Attack(const std::string& user, const Bytes& body);
    std::vector<Reply> Wipe(const std::string& user, const Bytes& body);
    std::vector<Reply> Rank(const std::string& user, const Bytes& body);
    std::vector<Reply> Reset(const std::string& user, const Bytes& body);
    std::vector<Reply> DupInfo(const std::string& user, const Bytes& body);
    std::vector<Reply> DupStart(const std::string& user, const Bytes& body);
    std::vector<Reply> DupBuy(const std::string& user, const Bytes& body);
    // After the battle desk answered a reported end: the result of a trial or dungeon battle.
    std::vector<Reply> BattleEnded(const std::string& user, const Bytes& body);
    void FillDailyData(const std::string& user, std::vector<std::uint64_t>& data);

    // For the tests.
    std::uint32_t PassedLevels(const std::string& user) const;
    std::uint32_t Stars(const std::string& user, std::uint32_t level) const;
    std::uint32_t DupTries(const std::string& user) const;

private:
    struct Fight {
        bool dungeon = false;
        std::uint32_t step = 0, level = 0;   // trial
        std::uint32_t chapter = 0, unit = 0; // dungeon
    };
    struct State {
        std::uint32_t passed = 0, record = 0, resets = 0, elitePassed = 0;
        std::map<std::uint32_t, std::uint32_t> stars;
        std::map<std::uint32_t, std::uint32_t> units; // row id -> steps passed
        std::uint32_t tries = kDailyTries, bought = 0;
        std::map<std::uint32_t, Fight> battles; // battle number -> fight
    };
    State& Of(const std::string& user) { return users_[user]; }
    static std::vector<std::uint64_t> LevelRewards(std::uint32_t level);
    Reply DupCount(const State& state) const;

    BattleDesk& battles_;
    mutable std::mutex mutex_;
    std::map<std::string, State> users_;
};

} // namespace Vek::DevServer
