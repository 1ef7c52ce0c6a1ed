#include "activities/shop/store/MysteriousShopPanelView.h"

#include "activities/shop/store/PromoteView.h"
#include "activities/shop/store/ShopItem.h"
#include "activities/shop/store/ShopManager.h"
#include "activities/shop/store/ShopSignal.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"

#include <random>

namespace Vek::Module::Shop {

ShopManager* MysteriousShopPanelView::Manager() const { return manager ? manager : ShopManager::instance; }

PromoteView* MysteriousShopPanelView::Bar() const {
    Engine::GameObject* bar = GetGameObject()->FindChild("proView");
    return bar ? bar->GetComponent<PromoteView>() : nullptr;
}

void MysteriousShopPanelView::Awake() {
    cloneItem();
    OnDeferShow.Add([this] { openPanel(); });
    OnDeferHide.Add([this] { closePanel(); });
    const auto listen = [this](Engine::Signal<>& signal, void (MysteriousShopPanelView::*handler)()) {
        listeners_.emplace_back(&signal, signal.AddListener([this, handler] { (this->*handler)(); }));
    };
    listen(ShopSignal::initMstsChange, &MysteriousShopPanelView::initData);
    listen(ShopSignal::freshMstsChange, &MysteriousShopPanelView::freshData);
    listen(ShopSignal::msShopBuy, &MysteriousShopPanelView::buyFresh);
    listeners_.emplace_back(&ShopSignal::shopPassDay, ShopSignal::shopPassDay.AddListener([this] {
        if (PromoteView* bar = Bar()) bar->setTimeData();
    }));
    if (Engine::GameObject* button = GetGameObject()->FindChild("heroSoulBtn"))
        Engine::UIEventListener::Get(button)->onClick = {[this](Engine::GameObject*) { getHeroSoul(); }, this,
                                                         "getHeroSoul"};
    Window::Awake();
}

void MysteriousShopPanelView::OnDestroy() {
    for (auto [signal, id] : listeners_) static_cast<Engine::SignalBase*>(signal)->RemoveListener(id);
    listeners_.clear();
    Window::OnDestroy();
}

void MysteriousShopPanelView::cloneItem() {
    Engine::GameObject* panel = GetGameObject()->FindChild("srollview");
    Engine::GameObject* cellTemplate = GetGameObject()->FindChild("shopItem");
    for (ShopItem* cell : itemArr_) Engine::Object::DestroyImmediate(cell->GetGameObject());
    itemArr_.clear();
    if (!panel || !cellTemplate) return;
    for (int k = 0; k < kCells; ++k) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*cellTemplate, panel);
        copy->SetName(std::to_string(k));
        copy->SetActive(true);
        copy->SetLocalEulerAngles({});
        copy->SetLocalScale({1, 1, 1});
        // Two rows of five, filled column by column, top row first.
        copy->SetLocalPosition({-290.f + 150.f * static_cast<float>(k / 2), k % 2 == 0 ? 98.f : -105.f, 0});
        if (auto* cell = copy->GetComponent<ShopItem>()) itemArr_.push_back(cell);
    }
}

void MysteriousShopPanelView::getWordsContent() {
    ShopManager* m = Manager();
    static std::mt19937 random{std::random_device{}()};
    const int index = std::uniform_int_distribution<int>(minNum_, maxNum_ - 1)(random);
    Engine::GameObject* talk = GetGameObject()->FindChild("talkContainer/talkLabel");
    if (auto* label = talk ? talk->GetComponent<Engine::UILabel>() : nullptr)
        label->text(m ? m->getDialougeInfo(index) : std::string());
}

