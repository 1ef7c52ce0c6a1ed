/*
 * Shows the log ring as a scrolling page and runs the typed command line. Enabling the page loads
 * the ring's text and subscribes to new events; doAppend then adds their lines. Both grow the
 * background and end in OnPanelClipMove, which puts only the visible slice into the label. `lines`
 * holds the split text, and `_startLine` and `_endLine` remember the slice last drawn, with -1
 * forcing a redraw.
 */
#include "devtools/console/LoggerInfoView.h"

#include "core/PrintLogAppender.h"
#include "devtools/DebugLogManager.h"
#include "devtools/battlelog/TextToFile.h"
#include "devtools/console/LogConsoleText.h"
#include "devtools/gm/DevToolsServices.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "widgets/controls/ColorEffect.h"

namespace Vek::Module::DevTools {

void LoggerInfoView::Awake() {
    if (Engine::GameObject* button = GetGameObject()->FindChild(kRunPath))
        Engine::UIEventListener::Get(button)->onClick = {[this](Engine::GameObject*) { RunClickHandler(); },
                                                         this, "RunClickHandler"};
}

void LoggerInfoView::Start() {
    if (auto* clip = GetGameObject()->GetComponentAt<Engine::UIPanel>(kClipPath))
        clip->onClipMove = {[this](Engine::UIPanel*) { OnPanelClipMove(); }, this, "OnPanelClipMove"};
}

void LoggerInfoView::OnEnable() {
    // VisibleSlice does not return -1 for a line count, so the OnPanelClipMove call below is sure
    // to fill the label.
    _startLine = _endLine = -1;
    // An appender that is already set is kept; otherwise the log manager must have woken first, or
    // the page stays empty until it is enabled again.
    if (!logAppender && DebugLogManager::instance) logAppender = DebugLogManager::instance->logAppender;
    if (!logAppender) return;
    // One subscription however often the page is enabled.
    logAppender->eventAction = [this](const Core::LoggingEvent& event) { doAppend(event); };
    // The whole ring is read again, so entries logged while the page was hidden appear as well.
    lines = SplitDisplayLines(logAppender->getLogString());
    AddBackgroundHeight(static_cast<int>(lines.size()), true);
    OnPanelClipMove();
}

void LoggerInfoView::OnDisable() { Unsubscribe(); }
void LoggerInfoView::OnDestroy() { Unsubscribe(); }

void LoggerInfoView::Unsubscribe() {
    // The callback captures `this` while the appender is shared and can outlive the page, so it
    // must be cleared. Running this on disable and again on destroy does no harm.
    if (logAppender) logAppender->eventAction = nullptr;
}

void LoggerInfoView::doAppend(const Core::LoggingEvent& event) {
    std::vector<std::string> added = SplitDisplayLines(logAppender->getLogString(&event));
    AddBackgroundHeight(static_cast<int>(added.size()), false);
    lines.insert(lines.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
    OnPanelClipMove();
}

void LoggerInfoView::AddBackgroundHeight(int lineCount, bool reset) {
    auto* sprite = GetGameObject()->GetComponentAt<Engine::UISprite>(kSpritePath);
    if (!sprite) return;
    // Three lines after a reset give a height of 57; two more appended make it 95.
    sprite->height((reset ? 0 : sprite->height()) + lineCount * kLogLineHeight);
}

void LoggerInfoView::OnPanelClipMove() {
    auto* clip = GetGameObject()->GetComponentAt<Engine::UIPanel>(kClipPath);
    const float y = clip ? clip->clipOffset().y : 0.f;
    Engine::GameObject* content = GetGameObject()->FindChild(kContentPath);
    // The label holds only the visible lines, so it is moved along with the clip offset to stay in
    // view. This comes before the early return because the offset also changes within a band.
    if (content) content->SetLocalPosition({kInset, y, 0});
    const auto [start, end] = VisibleSlice(y, static_cast<int>(lines.size()));
    // A move inside the same 19-unit band leaves the label alone.
    if (start == _startLine && end == _endLine) return;
    _startLine = start;
    _endLine = end;
    std::string shown;
    // The lines still carry their own breaks, so joining them needs no separator.
    for (int i = start; i < end; ++i) shown += lines[static_cast<std::size_t>(i)];
    if (auto* label = content ? content->GetComponent<Engine::UILabel>() : nullptr) label->text(shown);
}

void LoggerInfoView::RunClickHandler() {
    const auto* inputLable = GetGameObject()->GetComponentAt<Engine::UIInput>(kInputPath);
    if (inputLable) run(inputLable->value());
}

void LoggerInfoView::Clean() {
    // With the remembered slice invalid, the closing OnPanelClipMove draws even though the new
    // slice is {0, 0}.
    _startLine = _endLine = -1;
    if (logAppender) logAppender->clean();
    lines.clear();
    Engine::GameObject* clipObject = GetGameObject()->FindChild(kClipPath);
    // Both the clip offset and the panel's position go back to zero, as scrolling is undone only
    // when the two agree.
    if (auto* clip = clipObject ? clipObject->GetComponent<Engine::UIPanel>() : nullptr)
        clip->clipOffset({0, 0});
    if (clipObject) clipObject->SetLocalPosition({0, 0, 0});
    Engine::GameObject* content = GetGameObject()->FindChild(kContentPath);
    if (content) content->SetLocalPosition({kInset, 0, 0});
    if (auto* label = content ? content->GetComponent<Engine::UILabel>() : nullptr) label->text("");
    OnPanelClipMove();
}

void LoggerInfoView::run(const std::string& line) {
    DevToolsServices* services = DevToolsServices::current;
    LogConsoleActions actions;
    actions.clean = [this] { Clean(); };
    actions.plainLogText = [this] {
        return logAppender ? Engine::StripMarkup(logAppender->getLogString()) : std::string();
    };
    actions.writeLogToFile = [](const std::string& text, const std::string& path) {
        TextToFile::WriteLogToFile(text, path);
    };
    actions.showColorEffects = [] { Widgets::ColorEffect::LogCaches(); };
    // Without services these three hooks stay unset, and the console skips the commands that need
    // them.
    if (services) {
        actions.sendGmCommand = services->sendGmCommand;
        actions.openMenu = services->openMenu;
        actions.debugSnapshot = services->debugSnapshot;
    }
    // The command runs before this returns, so the lambdas holding `this` do not outlive the call.
    RunLogConsoleCommand(line, actions);
}

} // namespace Vek::Module::DevTools
