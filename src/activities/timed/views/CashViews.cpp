/*
 * Draws three kinds of paid offers and starts purchases for the two pack kinds. Each view copies a
 * hidden template per pack and hands the copy its config row; the cells then work out their button
 * state from the packed progress words in the shared OpenActModel. A buy click goes through
 * StartPurchase to the model, and the signals that follow make the views redraw their cells or
 * mark one as paying or bought. Month cards do not buy here: they pass their id to the model and
 * open another menu. Listeners capture their view, so OnDestroy has to remove them.
 */
#include "activities/timed/views/CashViews.h"

#include "activities/quests/RowViewKit.h"
#include "activities/timed/OpenActModel.h"
#include "activities/timed/OpenActSignal.h"
#include "activities/timed/views/ActDates.h"
#include "activities/timed/views/ActScroll.h"
#include "activities/timed/views/RewardIcons.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "ui/text/ColorPalette.h"
#include "ui/text/FormatArg.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"
#include "widgets/controls/ColorEffect.h"

#include <cmath>

namespace Vek::Module::Activity {
namespace {

constexpr int kGreyColourId = 0, kNormalColourId = 9;
constexpr Engine::Color kCashNormal{1.f, 1.f, 1.f, 1.f};
constexpr float kSecondsPerDay = 86400.f;

using Utils::Text;

// Wraps the text in label colour markup: "5" with "ffe11a" becomes "[ffe11a]5[-]". The closing
// mark keeps the colour from running into text joined on after it.
std::string Coloured(const std::string& text, std::string_view colour) {
    return "[" + std::string(colour) + "]" + text + "[-]";
}

// Returns a copy. A missing model and an unknown activity both give an empty list, which the
// callers treat as no word for their pack.
std::vector<std::uint32_t> ProgressOf(int actId) {
    const OpenActModel* model = OpenActModel::instance;
    if (!model) return {};
    const auto it = model->actDic.find(actId);
    return it == model->actDic.end() ? std::vector<std::uint32_t>{} : it->second->progressList;
}

std::string DatesOf(const OpenActVO& act) {
    return ActDateRange(act.startTime, act.endTime, Text(kDatePattern), Text(kDateJoin));
}

// Both pack views buy the same way: reserve first, the top-up follows the reply.
void StartPurchase(const OpenActConfigVO& row, int productId) {
    OpenActModel* model = OpenActModel::instance;
    if (!model) return;
    // Activity 5 with serial 2 gives 5 * 65536 + 2 * 256 = 328192. The low byte is 0, so adding 1
    // for the third argument changes that byte alone and cannot carry into the serial.
    const std::uint32_t activityId = PackActivityId(row.id, row.serialId);
    model->WonderActivityBuy(activityId, productId, activityId + 1);
}

// Uses the cell the template already carries and adds one only when it is absent, so a copy does
// not end up with two.
template <class Cell>
Cell* CellOn(Engine::GameObject* copy) {
    auto* cell = copy->GetComponent<Cell>();
    return cell ? cell : copy->AddComponent<Cell>();
}

// The template is hidden, so the copy has to be switched on. Position and scale are set after
// parenting because both are local to the parent.
Engine::GameObject* MakeRow(Engine::GameObject& templ, Engine::GameObject* parent, std::size_t index,
                            Engine::Vector3 place) {
    Engine::GameObject* copy = Engine::Object::Instantiate(templ, parent);
    copy->SetName(std::to_string(index));
    copy->SetActive(true);
    copy->SetLocalPosition(place);
    copy->SetLocalScale({1, 1, 1});
    return copy;
}

// Destroys at once, so cell pointers kept by the view dangle afterwards; each caller empties its
// own list alongside this call.
void ClearChildren(Engine::GameObject* parent) {
    for (Engine::GameObject* child : parent->Children()) Engine::Object::DestroyImmediate(child);
}

} // namespace

// Word 0x00010203 reads as serial 3, bought 2, pending 1. If no word carries the serial, the
// result has found false and both counts 0, the same as a pack not yet bought.
PackWord PackWordOf(const std::vector<std::uint32_t>& progress, int serial) {
    PackWord found;
    for (const std::uint32_t word : progress)
        if (static_cast<int>(word & 0xFF) == serial)
            found = {true, static_cast<int>((word >> 8) & 0xFF), static_cast<int>(word >> 16)};
    return found;
}

// "3,105" gives 105. Text without a comma gives 0.
int PackProductId(const OpenActConfigVO& row) {
    const std::size_t comma = row.get_condition2.find(',');
    return comma == std::string::npos ? 0 : Utils::StringUtils::ToInt32(row.get_condition2.substr(comma + 1));
}

// Here the serial sits in the lowest bits, unlike in PackActivityId: activity 5 with serial 2
// gives 327682, not 328192. The two values are not interchangeable.
std::uint32_t CheckBuyUid(const OpenActVO& act) {
    return static_cast<std::uint32_t>(act.id) << 16 |
           static_cast<std::uint32_t>(act.config ? act.config->serialId : 0);
}

// With limit 3 and 1 bought, 2 remain and the button is open; with 3 or more bought the remainder
// is held at 0 and the pack is sold out. Flag-1 mode fixes the remainder at 1, so the limit is
// ignored and only a pending payment can close the button.
BagRow BagRowOf(int limit, PackWord word, bool flag1Mode) {
    const int remaining = flag1Mode ? 1 : std::max(limit - word.bought, 0);
    const auto progress = [flag1Mode](std::string text) { return flag1Mode ? std::string() : text; };
    const std::string left =
        Utils::StringUtils::Format(Text("activity3"), {Utils::FormatArg(remaining)}).value_or("");
    // Tested before the pending payment, so a pack at its limit reads as sold out even while a
    // payment is marked.
    if (remaining < 1) return {BagButton::SoldOut, progress(left)};
    if (word.pending == 1) return {BagButton::Paying, progress(Text("activity4"))};
    return {BagButton::Open, progress(left)};
}

// 216000 seconds are 2.5 days and give 2, while 129600 seconds are 1.5 days and also give 2. Less
// than half a day gives 0.
int MonthCardDays(std::uint32_t seconds) {
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<int>(std::nearbyint(static_cast<float>(seconds) / kSecondsPerDay));
}

void ShowBuyButton(Engine::GameObject* button, Engine::GameObject* priceLabel, bool enabled) {
    if (priceLabel)
        if (auto* label = priceLabel->GetComponent<Engine::UILabel>())
            label->color = Engine::Color::ParseHex(
                               Utils::ColorPalette::ColorTextById(enabled ? kNormalColourId : kGreyColourId))
                               .value_or(kCashNormal);
    Widgets::SetButtonPressable(button, enabled);
}

// ---- the two recharge packs ----

void CashReCell::Awake() {
    RowView::OnClick(
        GetGameObject(), "btn", [this] { OnClickBuy(); }, this, "OnClickBuy");
}

// Without a model or a matching product row topUpConf stays empty, and OnClickBuy then does
// nothing. CalBuyData reads configVO, so it has to follow the assignment.
void CashReCell::setData(OpenActConfigPtr vo) {
    if (!vo) return;
    configVO = std::move(vo);
    const OpenActModel* model = OpenActModel::instance;
    itemId = PackProductId(*configVO);
    topUpConf = model ? model->ports.topupRow(itemId) : std::nullopt;
    Engine::GameObject* self = GetGameObject();
    RowView::SetText(self, "titleLabel", configVO->act_name);
    RowView::SetText(self, "priceLabel", configVO->text_content);
    RowView::SetSprite(self, "box", "T_OpenAct_Gift" + std::to_string(configVO->serialId));
    CalBuyData();
    ShowRewards(RowView::Find(self, "rewards"), RowView::Find(self, "IconTemplate"), *configVO, -72.f, 67.f,
                -9.f, 0.9f);
}

// If no word matches, buyedTime keeps its last value. It starts at 1, so a fresh cell shows as
// bought until a progress word says otherwise. The first match counts here, whereas PackWordOf
// takes the last.
void CashReCell::CalBuyData() {
    if (!configVO) return;
    // The whole word above the serial: the bought count while no payment is under way.
    for (const std::uint32_t word : ProgressOf(configVO->id))
        if (static_cast<int>(word & 0xFF) == configVO->serialId) {
            // The pending bits are kept in the number: word 0x00010002 gives 256 for serial 2, so
            // a payment under way hides the buy button just like a finished purchase.
            buyedTime = static_cast<int>(word >> 8);
            break;
        }
    RowView::SetShown(GetGameObject(), "btn", buyedTime < 1);
    RowView::SetShown(GetGameObject(), "buyed", buyedTime >= 1);
}

// Changes only the display and leaves buyedTime alone, so the next CalBuyData decides again from
// the progress words.
void CashReCell::ShowBought() {
    RowView::SetShown(GetGameObject(), "btn", false);
    RowView::SetShown(GetGameObject(), "buyed", true);
}

void CashReCell::OnClickBuy() {
    if (configVO && topUpConf) StartPurchase(*configVO, itemId);
}

void CashRechargeView::setData(OpenActPtr act, bool isCreate) {
    if (!act) return;
    actVO = std::move(act);
    Engine::GameObject* self = GetGameObject();
    if (isCreate) {
        if (OpenActModel* model = OpenActModel::instance) {
            model->SenduCheckibuyRes(CheckBuyUid(*actVO));
            // Creation can happen more than once for the same view; the test keeps the same
            // signals from being subscribed twice.
            if (listeners_.empty()) {
                if (Core::TopupResultSignal* results = model->ports.topupResults)
                    listeners_.emplace_back(
                        results, results->AddListener([this](Core::TopupData* data) { OnBuyBox(data); }));
                listeners_.emplace_back(&OpenActSignal::cashBuySignal,
                                        OpenActSignal::cashBuySignal.AddListener([this] { OnUpdate(); }));
            }
        }
        Engine::GameObject* parent = RowView::Find(self, "cellParent");
        Engine::GameObject* templ = RowView::Find(self, "cellTemplate");
        cells_.clear();
        if (parent && templ) {
            ClearChildren(parent);
            // The places are fixed at two, and the growing list size names the copies "0" and "1".
            // Further entries in cellList get no cell.
            for (const float x : {-12.f, 245.f})
                cells_.push_back(CellOn<CashReCell>(MakeRow(*templ, parent, cells_.size(), {x, 0.f, 0.f})));
        }
    }
    RowView::SetText(self, "timeLabel", Coloured(DatesOf(*actVO), "ffe11a"));
    for (std::size_t i = 0; i < cells_.size() && i < actVO->cellList.size(); ++i)
        cells_[i]->setData(actVO->cellList[i]->configVO);
}

// The tip is written only here, so the record has to be set before the component starts. In flag-1
// mode the cells also refresh on initSignal.
void CashRechargeView::Start() {
    if (actVO && actVO->config)
        RowView::SetText(GetGameObject(), "tipLabel", actVO->config->condition_content);
    const OpenActModel* model = OpenActModel::instance;
    if (model && model->ports.isFlag1Mode())
        listeners_.emplace_back(&OpenActSignal::initSignal,
                                OpenActSignal::initSignal.AddListener([this] { OnUpdate(); }));
}

void CashRechargeView::OnUpdate() {
    for (CashReCell* cell : cells_) cell->CalBuyData();
}

// A top-up result names a product, not a pack, so the cells are matched by product id. Cells
// without a product row are skipped.
void CashRechargeView::OnBuyBox(Core::TopupData* data) {
    if (!data || !data->config) return;
    for (CashReCell* cell : cells_)
        if (cell->topUpConf && cell->topUpConf->itemId == data->config->itemId) cell->ShowBought();
}

void CashRechargeView::OnDestroy() {
    for (Engine::Subscription& subscription : listeners_) subscription.Remove();
    listeners_.clear();
}

// ---- the bag of packs ----

void CashBagItem::Awake() {
    RowView::OnClick(
        GetGameObject(), "btn", [this] { OnClickBuy(); }, this, "OnClickBuy");
}

void CashBagItem::setData(OpenActConfigPtr vo) {
    if (!vo) {
        Core::Debugger::Log("configVo is null");
        return;
    }
    configVO = std::move(vo);
    serialId = configVO->serialId;
    itemId = PackProductId(*configVO);
    const OpenActModel* model = OpenActModel::instance;
    topUpConf = model ? model->ports.topupRow(itemId) : std::nullopt;
    Engine::GameObject* self = GetGameObject();
    // This pass only logs malformed reward entries; the whole row still goes to ShowRewards.
    if (configVO->row)
        for (const std::string& entry : configVO->row->goods_info)
            if (!EntryOf(entry)) Core::Debugger::Log("arr.lenth < 2 id = " + std::to_string(configVO->id));
    ShowRewards(RowView::Find(self, "rewards"), RowView::Find(self, "IconTemplate"), *configVO, -150.f, 80.f,
                16.f, 1.f);
    // Needs configVO and serialId from above to find this pack's progress word.
    updateBtn();
    RowView::SetText(self, "priceLabel", configVO->text_content);
}

void CashBagItem::updateBtn() {
    // Every redraw withdraws the click mark, so a later buying signal no longer touches this row.
    isClickBtn = false;
    if (!configVO) return;
    const OpenActModel* model = OpenActModel::instance;
    const BagRow row =
        BagRowOf(static_cast<int>(configVO->get_condition), PackWordOf(ProgressOf(configVO->id), serialId),
                 model && model->ports.isFlag1Mode());
    Engine::GameObject* self = GetGameObject();
    ShowBuyButton(RowView::Find(self, "btn"), RowView::Find(self, "priceLabel"),
                  row.button == BagButton::Open);
    RowView::SetText(self, "progressLabel", row.progressText);
}

// Shows the paying state without waiting for new progress words; the next updateBtn works it out
// from the data again.
void CashBagItem::Buying() {
    isClickBtn = false;
    Engine::GameObject* self = GetGameObject();
    ShowBuyButton(RowView::Find(self, "btn"), RowView::Find(self, "priceLabel"), false);
    RowView::SetText(self, "progressLabel", Text("activity4"));
}

void CashBagItem::OnClickBuy() {
    if (!configVO) return;
    // cashBuyingSignal carries no pack, so this mark is how OnUpdateBuying finds the row. It is
    // set before the purchase starts, so it is in place whenever the signal arrives.
    isClickBtn = true;
    // A missing product row ends the purchase in the VIP service.
    StartPurchase(*configVO, itemId);
}

void CashBagView::setData(OpenActPtr act, bool isCreate) {
    if (!act || !act->config) {
        Core::Debugger::Log("Bagview : vo or vo.config is null");
        return;
    }
    // Has to precede CreateItems, which reads the pack list from actVO.
    actVO = std::move(act);
    if (isCreate) {
        if (OpenActModel* model = OpenActModel::instance) model->SenduCheckibuyRes(CheckBuyUid(*actVO));
        CreateItems();
    } else {
        // A refresh redraws only buttons and progress; the items keep the config rows and rewards
        // they were given.
        for (CashBagItem* item : items_) item->updateBtn();
    }
    Engine::GameObject* self = GetGameObject();
    RowView::SetText(self, "descLabel", actVO->config->condition_content);
    RowView::SetSprite(self, "titleImage", "T_Act_Title" + std::to_string(actVO->config->writingId));
    RowView::SetText(self, "dateLabel", DatesOf(*actVO));
    if (listeners_.empty()) {
        listeners_.emplace_back(&OpenActSignal::cashBuySignal,
                                OpenActSignal::cashBuySignal.AddListener([this] { OnUpdate(); }));
        listeners_.emplace_back(&OpenActSignal::cashBuyingSignal,
                                OpenActSignal::cashBuyingSignal.AddListener([this] { OnUpdateBuying(); }));
    }
}

void CashBagView::CreateItems() {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* templ = RowView::Find(self, "itemTemplate");
    Engine::GameObject* parent = RowView::Find(self, "scrollView");
    if (!templ || !parent) {
        Core::Debugger::Log("item == null");
        return;
    }
    ClearChildren(parent);
    items_.clear();
    for (std::size_t i = 0; i < actVO->cellList.size(); ++i) {
        // Rows are 120 apart going down: y 70, -50, -170.
        Engine::GameObject* copy =
            MakeRow(*templ, parent, i, {-155.f, 70.f - 120.f * static_cast<float>(i), 0.f});
        items_.push_back(CellOn<CashBagItem>(copy));
        items_.back()->setData(actVO->cellList[i]->configVO);
    }
    // Reset last, when the new rows are in place.
    ResetScrollOf(parent);
}

// Unlike a refresh through setData, this hands each item its config again and redraws its rewards
// and price too. It stops at the shorter of the two lists.
void CashBagView::OnUpdate() {
    if (!GetGameObject() || !actVO) {
        Core::Debugger::Log("this == null");
        return;
    }
    for (std::size_t i = 0; i < items_.size() && i < actVO->cellList.size(); ++i)
        items_[i]->setData(actVO->cellList[i]->configVO);
}

void CashBagView::OnUpdateBuying() {
    for (CashBagItem* item : items_)
        if (item->isClickBtn) item->Buying();
}

void CashBagView::OnDestroy() {
    for (Engine::Subscription& subscription : listeners_) subscription.Remove();
    listeners_.clear();
    items_.clear();
}

// ---- month cards ----

void OpenActMonthCard::Awake() {
    RowView::OnClick(
        GetGameObject(), "btn", [this] { buyClick(); }, this, "buyClick");
}

void OpenActMonthCard::setData(OpenActConfigPtr vo) {
    if (!vo) return;
    configVO = std::move(vo);
    Engine::GameObject* self = GetGameObject();
    ShowRewards(RowView::Find(self, "rewards"), RowView::Find(self, "IconTemplate"), *configVO, -75.f, 75.f,
                -15.f, 1.f);
    RowView::SetText(self, "nameLabel", configVO->text_content);
    const OpenActModel* model = OpenActModel::instance;
    const std::uint32_t seconds = model ? model->ports.monthCardSeconds() : 0;
    // Only serial 1 shows remaining days: 2592000 seconds give the label text followed by a
    // coloured 30. Other serials get an empty label, which clears any earlier text, and a missing
    // model counts as 0 seconds.
    RowView::SetText(self, "daysLabel",
                     configVO->serialId == 1 ? Coloured(Text(kDaysText), "d7bd70") +
                                                   Coloured(std::to_string(MonthCardDays(seconds)), "ffe11a")
                                             : std::string());
    RowView::SetText(self, "conditionLabel", configVO->condition_content);
    RowView::SetSprite(self, "card", "T_OpenAct_Card" + std::to_string(configVO->serialId));
}

void OpenActMonthCard::buyClick() {
    OpenActModel* model = OpenActModel::instance;
    if (!model || !configVO) return;
    // Set before the menu opens, so the chosen activity is already in the model when the window
    // comes up.
    model->SelectTitleId = configVO->id;
    model->ports.openMenu(kVipMenu);
}

// Runs from Start, so vo has to be assigned before then; otherwise it logs and builds nothing. A
// repeated call replaces the old cards.
void MonthCardView::Build() {
    if (!vo) {
        Core::Debugger::Log("OpenActVO == null");
        return;
    }
    if (!vo->config) {
        Core::Debugger::Log("config == null");
        return;
    }
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* parent = RowView::Find(self, "cardParent");
    Engine::GameObject* templ = RowView::Find(self, "cardTemplate");
    if (!parent || !templ) return;
    ClearChildren(parent);
    cards_.clear();
    for (std::size_t i = 0; i < vo->cellList.size(); ++i) {
        // Cards stand side by side 255 apart: x -125 for the first, 130 for the second.
        Engine::GameObject* copy =
            MakeRow(*templ, parent, i, {-125.f + 255.f * static_cast<float>(i), 0.f, 1.f});
        cards_.push_back(CellOn<OpenActMonthCard>(copy));
        cards_.back()->setData(vo->cellList[i]->configVO);
    }
}

} // namespace Vek::Module::Activity
