#pragma once
// Whole numbers that game components read from their template texts.

#include "ui/template/TemplateComponents.h"

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Widgets {

// The whole number of template text `key`, `fallback` when the text is absent, and
// `fallback` with a log line naming the node when it is no number.
int NumberText(const UI::TemplateTexts& texts, const char* key, int fallback, const Engine::GameObject& node);

} // namespace Vek::Module::Widgets
