/*
 * Keeps one list of steps that is either filled from the units' casts or played back. When
 * recording, Listen hooks a unit's cast signal and Record appends a step;
 * PackReplayStepsToBattleVO then copies the list into the replay record. In a replay,
 * SwitchFunction loads the list, and ApplyDueSteps walks it with index, handing each due step to
 * CasterSkill, which finds the caster through GetTargetHeroAI. SwitchFunction has to supply the
 * clock first, as without it nothing is recorded or applied.
 */
#include "battle/core/legion/ReplayController.h"

#include "battle/core/data/UnitRecords.h"
#include "battle/core/legion/Legion.h"
#include "battle/core/units/MasterAI.h"
#include "battle/core/world/BattleTime.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"

namespace Vek::Module::Battle {

namespace {

// A cast of a unit that fights on lord data is a lord step, whatever the unit's kind.
bool FightsOnLordData(const UnitAI& unit) {
    const HeroAI* hero = unit.AsHero();
    // The cast gives null for a hero without unit data too, so such a hero counts as no lord.
    return hero != nullptr && dynamic_cast<const MasterData*>(hero->unitData) != nullptr;
}

} // namespace

void ReplayController::SwitchFunction(bool isReplay, Legion* a, Legion* b,
                                      std::shared_ptr<BattleReplayVO> replay, BattleTime* clock, int id) {
    index = 0;
    _isReplay = isReplay;
    legionA = a;
    legionB = b;
    replayVO = std::move(replay);
    battleTime = clock;
    replayId = id;
    Steps.clear();
    // The steps are copied, so playback leaves the record's own list untouched. When recording,
    // the list starts empty.
    if (_isReplay && replayVO) Steps = replayVO->steps;
}

void ReplayController::SetLegion(Legion* a, Legion* b) {
    legionA = a;
    legionB = b;
}

void ReplayController::Record(UnitAI* unit, int masterSkillIndex) {
    if (unit == nullptr || battleTime == nullptr) return;
    const bool lord = FightsOnLordData(*unit);
    // A lord's step stores target 1 and the skill's index; a hero's stores target 0 and its
    // heroIndex, which GetTargetHeroAI later uses as a position in the legion's heroes. The two
    // numberings must agree.
    Steps.push_back(
        {battleTime->timeStamp, lord ? 1 : 0, lord ? masterSkillIndex : unit->heroIndex, unit->side});
    // Keeps index at the end of the list while recording, so ApplyDueSteps finds nothing to cast.
    ++index;
}

void ReplayController::Listen(UnitAI& unit) {
    if (unit.replayListener != 0) return;
    // The id is kept on the unit, with 0 meaning not listened to. The lambda captures this, so the
    // controller has to stay alive while the unit can still call it.
    unit.replayListener =
        unit.OnSkillCastExt.AddListener([this](UnitAI* caster, int index) { Record(caster, index); });
}

void ReplayController::Unlisten(UnitAI& unit) {
    if (unit.replayListener == 0) return;
    unit.OnSkillCastExt.RemoveListener(unit.replayListener);
    unit.replayListener = 0;
}

void ReplayController::ApplyDueSteps() {
    if (battleTime == nullptr) return;
    // With stamps 10, 10 and 12, frame 10 casts the first two and frame 12 the third. index moves
    // on even when CasterSkill gives up, so a failed step does not block the next.
    while (index < static_cast<int>(Steps.size()) &&
           Steps[static_cast<std::size_t>(index)].timestamp == battleTime->timeStamp) {
        CasterSkill();
        ++index;
    }
}

void ReplayController::CasterSkill() {
    const Step& s = Steps[static_cast<std::size_t>(index)];
    UnitAI* caster = GetTargetHeroAI(s.target, s.side, s.action);
    if (caster == nullptr) {
        Core::Debugger::LogError("");
        return;
    }
    if (caster->state() == UnitState::DIE || caster->state() == UnitState::CONTROLLED) {
        Core::Debugger::LogError(caster->GetGameObject()->Name() + " hero is not available! side: " +
                                 std::to_string(s.side) + " replayId:" + std::to_string(replayId));
        return;
    }
    HeroAI* hero = caster->AsHero();
    if (hero == nullptr) return;
    if (s.target == 0) {
        hero->CastDefaultSkill();
        return;
    }
    MasterAI* lord = hero->AsMaster();
    if (lord == nullptr || s.action < 0 || s.action >= static_cast<int>(lord->masterSkills.size())) {
        Core::Debugger::LogError(caster->GetGameObject()->Name() + " has no lord skill " +
                                 std::to_string(s.action) + " side: " + std::to_string(s.side) +
                                 " replayId:" + std::to_string(replayId));
        return;
    }
    lord->CastMasterSkill(s.action);
}

UnitAI* ReplayController::GetTargetHeroAI(int target, int heroSide, int action) const {
    if (legionA == nullptr || legionB == nullptr) {
        auto named = [](const Legion* legion) { return legion ? legion->GetGameObject()->Name() : "null"; };
        Core::Debugger::LogError("legion = null legionA = " + named(legionA) +
                                 " legionB = " + named(legionB));
        return nullptr;
    }
    // Any side other than legionA's falls to legionB.
    Legion* legion = heroSide == legionA->side ? legionA : legionB;
    UnitAI* hero = nullptr;
    if (target == 1)
        hero = legion->master;
    else if (action >= 0 && action < static_cast<int>(legion->heroes.size()))
        hero = legion->heroes[static_cast<std::size_t>(action)];
    if (hero == nullptr)
        Core::Debugger::LogError("hero = null  action = " + std::to_string(action) +
                                 " side = " + std::to_string(legion->side) +
                                 " heroes.leng = " + std::to_string(legion->heroes.size()));
    return hero;
}

std::shared_ptr<BattleReplayVO> ReplayController::PackReplayStepsToBattleVO() {
    if (!replayVO) replayVO = std::make_shared<BattleReplayVO>();
    // Replaces the record's steps with a copy; casts recorded afterwards show up only after
    // another call.
    replayVO->steps = Steps;
    return replayVO;
}

} // namespace Vek::Module::Battle
