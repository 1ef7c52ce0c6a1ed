/*
 * Shows one good in a cell and opens the buy window on a touch. setNum and freshData both store
 * the good and go on through shareFun, which sets the sold mark and the click state before it
 * refreshes the texts. They differ in the sold state: setNum asks the record, freshData shows the
 * good as unsold.
 */
#include "activities/shop/store/ShopItem.h"

#include "activities/shop/store/ShopManager.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/text/ColorPalette.h"
#include "widgets/icons/ItemModel.h"

namespace Vek::Module::Shop {

ShopManager* ShopItem::Manager() const { return manager ? manager : ShopManager::instance; }

void ShopItem::Awake() {
    Engine::UIEventListener::Get(GetGameObject())->onClick = {
        [this](Engine::GameObject*) { onClickHandler(); }, this, "onClickHandler"};
    MView::Awake();
}

void ShopItem::SetLabel(const char* path, const std::string& text) const {
    Engine::GameObject* child = GetGameObject() ? GetGameObject()->FindChild(path) : nullptr;
    if (auto* label = child ? child->GetComponent<Engine::UILabel>() : nullptr) label->text(text);
}

// setNum's sold state comes from here, so a cell of another rotating shop overrides this to name
// its own record.
const MysteriousShopVO* ShopItem::Record() const {
    ShopManager* m = Manager();
    return m ? &m->mstsVO() : nullptr;
}

void ShopItem::setNum(int index, ShopVOPtr vo) {
    if (!GetGameObject()) return;
    vo_ = std::move(vo);
    index_ = index;
    initMstIcon(index_);
}

// Without a manager there is no record, and the cell counts as unsold.
void ShopItem::initMstIcon(int index) {
    const MysteriousShopVO* record = Record();
    const bool sold = record && record->Bought(index);
    shareFun(sold, sold ? 1 : 0);
}

void ShopItem::freshData(int index, ShopVOPtr vo) {
    vo_ = std::move(vo);
    index_ = index;
    shareFun(false, 0);
}

void ShopItem::shareFun(bool sold, int state) {
    if (Engine::GameObject* mark = GetGameObject() ? GetGameObject()->FindChild("sellUP") : nullptr)
        mark->SetActive(sold);
    clickState_ = state;
    updateData();
    updateLabel();
}

// The limit for the player's VIP level is written into the shared good itself, so whoever holds
// the same pointer, such as the buy window, sees it too.
void ShopItem::updateData() {
    ShopManager* m = Manager();
    if (!vo_ || !m) return;
    if (!m->ports.describeItem) {
        Core::Debugger::LogWarning(" ShopItem itemFactory == null");
        return;
    }
    moneyItem = m->ports.inventoryItem ? m->ports.inventoryItem(vo_->moneyId) : nullptr;
    Engine::GameObject* image = GetGameObject()->FindChild("moneyImage");
    if (auto* sprite = image ? image->GetComponent<Engine::UISprite>() : nullptr; sprite && moneyItem)
        sprite->spriteName = moneyItem->AssetName();
    vo_->maxNum = vo_->LimitAt(m->VipLevel());
}

// When the item cannot be described the labels keep their earlier text.
void ShopItem::updateLabel() {
    ShopManager* m = Manager();
    const auto item = m && vo_ && m->ports.describeItem ? m->ports.describeItem(vo_->itemId) : std::nullopt;
    if (!item) {
        Core::Debugger::LogWarning("shopItem  updateLabel item == null");
        return;
    }
    std::string name = item->name;
    // A count of 1 is left out unless countAlways_ is set; text 87 stands between the name and the
    // number.
    if (countAlways_ || vo_->itemNum != 1)
        name += (m->ports.text ? m->ports.text(87) : std::string()) + std::to_string(vo_->itemNum);
    SetLabel("nameLabel",
             "[" + std::string(Utils::ColorPalette::QualityText(item->quality)) + "]" + name + "[-]");
    SetLabel("priceLabel", std::to_string(vo_->currentPrice));
    Engine::GameObject* icon = GetGameObject()->FindChild("itemIcon");
    if (auto* sprite = icon ? icon->GetComponent<Engine::UISprite>() : nullptr)
        sprite->spriteName = item->icon;
}

// A non-zero click state, set by shareFun for a sold good, makes the touch do nothing.
void ShopItem::onClickHandler() {
    ShopManager* m = Manager();
    if (clickState_ != 0 || !vo_ || !m || !m->ports.openBuyWindow) return;
    m->ports.openBuyWindow(vo_, index_);
}

} // namespace Vek::Module::Shop