void MysteriousShopPanelView::openPanel() {
    minNum_ = kFirstLine;
    maxNum_ = kLinesEnd;
    ShopManager* m = Manager();
    if (!m) {
        Core::Debugger::LogError("manager == null");
        return;
    }
    m->mstsVO().jumpAutoRefreshStatue = false;
    if (PromoteView* bar = Bar()) bar->Open();
    initData();
    if (m->ports.playSound) {
        static std::mt19937 random{std::random_device{}()};
        m->ports.playSound("audio_shop_open" +
                           std::to_string(std::uniform_int_distribution<int>(1, 2)(random)));
    }
    getWordsContent();
    updateFreshData();
    if (m->MystAutoBuyOpen()) m->buyAutoGoods(m->Model().mysteriousList, ShopManager::Mysterious);
    if (m->mstsVO().bubble == 1) m->sendShopBubble();
}

void MysteriousShopPanelView::closePanel() {
    ShopManager* m = Manager();
    if (!m) return;
    if (m->ports.playSound) m->ports.playSound("audio_shop_close");
    if (m->ports.setStructureBubble)
        m->ports.setStructureBubble(ShopManager::kMysteriousStructure, kMenuId, "", 0);
    if (PromoteView* bar = Bar()) bar->setClose();
}

void MysteriousShopPanelView::initData() {
    ShopManager* m = Manager();
    if (!m) return;
    Engine::GameObject* label = GetGameObject()->FindChild("heroSoulBtn/heroSoulBtnLabel");
    if (auto* text = label ? label->GetComponent<Engine::UILabel>() : nullptr; text && m->ports.text)
        text->text(m->ports.text(m->MystAutoBuyOpen() ? kAutoOpenText : kAutoClosedText));
    const std::vector<std::uint32_t>& list = m->Model().mysteriousList;
    if (list.empty()) return;
    for (std::size_t k = 0; k < itemArr_.size(); ++k) {
        if (k >= list.size()) {
            itemArr_[k]->GetGameObject()->SetActive(false);
            continue;
        }
        const auto row = m->Model().mstsShopDic.find(static_cast<int>(list[k]));
        if (row == m->Model().mstsShopDic.end()) continue;
        itemArr_[k]->GetGameObject()->SetActive(true);
        itemArr_[k]->setNum(static_cast<int>(k), row->second);
    }
}

void MysteriousShopPanelView::freshData() {
    ShopManager* m = Manager();
    if (!m) return;
    const std::vector<std::uint32_t>& list = m->Model().mysteriousList;
    if (list.empty()) return;
    for (std::size_t k = 0; k < itemArr_.size() && k < list.size(); ++k) {
        const auto row = m->Model().mstsShopDic.find(static_cast<int>(list[k]));
        if (row != m->Model().mstsShopDic.end()) itemArr_[k]->setNum(static_cast<int>(k), row->second);
    }
    if (m->MystAutoBuyOpen()) m->buyAutoGoods(list, ShopManager::Mysterious);
    updateFreshData();
}

void MysteriousShopPanelView::buyFresh() {
    ShopManager* m = Manager();
    if (!m) return;
    const std::vector<std::uint32_t>& list = m->Model().mysteriousList;
    if (list.empty()) return;
    const auto k = static_cast<std::size_t>(m->mstsVO().buyId & 0xFFu);
    if (static_cast<int>(k) >= m->MystShopCount() || k >= list.size() || k >= itemArr_.size()) return;
    const auto row = m->Model().mstsShopDic.find(static_cast<int>(list[k]));
    if (row != m->Model().mstsShopDic.end()) itemArr_[k]->setNum(static_cast<int>(k), row->second);
}

void MysteriousShopPanelView::updateFreshData() {
    if (PromoteView* bar = Bar()) {
        bar->setTimeData();
        bar->setData();
    }
}

void MysteriousShopPanelView::getHeroSoul() {
    ShopManager* m = Manager();
    if (!m) return;
    if (!m->MystAutoBuyOpen()) {
        if (m->ports.openMenu) m->ports.openMenu(kRouteMenu);
    } else if (m->ports.openAutoBuy) {
        m->ports.openAutoBuy(ShopManager::Mysterious);
    }
}

} // namespace Vek::Module::Shop
