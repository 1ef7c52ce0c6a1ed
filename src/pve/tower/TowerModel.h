#pragma once
// The tower's state as the server sends it, and the two packed words of its messages:
// the level word (difficulty in bits 0-3, floor from bit 4) and the card word (bought
// bits 0-7 for card positions 1 to 8, the position in use from bit 8).

#include "items/core/IItemSubSys.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Module::CommonUI {
class CommonPlayer;
}

namespace Vek::Module {

struct TowerLevelWord {
    std::uint32_t level = 0, difficulty = 0;
};
constexpr TowerLevelWord DecodeLevelWord(std::uint64_t word) {
    return {static_cast<std::uint32_t>(word >> 4), static_cast<std::uint32_t>(word & 0xF)};
}
constexpr std::uint32_t EncodeLevelWord(std::uint32_t difficulty, std::uint32_t level) {
    return (difficulty & 0xF) | (level << 4);
}

// Progress as the rank list shows it: a floor with nothing beaten yet counts as the
// previous floor finished at the last difficulty. `none` when no progress at all.
struct TowerProgress {
    bool none = true;
    std::uint32_t floor = 0, difficulty = 0;
};
TowerProgress ProgressOf(std::uint64_t levelWord);

class TowerModel {
public:
    static constexpr std::uint32_t NOT_OPEN = 0, NOT_CHALLENGE = 0, NORMAL = 1, ELITE = 2, UNPARALLELED = 3;
    static constexpr std::size_t kCardPositions = 8;
    // The names of difficulties 1 to 3 (texts 838 to 840), read once.
    static const std::vector<std::string>& DIFFICULTY();
    static std::string DifficultyName(std::uint32_t difficulty);

    std::uint32_t type = 0;
    std::uint32_t kit = 0;
    std::uint32_t leftTime = 0;
    std::function<void(std::uint32_t)> OnLeftTime;
    std::uint32_t level = 0;
    std::uint32_t difficulty = 0;
    std::uint32_t bossId = 0;
    std::uint32_t cardIdx = 0;
    std::uint32_t cardBit = 0;
    std::vector<Inventory::ItemPtr> rewards;
    std::vector<std::shared_ptr<CommonUI::CommonPlayer>> players;
    bool isLevelPass = false;
    bool isFirstEnter = false;
    bool isInBattle = false;
    std::uint32_t selectDifficulty = 0;
    std::uint32_t selectCardIdx = 0;
    bool isCardTween = false;
    bool isAvatarMove = false;

    void Init();
    // One count-down step; false once the count-down has nothing more to count (the
    // caller then stops stepping it).
    bool OnLeftTimeCounter(std::uint32_t elapsed);
    bool IsOpen() const { return type != NOT_OPEN && leftTime != 0; }
};

} // namespace Vek::Module
