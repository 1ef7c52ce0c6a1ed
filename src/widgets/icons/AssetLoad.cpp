/*
 * Forwards widget asset requests to the toolkit's load hook, and builds on that to turn a loaded
 * text asset into a live object. Control leaves with the request and comes back in a callback, so
 * the parent is held through a reference that is checked again on arrival. The template is built
 * first, then cloned under the parent, and just the clone reaches the caller.
 */
#include "widgets/icons/AssetLoad.h"

#include "core/Debugger.h"
#include "engine/bundle/Asset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "ui/template/WindowTemplateBuilder.h"

namespace Vek::Module::CommonUI {

void LoadWidgetAsset(const std::string& name, bool isResourceAsync, Core::LoadCallback callback) {
    Engine::UIAssetLoad::Load(name, isResourceAsync, std::move(callback));
}

void LoadWidgetObject(Engine::GameObject* parent, const std::string& name,
                      std::function<void(Engine::GameObject* made)> made) {
    if (!parent) return;
    LoadWidgetAsset(name, true,
                    [holder = Engine::Ref<Engine::GameObject>(parent), name, done = std::move(made)](
                        const std::string&, Engine::AssetPtr asset) {
                        Engine::GameObject* alive = holder.Get();
                        if (!alive) return;
                        // The cast gives null for a missing asset and for one that is not a text
                        // asset, so both end in the same warning.
                        const auto* bytes = dynamic_cast<const Engine::TextAsset*>(asset.get());
                        std::string error = bytes ? "" : "no such asset";
                        Engine::GameObject* built =
                            bytes ? UI::BuildWindowTemplate(bytes->bytes(), &error) : nullptr;
                        if (!built) {
                            Core::Debugger::LogWarning("object " + name + ": " + error);
                            return;
                        }
                        Engine::GameObject* copy = Engine::Object::Instantiate(*built, alive);
                        // The built object is only the mould, so it can go once the copy exists
                        // and not before.
                        Engine::Object::DestroyImmediate(built);
                        copy->SetLocalPosition(Engine::Vector3::Zero());
                        copy->SetLocalScale(Engine::Vector3::One());
                        copy->SetActive(true);
                        if (done) done(copy);
                    });
}

} // namespace Vek::Module::CommonUI
