/*
 * Null-tolerant helpers that look up children and change widgets, so callers can pass on the
 * result of a failed lookup unchecked.
 */
#include "loginview/ViewParts.h"

#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <cmath>

namespace Vek::Core::ViewParts {

Engine::GameObject* Child(const Engine::GameObject* root, std::string_view path) {
    return root ? root->FindChild(path) : nullptr;
}

void OnClick(Engine::GameObject* button, std::function<void()> action, Engine::Component* owner,
             std::string method) {
    if (!button) return;
    // Assigning replaces the handler set before, so a button has one action from here.
    Engine::UIEventListener::Get(button)->onClick = Engine::UIDelegate<Engine::GameObject*>(
        [action = std::move(action)](Engine::GameObject*) { action(); }, owner, std::move(method));
}

void SetText(Engine::UILabel* label, const std::string& text) {
    if (label) label->text(text);
}

void SetActive(Engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SetActive(Engine::Component* component, bool active) {
    if (component) SetActive(component->GetGameObject(), active);
}

void SetBar(Engine::UIWidget* fill, int fullWidth, float fraction) {
    if (!fill) return;
    // NaN and infinity count as empty, because clamping NaN would pass it on to the rounding. The
    // width never drops below 1: of 200, 0.25 gives 50 and 0 gives 1.
    float clamped = std::clamp(std::isfinite(fraction) ? fraction : 0.f, 0.f, 1.f);
    fill->width(std::max(1, int(std::lround(fullWidth * clamped))));
}

} // namespace Vek::Core::ViewParts
