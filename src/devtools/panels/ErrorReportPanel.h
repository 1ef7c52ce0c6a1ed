#pragma once
// The error message box as a window: a message in a scrolled area, one button and a dark
// area around the box. Its layout fits a message of any length; the button, and with
// `blankAction` a click outside the box, hides it and runs the stored callback.

#include "devtools/panels/ErrorReportCallback.h"
#include "ui/framework/Window.h"

#include <functional>
#include <string>
#include <string_view>

namespace Vek::Engine {
class UILabel;
class UIPanel;
class UISprite;
class UIWidget;
} // namespace Vek::Engine

namespace Vek::Module::DevTools {

class ErrorReportPanel final : public Engine::CloneableComponent<ErrorReportPanel, UI::Window> {
public:
    static constexpr int kMenuId = 990;
    static constexpr const char* kBoxPath = "BG";
    static constexpr const char* kScrollPath = "Scroll";
    static constexpr const char* kTextContainerPath = "Scroll/Text";
    static constexpr const char* kContentPath = "Scroll/Text/Content";
    static constexpr const char* kButtonPath = "Button";
    static constexpr const char* kButtonLabelPath = "Button/Label";
    static constexpr const char* kContainerPath = "Container";

    ErrorReportPanel() = default;
    ErrorReportPanel(const ErrorReportPanel& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "ErrorReportPanel"; }

    Engine::UISprite* BG = nullptr;
    Engine::UIPanel* scrollPanel = nullptr;
    Engine::UIWidget* textContainer = nullptr;
    Engine::UILabel* contentLabel = nullptr;
    Engine::UISprite* buttonSprite = nullptr;
    Engine::UILabel* buttonLabel = nullptr;

    void ShowErrorView(const std::string& message, const std::string& buttonText,
                       std::function<void()> onClick, bool blankAction);
    void OnButtonClick();
    void OnContainerClick();
    bool HasCallback() const { return callback_.Stored(); }

protected:
    void Awake() override;

private:
    ErrorReportCallback callback_;
};

} // namespace Vek::Module::DevTools
