/*
 * Adds the same notch distance to both side anchors; the sums accumulate, so a second call shifts
 * them again.
 */
#include "nationwar/map/NotchMargin.h"

#include "engine/ui/UIWidget.h"
#include "platform/ScreenManager.h"

namespace Vek::Module::NationWar {

void AddNotchMargin(Engine::UIWidget& widget) {
    widget.leftAnchor.absolute += Core::ScreenManager::IPhoneXDis;
    widget.rightAnchor.absolute += Core::ScreenManager::IPhoneXDis;
}

} // namespace Vek::Module::NationWar
