/*
 * Ties the equipment window's C++ classes to the names its template uses, and the signet service
 * to its name in a type registry. Each template call passes a type and a full dotted name, nothing
 * else, so the functions hold no state of their own. Components of the CommonUI and Widgets
 * modules go through the shared registration, those of Inventory and Signet through the plain one.
 * The second function works on the registry its caller hands in and keeps no reference to it.
 */
#include "items/equipwin/EquipWindows.h"

#include "core/InjectItemAttribute.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "items/equipwin/AccessoryAnimation.h"
#include "items/equipwin/AccessoryEnh.h"
#include "items/equipwin/AccessoryProp.h"
#include "items/equipwin/AccessoryTemper.h"
#include "items/equipwin/AccessoryTemperedView.h"
#include "items/equipwin/BaseEquipPage.h"
#include "items/equipwin/EquipAwakeForge.h"
#include "items/equipwin/EquipEnh.h"
#include "items/equipwin/EquipIcon.h"
#include "items/equipwin/EquipProp.h"
#include "items/equipwin/EquipSelectView.h"
#include "items/equipwin/EquipTemperTab.h"
#include "items/equipwin/EquipTemperedProp.h"
#include "items/equipwin/EquipTemperedView.h"
#include "items/equipwin/EquipmentDescription.h"
#include "items/equipwin/EquipmentEvolveView.h"
#include "items/equipwin/EquipmentInfo.h"
#include "items/equipwin/EquipmentView.h"
#include "items/equipwin/EquipmentWrapper.h"
#include "items/equipwin/GemSelectView.h"
#include "items/equipwin/HSAEffectController.h"
#include "items/equipwin/JewelIcon.h"
#include "items/equipwin/JewelMainIcon.h"
#include "items/equipwin/JewelMountView.h"
#include "items/equipwin/OpenTemperView.h"
#include "items/equipwin/SignetManager.h"
#include "items/equipwin/SignetView.h"
#include "startup/ModelCatalog.h"
#include "ui/template/SharedTemplateComponent.h"
#include "ui/template/TemplateComponents.h"
#include "widgets/controls/ColorEffect.h"
#include "widgets/controls/RenderQueue.h"
#include "widgets/icons/HeadIcon.h"
#include "widgets/icons/HeadWatchers.h"
#include "widgets/icons/ItemIcon.h"

