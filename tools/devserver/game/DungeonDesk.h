#pragma once
// The development game server's campaign, one per user, over the demo campaign's
// shape: three grades of two chapters with four levels each (levels 1 and 3 on the
// main line, 3 closing the chapter, 4 hidden). It sends the chapter information after
// the game login, answers the level information, turns an attack into a battle request
// of type 1 and the battle's reported end into the pass result with the stars won,
// answers sweeps with their award rounds (a level without stars is refused with a bare
// pass result), try purchases, chapter gifts and the common sweep. The demo lord starts
// with the first normal chapter won with three stars a level and its gift unclaimed, and
// stands before the last level of the second normal chapter and of the first elite
// chapter; any other lord starts with nothing won. A lord below kTopLordLevel rises a
// level with each level it wins for the first time. Thread-safe.

#include "tools/devserver/game/BattleDesk.h"
#include "tools/devserver/game/FrameServer.h"
#include "tools/devserver/game/RoleBook.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Vek::DevServer {

class DungeonDesk {
public:
    static constexpr std::uint32_t kGrades = 3, kChapters = 2, kLevels = 4, kLastLevel = 3, kHiddenLevel = 4;
    static constexpr std::uint32_t kBattleType = 1, kGiftStars = 6;
    // The day update's entry of the epic grade's challenges used today.
    static constexpr std::size_t kEpicDailyEntry = 18;
    // The demo lord's level: lords below it rise with their first wins.
    static constexpr std::uint32_t kTopLordLevel = 30;

    DungeonDesk(BattleDesk& battles, RoleBook& roles);

    Reply ChapterInfo(const std::string& user);
    std::vector<Reply> LevelInfo(const std::string& user, const Bytes& body);
    std::vector<Reply> LevelPass(const std::string& user, const Bytes& body);
    // After the battle desk answered a reported end: the pass result of a campaign battle.
    std::vector<Reply> BattleEnded(const std::string& user, const Bytes& body);
    std::vector<Reply> BuyCount(const std::string& user, const Bytes& body);
    std::vector<Reply> ChapterGift(const std::string& user, const Bytes& body);
    std::vector<Reply> WipeAll(const std::string& user);
    void FillDailyData(const std::string& user, std::vector<std::uint64_t>& data);

    // For the tests: the stars stored for a level, and the sweep rounds granted.
    std::uint32_t Stars(const std::string& user, std::uint32_t level) const;
    std::uint32_t SweptRounds(const std::string& user) const;

private:
    struct Level {
        std::uint32_t stars = 0, bought = 0;
    };
    struct State {
        std::map<std::uint32_t, Level> levels;
        std::map<std::uint32_t, std::uint32_t> battles; // battle number -> level
        std::uint32_t gifts = 0;                        // bit (grade * kChapters + chapter - 1)
        std::uint32_t latest[kGrades] = {};
        std::uint32_t challenges[kGrades] = {};
        std::uint32_t swept = 0;
    };
    State& Of(const std::string& user) { return users_[user]; }
    static std::uint32_t Stars(const State& state, std::uint32_t level);
    static bool Open(const State& state, std::uint32_t level);
    static std::uint32_t MaxChapter(const State& state, std::uint32_t grade);
    static std::uint32_t ChapterStars(const State& state, std::uint32_t chapter, std::uint32_t grade);

    BattleDesk& battles_;
    RoleBook& roles_;
    mutable std::mutex mutex_;
    std::map<std::string, State> users_;
};

} // namespace Vek::DevServer
