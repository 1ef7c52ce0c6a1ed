#pragma once
// The western-treasure event's shop window (shop type 6): a shop window whose
// shopkeeper always says line 24, with one money cell for the event's currency and the
// goods the lord's level lists in a two-row grid, refilled while shown whenever the
// shop service reports the shop's list or a purchase. Its cells are made once and
// reused by position.

#include "activities/shop/store/ShopBasicPanelView.h"
#include "activities/shop/store/ShopModel.h"

#include <map>
#include <string>
#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Shop {

class ShopMoneyCell;

class WTShopView : public Engine::CloneableComponent<WTShopView, ShopBasicPanelView> {
public:
    // The demo menu table's row of this window.
    static constexpr int kMenuId = 1251;
    // The money texts of constant 118: the fourth names the event's currency.
    static constexpr std::size_t kMoneyIndex = 3;
    static constexpr int kTalkLine = 24;

    WTShopView() = default;
    WTShopView(const WTShopView& other) : CloneableComponent(other) {}

    int tabId = 1;
    std::vector<std::string> moneys;
    std::map<int, std::vector<ShopVOPtr>> tabDic;
    std::map<int, std::vector<Engine::GameObject*>> tabArrDic;

    // The money cells under "moneyCells"; the first shows the event's currency.
    std::vector<ShopMoneyCell*> moneyCells;

    std::string_view TypeName() const override { return "WTShopView"; }

protected:
    void Awake() override;

private:
    void ShowShop();
    void HideShop();
    void SplitGoods();
    void LayoutGrid();

    std::map<int, int> builtFor_; // tab -> the number of goods its cells were laid out for
};

} // namespace Vek::Module::Shop