namespace Vek::Module::Inventory {

// The names are plain strings, not derived from the classes. Renaming a class therefore leaves its
// template entry intact, but changing a string here means changing the template with it. The
// compiler checks the type of each entry and cannot check the name, so a spelling slip shows up
// only at run time.
void RegisterEquipTemplateComponents() {
    UI::RegisterSharedTemplateComponent<CommonUI::ItemIcon>("Vek.Module.CommonUI.ItemIcon");
    UI::RegisterSharedTemplateComponent<Widgets::ColorEffect>("Vek.Module.Widgets.ColorEffect");
    // The hero heads light their red point while the hero has something better to wear.
    UI::RegisterSharedTemplateComponent<CommonUI::HeadIcon>("Vek.Module.CommonUI.HeadIcon");
    UI::RegisterSharedTemplateComponent<CommonUI::EQRedPointWatcher>("Vek.Module.CommonUI.EQRedPointWatcher");
    // The signet effects over the pictures keep their place among the panels.
    Widgets::RegisterRenderQueueTemplate();
    // From here on the entries belong to this window's own modules. A new view or row class used
    // by the template needs an entry of its own here; including its header is not enough.
    UI::RegisterTemplateComponent<EquipmentView>("Vek.Module.Inventory.EquipmentView");
    UI::RegisterTemplateComponent<EquipmentWrapper>("Vek.Module.Inventory.EquipmentWrapper");
    UI::RegisterTemplateComponent<EquipIcon>("Vek.Module.Inventory.EquipIcon");
    UI::RegisterTemplateComponent<BaseEquipPage>("Vek.Module.Inventory.BaseEquipPage");
    UI::RegisterTemplateComponent<EquipProp>("Vek.Module.Inventory.EquipProp");
    UI::RegisterTemplateComponent<EquipEnh>("Vek.Module.Inventory.EquipEnh");
    UI::RegisterTemplateComponent<JewelMainIcon>("Vek.Module.Inventory.JewelMainIcon");
    UI::RegisterTemplateComponent<JewelIcon>("Vek.Module.Inventory.JewelIcon");
    UI::RegisterTemplateComponent<JewelMountView>("Vek.Module.Inventory.JewelMountView");
    UI::RegisterTemplateComponent<GemSelectView>("Vek.Module.Inventory.GemSelectView");
    UI::RegisterTemplateComponent<EquipSelectView>("Vek.Module.Inventory.EquipSelectView");
    UI::RegisterTemplateComponent<EquipmentDescription>("Vek.Module.Inventory.EquipmentDescription");
    UI::RegisterTemplateComponent<EquipmentInfo>("Vek.Module.Inventory.EquipmentInfo");
    UI::RegisterTemplateComponent<EquipmentEvolveView>("Vek.Module.Inventory.EquipmentEvolveView");
    // A part such as this row has no header of its own name among the includes; it comes in with
    // one of the views. The same holds for the temper cost and attribute items and the smaller
    // signet views below.
    UI::RegisterTemplateComponent<EvolveRequireItem>("Vek.Module.Inventory.EvolveRequireItem");
    UI::RegisterTemplateComponent<AccessoryProp>("Vek.Module.Inventory.AccessoryProp");
    UI::RegisterTemplateComponent<AccessoryAnimation>("Vek.Module.Inventory.AccessoryAnimation");
    UI::RegisterTemplateComponent<HSAEffectController>("Vek.Module.Inventory.HSAEffectController");
    UI::RegisterTemplateComponent<AccessoryEnh>("Vek.Module.Inventory.AccessoryEnh");
    UI::RegisterTemplateComponent<AccessoryTemper>("Vek.Module.Inventory.AccessoryTemper");
    UI::RegisterTemplateComponent<AccessoryTemperPropItem>("Vek.Module.Inventory.AccessoryTemperPropItem");
    UI::RegisterTemplateComponent<AccessoryTemperedView>("Vek.Module.Inventory.AccessoryTemperedView");
    UI::RegisterTemplateComponent<AccessoryTemperCostItemView>(
        "Vek.Module.Inventory.AccessoryTemperCostItemView");
    UI::RegisterTemplateComponent<EquipAwakeForge>("Vek.Module.Inventory.EquipAwakeForge");
    UI::RegisterTemplateComponent<EquipTemperTab>("Vek.Module.Inventory.EquipTemperTab");
    // The tempering window asks each copy of its row template for this component and skips a copy
    // that lacks it. If the name did not match the template's, the panels would stay without
    // attribute rows and no error would be raised.
    UI::RegisterTemplateComponent<EquipTemperedProp>("Vek.Module.Inventory.EquipTemperedProp");
    UI::RegisterTemplateComponent<EquipTemperedView>("Vek.Module.Inventory.EquipTemperedView");
    UI::RegisterTemplateComponent<OpenTemperView>("Vek.Module.Inventory.OpenTemperView");
    // The signet classes are listed under Vek.Module.Signet, not under Inventory, although this
    // window registers them.
    UI::RegisterTemplateComponent<Signet::SignetView>("Vek.Module.Signet.SignetView");
    UI::RegisterTemplateComponent<Signet::SignetCostView>("Vek.Module.Signet.SignetCostView");
    UI::RegisterTemplateComponent<Signet::SignetLvlupView>("Vek.Module.Signet.SignetLvlupView");
    UI::RegisterTemplateComponent<Signet::SignetReSiView>("Vek.Module.Signet.SignetReSiView");
}

void RegisterEquipWindowInjectables(Engine::TypeRegistry& registry) {
    // The service is registered by type and name together, with both options switched on by name,
    // so the order of the fields in the attribute stays readable here.
    Core::AddModel<Signet::SignetManager>(registry, "Vek.Module.Signet.SignetManager",
                                          Core::InjectItemAttribute{.single = true, .autogen = true});
}

} // namespace Vek::Module::Inventory
