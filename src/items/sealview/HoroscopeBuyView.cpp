/*
 * Lets the player pick a number of extra draws and turns the confirm into one gold payment
 * followed by one draw request. The count field bound in Awake drives the price through ShowCost,
 * and ShowCounts, run on the deferred show, resets the field and the texts from the seal model.
 * Limits and prices are read from the model each time they are needed, so no copy of them is kept
 * here.
 */
#include "items/sealview/HoroscopeBuyView.h"

#include "engine/ui/UILabel.h"
#include "items/seals/SealManager.h"
#include "items/sealview/SealViews.h"
#include "player/account/UserData.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "widgets/controls/CountField.h"

#include <algorithm>

namespace Vek::Module::Seal {

// With a limit of 10 and 4 bought this gives 6; should the bought count exceed the limit, the
// result is 0, not negative.
int HoroscopeBuyView::MaxCount(const SuccorModel& model) {
    return std::max(0, model.buyNumForVipHoroscope - model.buyNum);
}

void HoroscopeBuyView::Awake() {
    Engine::GameObject* self = GetGameObject();
    countField_ =
        Widgets::CountField::BindOn(self->FindChild("CountField"), [this](int count) { ShowCost(count); });
    SealViews::OnClick(
        self, "BtnSure", [this] { ClickSure(); }, this);
    SealViews::OnClick(
        self, "BtnClose",
        [] {
            if (UI::MenuManager::instance) UI::MenuManager::instance->CloseMenu(kMenuId);
        },
        this);
    buyText = self->GetComponentAt<Engine::UILabel>("BuyText");
    costGoldLable = self->GetComponentAt<Engine::UILabel>("CostGold");
    OnDeferShow.Add([this] { ShowCounts(); });
    Window::Awake();
}

void HoroscopeBuyView::ShowCounts() {
    if (!SealViews::sealManager) return;
    const SuccorModel& model = SealViews::sealManager->model();
    if (countField_) countField_->InitData(MaxCount(model), 1, 1);
    if (buyText)
        buyText->text(SealViews::Text(kBoughtText) + std::to_string(model.buyNum) + "/" +
                      std::to_string(model.buyNumForVipHoroscope));
    // Matches the field's starting count of 1, so the price is right without relying on InitData
    // to call back.
    ShowCost(1);
}

void HoroscopeBuyView::ShowCost(int count) {
    if (SealViews::sealManager && costGoldLable)
        costGoldLable->text(std::to_string(SealViews::sealManager->model().getCost(count)));
}

void HoroscopeBuyView::ClickSure() {
    SealManager* manager = SealViews::sealManager;
    if (!manager) return;
    const SuccorModel& model = manager->model();
    if (model.isBuyOut()) {
        Sysmsg::SysmsgManager::Execute(kBoughtOutMessage);
        return;
    }
    const int count = countField_ ? countField_->CountNow() : 1;
    // A negative result stops here, before the request is sent and with the window still open.
    if (SealViews::userData && SealViews::userData->TrySpendGold(model.getCost(count)) < 0) return;
    manager->SealHoroscope(count);
    if (UI::MenuManager::instance) UI::MenuManager::instance->CloseMenu(kMenuId);
}

} // namespace Vek::Module::Seal
