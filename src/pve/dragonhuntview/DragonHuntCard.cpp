#include "pve/dragonhuntview/DragonHuntCard.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Renderer.h"

#include <any>

namespace Vek::Module::DragonHunt {
namespace {

// Where each state's clip leads when it has played through: the flips end face up, the
// re-deal face down; the idle clips loop.
constexpr std::array<int, 6> kAfterClip{
    -1, -1, DragonHuntCard::FaceUp, DragonHuntCard::FaceUp, DragonHuntCard::FaceUp, DragonHuntCard::FaceDown};

} // namespace

std::vector<Engine::MaterialPtr> FacesOf(const std::vector<FaceMaterial>& list,
                                         std::string_view materialName) {
    std::vector<Engine::MaterialPtr> faces;
    if (materialName.empty()) return faces;
    const std::string wanted = "DH_" + std::string(materialName);
    for (const FaceMaterial& entry : list)
        if (entry.name == wanted && entry.material) faces.push_back(entry.material);
    return faces;
}

void DragonHuntCard::Awake() {
    Engine::GameObject* self = GetGameObject();
    EnsureMesh();
    for (std::size_t i = 0; i < kHooks.size(); ++i) {
        RegisterMessage(kHooks[i], [this, i](const std::any&) { PlayAnimation(static_cast<int>(i)); });
        Engine::GameObject* object = self->FindChild(kHooks[i]);
        auto* clip = object ? object->GetComponent<Engine::Animation>() : nullptr;
        if (!clip || kAfterClip[i] < 0) continue;
        clip->onClipEnd = [ref = Engine::Ref<DragonHuntCard>(this), next = kAfterClip[i]] {
            if (DragonHuntCard* card = ref.Get()) card->PlayAnimation(next);
        };
    }
}

void DragonHuntCard::PlayAnimation(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= kHooks.size()) return;
    state_ = index;
    Engine::GameObject* self = GetGameObject();
    for (std::size_t i = 0; i < kHooks.size(); ++i)
        if (Engine::GameObject* object = self->FindChild(kHooks[i]))
            object->SetActive(i == static_cast<std::size_t>(index));
    Engine::GameObject* shown = self->FindChild(kHooks[static_cast<std::size_t>(index)]);
    if (auto* clip = shown ? shown->GetComponent<Engine::Animation>() : nullptr) clip->Play();
}

void DragonHuntCard::EnsureMesh() {
    // A renderer of its own when the artwork brings none, on the face the artwork sizes to
    // the card where it has one. A card given its face before it ever woke (the showcase's,
    // filled while hidden) makes it then.
    Engine::GameObject* self = GetGameObject();
    if (!self->GetComponentsInChildren<Engine::Renderer>(true).empty()) return;
    Engine::GameObject* face = self->FindChild("face");
    (face ? face : self)->AddComponent<Engine::Renderer>();
}

void DragonHuntCard::SetMaterial(const std::vector<Engine::MaterialPtr>& materials) {
    if (materials.empty()) return;
    EnsureMesh();
    for (Engine::Renderer* renderer : GetGameObject()->GetComponentsInChildren<Engine::Renderer>(true))
        renderer->materials = materials;
}

void DragonHuntAnimator::Awake() {
    RegisterMessage("DHPopAnimator", [this](const std::any&) { DHPopAnimator(); });
    RegisterMessage("DHRefreshAnimator", [this](const std::any&) { DHRefreshAnimator(); });
    RegisterMessage("DHUIRefreshAnimator", [this](const std::any&) { DHUIRefreshAnimator(); });
}

} // namespace Vek::Module::DragonHunt
