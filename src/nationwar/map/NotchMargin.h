#pragma once
// The margin the world's panels keep on screens with a notch: their own widget's left and
// right anchors move in by the screen manager's notch distance.

namespace Vek::Engine {
class UIWidget;
}

namespace Vek::Module::NationWar {

void AddNotchMargin(Engine::UIWidget& widget);

} // namespace Vek::Module::NationWar
