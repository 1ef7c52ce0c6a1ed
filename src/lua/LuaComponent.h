#pragma once
// A small component templates may carry to hold a text, an asset bundle and click
// functions of script code. Nothing in the client calls it and it is not exported to the
// scripts; its bundle is its own and is unloaded, with what was loaded from it, when the
// component goes. A copy takes the text only: the bundle and the click functions stay with
// the original.

#include "engine/scene/Component.h"

#include <map>
#include <memory>
#include <string>

namespace Vek::Engine {
class Bundle;
class GameObject;
class LuaFunction;
class Object;
} // namespace Vek::Engine

namespace Vek::Module {

class LuaComponent : public Engine::CloneableComponent<LuaComponent> {
public:
    using FunctionPtr = std::shared_ptr<Engine::LuaFunction>;

    LuaComponent() = default;
    LuaComponent(const LuaComponent& other);
    std::string_view TypeName() const override { return "LuaComponent"; }

    std::string data;
    std::shared_ptr<Engine::Bundle> bundle;
    // Click functions by the name of the clicked object.
    std::map<std::string, FunctionPtr> buttons;

    void OnInit(std::shared_ptr<Engine::Bundle> assets, std::string text);
    Engine::Object* LoadAsset(const std::string& name) const;
    void OnClick(Engine::GameObject* go) const;
    void OnClickEvent(Engine::GameObject* go) const;
    // Routes clicks on `go` to `luafunc`, called with `go`; nothing without either. A name
    // already routed is an error (std::invalid_argument) and changes nothing.
    void AddClick(Engine::GameObject* go, FunctionPtr luafunc);
    void RemoveClick(Engine::GameObject* go);
    void ClearClick();

protected:
    void OnDestroy() override;
};

} // namespace Vek::Module
