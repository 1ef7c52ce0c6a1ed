#pragma once
// The crawler's settings as a scene (a window template) writes them: text properties
// named like the fields ("RecursiveDepth": "1", "Screenshot": "false"). A value that does
// not read as its field's type is logged and the field keeps its default.

#include "ui/template/TemplateComponents.h"

namespace Vek::Module::DevTools {

class AutoGuideImperial;

void ApplyGuideSettings(AutoGuideImperial& crawler, const UI::TemplateTexts& texts);

} // namespace Vek::Module::DevTools
