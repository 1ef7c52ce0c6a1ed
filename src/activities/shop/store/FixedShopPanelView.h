#pragma once
// The fixed shops' windows. The imperial shop splits its goods over three tabs opened
// by the lord's level (goods offered from their level until they disappear); the guild
// shop (menu 147) lists the goods its guild level unlocks. Both redraw on the shop
// service's signals.

#include "activities/shop/store/ShopBasicPanelView.h"
#include "activities/shop/store/ShopModel.h"
#include "ui/framework/MenuType.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Shop {

class ShopMoneyCell;
class ImperialShopPanelMediator;
class GuildShopPanelMediator;

class ImperialShopPanelView : public Engine::CloneableComponent<ImperialShopPanelView, ShopBasicPanelView> {
public:
    // The demo menu table's row of this window.
    static constexpr int kMenuId = 149;
    static constexpr int kTabs = 3, kLockedTabMessage = 204;
    static constexpr int kFirstLine = 5, kLinesEnd = 9;

    ImperialShopPanelView();
    ImperialShopPanelView(const ImperialShopPanelView& other);
    ~ImperialShopPanelView() override;

    // The scroll view of each tab, in tab order ("scrollView1" to "scrollView3").
    std::vector<Engine::GameObject*> scrollViews;

    // Tab 1 to 3 to its goods at a lord level, in the rows' order.
    static std::map<int, std::vector<ShopVOPtr>> SplitData(const ShopDic& rows, int level);

    void initData();
    // The tab buttons, each shown from its lord level.
    void createTab();
    void onTabToggle(int id);
    void resetData();
    // The goods sorted again by the lord's level, then the shown tab redrawn.
    void updateData();
    int tabId() const { return tabId_; }
    const std::map<int, std::vector<ShopVOPtr>>& tabDic() const { return tabDic_; }
    std::string_view TypeName() const override { return "ImperialShopPanelView"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowMoneys(int tab);

    std::unique_ptr<ImperialShopPanelMediator> mediator_;
    std::map<int, std::vector<ShopVOPtr>> tabDic_;
    std::map<int, std::vector<Engine::GameObject*>> tabArrDic_;
    int tabId_ = 1;
    int lastLevel_ = 0;
    // Per tab, the currency ids its money cells show, comma-separated.
    std::vector<std::string> moneys_;
};

class GuildShopPanelView : public Engine::CloneableComponent<GuildShopPanelView, ShopBasicPanelView> {
public:
    static constexpr int kMenuId = static_cast<int>(UI::MenuType::GuildShop);
    static constexpr int kFirstLine = 9, kLinesEnd = 13;

    GuildShopPanelView();
    GuildShopPanelView(const GuildShopPanelView& other);
    ~GuildShopPanelView() override;

    void openPanel();
    void createItem();
    void updateBuyData();
    std::size_t CellCount() const { return cells_.size(); }
    std::string_view TypeName() const override { return "GuildShopPanelView"; }

    // The camp that opened the shop; asked to refresh its marker when the shop hides.
    std::function<void()> cityEffect;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<Engine::GameObject*> cells_;
    std::unique_ptr<GuildShopPanelMediator> mediator_;
};

} // namespace Vek::Module::Shop
