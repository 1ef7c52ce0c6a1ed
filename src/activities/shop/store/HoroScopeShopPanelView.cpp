#include "activities/shop/store/HoroScopeShopPanelView.h"

#include "activities/shop/store/HoroscopeBottom.h"
#include "activities/shop/store/HoroscopeShopItem.h"
#include "activities/shop/store/ShopManager.h"
#include "activities/shop/store/ShopSignal.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"

#include <random>

namespace Vek::Module::Shop {

namespace {
int Random(int from, int to) {
    static std::mt19937 random{std::random_device{}()};
    return std::uniform_int_distribution<int>(from, to - 1)(random);
}
} // namespace

ShopManager* HoroScopeShopPanelView::Manager() const { return manager ? manager : ShopManager::instance; }

bool HoroScopeShopPanelView::AutoBuyOpen() const {
    ShopManager* m = Manager();
    return m && m->LordLevel() >= m->Consts().GetIntValue(kOpenLevelConst);
}

HoroscopeBottom* HoroScopeShopPanelView::Bar() const {
    Engine::GameObject* bar = GetGameObject()->FindChild("bottomView");
    return bar ? bar->GetComponent<HoroscopeBottom>() : nullptr;
}

void HoroScopeShopPanelView::Awake() {
    cloneItem();
    OnDeferShow.Add([this] { openPanel(); });
    OnDeferHide.Add([this] { closePanel(); });
    if (Engine::GameObject* button = GetGameObject()->FindChild("heroSoulBtn"))
        Engine::UIEventListener::Get(button)->onClick = {[this](Engine::GameObject*) { getHeroSoul(); }, this,
                                                         "getHeroSoul"};
    Window::Awake();
}

void HoroScopeShopPanelView::OnDestroy() {
    StopListening();
    Window::OnDestroy();
}

void HoroScopeShopPanelView::StopListening() {
    for (auto [signal, id] : listeners_) static_cast<Engine::SignalBase*>(signal)->RemoveListener(id);
    listeners_.clear();
}

void HoroScopeShopPanelView::cloneItem() {
    Engine::GameObject* panel = GetGameObject()->FindChild("srollview");
    Engine::GameObject* cellTemplate = GetGameObject()->FindChild("shopItem");
    for (HoroscopeShopItem* cell : itemArr_) Engine::Object::DestroyImmediate(cell->GetGameObject());
    itemArr_.clear();
    if (!panel || !cellTemplate) return;
    for (int k = 0; k < kCells; ++k) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*cellTemplate, panel);
        copy->SetName(std::to_string(k));
        copy->SetActive(true);
        copy->SetLocalEulerAngles({});
        copy->SetLocalScale({1, 1, 1});
        // Two rows of three, filled column by column, top row first.
        copy->SetLocalPosition({155.f * static_cast<float>(k / 2) - 240.f, k % 2 == 0 ? 85.f : -120.f, 0});
        if (auto* cell = copy->GetComponent<HoroscopeShopItem>()) itemArr_.push_back(cell);
    }
}

void HoroScopeShopPanelView::openPanel() {
    ShopManager* m = Manager();
    if (!m) return;
    Engine::GameObject* talk = GetGameObject()->FindChild("talkContainer/talkLabel");
    if (auto* label = talk ? talk->GetComponent<Engine::UILabel>() : nullptr)
        label->text(m->getDialougeInfo(Random(kFirstLine, kLinesEnd)));
    if (HoroscopeBottom* bar = Bar()) bar->Open();
    initData();
    if (m->ports.playSound) m->ports.playSound("audio_shop_open" + std::to_string(Random(1, 3)));
    if (AutoBuyOpen()) m->buyAutoGoods(m->Model().horoscoreList, ShopManager::Horoscope);
    StopListening();
    const auto listen = [this](Engine::Signal<>& signal, void (HoroScopeShopPanelView::*handler)()) {
        listeners_.emplace_back(&signal, signal.AddListener([this, handler] { (this->*handler)(); }));
    };
    listen(ShopSignal::horoscoreChange, &HoroScopeShopPanelView::initData);
    listen(ShopSignal::freshHsChange, &HoroScopeShopPanelView::freshData);
    listen(ShopSignal::hsShopBuy, &HoroScopeShopPanelView::buyFresh);
    listen(ShopSignal::shopPassDay, &HoroScopeShopPanelView::updateTime);
}

void HoroScopeShopPanelView::closePanel() {
    StopListening();
    ShopManager* m = Manager();
    if (!m) return;
    if (m->ports.closeMenu) m->ports.closeMenu(kWarnTipMenu);
    if (m->ports.playSound) m->ports.playSound("audio_shop_close");
    if (HoroscopeBottom* bar = Bar()) bar->setClose();
}

void HoroScopeShopPanelView::initData() {
    ShopManager* m = Manager();
    if (!m) return;
    Engine::GameObject* label = GetGameObject()->FindChild("heroSoulBtn/btnLabel");
    if (auto* text = label ? label->GetComponent<Engine::UILabel>() : nullptr; text && m->ports.text)
        text->text(m->ports.text(AutoBuyOpen() ? kAutoBuyText : kLockedText));
    const std::vector<std::uint32_t>& list = m->Model().horoscoreList;
    if (list.empty()) return;
    updateFreshData();
    for (std::size_t k = 0; k < itemArr_.size(); ++k) {
        if (k >= list.size()) {
            // Only the last cell stands empty: the server deals five or six goods.
            if (k + 1 == itemArr_.size()) itemArr_[k]->GetGameObject()->SetActive(false);
            continue;
        }
        const auto row = m->Model().hsDic.find(static_cast<int>(list[k]));
        if (row == m->Model().hsDic.end()) continue;
        itemArr_[k]->setNum(static_cast<int>(k), row->second);
        itemArr_[k]->GetGameObject()->SetActive(true);
    }
}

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
    ShopManager* m = Manager();
    if (!m) return;
    if (!AutoBuyOpen()) {
        if (m->ports.openMenu) m->ports.openMenu(kSealHoroscopeMenu);
    } else if (m->ports.openAutoBuy) {
        m->ports.openAutoBuy(ShopManager::Horoscope);
    }
}

} // namespace Vek::Module::Shop
