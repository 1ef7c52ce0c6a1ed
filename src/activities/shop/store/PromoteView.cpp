/*
 * Runs the refresh bar on top of the record returned by mstsVO, which it shares with the panel and
 * the manager. Open registers the callbacks and setClose removes them, so the two must be paired.
 * setData picks the mode and caches the price and the gold refreshes left; the click handlers and
 * the automatic refresh then rely on those figures. While the automatic refresh runs, OnSecond
 * drives onTimeRefersh, onHeroRefresh collects the goods bought, and showRefershItems presents
 * them when it stops.
 */
#include "activities/shop/store/PromoteView.h"

#include "activities/shop/store/RefreshCountdown.h"
#include "activities/shop/store/ShopManager.h"
#include "activities/shop/store/ShopSignal.h"
#include "activities/shop/vip/VipService.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "player/account/UserData.h"
#include "proto/S_Store_AutoBuyRes_0x174.h"
#include "ui/text/Localized.h"
#include "widgets/icons/ItemModel.h"

#include <algorithm>

namespace Vek::Module::Shop {

ShopManager* PromoteView::Manager() const { return manager ? manager : ShopManager::instance; }

void PromoteView::SetLabel(const char* path, const std::string& text) const {
    Engine::GameObject* child = GetGameObject() ? GetGameObject()->FindChild(path) : nullptr;
    if (auto* label = child ? child->GetComponent<Engine::UILabel>() : nullptr) label->text(text);
}

void PromoteView::ShowChild(const char* path, bool shown) const {
    if (Engine::GameObject* child = GetGameObject() ? GetGameObject()->FindChild(path) : nullptr)
        child->SetActive(shown);
}

void PromoteView::Awake() {
    if (Engine::GameObject* button = GetGameObject()->FindChild("refreshBtn"))
        Engine::UIEventListener::Get(button)->onClick = {
            // Passes unscaled time, so the gap between clicks does not depend on the game's time
            // scale.
            [this](Engine::GameObject*) { clickRefresh(Engine::Time::UnscaledTime()); }, this,
            "clickRefresh"};
    if (Engine::GameObject* button = GetGameObject()->FindChild("autoRefreshBtn"))
        Engine::UIEventListener::Get(button)->onClick = {[this](Engine::GameObject*) { OnClickAutoBtn(); },
                                                         this, "OnClickAutoBtn"};
    MView::Awake();
}

// Without a service, a manager or a row for the level this gives 0, which makes the click handlers
// refuse gold refreshes.
int PromoteView::VipRefreshes() const {
    ShopManager* m = Manager();
    Vip::VipService* vip = vipService ? vipService : Vip::VipService::instance;
    const Vip::VipConfig* row = vip && m ? vip->GetVIPConfig(m->VipLevel()) : nullptr;
    return row ? row->mysteriousShopBuyCount() : 0;
}

// The token's item id is the first value of the constant, accepted only when at least two values
// are present. Without it, setData can offer neither the token nor the gold mode.
std::optional<int> PromoteView::TokenItem() const {
    ShopManager* m = Manager();
    if (!m) return std::nullopt;
    const auto values = m->Consts().GetIntValues(kTokenConst);
    if (values.size() < 2) return std::nullopt;
    return values[0];
}

void PromoteView::Open() {
    ShopManager* m = Manager();
    if (!m) return;
    m->mstsVO().isStarAutoRefresh = false;
    // Lets the holder of the record redraw the bar. The callback captures this object, so setClose
    // has to clear it.
    m->mstsVO().freshNumAdd = [this] { setData(); };
    // A negative id means not registered. Testing it here, and for the listener below, keeps a
    // second Open from registering twice.
    if (secondHook_ < 0 && m->ports.addCounter)
        secondHook_ = m->ports.addCounter([this](std::uint32_t) { OnSecond(); });
    if (heroListener_ < 0)
        heroListener_ = ShopSignal::heroRefresh.AddListener(
            [this](const Core::PB::S_Store_AutoBuyRes_0x174& res) { onHeroRefresh(res); });
}

void PromoteView::onHeroRefresh(const Core::PB::S_Store_AutoBuyRes_0x174& res) {
    ShopManager* m = Manager();
    // Goods are gathered only for this shop and only while the automatic refresh runs, so other
    // automatic purchases do not appear in its summary.
    if (res.type == ShopManager::Mysterious && m && m->mstsVO().isStarAutoRefresh)
        refershGetItems_.insert(refershGetItems_.end(), res.items.begin(), res.items.end());
}

// Chooses the mode in order: free refreshes, then tokens, then gold. Mode and remaining count are
// reset first, so goldCount_ is above 0 only in gold mode. If no token item is configured and no
// free refresh is left, the mode stays Unchanged and the cost widgets are left as they were.
void PromoteView::setData() {
    ShopManager* m = Manager();
    if (!m || !GetGameObject()) return;
    MysteriousShopVO& record = m->mstsVO();
    goldCount_ = 0;
    mode_ = Mode::Unchanged;
    // The price depends on how many gold refreshes were already used. It is stored in the record
    // because both click handlers compare the player's gold with it.
    record.freshPrice = m->freshCost(static_cast<int>(record.goldFreshNum));
    const auto text = [m](int id) { return m->ports.text ? m->ports.text(id) : std::string(); };
    const std::optional<int> token = TokenItem();
    const std::int64_t tokens = token && m->ports.itemCount ? m->ports.itemCount(*token) : 0;
    const auto show = [this](bool gold, bool item, bool num) {
        ShowChild("gold_cost", gold);
        ShowChild("item_cost", item);
        ShowChild("numBg", num);
    };
    if (record.freeFreshNum > 0) {
        mode_ = Mode::Free;
        show(false, false, true);
        SetLabel("refreshBtn/btnLabel", text(kFreeText));
        SetLabel("numBg/numLabel", std::to_string(record.freeFreshNum));
    } else if (token && tokens > 0) {
        mode_ = Mode::Token;
        show(false, true, true);
        SetLabel("refreshBtn/btnLabel", text(kTokenText));
        SetLabel("item_cost/own_order", text(kTimesText) + std::to_string(tokens));
        const auto tokenItem = m->ports.inventoryItem ? m->ports.inventoryItem(*token) : nullptr;
        if (auto* icon = GetGameObject()->GetComponentAt<Engine::UISprite>("item_cost/orderImage");
            icon && tokenItem)
            icon->spriteName = tokenItem->AssetName();
        SetLabel("numBg/numLabel", std::to_string(tokens));
    } else if (token) {
        mode_ = Mode::Gold;
        show(true, false, false);
        SetLabel("refreshBtn/btnLabel", text(kGoldText));
        const int allowed = VipRefreshes();
        SetLabel("gold_cost/refreshed_num_label",
                 text(kUsedText) + std::to_string(record.goldFreshNum) + "/" + std::to_string(allowed));
        // With 10 allowed and 3 used, 7 remain. A used count above the allowance, say after the
        // allowance drops, gives 0 instead of a negative number.
        goldCount_ = std::max(0, allowed - static_cast<int>(record.goldFreshNum));
        SetLabel("gold_cost/frersh_cost_label",
                 text(kCostText) + std::to_string(record.freshPrice) + text(kGoldUnitText));
    }
    // Must come last, because the button layout depends on the mode chosen above.
    setAutoResh();
}

void PromoteView::setAutoResh() {
    updateAutoBtnLabel();
    updateBtnState();
}

void PromoteView::updateAutoBtnLabel() {
    ShopManager* m = Manager();
    const bool running = m && m->mstsVO().isStarAutoRefresh;
    SetLabel("autoRefreshBtn/autoRefreshLabel", Utils::Localized::Instance().Replace(std::string_view(
                                                    running ? "mysteriousShop2" : "mysteriousShop1")));
    if (auto* face = GetGameObject()->GetComponentAt<Engine::UISprite>("autoRefreshBtn"))
        face->spriteName = running ? kAutoRunningSprite : kAutoIdleSprite;
    // Both mask objects are active exactly while the automatic refresh runs.
    ShowChild("autoMaskCollider", running);
    ShowChild("autoMaskCollider2", running);
}

void PromoteView::updateBtnState() {
    const bool gold = mode_ == Mode::Gold;
    // In gold mode the refresh button sits 146 units further left, and the automatic button is
    // shown only then.
    if (Engine::GameObject* button = GetGameObject()->FindChild("refreshBtn"))
        button->SetLocalPosition({gold ? 162.8f : 308.8f, -251.8f, 0});
    ShowChild("autoRefreshBtn", gold);
}

void PromoteView::setTimeData() {
    ShopManager* m = Manager();
    if (!m) return;
    m->mstsVO().onDownSecond = [this] { onTimeCountDown(); };
    // Draws the countdown at once instead of waiting for the first call of onDownSecond.
    onTimeCountDown();
}

void PromoteView::onTimeCountDown() {
    ShopManager* m = Manager();
    if (!m) return;
    ShowRefreshCountdown(GetGameObject(), m->mstsVO(), m->freeLimit(),
                         m->ports.text ? m->ports.text(kTimeText) : std::string());
}

// Spends in the same order as setData displays. The second argument of sendFreshGoods tells the
// kinds apart: 0 for free, 1 for a token, 2 for gold. Only the gold path checks money, the daily
// allowance and the time since the last click.
void PromoteView::clickRefresh(double now) {
    ShopManager* m = Manager();
    if (!m) return;
    MysteriousShopVO& record = m->mstsVO();
    // The token count is read afresh instead of being taken from the displayed mode, so the choice
    // follows what the player holds at the click.
    const std::optional<int> token = TokenItem();
    if (record.freeFreshNum > 0) {
        m->sendFreshGoods(ShopManager::Mysterious, 0, record.ver);
        return;
    }
    if (token && m->ports.itemCount && m->ports.itemCount(*token) > 0) {
        m->sendFreshGoods(ShopManager::Mysterious, 1, record.ver);
        return;
    }
    const std::int64_t gold = m->userData ? static_cast<std::int64_t>(m->userData->Account.gold) : 0;
    if (gold < record.freshPrice) {
        if (m->ports.showSysmsg) m->ports.showSysmsg(kNoGoldMessage);
        return;
    }
    if (static_cast<int>(record.goldFreshNum) >= VipRefreshes()) {
        if (m->ports.showSysmsg) m->ports.showSysmsg(kNoRefreshLeftMessage);
        return;
    }
    // A gold click at 10.0 makes one at 10.4 be ignored, while one at 11.0 passes. Refused clicks
    // return earlier and do not start the gap.
    if (lastClick_ && now - *lastClick_ < kClickGap) return;
    lastClick_ = now;
    // Counted before the request goes out, so the next allowance check already includes this
    // refresh.
    ++record.goldFreshNum;
    m->sendFreshGoods(ShopManager::Mysterious, 2, record.ver);
}

void PromoteView::OnClickAutoBtn() {
    ShopManager* m = Manager();
    if (!m) return;
    MysteriousShopVO& record = m->mstsVO();
    const std::int64_t gold = m->userData ? static_cast<std::int64_t>(m->userData->Account.gold) : 0;
    if (gold < record.freshPrice) {
        if (m->ports.showSysmsg) m->ports.showSysmsg(kNoGoldMessage);
        return;
    }
    if (static_cast<int>(record.goldFreshNum) >= VipRefreshes()) {
        if (m->ports.showSysmsg) m->ports.showSysmsg(kNoRefreshLeftMessage);
        return;
    }
    // Cleared on each toggle, so a stop by hand with nothing collected shows no message in
    // showRefershItems.
    record.jumpAutoRefreshStatue = false;
    record.isStarAutoRefresh = !record.isStarAutoRefresh;
    updateAutoBtnLabel();
    // Starting drops goods left from an earlier run; stopping presents what this run collected.
    if (record.isStarAutoRefresh)
        refershGetItems_.clear();
    else
        showRefershItems();
}

void PromoteView::OnSecond() {
    // The counter alternates between 1 and 0, so every second tick acts. It also runs while the
    // automatic refresh is off, so the first refresh comes one or two ticks after the start.
    secondCount_ = 1 - secondCount_;
    if (secondCount_ == 0) onTimeRefersh();
}

void PromoteView::onTimeRefersh() {
    ShopManager* m = Manager();
    if (!m || !m->mstsVO().isStarAutoRefresh) return;
    MysteriousShopVO& record = m->mstsVO();
    // goldCount_ comes from the last setData and is not lowered here. It is 0 outside gold mode,
    // so the run also ends when a redraw finds a free refresh or a token to use. The record's jump
    // flag is the other way to stop it.
    if (goldCount_ < 1 || record.jumpAutoRefreshStatue) {
        // The flag is cleared before the label is redrawn, because updateAutoBtnLabel reads it.
        record.isStarAutoRefresh = false;
        updateAutoBtnLabel();
        showRefershItems();
        return;
    }
    ++record.goldFreshNum;
    m->sendFreshGoods(ShopManager::Mysterious, 2, record.ver);
}

void PromoteView::showRefershItems() {
    ShopManager* m = Manager();
    if (!m) return;
    // With nothing collected, a message appears only if the jump flag ended the run.
    if (refershGetItems_.empty()) {
        if (m->mstsVO().jumpAutoRefreshStatue && m->ports.showSysmsg)
            m->ports.showSysmsg(kNothingBoughtMessage);
        return;
    }
    if (m->ports.showItems) m->ports.showItems(refershGetItems_);
    // Emptied after showing, so the same goods are not presented again at the next stop.
    refershGetItems_.clear();
}

void PromoteView::setClose() {
    ShopManager* m = Manager();
    if (!m) return;
    // These callbacks capture this object and sit in a record that does not belong to it, so they
    // must not outlast the open bar.
    m->mstsVO().onDownSecond = nullptr;
    m->mstsVO().freshNumAdd = nullptr;
    if (secondHook_ >= 0 && m->ports.removeCounter) m->ports.removeCounter(secondHook_);
    // Back to -1 so that the next Open registers again; the listener id below is reset for the
    // same reason.
    secondHook_ = -1;
    ShopSignal::heroRefresh.RemoveListener(heroListener_);
    heroListener_ = -1;
    // Ends a running automatic refresh without showing its goods; they stay in the list until the
    // next start clears it.
    m->mstsVO().isStarAutoRefresh = false;
}

} // namespace Vek::Module::Shop
