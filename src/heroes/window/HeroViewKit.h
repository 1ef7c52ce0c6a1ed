#pragma once
// Small helpers the hero views share: set a label's text, show or hide a child, make a
// child clickable, look up a text of the text table by number or key, and mark an
// element for the newbie guide.

#include "ui/text/Localized.h"

#include <functional>
#include <string>
#include <string_view>

namespace Vek::Engine {
class Component;
class GameObject;
} // namespace Vek::Engine

namespace Vek::Module::Hero {

void SetLabel(Engine::GameObject* root, std::string_view path, const std::string& text);
std::string LabelText(Engine::GameObject* root, std::string_view path);
void ShowChild(Engine::GameObject* root, std::string_view path, bool shown);
bool ChildShown(Engine::GameObject* root, std::string_view path);
// The click calls `action`; `owner` names the handler's component for the click log.
void OnClick(Engine::Component* owner, Engine::GameObject* root, std::string_view path,
             std::function<void()> action, const char* name);
using Utils::Text;
// Shows `tips` at `anchor`'s place in its parent's parent (its local position plus its
// parent's) moved by `offset`: the tooltips sit beside the cell they explain.
void ShowBeside(Engine::GameObject& tips, const Engine::GameObject& anchor, float offsetX, float offsetY);

} // namespace Vek::Module::Hero
