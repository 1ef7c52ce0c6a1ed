#pragma once
// Writes through the widget references the equipment windows keep: a reference whose
// widget is missing from the template (or already freed) is skipped; and places a caption
// after the number it names.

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

// Moves `caption` so that its left edge sits `gap` units right of the end of `number`,
// whatever the two labels' pivots.
inline void PlaceAfter(const Engine::UILabel& number, Engine::UILabel& caption, float gap) {
    const float end = number.GetGameObject()->LocalPosition().x +
                      (1.f - Engine::PivotOffset(number.pivot()).x) * static_cast<float>(number.width());
    Engine::Vector3 at = caption.GetGameObject()->LocalPosition();
    at.x = end + gap + Engine::PivotOffset(caption.pivot()).x * static_cast<float>(caption.width());
    caption.GetGameObject()->SetLocalPosition(at);
}

} // namespace Vek::Module::Inventory
