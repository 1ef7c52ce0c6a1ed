/*
 * Runs a card's look as a small state machine. PlayAnimation shows one state object and starts its
 * clip, and the end handler set up in Awake calls PlayAnimation again with the idle state that
 * follows. Messages named like kHooks enter by the same method. Faces come separately: FacesOf
 * picks materials by name and SetMaterial puts them on the renderers, with FindParts run first on
 * either path.
 */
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
    // The name must match exactly: "Fire" finds each entry called "DH_Fire", in list order, and
    // none called "DH_Fire2".
    const std::string wanted = "DH_" + std::string(materialName);
    for (const FaceMaterial& entry : list)
        if (entry.name == wanted && entry.material) faces.push_back(entry.material);
    return faces;
}

std::vector<Engine::Renderer*> CardMeshes(Engine::GameObject& card) {
    std::vector<Engine::Renderer*> meshes = card.GetComponentsInChildren<Engine::Renderer>(true);
    if (!meshes.empty()) return meshes;
    Engine::GameObject* face = card.FindChild("face");
    // The added renderer is found by the search above on the next call, so a card does not gather
    // a second one.
    return {(face ? face : &card)->AddComponent<Engine::Renderer>()};
}

void DragonHuntCard::FindParts() {
    // A card given its face before it ever woke (one dealt while its board is hidden)
    // finds its parts then.
    if (found_) return;
    found_ = true;
    Engine::GameObject* self = GetGameObject();
    for (std::size_t i = 0; i < kHooks.size(); ++i) animationObjs[i] = self->FindChild(kHooks[i]);
    skMeshRs = CardMeshes(*self);
}

void DragonHuntCard::Awake() {
    FindParts();
    for (std::size_t i = 0; i < kHooks.size(); ++i) {
        RegisterMessage(kHooks[i], [this, i](const std::any&) { PlayAnimation(static_cast<int>(i)); });
        auto* clip = animationObjs[i] ? animationObjs[i]->GetComponent<Engine::Animation>() : nullptr;
        // The idle states carry -1 and get no end handler, while Redeal (5), for example, leads to
        // FaceDown (1).
        if (!clip || kAfterClip[i] < 0) continue;
        clip->onClipEnd = [ref = Engine::Ref<DragonHuntCard>(this), next = kAfterClip[i]] {
            if (DragonHuntCard* card = ref.Get()) card->PlayAnimation(next);
        };
    }
}

void DragonHuntCard::PlayAnimation(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= kHooks.size()) return;
    FindParts();
    // The state is recorded even when its object is missing, so state() stays right on a card
    // without artwork.
    state_ = index;
    for (std::size_t i = 0; i < animationObjs.size(); ++i)
        if (animationObjs[i]) animationObjs[i]->SetActive(i == static_cast<std::size_t>(index));
    Engine::GameObject* shown = animationObjs[static_cast<std::size_t>(index)];
    if (auto* clip = shown ? shown->GetComponent<Engine::Animation>() : nullptr) clip->Play();
}

void DragonHuntCard::SetMaterial(const std::vector<Engine::MaterialPtr>& materials) {
    if (materials.empty()) return;
    FindParts();
    // The renderers share the material objects, so changing one material changes every card that
    // shows it.
    for (Engine::Renderer* renderer : skMeshRs) renderer->materials = materials;
}

void DragonHuntAnimator::Awake() {
    RegisterMessage("DHPopAnimator", [this](const std::any&) { DHPopAnimator(); });
    RegisterMessage("DHRefreshAnimator", [this](const std::any&) { DHRefreshAnimator(); });
    RegisterMessage("DHUIRefreshAnimator", [this](const std::any&) { DHUIRefreshAnimator(); });
}

} // namespace Vek::Module::DragonHunt
