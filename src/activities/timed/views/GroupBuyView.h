#pragma once
// The group buy (body kind 16): goods whose price falls as more players of the server buy
// them. Each row shows the full and the discounted price, the discount, the buyers on a
// three-segment bar and a buy button that opens the quantity window (menu 505).

#include "activities/timed/OpenActVO.h"
#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"
#include "ui/framework/Window.h"

#include <optional>
#include <vector>

namespace Vek::Module::Widgets {
class CountField;
}

namespace Vek::Module::Activity {

// The bar in percent for n buyers and the good's thresholds s0, s1, s2 (30 %, 70 %,
// 100 %), `previous` with fewer than two. A zero span or a missing threshold counts as
// reached, so nothing divides by zero and a missing s2 fills the bar.
float GroupBuyBarValue(const std::vector<int>& stageList, int cellIndex, int buyers, float previous);
// The discounted unit price: trunc(discount × amount / 100) in single precision.
int GroupBuyPrice(int discountNum, int amount);
// The discount shown, one decimal of discount / 10 (75 shows "7.5").
std::string GroupBuyDiscountText(int discountNum);

// One good: "icon" (ItemIconNum), "nameLabel", "moneyImage", "priceLabel", "discountPrice",
// "discountLabel", "bar" (UIProgressBar), "glow", "buyBtn", "buyed".
class GroupBuyCell : public Engine::CloneableComponent<GroupBuyCell> {
public:
    static constexpr float START_VALUE = -100.f, END_VALUE = 178.f, DIFF_VALUE = -141.f;

    OpenActCellPtr cellVO;
    int serialId = 0, cellIndex = 0, peopleNum = 0;
    float bValue = 0.f, minValue = 0.f, maxValue = 0.f;

    void CellVO(OpenActCellPtr cell);
    void UpdateCell(int serial);
    void UpdateInfo();
    // Shows the glow of a full bar while the row lies in the list's visible part.
    void updateMove(float clipOffsetY);
    void OnClickBuy();
    std::string_view TypeName() const override { return "GroupBuyCell"; }

protected:
    void Awake() override;

private:
    void updateBar();
};

// The rows under "listPanel" (a clipping UIPanel) from the hidden "rowTemplate".
class GroupBuyView : public Engine::CloneableComponent<GroupBuyView> {
public:
    int titleId = 0;

    void SetData(OpenActPtr vo, bool isCreate);
    void UpdateOneItem(int serialId);
    const std::vector<GroupBuyCell*>& Rows() const { return rows_; }
    std::string_view TypeName() const override { return "GroupBuyView"; }

protected:
    void OnDestroy() override;

private:
    void Bind(const OpenActVO& act);
    float ClipY() const;

    std::vector<GroupBuyCell*> rows_;
    std::optional<Engine::ListenerId> listener_;
};

// The quantity window (menu 505): "icon", "nameLabel", "moneyImage", "countField",
// "numLabel", "priceLabel", "buyedLabel", "limitLabel", "buyBtn".
class GroupBuyChooseView : public Engine::CloneableComponent<GroupBuyChooseView, UI::Window> {
public:
    static constexpr int kMenuId = 505, kBoughtText = 893, kLimitText = 892;

    GroupBuyChooseView() = default;
    GroupBuyChooseView(const GroupBuyChooseView& other) : CloneableComponent(other) {}

    OpenActCellPtr vo_;
    int _price = 0, _buyedNum = 0, _maxBuyNum = 0, quantity = 1;

    void vo(OpenActCellPtr cell);
    void updateCountField(int count);
    void OnClickBuy();
    std::string_view TypeName() const override { return "GroupBuyChooseView"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Held weakly: the field is a child, gone before the window at teardown.
    Engine::Ref<Widgets::CountField> field_;
};

} // namespace Vek::Module::Activity
