#pragma once
// The campaign's state as the server last told it: the progress of each grade, the
// records of the levels listed so far, the selected level and the last sweep,
// purchase and gift results. The campaign service owns the one model; the windows
// read it and write the few choice fields (grade, selected level, sweep block).
//
// A level id is chapter * 1000 + grade * 100 + n (1001: first normal level of
// chapter 1; 3102: second elite level of chapter 3).

#include "pve/campaign/DungeonTables.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Vek::Module::Dungeon {

// Item ids, or counts, by sweep round.
using Rounds = std::vector<std::vector<std::uint32_t>>;

constexpr int GradeOf(int levelId) { return levelId % 1000 / 100; }
constexpr int ChapterOf(int levelId) { return levelId / 1000; }
constexpr int NumberOf(int levelId) { return levelId % 100; }
constexpr int LevelIdOf(int chapter, int grade, int number) { return chapter * 1000 + grade * 100 + number; }

struct DungeonGrade {
    std::uint32_t maxOpenChapterId = 0;
    std::uint32_t currentLevelId = 0;
    int dailychallenge = 0;
    std::vector<int> getStarCounts;   // chapter c at c - 1
    std::vector<bool> getRewardStats; // chapter c at c - 1
};

struct DungeonLevelVO {
    int id = 0;
    int openStar = 0;
    int leftCount = 0;
    int boughtCount = 0;
    bool isInfinity = false;
    bool isOpen = false;
    bool isCurrent = false;
    const DungeonLevelConfig* config = nullptr;
    int difficulty() const { return GradeOf(id); }
};

// A chapter card of the chapter window.
struct DungeonChapterVO {
    std::uint32_t chapterType = 0;
    const DungeonChapterConfig* config = nullptr;
    bool isOpen = false, isCurrent = false, isNext = false;
};

enum class ScenarioState { Idle = 0, Loading = 1, Parsing = 2, Start = 3, Pause = 4, End = 5 };
// "Idle", "Loading"...; the number in decimal for a state outside the list.
std::string ScenarioStateName(ScenarioState state);

class DungeonModel {
public:
    static constexpr std::uint32_t CHAPTER_NORMAL = 0, CHAPTER_ELITE = 1, CHAPTER_EPIC = 2;
    static constexpr std::uint32_t LEVEL_ATTACK = 1, LEVEL_WIPE = 2;
    static constexpr std::uint32_t WIPE_ONE = 1, WIPE_ALL = 2;
    static constexpr int COMMON_WIPE_ALL_COUNT = 10;

    std::uint32_t chapter_chapterType = CHAPTER_NORMAL;
    std::vector<DungeonGrade> grades;
    std::uint32_t level_currentChapterId = 0;
    std::uint32_t level_currentChapterType = 0;
    std::map<int, DungeonLevelVO> level_levelVODict;
    int level_selectLevelId = 0;
    bool level_isShowChapterPassEffect = false;
    std::uint32_t info_currentLevelId = 0;
    std::uint32_t wipe_currentLevelId = 0;
    std::uint32_t wipe_wipeType = WIPE_ONE;
    int wipe_count = 0;
    bool wipe_isWipeFinish = true;
    std::vector<std::vector<std::uint32_t>> wipe_wipeItemIds;
    std::vector<std::vector<std::uint32_t>> wipe_wipeItemNums;
    std::uint32_t buy_result = 0, buy_level = 0, buy_boughtCount = 0, buy_currentCount = 0;
    int reward_chapterId = 0, reward_chapterType = 0;
    ScenarioState scenarioState = ScenarioState::Idle;

    // The grade's record, or null when the model holds no such grade.
    DungeonGrade* Grade(std::size_t grade);
    const DungeonGrade* Grade(std::size_t grade) const;
    DungeonLevelVO* Level(int levelId);
    const DungeonLevelVO* Level(int levelId) const;
    // The selected level's record when it has a row.
    const DungeonLevelVO* SelectedLevel() const;

    // Zeroes every grade's chapter, level and daily fields and goes back to the normal
    // grade; lists, level records and sweep results stay for the next account's messages.
    void Logout();
};

} // namespace Vek::Module::Dungeon
