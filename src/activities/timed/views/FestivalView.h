#pragma once
// The festival exchange (body kind 9): rows that trade materials (items, or heroes of a
// kind) for goods a limited number of times, the player's stock of up to two festival
// currencies, and the quantity window (menu 506) that makes the exchanges.

#include "activities/timed/OpenActVO.h"
#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"
#include "items/core/ItemNum.h"
#include "ui/framework/Window.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace Vek::Module::Widgets {
class CountField;
}

namespace Vek::Module::Activity {

// The exchanges made of a row: a single word counts for every row, else the last word
// of the serial; `previous` when none matches.
int FestivalExchanges(const std::vector<std::uint32_t>& progress, int serial, int previous);
// The row's entries: its materials, then every goods entry with two parts.
std::vector<Inventory::ItemNum> FestivalEntries(const OpenActConfigVO& row);
// The two sign pictures between the entries (fewer than two goods: equal, then plus).
std::pair<const char*, const char*> FestivalSigns(const OpenActConfigVO& row);
// How many the player holds of a material: qualifying heroes for a hero item (hero id +
// 17000), else the item's count; an id without an item row counts as enough.
std::int64_t FestivalHeld(int itemId, std::int64_t needed);

// One exchange row: the entries under "itemParent" (from the hidden "iconTemplate"), the
// signs "sign1" and "sign2", "conditionLabel", "progressLabel", "btn" with "Label".
class FestivalItem : public Engine::CloneableComponent<FestivalItem> {
public:
    static constexpr int kFullMessage = 21, kChooseMenu = 506;

    // The signs between the entries: plus and equal.
    static constexpr std::array<const char*, 2> IconNames{"T_OpenAct_Plus", "T_OpenAct_Equal"};

    OpenActConfigPtr configVO;
    int state = kNotReached, cur_num = 0, total_num = 0, serial_id = 0;
    std::vector<std::uint32_t> dataList;
    // The row's entries: its materials first, then its goods.
    std::vector<Inventory::ItemNum> itemNums;

    void setData(OpenActConfigPtr vo, int cellState);
    void updateData();
    void updateItem(int serialId);
    void ReceiveGoodsClick();
    std::string_view TypeName() const override { return "FestivalItem"; }

protected:
    void Awake() override;

private:
    void addItem();
};

// The rows under "rowParent" (from the hidden "rowTemplate"), "descLabel", "dateLabel",
// the currencies "currency0", "currency1" with "currencyLabel0", "currencyLabel1".
class FestivalView : public Engine::CloneableComponent<FestivalView> {
public:
    OpenActPtr actVO;

    void setData(OpenActPtr act, bool isCreate);
    void festivalSignal(int serialId);
    const std::vector<FestivalItem*>& Rows() const { return rows_; }
    std::string_view TypeName() const override { return "FestivalView"; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void updateLabel();

    std::vector<FestivalItem*> rows_;
    std::optional<Engine::ListenerId> listener_;
};

// A material of the quantity window: its picture "itemIcon" and the amount "itemNum" that
// the chosen count needs, coloured by whether the player holds one exchange's amount.
class FestivalIcon : public Engine::CloneableComponent<FestivalIcon> {
public:
    void SetData(int itemId, std::int64_t amount, bool enough);
    std::string_view TypeName() const override { return "FestivalIcon"; }
};

// The quantity window (menu 506): "countField", "buyLabel", the materials "icons/0.."
// (FestivalIcon), "buyBtn".
class FestivalBuyView : public Engine::CloneableComponent<FestivalBuyView, UI::Window> {
public:
    static constexpr int kMenuId = 506, kEnoughColourId = 3, kShortColourId = 7;

    FestivalBuyView() = default;
    FestivalBuyView(const FestivalBuyView& other) : CloneableComponent(other) {}

    int buyCount = 1, cur_num = 0, total_num = 0;
    OpenActConfigPtr _config;

    void SetVO(int curNum, int totalNum, OpenActConfigPtr configVo);
    void onChange(int count);
    void ReceiveGoodsClick();
    std::string_view TypeName() const override { return "FestivalBuyView"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Fill(int count);

    // Held weakly: the field is a child, gone before the window at teardown.
    Engine::Ref<Widgets::CountField> field_;
};

} // namespace Vek::Module::Activity
