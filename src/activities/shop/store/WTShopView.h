#pragma once
// The western-treasure event's shop window (shop type 6): the goods the lord's level
// lists in a two-row grid, refilled while shown whenever the shop service reports the
// shop's list or a purchase. Its cells are made once and reused by position.

#include "activities/shop/store/ShopModel.h"
#include "ui/framework/Window.h"

#include <map>
#include <string>
#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Shop {

class ShopManager;

class WTShopView : public Engine::CloneableComponent<WTShopView, UI::Window> {
public:
    // The demo menu table's row of this window.
    static constexpr int kMenuId = 1251;
    // The money texts of constant 118: the fourth names the event's currency.
    static constexpr std::size_t kMoneyIndex = 3;

    WTShopView() = default;
    WTShopView(const WTShopView& other) : CloneableComponent(other) {}

    ShopManager* manager = nullptr;
    int tabId = 1;
    std::vector<std::string> moneys;
    std::map<int, std::vector<ShopVOPtr>> tabDic;
    std::map<int, std::vector<Engine::GameObject*>> tabArrDic;

    // The currency the money cell shows ("" without constant 118's fourth text).
    const std::string& MoneyItem() const { return moneyItem_; }
    std::string_view TypeName() const override { return "WTShopView"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ShopManager* Manager() const;
    void ShowShop();
    void HideShop();
    void SplitGoods();
    void LayoutGrid();

    std::string moneyItem_;
    std::map<int, int> builtFor_; // tab -> the number of goods its cells were laid out for
    int updateListener_ = 0;
};

} // namespace Vek::Module::Shop
