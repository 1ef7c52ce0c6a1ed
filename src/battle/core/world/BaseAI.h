#pragma once
// Base of every simulated battle object. Objects join two process-wide registries when
// they are created, in creation order; the battle world steps snapshots of them in
// three phases (start, update, late) once per battle step, so the registration order
// is the order in which units act and draw from the battle's generator.

#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace Vek::Module::Battle {

class UnitAI;

class BaseAI : public Engine::Component {
public:
    static std::vector<BaseAI*> AllUnits;
    static std::vector<BaseAI*> AllLateUnits;

    ~BaseAI() override;

    int uniqueId = 0;
    bool startable = false;
    bool isStarted = false;
    bool isDestroyed = false;

    // Enables the component; one enabled during the start phase of a step, startable
    // and not started, starts at once.
    void enabled(bool on);
    bool enabled() const { return Enabled(); }

    // True for a missing object, one being destroyed or one flagged destroyed.
    static bool IsNothing(const BaseAI* object) {
        return object == nullptr || object->isDestroyed || object->IsDestroying();
    }
    // Counts the objects that joined or left the registries or were destroyed: a snapshot
    // taken at the same count, of registries of the same size, holds the same units.
    static std::uint64_t RegistryChanges() { return registryChanges_; }

    // The simulation's hooks, in slot order.
    virtual bool isLogic() const { return true; }
    virtual void OnCreate() {}
    virtual void StartRoutine() { isStarted = true; }
    virtual void DoUpdate() {}
    // Objects with a late step say so; they join the late registry as well.
    virtual bool HasLateUpdate() const { return false; }
    virtual void DoLateUpdate() {}
    // The object as a battle unit, or none; the unit classes answer themselves.
    virtual UnitAI* AsUnit() { return nullptr; }
    virtual const UnitAI* AsUnit() const { return nullptr; }

protected:
    // Registration: the unit id and the registries, then the creation hook.
    void Awake() override;
    void OnDestroy() override;

private:
    static inline std::uint64_t registryChanges_ = 0;
};

} // namespace Vek::Module::Battle
