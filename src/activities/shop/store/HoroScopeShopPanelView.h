#pragma once
// The horoscope shop: six goods drawn by the server, each bought once, redrawn by a
// free or a paid refresh (the bottom bar). From its open level, opening the shop and
// every redraw buy automatically what the auto-buy settings choose.

#include "ui/framework/Window.h"

#include <utility>
#include <vector>

namespace Vek::Module::Shop {

class ShopManager;
class HoroscopeShopItem;
class HoroscopeBottom;

class HoroScopeShopPanelView : public Engine::CloneableComponent<HoroScopeShopPanelView, UI::Window> {
public:
    // The demo menu table's row of this window.
    static constexpr int kMenuId = 150;
    static constexpr int kCells = 6, kOpenLevelConst = 128, kLockedText = 744, kAutoBuyText = 415;
    static constexpr int kSealHoroscopeMenu = 227, kWarnTipMenu = 201;
    static constexpr int kFirstLine = 1, kLinesEnd = 5;

    HoroScopeShopPanelView() = default;
    HoroScopeShopPanelView(const HoroScopeShopPanelView& other) : CloneableComponent(other) {}

    ShopManager* manager = nullptr;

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
    void OnDestroy() override;

private:
    ShopManager* Manager() const;
    bool AutoBuyOpen() const;
    void cloneItem();
    void StopListening();
    HoroscopeBottom* Bar() const;

    std::vector<HoroscopeShopItem*> itemArr_;
    std::vector<std::pair<void*, int>> listeners_;
};

} // namespace Vek::Module::Shop
