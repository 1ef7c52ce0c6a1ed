#include "activities/shop/events/WorshipItem.h"

#include "activities/shop/events/WorshipBtn.h"
#include "activities/shop/events/WorshipManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/text/Localized.h"

#include <algorithm>

namespace Vek::Module::Worship {

WorshipManager* WorshipItem::Manager() const { return manager ? manager : WorshipManager::instance; }

void WorshipItem::ShowChild(const char* path, bool shown) const {
    if (!GetGameObject()) return;
    if (Engine::GameObject* child = GetGameObject()->FindChild(path)) child->SetActive(shown);
}

void WorshipItem::index(int type) {
    index_ = type;
    Engine::GameObject* title = GetGameObject() ? GetGameObject()->FindChild("cardName") : nullptr;
    if (auto* sprite = title ? title->GetComponent<Engine::UISprite>() : nullptr)
        sprite->spriteName = "T_Worship_Name" + std::to_string(type + 1);
}

void WorshipItem::dragIndex(int slot) {
    dragIndex_ = slot;
    updateBtn();
}

void WorshipItem::updateBtn() {
    if (dragIndex_ == 0 && worshipBtn) {
        worshipBtn->index = index_;
        worshipBtn->updateMoney();
    }
    checkRedpoint();
}

bool WorshipItem::checkRedpoint() {
    WorshipManager* m = Manager();
    bool shown = m && index_ >= 0 && m->LaveFreeNum(index_) > 0;
    if (m && index_ == WorshipManager::kSoulType && m->LordLevel() < m->soulWorshipOpenLevel()) shown = false;
    ShowChild("redPoint", shown);
    return shown;
}

void WorshipItem::setCardInitData(int type) {
    WorshipManager* m = Manager();
    if (dragIndex_ == 0 && worshipBtn) {
        worshipBtn->index = type;
        worshipBtn->updateMoney();
    }
    ShowChild("heroImage", type == 2);
    ShowChild("nomalImage", type != 2);
    const bool closed = m && type == WorshipManager::kSoulType && m->LordLevel() < m->soulWorshipOpenLevel();
    ShowChild("openTipLabel", closed);
    if (closed && GetGameObject()) {
        Engine::GameObject* tip = GetGameObject()->FindChild("openTipLabel");
        if (auto* label = tip ? tip->GetComponent<Engine::UILabel>() : nullptr)
            label->text(std::to_string(m->soulWorshipOpenLevel()) +
                        Utils::Localized::Instance().Replace(kOpenTipText));
    }
    if (type == 2)
        setThirdCardInitData();
    else
        ShowChild("thirdInfo", false);
    checkRedpoint();
}

void WorshipItem::setThirdCardInitData() {
    ShowChild("thirdInfo", true);
    WorshipManager* m = Manager();
    if (!m) return;
    const int heroId = static_cast<int>(m->model().heroId);
    const auto hero = m->createHero(heroId);
    if (hero && GetGameObject()) {
        Engine::GameObject* image = GetGameObject()->FindChild("heroImage");
        if (auto* sprite = image ? image->GetComponent<Engine::UISprite>() : nullptr)
            sprite->spriteName = hero->cardAsset;
    }
    m->getGoodsId(heroId);
}

float WorshipItem::RewardDelay() const {
    WorshipManager* m = Manager();
    if (!m || index_ != 0) return kRewardDelay;
    const auto& crit = m->model().crit;
    const auto shown = std::count_if(crit.begin(), crit.end(), [](std::uint32_t c) { return c != 1; });
    return static_cast<float>(shown) * kCritStep + kCritStep;
}

void WorshipItem::updateCardData() {
    updateBtn();
    WorshipManager* m = Manager();
    if (!m) return;
    std::sort(m->model().crit.begin(), m->model().crit.end());
    const auto open = [m] { m->getItemsView(m->model().items, m->model().inst); };
    if (m->ports.delay)
        m->ports.delay(open, RewardDelay());
    else
        open();
}

} // namespace Vek::Module::Worship
