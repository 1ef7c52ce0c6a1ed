/*
 * Builds a horse's figure under a window's container and drives its animator. The loader delivers
 * the figure to a callback, which names and places it before handing it to the caller's `arrived`,
 * so that is the place to start a state with PlayHorseState. ClearHorseModels empties the
 * container again.
 */
#include "activities/shop/race/RaceHorseModel.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Animation.h"
#include "widgets/icons/AssetLoad.h"

namespace Vek::Module::HorseRacing {
namespace {

constexpr float kStateSeconds = 1.f;

} // namespace

std::string HorseModelName(int modelId) { return "HRace_" + std::to_string(modelId); }

void ClearHorseModels(Engine::GameObject* container) {
    if (!container) return;
    for (Engine::GameObject* child : container->Children()) Engine::Object::Destroy(child);
}

void LoadHorseModel(Engine::GameObject* container, int modelId, const ModelPlacement& place,
                    std::function<void(Engine::GameObject* model)> arrived) {
    // `modelId` and `place` are captured by value: the callback can run after this call has
    // returned, when the caller's reference may be gone.
    CommonUI::LoadWidgetObject(container, HorseModelName(modelId),
                               [modelId, place, done = std::move(arrived)](Engine::GameObject* model) {
                                   model->SetName(std::to_string(modelId));
                                   model->SetLocalPosition(place.position);
                                   model->SetLocalEulerAngles(place.euler);
                                   model->SetLocalScale({place.scale, place.scale, place.scale});
                                   if (done) done(model);
                               });
}

Engine::Animator* PlayHorseState(Engine::GameObject* model, std::string_view state) {
    if (!model) return nullptr;
    auto* animator = model->GetComponent<Engine::Animator>();
    if (!animator) animator = model->AddComponent<Engine::Animator>();
    // States are keyed by the hash of the full path, so "run" becomes "Base Layer.run". AddState
    // and Play have to agree on that string.
    const std::string path = "Base Layer." + std::string(state);
    const int hash = Engine::Animator::StringToHash(path);
    // A state is added once per animator; later calls find its hash and go straight to Play.
    if (!animator->states.count(hash)) animator->AddState(path, kStateSeconds, true);
    animator->Play(hash);
    return animator;
}

} // namespace Vek::Module::HorseRacing
