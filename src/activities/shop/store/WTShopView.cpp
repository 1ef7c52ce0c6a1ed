/*
 * Drives the event shop window. Showing it splits the model's goods into tabs, fills the money
 * cell, lays out the grid and then listens for shop updates, which repeat the split and the
 * layout; hiding it stops the listening. The cells and the goods count they were laid out for are
 * kept per tab across shows, which is what lets the grid reuse them.
 */
#include "activities/shop/store/WTShopView.h"

#include "activities/shop/store/ImperialShopItem.h"
#include "activities/shop/store/ShopManager.h"
#include "activities/shop/store/ShopMoneyCell.h"
#include "activities/shop/store/ShopSignal.h"
#include "activities/shop/store/WTShopGrid.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"

namespace Vek::Module::Shop {
namespace {

constexpr const char* kWTCellTemplate = "shopItem";
constexpr const char* kWTScroll = "srollview";

} // namespace

void WTShopView::Awake() {
    if (Engine::GameObject* holder = GetGameObject()->FindChild("moneyCells"))
        for (Engine::GameObject* child : holder->Children())
            if (auto* cell = child->GetComponent<ShopMoneyCell>()) moneyCells.push_back(cell);
    OnDeferShow.Add([this] { ShowShop(); });
    OnDeferHide.Add([this] { HideShop(); });
    ShopBasicPanelView::Awake();
}

void WTShopView::ShowShop() {
    ShopManager* m = Manager();
    // Without a manager nothing is filled and no listener is added.
    if (!m) return;
    minNum = maxNum = kTalkLine;
    moneys = m->getImpMoney();
    SplitGoods();
    if (!moneyCells.empty()) {
        ShopMoneyCell* cell = moneyCells.front();
        cell->GetGameObject()->SetActive(true);
        const std::string currency =
            moneys.size() > kMoneyIndex ? moneys[kMoneyIndex].substr(0, moneys[kMoneyIndex].find(',')) : "";
        cell->setData(currency);
    }
    if (Engine::GameObject* scroll = GetGameObject()->FindChild(kWTScroll)) {
        if (auto* view = scroll->GetComponent<Engine::UIScrollView>()) view->ResetPosition();
        scroll->SetLocalPosition({18, 7, 0});
        if (auto* panel = scroll->GetComponent<Engine::UIPanel>()) panel->clipOffset({43, 0});
    }
    LayoutGrid();
    enterPanel();
    // This second pass makes no duplicates: the first one recorded its count and cells, so the
    // goods are only shown again in the same cells.
    LayoutGrid();
    // Dropping earlier listeners first keeps a repeated show without a hide from refreshing the
    // grid twice per signal.
    StopListening();
    Listen(WTShopEvent::wtShopUpdate, [this] {
        SplitGoods();
        LayoutGrid();
    });
}

void WTShopView::HideShop() {
    StopListening();
    playExitMusic();
}

void WTShopView::SplitGoods() {
    // Clears the lists but keeps the keys, so a tab seen before lays out as empty rather than
    // being skipped by LayoutGrid.
    for (auto& entry : tabDic) entry.second.clear();
    ShopManager* m = Manager();
    if (m) tabDic[1] = WTShopGoods(m->Model().wtDic, m->LordLevel());
}

void WTShopView::LayoutGrid() {
    const auto goods = tabDic.find(tabId);
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* scroll = self ? self->FindChild(kWTScroll) : nullptr;
    Engine::GameObject* cellTemplate = self ? self->FindChild(kWTCellTemplate) : nullptr;
    // Leaves before the maps below are touched, so the stored cells and count still match each
    // other.
    if (goods == tabDic.end() || !scroll || !cellTemplate) return;
    const auto built = builtFor_.find(tabId);
    tabArrDic[tabId] = WTShopGrid::Layout(
        std::move(tabArrDic[tabId]), goods->second, built == builtFor_.end() ? -1 : built->second,
        [cellTemplate, scroll](int position) {
            Engine::GameObject* cell = Engine::Object::Instantiate(*cellTemplate, scroll);
            cell->SetName(std::to_string(position));
            return cell;
        },
        [](Engine::GameObject& cell, int position, const ShopVOPtr& vo) {
            if (auto* item = cell.GetComponent<ImperialShopItem>()) item->setNum(position, vo);
        });
    // Written only after the layout, which needs the previous count to tell whether cells change
    // role.
    builtFor_[tabId] = int(goods->second.size());
}

} // namespace Vek::Module::Shop
