/*
 * Lets the player choose a number of silver summons and sends them as one request. Awake finds the
 * labels and ties the count field to onChange, which reprices the batch whenever the number
 * changes. Start fills in the opening figures. ClickSure works out the same price again, lets
 * Check decide, and either shows a message, does nothing, or sends and closes.
 */
#include "items/bag/SummonBuyView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "items/bag/BagServices.h"
#include "items/core/Item.h"
#include "items/core/ItemModel.h"
#include "items/horses/HorseFarmItem.h"
#include "ui/framework/MenuManager.h"
#include "ui/text/Localized.h"
#include "ui/util/ColorUtil.h"
#include "widgets/controls/HorseDrageBar.h"

namespace Vek::Module::Inventory {

// The order of the tests picks the answer: with none left the player is told so even when n is 0.
// A cost equal to the silver held is accepted, so 300 against 300 sends and 301 is refused.
SummonBuyView::Buy SummonBuyView::Check(int left, int n, std::int64_t cost, std::int64_t silver) {
    if (left <= 0) return Buy::NoneLeft;
    if (n <= 0) return Buy::Nothing;
    if (cost > silver) return Buy::TooLittleSilver;
    return Buy::Send;
}

void SummonBuyView::Awake() {
    // A farm set beforehand is kept; the shared one only fills the gap.
    if (!horseFarmItem && BagServices::current) horseFarmItem = BagServices::current->horseFarm;
    Engine::GameObject* self = GetGameObject();
    buyText_ = self->GetComponentAt<Engine::UILabel>("BuyText");
    costGoldLable_ = self->GetComponentAt<Engine::UILabel>("CostGold");
    totalGoldLable_ = self->GetComponentAt<Engine::UILabel>("TotalGold");
    countField_ =
        Widgets::HorseDrageBar::BindOn(self->FindChild("CountField"), [this](int n) { onChange(n); });
    if (Engine::GameObject* button = self->FindChild("Sure"))
        Engine::UIEventListener::Get(button)->onClick = {[this](Engine::GameObject*) { ClickSure(); }, this,
                                                         "ClickSure"};
    Window::Awake();
}

// The farm's counters are read once, when the window object starts.
void SummonBuyView::Start() {
    const int max = horseFarmItem ? horseFarmItem->commonmax() : 0;
    if (countField_) countField_->InitData(Left(), 0);
    if (Engine::UILabel* label = buyText_.Get())
        label->text(Utils::Localized::Instance().Replace(kBoughtText) +
                    std::to_string(horseFarmItem ? horseFarmItem->silverSummonCount : 0) + "/" +
                    std::to_string(max));
    // Shows the price for the starting number 0, so the cost label is filled before the first
    // change.
    onChange(0);
    if (Engine::UILabel* label = totalGoldLable_.Get()) label->text(std::to_string(Silver()));
    Window::Start();
}

// Looks the silver up afresh on each call; a missing service, model or currency item counts as 0.
std::int64_t SummonBuyView::Silver() const {
    const BagServices* services = BagServices::current;
    ItemModel* items = services ? services->items.get() : nullptr;
    const ItemPtr silver = items ? items->GetCurrencyItem(kSilverSlot) : nullptr;
    return silver ? silver->Count() : 0;
}

int SummonBuyView::Left() const {
    return horseFarmItem ? horseFarmItem->commonmax() - horseFarmItem->silverSummonCount : 0;
}

// The price is for the whole batch of n. The label wraps it in a colour tag that [-] closes, and
// the colour changes only when the cost exceeds the silver, matching the test in Check.
void SummonBuyView::onChange(int n) {
    const int cost = horseFarmItem ? horseFarmItem->BatchSummon(n) : 0;
    Engine::UILabel* label = costGoldLable_.Get();
    if (!label) return;
    const int colour = cost > Silver() ? kTooDearColour : kAffordableColour;
    label->text("[" + std::string(Utils::ColorUtil::COLOR_BY_ID_String[colour]) + "]" + std::to_string(cost) +
                "[-]");
}

// Reads the number, remaining summons, price and silver at the moment of the press rather than
// trusting the labels. A refusal leaves the window open so the number can be changed.
void SummonBuyView::ClickSure() {
    const int n = countField_ ? countField_->CountNow : 0;
    const int cost = horseFarmItem ? horseFarmItem->BatchSummon(n) : 0;
    const BagServices* services = BagServices::current;
    switch (Check(Left(), n, cost, Silver())) {
        case Buy::NoneLeft:
            if (services) services->Message(kNoneLeftMessage);
            return;
        case Buy::Nothing:
            return;
        case Buy::TooLittleSilver:
            if (services) services->Message(kTooLittleSilverMessage);
            return;
        case Buy::Send:
            // For two summons the type is 2 * 16 + 3 = 35.
            if (horseFarmItem) horseFarmItem->SendSummon(SummonType(n));
            if (menuManager) menuManager->CloseMenu(kMenuId);
            return;
    }
}

} // namespace Vek::Module::Inventory
