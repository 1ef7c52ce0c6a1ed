/*
 * Shows one reusable alert and routes its buttons to the current callbacks. Both Restart overloads
 * go through Show, which settles the alert being replaced and clears its handlers, and then
 * install their own. Every way of dismissing it ends in Close, which hides the object and resets
 * the state for the next alert.
 */
#include "ui/sysmsg/AlertWithButtonView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"

namespace Vek::Module::Sysmsg {

namespace {
// A label lower than this holds one line and is centred.
constexpr int kButtonOneLineHeight = 31;
} // namespace

void AlertWithButtonView::Restart(const std::string& content, std::function<void(int)> function,
                                  int messageId, bool hasCancelButton, bool force) {
    Show(content, messageId, hasCancelButton, force);
    // Must follow Show, which clears both handlers and may first run those of the replaced alert.
    if (function) OnOKHandler = std::move(function);
}

void AlertWithButtonView::Restart(const std::string& content, std::function<void(int)> function,
                                  std::function<void()> closeFunction, int messageId, bool hasCancelButton,
                                  bool force) {
    Show(content, messageId, hasCancelButton, force);
    if (function) OnOKHandler = std::move(function);
    if (closeFunction) OnNOHandler = std::move(closeFunction);
}

void AlertWithButtonView::Show(const std::string& content, int messageId, bool hasCancelButton, bool force) {
    // Still the flag of the alert being replaced; the new one is stored further down.
    if (_forceExec) {
        // Take the callbacks first: they may show another alert themselves.
        auto ok = std::move(OnOKHandler);
        auto close = std::move(OnNOHandler);
        // The OK callback gets the id of its own alert, not the new messageId.
        int replacedId = id;
        if (ok) ok(replacedId);
        if (close) close();
    }
    OnOKHandler = nullptr;
    OnNOHandler = nullptr;
    Core::Debugger::Log(
        "AlertWithButtonView Restart(string content,Action<int> function,int messageId,bool hasCancel");
    _hasCancel = hasCancelButton;
    id = messageId;
    if (lable) lable->text(content);
    if (cancelButton) cancelButton->SetActive(_hasCancel);
    // Runs after the cancel button is switched, so the layout reflects its new state.
    if (grid) grid->Reposition();
    _forceExec = force;
    // Height is read after the text is set: 30 centres it, 31 aligns it left.
    if (lable)
        lable->alignment = lable->height() < kButtonOneLineHeight ? Engine::UILabel::Alignment::Center
                                                                  : Engine::UILabel::Alignment::Left;
    SetShown(true);
}

void AlertWithButtonView::OnClickButton() {
    if (auto ok = std::move(OnOKHandler)) {
        // A moved-from std::function has an unspecified value, so it is emptied explicitly before
        // the call.
        OnOKHandler = nullptr;
        ok(id);
    }
    // The close handler therefore runs after OK as well.
    Close();
}

void AlertWithButtonView::Close() {
    if (auto close = std::move(OnNOHandler)) {
        OnNOHandler = nullptr;
        close();
    }
    _forceExec = false;
    // On cancel, the OK callback is dropped without being run.
    OnOKHandler = nullptr;
    SetShown(false);
    Core::Debugger::Log("AlertWithButtonView Close");
}

void AlertWithButtonView::ClickOther() {
    if (_hasCancel)
        Close();
    else
        OnClickButton();
}

void AlertWithButtonView::SetShown(bool shown) {
    if (Engine::GameObject* self = GetGameObject()) self->SetActive(shown);
}

} // namespace Vek::Module::Sysmsg
