#pragma once
// The mysterious shop (menu 85): ten cells of the server's current list, the refresh
// bar, the shopkeeper's line and sounds; opening it buys automatically when that is open
// to the player, and clears the home city's new-goods bubble when closed.

#include "activities/shop/store/ShopBasicPanelView.h"
#include "ui/framework/MenuType.h"

#include <vector>

namespace Vek::Module::Shop {

class ShopItem;
class PromoteView;

class MysteriousShopPanelView
    : public Engine::CloneableComponent<MysteriousShopPanelView, ShopBasicPanelView> {
public:
    static constexpr int kMenuId = static_cast<int>(UI::MenuType::MythMarket);
    static constexpr int kCells = 10, kRouteMenu = 122, kAutoClosedText = 414, kAutoOpenText = 415;
    static constexpr int kFirstLine = 1, kLinesEnd = 5, kGuidedCells = 8;

    MysteriousShopPanelView() = default;
    MysteriousShopPanelView(const MysteriousShopPanelView& other) : CloneableComponent(other) {}

    void openPanel();
    void closePanel();
    void initData();
    void freshData();
    void buyFresh();
    void updateFreshData();
    void getHeroSoul();
    const std::vector<ShopItem*>& itemArr() const { return itemArr_; }
    std::string_view TypeName() const override { return "MysteriousShopPanelView"; }
    // The guide points a view of element 0 to 7 at that cell; every view goes to its step.
    void setView(const std::vector<UI::IQuideView*>& views, UI::IGuideScenario& vo) override;

protected:
    void Awake() override;

private:
    void cloneItem();
    PromoteView* Bar() const;

    std::vector<ShopItem*> itemArr_;
};

} // namespace Vek::Module::Shop
