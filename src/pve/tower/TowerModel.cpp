/*
 * Derives the displayed progress and difficulty names, resets the tower state and steps its
 * count-down. It sends nothing and opens nothing itself.
 */
#include "pve/tower/TowerModel.h"

#include "ui/text/Localized.h"

namespace Vek::Module {

// Floor 5 at difficulty 2 stays as it is, while floor 5 at difficulty 0 becomes floor 4 at
// difficulty 3. The first test also keeps `level - 1` from wrapping at floor 0.
TowerProgress ProgressOf(std::uint64_t levelWord) {
    const TowerLevelWord word = DecodeLevelWord(levelWord);
    if (word.level <= 1 && word.difficulty == 0) return {};
    if (word.difficulty != 0) return {false, word.level, word.difficulty};
    return {false, word.level - 1, TowerModel::UNPARALLELED};
}

const std::vector<std::string>& TowerModel::DIFFICULTY() {
    static const std::vector<std::string> names{Utils::Localized::Instance().Replace(838),
                                                Utils::Localized::Instance().Replace(839),
                                                Utils::Localized::Instance().Replace(840)};
    return names;
}

std::string TowerModel::DifficultyName(std::uint32_t difficulty) {
    const auto& names = DIFFICULTY();
    return difficulty >= 1 && difficulty <= names.size() ? names[difficulty - 1] : std::string();
}

// OnLeftTime is left alone, so a listener set there outlives the reset.
void TowerModel::Init() {
    type = kit = leftTime = level = difficulty = bossId = cardIdx = cardBit = 0;
    selectDifficulty = selectCardIdx = 0;
    isLevelPass = isFirstEnter = isInBattle = isCardTween = isAvatarMove = false;
    rewards.clear();
    players.clear();
}

bool TowerModel::OnLeftTimeCounter(std::uint32_t elapsed) {
    if (leftTime == 0) return false;
    // Stops at 0 instead of wrapping: 3 left and 5 elapsed gives 0. That step still returns true;
    // the next one returns false.
    leftTime = elapsed >= leftTime ? 0 : leftTime - elapsed;
    if (OnLeftTime) OnLeftTime(elapsed);
    return true;
}

} // namespace Vek::Module
