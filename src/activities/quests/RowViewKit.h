#pragma once
// Small helpers the activity windows share: labels and objects found by path under a
// root, click handlers, and the animation of a claimed row leaving its list (the row
// slides to x = -1200 while the rows after it rise by one row height after a pause).

#include <functional>
#include <string>
#include <string_view>

namespace Vek::Engine {
class GameObject;
class TweenPosition;
class Component;
} // namespace Vek::Engine

namespace Vek::Module::Activity::RowView {

constexpr float kSlideSeconds = 0.3f, kRiseDelay = 0.25f, kSlideOutX = -1200.f;

Engine::GameObject* Find(Engine::GameObject* root, std::string_view path);
void SetText(Engine::GameObject* root, std::string_view path, const std::string& text);
std::string Text(Engine::GameObject* root, std::string_view path);
void SetShown(Engine::GameObject* root, std::string_view path, bool shown);
void SetShown(Engine::GameObject* object, bool shown);
void SetSprite(Engine::GameObject* root, std::string_view path, const std::string& sprite);
// The picture at its size in the atlas (kept as it is when the atlas lacks it).
void SetSpriteAtNaturalSize(Engine::GameObject* root, std::string_view path, const std::string& sprite);
void OnClick(Engine::GameObject* root, std::string_view path, std::function<void()> action,
             Engine::Component* owner, const char* name);
// The claimed row's slide-out and a following row's rise; both restart from the start.
Engine::TweenPosition* PlayHide(Engine::GameObject* row);
Engine::TweenPosition* PlayMoveUp(Engine::GameObject* row, float rowHeight);
// Stops the row's move animation, if it has one.
void StopTween(Engine::GameObject* row);

} // namespace Vek::Module::Activity::RowView
