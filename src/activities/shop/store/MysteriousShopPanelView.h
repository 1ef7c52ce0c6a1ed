#pragma once
// The mysterious shop (menu 85): ten cells of the server's current list, the refresh
// bar, the shopkeeper's line and sounds; opening it buys automatically when that is open
// to the player, and clears the home city's new-goods bubble when closed.

#include "activities/shop/store/ShopBasicPanelView.h"
#include "ui/framework/MenuType.h"

#include <memory>
#include <vector>

namespace Vek::Module::Shop {

class ShopItem;
class PromoteView;
class MysteriousShopPanelMediator;

class MysteriousShopPanelView
    : public Engine::CloneableComponent<MysteriousShopPanelView, ShopBasicPanelView> {
public:
    static constexpr int kMenuId = static_cast<int>(UI::MenuType::MythMarket);
    static constexpr int kCells = 10, kRouteMenu = 122, kAutoClosedText = 414, kAutoOpenText = 415;
    static constexpr int kFirstLine = 1, kLinesEnd = 5, kGuidedCells = 8, kWarnTipMenu = 201;

    MysteriousShopPanelView();
    MysteriousShopPanelView(const MysteriousShopPanelView& other);
    ~MysteriousShopPanelView() override;

    void openPanel();
    void closePanel();
    void initData();
    void freshData();
    void buyFresh();
    void updateFreshData();
    // The refresh bar's countdown after the day's turn.
    void updateTime();
    void getHeroSoul();
    const std::vector<ShopItem*>& itemArr() const { return itemArr_; }
    std::string_view TypeName() const override { return "MysteriousShopPanelView"; }
    // The guide points a view of element 0 to 7 at that cell; every view goes to its step.
    void setView(const std::vector<UI::IQuideView*>& views, UI::IGuideScenario& vo) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void cloneItem();
    PromoteView* Bar() const;

    std::vector<ShopItem*> itemArr_;
    std::unique_ptr<MysteriousShopPanelMediator> mediator_;
};

} // namespace Vek::Module::Shop
