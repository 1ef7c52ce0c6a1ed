#pragma once
// The development game server's equipment boss, hero-soul boss and dragon hunt, one state
// per user over the demo tables.
// - Equipment boss (levels 1001-1003 and 2001-2002, five tries a day): the state goes
//   out at login; a fight of the next level becomes a type-9 battle request whose
//   reported end brings the result; a sweep of a passed level n times brings its result
//   at once; no tries left or a level not reached is refused (0x191 result 1).
// - Hero-soul boss: the info carries the boss at level 80, stage 3, a ranking of two and
//   the own damage; an attack becomes a type-11 battle request of legion 1001, and its
//   end records 12.34 % of damage.
// - Dragon hunt: a board of six cards (card kinds 1 to 3, kind 3 the dragon), three flips
//   a day; flips, refreshes (50 gold), try purchases (10, 20, 50 gold) and signs.
// The day update carries the equipment tries used (entry 0), the hero-soul damage
// (entry 14) and the hunt's flips and purchases (entry 30). Thread-safe.

#include "tools/devserver/game/BattleDesk.h"
#include "tools/devserver/game/FrameServer.h"

#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Vek::DevServer {

class PveBossDesk {
public:
    static constexpr std::uint32_t kEquipBattle = 9, kHeroSoulBattle = 11, kEquipTries = 5;
    static constexpr std::uint32_t kCards = 6, kFlips = 3, kDragonKind = 3;
    static constexpr std::uint32_t kRefused = 1, kNoGold = 2;
    static constexpr std::uint32_t kHeroSoulDamage = 1234;

    explicit PveBossDesk(BattleDesk& battles) : battles_(battles) {}

    Reply EquipInfo(const std::string& user);
    std::vector<Reply> EquipFight(const std::string& user, const Bytes& body);
    std::vector<Reply> HeroSoulInfo(const std::string& user, const Bytes& body);
    std::vector<Reply> HeroSoulAttack(const std::string& user, const Bytes& body);
    std::vector<Reply> HuntInfo(const std::string& user, const Bytes& body);
    std::vector<Reply> HuntBuy(const std::string& user, const Bytes& body);
    std::vector<Reply> HuntRefresh(const std::string& user, const Bytes& body);
    std::vector<Reply> HuntOpen(const std::string& user, const Bytes& body);
    std::vector<Reply> HuntUseSign(const std::string& user, const Bytes& body);
    // After the battle desk answered a reported end: the result of an equipment boss
    // battle; a hero-soul battle only records the damage.
    std::vector<Reply> BattleEnded(const std::string& user, const Bytes& body);
    void FillDailyData(const std::string& user, std::vector<std::uint64_t>& data);

    // For the tests.
    std::uint32_t EquipPassed(const std::string& user) const;
    std::uint32_t FlipsLeft(const std::string& user) const;

private:
    struct Card {
        std::uint32_t kind = 0;
        bool open = false;
    };
    struct State {
        std::uint32_t equipPassed = 0, equipUsed = 0;
        std::map<std::uint32_t, std::uint32_t> equipBattles; // battle number -> level
        std::uint32_t heroSoulDamage = 0;
        std::map<std::uint32_t, bool> heroSoulBattles;
        std::array<Card, kCards> cards{};
        std::uint32_t flipsLeft = kFlips, bought = 0, signs = 2;
        bool signInUse = false;
        bool dealt = false;
    };
    State& Of(const std::string& user);
    static void Deal(State& state);

    BattleDesk& battles_;
    mutable std::mutex mutex_;
    std::map<std::string, State> users_;
};

} // namespace Vek::DevServer
