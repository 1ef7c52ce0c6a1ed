#pragma once
// The record of one battle from its creation by the battle service to its exit: the
// request, the settings, both sides, the seed, the feature's callbacks, the result
// and the replay. It is a user-interface module, so a running battle sits on the
// module stack and holds the global lock while it lives.

#include "battle/core/data/BattleLootVO.h"
#include "battle/core/model/BattlePause.h"
#include "battle/core/model/BattleTypeConfig.h"
#include "battle/core/record/BattleReplayVO.h"
#include "battle/core/record/BattleResultVO.h"
#include "ui/framework/ModuleVO.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Core::PB {
class C_Battle_ReplaySave_0x212;
class S_Battle_End_0x211;
class S_Battle_Request_0x210;
} // namespace Vek::Core::PB

namespace Vek::Module::CommonUI {
class CommonPlayer;
}

namespace Vek::Module::Battle {

class BattleData;
class EffectEntry;
class HeroInfo;
class IBattleManager;
class SkillAI;

class BattleVO : public UI::ModuleVO {
public:
    using Callback = std::function<void()>;
    using HeroInfos = std::vector<std::shared_ptr<HeroInfo>>;

    IBattleManager* battleManager = nullptr;
    Callback OnBattleEnd;
    Callback OnComplete;
    Callback OnBattleExit;
    std::function<void(BattleVO&)> OnBattleQuit;
    Callback OnPause;
    Callback OnResume;
    Callback OnPreviewClose;
    std::string Name;
    int timeLeft = 0;
    float frameTimeLeft = 0.0f;
    bool isQuickResult = false;
    int id = 0;
    bool isPvP = false;
    int battleType = 0;
    const BattleTypeConfig* config = nullptr;
    BattleData* battleData = nullptr;
    BattleResultVO resultVO;
    std::shared_ptr<BattleReplayVO> replayVO;
    std::shared_ptr<BattleLootVO> lootVO;
    BattlePauseVO pauseVO;
    int replayId = 0;
    int battleMapId = 0;
    bool bSaveReplay = false;
    bool isReplay = false;
    bool bCustomSeed = false;
    bool isInCinema = false;
    bool isBackground = false;
    int preLevel = 0;
    int preExp = 0;
    int getExp = 0;
    int optionalDataId = 0;
    bool bAutoPlay = false;
    bool isAutoPlayA = false;
    bool isAutoPlayB = false;
    bool isAutoPlayChangeable = false;
    bool isAutoPlayVisible = false;
    bool autoPlayCondition = false;
    bool isShowBattleTimer = false;
    bool isSendHp = false;
    bool isSetNPCHP = false;
    float npcHpPercent = 0.0f;
    bool bSendResult = true;
    int seed = 1;
    std::vector<SkillAI*> skillAICounter;
    // The two sides' player summaries; the enemy's only when it is a player or a preview names it.
    std::shared_ptr<CommonUI::CommonPlayer> playerA;
    std::shared_ptr<CommonUI::CommonPlayer> playerB;
    int formationLevelA = 0;
    int enemyLevel = 1;
    int battlePointBNpc = 0;
    HeroInfos heroInfosA;
    HeroInfos heroInfosB;
    std::vector<EffectEntry*> globalEffectsA;
    std::vector<EffectEntry*> globalEffectsB;
    std::uint32_t SToCBattleEndResult = 0;
    std::shared_ptr<HeroInfo> refHeroInfoA;
    std::shared_ptr<HeroInfo> refHeroInfoB;
    std::string replay_file;
    // The game server's request the battle was built from; none for a battle a feature built.
    std::shared_ptr<const Core::PB::S_Battle_Request_0x210> msg;
    // The server's answer to the reported end; none until it arrives.
    std::shared_ptr<const Core::PB::S_Battle_End_0x211> endMsg;
    int quicklyFrame = 0;
    // The battle as a replay, packed when it starts and completed when it ends.
    std::shared_ptr<Core::PB::C_Battle_ReplaySave_0x212> replayMsg;
    // The records the battle service built for this battle (its sides and their troops),
    // kept alive as long as the record.
    std::shared_ptr<void> ownedData;

    // Queued by the service; nothing without one.
    void Start();
    // Ended by the service, unlocked, the exit callbacks raised, then cleared.
    void Exit();
    void Clear();
    void AddSkillToCount(SkillAI* skill) { skillAICounter.push_back(skill); }
    void RemoveSkillToCount(SkillAI* skill);
    // The battle context's clock is held.
    bool isPaused() const;
};

} // namespace Vek::Module::Battle
