#include "items/core/ItemInjectables.h"

#include "core/InjectItemAttribute.h"
#include "engine/scene/GameObject.h"
#include "items/core/EquipCommands.h"
#include "items/core/ItemCommands.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemGetAvatar.h"
#include "items/core/ItemGetForePlay.h"
#include "items/core/ItemGetPanel.h"
#include "items/core/ItemGetView.h"
#include "items/core/ItemGrid.h"
#include "items/core/ItemModel.h"
#include "items/core/ItemSignals.h"
#include "items/core/ItemTools.h"
#include "items/core/SubSysCurrency.h"
#include "items/core/SubSysPack.h"
#include "items/core/UIHuDTween.h"
#include "startup/ModelCatalog.h"
#include "ui/template/TemplateComponents.h"
#include "widgets/effects/EffectTemplates.h"
#include "widgets/icons/AccessoryTipsContent.h"
#include "widgets/icons/EquipmentTipsContent.h"
#include "widgets/icons/ItemIconTemplates.h"
#include "widgets/icons/ItemTips.h"
#include "widgets/icons/ItemTipsContent.h"
#include "widgets/icons/KindTipsContents.h"

#include <string>

namespace Vek::Module::Inventory {
namespace {

// Prefix for the registry names only, with its closing dot, so the helpers append the bare class
// name. The template components below spell their names out in full, as some of them belong to
// another namespace.
constexpr const char* kNamespace = "Vek.Module.Inventory.";

// For the classes that hold state and must exist once. ItemModel::Inject asks the binder for the
// factory, the currency and the pack as singles, and the pack it wires up has to be the same one
// that everybody else gets.
template <class T>
void Service(Engine::TypeRegistry& registry, const char* name) {
    // The prefix is a bare char pointer, so the name is wrapped in a std::string first; two
    // pointers cannot be added. "ItemFactory" becomes "Vek.Module.Inventory.ItemFactory".
    Core::AddModel<T>(registry, kNamespace + std::string(name),
                      Core::InjectItemAttribute{.single = true, .autogen = true});
}

// For signals and commands: the same naming as Service, but no single or autogen attribute goes
// with the entry.
template <class T>
void Class(Engine::TypeRegistry& registry, const char* name) {
    registry.Add<T>(kNamespace + std::string(name));
}

} // namespace

// The first five entries are the stateful services, the rest signals and commands. The string is
// the key, so a name has to be looked up letter for letter as it is spelled here, including the
// two that end in "Siganl".
void RegisterItemInjectables(Engine::TypeRegistry& registry) {
    Service<ItemFactory>(registry, "ItemFactory");
    Service<ItemTools>(registry, "ItemTools");
    Service<SubSysPack>(registry, "SubSysPack");
    Service<SubSysCurrency>(registry, "SubSysCurrency");
    Service<ItemModel>(registry, "ItemModel");
    Class<PackChangeSignal>(registry, "PackChangeSignal");
    Class<PackChangeCommand>(registry, "PackChangeCommand");
    Class<CurrencyChangeSignal>(registry, "CurrencyChangeSignal");
    Class<CurrencyChangeCommand>(registry, "CurrencyChangeCommand");
    Class<UpdatePackViewSignal>(registry, "UpdatePackViewSignal");
    Class<GetItemSignal>(registry, "GetItemSignal");
    Class<GetItemCommand>(registry, "GetItemCommand");
    Class<ShowGetItemSignal>(registry, "ShowGetItemSignal");
    Class<ItemSortChangeSignal>(registry, "ItemSortChangeSignal");
    Class<OmniItemChangeSiganl>(registry, "OmniItemChangeSiganl");
    Class<LuaItemChangeSiganl>(registry, "LuaItemChangeSiganl");
    Class<AssembleChangeSignal>(registry, "AssembleChangeSignal");
    Class<HeroEquipChangeSignal>(registry, "HeroEquipChangeSignal");
    Class<HeroEquipChangeCommand>(registry, "HeroEquipChangeCommand");
    Class<UpdateEquipViewSignal>(registry, "UpdateEquipViewSignal");
    Class<JewelChangeSignal>(registry, "JewelChangeSignal");
    Class<JewelChangeCommand>(registry, "JewelChangeCommand");
    Class<UpdateJewelViewSignal>(registry, "UpdateJewelViewSignal");
    Class<UpdateHeroHorseSignal>(registry, "UpdateHeroHorseSignal");
    Class<EquipEquipmentSignal>(registry, "EquipEquipmentSignal");
    Class<EquipEquipmentCommand>(registry, "EquipEquipmentCommand");
    Class<DisarmEquipmentSignal>(registry, "DisarmEquipmentSignal");
    Class<DisarmEquipmentCommand>(registry, "DisarmEquipmentCommand");
}

// A template can name a component only by one of these strings, so a new component class that
// templates use needs its own entry here.
void RegisterItemTemplateComponents() {
    // This form passes a function that adds the component to the node and returns it; the form
    // with just a type argument needs no such function.
    UI::RegisterTemplateComponent("Vek.Module.Inventory.ItemGetAvatar", [](Engine::GameObject& node) {
        return node.AddComponent<ItemGetAvatar>();
    });
    UI::RegisterTemplateComponent("Vek.Module.Inventory.ItemGetForePlay", [](Engine::GameObject& node) {
        return node.AddComponent<ItemGetForePlay>();
    });
    UI::RegisterTemplateComponent<ItemGetPanel>("Vek.Module.Inventory.ItemGetPanel");
    UI::RegisterTemplateComponent("Vek.Module.Inventory.ItemGrid",
                                  [](Engine::GameObject& node) { return node.AddComponent<ItemGrid>(); });
    UI::RegisterTemplateComponent("Vek.Module.Inventory.UIHuDTween",
                                  [](Engine::GameObject& node) { return node.AddComponent<UIHuDTween>(); });
    UI::RegisterTemplateComponent("Vek.Module.Inventory.ItemGetView",
                                  [](Engine::GameObject& node) { return node.AddComponent<ItemGetView>(); });
    // The item tips window and the contents its template holds by tip style.
    UI::RegisterTemplateComponent<CommonUI::ItemTips>("Vek.Module.CommonUI.ItemTips");
    // Each tips content is registered on its own, since the tips template names the contents
    // separately from the window that holds them.
    UI::RegisterTemplateComponent<CommonUI::CommonItemTipsContent>(
        "Vek.Module.CommonUI.CommonItemTipsContent");
    UI::RegisterTemplateComponent<CommonUI::HorseTipsContent>("Vek.Module.CommonUI.HorseTipsContent");
    UI::RegisterTemplateComponent<CommonUI::HeroTipsContent>("Vek.Module.CommonUI.HeroTipsContent");
    UI::RegisterTemplateComponent<CommonUI::AccessoryTipsContent>("Vek.Module.CommonUI.AccessoryTipsContent");
    UI::RegisterTemplateComponent<CommonUI::SoulGemTipsContent>("Vek.Module.CommonUI.SoulGemTipsContent");
    UI::RegisterTemplateComponent<CommonUI::EquipmentTipsContent>("Vek.Module.CommonUI.EquipmentTipsContent");
    UI::RegisterTemplateComponent<CommonUI::TipsEquipSet>("Vek.Module.CommonUI.TipsEquipSet");
    UI::RegisterTemplateComponent<CommonUI::TipsEquipSlot>("Vek.Module.CommonUI.TipsEquipSlot");
    UI::RegisterTemplateComponent<CommonUI::TipsProp>("Vek.Module.CommonUI.TipsProp");
    // The icon and effect components are listed by their own modules; calling them from here means
    // one call to this function covers those as well.
    CommonUI::RegisterItemIconTemplates();
    Effects::RegisterEffectTemplateComponents();
}

} // namespace Vek::Module::Inventory
