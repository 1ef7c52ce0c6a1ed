#include "activities/shop/vip/VipWindows.h"

#include "activities/shop/vip/VIPPanel.h"
#include "activities/shop/vip/VIPTopupCell.h"
#include "activities/shop/vip/VipPlusBoxCell.h"
#include "engine/scene/GameObject.h"
#include "ui/template/TemplateComponents.h"

namespace Vek::Module::Vip {
namespace {

template <class T>
void Component(std::string fullName) {
    if (UI::FindTemplateComponent(fullName) == nullptr)
        UI::RegisterTemplateComponent(std::move(fullName),
                                      [](Engine::GameObject& node) { return node.AddComponent<T>(); });
}

} // namespace

void RegisterVipTemplateComponents() {
    Component<VIPPanel>("Vek.Module.Vip.VIPPanel");
    Component<VIPTopupCell>("Vek.Module.Vip.VIPTopupCell");
    Component<VipPlusBoxCell>("Vek.Module.Vip.VipPlusBoxCell");
}

} // namespace Vek::Module::Vip
