#pragma once
// The parts of the game flow that live in the context's services: the game logout's
// steps on the player's records, the text helpers and the script interpreter, and the
// error states' texts. Called once the context has made its services.

namespace Vek::Engine {
class InjectionBinder;
}
namespace Vek::Core {
class PlatformManager;
}

namespace Vek::App {

void PlugLogoutSteps(Engine::InjectionBinder& binder);
// The flow's error texts come from the text table, through the context's single ErrorCode,
// whose channel id the platform manager keeps.
void PlugErrorTexts(Engine::InjectionBinder& binder, Core::PlatformManager* platform);
// Until then, from the flow's first state on, they come from the text table (which ships
// with the client) through an ErrorCode of the flow's own.
void PlugStartupErrorTexts();

} // namespace Vek::App
