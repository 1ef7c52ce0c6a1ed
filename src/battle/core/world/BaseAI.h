#pragma once
// Base of every simulated battle object. Objects join two process-wide registries when
// they are created, in creation order; the battle world steps snapshots of them in
// three phases (start, update, late) once per battle step, so the registration order
// is the order in which units act and draw from the battle's generator.

#include "engine/scene/Component.h"

#include <climits>
#include <cstdint>
#include <vector>

namespace Vek::Module::Battle {

class UnitAI;

// The late step of a battle object, run in the world's late phase; an object that has
// one joins the late registry as well.
class ILateUpdate {
public:
    virtual ~ILateUpdate() = default;
    virtual void DoLateUpdate() = 0;
};

class BaseAI : public Engine::Component {
public:
    static std::vector<BaseAI*> AllUnits;
    static std::vector<BaseAI*> AllLateUnits;
    // The objects of the world's snapshot enabled since the world last looked: it steps only
    // the enabled ones and learns here which to take in again. An object leaves it when freed.
    static std::vector<BaseAI*> Woken;

    ~BaseAI() override;

    int uniqueId = 0;
    bool startable = false;
    bool isStarted = false;
    bool isDestroyed = false;
    // The object's place in the world's snapshot, the order it steps in; -1 outside one.
    int stepOrder = -1;

    // Enables the component; one enabled during the start phase of a step, startable
    // and not started, starts at once.
    void enabled(bool on);
    bool enabled() const { return Enabled(); }

    // True for a missing object, one being destroyed or one flagged destroyed.
    static bool IsNothing(const BaseAI* object) {
        return object == nullptr || object->isDestroyed || object->IsDestroying();
    }
    // Flags every battle object on the scene object destroyed, so it counts as gone for
    // the rest of the step, and destroys them and the scene object.
    static void DestroyObjAndAIs(Engine::GameObject* object);
    // Counts the objects that joined or left the registries or were destroyed: a snapshot
    // taken at the same count, of registries of the same size, holds the same units.
    static std::uint64_t RegistryChanges() { return registryChanges_; }
    // Counts the times an object of the world's snapshot was enabled, disabled or woken: while
    // the count and the engine's destruction marks stand still, the units the world found
    // steppable still are, none was woken, and it need not ask them again.
    static std::uint64_t EnableChanges() { return enableChanges_; }
    // The wakes among them: each woken object was steppable as it woke.
    static std::uint64_t Wakes() { return wakes_; }

    // The simulation's hooks, in slot order.
    virtual bool isLogic() const { return true; }
    virtual void OnCreate() {}
    virtual void StartRoutine() { isStarted = true; }
    // The object's battle step; false for an object whose class has no step, which every
    // later step may pass over, and for one that dozed in it, which the steps may pass over
    // until it wakes.
    bool Step() {
        turn_ = stepOrder;
        DoUpdate();
        return !stepless_ && !dozing_;
    }
    bool HasStep() const { return !stepless_; }
    bool Dozing() const { return dozing_; }
    // Whether the object's late step dozes: the late phase passes over it until it wakes.
    bool LateDozing() const { return lateDozing_; }
    // What a dozing late step reads has changed: it runs again from its next turn on, in
    // this late phase already when that turn is still to come.
    void WakeLate() {
        if (!lateDozing_) return;
        lateDozing_ = false;
        ++lateWakes_;
    }
    // How many late steps have woken: a late phase that found every late step idle, with
    // none woken since (and nothing enabled), would find them so again.
    static std::uint64_t LateWakes() { return lateWakes_; }
    // The object's late step, or none. Whether its class has one is asked once, as it
    // registers: a cross-cast in every late phase cost a third of a headless battle.
    ILateUpdate* LateStep() const { return lateStep_; }
    // The object's step has work again: from its next turn on, in this step already when
    // that turn is still to come. One that is disabled now comes back once it is enabled.
    void Wake() {
        if (dozing_) WakeUp();
    }

