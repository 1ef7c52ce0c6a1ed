/*
 * Fills the information panel from source, the item it shares with the base class, and opens what
 * its two buttons lead to. InitView and later refreshes both end in UpdateView, which runs the
 * base class first and then redraws the labels, the description and the source button. Anything
 * that is not an EquipmentItem leaves the number and grade blank.
 */
#include "items/equipwin/EquipmentInfo.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "items/equipment/EquipmentItem.h"
#include "items/equipwin/EquipServices.h"
#include "items/equipwin/EquipmentDescription.h"
#include "items/equipwin/WidgetRefs.h"
#include "ui/framework/MenuManager.h"
#include "ui/text/Localized.h"

namespace Vek::Module::Inventory {

void EquipmentInfo::Awake() {
    OnClick("BtnSrc", [this] { ItemGet(); });
    OnClick("BtnMelt", [this] { Melt(); });
    ItemInfoBase::Awake();
}

void EquipmentInfo::InitView() {
    ItemInfoBase::InitView();
    UpdateView();
}

void EquipmentInfo::UpdateView() {
    ItemInfoBase::UpdateView();
    auto* piece = dynamic_cast<EquipmentItem*>(source.get());
    SetLabel("BattlePoint", piece ? std::to_string(piece->BattlePoint()) : std::string());
    auto* number = GetGameObject()->GetComponentAt<Engine::UILabel>("BattlePoint");
    auto* caption = GetGameObject()->GetComponentAt<Engine::UILabel>("BattlePointText");
    // Placed after the number's text is set, since the caption sits to the right of that number.
    if (number && caption) PlaceAfter(*number, *caption, kCaptionGap);
    SetLabel("Grade",
             piece ? Utils::Text(STR_GRADE) + " " + std::to_string(piece->EquipGrade()) : std::string());
    // A change of the piece shown (its level, its jewels) is described anew.
    if (auto* desc = GetGameObject()->GetComponentAt<EquipmentDescription>("Desc")) {
        desc->Data(source);
        Core::Debugger::Log("EquipmentInfo: described with " + std::to_string(desc->Lines().size()) +
                            " labels");
    }
    Place(Child("BtnSrc"), source && source->HasSource(), 92);
}

void EquipmentInfo::ItemGet() {
    const EquipServices* services = EquipServices::current;
    if (source && services && services->itemSource) services->itemSource->Dispatch(source, false);
}

void EquipmentInfo::Melt() {
    // The break window opens on its equipment page.
    const EquipServices* services = EquipServices::current;
    // The page goes over as a one-element parameter list holding the int 1, so the receiver has to
    // cast to int.
    if (source && services && services->menus)
        services->menus->OpenMenu(kBreakMenu, std::make_shared<std::vector<std::any>>(1, std::any(1)));
}

} // namespace Vek::Module::Inventory
