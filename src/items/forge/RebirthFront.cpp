/*
 * Drives a rebirth screen from three pieces of state: the mode, the list and the selected item.
 * Bind must come first, since the other methods draw through the references it fills. ResetView
 * sets the mode and ends in UpdateGrid, which rebuilds the list, drops a selection that is no
 * longer in it and lets UpdateLeft redraw the chosen icon. The button submits the selection but
 * changes nothing on screen; the list is refreshed when a successful reply arrives.
 */
#include "items/forge/RebirthFront.h"

#include "engine/scene/GameObject.h"
#include "items/bag/BagServices.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemGrid.h"
#include "items/core/ItemModel.h"
#include "items/core/SubSysPack.h"
#include "items/forge/AssembleView.h"
#include "items/forge/ForgeViewKit.h"
#include "items/forge/RebirthRules.h"
#include "net/PacketManager.h"
#include "proto/C_Hero_Revive_0x12C.h"
#include "proto/S_Hero_Revive_0x12C.h"
#include "proto/S_Item_Break_0x3A.h"
#include "widgets/icons/ItemIcon.h"

#include <algorithm>

namespace Vek::Module::Forge {

namespace {

using Inventory::PackSortType;

constexpr const char* kCircle = "Left/IconCircle";
constexpr const char* kSquare = "Left/IconSqure";
constexpr const char* kCircleDecoration = "Left/ObjCircle";

} // namespace

void RebirthFront::Bind(Engine::GameObject* root, Differences differences) {
    root_ = root;
    differences_ = differences;
    grid_ = Inventory::ItemGrid::Build(root->FindChild("Grid"),
                                       root->GetComponentAt<CommonUI::ItemIcon>("IconTemplate"));
    iconCircle_ = root->GetComponentAt<CommonUI::ItemIcon>(kCircle);
    iconSqure_ = root->GetComponentAt<CommonUI::ItemIcon>(kSquare);
    objCircle_ = root->FindChild(kCircleDecoration);
}

CommonUI::ItemIcon* RebirthFront::Icon() const {
    return (type_ == RebirthRules::kDisruptMode ? iconSqure_ : iconCircle_).Get();
}

// Heroes come from the forge services, seals and equipment from the bag's pack. A missing service
// gives an empty list, so the grid is drawn empty.
std::vector<ItemPtr> RebirthFront::ListOf(int mode) const {
    if (mode == RebirthRules::kHeroMode) {
        const ForgeServices* services = ForgeServices::current;
        return services && services->rebirthHeroes ? services->rebirthHeroes(differences_.withAccessories)
                                                   : std::vector<ItemPtr>{};
    }
    const Inventory::BagServices* bag = Inventory::BagServices::current;
    if (!bag || !bag->pack) return {};
    return bag->pack->GetItemSorted(mode == RebirthRules::kSealMode ? PackSortType::Pack_Seal
                                                                    : PackSortType::Pack_Disrupt);
}

// A mode outside 0 to 2 is stored but leaves the texts and icons as they were, and OnClickRebirth
// then does nothing.
void RebirthFront::ResetView(int mode) {
    type_ = mode;
    if (mode >= 0 && mode < RebirthRules::kModes) {
        const RebirthRules::Texts texts = RebirthRules::TextsOf(mode);
        // With disruptTitle off, the title set before stays in place during disruption.
        if (mode != RebirthRules::kDisruptMode || differences_.disruptTitle)
            SetLabel(root_.Get(), "Title", texts.title);
        SetLabel(root_.Get(), "BtnRebirth/Label", texts.button);
        SetLabel(root_.Get(), "Info", texts.info);
        const bool square = mode == RebirthRules::kDisruptMode;
        if (iconSqure_) iconSqure_->GetGameObject()->SetActive(square);
        if (iconCircle_) iconCircle_->GetGameObject()->SetActive(!square);
        // With circleWhileEmpty this is only a first value: UpdateGrid ends in UpdateLeft, which
        // sets the decoration again by the selection.
        if (objCircle_) objCircle_->SetActive(differences_.circleWhileEmpty || !square);
    }
    UpdateGrid();
}

void RebirthFront::UpdateGrid() {
    list_ = ListOf(type_);
    if (Inventory::ItemGrid* grid = grid_.Get()) {
        grid->UpdateGrid(list_, heroSelect_.get());
        grid->ResetPosition();
    }
    // Items are compared by pointer, so the selection survives only if the new list holds the same
    // object. This is also what clears it on a change of mode, and it must run before UpdateLeft,
    // which shows whatever is selected.
    if (heroSelect_ && std::find(list_.begin(), list_.end(), heroSelect_) == list_.end())
        heroSelect_ = nullptr;
    UpdateLeft();
}

void RebirthFront::UpdateLeft() {
    // Only the current mode's icon is touched here; ResetView has already hidden the other one.
    if (CommonUI::ItemIcon* icon = Icon()) {
        icon->GetGameObject()->SetActive(heroSelect_ != nullptr);
        icon->MItem(heroSelect_);
    }
    if (differences_.circleWhileEmpty && objCircle_) objCircle_->SetActive(heroSelect_ == nullptr);
}

void RebirthFront::OnClickItem(CommonUI::ItemIcon* clicked) {
    auto item = clicked ? std::dynamic_pointer_cast<Inventory::Item>(clicked->MItem()) : nullptr;
    // A second click on the selected item stops here, so the pop-in does not replay.
    if (!item || item == heroSelect_) return;
    heroSelect_ = std::move(item);
    // UpdateLeft activates the icon, so it runs before PopIn animates that object.
    UpdateLeft();
    if (CommonUI::ItemIcon* icon = Icon()) PopIn(icon->GetGameObject());
    if (Inventory::ItemGrid* grid = grid_.Get()) grid->SelectItem(heroSelect_.get());
}

void RebirthFront::OnClickRebirth() {
    const Inventory::BagServices* bag = Inventory::BagServices::current;
    // The range check protects the array index below: in mode 1 with nothing selected,
    // kNothingSelected[1] gives message 318.
    if (!bag || type_ < 0 || type_ >= RebirthRules::kModes) return;
    if (!heroSelect_) {
        bag->Message(RebirthRules::kNothingSelected[type_]);
        return;
    }
    if (type_ == RebirthRules::kHeroMode) {
        if (!bag->packets) return;
        Core::PB::C_Hero_Revive_0x12C request;
        request.id = heroSelect_->UniqueId();
        bag->packets->Session().Proto(request).Wait({0x12C}).Exec();
        return;
    }
    // Seals and equipment go through the same break call and differ only in the branch.
    const ForgeServices* services = ForgeServices::current;
    if (services && services->items)
        services->items->BreakItemsEnumerable({heroSelect_}, RebirthRules::BranchOf(type_));
}

// Result 3 shows the refusal, 1 refreshes and shows the gains, and other values are ignored. The
// refresh comes before the service checks, so the list is updated even when the gains cannot be
// shown.
void RebirthFront::OnRevive(const Core::PB::S_Hero_Revive_0x12C& reply) {
    const Inventory::BagServices* bag = Inventory::BagServices::current;
    if (reply.result == RebirthRules::kRefusedResult) {
        if (bag) bag->Message(RebirthRules::kRefusedMessage);
        return;
    }
    if (reply.result != RebirthRules::kDoneResult) return;
    UpdateGrid();
    const ForgeServices* services = ForgeServices::current;
    Inventory::ItemModel* items = services ? services->items.get() : nullptr;
    if (!items || !items->factory || !items->ports.openItemGet) return;
    items->ports.openItemGet(
        RebirthRules::Returned(reply.items, reply.heroes, *items->factory, items->heroes, items->adapter));
}

void RebirthFront::OnBreak(const Core::PB::S_Item_Break_0x3A& reply) {
    // Zero is success for a break, whereas a revive reports success as 1.
    if (reply.result == 0) UpdateGrid();
}

} // namespace Vek::Module::Forge
