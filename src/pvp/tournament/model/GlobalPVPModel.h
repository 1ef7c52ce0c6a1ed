#pragma once
// The cross-server tournament's shared state: what the tournament service writes from the
// server's messages and every tournament window reads. Besides its two resets it has no
// behaviour; lists are emptied in place so that a window holding one sees the new content.

#include "battle/core/record/CommonReplayVO.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Core::PB {
class CommonPlayerInfo;
}
namespace Vek::Module::CommonUI {
class CommonPlayer;
}
namespace Vek::Module::Inventory {
class Item;
}

namespace Vek::Module::NationWar {

enum class GlobalPVPBattleState { GlobalPVPStar = 0, GlobalPVPEnd = 1 };

using PlayerPtr = std::shared_ptr<CommonUI::CommonPlayer>;

// One term of the hall of kings: up to four players in the server's order.
struct GlobalPVPKingVO {
    std::int32_t index = 0;
    std::vector<PlayerPtr> kinglist;
};

class GlobalPVPModel {
public:
    static constexpr std::uint32_t STAGE0 = 0, STAGE1 = 1, STAGE2 = 2, STAGE3 = 3;
    static constexpr std::uint32_t STAGE1_GROUP1 = 0, STAGE1_GROUP2 = 1, STAGE1_GROUP3 = 2, STAGE1_GROUP4 = 3,
                                   STAGE1_GROUP5 = 4;
    static constexpr std::uint32_t STAGE1_TYPE1 = 0, STAGE1_TYPE2 = 1, STAGE1_TYPE3 = 2;
    static constexpr std::uint32_t STAGE2_GROUP0 = 0, STAGE2_GROUP1 = 1, STAGE2_GROUP2 = 2, STAGE2_GROUP3 = 3,
                                   STAGE2_GROUP4 = 4;
    static constexpr std::uint32_t STAGE2_ROUND1 = 1, STAGE2_ROUND2 = 2;
    static constexpr std::uint32_t STAGE3_ROUND0 = 0, STAGE3_ROUND1 = 1, STAGE3_ROUND2 = 2, STAGE3_ROUND3 = 3;

    // The group names in the current language, read from the text table at first use.
    static const std::vector<std::string>& STAGE1_GROUP_NAME();
    static const std::vector<std::string>& STAGE2_GROUP_NAME();
    static const std::vector<std::string>& STAGE3_GROUP_NAME();
    static constexpr long long kStage1GroupText = 150, kStage2GroupText = 155, kStage3GroupText = 161;

    GlobalPVPModel() { Init(); }

    // Every field to its start value (service start-up and logout).
    void Init();
    // The same, but the stage, the term and participation flags and the open-time count
    // keep their values (the server confirmed the player's quitting of the windows).
    void Reset();

    std::uint32_t currentStage = STAGE0;
    bool isStageChange = false;
    bool isNewSeason = false;
    bool isParticipate = false;
    std::uint32_t leftOpenTime = 0;
    GlobalPVPBattleState IsEnterState = GlobalPVPBattleState::GlobalPVPEnd;
    GlobalPVPBattleState battleState = GlobalPVPBattleState::GlobalPVPEnd;
    std::vector<std::uint32_t> supportPlayerIds;
    std::vector<PlayerPtr> supportRankPlayers;

    std::uint32_t stage1_group = STAGE1_GROUP1;
    std::uint32_t stage1_score = 0;
    std::uint32_t stage1_UpLevelscore = 0;
    std::uint32_t stage1_leftChallengeCount = 0;
    std::uint32_t stage1_challengeTotalCount = 0;
    std::uint32_t stage1_buyCount = 0;
    std::uint32_t stage1_battleCD = 0;
    // Run after each second of the cool-down (the stage-1 window's label).
    std::function<void()> stage1_UpBattleCDAction;
    std::uint32_t stage1_refreshCount = 0;
    std::uint32_t stage1_opponentType = STAGE1_TYPE1;
    std::uint32_t stage1_term = 0;
    std::uint32_t stage1_maxTerm = 0;
    PlayerPtr stage1_rankDwonPlayer;
    std::vector<PlayerPtr> stage1_vassalList;
    std::vector<PlayerPtr> stage1_opponents;
    std::vector<GlobalPVPKingVO> stage1_kingList;
    std::shared_ptr<std::vector<std::shared_ptr<Inventory::Item>>> stage1_battleItemList;
    std::shared_ptr<std::array<std::vector<Battle::CommonReplayVO>, 2>> ContestReportVOs;
    bool hasNewReport = false;

    std::uint32_t stage2_group = STAGE2_GROUP0;
    std::uint32_t stage2_round = STAGE2_ROUND1;
    std::uint32_t stage2_leftChallengeCount = 0;
    std::uint32_t stage2_totalChallengeCount = 0;
    std::uint32_t stage2_buyCount = 0;
    std::uint32_t stage2_battleCD = 0;
    std::uint32_t stage2_selectRound = STAGE2_ROUND1;
    std::uint32_t stage2_selectGroup = STAGE2_GROUP1;
    std::uint32_t stage2_leftTime = 0;
    bool stage2_isHaveNewReport = false;
    bool stage2_isSelfInPlayerList = false;
    std::int32_t stage2_selfIdxInPlayerList = 0;
    std::vector<PlayerPtr> stage2_players;

    std::uint32_t stage3_round = STAGE3_ROUND0;
    bool stage3_isHaveNewReport = false;
    bool stage3_isSelfInPlayerList = false;
    std::vector<PlayerPtr> stage3_players;
    std::vector<std::uint32_t> stage3_scores;
    std::uint32_t stage3_nextAttackTime = 0;
    std::uint32_t stage3_leftAttackCount = 0;
    std::uint32_t stage3_championPlayerId = 0;
    std::uint32_t stage3_leftOpenTime = 0;
    bool stage3_isShowResult = false;
    bool stage3_isShowRound1 = false;
    bool stage3_isShowRound2 = false;
    std::vector<PlayerPtr> stage3_report_attackPlayers;
    std::vector<PlayerPtr> stage3_report_defendPlayers;

private:
    void ResetVisit();
};

} // namespace Vek::Module::NationWar
