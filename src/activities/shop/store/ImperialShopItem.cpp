/*
 * Draws fixed-shop cells and blocks clicks on goods that cannot be bought. Setting a good runs
 * updateView, which refreshes data, then the sold mark, then the labels; the guild cell overrides
 * the label step to add its lock. Clicks pass through the same layers, lock first, then sold-out,
 * then the basic cell's handler.
 */
#include "activities/shop/store/ImperialShopItem.h"

#include "activities/shop/store/ShopManager.h"
#include "engine/scene/GameObject.h"
#include "ui/text/ColorPalette.h"

namespace Vek::Module::Shop {

void ImperialShopItem::setNum(int index, ShopVOPtr vo) {
    vo_ = std::move(vo);
    index_ = index;
    updateView();
}

void ImperialShopItem::updateView() {
    updateData();
    updateIcon();
    updateLabel();
}

void ImperialShopItem::updateIcon() {
    // An empty cell counts as not sold.
    const bool sold = vo_ && SoldOut(*vo_);
    clickState_ = sold ? 1 : 0;
    if (Engine::GameObject* mark = GetGameObject() ? GetGameObject()->FindChild("sellUP") : nullptr)
        mark->SetActive(sold);
}

void ImperialShopItem::onClickHandler() {
    if (vo_ && SoldOut(*vo_)) return;
    ShopItem::onClickHandler();
}

bool GuildShopItem::Locked() const {
    ShopManager* m = Manager();
    // A good needing level 4 is locked at guild level 3 and open at 4. Without a good or a manager
    // nothing is locked.
    return vo_ && m && m->Model().guildShopLv < vo_->buyLevel;
}

void GuildShopItem::updateLabel() {
    ShopItem::updateLabel();
    if (!GetGameObject() || !vo_) return;
    const bool locked = Locked();
    if (Engine::GameObject* image = GetGameObject()->FindChild("moneyImage")) image->SetActive(!locked);
    // A locked good names the guild level it needs where its price and currency stood.
    if (Engine::GameObject* price = GetGameObject()->FindChild("priceLabel"))
        price->SetLocalPosition(locked ? kLockedPricePlace : kPricePlace);
    const auto coloured = [](int colourId, const std::string& text) {
        return std::string(Utils::ColorPalette::ColorTagById(colourId)) + text + "[-]";
    };
    if (!locked) {
        SetLabel("priceLabel", coloured(kPriceColour, std::to_string(vo_->currentPrice)));
        return;
    }
    // updateIcon has already run in updateView and may have shown this mark, so hiding it here
    // lets the lock text stand alone.
    if (Engine::GameObject* mark = GetGameObject()->FindChild("sellUP")) mark->SetActive(false);
    ShopManager* m = Manager();
    const auto text = [m](int id) { return m && m->ports.text ? m->ports.text(id) : std::string(); };
    SetLabel("priceLabel", coloured(kLockedColour, text(kLockedText) + std::to_string(vo_->buyLevel) +
                                                       text(kLockedTailText)));
}

void GuildShopItem::onClickHandler() {
    if (Locked()) return;
    ImperialShopItem::onClickHandler();
}

} // namespace Vek::Module::Shop
