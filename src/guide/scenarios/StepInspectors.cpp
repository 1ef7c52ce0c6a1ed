/*
 * Decides whether a step plays now, waits for a window or is skipped. StepInspectors tests the
 * item's condition against current game facts; WindowInspectors then runs the continuation at once
 * or keeps it until a WindowWatcher reports the awaited window. A watcher fires once: it gives the
 * window a baton with the pipeline, disarms itself and calls back into pass(). That call can start
 * the next step and re-enter this code, so callbacks are moved to the stack before they run.
 */
#include "guide/scenarios/StepInspectors.h"

#include "guide/scenarios/ScenarioPorts.h"
#include "guide/scenarios/ScenariosManager.h"
#include "guide/scenarios/StepPipeline.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/MenuSignal.h"
#include "ui/framework/Window.h"

#include <charconv>
#include <string_view>

namespace Vek::Module::Scenarios {
namespace {

// From this roster size on, the Hero condition fails whatever the formation holds.
constexpr int kHeroRosterLimit = 7;

// The integer of the text; 0 for an empty or invalid text.
int ToInt32(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first foreign character, so the end check rejects partial numbers:
    // "12" gives 12, "12a" gives 0.
    return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

// Asks for each id between the bars and stops at the first refusal: "3|5" asks for 3, then 5. An
// empty text still asks once, for id 0.
bool AllCanCollect(std::string_view ids) {
    ScenarioPorts& ports = ScenarioPorts::Current();
    while (true) {
        const auto bar = ids.find('|');
        if (!ports.structureCanCollect(ToInt32(ids.substr(0, bar)))) return false;
        if (bar == std::string_view::npos) return true;
        ids.remove_prefix(bar + 1);
    }
}

} // namespace

UI::Window* OpenedWindow(int menuId) {
    UI::MenuManager* menus = UI::MenuManager::instance;
    UI::Window* window = menus ? menus->GetWindow(menuId) : nullptr;
    return window && window->IsHadOpenFinished() ? window : nullptr;
}

bool StepInspectors::inspection(const IStep& step) const {
    const ScenarioItemConfig* item = step.config;
    if (!item) return true;
    ScenarioPorts& ports = ScenarioPorts::Current();
    switch (item->checkType) {
        // With checkOpt "3", two fighting heroes let the step play if the roster is below the
        // limit, while three skip it.
        case CheckType::Hero:
            return ports.fightingHeroes() < ToInt32(item->checkOpt) &&
                   ports.rosterHeroes() < kHeroRosterLimit;
        case CheckType::ImperialCityBuild:
            return AllCanCollect(item->checkOpt);
        case CheckType::ImperialCityBuildLevel:
            return ports.mainPalaceLevel() < ToInt32(item->checkOpt);
        // Holds as long as the city window has not finished opening; once it has, there is nothing
        // to go back to.
        case CheckType::BackToImperialCity:
            return OpenedWindow(UI::MenuManager::kImperialCity) == nullptr;
        case CheckType::None:
            break;
    }
    return true;
}

UI::IGuideScenario* NewbieGuideBaton::Scenario() const { return pipeline ? &pipeline->vo() : nullptr; }

// ---- window watcher ----

WindowWatcher::WindowWatcher(int menuType, std::function<void()> capture)
    : WindowWatcher(menuType, ScenariosManager::instance ? ScenariosManager::instance->pipeLine() : nullptr,
                    std::move(capture)) {}

WindowWatcher::WindowWatcher(int menuType, std::shared_ptr<StepPipeline> pipeline,
                             std::function<void()> capture)
    : _menuType(menuType), _pipeline(std::move(pipeline)), _captureAction(std::move(capture)) {
    // The listener captures this, so it must be removed before the watcher dies; the destructor
    // does that through Clean.
    listener_ = UI::MenuSignal::menuOpenFinishSignal.Add([this](int menuId) {
        UI::MenuManager* menus = UI::MenuManager::instance;
        UI::Window* window = menus ? menus->GetWindow(menuId) : nullptr;
        if (window && window->MenuId() == _menuType) setWinData(*window);
    });
}

WindowWatcher::~WindowWatcher() { Clean(); }

void WindowWatcher::CheckOpened() {
    if (UI::Window* window = OpenedWindow(_menuType)) setWinData(*window);
}

void WindowWatcher::setWinData(UI::Window& window) {
    // An empty capture means the watcher has already fired or was cleaned.
    if (!_captureAction) return;
    ScenarioPorts::Current().shrinkMainUI(false);
    // The baton must be in place before SetDataToBaton, and both come before the capture, so the
    // window can bind its views before the step plays.
    window.newbieGuideBaton = std::make_shared<NewbieGuideBaton>(_pipeline.lock());
    window.SetDataToBaton();
    // The capture may end the owner of this watcher: keep what runs on the stack.
    std::function<void()> capture = std::move(_captureAction);
    // Disarmed before the capture runs, because no member may be touched once it has.
    Clean();
    capture();
}

void WindowWatcher::Clean() {
    if (listener_) UI::MenuSignal::menuOpenFinishSignal.Remove(listener_);
    listener_ = 0;
    _captureAction = nullptr;
}

// ---- window check ----

bool WindowInspectors::inspection(IStep& step, std::function<void()> continuation,
                                  std::shared_ptr<StepPipeline> pipeline) {
    // Disarms the previous step's watchers. A watcher2 left from that step stays allocated, but
    // checking it again does nothing.
    Clean();
    _countinueAction = std::move(continuation);
    _step = &step;
    const ScenarioItemConfig* item = step.config;
    const auto passOn = [this] { pass(); };
    if (auto* quide = dynamic_cast<QuideVO*>(&step)) {
        UI::IQuideView* view = quide->view.Get();
        // Waits only if the step has no view with an object and names a window; otherwise it falls
        // through to pass().
        if ((!view || !view->sObject()) && quide->preMenuId != 0) {
            watcher = std::make_unique<WindowWatcher>(quide->preMenuId, pipeline, passOn);
            // Either window releases the step. pass() empties the continuation, so the second one
            // to open cannot play the step again.
            if (item && item->checkType == CheckType::BackToImperialCity)
                watcher2 = std::make_unique<WindowWatcher>(UI::MenuManager::kImperialCity, pipeline, passOn);
            WindowWatcher* first = watcher.get();
            WindowWatcher* second = watcher2.get();
            first->CheckOpened();
            // The first hand-over may have started the next step and its watchers.
            if (second && watcher2.get() == second) second->CheckOpened();
            return false;
        }
    } else if (auto* open = dynamic_cast<MenuIdVo*>(&step); open && open->preMenuId != 0) {
        watcher = std::make_unique<WindowWatcher>(open->preMenuId, pipeline, passOn);
        watcher->CheckOpened();
        return false;
    }
    pass();
    return true;
}

void WindowInspectors::pass() {
    // Taken off the member first: running it can store the next step's continuation, which
    // clearing afterwards would wipe.
    std::function<void()> continuation = std::move(_countinueAction);
    _countinueAction = nullptr;
    if (continuation) continuation();
}

// Disarms the watchers but does not destroy them, as the call can come from within a watcher's own
// capture.
void WindowInspectors::Clean() {
    if (watcher2) watcher2->Clean();
    if (watcher) watcher->Clean();
    _countinueAction = nullptr;
    _step = nullptr;
}

} // namespace Vek::Module::Scenarios
