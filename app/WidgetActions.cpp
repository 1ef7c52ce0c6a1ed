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

namespace {

// The shown object at `path` below `from`. Where siblings share a name (a template and the
// copies made of it), the path goes through the shown ones.
Engine::GameObject* ShownBelow(const Engine::GameObject& from, std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    for (Engine::GameObject* child : from.Children()) {
        if (child->Name() != name || !child->ActiveInHierarchy()) continue;
        if (slash == std::string_view::npos) return child;
        if (Engine::GameObject* found = ShownBelow(*child, path.substr(slash + 1))) return found;
    }
    return nullptr;
}

} // namespace

Engine::GameObject* FindActive(const std::string& path) {
    Engine::GameObject* object = Engine::GameObject::Find(path);
    if (object && object->ActiveInHierarchy()) return object;
    // Windows sit deep below the UI root: a path may also start at any object, found
    // by its name wherever it is.
    const auto slash = path.find('/');
    if (slash == std::string::npos || slash == 0) return nullptr;
    Engine::GameObject* start = Engine::GameObject::Find(path.substr(0, slash));
    return start && start->ActiveInHierarchy() ? ShownBelow(*start, std::string_view(path).substr(slash + 1))
                                               : nullptr;
}

} // namespace Vek::App
