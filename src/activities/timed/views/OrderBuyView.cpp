/*
 * Shows an ordered purchase activity as pack rows, each with its fixed goods, the goods chosen for
 * its slots and a buy button. OrderBuyView::setData resets the model's choices and asks for the
 * order items; the rows are made and filled when orderBuyItemInfoSignal arrives. A row's click
 * opens the choice window while nothing is chosen and otherwise starts the purchase.
 * cashBuyingSignal then puts the clicked row into its buying state, and cashBuySignal redraws the
 * rows from the model. orderBuyDic, keyed by product idx, is the state shared with the choice
 * window.
 */
#include "activities/timed/views/OrderBuyView.h"

#include "activities/quests/ItemIconNum.h"
#include "activities/quests/RowViewKit.h"
#include "activities/timed/OpenActModel.h"
#include "activities/timed/OpenActSignal.h"
#include "activities/timed/views/ActDates.h"
#include "activities/timed/views/CashViews.h"
#include "activities/timed/views/OrderBuySelectView.h"
#include "activities/timed/views/RewardIcons.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "ui/text/FormatArg.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"

#include <algorithm>

namespace Vek::Module::Activity {
namespace {

using Utils::Text;

// The `idx` of a pack's top-up product; 0 without a product row.
int ProductIdx(const OpenActConfigVO& row) {
    // Without a model the lookup is skipped, so this case ends in 0 as well.
    const OpenActModel* model = OpenActModel::instance;
    const auto product = model ? model->ports.topupRow(PackProductId(row)) : std::nullopt;
    return product ? product->idx : 0;
}

Engine::GameObject* Place(Engine::GameObject& templ, Engine::GameObject* parent, Engine::Vector3 place) {
    Engine::GameObject* copy = Engine::Object::Instantiate(templ, parent);
    copy->SetActive(true);
    copy->SetLocalPosition(place);
    copy->SetLocalScale({1, 1, 1});
    return copy;
}

// Without a good the icon keeps the look it has from the template.
void ShowIcon(Engine::GameObject* icon, std::optional<Inventory::ItemNum> good) {
    auto* cell = icon->GetComponent<ItemIconNum>();
    if (cell && good) cell->SetData(*good);
}

} // namespace

// ---- a pack row ----

void OrderBuyCell::Awake() {
    RowView::OnClick(
        GetGameObject(), "btn", [this] { OnClickBuy(); }, this, "OnClickBuy");
}

// Runs again on each refresh of the same row, so everything derived from the cell is worked out
// anew. The slots, pool and choice must be set before ShowGoods and ShowButton read them.
void OrderBuyCell::setData(OpenActCellPtr cell, int band, int row) {
    if (!cell || !cell->configVO) return;
    cellVO = std::move(cell);
    configVO = cellVO->configVO;
    serialId = configVO->serialId;
    openDayIndex = band;
    index = row;
    OpenActModel* model = OpenActModel::instance;
    OpenActConfigManager* configs = model ? model->configs : nullptr;
    const std::map<int, int> slots = OrderBuyPairs(configs ? configs->orderBuySlots() : std::vector<int>{});
    // Two keys for one product: topupIdClinet is the product id sent with the purchase, while
    // topupId is its idx, which keys the slot counts, the pool rows and orderBuyDic.
    topupIdClinet = PackProductId(*configVO);
    topupId = ProductIdx(*configVO);
    const auto found = slots.find(topupId);
    // A product without a slot entry gets no choice slots.
    selectItemCount = found == slots.end() ? 0 : found->second;
    const auto table = configs ? configs->OrderBuyConfigSet_() : nullptr;
    orderBuyConfigList = OrderPoolRows(table.get(), topupId, openDayIndex);
    pool = OrderPool(orderBuyConfigList);
    // Reset first, because a reused row would otherwise keep an earlier choice when the model has
    // none for this product.
    orderBuyVO.reset();
    if (model)
        if (const auto choice = model->orderBuyDic.find(topupId); choice != model->orderBuyDic.end())
            orderBuyVO = choice->second;
    ShowGoods();
    ShowButton();
}

// Lays the goods out from left to right in steps of 80. With two fixed goods the icons stand at x
// -150 and -70, the plus sign at 80 * 2 - 175 = -15, and the choice slots at 40 and 120.
void OrderBuyCell::ShowGoods() {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* parent = RowView::Find(self, "goods");
    Engine::GameObject* icon = RowView::Find(self, "iconTemplate");
    Engine::GameObject* plus = RowView::Find(self, "plusTemplate");
    Engine::GameObject* empty = RowView::Find(self, "emptyTemplate");
    if (!parent || !icon || !plus || !empty || !configVO->row) return;
    for (Engine::GameObject* child : parent->Children()) Engine::Object::DestroyImmediate(child);
    const auto& fixed = configVO->row->goods_info;
    const float n = static_cast<float>(fixed.size());
    for (std::size_t i = 0; i < fixed.size(); ++i) {
        const auto good = EntryOf(fixed[i]);
        // An entry that cannot be read is logged but still takes its place, so the positions of
        // the goods after it do not shift.
        if (!good) Core::Debugger::Log("arr.lenth < 2 id = " + std::to_string(configVO->id));
        ShowIcon(Place(*icon, parent, {-150.f + 80.f * static_cast<float>(i), 14.f, 0.f}), good);
    }
    Place(*plus, parent, {80.f * n - 175.f, 15.f, 0.f});
    // With no pool rows for this product and band there is nothing to choose, and the row ends at
    // the plus sign.
    if (orderBuyConfigList.empty()) return;
    const bool chosen = orderBuyVO && !orderBuyVO->itemIds.empty();
    for (int j = 0; j < selectItemCount; ++j) {
        const Engine::Vector3 place{80.f * (n + static_cast<float>(j)) - 120.f, 14.f, 0.f};
        if (!chosen) {
            Place(*empty, parent, place);
            continue;
        }
        // With fewer chosen rows than slots, the remaining slots are not drawn.
        if (j >= static_cast<int>(orderBuyVO->itemIds.size())) break;
        const int rowId = orderBuyVO->itemIds[static_cast<std::size_t>(j)];
        // orderItem also knows the later rows of a repeated item, which idAndItemDic does not, so
        // a choice stored under such a row is still found.
        const auto item = pool.orderItem.find(rowId);
        if (item == pool.orderItem.end()) {
            Core::Debugger::Log("reward Pool not contianer item " + std::to_string(rowId));
            break;
        }
        // The lookup by [] adds no entry here: the pool gives every item in orderItem a count in
        // rewardsDic. For a repeated item this is the first row's count.
        ShowIcon(Place(*icon, parent, place),
                 Inventory::ItemNum::Create(item->second, pool.rewardsDic[item->second]));
    }
}

void OrderBuyCell::ShowButton() {
    Engine::GameObject* self = GetGameObject();
    RowView::SetText(self, "priceLabel", configVO->text_content);
    // A redraw ends the click's pending state, so a later buying signal passes this row by.
    isClickBtn = false;
    const OpenActModel* model = OpenActModel::instance;
    std::vector<std::uint32_t> progress;
    // An activity missing from actDic leaves the progress empty.
    if (model)
        if (const auto act = model->actDic.find(configVO->id); act != model->actDic.end())
            progress = act->second->progressList;
    const PackWord word = PackWordOf(progress, serialId);
    const bool flag1Mode = model && model->ports.isFlag1Mode();
    const BagRow row = BagRowOf(static_cast<int>(configVO->get_condition), word, flag1Mode);
    // What is left of the purchase limit, not below zero: limit 3 with 1 bought leaves 2, and with
    // 4 bought leaves 0. In flag1 mode it stays at 1, so OnClickBuy does not report the pack as
    // sold out.
    laveNum = flag1Mode ? 1 : std::max(static_cast<int>(configVO->get_condition) - word.bought, 0);
    ShowBuyButton(RowView::Find(self, "btn"), RowView::Find(self, "priceLabel"),
                  row.button == BagButton::Open);
    RowView::SetText(self, "limitLabel",
                     Utils::StringUtils::Format(Text("activity3"),
                                                {Utils::FormatArg(static_cast<int>(configVO->get_condition))})
                         .value_or(""));
}

// Replaces the button's state and the limit text until the next setData draws the row again
// through ShowButton.
void OrderBuyCell::Buying() {
    isClickBtn = false;
    Engine::GameObject* self = GetGameObject();
    ShowBuyButton(RowView::Find(self, "btn"), RowView::Find(self, "priceLabel"), false);
    RowView::SetText(self, "limitLabel", Text("activity4"));
}

void OrderBuyCell::OnClickBuy() {
    OpenActModel* model = OpenActModel::instance;
    if (!model || !configVO) return;
    // The choice comes before the sold-out check, so a pack without chosen goods opens the window
    // even when none are left to buy.
    if (!orderBuyVO || orderBuyVO->itemIds.empty()) {
        OrderBuySelectView::Params params{orderBuyConfigList, selectItemCount, index, topupId};
        // The parameters are captured by value, so the callback does not depend on this row's
        // fields when it runs.
        model->ports.openWindow(OrderBuySelectView::kMenuId, [params](UI::Window& window) {
            if (auto* select = dynamic_cast<OrderBuySelectView*>(&window)) select->SetParams(params);
        });
        return;
    }
    if (laveNum < 1) {
        model->ports.showSysmsg(kSoldOutMessage, {});
        return;
    }
    // cashBuyingSignal does not say which pack is meant; this flag lets OnUpdateBuying find the
    // row. It is set ahead of the request so that the row is already marked if the signal follows
    // at once.
    isClickBtn = true;
    const std::uint32_t activityId = PackActivityId(configVO->id, serialId);
    model->WonderActivityBuy(activityId, topupIdClinet, activityId | 1);
}

// ---- the rows ----

void OrderBuyView::setData(OpenActPtr act) {
    OpenActModel* model = OpenActModel::instance;
    if (!act || !model) return;
    // Drops the listeners of an earlier call, which would otherwise stay beside the new ones and
    // handle each signal twice.
    StopFollowing();
    listeners_.emplace_back(&OpenActSignal::cashBuySignal,
                            OpenActSignal::cashBuySignal.AddListener([this] { updateOrderCells(); }));
    listeners_.emplace_back(&OpenActSignal::cashBuyingSignal,
                            OpenActSignal::cashBuyingSignal.AddListener([this] { OnUpdateBuying(); }));
    listeners_.emplace_back(
        &OpenActSignal::orderBuyItemInfoSignal,
        OpenActSignal::orderBuyItemInfoSignal.AddListener([this] { updateOrderBuyView(); }));
    actVO = std::move(act);
    band = OrderBuyBand(model->configs ? model->configs->orderBuyBands() : std::vector<int>{},
                        model->ports.serverOpenDay());
    // Starts without choices: old entries go, and each pack's product gets an empty one. Packs
    // that share an idx share the entry, and packs without a product row meet at idx 0.
    model->orderBuyDic.clear();
    for (const OpenActCellPtr& cell : actVO->cellList)
        if (cell->configVO) {
            const int idx = ProductIdx(*cell->configVO);
            model->orderBuyDic[idx] = OrderBuyVO{idx, {}};
        }
    // The choice window builds its request uid from this id, so it must be set before a pack row
    // can open that window.
    model->orderActId = static_cast<std::uint32_t>(actVO->id);
    Engine::GameObject* self = GetGameObject();
    RowView::SetText(self, "tipLabel1", Text("orderBuyTip1"));
    RowView::SetText(self, "tipLabel2", Text("orderBuyTip2"));
    if (actVO->config)
        RowView::SetSpriteAtNaturalSize(self, "titleImage",
                                        "T_Act_Title" + std::to_string(actVO->config->writingId));
    RowView::SetText(self, "dateLabel",
                     ActDateRange(actVO->startTime, actVO->endTime, Text(kDatePattern), Text(kDateJoin)));
    // Comes last, once the listeners and the model's entries are ready. No rows are made in this
    // method; they wait for orderBuyItemInfoSignal.
    model->On_CS_Send_OrderItems(model->orderActId);
}

// The rows must exist before they are filled. Closing the choice window here completes a confirmed
// choice, since confirming does not close it.
void OrderBuyView::updateOrderBuyView() {
    createOrderBuyCells();
    updateOrderCells();
    if (OpenActModel* model = OpenActModel::instance) model->ports.closeMenu(OrderBuySelectView::kMenuId);
}

void OrderBuyView::createOrderBuyCells() {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* templ = RowView::Find(self, "rowTemplate");
    Engine::GameObject* parent = RowView::Find(self, "rowParent");
    if (!templ || !parent || !actVO) return;
    // Starts at the number of rows already made, so a repeated signal adds only the missing ones.
    // Row y runs 80, -40, -160.
    for (std::size_t i = rows_.size(); i < actVO->cellList.size(); ++i) {
        Engine::GameObject* copy = Place(*templ, parent, {-100.f, 80.f - 120.f * static_cast<float>(i), 0.f});
        copy->SetName(std::to_string(i));
        auto* row = copy->GetComponent<OrderBuyCell>();
        rows_.push_back(row ? row : copy->AddComponent<OrderBuyCell>());
    }
}

void OrderBuyView::updateOrderCells() {
    if (!actVO) return;
    const OpenActModel* model = OpenActModel::instance;
    // The model's band wins once it is 0 or more; a negative value falls back to the band worked
    // out in setData.
    const int rowBand = model && model->openDayIndex >= 0 ? model->openDayIndex : band;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        // Rows are kept for reuse, so those beyond the activity's cells are hidden rather than
        // destroyed.
        const bool shown = i < actVO->cellList.size();
        RowView::SetShown(rows_[i]->GetGameObject(), shown);
        // The position in the list becomes the row's index, which later forms part of the choice
        // request's uid.
        if (shown) rows_[i]->setData(actVO->cellList[i], rowBand, static_cast<int>(i));
    }
}

void OrderBuyView::OnUpdateBuying() {
    // Buying clears the flag, so a second signal does not treat the same click again.
    for (OrderBuyCell* row : rows_)
        if (row->isClickBtn) row->Buying();
}

// Safe to repeat: with an empty list it does nothing, and both setData and OnDestroy rely on it.
void OrderBuyView::StopFollowing() {
    for (Engine::Subscription& subscription : listeners_) subscription.Remove();
    listeners_.clear();
}

void OrderBuyView::OnDestroy() {
    // The rows are children of this object and go with it.
    StopFollowing();
    rows_.clear();
}

} // namespace Vek::Module::Activity
