/*
 * Supplies the tournament's group names and puts its shared state back to start values. Init
 * covers everything, while Reset leaves the season-level fields alone; both go through ResetVisit,
 * so a new field belongs there unless it must survive a quit.
 */
#include "pvp/tournament/model/GlobalPVPModel.h"

#include "ui/text/Localized.h"

namespace Vek::Module::NationWar {

namespace {

// Reads consecutive text ids: first 150 and count 5 give 150 to 154. The three name lists use
// adjoining ranges, up to 160 and then 161 to 162.
std::vector<std::string> Texts(long long first, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(Utils::Localized::Instance().Replace(first + i));
    return names;
}

} // namespace

const std::vector<std::string>& GlobalPVPModel::STAGE1_GROUP_NAME() {
    // Filled once, so a later change of language does not alter the names.
    static const std::vector<std::string> names = Texts(kStage1GroupText, 5);
    return names;
}

const std::vector<std::string>& GlobalPVPModel::STAGE2_GROUP_NAME() {
    static const std::vector<std::string> names = Texts(kStage2GroupText, 6);
    return names;
}

const std::vector<std::string>& GlobalPVPModel::STAGE3_GROUP_NAME() {
    static const std::vector<std::string> names = Texts(kStage3GroupText, 2);
    return names;
}

void GlobalPVPModel::Init() {
    currentStage = STAGE0;
    isNewSeason = false;
    isParticipate = false;
    leftOpenTime = 0;
    ResetVisit();
}

void GlobalPVPModel::Reset() { ResetVisit(); }

void GlobalPVPModel::ResetVisit() {
    isStageChange = false;
    IsEnterState = GlobalPVPBattleState::GlobalPVPEnd;
    battleState = GlobalPVPBattleState::GlobalPVPEnd;
    supportPlayerIds.clear();
    supportRankPlayers.clear();
    stage1_group = STAGE1_GROUP1;
    stage1_score = stage1_UpLevelscore = 0;
    stage1_leftChallengeCount = stage1_challengeTotalCount = stage1_buyCount = 0;
    stage1_battleCD = 0;
    // Drops the window's callback, so the cool-down no longer calls into a window that has been
    // left.
    stage1_UpBattleCDAction = nullptr;
    stage1_refreshCount = 0;
    stage1_opponentType = STAGE1_TYPE1;
    stage1_term = stage1_maxTerm = 0;
    stage1_rankDwonPlayer.reset();
    stage1_vassalList.clear();
    stage1_opponents.clear();
    stage1_kingList.clear();
    // This pointer and the next get new objects here, which the constructor also reaches through
    // Init. The service's handlers dereference both without a null test.
    stage1_battleItemList = std::make_shared<std::vector<std::shared_ptr<Inventory::Item>>>();
    ContestReportVOs = std::make_shared<std::array<std::vector<Battle::CommonReplayVO>, 2>>();
    hasNewReport = false;

    stage2_group = STAGE2_GROUP0;
    stage2_round = STAGE2_ROUND1;
    stage2_leftChallengeCount = stage2_totalChallengeCount = stage2_buyCount = 0;
    stage2_battleCD = 0;
    stage2_selectRound = STAGE2_ROUND1;
    stage2_selectGroup = STAGE2_GROUP1;
    stage2_leftTime = 0;
    stage2_isHaveNewReport = stage2_isSelfInPlayerList = false;
    stage2_selfIdxInPlayerList = 0;
    stage2_players.clear();

    stage3_round = STAGE3_ROUND0;
    stage3_isHaveNewReport = stage3_isSelfInPlayerList = false;
    stage3_players.clear();
    stage3_scores.clear();
    stage3_nextAttackTime = stage3_leftAttackCount = stage3_championPlayerId = stage3_leftOpenTime = 0;
    stage3_isShowResult = stage3_isShowRound1 = stage3_isShowRound2 = false;
    stage3_report_attackPlayers.clear();
    stage3_report_defendPlayers.clear();
}

} // namespace Vek::Module::NationWar
