#pragma once
// Small helpers the guild windows share: finding a child by path, binding its click,
// setting its label and showing or hiding it.

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"

#include <functional>
#include <string>

namespace Vek::Module::Guild {

inline Engine::GameObject* ChildAt(const Engine::GameObject* root, std::string_view path) {
    return root ? root->FindChild(path) : nullptr;
}

inline void BindClick(Engine::GameObject* root, std::string_view path, std::function<void()> action,
                      Engine::Component* owner, const char* name) {
    if (Engine::GameObject* button = ChildAt(root, path))
        Engine::UIEventListener::Get(button)->onClick = {
            [action = std::move(action)](Engine::GameObject*) { action(); }, owner, name};
}

inline void SetLabel(Engine::GameObject* root, std::string_view path, std::string text) {
    if (Engine::GameObject* child = ChildAt(root, path))
        if (auto* label = child->GetComponent<Engine::UILabel>()) label->text(std::move(text));
}

inline void SetShown(Engine::GameObject* root, std::string_view path, bool shown) {
    if (Engine::GameObject* child = ChildAt(root, path)) child->SetActive(shown);
}

} // namespace Vek::Module::Guild
