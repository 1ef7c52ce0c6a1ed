#pragma once
// Bodies of a few reward packs, each bought or claimed once: the treasure boxes (body
// kind 21) bought through their purchase window (menu 507), the daily gifts (body kind 8)
// with the day's countdown, and the first-fight rewards (body kind 19).

#include "activities/timed/OpenActVO.h"
#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"
#include "engine/ui/Color.h"
#include "ui/framework/Window.h"

#include <optional>
#include <vector>

namespace Vek::Module::Activity {

// The j-th box made (boxes are made from the last cell to the first): two on the upper
// row, the rest on the lower one.
Engine::Vector3 TreasureBoxPlace(int j);
// The count bought of a pack: a single progress word counts for every pack.
int BoughtCount(const std::vector<std::uint32_t>& progress, int serial);
// The activity cell a daily-gift cell (0 or 1) shows on a day (from 1).
constexpr int LimitGiftCellIndex(int cell, int day) { return cell + 2 * day - 2; }

// One box: "box" (open or closed sprite), "priceLabel", "moneyImage".
class GodTreasureCell : public Engine::CloneableComponent<GodTreasureCell> {
public:
    OpenActConfigPtr configVO;
    int actId = 0, serialId = 0;
    bool isBuyed = false;

    void setData(OpenActConfigPtr vo);
    void updateItem(int serial);
    void OnClickBtn();
    std::string_view TypeName() const override { return "GodTreasureCell"; }

protected:
    void Awake() override;

private:
    void Redraw();
};

// The boxes under "boxParent" (from the hidden "boxTemplate"), "titleImage", "timeLabel".
class GodTreasureView : public Engine::CloneableComponent<GodTreasureView> {
public:
    static constexpr int kBuyMenu = 507;

    OpenActPtr actVO;

    void setData(OpenActPtr act, bool isCreate);
    void updateCell(int serial);
    const std::vector<GodTreasureCell*>& Boxes() const { return boxes_; }
    std::string_view TypeName() const override { return "GodTreasureView"; }

protected:
    void OnDestroy() override;

private:
    std::vector<GodTreasureCell*> boxes_;
    std::vector<OpenActConfigPtr> rows_;
    std::optional<Engine::ListenerId> listener_;
};

// The purchase window of a box (menu 507): "priceLabel", "moneyImage", the rewards under
// "scrollView" (from the hidden "IconTemplate"), "buyBlock" with its button "buyBlock/btn",
// and "bought".
class GodTreasureBuyView : public Engine::CloneableComponent<GodTreasureBuyView, UI::Window> {
public:
    static constexpr int kMenuId = 507;

    GodTreasureBuyView() = default;
    GodTreasureBuyView(const GodTreasureBuyView& other) : CloneableComponent(other) {}

    OpenActConfigPtr configVO;

    void SetVO(bool isBuyed, OpenActConfigPtr vo);
    void OnClickBtn();
    std::string_view TypeName() const override { return "GodTreasureBuyView"; }

protected:
    void Awake() override;
};

// One daily gift: "bought", "buyBtn", "vipLabel", "numLabel", "titleLabel", "moneyLabel",
// "box", and its item icons "icons/0.." (ItemIconNum).
class LimitGiftCell : public Engine::CloneableComponent<LimitGiftCell> {
public:
    OpenActConfigPtr configVO;

    void setData(OpenActConfigPtr vo, int state);
    void buyBtn();
    std::string_view TypeName() const override { return "LimitGiftCell"; }

protected:
    void Awake() override;
};

// Two cells under "cellParent" (from the hidden "cellTemplate") and "timeLabel".
class LimitGiftView : public Engine::CloneableComponent<LimitGiftView> {
public:
    static constexpr int kLeftText = 356;

    OpenActPtr actVO;

    void setData(OpenActPtr act, bool isCreate);
    void updateTime(std::uint32_t seconds);
    const std::vector<LimitGiftCell*>& Cells() const { return cells_; }
    std::string_view TypeName() const override { return "LimitGiftView"; }

protected:
    void OnDestroy() override;

private:
    void StopFollowing();

    std::vector<LimitGiftCell*> cells_;
    std::optional<Engine::ListenerId> listener_;
};

// One first-fight row: rewards under "rewards" (from the hidden "IconTemplate"), "btn"
// with "btn/Label", "received".
class FirstFightItem : public Engine::CloneableComponent<FirstFightItem> {
public:
    OpenActConfigPtr configVO;
    int state = kNotReached;

    void setData(OpenActConfigPtr vo, int cellState);
    void OnClickBtn();
    std::string_view TypeName() const override { return "FirstFightItem"; }

protected:
    void Awake() override;

private:
    // The claim button's colour in the template, restored when the row can be claimed.
    std::optional<Engine::Color> buttonColour_;
};

// The rows "rows/0.." of the template (FirstFightItem).
class FirstFightView : public Engine::CloneableComponent<FirstFightView> {
public:
    void setData(OpenActPtr act);
    std::string_view TypeName() const override { return "FirstFightView"; }
};

} // namespace Vek::Module::Activity
