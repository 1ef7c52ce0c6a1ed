#include "pve/trialdupview/TrialDupBuyView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "pve/trialdup/TrialDupService.h"
#include "ui/framework/MenuManager.h"
#include "widgets/controls/CountField.h"

#include <algorithm>

namespace Vek::Module::TrialDup {

void TrialDupBuyView::Awake() {
    Engine::GameObject* self = GetGameObject();
    OnClick(
        self, "buyButton", [this] { OnBuyButtonClick(); }, this, "OnBuyButtonClick");
    OnClick(
        self, "CloseButton", [this] { Hide(); }, this, "Hide");
    countField_ = Widgets::CountField::BindOn(self->FindChild("countField"), [this](int chosen) {
        if (chosen == 0 && countField_) countField_->CountNow(1);
        count_ = std::max(1, countField_ ? countField_->CountNow() : chosen);
        UpdateLabels();
    });
    OnDeferShow.Add([this] {
        ComputeLimits();
        UpdateLabels();
        countListener_ = TrialDupSignal::TrialDupChallengeCountSignal.AddListener([this] { UpdateLabels(); });
    });
    OnHide.Add([this] { TrialDupSignal::TrialDupChallengeCountSignal.RemoveListener(countListener_); });
    Window::Awake();
}

void TrialDupBuyView::ComputeLimits() {
    TrialDupService* service = Service();
    if (!service) {
        Core::Debugger::LogWarning("manager == null");
        return;
    }
    SetLabel(GetGameObject(), "boughtLabel", Text(kBoughtText));
    SetLabel(GetGameObject(), "priceLabel", std::string());
    gate_.Reset();
    const auto& vip = TrialDupViewPorts::Current().vipBuyCount;
    maxCanBuyCount_ = vip ? vip() : 0;
    currentCanBuyCount_ = std::max(0, maxCanBuyCount_ - service->Model().todayBuyCount);
    if (countField_) countField_->InitData(currentCanBuyCount_, 0, 1);
    const int chosen = countField_ ? countField_->CountNow() : 1;
    count_ = chosen == 0 ? 1 : chosen;
}

void TrialDupBuyView::UpdateLabels() {
    TrialDupService* service = Service();
    if (!service) return;
    const int bought = service->Model().todayBuyCount;
    SetLabel(GetGameObject(), "boughtLabel",
             Text(kBoughtText) + std::to_string(bought) + "/" + std::to_string(maxCanBuyCount_));
    totalPrice_ = BuyPrice(service->Consts().GetIntValues(kPricesConst), bought, count_);
    SetLabel(GetGameObject(), "priceLabel", std::to_string(totalPrice_));
}

void TrialDupBuyView::OnBuyButtonClick() {
    if (!gate_.Accept(Now())) return;
    if (TrialDupService* service = Service()) service->SendBuyCount(static_cast<std::uint32_t>(count_));
    if (UI::MenuManager* menus = UI::MenuManager::instance) menus->CloseMenu(kMenuId);
}

} // namespace Vek::Module::TrialDup
