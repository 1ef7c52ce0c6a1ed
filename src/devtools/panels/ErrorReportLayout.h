#pragma once
// Where the parts of the error message box go for a message: the text is laid out 300
// units wide unless it is taller than 100 units at 500, scrolls inside a text area of
// at most 300 units, and the box wraps the text area and the button with fixed margins.

#include <functional>

namespace Vek::Module::DevTools {

struct ErrorReportLayout {
    int labelWidth = 0, labelHeight = 0;
    int areaHeight = 0; // the clip region's height, centred on the text area
    int boxWidth = 0, boxHeight = 0;
    float areaY = 0;                      // the text area's local y
    float containerX = 0, containerY = 0; // the text container: the area's top-left
    float buttonY = 0;
};

// heightAt(width): the message label's height once laid out at that width.
ErrorReportLayout LayOutErrorReport(const std::function<int(int width)>& heightAt, int buttonHeight);

} // namespace Vek::Module::DevTools
