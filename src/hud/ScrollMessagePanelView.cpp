/*
 * Runs a queue of texts through a clipped strip, one tween per text. Update starts the first roll
 * once the queue holds something; from then on OnTweenFinish drops the finished text and starts
 * the next itself, until the queue is empty and Update takes over again. The flag isStartRoll_
 * marks which of the two is in charge.
 */
#include "hud/ScrollMessagePanelView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITweener.h"

#include <algorithm>

namespace Vek::Module::MainUI {

void ScrollMessagePanelView::Start() {
    MView::Start();
    if (Engine::GameObject* clip = GetGameObject()->FindChild(kClipPath))
        clippingPanel_ = clip->GetComponent<Engine::UIPanel>();
    if (Engine::GameObject* label = GetGameObject()->FindChild(kLabelPath)) {
        meLabel_ = label->GetComponent<Engine::UILabel>();
        tween_ = label->GetComponent<Engine::TweenPosition>();
        if (tween_ == nullptr) tween_ = label->AddComponent<Engine::TweenPosition>();
        tween_->SetEnabled(false);
    }
    isStartRoll_ = false;
    if (clippingPanel_) clippingPanel_->SetEnabled(!texts.empty());
}

void ScrollMessagePanelView::Update() {
    if (texts.empty() || isStartRoll_ || meLabel_ == nullptr) return;
    isStartRoll_ = true;
    ResetNewLabel(texts.front());
    if (clippingPanel_) clippingPanel_->SetEnabled(true);
}

// With a clip 400 wide and a label 200 wide and 24 high, the label starts at x 200, y 10, travels
// 600 units to x -400 and takes 3 seconds. The text has to be set first, because the label's width
// and height depend on it.
void ScrollMessagePanelView::ResetNewLabel(const std::string& text) {
    if (meLabel_ == nullptr || tween_ == nullptr) return;
    meLabel_->text(text);
    const float clipWidth = clippingPanel_ ? clippingPanel_->baseClipRegion.z : 0.f;
    const Engine::Vector3 from{clipWidth * 0.5f, static_cast<float>(meLabel_->height()) / 2.f - 2.f, 0.f};
    const float distance = clipWidth + static_cast<float>(meLabel_->width());
    tween_->from = from;
    tween_->to = {from.x - distance, from.y, 0.f};
    tween_->duration = distance / kUnitsPerSecond;
    meLabel_->GetGameObject()->SetLocalPosition(from);
    meLabel_->GetGameObject()->SetActive(true);
    // The view's earlier handler goes before a new one is added; two of them would pop two texts
    // at one finish.
    std::erase_if(tween_->onFinished,
                  [this](const Engine::EventDelegate& d) { return d.target.Get() == this; });
    tween_->onFinished.push_back({[this] { OnTweenFinish(); }, this, "OnTweenFinish"});
    tween_->SetEnabled(true);
    tween_->ResetToBeginning();
    tween_->PlayForward();
}

void ScrollMessagePanelView::OnTweenFinish() {
    if (meLabel_) meLabel_->text("");
    // The finished text stays at the front while it scrolls and leaves only here, so the queue
    // must not be reordered during a roll.
    if (!texts.empty()) texts.pop_front();
    if (!texts.empty()) {
        ResetNewLabel(texts.front());
        return;
    }
    isStartRoll_ = false;
    if (tween_) tween_->SetEnabled(false);
    if (clippingPanel_) clippingPanel_->SetEnabled(false);
    if (meLabel_) meLabel_->GetGameObject()->SetActive(false);
}

} // namespace Vek::Module::MainUI
