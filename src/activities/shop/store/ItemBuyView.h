#pragma once
// The buy window (menu 83) of one good: what it is, how many lots to buy within the
// purchase limit and the money held, and the purchase sent through the shop service a
// moment after the window closes.

#include "activities/shop/store/ShopVO.h"
#include "ui/framework/MenuType.h"
#include "ui/framework/Window.h"

#include <cstdint>

namespace Vek::Module::Widgets {
class CountField;
}

namespace Vek::Module::Shop {

class ShopManager;

class ItemBuyView : public Engine::CloneableComponent<ItemBuyView, UI::Window> {
public:
    static constexpr int kMenuId = static_cast<int>(UI::MenuType::ItemBuyId);
    static constexpr float kFlyDelay = 0.3f;
    static constexpr int kLotText = 198, kPieceText = 470, kLimitText = 496;

    ItemBuyView() = default;
    ItemBuyView(const ItemBuyView& other) : CloneableComponent(other) {}

    ShopManager* manager = nullptr;

    // Lots that can be bought: within the remaining limit (never below 0) and what the
    // money pays for; a limit of 0 is no limit, a price of 0 pays for nothing.
    static int BuyMaximum(int limit, int hadNum, std::int64_t ownMoney, int price);
    static bool SingleLot(int shopType);

    void SetGrowup(ShopVOPtr vo, int index);
    void updateCountField(int count);
    void buyButton();
    void onFlyEnd();
    int Count() const { return count_; }
    int Maximum() const { return maximum_; }
    std::string_view TypeName() const override { return "ItemBuyView"; }

protected:
    void Awake() override;

private:
    ShopManager* Manager() const;
    void SetLabel(const char* path, const std::string& text) const;
    void ShowChild(const char* path, bool shown) const;
    std::string Text(int id) const;

    ShopVOPtr vo_;
    int index_ = 0;
    std::int64_t ownMoney_ = 0;
    int count_ = 1, maximum_ = 1;
    Widgets::CountField* countField_ = nullptr;
};

} // namespace Vek::Module::Shop
