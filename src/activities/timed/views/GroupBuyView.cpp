/*
 * Draws the goods of a group buy and sends the purchase chosen in the quantity window. SetData
 * calls the model with the activity id, builds the rows on creation and binds each one to its
 * cell; a row works out its price, bar and buttons from that cell and from the model's stage list.
 * The buy button opens the quantity window and hands it the same cell, and the window sends the
 * order and closes. When the festival signal fires, the rows are bound again from the model's own
 * record of the activity, so they keep their objects and only change their contents.
 */
#include "activities/timed/views/GroupBuyView.h"

#include "activities/quests/ItemIconNum.h"
#include "activities/quests/RowViewKit.h"
#include "activities/timed/OpenActModel.h"
#include "activities/timed/OpenActSignal.h"
#include "activities/timed/views/RewardIcons.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "items/core/Item.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"
#include "widgets/controls/CountField.h"

#include <cmath>
#include <cstdio>

namespace Vek::Module::Activity {
namespace {

// The segments of the bar: where each ends, in percent.
constexpr float kFirstStop = 30.f, kSecondStop = 70.f, kFull = 100.f;
// Rows run downwards: the first stands at y 76, the second at 76 - 142 = -66, the third at -208.
constexpr float kRowStep = 142.f, kFirstRowY = 76.f;

// Gives nothing when the row has no table record or lists no goods; callers then leave the icon
// and name as they are.
std::optional<Inventory::ItemNum> GoodOf(const OpenActConfigVO& row) {
    if (!row.row || row.row->goods_info.empty()) return std::nullopt;
    return EntryOf(row.row->goods_info.front());
}

// The full price: the first entry of the row's exchange items.
std::optional<Inventory::ItemNum> PriceOf(const OpenActConfigVO& row) {
    if (!row.row || row.row->exchangeItems.empty()) return std::nullopt;
    const auto& price = row.row->exchangeItems.front();
    return Inventory::ItemNum::Create(price.id(), price.num());
}

// The progress value kept under activity id and serial is read as the amount bought. Without a
// model it counts as 0.
int Bought(const OpenActConfigVO& row) {
    const OpenActModel* model = OpenActModel::instance;
    return model ? model->GetProgressValue(row.id, row.serialId) : 0;
}

// The span from `from` to `to` passed by `buyers`, in `width` percent; a zero span is passed.
float Segment(int buyers, int from, int to, float width) {
    const int span = to - from;
    if (span <= 0) return width;
    // The product is taken in integers, which loses nothing because the widths passed are the
    // whole numbers 30 and 40; only the division is in floating point. 20 buyers between 10 and 30
    // with width 40 give 10 * 40 / 20 = 20.
    return static_cast<float>((buyers - from) * static_cast<int>(width)) / static_cast<float>(span);
}

// Wraps the text in the label's inline colour tags: "3" with "47af2f" becomes "[47af2f]3[-]".
std::string Coloured(const std::string& text, const char* colour) {
    return std::string("[") + colour + "]" + text + "[-]";
}

} // namespace

// The stage list is flat, with four numbers to a good, of which the first three are read here.
// Good 1 therefore uses entries 4, 5 and 6.
float GroupBuyBarValue(const std::vector<int>& stageList, int cellIndex, int buyers, float previous) {
    const auto at = [&stageList, cellIndex](int k) -> std::optional<int> {
        const std::size_t i = static_cast<std::size_t>(4 * cellIndex + k);
        // A negative cellIndex turns into a huge unsigned position, so it is refused by its sign
        // before the list is indexed.
        return cellIndex >= 0 && i < stageList.size() ? std::optional<int>(stageList[i]) : std::nullopt;
    };
    const std::optional<int> s0 = at(0), s1 = at(1), s2 = at(2);
    if (!s0 || !s1) return previous;
    // With thresholds 10, 30 and 50, 5 buyers give 5 * 30 / 10 = 15, 20 buyers give 30 + 20 = 50,
    // and 40 buyers give 70 + 10 * 30 / 20 = 85. A first threshold of 0 puts the bar at 30 even
    // with no buyers.
    if (buyers <= *s0) return *s0 <= 0 ? kFirstStop : Segment(buyers, 0, *s0, kFirstStop);
    if (buyers <= *s1) return kFirstStop + Segment(buyers, *s0, *s1, kSecondStop - kFirstStop);
    if (!s2) return kFull;
    return kSecondStop + Segment(buyers, *s1, *s2, kFull - kSecondStop);
}

// The discount is a percentage of the price that remains: 75 on 199 gives 149.25, cut to 149.
int GroupBuyPrice(int discountNum, int amount) {
    return static_cast<int>(std::trunc(static_cast<float>(discountNum * amount) / 100.f));
}

std::string GroupBuyDiscountText(int discountNum) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(discountNum) / 10.0);
    return text;
}

