#include "widgets/controls/ListSupport.h"

#include "engine/log/EngineLog.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>

namespace Vek::Module::Widgets {

using Engine::GameObject;

void LogListError(std::string_view message) { Engine::EngineLog::Write(Engine::LogType::Error, message); }

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    const std::size_t angle = name.find('<');
    const std::size_t colon = name.rfind("::", angle == std::string::npos ? std::string::npos : angle);
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

GameObject* InstantiateUnder(const GameObject& prefab, GameObject* container) {
    GameObject* copy = Engine::Object::Instantiate(prefab, container);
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
    if (handles.empty() && cell->GetComponent<Engine::UICollider>())
        handles.push_back(cell->AddComponent<Engine::UIDragScrollView>());
    for (Engine::UIDragScrollView* handle : handles) handle->scrollView = view;
}

void DestroyChildren(GameObject* parent, const GameObject* keep) {
    if (!parent) return;
    for (GameObject* child : parent->Children()) {
        if (child == keep) continue;
        child->SetActive(false);
        Engine::Object::Destroy(child);
    }
}

} // namespace Vek::Module::Widgets
