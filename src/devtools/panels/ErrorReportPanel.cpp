/*
 * Fits the message box's widgets to a computed layout and passes its clicks to the stored
 * callback. Awake looks the widgets up and binds the clicks, so it has to run before
 * ShowErrorView, which measures the message, places the parts, stores the callback and then shows
 * the window.
 */
#include "devtools/panels/ErrorReportPanel.h"

#include "devtools/panels/ErrorReportLayout.h"
#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"

namespace Vek::Module::DevTools {

void ErrorReportPanel::Awake() {
    UI::Window::Awake();
    Engine::GameObject* self = GetGameObject();
    BG = self->GetComponentAt<Engine::UISprite>(kBoxPath);
    scrollPanel = self->GetComponentAt<Engine::UIPanel>(kScrollPath);
    textContainer = self->GetComponentAt<Engine::UIWidget>(kTextContainerPath);
    contentLabel = self->GetComponentAt<Engine::UILabel>(kContentPath);
    buttonSprite = self->GetComponentAt<Engine::UISprite>(kButtonPath);
    buttonLabel = self->GetComponentAt<Engine::UILabel>(kButtonLabelPath);
    Engine::UIEventListener::BindClicks(
        self, this,
        {{kButtonPath, [this] { OnButtonClick(); }}, {kContainerPath, [this] { OnContainerClick(); }}});
}

void ErrorReportPanel::ShowErrorView(const std::string& message, const std::string& buttonText,
                                     std::function<void()> onClick, bool blankAction) {
    // A missing button label is tolerated below; another missing part ends the call before a
    // widget, the callback or the window is changed.
    if (!contentLabel || !scrollPanel || !textContainer || !BG || !buttonSprite) {
        Engine::EngineLog::Write(Engine::LogType::Error, "ErrorReportPanel: the template lacks its parts");
        return;
    }
    if (buttonLabel) buttonLabel->text(buttonText);
    const ErrorReportLayout layout = LayOutErrorReport(
        [this, &message](int width) {
            // The layout asks for the height at its final width last, so the label already has the
            // right width and text afterwards and is not sized again below.
            contentLabel->width(width);
            contentLabel->text(message);
            return contentLabel->height();
        },
        buttonSprite->height());
    textContainer->width(layout.labelWidth);
    textContainer->height(layout.labelHeight);
    scrollPanel->baseClipRegion = {0.f, 0.f, static_cast<float>(layout.labelWidth),
                                   static_cast<float>(layout.areaHeight)};
    BG->width(layout.boxWidth);
    BG->height(layout.boxHeight);
    BG->GetGameObject()->SetLocalPosition(Engine::Vector3::Zero());
    scrollPanel->GetGameObject()->SetLocalPosition({0.f, layout.areaY, 0.f});
    textContainer->GetGameObject()->SetLocalPosition({layout.containerX, layout.containerY, 0.f});
    contentLabel->GetGameObject()->SetLocalPosition(Engine::Vector3::Zero());
    buttonSprite->GetGameObject()->SetLocalPosition({0.f, layout.buttonY, 0.f});
    // Stored before the window shows, so a click finds the new callback.
    callback_.Show(std::move(onClick), blankAction);
    Show();
}

void ErrorReportPanel::OnButtonClick() {
    // Hiding comes first so that a callback which opens this box again is not undone by a later
    // hide.
    Hide();
    callback_.OnButtonClick();
}

void ErrorReportPanel::OnContainerClick() {
    Hide();
    callback_.OnContainerClick();
}

} // namespace Vek::Module::DevTools
