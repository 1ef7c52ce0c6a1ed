#pragma once
// The small helpers the race windows share: labels, objects and click handlers found by
// path under a root.

#include <functional>
#include <string>
#include <string_view>

namespace Vek::Engine {
class GameObject;
class Component;
} // namespace Vek::Engine

namespace Vek::Module::HorseRacing::RaceView {

Engine::GameObject* Child(Engine::GameObject* root, std::string_view path);
void SetText(Engine::GameObject* root, std::string_view path, const std::string& text);
void SetShown(Engine::GameObject* root, std::string_view path, bool shown);
// The root itself for an empty path.
void OnClick(Engine::GameObject* root, std::string_view path, std::function<void()> action,
             Engine::Component* owner, const char* name);

} // namespace Vek::Module::HorseRacing::RaceView
