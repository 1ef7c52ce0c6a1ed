#pragma once
// The two questions a pipeline asks before it plays a step: does the step's condition
// still hold (StepInspectors), and is the window that holds its target open yet
// (WindowInspectors, which waits with a WindowWatcher and, when the window is there,
// hands it the running pipeline in a baton so that it binds its highlight views).

#include "guide/scenarios/ScenarioSteps.h"
#include "ui/framework/GuideHooks.h"

#include <functional>
#include <memory>

namespace Vek::Module::UI {
class Window;
}

namespace Vek::Module::Scenarios {

class StepPipeline;

class StepInspectors {
public:
    // True: play the step.
    bool inspection(const IStep& step) const;
};

// The baton a window keeps while the pipeline's highlights are on it.
class NewbieGuideBaton final : public UI::IBaton {
public:
    explicit NewbieGuideBaton(std::shared_ptr<StepPipeline> carried) : pipeline(std::move(carried)) {}
    UI::IGuideScenario* Scenario() const override;
    std::shared_ptr<StepPipeline> pipeline;
};

// Waits until the window of a menu has finished opening, then hands it the pipeline.
// A window already open is handed over by CheckOpened, which the owner calls once it
// holds the watcher (the hand-over may start the next step, and with it a new watcher).
class WindowWatcher {
public:
    // With the scenario player's current pipeline.
    WindowWatcher(int menuType, std::function<void()> capture);
    WindowWatcher(int menuType, std::shared_ptr<StepPipeline> pipeline, std::function<void()> capture);
    ~WindowWatcher();
    WindowWatcher(const WindowWatcher&) = delete;
    WindowWatcher& operator=(const WindowWatcher&) = delete;

    int menuType() const { return _menuType; }
    std::shared_ptr<StepPipeline> pipeline() const { return _pipeline.lock(); }
    void Clean();
    void CheckOpened();

private:
    void setWinData(UI::Window& window);

    int _menuType = 0;
    // Weak: the pipeline's own step owns this watcher.
    std::weak_ptr<StepPipeline> _pipeline;
    std::function<void()> _captureAction;
    int listener_ = 0;
};

class WindowInspectors {
public:
    // True when the continuation ran at once; otherwise it runs once the awaited window opened.
    bool inspection(IStep& step, std::function<void()> continuation, std::shared_ptr<StepPipeline> pipeline);
    void Clean();
    // Runs and forgets the continuation.
    void pass();

private:
    std::function<void()> _countinueAction;
    IStep* _step = nullptr;
    std::unique_ptr<WindowWatcher> watcher, watcher2;
};

// Whether the window of the menu is in the manager's table and has finished opening.
UI::Window* OpenedWindow(int menuId);

} // namespace Vek::Module::Scenarios
