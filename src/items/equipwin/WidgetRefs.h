#pragma once
// Writes through the widget references the equipment windows keep: a reference whose
// widget is missing from the template (or already freed) is skipped.

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/UILabel.h"

#include <string>

namespace Vek::Module::Inventory {

inline void SetText(const Engine::Ref<Engine::UILabel>& label, const std::string& text) {
    if (Engine::UILabel* shown = label.Get()) shown->text(text);
}

inline void ShowObject(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* found = object.Get()) found->SetActive(shown);
}

} // namespace Vek::Module::Inventory
