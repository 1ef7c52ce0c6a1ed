/*
 * Drives one worship card, from its static look to the effects of a finished draw. Two numbers
 * steer it: index_ is the worship type the card shows, and dragIndex_ is its carousel slot, where
 * slot 0 is the front card that feeds the draw button. Counts, hero, goods and the last draw are
 * read from the manager's model when needed, not kept here. After a draw, updateCardData refreshes
 * the button, flashes the card, floats the multipliers and opens the rewards after a delay
 * computed from the same schedule as the floating numbers.
 */
#include "activities/shop/events/WorshipItem.h"

#include "activities/shop/events/WorshipBtn.h"
#include "activities/shop/events/WorshipGoods.h"
#include "activities/shop/events/WorshipManager.h"
#include "activities/shop/events/WorshipSignal.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "items/core/UIHuDTween.h"
#include "ui/text/Localized.h"

#include <algorithm>

namespace Vek::Module::Worship {
namespace {

constexpr Engine::Vector3 fromPos{1, 1, 1}, toPos{1.1f, 1.1f, 1};
constexpr float kFlashAlphaFrom = 0.5f, kFlashAlphaTo = 0.f;
constexpr Engine::Vector3 kCritOffset{-30, 0, 0};

} // namespace

// A manager assigned to the card wins over the shared instance. Both can be unset, so callers must
// test the result for null.
WorshipManager* WorshipItem::Manager() const { return manager ? manager : WorshipManager::instance; }

// A child that does not exist is skipped quietly, so callers may name parts that a given card
// layout lacks.
void WorshipItem::ShowChild(const char* path, bool shown) const {
    if (!GetGameObject()) return;
    if (Engine::GameObject* child = GetGameObject()->FindChild(path)) child->SetActive(shown);
}

void WorshipItem::Awake() {
    if (Engine::GameObject* panel = GetGameObject()->FindChild("cardPanel")) {
        flashScale_ = panel->GetComponent<Engine::TweenScale>();
        flashAlpha_ = panel->GetComponent<Engine::TweenAlpha>();
        panel->SetActive(false);
    }
    // A label that is already assigned is kept; the child is only looked up to fill a gap.
    if (auto* hud = GetGameObject()->GetComponent<Inventory::UIHuDTween>(); hud && !hud->label)
        if (Engine::GameObject* label = GetGameObject()->FindChild("hudLabel"))
            hud->label = label->GetComponent<Engine::UILabel>();
    // The carousel re-layers the cards after each turn; the stone card's goods follow.
    tweenListener_ = WorshipSignal::tweenFinishSignal.AddListener([this] {
        // The type is tested when the signal fires, not when the listener is added, because index_
        // is still -1 until index() is called.
        if (index_ == 2) setDepth();
    });
    MView::Awake();
}

void WorshipItem::OnDestroy() {
    // The listener captures this card, so it must be gone before the card is; otherwise the next
    // finished turn would call into a destroyed object.
    WorshipSignal::tweenFinishSignal.RemoveListener(tweenListener_);
    MView::OnDestroy();
}

// Sprite names count from 1 while types count from 0, so type 2 shows T_Worship_Name3.
void WorshipItem::index(int type) {
    index_ = type;
    Engine::GameObject* title = GetGameObject() ? GetGameObject()->FindChild("cardName") : nullptr;
    if (auto* sprite = title ? title->GetComponent<Engine::UISprite>() : nullptr)
        sprite->spriteName = "T_Worship_Name" + std::to_string(type + 1);
}

// The slot is stored first because updateBtn reads it to decide whether this card now owns the
// button.
void WorshipItem::dragIndex(int slot) {
    dragIndex_ = slot;
    updateBtn();
    setDepth();
}

void WorshipItem::updateBtn() {
    if (dragIndex_ == 0 && worshipBtn) {
        // The type goes to the button before updateMoney, so the refresh runs with this card's
        // type and not the previous front card's.
        worshipBtn->index = index_;
        worshipBtn->updateMoney();
    }
    checkRedpoint();
}

// The soul type stays without a red point below its opening level, even with free draws left. A
// count of zero or less, an unset index or no manager hides it too.
bool WorshipItem::checkRedpoint() {
    WorshipManager* m = Manager();
    bool shown = m && index_ >= 0 && m->LaveFreeNum(index_) > 0;
    if (m && index_ == WorshipManager::kSoulType && m->LordLevel() < m->soulWorshipOpenLevel()) shown = false;
    ShowChild("redPoint", shown);
    return shown;
}

// Lays the card out for the given type but does not store it: the red point at the end is worked
// out from index_, so index() must have been called with the same type before.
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
    if (type == 2) {
        setThirdCardInitData();
    } else {
        ShowChild("thirdInfo", false);
        const std::string picture = "T_Worshop_Pic" + std::to_string(type + 1);
        for (const char* path : {"effectImage", "nomalImage"}) {
            Engine::GameObject* image = GetGameObject() ? GetGameObject()->FindChild(path) : nullptr;
            if (auto* sprite = image ? image->GetComponent<Engine::UISprite>() : nullptr)
                sprite->spriteName = picture;
        }
    }
    checkRedpoint();
}

