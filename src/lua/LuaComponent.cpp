/*
 * Routes clicks on scene objects to script functions through a map keyed by object name. The
 * listener set on an object holds only a reference to this component and the name, and looks the
 * function up at each click. Removing an entry therefore silences the click although the listener
 * stays in place.
 */
#include "lua/LuaComponent.h"

#include "core/Debugger.h"
#include "engine/bundle/Bundle.h"
#include "engine/lua/LuaRef.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"

#include <stdexcept>

namespace Vek::Module {

LuaComponent::LuaComponent(const LuaComponent& other) : CloneableComponent(other), data(other.data) {}

void LuaComponent::OnInit(std::shared_ptr<Engine::Bundle> assets, std::string text) {
    bundle = std::move(assets);
    data = std::move(text);
}

Engine::Object* LuaComponent::LoadAsset(const std::string&) const { return nullptr; }

void LuaComponent::OnClick(Engine::GameObject*) const {}

void LuaComponent::OnClickEvent(Engine::GameObject*) const {}

void LuaComponent::AddClick(Engine::GameObject* go, FunctionPtr luafunc) {
    if (!go || !luafunc) return;
    const std::string name = go->Name();
    // The key is the name, not the object, so two objects of the same name cannot both be routed.
    if (buttons.count(name)) throw std::invalid_argument("a click of \"" + name + "\" is already routed");
    buttons[name] = std::move(luafunc);
    Engine::Ref<LuaComponent> self(this);
    Engine::UIEventListener::Get(go)->onClick =
        Engine::UIDelegate<Engine::GameObject*>([self, name](Engine::GameObject* clicked) {
            // The clicked object can outlive this component; the reference then gives null and the
            // click is dropped.
            LuaComponent* owner = self.Get();
            if (!owner) return;
            const auto it = owner->buttons.find(name);
            if (it == owner->buttons.end() || it->second->Disposed()) return;
            try {
                it->second->Call({Engine::LuaValue(Engine::LuaHostObject{clicked})});
            } catch (const std::exception& error) {
                Core::Debugger::LogError("LuaComponent click of " + name + ": " + error.what());
            }
        });
}

void LuaComponent::RemoveClick(Engine::GameObject* go) {
    if (!go) return;
    const auto it = buttons.find(go->Name());
    if (it == buttons.end()) return;
    // The function is disposed as well as forgotten, so anyone else sharing it can no longer use
    // it.
    it->second->Dispose();
    buttons.erase(it);
}

void LuaComponent::ClearClick() {
    for (auto& [name, function] : buttons) function->Dispose();
    buttons.clear();
}

void LuaComponent::OnDestroy() {
    if (bundle) {
        bundle->Close(true);
        bundle = nullptr;
    }
    ClearClick();
}

} // namespace Vek::Module
