#pragma once
// A currency counter: the picture ("icon") and count ("moneyLabel") of one inventory
// item, rewritten whenever that item changes.

#include "ui/framework/MView.h"

#include <memory>
#include <string>

namespace Vek::Module::CommonUI {
class Item;
}

namespace Vek::Module::Shop {

class ShopManager;

class ShopMoneyCell : public Engine::CloneableComponent<ShopMoneyCell, UI::MView> {
public:
    ShopMoneyCell() = default;
    ShopMoneyCell(const ShopMoneyCell& other) : CloneableComponent(other) {}

    ShopManager* manager = nullptr;

    // Follows the item of a decimal id (made when the player holds none).
    void setData(const std::string& id);
    const std::shared_ptr<CommonUI::Item>& item() const { return item_; }
    std::string_view TypeName() const override { return "ShopMoneyCell"; }

protected:
    void OnDestroy() override;

private:
    void Unfollow();
    void Onchange();

    std::shared_ptr<CommonUI::Item> item_;
    int following_ = 0;
};

} // namespace Vek::Module::Shop
