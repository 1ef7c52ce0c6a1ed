#pragma once
// The limit shop (body kind 11): the shop service's type-4 shop while its activity runs.
// Six goods in two rows of three, the currency they cost with the player's stock of it,
// the time to the next automatic refresh, the paid refreshes used, the refresh button,
// the auto-buy switch and the activity's dates.

#include "activities/shop/store/ShopItem.h"
#include "activities/timed/OpenActVO.h"
#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vek::Module::Activity {

// One good of the limit shop: sold out once its slot is among the slots bought in the
// current list.
class LimitShopItem : public Engine::CloneableComponent<LimitShopItem, Shop::ShopItem> {
public:
    LimitShopItem() = default;
    LimitShopItem(const LimitShopItem& other) : CloneableComponent(other) {}

    void setNum(int index, Shop::ShopVOPtr vo) override;
    void initIcon(int index);
    std::string_view TypeName() const override { return "LimitShopItem"; }
};

// Where slot `index` (0 to 5) of the goods sits: columns of two from the left.
Engine::Vector3 LimitShopSlotPosition(int index);

// "goodsParent" holds the goods, copied from the hidden "goodsTemplate"; "currency" is a
// currency counter; "timeLabel", "freshLabel", "dateLabel"; "refreshBtn"; "autoBuyBtn"
// with its tick "autoBuyHook".
class LimitShopView : public Engine::CloneableComponent<LimitShopView> {
public:
    static constexpr int kShopType = 4, kSlots = 6;

    OpenActPtr actVO;
    std::string startDate, endDate;
    std::vector<std::uint32_t> shopLists;

    void setTimeData(OpenActPtr vo);
    void freshData();
    void buyFreshData();
    void updateAutoBuyState(int);
    void updateTime(std::uint32_t seconds);
    void refreshBtn();
    void OnClickChangeState();
    const std::vector<Engine::Ref<LimitShopItem>>& Goods() const { return itemArr_; }
    std::string_view TypeName() const override { return "LimitShopView"; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OpenShop();
    void BuildGoods();
    void ShowCurrency();
    void updateLabel();
    void ShowTime(std::uint32_t seconds);
    void ShowSlot(std::size_t slot);

    // Held weakly: the goods are children, gone before the view at teardown.
    std::vector<Engine::Ref<LimitShopItem>> itemArr_;
    std::vector<Engine::Subscription> listeners_;
    bool countingDown_ = false;
};

} // namespace Vek::Module::Activity
