/*
 * Decides which draw buttons a card offers and turns their clicks into draw requests. updateMoney
 * reads the counts, levels and prices for `index` from the manager into the public fields, and
 * Apply copies those fields to the child objects; every path through updateMoney ends in Apply.
 * The request methods work apart from that, testing the time since the last accepted press before
 * anything is sent.
 */
#include "activities/shop/events/WorshipBtn.h"

#include "activities/shop/events/WorshipManager.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "player/account/UserData.h"
#include "ui/text/Localized.h"

#include <algorithm>

namespace Vek::Module::Worship {

WorshipManager* WorshipBtn::Manager() const { return manager ? manager : WorshipManager::instance; }

void WorshipBtn::Awake() {
    struct Binding {
        const char* path;
        void (WorshipBtn::*handler)(double);
    };
    // The free and one-draw buttons share the one-draw handler.
    for (Binding b : {Binding{"FreeBtn", &WorshipBtn::worshipOneRequest},
                      Binding{"oneBtn", &WorshipBtn::worshipOneRequest},
                      Binding{"TenBtn", &WorshipBtn::worshipTenRequest},
                      Binding{"autoBtn", &WorshipBtn::worshipAutoRequest}}) {
        if (Engine::GameObject* button = GetGameObject()->FindChild(b.path))
            Engine::UIEventListener::Get(button)->onClick = {
                // The handler is copied out of `b`, which is gone once the loop ends, long before
                // a click.
                [this, h = b.handler](Engine::GameObject*) { (this->*h)(Engine::Time::UnscaledTime()); },
                this, b.path};
    }
    MView::Awake();
}

void WorshipBtn::updateMoney() {
    // The buttons start hidden, so the early exits below need not switch them off. tenPrice has to
    // start at 0 because the loop further down adds to it.
    tenPrice = 0;
    oneBtn = TenBtn = FreeBtn = autoBtn = {};
    laveNumBg = false;
    pricesShown.reset();
    WorshipManager* m = Manager();
    if (index == -1 || !m) return Apply();
    const std::uint32_t word = m->model().CountWord(index);
    // One word holds both counts: 0x00020003 means 3 paid draws in the low half and 2 free ones in
    // the high half.
    worshipedGoldNum = static_cast<int>(word & 0xFFFFu);
    worshipedFreeNum = static_cast<int>(word >> 16);
    vipFreeNum = m->getVipFreeNum(index);
    laveFreeNum = vipFreeNum - worshipedFreeNum;

    const int lord = m->LordLevel();
    const int vip = m->userData ? m->userData->Account.vip : 0;
    const bool freeLeft = laveFreeNum > 0, autoLevel = lord >= m->autoLevel(), vipTen = vip >= kVipTen;
    const bool open = index != WorshipManager::kSoulType || lord >= m->soulWorshipOpenLevel();
    if (open) {
        // -3 is the place of a lone button, -137 and 137 those of a pair. With no free draws left,
        // VIP 8 sees one and ten side by side, while VIP 7 sees one alone at -3.
        oneBtn.shown = !freeLeft;
        FreeBtn.shown = laveNumBg = freeLeft;
        // Type 0 gets no automatic button; worshipOneRequest makes its free button draw
        // automatically instead.
        autoBtn.shown = index != 0 && autoLevel && freeLeft;
        FreeBtn.x = index != 0 && autoLevel ? -137.f : -3.f;
        autoBtn.x = 137.f;
        oneBtn.x = vipTen ? -137.f : -3.f;
        TenBtn.shown = vipTen && !freeLeft;
        TenBtn.x = 137.f;
    }
    if (freeLeft) {
        oneLaveNumText = std::to_string(laveFreeNum);
        return Apply();
    }
    vipGoldNum = m->getVipGoldNum(index);
    const std::vector<int>& prices = m->model().costNum[index];
    maxLength = static_cast<int>(prices.size());
    // A type without a price list offers no paid draw instead of reading before the list.
    hasPrice = maxLength > 0;
    const bool paidLeft = hasPrice && worshipedGoldNum < vipGoldNum;
    pricesShown = paidLeft;
    if (!hasPrice) oneBtn.shown = TenBtn.shown = false;
    if (!paidLeft) return Apply();
    // Draws past the end of the list cost its last price. With prices 10, 20, 30 and one paid draw
    // made, the next costs 20 and ten cost 20 + 9 * 30 = 290.
    const auto priceAt = [&prices, this](int k) {
        return prices[static_cast<std::size_t>(std::min(k, maxLength - 1))];
    };
    onePrice = priceAt(worshipedGoldNum);
    for (int k = 0; k < 10; ++k) tenPrice += priceAt(worshipedGoldNum + k);
    const std::string label = Utils::Localized::Instance().Replace(kPriceText);
    oneCostText = label + std::to_string(onePrice);
    tenCostText = label + std::to_string(tenPrice);
    Apply();
}

void WorshipBtn::Apply() {
    Engine::GameObject* self = GetGameObject();
    if (!self) return;
    const auto place = [self](const char* path, const Button& b) {
        if (Engine::GameObject* o = self->FindChild(path)) {
            o->SetActive(b.shown);
            o->SetLocalPosition({b.x, kButtonY, 0});
        }
    };
    place("oneBtn", oneBtn);
    place("TenBtn", TenBtn);
    place("FreeBtn", FreeBtn);
    place("autoBtn", autoBtn);
    const auto show = [self](const char* path, bool shown, const std::string* text) {
        Engine::GameObject* o = self->FindChild(path);
        if (!o) return;
        o->SetActive(shown);
        if (auto* label = text ? o->GetComponent<Engine::UILabel>() : nullptr) label->text(*text);
    };
    show("laveNumBg", laveNumBg, nullptr);
    show("laveNumBg/oneLaveNumLabel", laveNumBg, &oneLaveNumText);
    // While unset, these labels keep their last state, which does not show because the one and ten
    // buttons are hidden then.
    if (pricesShown) {
        show("oneBtn/one_cost_label", *pricesShown, &oneCostText);
        show("TenBtn/ten_cost_label", *pricesShown, &tenCostText);
        show("oneBtn/one_useup_label", !*pricesShown, nullptr);
        show("TenBtn/ten_useup_label", !*pricesShown, nullptr);
    }
}

void WorshipBtn::worshipOneRequest(double now) {
    // One and ten draws share `time_`: after a press at 5.0 s, one at 5.6 s is dropped and one at
    // 6.0 s passes. A dropped press does not restart the gap.
    if (time_ && now - *time_ < kRequestGap) return;
    time_ = now;
    WorshipManager* m = Manager();
    if (!m || index < 0) return;
    // The automatic request checks and sets `time2_`, so the `time_` just written above does not
    // block it.
    if (index == 0 && m->LaveFreeNum(0) > 0 && m->LordLevel() >= m->autoLevel())
        return worshipAutoRequest(now);
    m->send_Worship_Request(index, 1);
}

void WorshipBtn::worshipTenRequest(double now) {
    if (time_ && now - *time_ < kRequestGap) return;
    time_ = now;
    WorshipManager* m = Manager();
    if (m && index >= 0) m->send_Worship_Request(index, 10);
}

void WorshipBtn::worshipAutoRequest(double now) {
    if (time2_ && now - *time2_ < kRequestGap) return;
    time2_ = now;
    WorshipManager* m = Manager();
    if (m && index >= 0) m->send_Worship_Request(index, 0);
}

} // namespace Vek::Module::Worship
