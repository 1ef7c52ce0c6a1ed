#include "activities/shop/events/WorshipWindows.h"

#include "activities/shop/events/WorshipBtn.h"
#include "activities/shop/events/WorshipItem.h"
#include "activities/shop/events/WorshipPanelView.h"
#include "engine/scene/GameObject.h"
#include "ui/template/TemplateComponents.h"

namespace Vek::Module::Worship {
namespace {

template <class T>
void Component(std::string fullName) {
    if (UI::FindTemplateComponent(fullName) == nullptr)
        UI::RegisterTemplateComponent(std::move(fullName),
                                      [](Engine::GameObject& node) { return node.AddComponent<T>(); });
}

} // namespace

void RegisterWorshipTemplateComponents() {
    Component<WorshipPanelView>("Vek.Module.Worship.WorshipPanelView");
    Component<WorshipItem>("Vek.Module.Worship.WorshipItem");
    Component<WorshipBtn>("Vek.Module.Worship.WorshipBtn");
}

} // namespace Vek::Module::Worship
