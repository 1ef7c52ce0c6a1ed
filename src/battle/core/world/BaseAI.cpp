#include "battle/core/world/BaseAI.h"

#include "battle/core/world/BattleUtility.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <iterator>
#include <typeinfo>

namespace Vek::Module::Battle {

std::vector<BaseAI*> BaseAI::AllUnits;
std::vector<BaseAI*> BaseAI::AllLateUnits;
std::vector<BaseAI*> BaseAI::Woken;

namespace {
void Unregister(std::vector<BaseAI*>& registry, const BaseAI* object) {
    registry.erase(std::remove(registry.begin(), registry.end(), object), registry.end());
}

// Whether objects of a class have a late step, asked once per class, by its type's record:
// the cast across the hierarchy was most of an object's registration, and a battle
// registers every cast it makes.
ILateUpdate* LateStepOf(BaseAI& object) {
    struct LateStepClass {
        const std::type_info* type;
        bool has;
    };
    thread_local std::vector<LateStepClass> classes;
    const std::type_info* type = &typeid(object);
    for (const LateStepClass& known : classes)
        if (known.type == type) return known.has ? dynamic_cast<ILateUpdate*>(&object) : nullptr;
    ILateUpdate* late = dynamic_cast<ILateUpdate*>(&object);
    classes.push_back({type, late != nullptr});
    return late;
}
} // namespace

BaseAI::~BaseAI() {
    // Registries never hold freed objects.
    ++registryChanges_;
    Unregister(AllUnits, this);
    Unregister(AllLateUnits, this);
    if (stepOrder >= 0) Unregister(Woken, this);
    DropAlarm();
}

void BaseAI::Awake() {
    uniqueId = BattleUtility::NextUID();
    ++registryChanges_;
    AllUnits.push_back(this);
    lateStep_ = LateStepOf(*this);
    if (lateStep_ != nullptr) AllLateUnits.push_back(this);
    OnCreate();
}

void BaseAI::OnEnable() {
    if (stepOrder < 0) return;
    ++enableChanges_;
    Woken.push_back(this);
}

void BaseAI::WakeUp() {
    dozing_ = false;
    DropAlarm();
    OnWake();
    // Taken in like an enabled object; a disabled one is taken in by its OnEnable.
    if (stepOrder < 0 || !IsActiveAndEnabled() || IsNothing(this)) return;
    ++enableChanges_;
    ++wakes_;
    Woken.push_back(this);
}

void BaseAI::WakeAt(std::uint64_t step) {
    DropAlarm();
    // After those of later steps and before those of the same step or an earlier one: an alarm
    // set later rings after those set before it for the same step.
    const auto at = std::partition_point(alarms_.begin(), alarms_.end(),
                                         [step](const Alarm& alarm) { return alarm.step > step; });
    alarms_.insert(at, {step, this});
    alarmed_ = true;
    NoteFirstDue();
}

void BaseAI::DropAlarm() {
    if (!alarmed_) return;
    alarmed_ = false;
    // Most alarms are dropped as they ring, from the back.
    const auto at =
        std::find_if(alarms_.rbegin(), alarms_.rend(), [this](const Alarm& a) { return a.object == this; });
    alarms_.erase(std::next(at).base());
    NoteFirstDue();
}

void BaseAI::NoteFirstDue() { firstDue_ = alarms_.empty() ? UINT64_MAX : alarms_.back().step; }

void BaseAI::WakeSleepers() {
    while (!alarms_.empty()) alarms_.back().object->Ring();
}

void BaseAI::WakeSleepersWatching(const UnitAI& moved) {
    // In the order WakeSleepers rings them, counted from the back; a ring takes its own alarm
    // out, and the count from the back of those still to ask stays.
    for (std::size_t passed = 0; passed < alarms_.size();) {
        if (BaseAI* object = alarms_[alarms_.size() - 1 - passed].object; object->WatchesPlaceOf(moved))
            object->Ring();
        else
            ++passed;
    }
}

void BaseAI::Ring() {
    DropAlarm();
    Wake();
}

void BaseAI::OnDisable() {
    if (stepOrder >= 0) ++enableChanges_;
    // A disabled object takes no turns: what it counts by turns for its alarm stops here. One
    // on its way out settles nothing: the objects beside it may be gone already.
    if (alarmed_ && !IsNothing(this)) Ring();
}

void BaseAI::OnDestroy() {
    ++registryChanges_;
    isDestroyed = true;
}

void BaseAI::DestroyObjAndAIs(Engine::GameObject* object) {
    for (BaseAI* part : object->GetComponents<BaseAI>()) {
        part->isDestroyed = true;
        Engine::Object::Destroy(part);
    }
    Engine::Object::Destroy(object);
}

void BaseAI::enabled(bool on) {
    const bool was = Enabled();
    SetEnabled(on);
    if (on && !was && BattleUtility::LifeCirclePhase == BattleUtility::StartPhase && startable && !isStarted)
        StartRoutine();
}

} // namespace Vek::Module::Battle
