#include "items/sealview/SealPacketView.h"

#include "core/Debugger.h"
#include "items/core/ItemGrid.h"
#include "items/seals/SealItem.h"
#include "items/seals/SealManager.h"
#include "items/sealview/SealAvatar.h"
#include "items/sealview/SealStarContainer.h"
#include "items/sealview/SealViews.h"
#include "player/props/Prop.h"
#include "ui/framework/MenuManager.h"
#include "widgets/icons/ItemIcon.h"

#include <algorithm>

namespace Vek::Module::Seal {

void SealPacketView::Awake() {
    Engine::GameObject* self = GetGameObject();
    grid_ = Inventory::ItemGrid::Build(self->FindChild("Grid"),
                                       self->GetComponentAt<CommonUI::ItemIcon>("IconTemplate"));
    if (grid_) grid_->TooltipsEnable(false);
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
    SealViews::ShowChild(GetGameObject(), "BtnRide", !value);
}

void SealPacketView::UpdateSealPacket() {
    const std::vector<std::shared_ptr<SealItem>> seals = SealViews::PackSeals();
    // A seal put on a hero since the last show is no longer the pack's to offer.
    if (currentItem_ && std::find(seals.begin(), seals.end(), currentItem_) == seals.end())
        currentItem_.reset();
    if (grid_) {
        std::vector<Inventory::ItemPtr> items(seals.begin(), seals.end());
        grid_->UpdateGrid(items, currentItem_.get());
        grid_->NameIcons();
    }
    if (!currentItem_ && !seals.empty()) MakeCurrent(seals.front());
    Core::Debugger::Log("SealPacketView: " + std::to_string(seals.size()) + " seals in the pack");
}

void SealPacketView::MakeCurrent(std::shared_ptr<SealItem> seal) {
    currentItem_ = std::move(seal);
    if (grid_) grid_->SelectItem(currentItem_.get());
    ShowLeftPanel();
    Engine::GameObject* self = GetGameObject();
    SealViews::SetLabel(self, "SealName", currentItem_->HtmlName());
    if (auto* stars = self->GetComponentAt<SealStarContainer>("Stars"))
        stars->SetStar(currentItem_->Stars(), currentItem_->Color());
    if (auto* avatar = self->GetComponentAt<SealAvatar>("Avatar")) avatar->SetItem(*currentItem_);
}

void SealPacketView::ShowLeftPanel() {
    if (!currentItem_) {
        Core::Debugger::Log("========>you didn't have the SealItem selected!");
        return;
    }
    Engine::GameObject* self = GetGameObject();
    const auto props = currentItem_->props();
    for (int i = 0; i < kAttrRows; ++i) {
        const std::string row = "AttrPanel/Attr" + std::to_string(i);
        const bool shown = i < static_cast<int>(props.size());
        SealViews::ShowChild(self, row, shown);
        if (shown) {
            const auto& prop = props[static_cast<std::size_t>(i)];
            SealViews::SetLabel(self, row, prop->Name() + ": " + prop->ValueStr());
        }
    }
    const SealConfig* star = currentItem_->sealConfig();
    const bool skill = star && !star->skillDes().empty();
    SealViews::ShowChild(self, "AttrPanel/SkillTitle", skill);
    SealViews::ShowChild(self, "AttrPanel/SkillDes", skill);
    if (skill) {
        SealViews::SetLabel(self, "AttrPanel/SkillTitle", SealViews::Text(kSkillText));
        SealViews::SetLabel(self, "AttrPanel/SkillDes", star->skillDes());
    }
}

void SealPacketView::OnSealClick() {
    if (!currentItem_) return;
    if (SealViews::manager) SealViews::manager->SendSealPosChange(currentItem_->UniqueId(), heroUid);
    if (UI::MenuManager::instance) UI::MenuManager::instance->CloseMenu(SealViews::kPackMenu);
}

} // namespace Vek::Module::Seal
