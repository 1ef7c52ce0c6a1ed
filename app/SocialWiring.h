#pragma once
// Plugs the leaderboard and the other-player panel into the client: the leaderboard's
// model and windows, and the other-player service, which becomes the one way of the
// chat lines, the private-chat panel, the leaderboard rows and the guild members to
// another player's panel.

namespace Vek::Core {
class ModuleContext;
class PacketManager;
} // namespace Vek::Core
namespace Vek::Module::UI {
class UiWiring;
}
namespace Vek::Module::Chat {
class ChatService;
}

namespace Vek::App {

// The window classes; before the context is made.
void RegisterSocialParts();

// After the guild is plugged (the guild windows' player port is set here).
void PlugOtherPlayers(Core::ModuleContext& context, Module::UI::UiWiring& ui, Core::PacketManager* packets,
                      Module::Chat::ChatService* chat);

} // namespace Vek::App
