#include "WidgetActions.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIScrollView.h"

namespace Vek::App {

bool ClickObject(Engine::GameObject& object) {
    object.SendMessage("OnPress", true);
    object.SendMessage("OnPress", false);
    return object.SendMessage("OnClick") > 0;
}

bool TypeInto(Engine::GameObject& object, const std::string& text) {
    auto* input = object.GetComponent<Engine::UIInput>();
    if (!input) return false;
    input->isSelected(true);
    input->value(std::string());
    input->Insert(text);
    return true;
}

bool DragObject(Engine::GameObject& object, float upward) {
    if (auto* scroll = object.GetComponent<Engine::UIScrollView>()) {
        scroll->Press(true);
        scroll->Drag({0, upward});
        scroll->Press(false);
        return true;
    }
    object.SendMessage("OnPress", true);
    const bool taken = object.SendMessage("OnDrag", Engine::Vector2{0, upward}) > 0;
    object.SendMessage("OnPress", false);
    return taken;
}

Engine::GameObject* FindActive(const std::string& path) {
    Engine::GameObject* object = Engine::GameObject::Find(path);
    // Windows sit deep below the UI root: a path may also start at any object, found
    // by its name wherever it is.
    if (const auto slash = path.find('/'); !object && slash != std::string::npos && slash > 0) {
        if (Engine::GameObject* start = Engine::GameObject::Find(path.substr(0, slash)))
            object = start->FindChild(path.substr(slash + 1));
    }
    return object && object->ActiveInHierarchy() ? object : nullptr;
}

} // namespace Vek::App
