#pragma once
// The receiver of the accessory unlock animation's steps. The equipment window shows the
// animation object, names itself the parent and plays the object's clip; the clip's
// steps, in order, start the show, hide the ready-to-unlock container, move the
// equipment block up, and end the show.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Vek::Module::Inventory {

class EquipmentView;

class AccessoryAnimation : public Engine::CloneableComponent<AccessoryAnimation> {
public:
    // When each step runs, in seconds from the clip's start; the end runs at its length.
    static constexpr float kStartAt = 0.05f, kNextAt = 0.3f, kMoveUpAt = 0.6f;

    AccessoryAnimation() = default;
    AccessoryAnimation(const AccessoryAnimation& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "AccessoryAnimation"; }

    Engine::Ref<EquipmentView> parentView;

    // Shows the object and plays its clip from the start for `parent`.
    void Begin(EquipmentView& parent);
    void PlayStart() {}
    void PlayNext();
    void PlayEQMoveUp();
    void PlayEnd();

protected:
    void Awake() override;
};

} // namespace Vek::Module::Inventory
