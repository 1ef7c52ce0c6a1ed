#pragma once
// Plugs the guild into the client once the application context exists: the model's
// ports (system messages, windows, the stored announcement), the chat's guild group,
// the reconnect resynchronisation, the HUD's guild button and the guild windows'
// services.

namespace Vek::Core {
class ModuleContext;
class PlatformManager;
} // namespace Vek::Core
namespace Vek::Module::UI {
class UiWiring;
}
namespace Vek::Module::Chat {
class ChatService;
}
namespace Vek::Module::Harmony {
class HarmonyService;
}

namespace Vek::App {

// The configuration tables and the window classes; before the context is made.
void RegisterGuildParts();

void PlugGuild(Core::ModuleContext& context, Module::UI::UiWiring& ui, Core::PlatformManager* platform,
               Module::Chat::ChatService* chat);

} // namespace Vek::App
