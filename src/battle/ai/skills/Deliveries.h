#pragma once
// The simulation objects that carry a strike after the cast made it: a projectile flying
// to its target, a wave travelling over the board, a summoned object waiting out its
// time. Each keeps its timer (and the wave its unit copy) on itself, so ending or
// clearing the visual the view shows for it never removes it; the view follows it by
// its unique id through the presenter.

#include "battle/core/data/BattleEnums.h"
#include "battle/core/world/BaseAI.h"
#include "engine/scene/Object.h"
#include "engine/scene/Vector.h"

namespace Vek::Module::Battle {

class SkillCastAI;
class UnitAI;
class HeroAI;
class FxData;

class Projectile : public BaseAI {
public:
    float gatherVlaue = 0.0f;
    float progress = 0.0f;
    float duration = 0.0f;
    bool autoRotate = false;
    Engine::Vector3 launchPosition;
    Engine::Ref<SkillCastAI> skillAI; // the cast may end and be freed before the flight
    ProjectType curveType = ProjectType::Parabolic;
    bool isAvatar = false;
    Engine::Vector3 casterPos;
    Engine::Vector3 targetPos;
    float changeTimer = 0.0f;
    float changeH = 0.0f;
    bool isMissile = false;
    float gravity = 9.8f;
    Engine::Vector3 projectilePosition; // where the previous step left it
    UnitAI* target = nullptr;
    bool isMain = true;
    const FxData* visual = nullptr;
    int frame = 0;

    void StartRoutine() override;
    void DoUpdate() override;
    // The target's current end point: its effect position for the record's target placing.
    Engine::Vector3 getACurveAttackVeocity() const;

private:
    void Fly();
    void AttackComplete();
    bool shown_ = false; // the visual shows from the fourth flight step on
};

// A wave: a moving copy of the caster pushed over the board; each board cell it enters
// is one wave hit of its skill copy, and it ends when it leaves the board.
class Wave : public BaseAI {
public:
    Engine::Ref<SkillCastAI> skill; // the copy on the wave object
    Engine::Ref<HeroAI> waveUnit;
    UnitAI* owner = nullptr;
    int lastRow = -1;
    int lastCol = -1;

    void StartRoutine() override;
    void DoUpdate() override;

private:
    bool Step();
};

// A summoned object: its skill's hit comes at the first step its time is below 0; the
// object goes at once and its figure kFigureStays seconds of display time later.
class Summon : public BaseAI {
public:
    static constexpr float kFigureStays = 5.0f;
    Engine::Ref<SkillCastAI> skill; // the cast may end and be freed before the strike
    float time = 0.0f;

    void DoUpdate() override;
};

// Removes a delivery's object and its simulation objects at once.
void DestroyDelivery(BaseAI& delivery);

} // namespace Vek::Module::Battle
