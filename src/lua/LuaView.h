#pragma once
// The two components that carry a view script, set on templates with its path
// ("luaFilePath"): LuaView for a part of a screen, LuaWindow for a window of the window
// manager (the menu rows marked isLua, built from "<template>_prefab_LUA"). Both hand
// everything to a LuaViewBridge, made when first needed (at the latest when the component
// is first enabled).

#include "engine/scene/Component.h"
#include "lua/LuaViewBridge.h"
#include "ui/framework/Window.h"

#include <memory>
#include <string>

namespace Vek::Module {

// The forwarding both components offer the scripts.
template <class Owner>
class LuaViewHost {
public:
    std::string luaFilePath;
    bool isAwake = false;

    LuaViewBridge& bridge() {
        if (!_bridge) {
            _bridge = std::make_unique<LuaViewBridge>();
            _bridge->Awake(static_cast<Owner*>(this)->GetGameObject(), luaFilePath);
        }
        return *_bridge;
    }
    bool HasBridge() const { return _bridge != nullptr; }
    // A script may clean the view early; the component's own destroy does the same.
    void DestroyBridge() {
        if (!_bridge) return;
        _bridge->clean();
        _bridge.reset();
    }

protected:
    std::unique_ptr<LuaViewBridge> _bridge;
};

class LuaView : public Engine::CloneableComponent<LuaView>, public LuaViewHost<LuaView> {
public:
    LuaView() = default;
    // An instance takes the template's script path, not its bridge.
    LuaView(const LuaView& other);
    std::string_view TypeName() const override { return "LuaView"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
};

class LuaWindow : public Engine::CloneableComponent<LuaWindow, UI::Window>, public LuaViewHost<LuaWindow> {
public:
    LuaWindow() = default;
    LuaWindow(const LuaWindow& other);
    std::string_view TypeName() const override { return "LuaWindow"; }

protected:
    // Its own wake, enable, start and disable steps replace the window's; the window's
    // destroy step still runs after the bridge is cleaned.
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
};

// The template classes "Vek.Module.LuaView" and "Vek.Module.LuaWindow", with their
// "luaFilePath" text, and "Vek.Module.LuaComponent" with its "data" text.
void RegisterLuaViewTemplates();

} // namespace Vek::Module
