/*
 * Shows one of two panels, stop or jump, according to the window's type, and passes button presses
 * to callbacks set from outside. Init hooks OnEventShow to the deferred show event, so the panel
 * is chosen anew at each showing. The callbacks last for one showing only: OnDisable drops them,
 * and they must be set again before the next.
 */
#include "battle/screen/BattleStopView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/MenuTween.h"

#include <algorithm>

namespace Vek::Module::Battle {

namespace {
// An unset callback makes the press do nothing; calling an empty std::function would throw.
void Raise(const std::function<void()>& action) {
    if (action) action();
}
} // namespace

void BattleStopView::Awake() {
    Engine::GameObject* self = GetGameObject();
    stop_ = self->FindChild(kStopPath);
    jump_ = self->FindChild(kJumpPath);
    BindButton(kQuitPath, &BattleStopView::QuitBattleClick, "QuitBattleClick");
    BindButton(kGoOnPath, &BattleStopView::GoOnBattleClick, "GoOnBattleClick");
    BindButton(kResultPath, &BattleStopView::ResultBattleClick, "ResultBattleClick");
    BindButton(kLookPath, &BattleStopView::GoOnLookBattleClick, "GoOnLookBattleClick");
    Window::Awake();
}

// Takes the handler as a member pointer, so one routine serves all four buttons. A path that is
// not in the window is skipped.
void BattleStopView::BindButton(const char* path, void (BattleStopView::*press)(), const char* name) {
    if (Engine::GameObject* button = GetGameObject()->FindChild(path))
        Engine::UIEventListener::Get(button)->onClick = {
            [this, press](Engine::GameObject*) { (this->*press)(); }, this, name};
}

void BattleStopView::Init() {
    Window::Init();
    OnDeferShow.Add([this] { OnEventShow(); });
}

void BattleStopView::QuitBattleClick() { Raise(ExitBattleAction); }
void BattleStopView::GoOnBattleClick() { Raise(ContinueBattleAction); }
void BattleStopView::ResultBattleClick() { Raise(QuickBattleAction); }

// Hides both panels, so whichever was shown last time cannot stay beside the new one.
void BattleStopView::ClearContents() {
    if (stop_ != nullptr) stop_->SetActive(false);
    if (jump_ != nullptr) jump_->SetActive(false);
}

void BattleStopView::ClearTweenUIwidget() {
    ClearContents();
    // The list is emptied before the new panel is added; otherwise panels from earlier showings
    // would pile up in it.
    if (UI::MenuTween* tween = MTween()) tween->panelContainerList.clear();
}

void BattleStopView::OnEventShow() {
    ClearTweenUIwidget();
    Engine::GameObject* shown = type == static_cast<int>(StopBattleType::STOP)   ? stop_
                                : type == static_cast<int>(StopBattleType::JUMP) ? jump_
                                                                                 : nullptr;
    // Any other type, or a panel that was not found, leaves both panels hidden and the tween list
    // empty.
    if (shown == nullptr) return;
    if (UI::MenuTween* tween = MTween())
        if (auto* widget = shown->GetComponent<Engine::UIWidget>())
            tween->panelContainerList.push_back(widget);
    shown->SetActive(true);
}

void BattleStopView::OnDisable() {
    // Clearing the callbacks also releases whatever they captured, and keeps a later showing from
    // calling into an earlier battle.
    ExitBattleAction = nullptr;
    ContinueBattleAction = nullptr;
    QuickBattleAction = nullptr;
    Window::OnDisable();
}

} // namespace Vek::Module::Battle
