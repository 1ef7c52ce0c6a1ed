/*
 * Runs a spinner animation while the window is enabled and passes touches to one stored action.
 * Awake finds the parts and registers the click message, SetText stores the action and Hide drops
 * it.
 */
#include "ui/util/RunCirclePanelView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/SpriteFrameAnimation.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace Vek::Utils {

void RunCirclePanelView::Awake() {
    if (Engine::GameObject* label = GetGameObject()->FindChild(kLabelPath))
        lable_ = label->GetComponent<Engine::UILabel>();
    mSpriteAnimation_ = GetGameObject()->GetComponentInChildren<Engine::SpriteFrameAnimation>(true);
    RegisterMessage("OnClick", [this](const std::any&) { Click(); });
    Window::Awake();
}

void RunCirclePanelView::OnEnable() {
    Window::OnEnable();
    // The animation is optional; without one the window still takes touches.
    if (mSpriteAnimation_) {
        mSpriteAnimation_->SetEnabled(true);
        mSpriteAnimation_->Play();
    }
}

void RunCirclePanelView::OnDisable() {
    // The spinner turns only while the window is up.
    if (mSpriteAnimation_) mSpriteAnimation_->SetEnabled(false);
    Window::OnDisable();
}

void RunCirclePanelView::SetText(const std::string&, std::function<void()> action) {
    if (lable_) lable_->text("");
    _action = std::move(action);
}

void RunCirclePanelView::Click() {
    // The action stays stored, so each touch runs it again.
    if (_action) _action();
}

void RunCirclePanelView::Hide() {
    // Cleared so that a window shown again does not run the previous user's action.
    _action = nullptr;
    Window::Hide();
}

} // namespace Vek::Utils
