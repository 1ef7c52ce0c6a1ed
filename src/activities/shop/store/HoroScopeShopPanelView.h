#pragma once
// The horoscope shop: six goods drawn by the server, each bought once, redrawn by a
// free or a paid refresh (the bottom bar). From its open level, opening the shop and
// every redraw buy automatically what the auto-buy settings choose.

#include "activities/shop/store/ShopBasicPanelView.h"

#include <vector>

namespace Vek::Module::Shop {

class HoroscopeShopItem;
class HoroscopeBottom;

class HoroScopeShopPanelView : public Engine::CloneableComponent<HoroScopeShopPanelView, ShopBasicPanelView> {
public:
    // The demo menu table's row of this window.
    static constexpr int kMenuId = 150;
    static constexpr int kCells = 6, kLockedText = 744, kAutoBuyText = 415;
    static constexpr int kSealHoroscopeMenu = 227, kWarnTipMenu = 201;
    static constexpr int kFirstLine = 1, kLinesEnd = 5;

    HoroScopeShopPanelView() = default;
    HoroScopeShopPanelView(const HoroScopeShopPanelView& other) : CloneableComponent(other) {}

    void openPanel();
    void closePanel();
    void initData();
    void freshData();
    void buyFresh();
    void updateTime();
    void updateFreshData();
    void getHeroSoul();
    const std::vector<HoroscopeShopItem*>& itemArr() const { return itemArr_; }
    std::string_view TypeName() const override { return "HoroScopeShopPanelView"; }

protected:
    void Awake() override;

private:
    bool AutoBuyOpen() const;
    void cloneItem();
    HoroscopeBottom* Bar() const;

    std::vector<HoroscopeShopItem*> itemArr_;
};

} // namespace Vek::Module::Shop