    // The world's step count: a step counts from its update phase on, before any unit's turn in
    // it, and there the alarms set for it ring.
    static std::uint64_t StepCount() { return stepCount_; }
    static void BeginStep() {
        ++stepCount_;
        turn_ = -1;
        // Each wake takes its own alarm out.
        while (firstDue_ <= stepCount_) alarms_.back().object->Ring();
    }
    // The update phase has given every unit its turn in the step under way.
    static void EndTurns() { turn_ = INT_MAX; }
    // Whether the object's turn in the step under way (the last step, between steps) has come
    // and gone: what counts once a turn has to count this step or not.
    bool TurnPassed() const { return turn_ > stepOrder; }
    // The last step whose turn of this object has passed: what a count by turns has counted
    // up to, the step under way once its turn is over.
    std::uint64_t LastTurnStep() const { return StepCount() - (TurnPassed() ? 0 : 1); }
    // Wakes every object waiting for its alarm: something all of them read has changed (a
    // death, the clock's step, a piece of no unit moving). Each wakes as if its alarm had rung now.
    static void WakeSleepers();
    // Wakes the objects waiting for their alarm that read where `moved` stands (see
    // WatchesPlaceOf): a move on the board concerns only those.
    static void WakeSleepersWatching(const UnitAI& moved);
    // The alarms not rung yet.
    static std::size_t Alarms() { return alarms_.size(); }

    // The object as a battle unit, or none; the unit classes answer themselves.
    virtual UnitAI* AsUnit() { return nullptr; }
    virtual const UnitAI* AsUnit() const { return nullptr; }

protected:
    // Said from within the object's step: its next steps would do nothing until something
    // they read changes, and whatever changes it calls Wake. The world steps it no more
    // until then; a dozing object stepped all the same (by another stepper) just dozes again.
    void Doze() { dozing_ = true; }
    // Said from within the object's late step, as Doze is from its step: its next late steps
    // would do nothing until something they read changes, and whatever changes it calls
    // WakeLate.
    void DozeLate() { lateDozing_ = true; }
    // Said with Doze: the object wakes at the start of step `step`, unless something wakes it
    // before. One alarm per object; a wake, a disable or the object's end takes it out.
    void WakeAt(std::uint64_t step);
    // Called as a dozing object wakes, before anything it reads is changed further: what it
    // counted while it dozed is settled here.
    virtual void OnWake() {}
    // Whether the object, waiting for its alarm, reads where `moved` stands on the board: a
    // move of it wakes the object. One that does not say reads every place.
    virtual bool WatchesPlaceOf(const UnitAI& moved) const {
        (void)moved;
        return true;
    }

    // Registration: the unit id and the registries, then the creation hook.
    void Awake() override;
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() override;

private:
    // The step of a class that declares none. It is private so that no override can call
    // it: it runs only for an object none of whose classes steps, and it marks the object.
    virtual void DoUpdate() { stepless_ = true; }
    void WakeUp();
    void DropAlarm();
    void Ring();
    // Keeps firstDue_ to the alarm at the back.
    static void NoteFirstDue();

    struct Alarm {
        std::uint64_t step;
        BaseAI* object;
    };
    // The alarms in the order they ring, by step and then by when each was set, from the back:
    // the one to ring leaves from the back without moving the others.
    static inline std::vector<Alarm> alarms_;
    // The step of the alarm to ring next, beyond every step when none is set: most steps start
    // with none due, told without reading the alarms.
    static inline std::uint64_t firstDue_ = UINT64_MAX;
    static inline std::uint64_t stepCount_ = 0;
    // The snapshot place of the object whose turn it is; -1 before the update phase's first
    // turn, INT_MAX after its last.
    static inline int turn_ = INT_MAX;

    static inline std::uint64_t registryChanges_ = 0;
    static inline std::uint64_t enableChanges_ = 0;
    static inline std::uint64_t wakes_ = 0;
    static inline std::uint64_t lateWakes_ = 0;
    ILateUpdate* lateStep_ = nullptr;
    bool stepless_ = false;
    bool dozing_ = false;
    bool lateDozing_ = false;
    bool alarmed_ = false;
};

} // namespace Vek::Module::Battle
