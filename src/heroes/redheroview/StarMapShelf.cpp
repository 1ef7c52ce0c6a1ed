/*
 * Keeps one map per layout template, makes it on the first Show and from then on just switches
 * which one is active. Load must come first, as it fills the template list that Show indexes.
 */
#include "heroes/redheroview/StarMapShelf.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Skybox.h"
#include "heroes/redheroview/StarMap.h"

#include <algorithm>

namespace Vek::Module::Hero {

void StarMapShelf::Load(Engine::GameObject* templates, MeasueContainer* fitter, Engine::GameObject* owner) {
    containerObjs = templates ? templates->Children() : std::vector<Engine::GameObject*>{};
    cContainers.assign(containerObjs.size(), nullptr);
    measueContainer = fitter;
    owner_ = owner;
}

ConstellationContainer* StarMapShelf::Show(int layout, Engine::GameObject* camera, int skyColour) {
    if (layout < 0 || static_cast<std::size_t>(layout) >= containerObjs.size()) return nullptr;
    const auto at = static_cast<std::size_t>(layout);
    if (!cContainers[at]) {
        Engine::GameObject* parent = measueContainer ? measueContainer->GetGameObject() : owner_;
        cContainers[at] =
            Engine::Object::Instantiate(*containerObjs[at], parent)->GetComponent<ConstellationContainer>();
        if (!cContainers[at]) return nullptr;
    }
    for (ConstellationContainer* map : cContainers)
        if (map) map->GetGameObject()->SetActive(map == cContainers[at]);
    cContainers[at]->mainCamera = camera;
    auto* sky = camera ? camera->GetComponent<Engine::Skybox>() : nullptr;
    // Colours outside the list use its ends: with three skies, 5 picks the last and -1 the first.
    if (sky && !skyboxM.empty())
        sky->material =
            skyboxM[std::min(static_cast<std::size_t>(std::max(skyColour, 0)), skyboxM.size() - 1)];
    // New maps are parented to the fitter when there is one, so scaling it sizes whichever map is
    // shown.
    if (measueContainer) measueContainer->ToMeasureScale();
    return cContainers[at];
}

} // namespace Vek::Module::Hero
