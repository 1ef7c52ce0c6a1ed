/*
 * Ties the component names used in the VIP templates to the C++ classes behind them, which has to
 * happen before a template that uses one of the names is built.
 */
#include "activities/shop/vip/VipWindows.h"

#include "activities/shop/vip/VIPPanel.h"
#include "activities/shop/vip/VIPPrivilegeCell.h"
#include "activities/shop/vip/VIPTopupCell.h"
#include "activities/shop/vip/VipPlusBoxCell.h"
#include "engine/scene/GameObject.h"
#include "ui/template/SharedTemplateComponent.h"
#include "ui/template/TemplateComponents.h"
#include "widgets/controls/ColorEffect.h"

namespace Vek::Module::Vip {

void RegisterVipTemplateComponents() {
    // The string is the lookup key, so it must match the name the template carries, even if the
    // C++ class is renamed.
    UI::RegisterTemplateComponent<VIPPanel>("Vek.Module.Vip.VIPPanel");
    UI::RegisterTemplateComponent<VIPTopupCell>("Vek.Module.Vip.VIPTopupCell");
    UI::RegisterTemplateComponent<VIPPrivilegeCell>("Vek.Module.Vip.VIPPrivilegeCell");
    UI::RegisterTemplateComponent<VipPlusBoxCell>("Vek.Module.Vip.VipPlusBoxCell");
    // The boxes grey out with the shared colour effect, which other windows may register first.
    UI::RegisterSharedTemplateComponent<Widgets::ColorEffect>("Vek.Module.Widgets.ColorEffect");
}

} // namespace Vek::Module::Vip
