#pragma once
// The look of a nation-war button that can be unusable: its colour normal or gray, its
// caption in the usable colours (colour id 0, gradient id 1) or the gray ones (colour
// id 8, gradient id 0). Either part may be absent.

namespace Vek::Module::Widgets {
class ColorEffect;
}

namespace Vek::Module::CommonUI {
class UIColorLabel;
}

namespace Vek::Module::NationWar {

void SetButtonLook(Widgets::ColorEffect* colour, CommonUI::UIColorLabel* caption, bool usable);

} // namespace Vek::Module::NationWar
