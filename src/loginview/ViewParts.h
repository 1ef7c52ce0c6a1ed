#pragma once
// Small steps every login screen repeats on its widgets: finding a named child's
// component, hooking a click, setting a text or an object's visibility. A missing
// child makes each step do nothing, so a template that lacks a part shows less
// instead of failing.

#include "engine/scene/GameObject.h"

#include <functional>
#include <string>
#include <string_view>

namespace Vek::Engine {
class UILabel;
class UISprite;
class UIWidget;
} // namespace Vek::Engine

namespace Vek::Core::ViewParts {

template <class T>
T* Find(const Engine::GameObject* root, std::string_view path) {
    return root ? root->GetComponentAt<T>(path) : nullptr;
}

Engine::GameObject* Child(const Engine::GameObject* root, std::string_view path);
// Runs `action` when the child is clicked (the click message the touch input and
// scripted input send); `owner` and `method` name the callback for the tools.
void OnClick(Engine::GameObject* button, std::function<void()> action, Engine::Component* owner,
             std::string method);
void SetText(Engine::UILabel* label, const std::string& text);
void SetActive(Engine::GameObject* object, bool active);
void SetActive(Engine::Component* component, bool active);
// A bar drawn as a left-pivoted sprite: its width becomes `fraction` of `fullWidth`.
void SetBar(Engine::UIWidget* fill, int fullWidth, float fraction);

} // namespace Vek::Core::ViewParts
