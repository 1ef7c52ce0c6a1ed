#pragma once
// The log console page: the recent log from the log catcher's ring, 100 display lines
// at a time inside a clipped scroll panel, following new entries while the page is
// shown, with a command line under it (see RunLogConsoleCommand).

#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Core {
class PrintLogAppender;
struct LoggingEvent;
} // namespace Vek::Core
namespace Vek::Engine {
class UIPanel;
}

namespace Vek::Module::DevTools {

class LoggerInfoView final : public Engine::CloneableComponent<LoggerInfoView> {
public:
    // The scroll panel stands unscrolled at the origin of its holder, where "clean" puts it back.
    static constexpr const char* kClipPath = "Log/Clip";
    static constexpr const char* kContentPath = "Log/Clip/Content";
    // The background stands under the scroll panel beside the label: as tall as the whole log, it
    // gives the panel its scroll extent and takes the drags that scroll it.
    static constexpr const char* kSpritePath = "Log/Clip/Bg";
    static constexpr const char* kInputPath = "Input";
    static constexpr const char* kRunPath = "Run";
    static constexpr float kInset = 5;

    std::shared_ptr<Core::PrintLogAppender> logAppender;
    int _startLine = -1, _endLine = -1;
    std::vector<std::string> lines;

    void doAppend(const Core::LoggingEvent& event);
    void OnPanelClipMove();
    void RunClickHandler();
    void run(const std::string& line);
    std::string_view TypeName() const override { return "LoggerInfoView"; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Unsubscribe();
    void Clean();
    void AddBackgroundHeight(int lineCount, bool reset);
};

} // namespace Vek::Module::DevTools
