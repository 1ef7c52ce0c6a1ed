/*
 * Connects the engine's component steps to the script functions held by a LuaViewBridge. Enable,
 * start and drag go through bridge(), which makes the bridge and runs the script file if that has
 * not happened yet; disable and destroy use only a bridge that exists. The path text therefore has
 * to be set before the first of those steps.
 */
#include "lua/LuaView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "lua/LuaComponent.h"
#include "lua/LuaPlayerRecords.h"
#include "ui/template/TemplateComponents.h"

namespace Vek::Module {

// Only the path is copied from the host part; the new instance starts with isAwake false and no
// bridge, and later runs the script file for itself.
LuaView::LuaView(const LuaView& other) : CloneableComponent(other) { luaFilePath = other.luaFilePath; }

void LuaView::Awake() {
    isAwake = true;
    // The toolkit reports drags on the object through its listener.
    if (Engine::GameObject* self = GetGameObject()) {
        Engine::UIEventListener::Get(self)->onDrag = Engine::UIDelegate<Engine::GameObject*, Engine::Vector2>(
            [this](Engine::GameObject*, Engine::Vector2) { bridge().OnDrag(); }, this, "OnDrag");
    }
}
void LuaView::OnEnable() { bridge().OnEnable(); }
void LuaView::Start() { bridge().Start(); }
void LuaView::OnDisable() {
    // Tests the pointer instead of calling bridge(), which would run the script file just to
    // disable it.
    if (_bridge) _bridge->OnDisable();
}
void LuaView::OnDestroy() { DestroyBridge(); }

LuaWindow::LuaWindow(const LuaWindow& other) : CloneableComponent(other) { luaFilePath = other.luaFilePath; }

void LuaWindow::Awake() { isAwake = true; }
void LuaWindow::OnEnable() { bridge().OnEnable(); }
void LuaWindow::Start() {
    // If no bridge exists yet, this call already runs the script's "Awake" and "Init"; the table's
    // functions are then known, so the next test can tell whether "InitOtherPlayer" is defined.
    LuaViewBridge& view = bridge();
    // The other-player panel opens its windows with the viewed player's record first;
    // any other opening hands nil.
    if (view.AttentionOtherPlayerData()) view.InitOtherPlayerData(OtherPlayerValue(parameters));
    view.Start();
}
void LuaWindow::OnDisable() {
    if (_bridge) _bridge->OnDisable();
}
void LuaWindow::OnDestroy() {
    // The bridge goes first, so the script's "OnDestroy" runs before the window's own destroy
    // step.
    DestroyBridge();
    Window::OnDestroy();
}

// The text is set after AddComponent, which works because neither Awake step reads the path. A
// template without the text leaves the field at its default, the empty string.
void RegisterLuaViewTemplates() {
    UI::RegisterTemplateComponentWithTexts(
        "Vek.Module.LuaView",
        [](Engine::GameObject& node, const UI::TemplateTexts& texts) -> Engine::Component* {
            auto* view = node.AddComponent<LuaView>();
            if (auto it = texts.find("luaFilePath"); it != texts.end()) view->luaFilePath = it->second;
            return view;
        });
    UI::RegisterTemplateComponentWithTexts(
        "Vek.Module.LuaWindow",
        [](Engine::GameObject& node, const UI::TemplateTexts& texts) -> Engine::Component* {
            auto* window = node.AddComponent<LuaWindow>();
            if (auto it = texts.find("luaFilePath"); it != texts.end()) window->luaFilePath = it->second;
            return window;
        });
    UI::RegisterTemplateComponentWithTexts(
        "Vek.Module.LuaComponent",
        [](Engine::GameObject& node, const UI::TemplateTexts& texts) -> Engine::Component* {
            auto* holder = node.AddComponent<LuaComponent>();
            if (auto it = texts.find("data"); it != texts.end()) holder->data = it->second;
            return holder;
        });
}

} // namespace Vek::Module
