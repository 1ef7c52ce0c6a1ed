/*
 * Draws the refresh bar from the manager's horoscope record and sends refresh requests. Open and
 * setTimeData place callbacks on that record, one for changes of the free count and one for each
 * tick of the countdown, and setClose removes both. setData and clickRefresh branch on the same
 * free count, so the bar offers a free refresh exactly when a click would use one.
 */
#include "activities/shop/store/HoroscopeBottom.h"

#include "activities/shop/store/RefreshCountdown.h"
#include "activities/shop/store/ShopManager.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "player/account/UserData.h"

namespace Vek::Module::Shop {

ShopManager* HoroscopeBottom::Manager() const { return manager ? manager : ShopManager::instance; }

void HoroscopeBottom::SetLabel(const char* path, const std::string& text) const {
    Engine::GameObject* child = GetGameObject() ? GetGameObject()->FindChild(path) : nullptr;
    if (auto* label = child ? child->GetComponent<Engine::UILabel>() : nullptr) label->text(text);
}

void HoroscopeBottom::ShowChild(const char* path, bool shown) const {
    if (Engine::GameObject* child = GetGameObject() ? GetGameObject()->FindChild(path) : nullptr)
        child->SetActive(shown);
}

void HoroscopeBottom::Awake() {
    if (Engine::GameObject* button = GetGameObject()->FindChild("refreshBtn"))
        Engine::UIEventListener::Get(button)->onClick = {
            [this](Engine::GameObject*) { clickRefresh(Engine::Time::UnscaledTime()); }, this,
            "clickRefresh"};
    MView::Awake();
}

void HoroscopeBottom::Open() {
    // The record belongs to the manager and the callback holds a bare pointer to this bar, so
    // setClose must clear it before the bar goes away.
    if (ShopManager* m = Manager()) m->horoscoreShopVo().freshNumAdd = [this] { updateFreshNum(); };
}

void HoroscopeBottom::setData() {
    ShopManager* m = Manager();
    if (!m) return;
    const HoroscoreShopVO& record = m->horoscoreShopVo();
    const auto text = [m](int id) { return m->ports.text ? m->ports.text(id) : std::string(); };
    showsFree_ = record.freeFreshNum > 0;
    ShowChild("gold_cost", !showsFree_);
    ShowChild("item_cost", false);
    ShowChild("numBg", showsFree_);
    if (showsFree_) {
        SetLabel("refreshBtn/btnLabel", text(kFreeText));
        SetLabel("numBg/numLabel", std::to_string(record.freeFreshNum));
        return;
    }
    SetLabel("refreshBtn/btnLabel", text(kGoldText));
    SetLabel("gold_cost/refreshed_num_label",
             text(kUsedText) + std::to_string(record.goldFreshNum) + "/" + std::to_string(m->hsTotalNum()));
    SetLabel("gold_cost/frersh_cost_label",
             text(kCostText) + std::to_string(m->hsFreshCost()) + text(kGoldUnitText));
}

void HoroscopeBottom::setTimeData() {
    ShopManager* m = Manager();
    if (!m) return;
    m->horoscoreShopVo().onDownSecond = [this] { onTimeCountDown(); };
    // Draws the time at once instead of waiting for the first tick.
    onTimeCountDown();
}

void HoroscopeBottom::onTimeCountDown() {
    ShopManager* m = Manager();
    if (!m) return;
    ShowRefreshCountdown(GetGameObject(), m->horoscoreShopVo(), m->hsFreeLimit(),
                         m->ports.text ? m->ports.text(kTimeText) : std::string());
}

void HoroscopeBottom::clickRefresh(double now) {
    ShopManager* m = Manager();
    if (!m) return;
    HoroscoreShopVO& record = m->horoscoreShopVo();
    if (record.freeFreshNum > 0) {
        // A free refresh skips the gold, allowance and click-gap checks and leaves lastClick_
        // alone.
        m->sendFreshGoods(ShopManager::Horoscope, 0, record.ver);
        return;
    }
    const std::int64_t gold = m->userData ? static_cast<std::int64_t>(m->userData->Account.gold) : 0;
    const auto refuse = [m](int message) {
        if (m->ports.showSysmsg) m->ports.showSysmsg(message);
    };
    // Gold is tested before the allowance, so a player short of both sees only the gold message.
    // Without user data the gold counts as 0.
    if (gold < m->hsFreshCost()) return refuse(kNoGoldMessage);
    if (static_cast<int>(record.goldFreshNum) >= m->hsTotalNum()) return refuse(kNoRefreshLeftMessage);
    // After a paid click at 10.0, one at 10.4 is dropped without a message and one at 11.0 passes.
    // The first paid click passes because lastClick_ is still empty.
    if (lastClick_ && now - *lastClick_ < kClickGap) return;
    lastClick_ = now;
    // Counted as the request goes out, so the next click's allowance test already includes it.
    ++record.goldFreshNum;
    m->sendFreshGoods(ShopManager::Horoscope, 2, record.ver);
}

void HoroscopeBottom::setClose() {
    ShopManager* m = Manager();
    if (!m) return;
    m->horoscoreShopVo().onDownSecond = nullptr;
    m->horoscoreShopVo().freshNumAdd = nullptr;
}

} // namespace Vek::Module::Shop
