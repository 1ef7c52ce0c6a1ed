#pragma once
// The ordered purchase's choice window (menu 970): the pack's pool of goods, six to a
// line, and the row of chosen goods, one per slot; the confirm button sends the choice
// once every slot is filled.

#include "activities/timed/OpenActTables.h"
#include "activities/timed/views/OrderBuyRules.h"
#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"
#include "ui/framework/Window.h"

#include <optional>
#include <vector>

namespace Vek::Module::Activity {

// One good of the pool (side 0) or of the chosen row (side 1): "icon" (ItemIconNum),
// "emptyImage", "chosenMark", "deleteMark"; a click raises `orderUpdateSelectItemView`
// with the good and its side, a long press shows the good's item tip until the press ends.
class OrderBuyItemCell : public Engine::CloneableComponent<OrderBuyItemCell> {
public:
    static constexpr const char* kEmptySprite = "T_ItemIcon_BG5";

    int id = 0, count = 0, status = 0, side = 0;
    // The item tip's hide flags.
    int tipHideFlag = 0;

    void setData(int itemId, int itemCount, int itemStatus, int itemSide);
    void OnClickItem();
    std::string_view TypeName() const override { return "OrderBuyItemCell"; }

protected:
    void Awake() override;
};

// The pool cells under "poolParent" (from the hidden "poolTemplate"), the chosen cells
// under "chosenParent" (from the hidden "chosenTemplate"), "confirmBtn" and "closeBtn".
class OrderBuySelectView : public Engine::CloneableComponent<OrderBuySelectView, UI::Window> {
public:
    static constexpr int kMenuId = 970;
    struct Params {
        std::vector<const OrderBuyConfig*> configs;
        int slots = 0, row = 0, topupId = 0;
    };

    OrderBuySelectView() = default;
    OrderBuySelectView(const OrderBuySelectView& other) : CloneableComponent(other) {}

    int maxItemCount = 0, index = 0, topupId = 0;
    // The pool rows, one good cell each.
    std::vector<const OrderBuyConfig*> configs;
    OrderPool pool;
    OrderChoice choice{0};

    void SetParams(const Params& params);
    void ChangeSelectItem(int itemId, int side);
    void OnClickConfirmItems();
    void OnclickCloseMenu();
    const std::vector<OrderBuyItemCell*>& PoolCells() const { return rewardPoolList_; }
    const std::vector<OrderBuyItemCell*>& ChosenCells() const { return selectItemList_; }
    std::string_view TypeName() const override { return "OrderBuySelectView"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BuildCells();
    void Fill();

    std::vector<OrderBuyItemCell*> rewardPoolList_, selectItemList_;
    std::optional<Engine::ListenerId> selectListener_;
};

} // namespace Vek::Module::Activity
