/*
 * Turns a unit's state signals into behaviours on its effect-state layer. A control that turns on
 * enters its behaviour and is noted in lastControl; when one turns off, that note decides whether
 * anything changes. The next control is then chosen by asking the state counts through Held, so
 * the counts must be up to date before the signal is raised, as EffectStateVO ensures. A search
 * and a revive use the same counts to keep or restore control.
 */
#include "battle/ai/units/UnitControl.h"

#include "battle/ai/units/BattlePresenter.h"
#include "battle/ai/units/ControlBehaviors.h"
#include "battle/core/units/Behaviors.h"
#include "battle/core/units/SkillAI.h"
#include "battle/core/units/StateEffectTypeExtension.h"
#include "battle/core/units/UnitAI.h"
#include "engine/scene/GameObject.h"

#include <random>

namespace Vek::Module::Battle {

namespace {
// The wander and throw of soldiers are presentation: they draw from a source of their
// own, never from the battle's generator.
float PresentationRandom(float from, float to) {
    // One source serves all units, so each draw moves the sequence on for whichever unit draws
    // next.
    static std::minstd_rand source(20260101u);
    return std::uniform_real_distribution<float>(from, to)(source);
}

} // namespace

void UnitControl::ClearControlLayer() { unit_.behaviorMaster->ClearLayer(BehaviorLayer::EffectState); }

void UnitControl::Freeze(bool frozen) { BattlePresenter::Current().Freeze(unit_, frozen); }

void UnitControl::ClearControlLayerUnlessHeld() {
    // Any one of these still held keeps the layer, so a search begun under control does not end
    // the stun or wander.
    for (StateEffectType type :
         {StateEffectType::Stunned, StateEffectType::Confused, StateEffectType::Freezed,
          StateEffectType::HitBack, StateEffectType::Shackle})
        if (Held(type)) return;
    ClearControlLayer();
}

void UnitControl::Stun() {
    unit_.Control();
    unit_.behaviorMaster->ChangeBehavior<Battle::Stun>();
}

void UnitControl::Chaos() {
    unit_.Control();
    if (unit_.AsHero() != nullptr) {
        unit_.behaviorMaster->ChangeBehavior<Battle::Stun>();
        return;
    }
    auto* wander = unit_.behaviorMaster->GetBehavior<Battle::Chaos>();
    // The behaviour is filled before it is entered, so its starting position and speed are in
    // place when it begins.
    wander->chaosTransformPosition = unit_.GetGameObject()->Position();
    wander->speed = PresentationRandom(1.0f, 2.5f);
    unit_.behaviorMaster->Enter(*wander);
}

void UnitControl::Hitback(UnitAI* caster) {
    unit_.Control();
    if (unit_.AsHero() != nullptr) {
        unit_.behaviorMaster->ChangeBehavior<Battle::Stun>();
        return;
    }
    auto* thrown = unit_.behaviorMaster->GetBehavior<Battle::HitBack>();
    thrown->distance = PresentationRandom(1.5f, 3.0f);
    thrown->speed = PresentationRandom(5.0f, 9.0f);
    thrown->caster = caster;
    // Every field used here is written anew, so nothing depends on what the fetched behaviour held
    // before.
    thrown->isDie = false;
    unit_.behaviorMaster->Enter(*thrown);
}

void UnitControl::OnEffectStateChange(StateEffectType type, bool on, UnitAI* caster) {
    // A dead unit ignores changes, so lastControl can name a state that has since ended;
    // ReviveRecontrol checks Held for that reason.
    if (unit_.state() == UnitState::DIE) return;
    if (on) {
        switch (type) {
            case StateEffectType::Stunned:
            case StateEffectType::Shackle:
                Stun();
                lastControl = type;
                break;
            case StateEffectType::Confused:
                Chaos();
                lastControl = type;
                break;
            case StateEffectType::Freezed:
                Freeze(true);
                Stun();
                lastControl = type;
                break;
            case StateEffectType::HitBack:
                Hitback(caster);
                lastControl = type;
                break;
            case StateEffectType::Silence:
                // Silence leaves lastControl alone: it interrupts a running skill but does not
                // take charge of the unit.
                if (unit_.currentSkill() != nullptr && unit_.currentSkill()->IsRunning())
                    unit_.currentSkill()->ForceComplete(true);
                if (unit_.attackCd() > 0.0) BattlePresenter::Current().AvatarAction(unit_, "idle");
                break;
            default:
                break;
        }
        return;
    }
    if (!StateEffectTypeExtension::IsControl(type)) return;
    // If a stun is followed by confusion, confusion is in charge. The stun ending first stops
    // here; when confusion ends, nothing is held and the unit searches.
    if (lastControl != StateEffectType::None && lastControl != type) return;
    ClearControlLayer();
    Freeze(false);
    // Stays None even if a held control takes over below. The end of any control then passes the
    // check above, and the choice is made afresh from the counts.
    lastControl = StateEffectType::None;
    if (Held(StateEffectType::Freezed)) {
        Freeze(true);
        Stun();
    } else if (Held(StateEffectType::Stunned) || Held(StateEffectType::HitBack) ||
               Held(StateEffectType::HitUp) || Held(StateEffectType::Shackle)) {
        Stun();
    } else if (Held(StateEffectType::Confused)) {
        Chaos();
    } else {
        unit_.Search();
    }
}

bool UnitControl::ReviveRecontrol() {
    ClearControlLayer();
    Freeze(false);
    StateEffectType taken = StateEffectType::None;
    // The recorded control comes first if still held, even ahead of a freeze; otherwise the order
    // is freeze, stun-like states, confusion. lastControl itself is not changed here.
    if (lastControl != StateEffectType::None && Held(lastControl)) {
        taken = lastControl;
    } else if (Held(StateEffectType::Freezed)) {
        Freeze(true);
        Stun();
        return true;
    } else if (Held(StateEffectType::Shackle) || Held(StateEffectType::Stunned) ||
               Held(StateEffectType::HitBack)) {
        Stun();
        return true;
    } else if (Held(StateEffectType::Confused)) {
        taken = StateEffectType::Confused;
    }
    switch (taken) {
        case StateEffectType::Stunned:
        // A knock-back still held resumes as a stun, since there is no caster here to throw the
        // unit again.
        case StateEffectType::HitBack:
        case StateEffectType::Shackle:
            Stun();
            return true;
        case StateEffectType::Confused:
            Chaos();
            return true;
        case StateEffectType::Freezed:
            Freeze(true);
            Stun();
            return true;
        default:
            // No search is started here; the caller learns that the unit is free and decides what
            // follows.
            return false;
    }
}

} // namespace Vek::Module::Battle
