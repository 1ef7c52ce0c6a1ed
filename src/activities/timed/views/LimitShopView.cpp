/*
 * Fills a fixed number of shop slots from the limited shop record held by the shop manager, and
 * sends the player's refresh and automatic buying requests. Start builds the slots and draws them,
 * then subscribes to the shop signals and to the record's countdown. A refresh signal redraws the
 * whole list, while a purchase signal redraws only the slot bought. setTimeData should come before
 * Start, which reads the dates and the activity's config while drawing.
 */
#include "activities/timed/views/LimitShopView.h"

#include "activities/quests/RowViewKit.h"
#include "activities/shop/store/ShopManager.h"
#include "activities/shop/store/ShopMoneyCell.h"
#include "activities/shop/store/ShopSignal.h"
#include "activities/timed/OpenActModel.h"
#include "activities/timed/views/ActDates.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"
#include "ui/text/TimeToString.h"

#include <algorithm>

namespace Vek::Module::Activity {
namespace {

constexpr int kAfterTimeText = 357, kFreshCountText = 359, kDatePatternText = 360;
constexpr const char* kActivityTimeKey = "activity2";
constexpr float kColumnWidth = 158.f, kFirstColumnX = -197.f, kUpperRowY = 100.f, kLowerRowY = -95.f;

using Utils::Text;

Shop::ShopManager* Shops() { return Shop::ShopManager::instance; }

// The good the shop holds for a goods id; null when the shop does not hold it.
Shop::ShopVOPtr GoodOf(Shop::ShopManager& shops, std::uint32_t goodsId) {
    const Shop::ShopDic& rows = shops.Model().limitShopDic;
    const auto it = rows.find(static_cast<int>(goodsId));
    return it == rows.end() ? nullptr : it->second;
}

} // namespace

// ---- a good ----

void LimitShopItem::setNum(int index, Shop::ShopVOPtr vo) {
    // Does nothing without a game object; otherwise the good is stored before initIcon draws the
    // slot.
    if (!GetGameObject()) return;
    vo_ = std::move(vo);
    initIcon(index);
}

void LimitShopItem::initIcon(int index) {
    index_ = index;
    Shop::ShopManager* shops = Manager();
    // The bought list holds slot positions, not goods ids, so a slot counts as sold by where it
    // stands.
    const std::vector<int>* bought = shops ? &shops->limitShopVo().buyedList : nullptr;
    const bool sold = bought && std::find(bought->begin(), bought->end(), index) != bought->end();
    shareFun(sold, sold ? 1 : 0);
}

// Slots fill column by column, upper row first: 0 is at (-197, 100), 1 at (-197, -95), 2 at (-39,
// 100) and 5 at (119, -95).
Engine::Vector3 LimitShopSlotPosition(int index) {
    return {kColumnWidth * static_cast<float>(index / 2) + kFirstColumnX,
            index % 2 == 0 ? kUpperRowY : kLowerRowY, 0.f};
}

// ---- the view ----

void LimitShopView::Awake() {
    Engine::GameObject* self = GetGameObject();
    RowView::OnClick(
        self, "refreshBtn", [this] { refreshBtn(); }, this, "refreshBtn");
    RowView::OnClick(
        self, "autoBuyBtn", [this] { OnClickChangeState(); }, this, "OnClickChangeState");
}

// Only stores the values and formats the dates; the label shows them the next time updateLabel
// runs.
void LimitShopView::setTimeData(OpenActPtr vo) {
    if (!vo) return;
    actVO = std::move(vo);
    const std::string pattern = Text(kDatePatternText);
    startDate = FormatActDate(actVO->startTime, pattern);
    endDate = FormatActDate(actVO->endTime, pattern);
}

void LimitShopView::Start() {
    OpenShop();
    ShowCurrency();
}

void LimitShopView::OpenShop() {
    Shop::ShopManager* shops = Shops();
    if (!shops) return;
    BuildGoods();
    freshData();
    updateAutoBuyState(0);
    // Each entry pairs a signal with its listener id, so OnDestroy can remove them all in one loop
    // whatever their argument types.
    listeners_.emplace_back(&Shop::ShopSignal::limitShopBuy,
                            Shop::ShopSignal::limitShopBuy.AddListener([this] { buyFreshData(); }));
    listeners_.emplace_back(&Shop::ShopSignal::limitShopFresh,
                            Shop::ShopSignal::limitShopFresh.AddListener([this] { freshData(); }));
    listeners_.emplace_back(
        &Shop::ShopSignal::freshCheckBox,
        Shop::ShopSignal::freshCheckBox.AddListener([this](int state) { updateAutoBuyState(state); }));
    // The record has room for one countdown callback, so setting it replaces the one that was
    // there.
    shops->limitShopVo().onSecondDown = [this](std::uint32_t seconds) { updateTime(seconds); };
    // Remembers that this view set the callback, so that OnDestroy clears it only in that case.
    countingDown_ = true;
}

void LimitShopView::ShowCurrency() {
    if (!actVO || !actVO->config) return;
    Engine::GameObject* currency = RowView::Find(GetGameObject(), "currency");
    if (auto* cell = currency ? currency->GetComponent<Shop::ShopMoneyCell>() : nullptr)
        cell->setData(std::to_string(actVO->config->get_condition));
}

void LimitShopView::BuildGoods() {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* parent = RowView::Find(self, "goodsParent");
    Engine::GameObject* templ = RowView::Find(self, "goodsTemplate");
    // Emptied even when the template turns out to be incomplete; freshData then simply has no
    // slots to fill.
    itemArr_.clear();
    if (!parent || !templ) {
        Core::Debugger::LogWarning("LimitShopView: the template holds no goods parent or good");
        return;
    }
    for (Engine::GameObject* child : parent->Children()) Engine::Object::DestroyImmediate(child);
    for (int i = 0; i < kSlots; ++i) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*templ, parent);
        copy->SetName(std::to_string(i));
        copy->SetLocalPosition(LimitShopSlotPosition(i));
        // Slots start hidden, and freshData shows those that have a good.
        copy->SetActive(false);
        auto* good = copy->GetComponent<LimitShopItem>();
        itemArr_.push_back(good ? good : copy->AddComponent<LimitShopItem>());
    }
}

