#pragma once
// Records every skill cast of a battle as a step stamped with the battle's frame
// counter, or, in a replay, casts the recorded skills again at the same frames. The
// world applies the due steps after each step's updates, shown or headless.

#include "battle/core/record/BattleReplayVO.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace Vek::Module::Battle {

class BattleTime;
class Legion;
class UnitAI;

class ReplayController : public Engine::Component {
public:
    using Step = BattleReplayVO::Step;

    bool _isReplay = false;
    std::vector<Step> Steps;
    int index = 0;
    Legion* legionA = nullptr;
    Legion* legionB = nullptr;
    std::shared_ptr<BattleReplayVO> replayVO;
    int replayId = 0;
    BattleTime* battleTime = nullptr;

    void SwitchFunction(bool isReplay, Legion* a, Legion* b, std::shared_ptr<BattleReplayVO> replay,
                        BattleTime* clock, int id);
    void SetLegion(Legion* a, Legion* b);
    void Record(UnitAI* unit, int masterSkillIndex);
    // Records the unit's casts, once however often it is asked; Unlisten stops that and
    // leaves every other listener of the unit's casts as it was.
    void Listen(UnitAI& unit);
    void Unlisten(UnitAI& unit);
    // The steps due at the clock's frame, in recorded order; a step whose stamp is
    // behind the counter holds itself and every later one.
    void ApplyDueSteps();
    void CasterSkill();
    UnitAI* GetTargetHeroAI(int target, int heroSide, int action) const;
    std::shared_ptr<BattleReplayVO> PackReplayStepsToBattleVO();
    bool isReplayer() const { return _isReplay; }
};

} // namespace Vek::Module::Battle
