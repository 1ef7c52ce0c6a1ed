#pragma once
// The main-city shop window: a shell that holds no goods of its own; the main city's
// trading goes through the imperial, guild and rotating shops.

#include "activities/shop/store/ShopBasicPanelView.h"

namespace Vek::Module::Shop {

class ShopItem;

class ShopPanelView : public Engine::CloneableComponent<ShopPanelView, UI::Window> {
public:
    ShopPanelView() = default;
    ShopPanelView(const ShopPanelView& other) : CloneableComponent(other) {}

    ShopManager* manager = nullptr;
    // Always empty: the main city's shop lists no cells.
    std::vector<ShopItem*> itemArr;

    std::string_view TypeName() const override { return "ShopPanelView"; }
};

} // namespace Vek::Module::Shop
