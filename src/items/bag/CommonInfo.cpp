/*
 * Fills the panel for general items and lays out its sell, source and use buttons from the price
 * and the item's sources. InitView sets what depends on the item, then PlaceButtons arranges the
 * buttons, and UpdateView writes the count. RecruitInfo replaces only PlaceButtons and inherits
 * the rest, including the click handlers.
 */
#include "items/bag/CommonInfo.h"

#include "engine/scene/GameObject.h"
#include "items/bag/BagRules.h"
#include "items/bag/BagServices.h"
#include "items/bag/ItemView.h"
#include "items/core/Item.h"

namespace Vek::Module::Inventory {

void CommonInfo::Awake() {
    btnSell_ = Child(kSellPath);
    btnSrc_ = Child(kSourcePath);
    btnUse_ = Child(kUsePath);
    costGroup_ = Child(kCostPath);
    OnClick(kSellPath, [this] { ItemSell(); });
    OnClick(kSourcePath, [this] { Resource(); });
    // Wired here although this panel hides the button, because RecruitInfo shows it and relies on
    // this Awake.
    OnClick(kUsePath, [this] { ItemUse(); });
    ItemInfoBase::Awake();
}

void CommonInfo::InitView() {
    ItemInfoBase::InitView();
    SetLabel("Desc", source ? source->Description() : std::string());
    const int price = source ? source->Price() : 0;
    SetLabel("CostGroup/Price", std::to_string(price));
    // A virtual call, so a recruit panel gets its own layout at this point.
    PlaceButtons(price);
    UpdateView();
}

void CommonInfo::PlaceButtons(int price) {
    const BagRules::PanelButtons buttons = BagRules::CommonButtons(price, source && source->HasSource());
    Place(btnSell_.Get(), buttons.sellShown, buttons.sellX);
    Place(btnSrc_.Get(), buttons.otherShown, buttons.otherX);
    Place(btnUse_.Get(), false, BagRules::kMiddleButtonX);
    // The cost group follows the sell button: a price of 0 hides both.
    if (Engine::GameObject* cost = costGroup_.Get()) cost->SetActive(buttons.sellShown);
}

void CommonInfo::UpdateView() {
    ItemInfoBase::UpdateView();
    SetLabel("Count", CountLine(STR_OWN, source ? source->Count() : 0));
}

void CommonInfo::ItemSell() {
    const BagServices* services = Services();
    if (!source || !services) return;
    // Several pieces go to the sell panel to choose a count. A single one is sold directly, with
    // no count and no follow-up.
    if (source->Count() > 1) {
        if (view) view->SellPanel(source);
        return;
    }
    services->SellChecked(*source, std::nullopt, {});
}

void CommonInfo::ItemUse() {
    const BagServices* services = Services();
    // The empty check is needed because front() on an empty list is undefined. The first info is
    // the number of the menu to open.
    if (!source || !services || !source->Config() || source->Config()->infos.empty()) return;
    services->OpenMenu(source->Config()->infos.front());
}

void CommonInfo::Resource() {
    const BagServices* services = Services();
    if (source && services && services->itemSource) services->itemSource->Dispatch(source, false);
}

// The use button always shows and the source button never does. Without a price, use stands alone
// at 175; with one, sell is at 92 and use at 258.
void RecruitInfo::PlaceButtons(int price) {
    const BagRules::PanelButtons buttons = BagRules::RecruitButtons(price);
    Place(btnSell_.Get(), buttons.sellShown, buttons.sellX);
    Place(btnUse_.Get(), buttons.otherShown, buttons.otherX);
    Place(btnSrc_.Get(), false, BagRules::kMiddleButtonX);
    if (Engine::GameObject* cost = costGroup_.Get()) cost->SetActive(buttons.sellShown);
}

} // namespace Vek::Module::Inventory
