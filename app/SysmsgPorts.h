#pragma once
// The system-message steps feature windows take through their ports: show message `id`
// with its arguments, and ask question `id`, running `ok` once it is answered. And the
// login notice's collaborators.

#include <functional>
#include <string>
#include <vector>

#include <memory>

namespace Vek::Core {
class FlowWindows;
class IPreferences;
class PlatformManager;
} // namespace Vek::Core
namespace Vek::Engine {
class IHttpClient;
}
namespace Vek::Module::UI {
class IWindowTemplateSource;
}

namespace Vek::App {

void ShowSysmsg(int id, std::vector<std::string> args);
void AskSysmsg(int id, std::vector<std::string> args, std::function<void()> ok);

// The notice the login flow opens: the platform manager's panel, the local preferences,
// the device's permission check and the window manager. Unplug before they go.
void PlugSysmsgNotice(Core::PlatformManager* platform, Core::IPreferences* prefs);
void UnplugSysmsgNotice();

// The platform manager's announcement panel: the flow's notice panel, loaded from
// `templates` when it is asked for before the asset list, fetching through the client
// `http` answers at that time.
// Unplug before the windows and the templates go.
void PlugNoticePanel(Core::PlatformManager& platform, std::shared_ptr<Core::FlowWindows> windows,
                     Module::UI::IWindowTemplateSource& templates,
                     std::function<Engine::IHttpClient*()> http);
void UnplugNoticePanel(Core::PlatformManager& platform);

} // namespace Vek::App
