#include "activities/shop/store/WTShopView.h"

#include "activities/shop/store/ImperialShopItem.h"
#include "activities/shop/store/ShopManager.h"
#include "activities/shop/store/ShopSignal.h"
#include "activities/shop/store/WTShopGrid.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"

#include <random>

namespace Vek::Module::Shop {
namespace {

constexpr const char* kCellTemplate = "shopItem";
constexpr const char* kScroll = "srollview";
constexpr const char* kMoneyLabel = "moneyCell/Label";

} // namespace

ShopManager* WTShopView::Manager() const { return manager ? manager : ShopManager::instance; }

void WTShopView::Awake() {
    OnDeferShow.Add([this] { ShowShop(); });
    OnDeferHide.Add([this] { HideShop(); });
    Window::Awake();
}

void WTShopView::OnDestroy() {
    HideShop();
    Window::OnDestroy();
}

void WTShopView::ShowShop() {
    ShopManager* m = Manager();
    if (!m) return;
    moneys = m->getImpMoney();
    SplitGoods();
    moneyItem_.clear();
    if (moneys.size() > kMoneyIndex)
        moneyItem_ = moneys[kMoneyIndex].substr(0, moneys[kMoneyIndex].find(','));
    if (Engine::GameObject* self = GetGameObject()) {
        if (auto* money = self->GetComponentAt<Engine::UILabel>(kMoneyLabel)) money->text(moneyItem_);
        if (Engine::GameObject* scroll = self->FindChild(kScroll)) {
            scroll->SetLocalPosition({18, 7, 0});
            if (auto* panel = scroll->GetComponent<Engine::UIPanel>()) panel->clipOffset({43, 0});
        }
    }
    LayoutGrid();
    if (m->ports.playSound) {
        static std::mt19937 random{std::random_device{}()};
        m->ports.playSound("audio_shop_open" +
                           std::to_string(std::uniform_int_distribution<int>(1, 2)(random)));
    }
    if (!updateListener_)
        updateListener_ = WTShopEvent::wtShopUpdate.AddListener([this] {
            SplitGoods();
            LayoutGrid();
        });
}

void WTShopView::HideShop() {
    if (updateListener_) WTShopEvent::wtShopUpdate.RemoveListener(updateListener_);
    const bool wasShown = updateListener_ != 0;
    updateListener_ = 0;
    ShopManager* m = Manager();
    if (wasShown && m && m->ports.playSound) m->ports.playSound("audio_shop_close");
}

void WTShopView::SplitGoods() {
    for (auto& entry : tabDic) entry.second.clear();
    ShopManager* m = Manager();
    if (m) tabDic[1] = WTShopGoods(m->Model().wtDic, m->LordLevel());
}

void WTShopView::LayoutGrid() {
    const auto goods = tabDic.find(tabId);
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* scroll = self ? self->FindChild(kScroll) : nullptr;
    Engine::GameObject* cellTemplate = self ? self->FindChild(kCellTemplate) : nullptr;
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
    builtFor_[tabId] = int(goods->second.size());
}

} // namespace Vek::Module::Shop
