/*
 * Shows a scenario step on screen and reports its end through a callback. PlayerHandler picks the
 * player for the step's kind, hands step and callback on, and remembers that player so that Stop
 * reaches it. The dialogue and panel players hook a click on a target object; the click takes the
 * stored callback out before calling it, so one showing ends once. Windows may answer late or
 * vanish, so they are held through references tested before use.
 */
#include "guide/scenarios/StepPlayers.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "guide/scenarios/ScenarioPorts.h"
#include "ui/framework/GuideHooks.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/Window.h"

#include <any>
#include <cmath>
#include <utility>

namespace Vek::Module::Scenarios {

// Does nothing for a missing item, a menu id of 0 or no menu manager. Non-empty parameters travel
// as the single element of the argument list.
void OpenForcedMenu(const ScenarioItemConfig* item) {
    UI::MenuManager* menus = UI::MenuManager::instance;
    if (!item || item->forceOpenMenu == 0 || !menus) return;
    if (item->forceParameters.empty())
        menus->OpenMenu(item->forceOpenMenu);
    else
        menus->OpenMenu(item->forceOpenMenu, std::make_shared<std::vector<std::any>>(
                                                 std::vector<std::any>{item->forceParameters}));
}

// ---- dialogue ----

PlayDialogueHandler::~PlayDialogueHandler() { Unhook(); }

// The raw view pointer counts as valid only while windowLife_ still yields the window, so the
// other methods read it through here.
IDialogueView* PlayDialogueHandler::View() const { return windowLife_.Get() ? dialogueView : nullptr; }

void PlayDialogueHandler::Unhook() {
    if (IDialogueView* view = View())
        if (UI::ScenarioObject* target = view->sObject()) target->OnClickHandler.Remove(clickId_);
    clickId_ = 0;
}

void PlayDialogueHandler::Show(UI::Window& window, const DialogueVO& step) {
    // A cross cast: a window that does not also implement IDialogueView is logged and gets no
    // step.
    dialogueView = dynamic_cast<IDialogueView*>(&window);
    windowLife_ = dialogueView ? &window : nullptr;
    IDialogueView* view = View();
    if (!view) {
        Core::Debugger::LogError("the window of menu 60 is no dialogue view");
        return;
    }
    view->SetData(step);
    UI::ScenarioObject* target = view->sObject();
    if (!target) return;
    target->index = step.id;
    // Two quick Plays can bring two window answers; dropping the earlier handler keeps one click
    // from firing twice.
    Unhook();
    if (_endAction) clickId_ = target->OnClickHandler.Add([this](int index) { onClick(index); });
}

IPlayer* PlayDialogueHandler::Play(IStep& step, EndCallback end) {
    auto* dialogue = dynamic_cast<DialogueVO*>(&step);
    UI::MenuManager* menus = UI::MenuManager::instance;
    if (!dialogue || !menus) return this;
    // The second dialogue reuses the open window and replaces the end callback.
    Unhook();
    _endAction = std::move(end);
    std::weak_ptr<int> alive = life_;
    // The window may open after this call has returned, so the callback holds a copy of the step
    // and tests alive before it touches this.
    menus->OpenMenu(kMenuId, [this, alive, copy = *dialogue](UI::Window& window) {
        if (alive.lock()) Show(window, copy);
    });
    return this;
}

void PlayDialogueHandler::onClick(int index) {
    IDialogueView* view = View();
    if (!view) return;
    Unhook();
    if (!_endAction) return;
    // Taken out before the animation starts, so a dialogue played meanwhile can store its own
    // callback without the two mixing.
    EndCallback end = std::move(_endAction);
    _endAction = nullptr;
    view->PlayHideAnimation([end, index] { end(index); });
}

void PlayDialogueHandler::Stop(IStep& step) {
    if (step.scenarioType() != ScenarioType::Dialogue) return;
    if (UI::MenuManager* menus = UI::MenuManager::instance) menus->CloseMenu(kMenuId);
}

void PlayDialogueHandler::Clean() {
    Unhook();
    dialogueView = nullptr;
    windowLife_ = nullptr;
    _endAction = nullptr;
}

// ---- panel guide ----

IPlayer* PlayQuideHandler::Play(IStep& step, EndCallback end) {
    auto* quide = dynamic_cast<QuideVO*>(&step);
    if (!quide) return this;
    UI::IQuideView* view = quide->view.Get();
    if (!view) {
        Core::Debugger::LogError("quide.view==null step.id = " + std::to_string(step.id));
        // With no view there is nothing to click, so the step ends at once and the scenario does
        // not wait on it.
        if (end) end(step.id);
        return this;
    }
    UI::ScenarioObject* target = view->sObject();
    if (!target) {
        Core::Debugger::LogError("quide.view.sObject==null step.id = " + std::to_string(step.id));
        if (end) end(step.id);
        return this;
    }
    if (quide->unhookTarget) quide->unhookTarget();
    const ScenarioItemConfig* item = step.config;
    Engine::Ref<UI::ScenarioObject> targetRef = target;
    // An id is known only after Add returns, yet the handler needs it to remove itself; hence the
    // shared integers.
    auto clickId = std::make_shared<int>(0);
    auto pressId = std::make_shared<int>(0);
    auto pending = std::make_shared<EndCallback>(std::move(end));
    UI::GuideViewRef viewRef = view;
    *clickId = target->OnClickHandler.Add([viewRef, targetRef, clickId, pending, item](int index) {
        if (UI::IQuideView* shown = viewRef.Get()) shown->End();
        if (*pending) {
            // Emptied before the call, because end may lead to Stop, whose unhookTarget shares
            // pending.
            EndCallback call = std::move(*pending);
            *pending = nullptr;
            call(index);
        }
        if (UI::ScenarioObject* clicked = targetRef.Get()) clicked->OnClickHandler.Remove(*clickId);
        OpenForcedMenu(item);
    });
    // For this check type the press itself goes back to the city, one time, as the handler removes
    // itself first.
    if (item && item->checkType == CheckType::BackToImperialCity) {
        *pressId = target->OnMouseDownHandler.Add([targetRef, pressId] {
            if (UI::ScenarioObject* pressed = targetRef.Get()) pressed->OnMouseDownHandler.Remove(*pressId);
            if (UI::MenuManager* menus = UI::MenuManager::instance) menus->BackToImperialCity();
        });
    }
    // Stop runs this to withdraw the step: with pending emptied, a late click cannot end it.
    quide->unhookTarget = [targetRef, clickId, pressId, pending] {
        *pending = nullptr;
        if (UI::ScenarioObject* shown = targetRef.Get()) {
            shown->OnClickHandler.Remove(*clickId);
            shown->OnMouseDownHandler.Remove(*pressId);
        }
    };
    view->StepIndex(step.id);
    view->Play();
    return this;
}

void PlayQuideHandler::Stop(IStep& step) {
    auto* quide = dynamic_cast<QuideVO*>(&step);
    if (!quide) return;
    if (quide->unhookTarget) std::exchange(quide->unhookTarget, nullptr)();
    if (UI::IQuideView* view = quide->view.Get()) view->End();
}

// ---- open menu ----

IPlayer* PlayOpenMenuHandler::Play(IStep& step, EndCallback) {
    auto* open = dynamic_cast<MenuIdVo*>(&step);
    UI::MenuManager* menus = UI::MenuManager::instance;
    if (!open || !menus) return this;
    const int menuId = static_cast<int>(std::trunc(open->menuId));
    if (menuId == UI::MenuManager::kMainUI || menuId == UI::MenuManager::kImperialCity)
        menus->BackToImperialCity();
    else
        menus->OpenMenu(menuId);
    // Opened right away, because this player drops the end callback and waits for no click.
    OpenForcedMenu(step.config);
    return this;
}

// ---- all kinds ----

PlayerHandler::PlayerHandler(std::shared_ptr<PlayDialogueHandler> dialogue,
                             std::shared_ptr<PlayQuideHandler> quide)
    : dialogueHandler(std::move(dialogue)), quideHandler(std::move(quide)) {
    // The map holds plain pointers; the shared_ptr members keep the players alive. menuHandler is
    // already built here by its default initializer.
    itemDict[ScenarioType::Dialogue] = dialogueHandler.get();
    itemDict[ScenarioType::PanelGuide] = quideHandler.get();
    itemDict[ScenarioType::OpenMenu] = menuHandler.get();
}

IPlayer* PlayerHandler::Play(IStep& step, EndCallback end) {
    const auto it = itemDict.find(step.scenarioType());
    // A kind with no player is ignored: end is not called, and the player of the previous step
    // stays current.
    if (it == itemDict.end()) return this;
    _currentPlayer = it->second->Play(step, std::move(end));
    if (!step.audioClipKey().empty()) ScenarioPorts::Current().playConflictAudio(step.audioClipKey());
    return this;
}

void PlayerHandler::Stop(IStep& step) {
    if (_currentPlayer) _currentPlayer->Stop(step);
    _currentPlayer = nullptr;
}

ScenarioPorts& ScenarioPorts::Current() {
    static ScenarioPorts ports;
    return ports;
}

} // namespace Vek::Module::Scenarios
