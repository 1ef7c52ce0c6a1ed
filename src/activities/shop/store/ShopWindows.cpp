/*
 * Binds the shop's windows, cells and panels to the text names under which window templates know
 * them. It is one flat list with no state of its own, and the includes above it supply the
 * component types that the registrations are instantiated with.
 */
#include "activities/shop/store/ShopWindows.h"

#include "activities/shop/store/AutoHeroSelectCell.h"
#include "activities/shop/store/AutoHeroSelectView.h"
#include "activities/shop/store/FixedShopPanelView.h"
#include "activities/shop/store/GetSoulWayPanelView.h"
#include "activities/shop/store/HoroScopeShopPanelView.h"
#include "activities/shop/store/HoroscopeBottom.h"
#include "activities/shop/store/HoroscopeShopItem.h"
#include "activities/shop/store/ImperialShopItem.h"
#include "activities/shop/store/ItemBuyView.h"
#include "activities/shop/store/MysteriousShopPanelView.h"
#include "activities/shop/store/PromoteView.h"
#include "activities/shop/store/ShopAutoBuyPanel.h"
#include "activities/shop/store/ShopItem.h"
#include "activities/shop/store/ShopMoneyCell.h"
#include "activities/shop/store/ShopPanelView.h"
#include "activities/shop/store/WTShopView.h"
#include "engine/scene/GameObject.h"
#include "ui/template/TemplateComponents.h"

namespace Vek::Module::Shop {

// Each name is the class name behind the "Vek.Module.Shop." prefix. The compiler checks the type
// but not the text, so renaming a class leaves its string behind unless both are changed. A new
// component needs its own line here as well as its include.
void RegisterShopTemplateComponents() {
    UI::RegisterTemplateComponent<MysteriousShopPanelView>("Vek.Module.Shop.MysteriousShopPanelView");
    UI::RegisterTemplateComponent<PromoteView>("Vek.Module.Shop.PromoteView");
    UI::RegisterTemplateComponent<ShopItem>("Vek.Module.Shop.ShopItem");
    UI::RegisterTemplateComponent<ItemBuyView>("Vek.Module.Shop.ItemBuyView");
    UI::RegisterTemplateComponent<ShopAutoBuyPanel>("Vek.Module.Shop.ShopAutoBuyPanel");
    UI::RegisterTemplateComponent<ShopAutoBuyCell>("Vek.Module.Shop.ShopAutoBuyCell");
    UI::RegisterTemplateComponent<ShopAutoBuyHeroCell>("Vek.Module.Shop.ShopAutoBuyHeroCell");
    UI::RegisterTemplateComponent<AutoHeroSelectView>("Vek.Module.Shop.AutoHeroSelectView");
    UI::RegisterTemplateComponent<AutoHeroSelectCell>("Vek.Module.Shop.AutoHeroSelectCell");
    UI::RegisterTemplateComponent<ImperialShopPanelView>("Vek.Module.Shop.ImperialShopPanelView");
    UI::RegisterTemplateComponent<GuildShopPanelView>("Vek.Module.Shop.GuildShopPanelView");
    // The western-treasure window uses this cell too: it looks for ImperialShopItem on every cell
    // it clones and leaves a cell unfilled, without any message, when the component is absent.
    UI::RegisterTemplateComponent<ImperialShopItem>("Vek.Module.Shop.ImperialShopItem");
    UI::RegisterTemplateComponent<GuildShopItem>("Vek.Module.Shop.GuildShopItem");
    UI::RegisterTemplateComponent<HoroScopeShopPanelView>("Vek.Module.Shop.HoroScopeShopPanelView");
    UI::RegisterTemplateComponent<HoroscopeBottom>("Vek.Module.Shop.HoroscopeBottom");
    UI::RegisterTemplateComponent<HoroscopeShopItem>("Vek.Module.Shop.HoroscopeShopItem");
    // WTShopView collects these cells by component type when it wakes, so a child without the
    // component is left out of its money cells.
    UI::RegisterTemplateComponent<ShopMoneyCell>("Vek.Module.Shop.ShopMoneyCell");
    UI::RegisterTemplateComponent<GetSoulWayPanelView>("Vek.Module.Shop.GetSoulWayPanelView");
    UI::RegisterTemplateComponent<ShopPanelView>("Vek.Module.Shop.ShopPanelView");
    UI::RegisterTemplateComponent<WTShopView>("Vek.Module.Shop.WTShopView");
}

} // namespace Vek::Module::Shop