// Redraws the labels, the time and all slots. It is more than a redraw: with automatic buying on,
// each call also asks the shop to buy the listed goods.
void LimitShopView::freshData() {
    Shop::ShopManager* shops = Shops();
    if (!shops) return;
    updateLabel();
    const Shop::LimitShopVo& record = shops->limitShopVo();
    ShowTime(record.nextFreshTime);
    for (std::size_t slot = 0; slot < itemArr_.size(); ++slot) {
        LimitShopItem* item = itemArr_[slot].Get();
        if (!item) continue;
        // A slot beyond the end of the list, or whose goods id the shop does not hold, gets null
        // and is hidden: with 4 entries, slots 4 and up disappear.
        Shop::ShopVOPtr good =
            slot < record.shopList.size() ? GoodOf(*shops, record.shopList[slot]) : nullptr;
        item->GetGameObject()->SetActive(good != nullptr);
        if (good) item->setNum(static_cast<int>(slot), std::move(good));
    }
    if (record.autoBuyState == 1) shops->buyAutoGoods(record.shopList, kShopType);
}

// Redraws one slot and does not go through freshData, so a purchase does not set off another round
// of automatic buying.
void LimitShopView::buyFreshData() {
    Shop::ShopManager* shops = Shops();
    if (!shops) return;
    const Shop::LimitShopVo& record = shops->limitShopVo();
    if (record.shopList.empty()) return;
    updateLabel();
    // The low byte of buyId is the slot: 770, or 0x0302, means slot 2.
    ShowSlot(record.buyId & 0xFFu);
}

// Relies on the caller having checked that the shop manager exists, as buyFreshData does. The slot
// is unsigned, so only the upper bounds need testing, against both the slots built and the goods
// listed.
void LimitShopView::ShowSlot(std::size_t slot) {
    Shop::ShopManager* shops = Shops();
    const Shop::LimitShopVo& record = shops->limitShopVo();
    if (slot >= itemArr_.size() || slot >= record.shopList.size()) return;
    LimitShopItem* item = itemArr_[slot].Get();
    if (Shop::ShopVOPtr good = item ? GoodOf(*shops, record.shopList[slot]) : nullptr)
        item->setNum(static_cast<int>(slot), std::move(good));
}

void LimitShopView::updateLabel() {
    Shop::ShopManager* shops = Shops();
    OpenActModel* model = OpenActModel::instance;
    if (!shops) return;
    const Shop::LimitShopVo& record = shops->limitShopVo();
    shopLists = record.shopList;
    // Without a model or configs the allowance reads 0, and the label shows the refreshes used
    // against it, such as "2/0".
    const int allowed = model && model->configs ? model->configs->shopFreshNum() : 0;
    Engine::GameObject* self = GetGameObject();
    RowView::SetText(
        self, "freshLabel",
        Text(kFreshCountText) + std::to_string(record.alreadyFreshNum) + "/" + std::to_string(allowed));
    // If the text cannot be formatted, the label is left empty.
    RowView::SetText(
        self, "dateLabel",
        Utils::StringUtils::Format(
            "{0}{1}--{2}", {Utils::Localized::Instance().Replace(kActivityTimeKey), startDate, endDate})
            .value_or(std::string()));
}

void LimitShopView::ShowTime(std::uint32_t seconds) {
    RowView::SetText(GetGameObject(), "timeLabel",
                     Utils::TimeToString::ToHHMMSS(seconds) + Text(kAfterTimeText));
}

// The argument is ignored: the tick follows the state in the record, so the first draw and the
// signal give the same result.
void LimitShopView::updateAutoBuyState(int) {
    Shop::ShopManager* shops = Shops();
    if (!shops) return;
    Engine::GameObject* tick = RowView::Find(GetGameObject(), "autoBuyBtn/autoBuyHook");
    if (!tick) {
        Core::Debugger::LogWarning("autoBuyHook == null");
        return;
    }
    tick->SetActive(shops->limitShopVo().autoBuyState == 1);
}

void LimitShopView::updateTime(std::uint32_t seconds) {
    // At 0 the next refresh notice redraws the whole list.
    if (seconds != 0) ShowTime(seconds);
}

void LimitShopView::refreshBtn() {
    if (Shop::ShopManager* shops = Shops()) shops->sendFreshGoods(kShopType, 0, 0);
}

// Sends 1 when the state is 0, and 0 otherwise. The tick is not touched here; it changes when
// freshCheckBox fires and the record is read again.
void LimitShopView::OnClickChangeState() {
    if (Shop::ShopManager* shops = Shops())
        shops->sendStoreChangeBuyState(shops->limitShopVo().autoBuyState == 0 ? 1 : 0, kShopType);
}

// The signals and the countdown hold callbacks that capture this view, so both are detached here.
// The manager may already be gone, in which case there is no countdown to clear.
void LimitShopView::OnDestroy() {
    for (Engine::Subscription& subscription : listeners_) subscription.Remove();
    listeners_.clear();
    if (Shop::ShopManager* shops = Shops(); shops && countingDown_)
        shops->limitShopVo().onSecondDown = nullptr;
    countingDown_ = false;
}

} // namespace Vek::Module::Activity
