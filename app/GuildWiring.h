#pragma once
// Plugs the guild into the client once the application context exists: the model's
// ports (system messages, windows, the stored announcement), the chat's guild group,
// the reconnect resynchronisation, the HUD's guild button and the guild windows'
// services, the guild war and the guild clash.

namespace Vek::Core {
class ModuleContext;
class PlatformManager;
class TimeManager;
} // namespace Vek::Core
namespace Vek::Module::Guild {
class GuildModel;
}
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
               Module::Chat::ChatService* chat, Core::TimeManager* time);

// The guild war: its service's ports, the guild model's feeds into it, the reconnect
// step, the stored announcement and the war windows' services.
void PlugGuildWar(Core::ModuleContext& context, Module::UI::UiWiring& ui, Module::Guild::GuildModel& guild,
                  Core::TimeManager* time);

// The guild clash: its service's windows and ports, its red point in the guild's and
// the camp map's, and the clash windows' services. After the guild war, whose item-get
// window it shares.
void PlugGuildClash(Core::ModuleContext& context, Module::UI::UiWiring& ui, Module::Guild::GuildModel& guild,
                    Core::TimeManager* time);

} // namespace Vek::App
