/*
 * Resets the tournament state, for the constructor and for its service's start and cleanup, and
 * maps a sub-group number to its round.
 */
#include "pvp/tournamentex/model/GlobalPVPExModel.h"

#include "widgets/icons/CommonPlayer.h"

namespace Vek::Module::NationWar {

void GlobalPVPExModel::Init() {
    isExOpen = false;
    termCount = 0;
    stage = NOT_OPEN;
    round = 0;
    isNewTerm = isCanPerticipate = isBattleStatus = isStageChange = false;
    myMainGroupId = NOT_IN_GROUP;
    mySubGroupId = 0;
    reportAttackers.clear();
    reportDefenders.clear();
    stage2PlayerNames.clear();
    stage2PlayerGenders.clear();
    stage2PlayerIds.clear();
    isStage2ShowTip = false;
    stage2AttackBeginTime = 0;
    currentMainGroupId = currentSubGroupId = 0;
    currentPlayers.clear();
    currentBattleCD = 0;
    isCurrentInit = true;
    // -1 stands for no result yet, so that a 0 sent by the server can be told apart from it.
    battleResult = -1;
    supportRankType = -1;
    supportRankPlayers.clear();
    supportResult = -1;
    myQuizPlayerIds.clear();
    myFlowerPlayerIds.clear();
    historyPlayers.clear();
    championId = 0;
    isInBattle = false;
    selectMainGroupId = selectSubGroupId = 0;
}

// The rounds hold eight, four, two and then one sub-group, so sub-group 10 falls in 9-12 and gives
// ROUND2; 0, the value for no sub-group, gives 0.
int GlobalPVPExModel::RoundOfSubGroup(int subGroupId) {
    if (subGroupId >= 1 && subGroupId <= 8) return ROUND1;
    if (subGroupId >= 9 && subGroupId <= 12) return ROUND2;
    if (subGroupId == 13 || subGroupId == 14) return ROUND3;
    if (subGroupId == 15) return ROUND4;
    return 0;
}

} // namespace Vek::Module::NationWar