// ---- a row ----

void GroupBuyCell::Awake() {
    RowView::OnClick(
        GetGameObject(), "buyBtn", [this] { OnClickBuy(); }, this, "OnClickBuy");
}

void GroupBuyCell::CellVO(OpenActCellPtr cell) {
    cellVO = std::move(cell);
    UpdateInfo();
}

void GroupBuyCell::UpdateCell(int serial) {
    if (cellVO && cellVO->configVO && serial == cellVO->configVO->serialId) UpdateInfo();
}

void GroupBuyCell::UpdateInfo() {
    Engine::GameObject* self = GetGameObject();
    // The model is needed as well as the cell: without it the amount bought would read 0 and the
    // bar would have no thresholds.
    if (!self || !OpenActModel::instance || !cellVO || !cellVO->configVO) return;
    const OpenActConfigVO& row = *cellVO->configVO;
    // get_condition is the purchase limit of the row: with a limit of 5 and 5 bought, the buy
    // button gives way to "buyed".
    const bool soldOut = Bought(row) >= static_cast<int>(row.get_condition);
    RowView::SetShown(self, "buyBtn", !soldOut);
    RowView::SetShown(self, "buyed", soldOut);
    serialId = row.serialId;
    // Serials count from 1 and stage groups from 0, so serial 3 reads group 2, entries 8 to 10.
    cellIndex = serialId - 1;
    if (auto good = GoodOf(row)) {
        if (Engine::GameObject* icon = RowView::Find(self, "icon"))
            if (auto* item = icon->GetComponent<ItemIconNum>()) item->SetData(*good);
        const auto item = good->item();
        RowView::SetText(self, "nameLabel", item ? item->FullName() : std::string());
    }
    if (const auto price = PriceOf(row)) {
        RowView::SetSprite(self, "moneyImage", AssetOf(price->id));
        RowView::SetText(self, "priceLabel", Utils::StringUtils::NumToString(price->num));
        RowView::SetText(self, "discountPrice",
                         Utils::StringUtils::NumToString(GroupBuyPrice(cellVO->discountNum, price->num)));
    }
    RowView::SetText(self, "discountLabel", GroupBuyDiscountText(cellVO->discountNum));
    // updateBar reads peopleNum and cellIndex from the fields, so both have to be set before it
    // runs.
    peopleNum = cellVO->buyPersonsNum;
    updateBar();
}

void GroupBuyCell::updateBar() {
    const OpenActModel* model = OpenActModel::instance;
    if (!model) return;
    // The old value goes in as the fallback, so a stage list too short for this good leaves the
    // bar where it was.
    bValue = GroupBuyBarValue(model->stageList, cellIndex, peopleNum, bValue);
    // The progress bar works in fractions, with 1 as full, hence the division by 100.
    if (Engine::GameObject* bar = RowView::Find(GetGameObject(), "bar"))
        if (auto* progress = bar->GetComponent<Engine::UIProgressBar>()) progress->value(bValue / kFull);
}

