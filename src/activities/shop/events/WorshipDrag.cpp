/*
 * Connects the scroll view to the carousel and carries out what the carousel decides. Scroll
 * events go into `carousel_`, which answers through its hooks, and Place turns each answer into
 * depth changes and tweens on the card. Awake has to run before setData, since Start reports the
 * slots and the mask through those hooks. Once the scrolling stops, the offset is set back to zero
 * for the next drag.
 */
#include "activities/shop/events/WorshipDrag.h"

#include "activities/shop/events/WorshipItem.h"
#include "activities/shop/events/WorshipSignal.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"

namespace Vek::Module::Worship {

void WorshipDrag::Awake() {
    Engine::GameObject* self = GetGameObject();
    scrollView_ = self->GetComponent<Engine::UIScrollView>();
    panel_ = self->GetComponent<Engine::UIPanel>();
    WorshipCarousel::Hooks& hooks = carousel_.hooks;
    hooks.place = [this](std::size_t card, const WorshipCarousel::Placement& p) { Place(card, p); };
    hooks.setSlot = [this](std::size_t card, int slot) {
        if (card < list_.size()) list_[card]->dragIndex(slot);
    };
    hooks.maskFollows = [this](std::size_t card) { MaskFollows(card); };
    hooks.turned = [] { WorshipSignal::tweenFinishSignal.Dispatch(); };
    if (panel_)
        panel_->onClipMove = {
            [this](Engine::UIPanel*) {
                carousel_.OnClipMove(scrollView_ ? GetGameObject()->LocalPosition().x : 0.f);
            },
            this, "OnClipMove"};
    if (scrollView_) {
        scrollView_->onDragStarted = [this] { carousel_.OnDragStarted(); };
        scrollView_->onDragFinished = [this] { carousel_.OnDragFinished(); };
        scrollView_->onStoppedMoving = [this] {
            // The carousel stops listening first, so a clip move raised by the reset itself cannot
            // turn the cards.
            carousel_.OnStoppedMoving();
            ResetScroll();
        };
    }
    MView::Awake();
}

void WorshipDrag::OnDestroy() {
    // These callbacks capture `this`, and the panel or scroll view may outlive the component.
    if (panel_) panel_->onClipMove = {};
    if (scrollView_)
        scrollView_->onDragStarted = scrollView_->onDragFinished = scrollView_->onStoppedMoving = {};
    MView::OnDestroy();
}

void WorshipDrag::setData(const std::vector<WorshipItem*>& cards) {
    list_ = cards;
    for (std::size_t i = 0; i < list_.size() && i < WorshipCarousel::kSlots; ++i) {
        WorshipItem* card = list_[i];
        card->ResetWidgetsDepth();
        card->AdjustWidgetsDepth(WorshipCarousel::initDepths[i]);
        card->InitWidgetsDepth();
        if (Engine::UIWidget* root = card->MWidget()) root->alpha(WorshipCarousel::alphav[i]);
    }
    // Start moves the mask to the root depth of card 0, so the depths have to be set before it.
    carousel_.Start(list_.size());
    ResetScroll();
}

void WorshipDrag::Place(std::size_t card, const WorshipCarousel::Placement& p) {
    if (card >= list_.size()) return;
    WorshipItem* item = list_[card];
    Engine::GameObject* object = item->GetGameObject();
    item->ResetWidgetsDepth();
    item->AdjustWidgetsDepth(p.depthOffset);
    if (item->index() == 2) item->setDepth();
    Engine::TweenPosition* move = Engine::TweenPosition::Begin(object, p.seconds, p.cardPos);
    // Drops any completion left by an earlier move, so that a snap-back cannot finish a turn.
    move->onFinished.clear();
    if (p.onDone) move->onFinished.push_back({p.onDone, this, "CompleteTurn"});
    Engine::TweenScale::Begin(object, p.seconds, p.cardSca);
    // During a drag the alpha is set at once to keep up with the finger; an animated turn fades
    // it.
    if (p.fade)
        Engine::TweenAlpha::Begin(object, p.seconds, p.alpha);
    else if (Engine::UIWidget* root = item->MWidget())
        root->alpha(p.alpha);
}

// The depth is copied once per call and not tracked, so the carousel places a card before naming
// it here.
void WorshipDrag::MaskFollows(std::size_t card) {
    Engine::GameObject* mask = GetGameObject()->FindChild("Mask");
    auto* sprite = mask ? mask->GetComponent<Engine::UIWidget>() : nullptr;
    Engine::UIWidget* root = card < list_.size() ? list_[card]->MWidget() : nullptr;
    if (sprite && root) sprite->depth(root->depth());
}

void WorshipDrag::ResetScroll() {
    if (scrollView_) scrollView_->ResetPosition();
    if (panel_) panel_->clipOffset({0, 0});
    GetGameObject()->SetLocalPosition({0, 0, 0});
}

} // namespace Vek::Module::Worship
