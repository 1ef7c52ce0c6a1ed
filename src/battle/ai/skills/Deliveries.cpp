/*
 * Carries a strike from the cast to its hit: projectiles, waves and summons advance in their own
 * DoUpdate, call DoHit on the skill they hold when their moment comes, then remove themselves.
 * Projectiles and waves leave through DestroyDelivery, while a summon ends its own visual and
 * figure with a delay. The held skill can be gone before the delivery, so it is tested with
 * IsNothing before a hit. A projectile's StartRoutine must run before its updates, because it sets
 * the points the flight interpolates between.
 */
#include "battle/ai/skills/Deliveries.h"

#include "battle/ai/skills/SkillCastAI.h"
#include "battle/ai/units/BattlePresenter.h"
#include "battle/core/data/EffectRecords.h"
#include "battle/core/data/UnitRecords.h"
#include "battle/core/units/Board.h"
#include "battle/core/units/Chess.h"
#include "battle/core/units/EffectPositions.h"
#include "battle/core/units/HeroAI.h"
#include "battle/core/world/BattleTime.h"
#include "battle/core/world/BattleUtility.h"
#include "engine/scene/GameObject.h"

#include <cmath>

namespace Vek::Module::Battle {

namespace {
// Without a battle clock the step is 0, so timers stand still instead of failing.
float StepLength() { return BattleUtility::battleTime ? BattleUtility::battleTime->deltaTime() : 0.0f; }
Engine::Vector3 Lerp(Engine::Vector3 a, Engine::Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}
} // namespace

// The object pointer and the unique id are read before the destroy call, which takes the delivery
// itself along.
void DestroyDelivery(BaseAI& delivery) {
    Engine::GameObject* object = delivery.GetGameObject();
    BattlePresenter::Current().EndTrackedVisual(delivery.uniqueId, 0.0f);
    BaseAI::DestroyObjAndAIs(object);
}

void Projectile::StartRoutine() {
    BaseAI::StartRoutine();
    if (BaseAI::IsNothing(skillAI.Get())) {
        DestroyDelivery(*this);
        return;
    }
    frame = 0;
    launchPosition = GetGameObject()->Position();
    projectilePosition = launchPosition;
    progress = 0.0f;
    const ProjectileData* data = skillAI->skillData ? skillAI->skillData->projectileData : nullptr;
    isMissile = data != nullptr && data->isMissile;
    // With no target this hands back targetPos unchanged, so a value set before the start survives
    // as the end point.
    targetPos = getACurveAttackVeocity();
    casterPos = visual != nullptr && !BaseAI::IsNothing(skillAI->caster)
                    ? GetTargetEffectPosition(skillAI->caster, visual->position, visual->positionOffset,
                                              visual->positionOffsetSpace)
                    : launchPosition;
    if (isAvatar)
        BattlePresenter::Current().TrackedAvatar(visual, uniqueId, launchPosition);
    else
        BattlePresenter::Current().TrackedVisual(visual, uniqueId, launchPosition);
    // The visual is registered hidden, and the first flight step follows at once, within the start
    // itself.
    BattlePresenter::Current().ShowTrackedVisual(uniqueId, false);
    Fly();
}

void Projectile::DoUpdate() { Fly(); }

// Falls back in two stages: a lost target gives the stored targetPos, and a skill without
// projectile data gives the target's plain position.
Engine::Vector3 Projectile::getACurveAttackVeocity() const {
    if (BaseAI::IsNothing(target)) return targetPos;
    const ProjectileData* data = !BaseAI::IsNothing(skillAI.Get()) && skillAI->skillData
                                     ? skillAI->skillData->projectileData
                                     : nullptr;
    if (data == nullptr) return target->GetGameObject()->Position();
    return GetTargetEffectPosition(target, data->targetPosition, data->targetPositionOffset,
                                   data->positionOffsetSpace);
}

void Projectile::Fly() {
    // A flight of no length arrives at once, also on a paused clock.
    changeTimer = duration > 0.0f ? changeTimer + StepLength() / duration : 1.0f;
    // On arrival the end point is read afresh, so a projectile that is no missile also finishes at
    // its target's present place.
    if (changeTimer >= 1.0f) {
        const Engine::Vector3 end = getACurveAttackVeocity();
        GetGameObject()->SetPosition({end.x, end.y + changeH, end.z});
        AttackComplete();
        return;
    }
    // The projectile faces the way it flew over the last step.
    const Engine::Vector3 now = GetGameObject()->Position();
    // Without horizontal movement the heading is left alone, since atan2(0, 0) would turn it to 0.
    // The factor converts radians to degrees.
    if (now.x != projectilePosition.x || now.z != projectilePosition.z)
        GetGameObject()->SetLocalEulerAngles(
            {0.0f, std::atan2(now.x - projectilePosition.x, now.z - projectilePosition.z) * 57.29578f, 0.0f});
    projectilePosition = now;
    const Engine::Vector3 end = isMissile ? getACurveAttackVeocity() : targetPos;
    // The arc is 0 at both ends and highest halfway. With gravity 9.8 and duration 1 it reaches
    // 1.225 at half time and about 0.919 at a quarter.
    if (curveType == ProjectType::Parabolic) {
        const float t = changeTimer * duration;
        const float half = t - duration / 2.0f;
        changeH = -gravity / 2.0f * half * half + gravity / 8.0f * duration * duration;
    }
    // Interpolates from the fixed start by total progress, not from the last position, so a
    // missile's moving end point bends the path without changing the arrival time.
    const Engine::Vector3 at = Lerp(casterPos, end, changeTimer);
    GetGameObject()->SetPosition({at.x, at.y + changeH, at.z});
    // Hidden at the caster for its first steps, then shown along its way.
    if (!shown_ && frame > 2) {
        shown_ = true;
        BattlePresenter::Current().ShowTrackedVisual(uniqueId, true);
    }
    ++frame;
}

void Projectile::AttackComplete() {
    // A projectile without isMain flies and vanishes without a hit.
    if (isMain && !BaseAI::IsNothing(skillAI.Get())) skillAI->DoHit(false);
    DestroyDelivery(*this);
}

void Wave::StartRoutine() {
    BaseAI::StartRoutine();
    if (BaseAI::IsNothing(skill.Get()) || BaseAI::IsNothing(waveUnit.Get())) DestroyDelivery(*this);
}

// A false Step ends the wave. The unit's board piece is destroyed separately, before the
// delivery's object goes.
void Wave::DoUpdate() {
    if (Step()) return;
    if (!BaseAI::IsNothing(waveUnit.Get()) && waveUnit->chess != nullptr) waveUnit->chess->Destroy();
    DestroyDelivery(*this);
}

bool Wave::Step() {
    if (BaseAI::IsNothing(skill.Get()) || BaseAI::IsNothing(waveUnit.Get()) || waveUnit->board == nullptr)
        return false;
    const BoardCoord cell = waveUnit->board->PositionToCoord(waveUnit->GetGameObject()->Position());
    if (!waveUnit->board->Contains(cell)) return false;
    // Staying in the same cell is no new hit: positions in cells (2,3), (2,3), (2,4) give two
    // hits. The starting -1 values make the first cell count.
    if (cell.row == lastRow && cell.col == lastCol) return true;
    lastRow = cell.row;
    lastCol = cell.col;
    // The piece moves first, so whatever the hit reads from it is already the new cell.
    if (waveUnit->chess != nullptr) waveUnit->chess->coord(cell);
    skill->DoHit(true);
    return true;
}

void Summon::DoUpdate() {
    time -= StepLength();
    // Exactly 0 still waits: a time of 0.5 with steps of 0.25 strikes on the third step, at -0.25.
    if (time >= 0.0f) return;
    if (!BaseAI::IsNothing(skill.Get())) skill->DoHit(false);
    // The summon's work ends with its strike; its figure stays a while longer.
    Engine::GameObject* figure = GetGameObject();
    BattlePresenter::Current().EndTrackedVisual(uniqueId, kFigureStays);
    isDestroyed = true;
    Engine::Object::Destroy(this);
    Engine::Object::Destroy(figure, kFigureStays);
}

} // namespace Vek::Module::Battle
