#pragma once
// One cell of a shop window: the good's icon, name and price, the sold-out mark, and a
// click that opens the buy window for it.

#include "activities/shop/store/ShopRecords.h"
#include "activities/shop/store/ShopVO.h"
#include "ui/framework/MView.h"

#include <memory>

namespace Vek::Module::CommonUI {
class Item;
}

namespace Vek::Module::Shop {

class ShopManager;

class ShopItem : public Engine::CloneableComponent<ShopItem, UI::MView> {
public:
    ShopItem() = default;
    ShopItem(const ShopItem& other) : CloneableComponent(other) {}

    ShopManager* manager = nullptr;
    // The player's item of the currency the good costs.
    std::shared_ptr<CommonUI::Item> moneyItem;

    // The rotating shops' rule: sold out once its cell is among its record's bought ones.
    virtual void setNum(int index, ShopVOPtr vo);
    // Marks the cell at `index` sold out when its record has bought it.
    void initMstIcon(int index);
    void freshData(int index, ShopVOPtr vo);
    void shareFun(bool sold, int state);
    virtual void updateData();
    virtual void updateLabel();
    virtual void onClickHandler();

    const ShopVOPtr& vo() const { return vo_; }
    int index() const { return index_; }
    bool SoldOut() const { return clickState_ != 0; }
    std::string_view TypeName() const override { return "ShopItem"; }

protected:
    void Awake() override;
    ShopManager* Manager() const;
    // The record whose bought cells mark this cell sold out.
    virtual const MysteriousShopVO* Record() const;
    void SetLabel(const char* path, const std::string& text) const;

    ShopVOPtr vo_;
    int index_ = -1;
    int clickState_ = 0;
    // The horoscope shop names the count of every good, also of a single one.
    bool countAlways_ = false;
};

} // namespace Vek::Module::Shop
