/*
 * Looks up campaign records by grade or level id, returning null for unknown ones, and resets the
 * per-account progress on logout. The pointers lead into the model's own containers, so callers
 * must not own or free them.
 */
#include "pve/campaign/DungeonModel.h"

#include <array>

namespace Vek::Module::Dungeon {

std::string ScenarioStateName(ScenarioState state) {
    static constexpr std::array<const char*, 6> kNames = {"Idle",  "Loading", "Parsing",
                                                          "Start", "Pause",   "End"};
    // A negative state turns into a huge index and fails the bounds check, so -1 gives "-1" and 6
    // gives "6".
    const auto index = static_cast<std::size_t>(state);
    return index < kNames.size() ? kNames[index] : std::to_string(static_cast<int>(state));
}

DungeonGrade* DungeonModel::Grade(std::size_t grade) {
    return grade < grades.size() ? &grades[grade] : nullptr;
}

const DungeonGrade* DungeonModel::Grade(std::size_t grade) const {
    return grade < grades.size() ? &grades[grade] : nullptr;
}

DungeonLevelVO* DungeonModel::Level(int levelId) {
    // find is used because operator[] would insert an empty record for an unknown id.
    const auto found = level_levelVODict.find(levelId);
    return found == level_levelVODict.end() ? nullptr : &found->second;
}

const DungeonLevelVO* DungeonModel::Level(int levelId) const {
    const auto found = level_levelVODict.find(levelId);
    return found == level_levelVODict.end() ? nullptr : &found->second;
}

const DungeonLevelVO* DungeonModel::SelectedLevel() const {
    const DungeonLevelVO* level = Level(level_selectLevelId);
    return level && level->config ? level : nullptr;
}

void DungeonModel::Logout() {
    for (DungeonGrade& grade : grades) {
        grade.currentLevelId = 0;
        grade.maxOpenChapterId = 0;
        grade.dailychallenge = 0;
    }
    chapter_chapterType = CHAPTER_NORMAL;
}

} // namespace Vek::Module::Dungeon
