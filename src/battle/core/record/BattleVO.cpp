/*
 * Passes a battle record to its manager at start and exit, then drops the manager, most callbacks
 * and the hero references. A later Start does nothing until a manager is set again.
 */
#include "battle/core/record/BattleVO.h"

#include "battle/core/record/IBattleManager.h"
#include "battle/core/world/BattleUtility.h"

#include <algorithm>

namespace Vek::Module::Battle {

void BattleVO::Start() {
    if (battleManager != nullptr) battleManager->_StartBattle(*this);
}

void BattleVO::Exit() {
    if (battleManager != nullptr) battleManager->_ExitBattle(*this);
    isGlobalLock = false;
    if (OnBattleExit) OnBattleExit();
    if (OnBattleQuit) OnBattleQuit(*this);
    // Last, because it empties OnBattleExit and the manager pointer used above.
    Clear();
}

void BattleVO::Clear() {
    quicklyFrame = 0;
    battleManager = nullptr;
    OnBattleEnd = nullptr;
    OnComplete = nullptr;
    OnBattleExit = nullptr;
    OnPause = nullptr;
    OnResume = nullptr;
    refHeroInfoA = nullptr;
    refHeroInfoB = nullptr;
    replay_file.clear();
    pauseVO.Clear();
    skillAICounter.clear();
}

// Removes every matching entry, so a skill counted twice goes at once.
void BattleVO::RemoveSkillToCount(SkillAI* skill) { std::erase(skillAICounter, skill); }

bool BattleVO::isPaused() const { return BattleUtility::pause.timePause != 0; }

} // namespace Vek::Module::Battle
