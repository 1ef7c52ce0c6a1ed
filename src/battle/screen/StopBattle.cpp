/*
 * Shows one of two contents in a dialog and passes its button presses to callbacks set from
 * outside. Awake finds the contents and binds the buttons; Init hooks OnEventShow to the deferred
 * show, where type is read, so type must be set by then. Disabling the dialog drops the callbacks,
 * so they have to be set again for the next showing.
 */
#include "battle/screen/StopBattle.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/MenuTween.h"

#include <algorithm>

namespace Vek::Module::Battle {

namespace {
// An unset callback is allowed; the press then does nothing.
void Raise(const std::function<void()>& action) {
    if (action) action();
}
} // namespace

void StopBattle::Awake() {
    Engine::GameObject* self = GetGameObject();
    stopContain = self->FindChild(kStopPath);
    jumpContain = self->FindChild(kJumpPath);
    BindButton(kQuitPath, &StopBattle::QuitBattleClick, "QuitBattleClick");
    BindButton(kGoOnPath, &StopBattle::GoOnBattleClick, "GoOnBattleClick");
    BindButton(kResultPath, &StopBattle::ResultBattleClick, "ResultBattleClick");
    BindButton(kLookPath, &StopBattle::GoOnLookBattleClick, "GoOnLookBattleClick");
    Window::Awake();
}

void StopBattle::BindButton(const char* path, void (StopBattle::*press)(), const char* name) {
    if (Engine::GameObject* button = GetGameObject()->FindChild(path))
        Engine::UIEventListener::Get(button)->onClick = {
            [this, press](Engine::GameObject*) { (this->*press)(); }, this, name};
}

void StopBattle::Init() {
    Window::Init();
    OnDeferShow.Add([this] { OnEventShow(); });
}

void StopBattle::QuitBattleClick() { Raise(ExitBattleAction); }
void StopBattle::GoOnBattleClick() { Raise(ContinueBattleAction); }
void StopBattle::ResultBattleClick() { Raise(QuickBattleAction); }

void StopBattle::ClearContents() {
    if (stopContain != nullptr) stopContain->SetActive(false);
    if (jumpContain != nullptr) jumpContain->SetActive(false);
}

void StopBattle::ClearTweenUIwidget() {
    ClearContents();
    // The list is emptied along with the hiding, so the content picked last time is not left in
    // it.
    if (UI::MenuTween* tween = MTween()) tween->panelContainerList.clear();
}

void StopBattle::OnEventShow() {
    ClearTweenUIwidget();
    // Type 0 picks the stop content and 1 the jump content; with another value both stay hidden.
    Engine::GameObject* shown = type == static_cast<int>(StopBattleType::STOP)   ? stopContain
                                : type == static_cast<int>(StopBattleType::JUMP) ? jumpContain
                                                                                 : nullptr;
    if (shown == nullptr) return;
    if (UI::MenuTween* tween = MTween())
        if (auto* widget = shown->GetComponent<Engine::UIWidget>())
            tween->panelContainerList.push_back(widget);
    shown->SetActive(true);
}

void StopBattle::OnDisable() {
    ExitBattleAction = nullptr;
    ContinueBattleAction = nullptr;
    QuickBattleAction = nullptr;
    Window::OnDisable();
}

} // namespace Vek::Module::Battle