void GroupBuyCell::updateMove(float clipOffsetY) {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* glow = self ? RowView::Find(self, "glow") : nullptr;
    Engine::GameObject* bar = self ? RowView::Find(self, "bar") : nullptr;
    auto* progress = bar ? bar->GetComponent<Engine::UIProgressBar>() : nullptr;
    // A serialId of 0 marks a row that has not been bound yet, whose cellIndex means nothing.
    if (!glow || !progress || serialId == 0) return;
    // The range of scroll offsets moves down with each row: row 0 glows between -100 and 178, row
    // 1 between -241 and 37. Both ends are excluded.
    minValue = DIFF_VALUE * static_cast<float>(cellIndex) + START_VALUE;
    maxValue = DIFF_VALUE * static_cast<float>(cellIndex) + END_VALUE;
    glow->SetActive(progress->value() >= 1.f && clipOffsetY > minValue && clipOffsetY < maxValue);
}

void GroupBuyCell::OnClickBuy() {
    OpenActModel* model = OpenActModel::instance;
    if (!model || !cellVO) return;
    // The callback holds its own pointer to the cell and not the row, so it still works if the row
    // is rebuilt before the window opens.
    const OpenActCellPtr cell = cellVO;
    model->ports.openWindow(GroupBuyChooseView::kMenuId, [cell](UI::Window& window) {
        if (auto* choose = dynamic_cast<GroupBuyChooseView*>(&window)) choose->vo(cell);
    });
}

// ---- the list ----

void GroupBuyView::SetData(OpenActPtr vo, bool isCreate) {
    // SetData may run many times, and this check keeps a single subscription for the view's
    // lifetime.
    if (!listener_)
        listener_ = OpenActSignal::festivalSignal.AddListener([this](int serial) { UpdateOneItem(serial); });
    if (!vo) return;
    titleId = vo->id;
    if (OpenActModel* model = OpenActModel::instance) model->SendSingleInfo(titleId);
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* list = RowView::Find(self, "listPanel");
    Engine::GameObject* templ = RowView::Find(self, "rowTemplate");
    if (isCreate && list && templ) {
        for (Engine::GameObject* child : list->Children()) Engine::Object::DestroyImmediate(child);
        // rows_ holds plain pointers into the children just destroyed, so it has to be emptied
        // before anything walks it again.
        rows_.clear();
        for (std::size_t i = 0; i < vo->cellList.size(); ++i) {
            Engine::GameObject* copy = Engine::Object::Instantiate(*templ, list);
            copy->SetName(std::to_string(i));
            copy->SetActive(true);
            copy->SetLocalPosition({0.f, kFirstRowY - kRowStep * static_cast<float>(i), 0.f});
            auto* row = copy->GetComponent<GroupBuyCell>();
            rows_.push_back(row ? row : copy->AddComponent<GroupBuyCell>());
        }
        // The handler reads rows_ at the time of the scroll, so it follows whatever rows are there
        // then.
        if (auto* panel = list->GetComponent<Engine::UIPanel>())
            panel->onClipMove = {[this](Engine::UIPanel* moved) {
                                     for (GroupBuyCell* row : rows_) row->updateMove(moved->clipOffset().y);
                                 },
                                 this, "OnClipMove"};
    }
    // Draws at once from the record passed in. With isCreate false this is the only redraw, and
    // the existing rows are reused.
    Bind(*vo);
}

void GroupBuyView::Bind(const OpenActVO& act) {
    // Stops at the shorter of the two lists, so a record whose cell count has changed never
    // indexes past either end.
    for (std::size_t i = 0; i < rows_.size() && i < act.cellList.size(); ++i) {
        rows_[i]->CellVO(act.cellList[i]);
        // Comes after CellVO because the glow depends on the serial, index and bar value set
        // there.
        rows_[i]->updateMove(ClipY());
    }
}

float GroupBuyView::ClipY() const {
    Engine::GameObject* list = RowView::Find(GetGameObject(), "listPanel");
    auto* panel = list ? list->GetComponent<Engine::UIPanel>() : nullptr;
    return panel ? panel->clipOffset().y : 0.f;
}

