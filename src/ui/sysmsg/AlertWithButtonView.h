#pragma once
// The client's one modal alert: a text with an OK button and an optional cancel
// button. It sits under the scene root and is reused: a new alert replaces the one on
// screen, and only an alert marked force-execute runs its callbacks when replaced,
// so a prompt whose OK continues the game flow is never lost.

#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace Vek::Engine {
class GameObject;
class UIGrid;
class UILabel;
} // namespace Vek::Engine

namespace Vek::Module::Sysmsg {

class AlertWithButtonView : public Engine::Component {
public:
    Engine::UILabel* lable = nullptr;
    std::function<void(int)> OnOKHandler;
    std::function<void()> OnNOHandler;
    int id = 0;
    Engine::GameObject* cancelButton = nullptr;
    Engine::UIGrid* grid = nullptr;

    bool hasCancel() const { return _hasCancel; }
    void hasCancel(bool value) { _hasCancel = value; }
    bool forceExec() const { return _forceExec; }
    void forceExec(bool value) { _forceExec = value; }

    void Restart(const std::string& content, std::function<void(int)> function, int messageId,
                 bool hasCancelButton, bool force);
    void Restart(const std::string& content, std::function<void(int)> function,
                 std::function<void()> closeFunction, int messageId, bool hasCancelButton, bool force);

    // The OK button.
    void OnClickButton();
    // The cancel button, and closing from code.
    void Close();
    // A touch outside the buttons: cancel when there is a cancel button, else OK.
    void ClickOther();

private:
    void Show(const std::string& content, int messageId, bool hasCancelButton, bool force);
    void SetShown(bool shown);

    bool _hasCancel = true;
    bool _forceExec = false;
};

} // namespace Vek::Module::Sysmsg
