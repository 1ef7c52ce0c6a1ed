/*
 * Shows one inventory item's picture and count, and redraws the count on each change signal until
 * another id is set or the cell is destroyed.
 */
#include "activities/shop/store/ShopMoneyCell.h"

#include "activities/shop/store/ShopManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/text/StringUtils.h"
#include "widgets/icons/ItemModel.h"

namespace Vek::Module::Shop {

void ShopMoneyCell::setData(const std::string& id) {
    // Must come before item_ is replaced, because following_ can only be removed from the item
    // that issued it.
    Unfollow();
    ShopManager* m = manager ? manager : ShopManager::instance;
    const int itemId = Utils::StringUtils::ToInt32(id);
    item_ = m && m->ports.inventoryItem ? m->ports.inventoryItem(itemId) : nullptr;
    if (!item_) return;
    if (Engine::GameObject* icon = GetGameObject()->FindChild("icon"))
        if (auto* sprite = icon->GetComponent<Engine::UISprite>()) sprite->spriteName = item_->AssetName();
    following_ = item_->OnItemChange.Add([this] { Onchange(); });
    Onchange();
}

void ShopMoneyCell::Onchange() {
    Engine::GameObject* label = item_ ? GetGameObject()->FindChild("moneyLabel") : nullptr;
    if (auto* text = label ? label->GetComponent<Engine::UILabel>() : nullptr)
        text->text(std::to_string(item_->Count()));
}

// Zero means no subscription, so a repeated call removes nothing.
void ShopMoneyCell::Unfollow() {
    if (item_ && following_ != 0) item_->OnItemChange.Remove(following_);
    following_ = 0;
}

void ShopMoneyCell::OnDestroy() {
    // The handler captures this, and the shared item may outlive the cell, so unsubscribe while
    // item_ is still held.
    Unfollow();
    item_.reset();
    MView::OnDestroy();
}

} // namespace Vek::Module::Shop