void GroupBuyView::UpdateOneItem(int) {
    const OpenActModel* model = OpenActModel::instance;
    if (!model) return;
    // Every row is refreshed: a purchase changes the discount of its good for all.
    if (const auto it = model->actDic.find(titleId); it != model->actDic.end()) Bind(*it->second);
}

void GroupBuyView::OnDestroy() {
    // The signal is shared and its callback captures this view, so the callback must not stay
    // registered after the view is gone.
    if (listener_) OpenActSignal::festivalSignal.RemoveListener(*listener_);
    listener_.reset();
}

// ---- the quantity window ----

void GroupBuyChooseView::Awake() {
    Engine::GameObject* self = GetGameObject();
    field_ = Widgets::CountField::BindOn(RowView::Find(self, "countField"),
                                         [this](int count) { updateCountField(count); });
    RowView::OnClick(
        self, "buyBtn", [this] { OnClickBuy(); }, this, "OnClickBuy");
    Window::Awake();
}

void GroupBuyChooseView::vo(OpenActCellPtr cell) {
    // A cell without its config is ignored, and the window keeps what it showed before.
    if (!cell || !cell->configVO) return;
    vo_ = std::move(cell);
    const OpenActConfigVO& row = *vo_->configVO;
    Engine::GameObject* self = GetGameObject();
    const auto price = PriceOf(row);
    // The unit price is fixed here at the current discount; updateCountField only multiplies it. A
    // later discount shows up when vo is called again.
    _price = price ? GroupBuyPrice(vo_->discountNum, price->num) : 0;
    _buyedNum = Bought(row);
    // A limit of 10 with 3 already bought leaves 7.
    _maxBuyNum = static_cast<int>(row.get_condition) - _buyedNum;
    if (field_) field_->InitData(_maxBuyNum, 1, 1);
    if (auto good = GoodOf(row)) {
        if (Engine::GameObject* icon = RowView::Find(self, "icon"))
            if (auto* item = icon->GetComponent<ItemIconNum>()) item->SetData(*good);
        const auto item = good->item();
        RowView::SetText(self, "nameLabel", item ? item->HtmlName() : std::string());
    }
    if (price) RowView::SetSprite(self, "moneyImage", AssetOf(price->id));
    const auto& texts = Utils::Localized::Instance();
    RowView::SetText(
        self, "buyedLabel",
        Coloured(texts.Replace(kBoughtText), "d7bd70") + Coloured(std::to_string(_buyedNum), "47af2f"));
    RowView::SetText(
        self, "limitLabel",
        Coloured(texts.Replace(kLimitText), "d7bd70") + Coloured(std::to_string(_maxBuyNum), "47af2f"));
    // Runs last because the total it shows needs _price.
    updateCountField(1);
}

void GroupBuyChooseView::updateCountField(int count) {
    // Counts below 1 are raised to 1, so the order sent by OnClickBuy carries at least one.
    quantity = std::max(count, 1);
    Engine::GameObject* self = GetGameObject();
    RowView::SetText(self, "numLabel", std::to_string(quantity));
    // Widened to 64 bits before multiplying: 3,000,000 times 1,000 would not fit in an int.
    RowView::SetText(self, "priceLabel", Utils::StringUtils::NumToString(std::int64_t(_price) * quantity));
}

void GroupBuyChooseView::OnClickBuy() {
    OpenActModel* model = OpenActModel::instance;
    if (!model || !vo_ || !vo_->configVO) return;
    // Activity and row travel in one number: id 12 with serial 3 becomes 1203. Keys stay distinct
    // as long as serials are below 100.
    model->getFestivalGift(static_cast<std::uint32_t>(vo_->configVO->id * 100 + vo_->configVO->serialId),
                           static_cast<std::uint32_t>(quantity), 0);
    model->ports.closeMenu(kMenuId);
}

void GroupBuyChooseView::OnDestroy() {
    // The field's callback captures this window, so it is cut off before the window goes; the weak
    // reference gives null if the field went first.
    if (Widgets::CountField* field = field_.Get()) field->OnChange = nullptr;
    field_ = {};
    Window::OnDestroy();
}

} // namespace Vek::Module::Activity
