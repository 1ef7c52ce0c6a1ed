#pragma once
// The buy window (menu 83) of one good: what it is, how many lots to buy within the
// purchase limit and the money held, and the purchase sent through the shop service a
// moment after the window closes.

#include "activities/shop/store/ShopPorts.h"
#include "activities/shop/store/ShopVO.h"
#include "engine/scene/Vector.h"
#include "ui/framework/MenuType.h"
#include "ui/framework/Window.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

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
    // The western treasure names its purchase limit in a text of its own.
    static constexpr std::string_view kWTLimitKey = "twShop";
    static constexpr int kGradeText = 467, kBattleText = 500, kAttrText = 468, kHeroTypeText = 527,
                         kPotentialText = 528, kOwnText = 472, kCountText = 46;
    static constexpr int kNoCountType = 75, kPlainTypes = 10, kNoCountItem = 20039;
    // The item types of equipment and of hero cards, which describe themselves.
    static constexpr std::array<int, 6> equipArr{21, 22, 23, 24, 25, 26};
    static constexpr std::array<int, 1> heroArr{31};

    ItemBuyView() = default;
    ItemBuyView(const ItemBuyView& other) : CloneableComponent(other) {}

    ShopManager* manager = nullptr;
    // The good's purchase limit (0: none) and the price of the last purchase tried; the
    // price is kept wide, so that many lots of a dear good cannot wrap around.
    int restrictionNum = 0;
    std::int64_t totalGoodsPrice = 0;
    // The player's item of the currency the good costs.
    std::shared_ptr<CommonUI::Item> moneyItem;

    // Lots that can be bought: within the remaining limit (never below 0) and what the
    // money pays for; a limit of 0 is no limit, a price of 0 pays for nothing.
    static int BuyMaximum(int limit, int hadNum, std::int64_t ownMoney, int price);
    static bool SingleLot(int shopType);
    // The description lines of a good and, for a common item, its owned-count line
    // (none for the items that show no count).
    struct Description {
        std::string text;
        std::optional<std::string> owned;
    };
    static Description Describe(int itemId, const ShopGoods& goods,
                                const std::function<std::string(int)>& text);

    void SetGrowup(ShopVOPtr vo, int index);
    // The steps of a filling: the good's currency and limit, the layout of its shop (one lot
    // or a counted purchase) and the good's description.
    void updateData();
    void updataBuyType();
    void mstsShop();
    void mainCityShop();
    void descriptionLabel();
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
    void PlaceMoneyIcon(Engine::Vector3 at) const;
    void ShowChild(const char* path, bool shown) const;
    std::string Text(int id) const;

    ShopVOPtr vo_;
    int index_ = 0;
    std::int64_t ownMoney_ = 0;
    int count_ = 1, maximum_ = 1;
    Widgets::CountField* countField_ = nullptr;
};

} // namespace Vek::Module::Shop
