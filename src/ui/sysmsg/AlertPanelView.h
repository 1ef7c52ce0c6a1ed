#pragma once
// The floating warning tip: a short text over a background sized to it that pops up
// with an error sound and closes itself when its tween has played. The window
// manager shows it as menu 40 and hands it the text once it is shown.

#include "core/Hook.h"
#include "ui/framework/Window.h"

#include <functional>
#include <string>

namespace Vek::Engine {
class UILabel;
class UIPlayTween;
class UISprite;
class UIWidget;
} // namespace Vek::Engine

namespace Vek::Module::Sysmsg {

class AlertPanelView : public Engine::CloneableComponent<AlertPanelView, UI::Window> {
public:
    AlertPanelView() = default;
    AlertPanelView(const AlertPanelView& other);
    void RemapReferences(const Engine::CloneMap& map) override;

    static constexpr const char* kErrorSound = "audio_common_ui_error";

    Engine::UILabel* lable = nullptr;     // wraps at its fixed width
    Engine::UILabel* tempLable = nullptr; // one line, measures the natural width
    Engine::UISprite* lableBackground = nullptr;
    Engine::UIWidget* tweenerTarget = nullptr;

    // Plays an interface sound by name (the client's sound manager), for every alert.
    static Core::Hook<void(const std::string&)> playSound;
    // Starts the pop-up tween, which calls onTweenFinish when it has played; the
    // template's tween group plays when none is set.
    std::function<void()> playTween;

    void Restart(const std::string& content);
    void onTweenFinish();

    // Background width for a text of natural width `natural` in a label of width `wrap`.
    static int BackgroundWidth(int natural, int wrap);

private:
    void PlayTemplateTween();

    Engine::UIPlayTween* mPlayTween = nullptr; // found on the tween target on first use
    bool hooked_ = false;
    bool awaitingTween_ = false;
};

// Opens the tip through the window manager and gives it the text once it is shown.
void ShowWarningTip(UI::MenuManager& menus, const std::string& content);

} // namespace Vek::Module::Sysmsg
