/*
 * Lets the player pick how many tries of the selected level to buy and sends that count to the
 * server. The buttons change the count and then run UpdateView, which works out the cap, clamps
 * the count and prices it. Buying relies on the cap and price left by that last update, so a
 * change of count must go through UpdateView.
 */
#include "pve/campaignview/DungeonBuyPanelView.h"

#include "data/config/ConstVars.h"
#include "engine/scene/GameObject.h"
#include "player/account/UserData.h"
#include "pve/campaign/DungeonService.h"
#include "pve/campaignview/DungeonViewKit.h"
#include "widgets/controls/OnPressDownHandler.h"

#include <algorithm>

namespace Vek::Module::Dungeon {

void DungeonBuyPanelView::Awake() {
    dungeonService = Service();
    OnClick(
        GetGameObject(), "minusButton", [this] { OnMinusButtonClick(); }, this, "OnMinusButtonClick");
    OnClick(
        GetGameObject(), "plusButton", [this] { OnPlusButtonClick(); }, this, "OnPlusButtonClick");
    OnClick(
        GetGameObject(), "maxButton", [this] { OnMaxButtonClick(); }, this, "OnMaxButtonClick");
    OnClick(
        GetGameObject(), "buyButton", [this] { OnBuyButtonClick(); }, this, "OnBuyButtonClick");
    OnClick(
        GetGameObject(), "CloseButton", [this] { Hide(); }, this, "Hide");
    // Holding minus or plus repeats the step.
    for (const auto& [path, repeat] : {std::pair<const char*, void (DungeonBuyPanelView::*)()>{
                                           "minusButton", &DungeonBuyPanelView::OnMinusLongPress},
                                       std::pair<const char*, void (DungeonBuyPanelView::*)()>{
                                           "plusButton", &DungeonBuyPanelView::OnPlusLongPress}})
        if (auto* repeater = GetGameObject()->GetComponentAt<Widgets::OnPressDownHandler>(path))
            repeater->OnPressDown = [this, step = repeat] { (this->*step)(); };
    // Shows the bare text until UpdateView adds the numbers, such as 2/5.
    SetLabel(GetGameObject(), "boughtLabel", Text(kBoughtText));
    OnDeferShow.Add([this] { UpdateView(); });
    Window::Awake();
}

void DungeonBuyPanelView::UpdateView() {
    const DungeonLevelVO* vo = dungeonService ? dungeonService->Model().SelectedLevel() : nullptr;
    if (!vo) return;
    const auto& maxBuy = DungeonViewPorts::Current().maxCanBuyCount;
    maxCanBuyCount_ = maxBuy ? maxBuy() : 0;
    maxCount_ = BuyMaxCount(maxCanBuyCount_, *vo);
    // The outer max wins, so a cap of zero or less gives a count of 0; a count of 5 under a cap of
    // 3 becomes 3.
    count_ = std::max(0, std::min(count_, maxCount_));
    const auto prices = dungeonService->Consts().GetIntValues(kPricesConst);
    // Pricing starts after the tries already bought: with 2 bought and a count of 3, purchases 3,
    // 4 and 5 are charged.
    totalPrice_ = BuyPrice(prices, vo->boughtCount, count_);
    SetLabel(GetGameObject(), "boughtLabel",
             Text(kBoughtText) + std::to_string(vo->boughtCount) + "/" + std::to_string(maxCanBuyCount_));
    SetLabel(GetGameObject(), "countLabel", std::to_string(count_));
    SetLabel(GetGameObject(), "priceLabel", std::to_string(totalPrice_));
}

void DungeonBuyPanelView::OnPlusButtonClick() {
    if (count_ < maxCount_) {
        ++count_;
        UpdateView();
        return;
    }
    // At the cap the press does nothing, unless no try can be bought at all; then the reason is
    // shown.
    const DungeonLevelVO* vo = dungeonService ? dungeonService->Model().SelectedLevel() : nullptr;
    if (vo && maxCount_ < 1) ShowSysmsg(BuyRefusal(maxCanBuyCount_, *vo));
}

void DungeonBuyPanelView::OnMinusButtonClick() {
    // The button stops at 1; a count of 0 comes from the clamp in UpdateView.
    if (count_ <= 1) return;
    --count_;
    UpdateView();
}

void DungeonBuyPanelView::OnPlusLongPress() { OnPlusButtonClick(); }

void DungeonBuyPanelView::OnMinusLongPress() { OnMinusButtonClick(); }

void DungeonBuyPanelView::OnMaxButtonClick() {
    count_ = maxCount_;
    UpdateView();
}

void DungeonBuyPanelView::OnBuyButtonClick() {
    // The gate comes first, so a press that ends in a message passes through it too.
    if (!pressGate_.Accept(Now())) return;
    const DungeonLevelVO* vo = dungeonService ? dungeonService->Model().SelectedLevel() : nullptr;
    if (!vo) return;
    if (maxCount_ < 1) {
        ShowSysmsg(BuyRefusal(maxCanBuyCount_, *vo));
        return;
    }
    // Without user data the gold counts as 0, so any positive price is refused.
    const std::int64_t gold = dungeonService->userData ? dungeonService->userData->Account.gold : 0;
    if (gold < totalPrice_) {
        ShowSysmsg(kNotEnoughGold);
        return;
    }
    // The count is kept in the model before the request goes out; no gold is deducted here.
    dungeonService->Model().buy_currentCount = static_cast<std::uint32_t>(count_);
    dungeonService->SendDungeonBuyCount(
        static_cast<std::uint32_t>(dungeonService->Model().level_selectLevelId),
        static_cast<std::uint32_t>(count_));
}

} // namespace Vek::Module::Dungeon
