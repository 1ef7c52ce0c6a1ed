#pragma once
// The screen manager on the scene root: this machine's screen, the SDK's exit dialog and
// floating tool bar through the platform manager, and the quit alert in the flow's alert
// window once that exists.

namespace Vek::Engine {
class GameObject;
}
namespace Vek::Core {
class PlatformManager;
class ScreenManager;
} // namespace Vek::Core
namespace Vek::Module::Sysmsg {
class AlertWithButtonView;
}

namespace Vek::App {

void AddScreenManager(Engine::GameObject& root, Core::PlatformManager& platform, bool notchedScreen);
// The back key's quit alert: text 0 with a cancel button; confirming quits.
void WireQuitAlert(Core::ScreenManager& screen, Module::Sysmsg::AlertWithButtonView& alert);

} // namespace Vek::App
