/*
 * Works directly on scene objects for the clash windows and keeps no state of its own. A null
 * object ends a helper early, while a missing Animator or Renderer component is added on the spot,
 * so a bare model can be passed in.
 */
#include "guild/clash/view/GuildPldViewKit.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Lightmaps.h"
#include "engine/ui/Material.h"
#include "engine/ui/Renderer.h"
#include "ui/template/TemplateComponents.h"
#include "ui/text/Localized.h"

#include <memory>
#include <vector>

namespace Vek::Module::GuildPlunder::Kit {
namespace {

constexpr float kStateSeconds = 1.f;
const Engine::Vector3 kFlagTurn{38.5f, 122.f, -42.f};
constexpr float kFlagScale = 250.f;

// States are registered, hashed and played by this full path, so PlayState has to use it for each
// of those steps.
std::string FullState(const std::string& state) { return "Base Layer." + state; }

} // namespace

using Utils::Text;

std::string Caption(int id, const std::string& value) { return Text(id) + value; }

void ApplyLightMaps(const Engine::GameObject* maps) {
    // An empty set installs nothing and leaves the maps in place as they are.
    if (!maps || maps->ChildCount() == 0) return;
    std::vector<std::string> textures;
    for (const Engine::GameObject* map : maps->Children()) textures.push_back(map->Name());
    Engine::LightmapSettings::Install(std::move(textures), Engine::LightmapsMode::NonDirectional);
}

void RemoveLightMaps() { Engine::LightmapSettings::Remove(); }

Engine::Animator* PlayState(Engine::GameObject* model, const std::string& state) {
    if (!model) return nullptr;
    auto* animator = model->GetComponent<Engine::Animator>();
    if (!animator) animator = model->AddComponent<Engine::Animator>();
    const int hash = Engine::Animator::StringToHash(FullState(state));
    // The state is added once per animator; later calls find its hash and only play it again.
    if (!animator->states.count(hash)) animator->AddState(FullState(state), kStateSeconds, true);
    animator->Play(hash);
    return animator;
}

Engine::GameObject* ShowOnly(Engine::GameObject* parent, int index) {
    if (!parent) return nullptr;
    Engine::GameObject* shown = nullptr;
    int k = 0;
    for (Engine::GameObject* child : parent->Children()) {
        child->SetActive(k == index);
        // The index is compared before k moves on, so index 0 means the first child; an index of
        // -1 hides them all.
        if (k++ == index) shown = child;
    }
    return shown;
}

void PutFlag(Engine::GameObject* flag, std::uint32_t faction, int quality, const FlagPlace& place) {
    if (!flag) return;
    auto* renderer = flag->GetComponent<Engine::Renderer>();
    if (!renderer) renderer = flag->AddComponent<Engine::Renderer>();
    // A material already on the renderer is reused, so its other settings survive the change of
    // texture.
    auto material = renderer->material() ? renderer->material() : std::make_shared<Engine::Material>();
    material->mainTexture(UI::TemplateTexture("Flag_" + std::to_string(faction)));
    renderer->material(material);
    if (Engine::GameObject* parent = flag->Parent()) parent->SetActive(true);
    flag->SetLocalPosition(quality == 2 ? place.onQuality2 : place.onOthers);
    flag->SetLocalEulerAngles(kFlagTurn);
    flag->SetLocalScale({kFlagScale, kFlagScale, kFlagScale});
}

} // namespace Vek::Module::GuildPlunder::Kit
