/*
 * Shows a points total in a window that closes itself, each stage starting the next by callback.
 * Show plays the opening clip, whose end starts the number popup; the popup's end starts a delay,
 * after which the closing clip plays and the menu manager is asked to close the window.
 */
#include "battle/results/BattlePointView.h"

#include "core/CallUtil.h"
#include "core/Hook.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UILabel.h"
#include "ui/framework/MenuManager.h"
#include "widgets/effects/TextPopup.h"

namespace Vek::Module::Battle {

Core::Hook<std::uint64_t()> BattlePointView::currentTotal{"BattlePointView.currentTotal"};

void BattlePointView::Awake() {
    if (auto* label = GetGameObject()->GetComponentAt<Engine::UILabel>(kPointsPath)) {
        battlePointText_ = label->GetGameObject()->AddComponent<Effects::TextRandomPopup>();
        battlePointText_->lable = label;
        // Held weakly, as are the captures below: a callback that outlives the window finds null
        // and does nothing.
        Engine::Ref<BattlePointView> self(this);
        battlePointText_->popupEnd.push_back([self] {
            if (BattlePointView* view = self.Get()) view->toHide();
        });
    }
    animation_ = GetGameObject()->GetComponent<Engine::Animation>();
    Window::Awake();
}

void BattlePointView::Show() {
    Window::Show();
    PlayAnimation(kShowAnimation, &BattlePointView::playPopup);
}

// Runs atEnd when the clip ends, or at once when there is no animation or Play answers false, so a
// missing clip doesn't stall the sequence.
void BattlePointView::PlayAnimation(const char* clip, void (BattlePointView::*atEnd)()) {
    if (animation_ == nullptr) {
        (this->*atEnd)();
        return;
    }
    animation_->Stop();
    Engine::Ref<BattlePointView> self(this);
    animation_->onClipEnd = [self, atEnd] {
        if (BattlePointView* view = self.Get()) (view->*atEnd)();
    };
    if (!animation_->Play(clip)) (this->*atEnd)();
}

void BattlePointView::SetText(const std::string& text) {
    if (battlePointText_ != nullptr) battlePointText_->SetFrameText(text, -1);
}

void BattlePointView::playPopup() {
    // The total is read only now, after the opening clip, so points added while it played are
    // counted.
    if (battlePointText_ != nullptr && currentTotal) battlePointText_->text(std::to_string(currentTotal()));
}

void BattlePointView::toHide() {
    Engine::Ref<BattlePointView> self(this);
    Core::CallUtil::Instance().SetTimeOut(
        [self] {
            if (BattlePointView* view = self.Get()) view->playHide();
        },
        kHideDelay);
}

void BattlePointView::playHide() { PlayAnimation(kHideAnimation, &BattlePointView::HidePanel); }

void BattlePointView::HidePanel() {
    if (menuManager != nullptr) menuManager->CloseMenu(MenuId());
}

} // namespace Vek::Module::Battle
