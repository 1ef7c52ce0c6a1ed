/*
 * Runs a window of six cells that mirror the manager's list of good ids, cell k showing the id at
 * position k. Awake clones the cells and hooks show and hide; openPanel draws everything, may
 * start the automatic purchase, then subscribes to the shop signals that redraw all cells, refresh
 * them or update a single one. The bottom bar holds callbacks on the shared record, so openPanel
 * has to open it and closePanel has to close it.
 */
#include "activities/shop/store/HoroScopeShopPanelView.h"

#include "activities/shop/store/HoroscopeBottom.h"
#include "activities/shop/store/HoroscopeShopItem.h"
#include "activities/shop/store/ShopManager.h"
#include "activities/shop/store/ShopSignal.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"

namespace Vek::Module::Shop {

// Reaching the open level exactly is enough. Without a manager this is false, as for a lord below
// the level.
bool HoroScopeShopPanelView::AutoBuyOpen() const {
    ShopManager* m = Manager();
    return m && m->LordLevel() >= m->GetHscopeOpenLevel();
}

HoroscopeBottom* HoroScopeShopPanelView::Bar() const {
    Engine::GameObject* bar = GetGameObject()->FindChild("bottomView");
    return bar ? bar->GetComponent<HoroscopeBottom>() : nullptr;
}

void HoroScopeShopPanelView::Awake() {
    // The cells are made before the show handler is registered, so openPanel finds itemArr_
    // filled.
    cloneItem();
    OnDeferShow.Add([this] { openPanel(); });
    OnDeferHide.Add([this] { closePanel(); });
    OnClick(
        "heroSoulBtn", [this] { getHeroSoul(); }, "getHeroSoul");
    ShopBasicPanelView::Awake();
}

void HoroScopeShopPanelView::cloneItem() {
    // Two rows of three, filled column by column, top row first.
    itemArr_ = CloneCells<HoroscopeShopItem>("srollview", kCells, [](int k) {
        // Cell 0 lands at (-240, 85), cell 1 below it at (-240, -120), and cell 5 at (70, -120),
        // since 5 / 2 is 2.
        return Engine::Vector3{155.f * static_cast<float>(k / 2) - 240.f, k % 2 == 0 ? 85.f : -120.f, 0};
    });
}

void HoroScopeShopPanelView::openPanel() {
    ShopManager* m = Manager();
    if (!m) return;
    minNum = kFirstLine;
    maxNum = kLinesEnd;
    if (HoroscopeBottom* bar = Bar()) bar->Open();
    initData();
    enterPanel();
    if (AutoBuyOpen()) m->buyAutoGoods(m->Model().horoscoreList, ShopManager::Horoscope);
    // Earlier subscriptions go first, so two opens with no hide between them do not leave two sets
    // of handlers.
    StopListening();
    Listen(ShopSignal::horoscoreChange, [this] { initData(); });
    Listen(ShopSignal::freshHsChange, [this] { freshData(); });
    Listen(ShopSignal::hsShopBuy, [this] { buyFresh(); });
    Listen(ShopSignal::shopPassDay, [this] { updateTime(); });
}

void HoroScopeShopPanelView::closePanel() {
    StopListening();
    ShopManager* m = Manager();
    if (!m) return;
    if (m->ports.closeMenu) m->ports.closeMenu(kWarnTipMenu);
    playExitMusic();
    if (HoroscopeBottom* bar = Bar()) bar->setClose();
}

void HoroScopeShopPanelView::initData() {
    ShopManager* m = Manager();
    if (!m) return;
    Engine::GameObject* label = GetGameObject()->FindChild("heroSoulBtn/btnLabel");
    if (auto* text = label ? label->GetComponent<Engine::UILabel>() : nullptr; text && m->ports.text)
        text->text(m->ports.text(AutoBuyOpen() ? kAutoBuyText : kLockedText));
    const std::vector<std::uint32_t>& list = m->Model().horoscoreList;
    // An empty list still gets the button text above, but leaves the cells and the bar untouched.
    if (list.empty()) return;
    updateFreshData();
    for (std::size_t k = 0; k < itemArr_.size(); ++k) {
        if (k >= list.size()) {
            // Only the last cell stands empty: the server deals five or six goods.
            if (k + 1 == itemArr_.size()) itemArr_[k]->GetGameObject()->SetActive(false);
            continue;
        }
        const auto row = m->Model().hsDic.find(static_cast<int>(list[k]));
        // An id without a row in hsDic is skipped, and its cell keeps its former content and
        // visibility.
        if (row == m->Model().hsDic.end()) continue;
        itemArr_[k]->setNum(static_cast<int>(k), row->second);
        itemArr_[k]->GetGameObject()->SetActive(true);
    }
}

// Refreshes cells in place and, unlike initData, neither shows nor hides one. The bar is drawn
// last, after the automatic purchase has been asked for.
void HoroScopeShopPanelView::freshData() {
    ShopManager* m = Manager();
    if (!m) return;
    const std::vector<std::uint32_t>& list = m->Model().horoscoreList;
    if (list.empty()) return;
    for (std::size_t k = 0; k < itemArr_.size() && k < list.size(); ++k) {
        const auto row = m->Model().hsDic.find(static_cast<int>(list[k]));
        if (row != m->Model().hsDic.end()) itemArr_[k]->freshData(static_cast<int>(k), row->second);
    }
    if (AutoBuyOpen()) m->buyAutoGoods(list, ShopManager::Horoscope);
    updateFreshData();
}

void HoroScopeShopPanelView::buyFresh() {
    ShopManager* m = Manager();
    if (!m) return;
    const std::vector<std::uint32_t>& list = m->Model().horoscoreList;
    // The low byte of buyId is the position in the list: a buyId of 0x0503 gives cell 3. The check
    // below drops a position that has no cell or no row.
    const auto k = static_cast<std::size_t>(m->horoscoreShopVo().buyId & 0xFFu);
    const int id = k < list.size() ? static_cast<int>(list[k]) : 0;
    const auto row = m->Model().hsDic.find(id);
    if (k >= itemArr_.size() || row == m->Model().hsDic.end()) return;
    itemArr_[k]->setNum(static_cast<int>(k), row->second);
}

void HoroScopeShopPanelView::updateTime() {
    if (HoroscopeBottom* bar = Bar()) bar->setTimeData();
}

void HoroScopeShopPanelView::updateFreshData() {
    if (HoroscopeBottom* bar = Bar()) {
        bar->setTimeData();
        bar->setData();
    }
}

void HoroScopeShopPanelView::getHeroSoul() {
    // The level test passed here is the one that picks the button's text in initData.
    OpenSideWindow(AutoBuyOpen(), kSealHoroscopeMenu, ShopManager::Horoscope);
}

} // namespace Vek::Module::Shop
