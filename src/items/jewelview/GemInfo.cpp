/*
 * Fills the bag's info panel for a jewel and wires its buttons. Awake hands the jewel subsystem to
 * the description, InitView then gives the description the item, and UpdateView redraws the
 * experience row from the same item. The function at the end ties template type names to the jewel
 * components, so that templates can name them.
 */
#include "items/jewelview/GemInfo.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"
#include "items/bag/BagServices.h"
#include "items/jewels/JewelItem.h"
#include "items/jewelview/DevourPanel.h"
#include "items/jewelview/JewelDescription.h"
#include "items/jewelview/JewelDetailView.h"
#include "items/jewelview/JewelDevourView.h"
#include "ui/framework/MenuManager.h"
#include "ui/template/TemplateComponents.h"

namespace Vek::Module::Inventory {

void GemInfo::Awake() {
    OnClick("BtnSource", [this] { Resource(); });
    OnClick("BtnMount", [this] { Mount(); });
    // The description needs the subsystem before it first draws, or its next-level row has no
    // attributes to show. It keeps a raw pointer, so the subsystem must outlive its use there.
    if (auto* desc = GetGameObject()->GetComponentAt<JewelDescription>("Desc"))
        desc->jewelSubSys = JewelViewServices::current.jewelSubSys.get();
    ItemInfoBase::Awake();
}

void GemInfo::InitView() {
    ItemInfoBase::InitView();
    if (auto* desc = GetGameObject()->GetComponentAt<JewelDescription>("Desc")) desc->Data(source);
    UpdateView();
}

void GemInfo::UpdateView() {
    ItemInfoBase::UpdateView();
    auto* jewel = dynamic_cast<JewelItem*>(source.get());
    if (!jewel) return;
    // A span of 0 means no further level, and testing it also keeps the division below from
    // dividing by zero. With 30 of 120 the label reads 30/120 and the bar fills to 0.25.
    const int span = jewel->LevelExp();
    SetLabel("Exp/Label",
             span ? std::to_string(jewel->Exp()) + "/" + std::to_string(span) : Text(STR_ALREADY_FULL_LEVEL));
    if (auto* bar = GetGameObject()->GetComponentAt<Engine::UISprite>("Exp/Bar"))
        bar->fillAmount = span ? static_cast<float>(jewel->Exp()) / static_cast<float>(span) : 1.f;
}

void GemInfo::Resource() {
    const BagServices* services = Services();
    if (source && services && services->itemSource) services->itemSource->Dispatch(source, false);
}

void GemInfo::Mount() {
    if (UI::MenuManager* menus = UI::MenuManager::instance) menus->OpenMenu(kEquipmentMenu);
}

void RegisterJewelViewTemplateComponents() {
    UI::RegisterTemplateComponent<GemInfo>("Vek.Module.Inventory.GemInfo");
    UI::RegisterTemplateComponent<JewelDescription>("Vek.Module.Inventory.JewelDescription");
    UI::RegisterTemplateComponent<JewelDetailView>("Vek.Module.Inventory.JewelDetailView");
    UI::RegisterTemplateComponent<JewelDevourView>("Vek.Module.Inventory.JewelDevourView");
    UI::RegisterTemplateComponent<DevourPanel>("Vek.Module.Inventory.DevourPanel");
}

} // namespace Vek::Module::Inventory
