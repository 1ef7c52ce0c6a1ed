#pragma once
// The second cross-server tournament's state: four stage-1 brackets and the stage-2 final
// (main groups 1-4 and 5), each of fifteen sub-groups played over four rounds; the viewed
// sub-group, the report pairs, the bets and flowers and the past kings. Its service writes
// it from the server's messages; the windows write only the two selections.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Module::CommonUI {
class CommonPlayer;
}

namespace Vek::Module::NationWar {

// A main group and a sub-group in one word: main in bits 0-7, sub in bits 8 and up.
struct GlobalPVPExGroup {
    int main = 0;
    int sub = 0;

    static GlobalPVPExGroup FromWord(std::uint32_t word) {
        return {static_cast<int>(word & 0xFFu), static_cast<int>(word >> 8)};
    }
    std::uint32_t Word() const {
        return static_cast<std::uint32_t>(main & 0xFF) | static_cast<std::uint32_t>(sub) << 8;
    }
};

class GlobalPVPExModel {
public:
    using PlayerPtr = std::shared_ptr<CommonUI::CommonPlayer>;

    static constexpr int NOT_OPEN = 0, STAGE1 = 1, STAGE2 = 2;
    static constexpr int NOT_IN_GROUP = 0, MAIN_GROUP1 = 1, MAIN_GROUP2 = 2, MAIN_GROUP3 = 3, MAIN_GROUP4 = 4,
                         MAIN_GROUP5 = 5;
    static constexpr int SUPPORT_TYPE_QUIZ = 0, SUPPORT_TYPE_FLOWER = 1;
    static constexpr int ROUND1 = 1, ROUND2 = 2, ROUND3 = 3, ROUND4 = 4;

    GlobalPVPExModel() { Init(); }
    // Every field to its start value; the lists are emptied in place.
    void Init();
    // The round a sub-group is played in: 1-8 the first, 9-12 the second, 13-14 the
    // third, 15 the final; any other number none (0).
    static int RoundOfSubGroup(int subGroupId);

    bool isExOpen = false;
    int termCount = 0;
    int stage = NOT_OPEN;
    int round = 0;
    bool isNewTerm = false;
    bool isCanPerticipate = false;
    bool isBattleStatus = false;
    bool isStageChange = false;
    int myMainGroupId = NOT_IN_GROUP;
    int mySubGroupId = 0;
    // Report i is reportAttackers[i] against reportDefenders[i], newest first.
    std::vector<PlayerPtr> reportAttackers;
    std::vector<PlayerPtr> reportDefenders;
    // Entry p - 1 is the player in final-bracket position p.
    std::vector<std::string> stage2PlayerNames;
    std::vector<std::uint32_t> stage2PlayerGenders;
    std::vector<std::uint32_t> stage2PlayerIds;
    bool isStage2ShowTip = false;
    std::uint32_t stage2AttackBeginTime = 0;
    int currentMainGroupId = 0;
    int currentSubGroupId = 0;
    // params2 the score, params3 non-zero while the player may be attacked.
    std::vector<PlayerPtr> currentPlayers;
    std::uint32_t currentBattleCD = 0;
    bool isCurrentInit = true;
    int battleResult = -1;
    int supportRankType = -1;
    // params2 the bets or flowers received.
    std::vector<PlayerPtr> supportRankPlayers;
    int supportResult = -1;
    std::vector<std::uint32_t> myQuizPlayerIds;
    std::vector<std::uint32_t> myFlowerPlayerIds;
    // Four a term, the oldest term first; the first of each four is the king.
    std::vector<PlayerPtr> historyPlayers;
    std::uint32_t championId = 0;
    bool isInBattle = false;
    int selectMainGroupId = 0;
    int selectSubGroupId = 0;
};

} // namespace Vek::Module::NationWar
