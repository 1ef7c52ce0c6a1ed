/*
 * Lists the pack's seals and keeps one of them current. Each show attaches the grid's click
 * handler and runs UpdateSealPacket, which refills the grid and makes the first seal current if
 * none is; hiding detaches the handler and clears heroUid. MakeCurrent is the one place that sets
 * a new current seal and redraws the details beside the grid. The put-on button sends that seal's
 * uid together with heroUid, so the opener has to set heroUid for each opening.
 */
#include "items/sealview/SealPacketView.h"

#include "core/Debugger.h"
#include "items/core/ItemGrid.h"
#include "items/seals/SealItem.h"
#include "items/seals/SealManager.h"
#include "items/sealview/LeftOptSealAttrPanel.h"
#include "items/sealview/SealAvatar.h"
#include "items/sealview/SealViews.h"
#include "ui/framework/MenuManager.h"
#include "widgets/icons/ItemIcon.h"
#include "widgets/icons/StarList.h"

#include <algorithm>

namespace Vek::Module::Seal {

void SealPacketView::Awake() {
    Engine::GameObject* self = GetGameObject();
    grid_ = Inventory::ItemGrid::Build(self->FindChild("Grid"),
                                       self->GetComponentAt<CommonUI::ItemIcon>("IconTemplate"));
    // A long press on a listed seal shows its tips.
    if (grid_) grid_->TooltipsEnable(true);
    attrPanel = self->GetComponentAt<LeftOptSealAttrPanel>("AttrPanel");
    starList = self->GetComponentAt<CommonUI::StarList>("Stars");
    btnRide = self->FindChild("BtnRide");
    SealViews::OnClick(
        self, "BtnRide", [this] { OnSealClick(); }, this);
    SealViews::OnClick(
        self, "BtnClose",
        [] {
            if (UI::MenuManager::instance) UI::MenuManager::instance->CloseMenu(SealViews::kPackMenu);
        },
        this);
    OnDeferShow.Add([this] {
        if (grid_)
            grid_->OnClickItem = [this](CommonUI::ItemIcon* icon) {
                // An icon whose item is not a seal casts to null and is ignored, as is a click on
                // the seal already current.
                auto seal = icon ? std::dynamic_pointer_cast<SealItem>(icon->MItem()) : nullptr;
                if (seal && seal != currentItem_) MakeCurrent(std::move(seal));
            };
        UpdateSealPacket();
    });
    OnDeferHide.Add([this] {
        if (grid_) grid_->OnClickItem = nullptr;
        heroUid = 0;
    });
    Window::Awake();
}

void SealPacketView::disableRideBtn(bool value) {
    disableRideBtn_ = value;
    if (btnRide) btnRide->SetActive(!value);
}

void SealPacketView::UpdateSealPacket() {
    const std::vector<std::shared_ptr<SealItem>> seals = SealViews::PackSeals();
    // A seal put on a hero since the last show is no longer the pack's to offer.
    if (currentItem_ && std::find(seals.begin(), seals.end(), currentItem_) == seals.end())
        currentItem_.reset();
    if (grid_) {
        // A vector of seal pointers does not convert to a vector of item pointers, so the elements
        // are copied over.
        std::vector<Inventory::ItemPtr> items(seals.begin(), seals.end());
        grid_->UpdateGrid(items, currentItem_.get());
        grid_->NameIcons();
    }
    if (!currentItem_ && !seals.empty()) MakeCurrent(seals.front());
    Core::Debugger::Log("SealPacketView: " + std::to_string(seals.size()) + " seals in the pack");
}

// The seal must not be null: it is dereferenced below without a check.
void SealPacketView::MakeCurrent(std::shared_ptr<SealItem> seal) {
    currentItem_ = std::move(seal);
    if (grid_) grid_->SelectItem(currentItem_.get());
    ShowLeftPanel();
    Engine::GameObject* self = GetGameObject();
    SealViews::SetLabel(self, "SealName", currentItem_->HtmlName());
    if (CommonUI::StarList* stars = starList.Get()) {
        // The cells are built once, on the first seal shown; later calls only update them.
        if (stars->Cells().empty()) {
            stars->count = kStars;
            stars->InitStarList();
        }
        stars->UpdateStarList(currentItem_->Stars(), currentItem_->Color());
    }
    if (auto* avatar = self->GetComponentAt<SealAvatar>("Avatar")) avatar->SetItem(*currentItem_);
}

void SealPacketView::ShowLeftPanel() {
    if (!currentItem_) {
        Core::Debugger::Log("========>you didn't have the SealItem selected!");
        return;
    }
    if (LeftOptSealAttrPanel* panel = attrPanel.Get()) panel->Show(*currentItem_);
}

void SealPacketView::OnSealClick() {
    if (!currentItem_) return;
    // Sent before the menu closes, because the hide handler sets heroUid back to 0.
    if (SealViews::sealManager) SealViews::sealManager->SendSealPosChange(currentItem_->UniqueId(), heroUid);
    if (UI::MenuManager::instance) UI::MenuManager::instance->CloseMenu(SealViews::kPackMenu);
}

} // namespace Vek::Module::Seal
