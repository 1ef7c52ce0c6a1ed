#pragma once
// The ordered purchase (body kind 24): top-up packs of fixed goods and free slots whose
// goods the player chooses from the pack's pool before the first purchase (the choice
// window, menu 970); once chosen, the pack is bought like the bag's packs.

#include "activities/timed/OpenActTables.h"
#include "activities/timed/OpenActVO.h"
#include "activities/timed/views/OrderBuyRules.h"
#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace Vek::Module::Activity {

struct OrderBuyVO;

// A pack row: the goods and slots under "goods" (from the hidden "iconTemplate",
// "plusTemplate" and "emptyTemplate"), "priceLabel", "limitLabel" and "btn".
class OrderBuyCell : public Engine::CloneableComponent<OrderBuyCell> {
public:
    static constexpr int kSoldOutMessage = 350;

    OpenActCellPtr cellVO;
    OpenActConfigPtr configVO;
    int serialId = 0, index = 0, openDayIndex = 0;
    int topupIdClinet = 0, topupId = 0, selectItemCount = 0;
    std::vector<const OrderBuyConfig*> orderBuyConfigList;
    OrderPool pool;
    // The pack's choice of pool rows, when the model has one.
    std::optional<OrderBuyVO> orderBuyVO;
    int laveNum = 0;
    bool isClickBtn = false;

    void setData(OpenActCellPtr cell, int band, int row);
    // The payment of this row's click is under way.
    void Buying();
    void OnClickBuy();
    std::string_view TypeName() const override { return "OrderBuyCell"; }

protected:
    void Awake() override;

private:
    void ShowGoods();
    void ShowButton();
};

// The rows under "rowParent" (from the hidden "rowTemplate"), "tipLabel1", "tipLabel2",
// "titleImage", "dateLabel".
class OrderBuyView : public Engine::CloneableComponent<OrderBuyView> {
public:
    OpenActPtr actVO;
    int band = 0;

    void setData(OpenActPtr act);
    void updateOrderBuyView();
    void updateOrderCells();
    void OnUpdateBuying();
    const std::vector<OrderBuyCell*>& Rows() const { return rows_; }
    std::string_view TypeName() const override { return "OrderBuyView"; }

protected:
    void OnDestroy() override;

private:
    void createOrderBuyCells();
    void StopFollowing();

    std::vector<OrderBuyCell*> rows_;
    std::vector<Engine::Subscription> listeners_;
};

} // namespace Vek::Module::Activity