// Hero and goods are independent: when no hero record comes back, the sprites keep their names but
// the goods icons are still filled from the hero id.
void WorshipItem::setThirdCardInitData() {
    ShowChild("thirdInfo", true);
    WorshipManager* m = Manager();
    if (!m || !GetGameObject()) return;
    const int heroId = static_cast<int>(m->model().heroId);
    if (const auto hero = m->createHero(heroId)) {
        for (const char* path : {"heroImage", "effectImage"}) {
            Engine::GameObject* image = GetGameObject()->FindChild(path);
            if (auto* sprite = image ? image->GetComponent<Engine::UISprite>() : nullptr)
                sprite->spriteName = hero->cardAsset;
        }
    }
    // The returned slots are kept because setDepth works on them, and it runs again after later
    // carousel turns without refilling the goods.
    goodsSlots_ = ShowGoods(GetGameObject()->FindChild("thirdInfo"), m->getGoodsId(heroId), *m);
    setDepth();
}

// Depths are set relative to the title, so repeated calls do not add up. With the title at depth
// 10, images go to 13 and sprites to 12.
void WorshipItem::setDepth() {
    Engine::GameObject* title = GetGameObject() ? GetGameObject()->FindChild("cardName") : nullptr;
    auto* reference = title ? title->GetComponent<Engine::UIWidget>() : nullptr;
    if (!reference) return;
    const GoodsLayers layers = GoodsWidgets(goodsSlots_);
    for (Engine::UITexture* image : layers.ies) image->depth(reference->depth() + kImageAbove);
    for (Engine::UISprite* sprite : layers.ses) sprite->depth(reference->depth() + kSpriteAbove);
}

std::vector<std::pair<unsigned, float>> WorshipItem::CritSchedule() const {
    std::vector<std::pair<unsigned, float>> schedule;
    WorshipManager* m = Manager();
    if (!m || index_ != 0) return schedule;
    // Sorts a copy, so asking for the schedule leaves the model untouched. Multipliers {3, 1, 2}
    // give (2, 0.2 s) and (3, 0.7 s); the 1 takes no time slot.
    std::vector<std::uint32_t> crit = m->model().crit;
    std::sort(crit.begin(), crit.end());
    float delay = kRewardDelay;
    for (const std::uint32_t multiplier : crit) {
        if (multiplier == 1) continue;
        schedule.emplace_back(multiplier, delay);
        delay += kCritStep;
    }
    return schedule;
}

float WorshipItem::RewardDelay() const {
    if (index_ != 0) return kRewardDelay;
    // Two shown multipliers give 2 * 0.5 + 0.5 = 1.5 s, which is 0.8 s after the second one starts
    // at 0.7 s. A silver draw with none still waits 0.5 s.
    return static_cast<float>(CritSchedule().size()) * kCritStep + kCritStep;
}

void WorshipItem::Flash() {
    Engine::GameObject* panel = GetGameObject() ? GetGameObject()->FindChild("cardPanel") : nullptr;
    if (!panel || !flashScale_ || !flashAlpha_) return;
    panel->SetActive(true);
    flashScale_->from = fromPos;
    flashScale_->to = toPos;
    flashScale_->delay = flashAlpha_->delay = 0.f;
    flashScale_->duration = kFlashScaleSeconds;
    flashAlpha_->from = kFlashAlphaFrom;
    flashAlpha_->to = kFlashAlphaTo;
    flashAlpha_->duration = kFlashAlphaSeconds;
    flashScale_->SetEnabled(true);
    flashAlpha_->SetEnabled(true);
    // The end hangs on the alpha tween because it runs 0.3 s against 0.2 s for the scale.
    // Assigning the list instead of appending means a flash started during another one leaves a
    // single callback.
    flashAlpha_->onFinished = {{[this, panel] {
                                    flashScale_->SetEnabled(false);
                                    flashAlpha_->SetEnabled(false);
                                    flashAlpha_->onFinished.clear();
                                    flashScale_->from = fromPos;
                                    flashScale_->to = toPos;
                                    flashAlpha_->from = kFlashAlphaFrom;
                                    flashAlpha_->to = kFlashAlphaTo;
                                    panel->SetActive(false);
                                },
                                this, "FlashDone"}};
    // Rewinding comes after the ranges and durations are set, so both tweens start from the new
    // values even when a former flash stopped midway.
    flashScale_->ResetToBeginning();
    flashAlpha_->ResetToBeginning();
    flashScale_->PlayForward();
    flashAlpha_->PlayForward();
}

void WorshipItem::FloatCrits() {
    auto* hud = GetGameObject() ? GetGameObject()->GetComponent<Inventory::UIHuDTween>() : nullptr;
    Engine::GameObject* anchor = GetGameObject() ? GetGameObject()->FindChild("cruitSp") : nullptr;
    if (!hud) return;
    for (const auto& [multiplier, delay] : CritSchedule())
        hud->HuD(anchor, std::to_string(multiplier), 0).PositionOff(kCritOffset).Play(delay);
}

// Expects the model to hold the new draw already, as it does when the manager dispatches
// worshipSignal.
void WorshipItem::updateCardData() {
    updateBtn();
    WorshipManager* m = Manager();
    if (!m) return;
    std::sort(m->model().crit.begin(), m->model().crit.end());
    Flash();
    if (index_ == 0) FloatCrits();
    // The lambda captures the manager and not the card, so the rewards can open even if the card
    // is destroyed during the wait. It reads the items when it runs, so the manager has to outlive
    // the delay.
    const auto open = [m] { m->getItemsView(m->model().items, m->model().inst); };
    if (m->ports.delay)
        m->ports.delay(open, RewardDelay());
    else
        open();
}

} // namespace Vek::Module::Worship
