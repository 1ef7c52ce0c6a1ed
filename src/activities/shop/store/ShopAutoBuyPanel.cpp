#include "activities/shop/store/ShopAutoBuyPanel.h"

#include "activities/shop/store/ShopManager.h"
#include "activities/shop/store/ShopSignal.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

#include <algorithm>

namespace Vek::Module::Shop {

std::uint64_t ShopAutoBuyPanel::HeroWord(const std::vector<std::uint32_t>& heroes) {
    std::uint64_t word = 0;
    int shift = 0;
    for (const std::uint32_t hero : heroes) {
        if (hero < 1 || hero > 255 || shift >= static_cast<int>(8 * kHeroSlots)) continue;
        word |= static_cast<std::uint64_t>(hero) << shift;
        shift += 8;
    }
    return word;
}

std::uint64_t ShopAutoBuyPanel::UpState(int type, const std::array<int, kSwitches>& switches,
                                        std::uint64_t heroWord) {
    std::uint64_t state = 0;
    for (std::size_t i = 0; i < switches.size(); ++i)
        state |= static_cast<std::uint64_t>(switches[i] & 1) << i;
    if (type == ShopManager::Mysterious)
        for (std::size_t k = 0; k < kHeroSlots; ++k)
            state |= ((heroWord >> (8 * k)) & 0xFFu) << (8 * (k + 1));
    return state;
}

ShopManager* ShopAutoBuyPanel::Manager() const { return manager ? manager : ShopManager::instance; }

void ShopAutoBuyPanel::Awake() {
    for (std::size_t i = 0; i < kSwitches; ++i)
        if (Engine::GameObject* cell = GetGameObject()->FindChild("cell" + std::to_string(i)))
            Engine::UIEventListener::Get(cell)->onClick = {
                [this, i](Engine::GameObject*) { onCheckStatus(i); }, this, "onCheckStatus"};
    if (Engine::GameObject* sure = GetGameObject()->FindChild("sureBtn"))
        Engine::UIEventListener::Get(sure)->onClick = {[this](Engine::GameObject*) { OnClickSubmit(); }, this,
                                                       "OnClickSubmit"};
    if (Engine::GameObject* select = GetGameObject()->FindChild("heroContainer/selectBtn"))
        Engine::UIEventListener::Get(select)->onClick = {[this](Engine::GameObject*) { OnClickSelectHero(); },
                                                         this, "OnClickSelectHero"};
    listener_ = ShopSignal::freshCheckBox.AddListener([this](int value) { refreshStatus(value); });
    Window::Awake();
}

void ShopAutoBuyPanel::OnDestroy() {
    ShopSignal::freshCheckBox.RemoveListener(listener_);
    Window::OnDestroy();
}

void ShopAutoBuyPanel::ShowTick(std::size_t cell) const {
    if (!GetGameObject()) return;
    if (Engine::GameObject* tick = GetGameObject()->FindChild("cell" + std::to_string(cell) + "/checkBox"))
        tick->SetActive(switches_[cell] == 1);
}

void ShopAutoBuyPanel::OnInitPanel(int type) {
    ShopManager* m = Manager();
    type_ = type;
    upStatus_ = 0;
    if (m && GetGameObject()) {
        const std::vector<std::string> labels =
            type == ShopManager::Mysterious ? m->GetMystAutoBuyLabels() : m->GetHScopeAutoBuyLabels();
        for (std::size_t i = 0; i < kSwitches; ++i) {
            Engine::GameObject* cell = GetGameObject()->FindChild("cell" + std::to_string(i));
            if (!cell) continue;
            const std::string name = i < labels.size() ? labels[i] : std::string();
            cell->SetActive(!name.empty());
            if (auto* label = cell->GetComponentInChildren<Engine::UILabel>(true)) label->text(name);
        }
    }
    initUpStatusCheckBox();
    initHerosUI();
    updateHeroList(m ? HeroWord(m->mstsVO().selectHeroList) : 0);
}

void ShopAutoBuyPanel::initHerosUI() {
    Engine::GameObject* self = GetGameObject();
    if (!self) return;
    // The mysterious shop's window is taller: it holds the hero row above the confirm.
    const bool heroes = type_ == ShopManager::Mysterious;
    const auto setHeight = [self](const char* part, int height) {
        if (Engine::GameObject* bg = self->FindChild(part))
            if (auto* sprite = bg->GetComponent<Engine::UISprite>()) sprite->height(height);
    };
    setHeight("bgMask", heroes ? 383 : 290);
    setHeight("bgMaster", heroes ? 494 : 424);
    if (Engine::GameObject* row = self->FindChild("heroContainer")) row->SetActive(heroes);
    if (Engine::GameObject* sure = self->FindChild("sureBtn")) {
        sure->SetActive(true);
        sure->SetLocalPosition({4.f, heroes ? -198.45f : -130.f, 0.f});
    }
}

void ShopAutoBuyPanel::OnBeFormSelectPanel(int type, std::uint64_t heroStatus, std::uint64_t upStatus) {
    OnInitPanel(type);
    upStatus_ = upStatus;
    initUpStatusCheckBox();
    updateHeroList(heroStatus);
}

void ShopAutoBuyPanel::updateHeroList(std::uint64_t heroWord) {
    status_ = heroWord;
    ShopManager* m = Manager();
    const std::vector<ShopHero> directory =
        m && m->ports.heroDirectory ? m->ports.heroDirectory() : std::vector<ShopHero>{};
    for (std::size_t k = 0; k < kHeroSlots && GetGameObject(); ++k, heroWord >>= 8) {
        Engine::GameObject* slot = GetGameObject()->FindChild("heroContainer/hero" + std::to_string(k));
        if (!slot) continue;
        const auto id = static_cast<int>(heroWord & 0xFFu);
        const auto hero = std::find_if(directory.begin(), directory.end(),
                                       [id](const ShopHero& h) { return id != 0 && h.id == id; });
        const bool shown = hero != directory.end();
        if (auto* bg = slot->GetComponent<Engine::UISprite>())
            bg->spriteName = shown ? "T_ItemIcon_BG" + std::to_string(hero->color) : "T_ItemIcon_BG1";
        Engine::GameObject* image = slot->FindChild("heroImage");
        if (auto* head = image ? image->GetComponent<Engine::UISprite>() : nullptr)
            head->spriteName = shown ? hero->head : std::string();
        if (Engine::GameObject* name = slot->FindChild("heroName"))
            if (auto* label = name->GetComponent<Engine::UILabel>()) label->text(shown ? hero->name : "");
    }
}

void ShopAutoBuyPanel::OnClickSelectHero() {
    ShopManager* m = Manager();
    if (!m) return;
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < kSwitches; ++i) bits |= static_cast<std::uint64_t>(switches_[i] & 1) << i;
    if (m->ports.openHeroSelect) m->ports.openHeroSelect(status_, bits);
    if (m->ports.closeMenu) m->ports.closeMenu(kMenuId);
}

