/*
 * Turns signals into played guide rows. A derived trigger looks the row up in its map and calls
 * play, which tests the row's condition, creates its scenario pipeline and starts it, at once or
 * when a WaitforWatcher sees an awaited window. The pipeline's end comes back through endHandler
 * to end, which reports the step to the manager and lets the pipeline go. A trigger holds one
 * pipeline at a time, and _step names the row that its reports are about.
 */
#include "guide/newbie/GuideTriggers.h"

#include "core/Debugger.h"
#include "engine/inject/InjectionBinder.h"
#include "guide/newbie/GuideOverlay.h"
#include "guide/newbie/GuidePorts.h"
#include "guide/newbie/GuideSignals.h"
#include "guide/newbie/NewbieGuideManager.h"
#include "guide/scenarios/ScenarioPorts.h"
#include "guide/scenarios/ScenariosManager.h"
#include "guide/scenarios/StepInspectors.h"
#include "guide/scenarios/StepPipeline.h"
#include "player/account/UserData.h"
#include "player/city/ImperialCitySignals.h"
#include "startup/AppSignals.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/MenuSignal.h"
#include "ui/framework/Window.h"

#include <charconv>
#include <string_view>

namespace Vek::Module::NewbieGuide {
namespace {

// Guides 0 to 7 keep the overlay up after their end.
constexpr int kLastOverlayGuide = 7;
constexpr int kMainLoadingMenu = 21;

// Takes the text only as a whole: "12" gives 12, while "12a" and an empty text give 0.
int ToInt32(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

} // namespace

// ---- window wait ----

WaitforWatcher::WaitforWatcher(std::vector<int> menuTypes, std::function<void()> capture)
    : _menuTypes(std::move(menuTypes)), _captureAction(std::move(capture)) {
    listener_ = UI::MenuSignal::menuOpenFinishSignal.Add([this](int menuId) {
        UI::MenuManager* menus = UI::MenuManager::instance;
        UI::Window* window = menus ? menus->GetWindow(menuId) : nullptr;
        if (!window) return;
        // Fire empties _menuTypes, the list being walked, so the loop must return straight after
        // it.
        for (const int menu : _menuTypes)
            if (window->MenuId() == menu) return Fire();
    });
}

WaitforWatcher::~WaitforWatcher() {
    if (listener_) UI::MenuSignal::menuOpenFinishSignal.Remove(listener_);
}

// Covers windows that opened before the listener was added. It is separate from the constructor so
// that the owner has stored the watcher before the action can run.
void WaitforWatcher::Begin() {
    for (const int menu : _menuTypes)
        if (Scenarios::OpenedWindow(menu)) return Fire();
}

void WaitforWatcher::Fire() {
    if (listener_) UI::MenuSignal::menuOpenFinishSignal.Remove(listener_);
    listener_ = 0;
    _menuTypes.clear();
    // Moved to a local because the action may lead to Detach, which destroys this watcher; nothing
    // of the watcher is touched after the call.
    std::function<void()> capture = std::move(_captureAction);
    _captureAction = nullptr;
    if (capture) capture();
}

// ---- base ----

TriggerBase::TriggerBase(NewbieGuideManager& manager, Engine::InjectionBinder* binder)
    : _manager(manager), binder_(binder) {
    if (binder)
        subscriptions_.Follow(binder->GetOrBindSingle<Core::BattleStateChange>(),
                              [this] { battleStateChange(); });
}

TriggerBase::~TriggerBase() {
    Detach();
    subscriptions_.Clear();
}

void TriggerBase::play(const NewbieGuideConfig& row) {
    // Set first, because keyHandler and end report whatever _step holds.
    _step = row.id;
    const std::string index = std::to_string(row.id);
    if (const auto& analytic = GuidePorts::Current().startLevelAnalytic)
        analytic(row.name.empty() ? index : row.name, index);
    // A row whose condition fails is reported as finished without playing, so it does not hold up
    // the guides after it.
    if (!check(row)) {
        end();
        return;
    }
    // A second row while one is held: the first is let go, so its end can no longer
    // report the second row as finished.
    Detach();
    Scenarios::ScenariosManager* scenarios = Scenarios::ScenariosManager::instance;
    auto pipeline = Scenarios::ScenariosManager::createPipeline(row.ScenariosId);
    if (pipeline) {
        _pipeline = pipeline;
        keyId_ = pipeline->KeyFrame.Add([this] { keyHandler(); });
        endId_ = pipeline->EndHandler.Add([this](Scenarios::StepPipeline& ended) { endHandler(ended); });
        // During a battle the overlay stays as it is; battleStateChange raises it when the battle
        // is being left.
        if (!GuidePorts::Current().isInBattle()) GuideOverlay::Show(true);
    } else {
        Core::Debugger::LogWarning("not find Scenario where id =  " + std::to_string(row.ScenariosId));
    }
    if (!scenarios) return;
    if (!row.waitforOpens.empty()) {
        // The wait can outlast the trigger, so the action checks life_ first; it holds the
        // pipeline itself by shared pointer.
        std::weak_ptr<int> alive = life_;
        waitfor_ = std::make_unique<WaitforWatcher>(row.waitforOpens, [alive, pipeline] {
            if (alive.lock() && Scenarios::ScenariosManager::instance)
                Scenarios::ScenariosManager::instance->Play(pipeline);
        });
        waitfor_->Begin();
    } else {
        scenarios->Play(pipeline);
    }
}

bool TriggerBase::check(const NewbieGuideConfig& row) const {
    Scenarios::ScenarioPorts& ports = Scenarios::ScenarioPorts::Current();
    switch (row.checkType) {
        case CheckType::Hero:
            // With "3" the row plays for up to two fighting heroes and is skipped from three on.
            return ports.fightingHeroes() < ToInt32(row.checkOpt);
        case CheckType::ImperialCityBuild: {
            // Every listed structure must be collectable: "3|7" tests 3, cuts two characters, then
            // tests 7 and, finding no further bar, passes.
            std::string_view ids = row.checkOpt;
            while (true) {
                const auto bar = ids.find('|');
                if (!ports.structureCanCollect(ToInt32(ids.substr(0, bar)))) return false;
                if (bar == std::string_view::npos) return true;
                ids.remove_prefix(bar + 1);
            }
        }
        case CheckType::ImperialCityBuildLevel:
            return ports.mainPalaceLevel() < ToInt32(row.checkOpt);
        case CheckType::None:
            break;
    }
    return true;
}

void TriggerBase::keyHandler() { _manager.savePersist(_step); }

// The scenario is closed before end, whose Detach gives up this trigger's hold on the pipeline.
void TriggerBase::endHandler(Scenarios::StepPipeline& pipeline) {
    if (Scenarios::ScenariosManager* scenarios = Scenarios::ScenariosManager::instance)
        scenarios->End(pipeline);
    end();
}

void TriggerBase::end() {
    _manager.playerGuideStep(_step);
    if (_step > kLastOverlayGuide) GuideOverlay::Show(false);
    Detach();
}

// Also drops a pending window wait, so a row that was let go cannot start later. With nothing held
// it changes nothing, so repeated calls are fine.
void TriggerBase::Detach() {
    if (_pipeline) {
        _pipeline->KeyFrame.Remove(keyId_);
        _pipeline->EndHandler.Remove(endId_);
    }
    keyId_ = endId_ = 0;
    _pipeline = nullptr;
    waitfor_.reset();
}

void TriggerBase::battleStateChange() {
    if (_pipeline && GuidePorts::Current().battleLeaving()) GuideOverlay::Show(true);
}

// Leaves subscriptions_ in place: the trigger still hears its signals, and works again once its
// maps are refilled.
void TriggerBase::Clean() {
    _step = -2;
    GuideOverlay::Show(false);
    Detach();
}

// ---- guide step ----

GuideStepTrigger::GuideStepTrigger(NewbieGuideManager& manager, Engine::InjectionBinder* binder)
    : TriggerBase(manager, binder) {
    subscriptions_.Follow(NewbieGuideManager::GuideStepChange(), [this](int step) { onHandler(step); });
}

void GuideStepTrigger::onHandler(int step) {
    const auto it = stepDict.find(step);
    // Old news is ignored. If the row under 4 has id 5, _step becomes 5: a second 4 is dropped,
    // while 5 itself may still start the row under 5.
    if (it == stepDict.end() || step < _step) return;
    // A copy, so the row stays valid if stepDict is cleared while it is being started.
    const NewbieGuideConfig row = it->second;
    // Zero is a battle index like any other; only a negative value means a scenario row.
    if (row.battleDataId < 0)
        play(row);
    else
        onBatttleHandler(row);
    // The battle branch does not go through play, so its step is recorded here.
    _step = row.id;
}

// Reports the step only when the battle exits uncancelled; a cancelled one leaves it unreported.
void GuideStepTrigger::onBatttleHandler(const NewbieGuideConfig& row) {
    const int sex = _manager.userData ? static_cast<int>(_manager.userData->Account.sex) : 0;
    NewbieGuideManager* manager = &_manager;
    const int id = row.id;
    // The exit may come after the trigger has gone, so the callback captures the manager and id
    // instead of this, and tests life_ before using them.
    std::weak_ptr<int> alive = life_;
    const bool found =
        GuidePorts::Current().startGuideBattle(row.battleDataId, sex, [alive, manager, id](bool cancelled) {
            if (!alive.lock() || cancelled) return;
            manager->playerGuideStep(id);
            GuideOverlay::Show(true);
            if (UI::MenuManager* menus = UI::MenuManager::instance)
                menus->OpenMenu(UI::MenuManager::kImperialCity);
        });
    if (found) return;
    Core::Debugger::LogError("not find battleData in newbiguid where newbieGuideId = " + std::to_string(id));
    // A missing battle still counts as done, or the guide would stay at this step.
    _manager.playerGuideStep(id);
    if (UI::MenuManager* menus = UI::MenuManager::instance) {
        menus->CloseMenu(kMainLoadingMenu);
        // The start commands left the home city to this battle: without it a new
        // player would be left with no screen at all.
        menus->OpenMenu(UI::MenuManager::kImperialCity);
    }
}

void GuideStepTrigger::Clean() {
    TriggerBase::Clean();
    stepDict.clear();
    // Replaces the base's -2.
    _step = -1;
}

// ---- campaign level ----

DungeonOpenTrigger::DungeonOpenTrigger(NewbieGuideManager& manager, Engine::InjectionBinder* binder)
    : TriggerBase(manager, binder) {
    if (binder)
        subscriptions_.Follow(binder->GetOrBindSingle<ImperialCity::DungeonLevelPassSignal>(),
                              [this](std::int32_t level) { onHandler(level); });
    subscriptions_.Follow(NewbieGuideManager::GuideStepChange(), [this](int step) { onHandler2(step); });
}

// The row is passed as a copy, which outlives its map entry should Clean empty the map meanwhile.
void DungeonOpenTrigger::onHandler(int levelId) {
    const auto it = dungeonDict.find(levelId);
    if (it != dungeonDict.end()) play(NewbieGuideConfig(it->second));
}

// Serves a level passed before its guide's turn came: when step 14 is reported, the row under 15
// plays if its level is already passed.
void DungeonOpenTrigger::onHandler2(int step) {
    const auto it = dungeonDict2.find(step + 1);
    if (it != dungeonDict2.end() && GuidePorts::Current().dungeonLevelPassed(it->second.triggerId))
        play(NewbieGuideConfig(it->second));
}

void DungeonOpenTrigger::Clean() {
    TriggerBase::Clean();
    dungeonDict.clear();
    dungeonDict2.clear();
}

// ---- campaign chapter ----

DungeonChapterOpenTrigger::DungeonChapterOpenTrigger(NewbieGuideManager& manager,
                                                     Engine::InjectionBinder* binder)
    : TriggerBase(manager, binder) {
    if (binder)
        subscriptions_.Follow(binder->GetOrBindSingle<Core::DungeonChapterPassDeferSignal>(),
                              [this](int chapter, int grade) { onHandler(chapter, grade); });
    subscriptions_.Follow(NewbieGuideManager::GuideStepChange(), [this](int step) { onHandler2(step); });
}

void DungeonChapterOpenTrigger::onHandler(int chapterId, int grade) {
    // Chapter and grade share one key: chapter 12 at grade 2 is 12 + 2 * 10000 = 20012. Chapter
    // ids must stay below fix, or they would run into the grade.
    const auto it = dungeonDict.find(chapterId + grade * fix);
    if (it != dungeonDict.end()) play(NewbieGuideConfig(it->second));
}

void DungeonChapterOpenTrigger::onHandler2(int step) {
    const auto it = dungeonDict2.find(step + 1);
    if (it == dungeonDict2.end()) return;
    const int key = it->second.triggerId;
    // Undoes the packing, which triggerId shares: 20012 % 10000 is chapter 12 and 20012 / 10000 is
    // grade 2.
    if (GuidePorts::Current().dungeonChapterPassed(key % fix, key / fix)) play(NewbieGuideConfig(it->second));
}

void DungeonChapterOpenTrigger::Clean() {
    TriggerBase::Clean();
    dungeonDict.clear();
    dungeonDict2.clear();
}

} // namespace Vek::Module::NewbieGuide
