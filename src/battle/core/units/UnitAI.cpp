/*
 * Drives a battle unit by pairing a state with behaviours: an order such as Search, MoveTo or Die
 * stores what it needs and then switches the behaviour master to the matching behaviour. Hits
 * enter through Damage, which announces them, changes hp through SetHp and leads to DamageToDeath
 * and Die when nothing is left. Setters for values the fight depends on wake the watching fight,
 * since it may be dozing on the old ones. The attack cooldown is not lowered step by step but
 * derived from the step at which its count began.
 */
#include "battle/core/units/UnitAI.h"

#include "battle/core/units/BattleString.h"
#include "battle/core/units/Behaviors.h"
#include "battle/core/units/Board.h"
#include "battle/core/units/Buff.h"
#include "battle/core/units/BuffContainer.h"
#include "battle/core/units/Chess.h"
#include "battle/core/units/HeroAI.h"
#include "battle/core/units/SkillAI.h"
#include "battle/core/world/BattleTime.h"
#include "battle/core/world/BattleUtility.h"
#include "battle/core/world/Countdown.h"
#include "battle/core/world/DigestSink.h"
#include "battle/core/world/HitVO.h"
#include "core/Debugger.h"
#include "devtools/battlelog/DebugBattle.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>

namespace Vek::Module::Battle {

// The hero part is gone by the time the unit part goes: what is left is no hero.
UnitAI::~UnitAI() { hero_ = nullptr; }

void UnitAI::OnCreate() {
    FSM2<UnitState>::OnCreate();
    behaviorMaster = GetGameObject()->GetComponent<BehaviorMaster>();
    // Most orders below use the behaviour master without a null check, so it has to exist from
    // here on.
    if (behaviorMaster == nullptr) behaviorMaster = GetGameObject()->AddComponent<BehaviorMaster>();
}

void UnitAI::StartRoutine() {
    FSM2<UnitState>::StartRoutine();
    if (buffContainer == nullptr) buffContainer = GetGameObject()->GetComponent<BuffContainer>();
    // The chess piece is made only if the search type and the board are already set when the
    // routine starts; one given beforehand is kept and not added to the board here.
    if (searchType == SearchType::CHESSBOARD && chess == nullptr && board != nullptr) {
        chess = GetGameObject()->AddComponent<Chess>();
        chess->unitAI(this);
        board->AddChess(chess);
    }
    if (chess != nullptr) chess->transform.rotation = side == 1 ? BoardRotation::DOWN : BoardRotation::UP;
    // Starting hp above the maximum raises the maximum instead of being cut: hp 1200 with hpMax
    // 1000 gives hpMax 1200.
    if (hp > hpMax) hpMax = hp;
}

void UnitAI::mp(double value) {
    mp_ = value;
    // The gauge is not capped here, and each set at or above the maximum wakes the watcher, not
    // just the one that fills it.
    if (mp_ < mpMax) return;
    WakeGaugeWatcher();
}

void UnitAI::WatchGauge(BaseAI* watcher) { gaugeWatcher_ = watcher; }

void UnitAI::WakeGaugeWatcher() {
    if (BaseAI* watcher = gaugeWatcher_.Get()) watcher->WakeLate();
}

// Works out the cooldown as it stands now from the value, step length and step number noted by
// CountAttackCd, so nobody has to touch it while the fight dozes.
double UnitAI::CountedAttackCd() const {
    const BaseAI* fight = fight_.Get();
    // Counted by the fight's turns; without a fight, up to the step before the one under way.
    const std::uint64_t counted = fight != nullptr ? fight->LastTurnStep() : BaseAI::StepCount() - 1;
    // The end of the count was worked out in advance, so that step needs no repeated subtraction.
    if (counted == attackCdLastCounted_) return attackCdLast_;
    return CountedDownTo(attackCd_, attackCdStep_, attackCdCounted_, counted);
}

void UnitAI::attackCd(double value) {
    // Ends the running count, so the new value is not lowered by steps that went by before it was
    // set. The fight is woken because the wait CountAttackCd gave it no longer fits.
    attackCdStep_ = 0.0f;
    attackCd_ = value;
    WakeFight();
}

void UnitAI::attackTarget(UnitAI* value) {
    attackTarget_ = value;
    WakeFight();
    // A winding-up attack ends once its caster's target is gone: it dozes on the target too.
    if (HeroAI* hero = AsHero())
        for (SkillAI* attack : {hero->attackAIBase, hero->attackAIEx})
            if (attack != nullptr) attack->Wake();
}

void UnitAI::currentSkill(SkillAI* value) {
    currentSkill_ = value;
    WakeFight();
}

void UnitAI::isPaused(bool value) {
    isPaused_ = value;
    WakeFight();
}

void UnitAI::WatchFight(BaseAI* fight) { fight_ = fight; }

// Starts a count that lowers the cooldown by the given step and returns how many steps it takes to
// run out, which tells the caller how long it can wait.
std::uint64_t UnitAI::CountAttackCd(float step) {
    // Read first: the current value may still derive from the old start and step length, which the
    // next lines overwrite.
    attackCd_ = attackCd();
    attackCdCounted_ = BaseAI::StepCount();
    attackCdStep_ = step;
    // The steps until the count runs out, by the same subtractions as the turns.
    const CountOut<double> out = CountOutSteps(attackCd_, step);
    attackCdLast_ = out.last;
    // The present step is the first of the count: begun at step 100 with 3 steps to go, the last
    // one is step 102.
    attackCdLastCounted_ = attackCdCounted_ + out.steps - 1;
    return out.steps;
}

void UnitAI::SettleAttackCd() {
    // The value reached so far is stored before the step length is cleared; the other way round,
    // the progress of the count would be lost.
    attackCd_ = attackCd();
    attackCdStep_ = 0.0f;
}

void UnitAI::WakeFight() {
    if (BaseAI* fight = fight_.Get()) fight->Wake();
}

void UnitAI::state(UnitState value) {
    // Noted before the base class changes the state, after which a fresh death could not be told
    // from a repeated one.
    const bool dies = value == UnitState::DIE && state() != UnitState::DIE;
    // True for a change into death or out of it, so a revival counts as well, while setting DIE on
    // a dead unit does not. The notices go out while state() still gives the old state.
    if ((value == UnitState::DIE) != (state() == UnitState::DIE)) {
        Board::PieceChanged();
        ++deathChanges_;
        deathBell_.Toll();
    }
    FSM2<UnitState>::state(value);
    WakeFight();
    // Sleepers are woken only after the new state is in place, so they find the unit dead.
    if (dies) BaseAI::WakeSleepers();
}

void UnitAI::AddDigest(DigestSink& sink) const {
    for (BehaviorLayer layer : {BehaviorLayer::General, BehaviorLayer::EffectState}) {
        const Behavior* current = behaviorMaster ? behaviorMaster->Current(layer) : nullptr;
        // A layer without a behaviour adds -1 rather than nothing, so the entries after it keep
        // their place.
        sink.Add(current ? static_cast<int>(current->kind()) : -1);
    }
    sink.Add(mp_);
    // Taken through the getter, as the stored field may hold the value from the start of a count.
    sink.Add(attackCd());
    sink.Add(hpMin);
    sink.Add(damageCount);
    sink.Add(AttackTimes);
    sink.Add(AttackedTimes);
    for (const SkillAI* cast : {attackAI, currentSkill()}) {
        if (cast == nullptr || BaseAI::IsNothing(cast))
            sink.Add(-1);
        else
            cast->AddDigest(sink);
    }
    if (buffContainer != nullptr && !BaseAI::IsNothing(buffContainer)) buffContainer->AddDigest(sink);
}

void UnitAI::CountMainCast(SkillAI& cast) {
    ++skillCastCount;
    // The listener holds the unit weakly, because the cast may complete after its caster is gone.
    Engine::Ref<UnitAI> self(this);
    cast.OnComplete.AddOnce([self](SkillAI* completed) {
        if (UnitAI* unit = self.Get()) unit->HandleSkillComplete(completed);
    });
}

void UnitAI::HandleSkillComplete(SkillAI*) {
    // The count is of casts begun, so it is 1 only while no second main cast has been counted.
    if (skillCastCount == 1) OnFirstSkillComplete.Dispatch(this);
}

void UnitAI::SkillAICompelete() {
    const HeroAI* hero = AsHero();
    // Only a summoned hero goes with its skill; other units stay.
    if (hero == nullptr || hero->summonBy == nullptr || BaseAI::IsNothing(this)) return;
    BaseAI::DestroyObjAndAIs(GetGameObject());
}

void UnitAI::CastSkillPost(bool) {
    isCastingSuccess = false;
    isCastingSkill = false;
    OnSkillpost.Dispatch(this);
}

void UnitAI::Search() {
    // A dead or victorious unit ignores the order, so a late call cannot pull it out of its final
    // state.
    if (state() == UnitState::DIE || state() == UnitState::WIN) return;
    ++searches;
    state(UnitState::SEARCH);
    switch (searchType) {
        case SearchType::FOLLOW:
            behaviorMaster->ChangeBehavior<SearchFollow>();
            break;
        case SearchType::CHESSBOARD:
            behaviorMaster->ChangeBehavior<SearchChessBoard>();
            break;
        default:
            behaviorMaster->ChangeBehavior<SearchRadar>();
            break;
    }
}

// The Battle:: prefix is needed here and below: inside the class the bare name finds the method,
// not the behaviour.
void UnitAI::Idle() { behaviorMaster->ChangeBehavior<Battle::Idle>(); }
void UnitAI::Chase() { state(UnitState::CHASE); }
void UnitAI::Combat() {
    OnCombat.Dispatch(this);
    behaviorMaster->ChangeBehavior<Battle::Combat>();
}

void UnitAI::MoveTo(Engine::Vector3 position) {
    // Stored before the switch, so the behaviour can find its goal as soon as it starts.
    moveToPosition = position;
    behaviorMaster->ChangeBehavior<Battle::MoveTo>();
}

void UnitAI::Die() {
    // The state comes first, so OnDie listeners see a dead unit and a Search called from one of
    // them does nothing.
    state(UnitState::DIE);
    isDiedThisBattle = true;
    OnDie.Dispatch(this);
    if (buffContainer != nullptr) buffContainer->RemoveAll();
    // The attack goes straight to IDLE, which in SkillAI raises no OnComplete; the current cast
    // below is completed instead, so its listeners hear the end.
    if (attackAI != nullptr && !BaseAI::IsNothing(attackAI)) attackAI->state(SkillState::IDLE);
    // A running cast ends as a normal end, never a break: a dying caster gets no refund.
    if (currentSkill() != nullptr && !BaseAI::IsNothing(currentSkill()) &&
        currentSkill()->state() != SkillState::COMPLETE)
        currentSkill()->ForceComplete(false);
    // The dying comes last: the death is heard, and the buffs go, while the unit still does
    // what it did.
    behaviorMaster->ChangeBehavior<Battle::Die>();
}

// Climbs from summon to summoner, so a summon's summon leads to the unit at the top, and a unit
// nobody summoned returns itself. The chain must not loop back, or the climb does not end.
UnitAI* UnitAI::GetRootSummoner() {
    UnitAI* unit = this;
    while (unit->AsHero() != nullptr && unit->AsHero()->summonBy != nullptr) unit = unit->AsHero()->summonBy;
    return unit;
}

const UnitAI* UnitAI::GetRootSummoner() const { return const_cast<UnitAI*>(this)->GetRootSummoner(); }

void UnitAI::SetHp(double value, double max) {
    if (value == hp && max == hpMax) return;
    hpMax = max;
    const double old = hp;
    // A minimum of 0 means no floor: with hpMin 100 a value of 40 becomes 100, but with hpMin 0 a
    // value of -20 is kept, and Damage then sees hp at or below 0. The upper limit is left to the
    // caller.
    hp = value < hpMin && hpMin != 0.0 ? hpMin : value;
    // Listeners get the change that really happened, after the floor, and hear nothing when only
    // the maximum changed.
    if (hp != old) OnHpChange.Dispatch(hp - old);
}

namespace {
void Record(const HitVO& hit, double amount) {
    // The conversion drops the fraction: 12.9 is recorded as 12.
    if (UnitAI::recordHit) UnitAI::recordHit(hit, static_cast<std::int64_t>(amount));
}

} // namespace

// Applies a hit or a heal and returns the part that found no use: healing above the maximum, or
// damage beyond the floor.
double UnitAI::Damage(HitVO& hit) {
    UnitAI* taker = GetRootSummoner();
    // A summon passes the whole hit to the unit at the top of its chain; its own signals and
    // counters stay untouched.
    if (taker != this) return taker->Damage(hit);
    // These signals go out before the figure is used, so what a listener changes in hit.damageVO
    // still counts.
    OnDamageFactor.Dispatch(&hit);
    BeforeDamage.Dispatch(&hit);
    BeforUnyielding.Dispatch(&hit);
    DamageVO& figure = hit.damageVO;
    hit.target = this;
    if (figure.damageType != DamageKind::HEAL) ++damageCount;
    // Ahead of the death check, so what a shield absorbed is announced and recorded even for a
    // unit already dead.
    if (figure.isShield) {
        OnShield.Dispatch(&hit);
        Record(hit, figure.valueBeforeShield - figure.value);
    }
    if (state() == UnitState::DIE) return 0.0;
    double result = 0.0;
    hit.damage = figure.value;
    hit.isCrit = figure.isCritical;
    hit.isDodge = figure.isDodge;
    hit.isParry = figure.isParry;
    if (figure.damageType == DamageKind::HEAL) {
        hit.damageType = DamageType::HEAL;
        const double healed = hp + figure.value;
        if (healed <= hpMax) {
            SetHp(healed, hpMax);
        } else {
            // With hp 900 of 1000, a heal of 250 leaves 150 over; the unit ends at 1000 and 100 is
            // recorded.
            result = hp + figure.value - hpMax;
            SetHp(hpMax, hpMax);
        }
        if (recordValue) recordValue(hit.caster, 1, static_cast<std::int64_t>(figure.value - result));
    } else {
        // Read before SetHp, whose listeners could change the minimum.
        const double floor = hpMin;
        const double left = hp - figure.value;
        SetHp(left, hpMax);
        OnDamageGetMp(figure);
        // With hp 80, a floor of 50 and 100 damage, left is -20: the unit keeps 50, 70 is returned
        // and 30 is recorded. With a floor of 0 the same hit returns 20 and records 80.
        result = left < floor ? floor - left : 0.0;
        if (figure.value > 0.0) Record(hit, figure.value - result);
    }
    if (DevTools::DebugBattle::ComposesLog(Engine::Application::IsDevelopmentBuild()))
        DevTools::DebugBattle::Log(BattleString::BattleLogicVauleString(
            hit.caster, this, hit,
            figure.damageType == DamageKind::HEAL
                ? BattleString::HealString(hit.caster, this, figure.value, "")
                : BattleString::DamageString(hit.caster, this, figure.attackType, figure.value,
                                             figure.isDamaged, figure.isCritical, figure.isParry,
                                             figure.isShield, figure.isDodge, "")));
    OnDamage.Dispatch(&hit);
    AfterDamage.Dispatch(&hit);
    // Checked after the damage signals, so a listener that restores hp there averts the death.
    if (hp <= 0.0) DamageToDeath(hit);
    return result;
}

void UnitAI::DamageToDeath(HitVO& hit) {
    // Set directly, so lifting a negative hp back to 0 raises no OnHpChange.
    hp = 0.0;
    BeforeDie.Dispatch(&hit);
    // The killer is credited before Die runs, while the victim still has its buffs. A hit without
    // a living caster object credits nobody.
    if (hit.caster != nullptr && !BaseAI::IsNothing(hit.caster)) hit.caster->KillEnemey(this);
    Die();
}

void UnitAI::KillEnemey(UnitAI* killed) {
    UnitAI* unit = this;
    UnitAI* last = this;
    // Each unit from the killer up to its topmost summoner hears of the kill, and last ends on
    // that topmost one.
    while (unit != nullptr) {
        unit->OnKillEnemey.Dispatch(killed);
        last = unit;
        unit = unit->AsHero() != nullptr ? unit->AsHero()->summonBy : nullptr;
    }
    // The gauge reward goes to the top of the chain alone, and only for a killed hero.
    if (killed != nullptr && killed->AsHero() != nullptr) last->KillGetMp(killed);
}

void UnitAI::HoldCasts() {
    HeroAI* hero = AsHero();
    SkillAI* const casts[] = {attackAI, hero ? hero->attackAIEx : nullptr,
                              hero ? hero->attackAIBase : nullptr, currentSkill()};
    for (std::size_t i = 0; i < std::size(casts); ++i) {
        SkillAI* cast = casts[i];
        // The attack in use is also the normal or the extra one: each cast once. One that is
        // not enabled (an attack not yet begun) has nothing to hold, and stays as it is.
        if (cast == nullptr || BaseAI::IsNothing(cast) || !cast->enabled() ||
            std::find(casts, casts + i, cast) != casts + i)
            continue;
        cast->Pause();
        // Remembering what was held lets ReleaseCasts resume just these casts, even if the unit's
        // attack or skill has changed since. A second Pause adds none twice, as a held cast is
        // already disabled.
        heldCasts_.emplace_back(cast);
    }
}

void UnitAI::ReleaseCasts() {
    for (const Engine::Ref<SkillAI>& held : heldCasts_)
        if (SkillAI* cast = held.Get(); cast != nullptr && !BaseAI::IsNothing(cast)) cast->Resume();
    heldCasts_.clear();
}

void UnitAI::Pause() {
    isPaused(true);
    enabled(false);
    HoldCasts();
    behaviorMaster->Pause();
    if (buffContainer != nullptr) buffContainer->Pause();
}

void UnitAI::Resume() {
    // Without a Pause before it this does nothing, so a unit disabled for another reason is not
    // switched on by mistake.
    if (!isPaused() || BaseAI::IsNothing(this)) return;
    isPaused(false);
    enabled(true);
    ReleaseCasts();
    behaviorMaster->Resume();
    if (buffContainer != nullptr) buffContainer->Resume();
}

void UnitAI::GetPaused(std::vector<BaseAI*>&, bool) {}
void UnitAI::GetResumed(std::vector<BaseAI*>&) {}

void UnitAI::FollowPath(std::vector<Engine::Vector3> waypoints, int startIndex) {
    followWaypoints = std::move(waypoints);
    followWaypointsIndex = startIndex;
    behaviorMaster->ChangeBehavior<Battle::FollowPath>();
}

void UnitAI::Push() { behaviorMaster->ChangeBehavior<Battle::Push>(); }
void UnitAI::Control() { behaviorMaster->ChangeBehavior<Battle::Control>(); }

void UnitAI::BattleWin() {
    // Emptied first, so no behaviour of that layer runs on beside the win.
    behaviorMaster->ClearLayer(BehaviorLayer::EffectState);
    behaviorMaster->ChangeBehavior<Battle::BattleWin>();
}
void UnitAI::ReviveCD() { behaviorMaster->ChangeBehavior<Battle::ReviveCd>(); }

void UnitAI::Revive(int reviveNo, UnitState heroState) {
    // Heroes are left as they are; this way back is for other units only.
    if (AsHero() != nullptr) return;
    hp = hpMax - reviveNo + 1 <= 0.0 ? 1.0 : hpMax - reviveNo;
    // Goes through the setter, so leaving DIE is counted as a death change and the fight wakes.
    state(heroState);
    Engine::GameObject* object = GetGameObject();
    object->SetName(object->Name() + "___Revive");
    behaviorMaster->ChangeBehavior<Battle::Revive>();
}

void UnitAI::resetForward() {
    Engine::GameObject* self = GetGameObject();
    if (searchType == SearchType::CHESSBOARD) {
        // On the board a unit takes its legion's facing, whatever its target.
        if (legion != nullptr) self->SetLocalEulerAngles(legion->GetGameObject()->LocalEulerAngles());
        return;
    }
    if (searchType == SearchType::FOLLOW || type == BattleUnitType::Formation || attackTarget() == nullptr)
        return;
    const Engine::Vector3 to = attackTarget()->GetGameObject()->Position() - self->Position();
    // A target straight above, below or on the unit gives no heading, so the old one is kept.
    if (to.x == 0.0f && to.z == 0.0f) return;
    // Yaw is measured from the z axis: a target at x 3, z 0 gives 90 degrees, one at x 0, z 3
    // gives 0. Height plays no part.
    self->SetLocalEulerAngles({0.0f, std::atan2(to.x, to.z) * 57.29578f, 0.0f});
}

void UnitAI::RotateTo(Engine::Vector3 euler) {
    Engine::GameObject* object = GetGameObject();
    if (moveType != MoveType::STEERING) {
        object->SetLocalEulerAngles(euler);
        return;
    }
    const float step = BattleUtility::battleTime ? BattleUtility::battleTime->deltaTime() : 0.0f;
    const float from = object->LocalEulerAngles().y;
    // Brings the difference into -180 to 180, so the turn takes the short way: from 350 to 10
    // gives 20, not -340.
    float turn = std::remainder(euler.y - from, 360.0f);
    if (turn == 0.0f) return;
    // The limit for one step: an angleSpeed of 180 with a step of 0.05 seconds allows 9 degrees,
    // so a turn from 350 to 10 reaches 359 first. Only the yaw is eased; x and z are set at once.
    const float most = angleSpeed * step;
    turn = std::clamp(turn, -most, most);
    object->SetLocalEulerAngles({euler.x, from + turn, euler.z});
    isMoving = true;
}

void UnitAI::Follow(Engine::GameObject* anchor) {
    // Kept even when the cast below refuses the move, so the unit already knows its new anchor.
    followTransform = anchor;
    // A casting unit holds its place: the cast would go on from somewhere else.
    if (isCastingSkill) {
        Core::Debugger::LogError("Follow while casting a skill: " + GetGameObject()->Name() + " stays");
        return;
    }
    behaviorMaster->ChangeBehavior<Battle::Follow>();
}

void UnitAI::SetTransform(const Engine::GameObject* transform) {
    Engine::GameObject* object = GetGameObject();
    object->SetPosition(transform->Position());
    object->SetLocalEulerAngles(transform->LocalEulerAngles());
}

// Moves one step towards the point, stops at the arrive distance from it and returns the distance
// covered.
float UnitAI::GoTo(Engine::Vector3 point, float arrive, bool rotateToDirection) {
    isMoving = false;
    Engine::GameObject* object = GetGameObject();
    const Engine::Vector3 from = object->Position();
    const Engine::Vector3 d = point - from;
    const float distance = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // Guards the division below: a unit already on the point has no direction.
    if (distance < 0.00001f) return 0.0f;
    const Engine::Vector3 way = d * (1.0f / distance);
    // The unit faces the way even when it has arrived or the clock stands.
    if (rotateToDirection && (way.x != 0.0f || way.z != 0.0f)) {
        // By bits, not by value: a zero's sign turns the arc tangent's.
        const auto wayX = std::bit_cast<std::uint32_t>(way.x);
        const auto wayZ = std::bit_cast<std::uint32_t>(way.z);
        // The arc tangent is worked out anew only when the direction changes; a unit walking
        // straight reuses the last yaw.
        if (!faced_ || wayX != facedWayX_ || wayZ != facedWayZ_) {
            facedYaw_ = std::atan2(way.x, way.z) * 57.29578f;
            facedWayX_ = wayX;
            facedWayZ_ = wayZ;
            faced_ = true;
        }
        // Set on each call, even with a reused yaw, since something else may have turned the unit
        // in between.
        object->SetLocalEulerAngles({0.0f, facedYaw_, 0.0f});
    }
    if (distance - arrive < 0.0f) return 0.0f;
    const float step = BattleUtility::battleTime ? BattleUtility::battleTime->deltaTime() : 0.0f;
    // Capped so the unit does not overshoot: at speed 10 and a step of 0.1 it covers 1 from a
    // distance of 5 with arrive 1, but only 0.5 from a distance of 1.5.
    const float moved = std::min(distance - arrive, speed * step);
    object->SetPosition(from + way * moved);
    isMoving = true;
    return moved;
}

} // namespace Vek::Module::Battle
