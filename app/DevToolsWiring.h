#pragma once
// Plugs the developer tools into the client: the developer panel's template parts, the
// ports of its command rows (game-master commands, the local daily reset, the other
// player, system messages, the word filter, replays) and the HUD control's way to the
// panel, which is built from its template under the UI root on first use.

namespace Vek::Core {
class AssetManager;
class ModuleContext;
class PacketManager;
class IPreferences;
class TimeManager;
class PlatformManager;
} // namespace Vek::Core
namespace Vek::Engine {
class GameObject;
}
namespace Vek::Module::UI {
class UiWiring;
}

namespace Vek::App {

// The template components; before the context is made.
void RegisterDevToolParts();

struct DevToolsWiringInputs {
    Core::PacketManager* packets = nullptr;
    Core::TimeManager* time = nullptr;
    Core::PlatformManager* platform = nullptr;
    Core::AssetManager* assets = nullptr;
    Core::IPreferences* prefs = nullptr;
    Engine::GameObject* uiRoot = nullptr;
};

void PlugDevTools(Core::ModuleContext& context, Module::UI::UiWiring& ui, const DevToolsWiringInputs& inputs);

} // namespace Vek::App
