#pragma once
// The seven-day login body (body kind 7): seven day buttons under "btnParent" (from the
// hidden "btnTemplate") and the reward rows of the chosen day, four OpenActItem rows
// under "list" (from the hidden "rowTemplate"). A day reached can be looked at; the
// record's day is chosen at first.

#include "activities/timed/OpenActVO.h"
#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"

#include <map>
#include <optional>
#include <vector>

namespace Vek::Module::Activity {

class OpenActItem;

// The reward rows of one day (1 to 7) of the seven-day table, in the table's order, each
// with the state of the record's cell that follows the rows of the earlier days.
struct SevenDayRows {
    std::vector<OpenActCellPtr> cells;
    int count = 0; // rows of earlier days
};
SevenDayRows SevenDayRowsOf(const std::map<int, OpenActConfigPtr>& sevenDayDic, int day,
                            const OpenActVO& record);

// One day button: "yellow" (chosen) and "red" sprites, "Label", "redPoint", "daySprite".
class SenvenDayLoginBtnCell : public Engine::CloneableComponent<SenvenDayLoginBtnCell> {
public:
    static constexpr int kOwnRowsType = 16;

    int index = 0;
    OpenActPtr vo;
    std::vector<OpenActCellPtr> cellList;
    int count = 0;
    std::vector<OpenActCellPtr> redList;
    bool isClick = true;

    void setData(int value, OpenActPtr act);
    // A new record: the day's cells take its states again.
    void VO(OpenActPtr act);
    void updateData();
    void setVisible(bool selected);
    void onClickHandler();
    std::string_view TypeName() const override { return "SenvenDayLoginBtnCell"; }

protected:
    void Awake() override;
};

class SevenDayLoginView : public Engine::CloneableComponent<SevenDayLoginView> {
public:
    static constexpr int kDays = 7, kRows = 4;

    int clickIndex = 0;
    OpenActPtr vo;
    // The cells the rows show: the selected day's, or the record's own.
    std::vector<OpenActCellPtr> itemCelllist;

    void setData(OpenActPtr act, bool isCreate);
    void onBtnClick(int index);
    const std::vector<SenvenDayLoginBtnCell*>& btnList() const { return btnList_; }
    const std::vector<OpenActItem*>& itemList() const { return itemList_; }
    std::string_view TypeName() const override { return "SevenDayLoginView"; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void createButtons();
    void createRows();
    void updateItem();
    void updateList();
    void updateBtn();
    void ShowRows(const std::vector<OpenActCellPtr>& cells);

    std::vector<SenvenDayLoginBtnCell*> btnList_;
    std::vector<OpenActItem*> itemList_;
    std::optional<Engine::ListenerId> clickListener_;
};

} // namespace Vek::Module::Activity
