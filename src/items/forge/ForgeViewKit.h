#pragma once
// What the forge windows do to their layouts: show a child, set a label's text and let
// a freshly chosen icon grow in.

#include "ui/framework/MenuChangeVO.h"

#include <optional>
#include <string>
#include <string_view>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Forge {

void SetShown(Engine::GameObject* root, std::string_view path, bool shown);
void SetLabel(Engine::GameObject* root, std::string_view path, const std::string& text);
// The number an opener passed first (a tab or a mode), if any.
std::optional<int> FirstNumber(const UI::Parameters& parameters);
// Grows `object` from scale 0 to its full size.
void PopIn(Engine::GameObject* object);

} // namespace Vek::Module::Forge
