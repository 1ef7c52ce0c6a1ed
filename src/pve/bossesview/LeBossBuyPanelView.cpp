/*
 * Keeps the chosen number of tries, the day's purchases and the total price in step while the
 * window is shown. Showing runs initView, then UpdateView, then attaches the purchase signal and
 * the chooser's callback; both lead back to UpdateView. Hiding detaches both. The buy button sends
 * the current count and changes no total itself.
 */
#include "pve/bossesview/LeBossBuyPanelView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "items/legendeq/LegendEqConfigManager.h"
#include "items/legendeq/LegendEqService.h"
#include "pve/bosses/TryPrices.h"
#include "pve/campaignview/DungeonViewKit.h"
#include "widgets/controls/CountField.h"

#include <algorithm>

namespace Vek::Module::Dungeon {
namespace {

LegendEquip::LegendEqConfigManager* Manager() { return LegendEquip::LegendEqConfigManager::instance; }

} // namespace

void LeBossBuyPanelView::Awake() {
    Engine::GameObject* self = GetGameObject();
    countField = Widgets::CountField::BindOn(self->FindChild("countField"), nullptr);
    OnClick(
        self, "buyBtn", [this] { OnBuyButtonClick(); }, this, "OnBuyButtonClick");
    OnClick(
        self, "closeBtn", [this] { Hide(); }, this, "Hide");
    OnDeferShow.Add([this] { openPanel(); });
    OnDeferHide.Add([this] { closePanel(); });
    Window::Awake();
}

// initView must come first, because UpdateView prints the limit and prices the count it sets.
void LeBossBuyPanelView::openPanel() {
    initView();
    UpdateView();
    // Dropping the old subscription first keeps a second show without a hide from leaving two
    // behind.
    buyCountListener.Remove();
    if (LegendEquip::LegendEqConfigManager* manager = Manager()) {
        Engine::Signal<>& bought = manager->model().equipBossBuyCountSignal;
        buyCountListener = Engine::Subscription(&bought, bought.AddListener([this] { UpdateView(); }));
    }
    if (Widgets::CountField* field = countField.Get())
        field->OnChange = [this](int chosen) { updateCountField(chosen); };
}

void LeBossBuyPanelView::closePanel() {
    buyCountListener.Remove();
    if (Widgets::CountField* field = countField.Get()) field->OnChange = nullptr;
}

void LeBossBuyPanelView::initView() {
    LegendEquip::LegendEqConfigManager* manager = Manager();
    if (!manager) {
        Core::Debugger::LogWarning("manager == null");
        return;
    }
    SetLabel(GetGameObject(), "boughtLabel", Text(kBoughtText));
    SetLabel(GetGameObject(), "priceLabel", "");
    lastClickTime.Reset();
    const auto& limit = DungeonViewPorts::Current().legendBossBuyCount;
    // An unset port counts as a limit of 0. With a limit of 10 and 4 bought, the chooser's maximum
    // becomes 6.
    maxCanBuyCount = limit ? limit() : 0;
    currentCanBuyCount = maxCanBuyCount - manager->model().today_buyed_num;
    count = 1;
    if (Widgets::CountField* field = countField.Get()) {
        field->CountNow(1);
        field->CountMax(currentCanBuyCount);
        // Read back after the maximum is set, since the chooser may hold a different value than
        // the 1 written to it.
        count = std::max(1, field->CountNow());
    }
}

void LeBossBuyPanelView::UpdateView() {
    LegendEquip::LegendEqConfigManager* manager = Manager();
    if (!manager) return;
    const int bought = manager->model().today_buyed_num;
    SetLabel(GetGameObject(), "boughtLabel",
             Text(kBoughtText) + std::to_string(bought) + "/" + std::to_string(maxCanBuyCount));
    // The price starts from the purchases already made, so a purchase raises the total even when
    // the chosen count stays the same.
    totalPrice = TryPriceSum(manager->buyPrice(), bought, count, "LegendBossBuyPrices");
    SetLabel(GetGameObject(), "priceLabel", std::to_string(totalPrice));
}

void LeBossBuyPanelView::updateCountField(int chosen) {
    // The chooser stands at 0 when the VIP limit is used up: the count stays at least 1.
    count = std::max(1, chosen);
    UpdateView();
}

void LeBossBuyPanelView::OnBuyButtonClick() {
    // A press inside the interval is dropped silently, without a message.
    if (!lastClickTime.Accept(Now())) return;
    if (LegendEquip::LegendEqService* service = LegendEquip::LegendEqService::instance)
        service->sendLegendBossBuyCount(count);
}

} // namespace Vek::Module::Dungeon
