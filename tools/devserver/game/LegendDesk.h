#pragma once
// The development game server's legend equipment and legend boss, one state per user.
// - Equipment: each hero (by uid) starts as the demo hero book has it (unbuilt for most);
//   a build, forge, step, unseal, quench or element refine request is accepted and
//   followed by the hero change carrying the new forge level, step, quench word (refine
//   step << 6 | quench level) or element word (levels in four bits each, states of
//   elements 0-3 in bits 20-23, the fifth's in the top byte). A quench raises every
//   element by 3 up to 10; a refine lights the element and empties its level.
// - Boss (difficulties 1 to 7 of the demo table, three free tries a day): the state
//   goes out at login; a fight of a boss not above the open one becomes a type-16
//   battle request whose reported end brings the result; a sweep of a won boss brings
//   its result at once, each battle's items closed by a 0 word; locked bosses answer
//   result 2, spent tries result 4. Bought tries add to the day (at most five). The
//   demo lord has won the first boss.
// The day update carries the tries left and bought in entry 19. Thread-safe.

#include "tools/devserver/game/BattleDesk.h"
#include "tools/devserver/game/FrameServer.h"
#include "tools/devserver/game/RoleBook.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Vek::DevServer {

class LegendDesk {
public:
    static constexpr std::uint32_t kBattleType = 16, kFreeTries = 3, kMaxBought = 5;
    static constexpr std::uint32_t kLocked = 2, kNoTries = 4, kBuyRefused = 1;
    static constexpr std::size_t kDailyEntry = 19;

    explicit LegendDesk(BattleDesk& battles);

    Reply BossInfo(const std::string& user);
    std::vector<Reply> BossFight(const std::string& user, const Bytes& body);
    std::vector<Reply> BossBuy(const std::string& user, const Bytes& body);
    // After the battle desk answered a reported end: the result of a legend boss battle.
    std::vector<Reply> BattleEnded(const std::string& user, const Bytes& body);
    void FillDailyData(const std::string& user, std::vector<std::uint64_t>& data);

    // One handler per stage opcode 0x510 to 0x517 (0x514 is not a stage).
    std::vector<Reply> Stage(int opcode, const std::string& user, const Bytes& body);

    // The first boss of the second difficulty; the fifth of the sixth, one short of the
    // win that opens the seventh.
    static constexpr std::uint32_t kSecondDifficultyBoss = 2001, kSixthDifficultyFifth = 6005;
    // The last boss the user has won, as a test sets it before the login.
    void SetPassed(const std::string& user, std::uint32_t boss);

    // For the tests.
    std::uint32_t Passed(const std::string& user) const;
    std::uint32_t Used(const std::string& user) const;

private:
    struct Equipment {
        std::uint32_t level = 0, step = 0, refine = 0, quench = 0;
        std::uint32_t elements = 0;
        std::uint32_t quest = 0; // the hero's legend line word
    };
    struct State {
        std::uint32_t passed = 0, used = 0, bought = 0;
        std::map<std::uint32_t, std::uint32_t> battles; // battle number -> boss
        std::map<std::uint32_t, Equipment> equipment;   // hero uid -> its equipment
    };

    BattleDesk& battles_;
    mutable std::mutex mutex_;
    std::map<std::string, State> users_;
};

} // namespace Vek::DevServer
