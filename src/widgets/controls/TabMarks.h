#pragma once
// The selected look of a plain strip of tabs named "Tab0", "Tab1", ...: each tab may
// carry a "Selected" child, the look the layout gives the chosen tab, shown on the
// selected tab only.

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Widgets {

void MarkSelectedTab(Engine::GameObject* strip, int selected);

} // namespace Vek::Module::Widgets
