#include "items/horseview/HorseModel.h"

#include "core/Debugger.h"
#include "engine/bundle/Asset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "ui/template/WindowTemplateBuilder.h"
#include "widgets/icons/AssetLoad.h"

namespace Vek::Module::Horse {

void ShowHorseModel(Engine::GameObject* body, const std::string& avatar,
                    std::function<bool(const std::string& avatar)> wanted) {
    if (!body) return;
    for (Engine::GameObject* child : body->Children()) Engine::Object::Destroy(child);
    if (avatar.empty()) return;
    Engine::Ref<Engine::GameObject> parent(body);
    CommonUI::LoadWidgetAsset(
        avatar, true, [parent, avatar, want = std::move(wanted)](const std::string&, Engine::AssetPtr asset) {
            Engine::GameObject* alive = parent.Get();
            if (!alive || (want && !want(avatar))) return;
            const auto* bytes = dynamic_cast<const Engine::TextAsset*>(asset.get());
            std::string error = bytes ? "" : "no such asset";
            Engine::GameObject* model = bytes ? UI::BuildWindowTemplate(bytes->bytes(), &error) : nullptr;
            if (!model) {
                Core::Debugger::LogWarning("horse model " + avatar + ": " + error);
                return;
            }
            Engine::GameObject* shown = Engine::Object::Instantiate(*model, alive);
            Engine::Object::DestroyImmediate(model);
            shown->SetLocalPosition({0, 0, 0});
            shown->SetLocalScale({1, 1, 1});
            shown->SetActive(true);
            Core::Debugger::Log("horse model " + avatar + " shown");
        });
}

} // namespace Vek::Module::Horse
