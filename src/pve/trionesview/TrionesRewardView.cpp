#include "pve/trionesview/TrionesRewardView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIWidget.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "pve/campaignview/DungeonViewKit.h"
#include "pve/triones/TrionesModel.h"
#include "ui/text/StringUtils.h"
#include "widgets/icons/ItemIcon.h"

#include <any>

namespace Vek::Module::Triones {
namespace {

constexpr int kClaimable = 5, kClaimed = 10;
constexpr int kIconWidth = 80;

} // namespace

void TrionesRewardView::Awake() {
    Engine::GameObject* self = GetGameObject();
    Dungeon::OnClick(
        self, "closeBtn", [this] { Hide(); }, this, "Hide");
    Dungeon::OnClick(
        self, "button", [this] { GetRewardButtonClick(); }, this, "GetRewardButtonClick");
    Dungeon::OnClick(
        self, "leftArrow", [this] { LeftArrowButtonClick(); }, this, "LeftArrowButtonClick");
    Dungeon::OnClick(
        self, "rightArrow", [this] { RightArrowButtonClick(); }, this, "RightArrowButtonClick");
    if (TrionesModel* model = TrionesModel::instance)
        rewardListener_ = {model->trionesReward.get(),
                           model->trionesReward->AddListener([this] { RewardChange(); })};
    OnDeferShow.Add([this] {
        InitData();
        UpdateView();
    });
    Window::Awake();
}

void TrionesRewardView::OnDestroy() {
    rewardListener_.Remove();
    Window::OnDestroy();
}

void TrionesRewardView::InitData() {
    if (parameters && !parameters->empty())
        if (const int* tier = std::any_cast<int>(&parameters->front())) tierId_ = *tier;
    const TrionesModel* model = TrionesModel::instance;
    rewardmax_ = model ? model->TierCount() : 0;
}

void TrionesRewardView::RewardChange() {
    const TrionesModel* model = TrionesModel::instance;
    const int level = model && tierId_ >= 0 && static_cast<std::size_t>(tierId_) < model->Tiers().size()
                          ? model->Tiers()[static_cast<std::size_t>(tierId_)].level
                          : 0;
    Engine::GameObject* self = GetGameObject();
    Dungeon::SetShown(self, "button", level == kClaimable);
    Dungeon::SetShown(self, "hadGotIcon", level > kClaimed);
    Dungeon::SetShown(self, "hintLabel", level != kClaimable && level <= kClaimed);
    if (level != kClaimable && level <= kClaimed)
        Dungeon::SetLabel(self, "hintLabel", Dungeon::Text(kHintText));
}

void TrionesRewardView::UpdateView() {
    const TrionesModel* model = TrionesModel::instance;
    const TrionesTierConfig* row = model ? model->GetConfig(tierId_) : nullptr;
    if (!row) {
        Core::Debugger::LogWarning("DungeonRewardPanelView UpdateView chapterConfig is null");
        return;
    }
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* rowOne = self->FindChild("itemContainer1");
    for (const char* container : {"itemContainer1", "itemContainer2", "itemContainer3"})
        Dungeon::DestroyChildren(self->FindChild(container));
    Dungeon::SetLabel(self, "chapterNameLabel",
                      Utils::StringUtils::Format(Dungeon::Text(kTitleText), {tierId_ + 1}).value_or(""));
    RewardChange();
    Engine::GameObject* templ = self->FindChild("iconTemplate");
    Inventory::ItemFactory* factory = Inventory::ItemFactory::instance;
    if (rowOne && templ) {
        templ->SetActive(false);
        const auto* area = rowOne->GetComponent<Engine::UIWidget>();
        const int width = area ? area->width() : 0;
        int offset = 0;
        for (const Core::PB::ItemNum& reward : row->passrew) {
            Engine::GameObject* made = Engine::Object::Instantiate(*templ, rowOne);
            made->SetActive(true);
            made->SetLayer(rowOne->Layer());
            // Whole halves, as the icons snap to pixels.
            made->SetLocalPosition({static_cast<float>((-width / 2 + offset + kIconWidth / 2)), 0, 0});
            offset += kIconWidth + kIconGap;
            if (auto* icon = made->GetComponent<CommonUI::ItemIcon>(); icon && factory)
                icon->MItem(factory->MakeItem(reward.id(), reward.num()));
        }
    }
    Dungeon::SetShown(self, "leftArrow", tierId_ != 0);
    Dungeon::SetShown(self, "rightArrow", tierId_ == 0 || tierId_ + 1 != rewardmax_);
    isArrowEnable_ = true;
}

void TrionesRewardView::Turn(int by) {
    const int to = tierId_ + by;
    if (!isArrowEnable_ || to < 0 || to > rewardmax_ - 1) return;
    // Locked until the new tier is drawn.
    isArrowEnable_ = false;
    tierId_ = to;
    UpdateView();
}

void TrionesRewardView::LeftArrowButtonClick() { Turn(-1); }

void TrionesRewardView::RightArrowButtonClick() { Turn(1); }

void TrionesRewardView::GetRewardButtonClick() {
    if (TrionesModel* model = TrionesModel::instance) model->GetPassReward(tierId_);
}

} // namespace Vek::Module::Triones
