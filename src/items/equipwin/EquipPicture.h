#pragma once
// The full picture of a piece in the equipment windows and the signet effect over it.
// The picture is the texture widget (UIImage) of its node and loads by asset name; the
// effect is a signet row's effect template (Fx2 over a worn piece, Fx3 in the signet
// operation windows), built under the picture. Both take only the latest request: a
// picture or an effect that arrives for an older one is dropped.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <string>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Inventory {

class EquipmentItem;

// How a window places the signet effect.
struct SignetLook {
    float scale = 1.f;
    int queue = 3013;
    // Every render-queue component inside the effect takes the queue, not only its own.
    bool everyQueue = false;
};

// Loads `asset` into the texture widget of `picture` (nothing without one).
void ShowFullPicture(Engine::GameObject* picture, const std::string& asset);

// Keeps the one signet effect of its picture.
class SignetEffect : public Engine::CloneableComponent<SignetEffect> {
public:
    SignetEffect() = default;
    // A copy is a fresh picture: no effect of its own yet.
    SignetEffect(const SignetEffect& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "SignetEffect"; }

    // Destroys the effect shown and, when the piece has a signet level above 0, loads
    // its signet row's Fx2 effect in its place.
    static void Show(Engine::GameObject* picture, const EquipmentItem* item, SignetLook look);
    // Shows the effect template `effect` under `picture`, replacing another one; the same
    // effect already shown stays as it is, and an empty name takes the effect away.
    static void Keep(Engine::GameObject* picture, const std::string& effect, SignetLook look);

private:
    static SignetEffect& Of(Engine::GameObject& picture);
    void Replace(const std::string& effect, SignetLook look);

    Engine::Ref<Engine::GameObject> shown_;
    std::string effect_;
    unsigned request_ = 0;
};

} // namespace Vek::Module::Inventory
