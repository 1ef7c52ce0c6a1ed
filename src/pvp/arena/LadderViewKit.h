#pragma once
// The widget steps the arena and nobility windows repeat, on the descendant at `path`
// of `root`; a missing descendant is skipped.

#include "ui/text/Localized.h"

#include <functional>
#include <string>
#include <string_view>

namespace Vek::Engine {
class Component;
class GameObject;
} // namespace Vek::Engine

namespace Vek::Module::NationWar::LadderView {

using Utils::Text;
void SetLabel(Engine::GameObject* root, std::string_view path, std::string text);
void SetShown(Engine::GameObject* root, std::string_view path, bool shown);
void SetSprite(Engine::GameObject* root, std::string_view path, std::string sprite);
void OnClick(Engine::GameObject* root, std::string_view path, std::function<void()> action,
             Engine::Component* owner, const char* name);

} // namespace Vek::Module::NationWar::LadderView
