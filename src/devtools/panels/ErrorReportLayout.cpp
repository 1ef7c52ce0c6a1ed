/*
 * Computes the box's sizes and positions as plain arithmetic from a measured text height and the
 * button height, without touching a widget.
 */
#include "devtools/panels/ErrorReportLayout.h"

#include <algorithm>

namespace Vek::Module::DevTools {

ErrorReportLayout LayOutErrorReport(const std::function<int(int width)>& heightAt, int buttonHeight) {
    ErrorReportLayout layout;
    layout.labelWidth = heightAt(500) > 100 ? 500 : 300;
    // Measuring last at the chosen width leaves a callback that resizes a real label at its final
    // width.
    layout.labelHeight = heightAt(layout.labelWidth);
    layout.areaHeight = std::min(layout.labelHeight, 300);
    layout.boxWidth = layout.labelWidth + 50;
    layout.boxHeight = layout.areaHeight + 30 + 50 + buttonHeight + 30;
    // Label height 200 and button 60 give boxHeight 370, areaY 185 - 100 - 30 = 55 and buttonY 55
    // - 100 - 30 - 50 = -125.
    layout.areaY = static_cast<float>(layout.boxHeight / 2) - layout.areaHeight / 2.0f - 30;
    layout.containerX = -layout.labelWidth / 2.0f;
    layout.containerY = layout.areaHeight / 2.0f;
    layout.buttonY = layout.areaY - layout.areaHeight / 2.0f - static_cast<float>(buttonHeight / 2) - 50;
    return layout;
}

} // namespace Vek::Module::DevTools