void ShopAutoBuyPanel::initUpStatusCheckBox() {
    ShopManager* m = Manager();
    if (upStatus_ == 0 && m) {
        const std::map<int, int>* dic = type_ == ShopManager::Horoscope    ? &m->horoscoreShopVo().statusDic
                                        : type_ == ShopManager::Mysterious ? &m->mstsVO().statusDic
                                                                           : nullptr;
        for (std::size_t i = 0; dic && i < kSwitches; ++i) {
            const auto it = dic->find(static_cast<int>(i));
            if (it != dic->end() && it->second == 1) upStatus_ |= 1ull << i;
        }
    }
    for (std::size_t i = 0; i < kSwitches; ++i) {
        switches_[i] = static_cast<int>((upStatus_ >> i) & 1u);
        ShowTick(i);
    }
}

void ShopAutoBuyPanel::onCheckStatus(std::size_t cell) {
    if (cell >= kSwitches) return;
    switches_[cell] = 1 - switches_[cell];
    ShowTick(cell);
}

void ShopAutoBuyPanel::refreshStatus(int) {
    upStatus_ = 0;
    initUpStatusCheckBox();
}

void ShopAutoBuyPanel::OnClickSubmit() {
    ShopManager* m = Manager();
    if (!m) return;
    m->sendStoreChangeBuyState(UpState(type_, switches_, status_), type_);
    if (m->ports.closeMenu) m->ports.closeMenu(kMenuId);
}

} // namespace Vek::Module::Shop
