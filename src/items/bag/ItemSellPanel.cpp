/*
 * Lets the player choose a number of pieces on a drag bar, shows the price of that choice and
 * sends the sale to the services. Refresh puts the bar back to one piece, and each move of the bar
 * rewrites the price through OnCountChange.
 */
#include "items/bag/ItemSellPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "items/bag/BagRules.h"
#include "items/bag/BagServices.h"
#include "items/core/Item.h"
#include "widgets/controls/HorseDrageBar.h"

namespace Vek::Module::Inventory {

std::string ItemSellPanel::PriceText(int n) const {
    // The cast makes the product 64 bits wide. Three pieces at a price of 50 give "150"; without
    // an item the text is "0".
    return std::to_string(static_cast<std::int64_t>(n) * (source ? source->Price() : 0));
}

void ItemSellPanel::Awake() {
    labelPrice_ = GetGameObject()->GetComponentAt<Engine::UILabel>("Price");
    countField = Widgets::HorseDrageBar::BindOn(GetGameObject()->FindChild("CountField"),
                                                [this](int n) { OnCountChange(n); });
    CountChoicePanel::Awake();
}

void ItemSellPanel::ResetCount() {
    if (!countField) return;
    // The bar spans every piece held, its handle on one.
    countField->InitData(source ? static_cast<int>(source->Count()) : 0, 1);
    countField->SetNum(1);
}

void ItemSellPanel::Refresh() {
    ResetCount();
    CountChoicePanel::Refresh();
    // Writes the price for one piece directly, so the label is right even without a bar.
    OnCountChange(1);
}

void ItemSellPanel::OnCountChange(int n) {
    if (Engine::UILabel* label = labelPrice_.Get()) label->text(PriceText(n));
}

void ItemSellPanel::Use() {
    const BagServices* services = Services();
    if (!source || !services) return;
    const int n = countField ? countField->CountNow : 1;
    // The panel closes from the callback rather than here, and the Ref lets the callback find out
    // that the panel is already gone.
    services->SellChecked(*source, BagRules::SellCount(n, source->Count()),
                          [self = Engine::Ref<ItemSellPanel>(this)] {
                              if (ItemSellPanel* panel = self.Get()) panel->Close();
                          });
}

} // namespace Vek::Module::Inventory
