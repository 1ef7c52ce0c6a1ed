/*
 * Shared steps for filling and clearing lists of copied cells. InstantiateUnder and AddChildCopy
 * make a cell, DragScrollOnto ties it to the list's scroll view, and DestroyChildren clears a
 * container before a rebuild. NumberedChildren instead collects parts a template already holds.
 * The functions keep no state between calls.
 */
#include "widgets/controls/ListSupport.h"

#include "engine/log/EngineLog.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"

#include <cxxabi.h>
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <deque>
#include <memory>

namespace Vek::Module::Widgets {

using Engine::GameObject;

void LogListError(std::string_view message) { Engine::EngineLog::Write(Engine::LogType::Error, message); }

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so the pointer frees it with std::free. If
    // demangling fails, the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    const std::size_t angle = name.find('<');
    // The search for "::" starts at the first angle bracket and runs backwards, so namespaces
    // inside template arguments do not count: "A::Cell<B::Item>" gives "Cell<B::Item>".
    const std::size_t colon = name.rfind("::", angle == std::string::npos ? std::string::npos : angle);
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

GameObject* InstantiateUnder(const GameObject& prefab, GameObject* container) {
    GameObject* copy = Engine::Object::Instantiate(prefab, container);
    // A template scaled to 0.8 inside this container gives copies at 0.8; one kept elsewhere gives
    // copies at 1.
    copy->SetLocalScale(prefab.Parent() == container ? prefab.LocalScale() : Engine::Vector3::One());
    return copy;
}

GameObject* AddChildCopy(const GameObject& prefab, GameObject* parent) {
    GameObject* copy = Engine::Object::Instantiate(prefab, parent);
    copy->SetLocalPosition(Engine::Vector3::Zero());
    copy->SetLocalEulerAngles(Engine::Vector3::Zero());
    copy->SetLocalScale(Engine::Vector3::One());
    if (parent) copy->SetLayer(parent->Layer());
    return copy;
}

Engine::Vector2 ListViewSize(const GameObject* view) {
    if (!view) return {};
    // The panel is asked first, so an object with both panel and widget reports the clip region's
    // width and height.
    if (const auto* panel = view->GetComponent<Engine::UIPanel>())
        return {panel->baseClipRegion.z, panel->baseClipRegion.w};
    const auto* widget = view->GetComponent<Engine::UIWidget>();
    return widget ? Engine::Vector2{static_cast<float>(widget->width()), static_cast<float>(widget->height())}
                  : Engine::Vector2{};
}

void DragScrollOnto(GameObject* cell, Engine::UIScrollView* view) {
    if (!cell || !view) return;
    std::vector<Engine::UIDragScrollView*> handles =
        cell->GetComponentsInChildren<Engine::UIDragScrollView>(true);
    // A handle is added only when the whole cell has none, and only if the cell's own object has a
    // collider; a collider on a child does not count.
    if (handles.empty() && cell->GetComponent<Engine::UICollider>())
        handles.push_back(cell->AddComponent<Engine::UIDragScrollView>());
    for (Engine::UIDragScrollView* handle : handles) handle->scrollView = view;
}

// `keep` is compared with direct children only; a template nested deeper goes with the child that
// holds it.
void DestroyChildren(GameObject* parent, const GameObject* keep) {
    if (!parent) return;
    for (GameObject* child : parent->Children()) {
        if (child == keep) continue;
        child->SetActive(false);
        Engine::Object::Destroy(child);
    }
}

std::vector<NumberedChild> NumberedChildren(const GameObject* parent, std::string_view prefix) {
    std::vector<NumberedChild> numbered;
    if (!parent) return numbered;
    // Breadth first, so that a part held in a layout object is found as well, and the
    // shallowest of two parts of one number is the one kept.
    std::deque<GameObject*> open;
    for (GameObject* child : parent->Children()) open.push_back(child);
    while (!open.empty()) {
        GameObject* at = open.front();
        open.pop_front();
        // Children are queued before the name is tested, so parts below an object with an
        // unrelated name are still reached.
        for (GameObject* child : at->Children()) open.push_back(child);
        const std::string_view name = at->Name();
        if (!name.starts_with(prefix) || name.size() == prefix.size()) continue;
        std::size_t index = 0;
        const char* last = name.data() + name.size();
        const auto [end, error] = std::from_chars(name.data() + prefix.size(), last, index);
        // The rest of the name has to be a number in full: "cell1a" and "cell-1" are passed over,
        // as is a number too large for the index. "cell01" reads as 1 and so counts as a duplicate
        // of "cell1".
        if (error != std::errc{} || end != last) continue;
        const bool known = std::any_of(numbered.begin(), numbered.end(),
                                       [index](const NumberedChild& part) { return part.index == index; });
        if (!known) numbered.push_back({index, at});
    }
    // The order is that of the search, not of the numbers: siblings "cell2" and "cell0" come back
    // as 2, 0.
    return numbered;
}

} // namespace Vek::Module::Widgets
