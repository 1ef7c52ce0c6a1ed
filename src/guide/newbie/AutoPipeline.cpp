/*
 * Runs an automatic guide as a small state machine driven by signals, and holds the pointer and
 * mask the player touches. Play and reCheck test readiness, playNext picks a step and waits out
 * its delay, and showStep hands the data to the step's window before playing the view bound to it.
 * A click travels back from mask to pointer to the static finish signal, which stepFinish turns
 * into the next playNext. Finish and break signals are shared between pipelines, so their handlers
 * must cope with news from another guide.
 */
#include "guide/newbie/AutoPipeline.h"

#include "core/CallUtil.h"
#include "core/Debugger.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UITweener.h"
#include "guide/newbie/NewbieGuideManager.h"
#include "guide/scenarios/ScenariosStateChange.h"
#include "guide/scenarios/StepInspectors.h"
#include "player/account/UserSignals.h"
#include "player/city/ImperialCitySignals.h"
#include "ui/framework/MenuSignal.h"
#include "ui/framework/Window.h"
#include "ui/template/TemplateComponents.h"

#include <charconv>

namespace Vek::Module::NewbieGuide {

// ---- data ----

AutoGuideData::AutoGuideData(AutoGuideConfig row) : config(std::move(row)) {
    // Reads config, since row has been moved from. The steps must not be added to later:
    // _currentStep points into this vector.
    for (const AutoGuideItemConfig& item : config.items)
        steps.push_back(AutoGuideStep{item, nullptr, nullptr});
}

AutoGuideStep* AutoGuideData::FindStep(int uuid) {
    for (AutoGuideStep& step : steps)
        if (step.id() == uuid) return &step;
    return nullptr;
}

// Keeps the view twice: the plain interface pointer, and a reference to its component by which
// View() answers null once the component is gone. An unknown id binds nothing and gives false.
bool AutoGuideData::BindView(int uuid, UI::IAutoGuideView& view) {
    AutoGuideStep* step = FindStep(uuid);
    if (!step) return false;
    step->view = &view;
    step->viewLife = &view.AsComponent();
    return true;
}

// ---- pipeline ----

std::shared_ptr<AutoPipeline> AutoPipeline::CreateInstance(const AutoGuideConfig& row,
                                                           NewbieGuideManager& manager) {
    return std::make_shared<AutoPipeline>(row, manager);
}

AutoPipeline::AutoPipeline(const AutoGuideConfig& row, NewbieGuideManager& manager)
    : id(row.id), _vo(row), _guideManager(manager) {
    subscriptions_.Follow(NewbieGuideManager::AutoNewbieGuideStepFinish(),
                          [this](int item) { stepFinish(item); });
    subscriptions_.Follow(NewbieGuideManager::AutoNewbieGuideStepBreak(), [this] { stepBreak(); });
    // The removal needs only the listener's id, so the second lambda does not capture this.
    const int openId = UI::MenuSignal::menuOpenFinishSignal.Add([this](int menuId) { windowOpen(menuId); });
    subscriptions_.Add([openId] { UI::MenuSignal::menuOpenFinishSignal.Remove(openId); });
    // Readiness changes with the scenario player, the heroes, the lord's level and the campaign.
    const auto recheck = [this](auto&&...) { reCheck(); };
    // The hook is looked at once, here: a signal set later is not followed by this pipeline.
    if (AutoGuideFacts::heroStateChange) subscriptions_.Follow(*AutoGuideFacts::heroStateChange, recheck);
    if (Engine::InjectionBinder* binder = manager.binder) {
        subscriptions_.Follow(binder->GetOrBindSingle<Core::ScenariosStateChange>(), recheck);
        subscriptions_.Follow(binder->GetOrBindSingle<ImperialCity::DungeonLevelPassSignal>(), recheck);
        subscriptions_.Follow(binder->GetOrBindSingle<Core::UserLevelChangeSignal>(), recheck);
    }
}

AutoPipeline::~AutoPipeline() { Clean(); }

// An unset scenarioIdle hook does not hold the guide back, but an unset menuOpen hook does, as
// does an unset hero hook for a rebirth guide.
bool AutoPipeline::check() const {
    if (_guideManager.isFinish(id)) return false;
    if (AutoGuideFacts::scenarioIdle && !AutoGuideFacts::scenarioIdle()) return false;
    if (!AutoGuideFacts::menuOpen || !AutoGuideFacts::menuOpen(_vo.config.functionOfOpen)) return false;
    if (_vo.config.trigger == AutoGuideTriggerType::HeroRebirth)
        return AutoGuideFacts::hasRestingStarredHero && AutoGuideFacts::hasRestingStarredHero();
    return true;
}

void AutoPipeline::Play() {
    if (check())
        playNext();
    else
        _state = AutoGuideState::Sleep;
}

// Starts again at the first step however far the guide had come. Failing the test ends in state
// None through Stop, where Play would leave Sleep.
void AutoPipeline::reCheck() {
    if (!check()) {
        Stop();
        return;
    }
    _index = 0;
    playNext();
}

// _index is always one past the current step. With two steps it goes 0 to 1 to 2 as they are
// taken, and the finish of the second finds 2 >= 2 and ends the guide. A guide without steps ends
// at once.
void AutoPipeline::playNext() {
    if (_index >= _vo.steps.size()) {
        end();
        return;
    }
    _currentStep = &_vo.steps[_index++];
    const float delay = _currentStep->config.time;
    if (delay > 0.f) {
        // timeId holds a single timer, so an earlier one is cancelled before its id is
        // overwritten.
        CancelDelay();
        timeId = Core::CallUtil::Instance().SetTimeOut([this] { playStep(); }, delay);
    } else {
        showStep();
    }
}

void AutoPipeline::playStep() {
    CancelDelay();
    showStep();
}

void AutoPipeline::showStep() {
    if (!_currentStep) return;
    // The window gets the data before View() is asked, because BindView on that data is what gives
    // the step its view. With no live view the state stays as it was, and windowOpen tries again
    // when the window opens.
    if (UI::Window* window = Scenarios::OpenedWindow(_currentStep->config.preMenuId))
        window->SetDataToAutoGuideView(&_vo);
    if (UI::IAutoGuideView* view = _currentStep->View()) {
        view->Play();
        _state = AutoGuideState::Run;
    }
}

// The window's opening cuts a running delay short; otherwise the timer would show the same step a
// second time.
void AutoPipeline::windowOpen(int menuId) {
    if (!_currentStep || menuId != _currentStep->config.preMenuId) return;
    CancelDelay();
    showStep();
}

// Finishes of other guides' items, and of steps already left behind, are dropped by the id test.
void AutoPipeline::stepFinish(int itemId) {
    if (_currentStep && _currentStep->id() == itemId) playNext();
}

// Break carries no item id, so it restarts this pipeline whichever pointer vanished. The state
// turns to Sleep if check fails, or to Run once a pointer is shown.
void AutoPipeline::stepBreak() {
    _state = AutoGuideState::Break;
    _index = 0;
    Play();
}

void AutoPipeline::end() {
    _guideManager.playerGuideStep(NewbieGuideManager::autoGuideFix + id);
    Clean();
    _state = AutoGuideState::None;
}

// Keeps the subscriptions, unlike Clean, so a later reCheck can start the guide again. The view is
// ended rather than just hidden, which keeps its OnDisable from raising a break.
void AutoPipeline::Stop() {
    if (_currentStep)
        if (UI::IAutoGuideView* view = _currentStep->View()) view->End();
    CancelDelay();
    _index = 0;
    _state = AutoGuideState::None;
    _currentStep = nullptr;
}

void AutoPipeline::CancelDelay() {
    if (timeId != 0) Core::CallUtil::Instance().ClearTimeOut(timeId);
    timeId = 0;
}

// Listeners and timer capture a bare this, so both must be gone before the pipeline is; the
// destructor relies on this.
void AutoPipeline::Clean() {
    subscriptions_.Clear();
    CancelDelay();
}

// ---- pointer view ----

std::pair<int, int> AutoGuideView::Named() const {
    // Parsed once and kept, so renaming the object later has no effect.
    if (named_) return *named_;
    constexpr std::string_view kPrefix = "AutoGuide_";
    Engine::GameObject* self = GetGameObject();
    const std::string_view name = self ? std::string_view(self->Name()) : std::string_view();
    const auto read = [](std::string_view text, int& out) {
        // Digits must fill the whole part: "12a" is refused.
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        return ec == std::errc() && end == text.data() + text.size();
    };
    std::pair<int, int> found{0, 0};
    // For "AutoGuide_1001_12" the prefix is 10 long and the last bar is at 14, giving 1001 and 12.
    // In "AutoGuide_5" the last bar is at 9, inside the prefix, and must be refused before the
    // subtraction below wraps around. "AutoGuide_5_x" warns but keeps {5, 0}.
    const auto bar = name.rfind('_');
    if (self && (!name.starts_with(kPrefix) || bar == std::string_view::npos || bar < kPrefix.size() ||
                 !read(name.substr(kPrefix.size(), bar - kPrefix.size()), found.first) ||
                 !read(name.substr(bar + 1), found.second)))
        Core::Debugger::LogWarning("AutoGuideView: \"" + std::string(name) +
                                   "\" does not name its step (AutoGuide_<step>_<varId>)");
    named_ = found;
    return found;
}

void AutoGuideView::Play() {
    Engine::GameObject* self = GetGameObject();
    if (!self) return;
    // Cleared on each play, so a pointer that was ended before can end, or break, again.
    _isEnd = false;
    if (varId() == kNostalgicVarId && step() == kNostalgicStep && AutoGuideFacts::isNostalgic &&
        AutoGuideFacts::isNostalgic())
        self->SetLocalPosition(kNostalgicPlace);
    if (Engine::GameObject* helper = self->FindChild("Helper")) {
        // The rest place is taken only the first time: on a replay Helper may be in mid-swing, and
        // measuring from there would let it drift by up to 20 units each time.
        if (!rested_) {
            v = helper->LocalPosition();
            rested_ = true;
        }
        helper->SetLocalPosition(v);
        Engine::Vector3 to = v;
        (animationIsV ? to.y : to.x) += 20.f;
        if (auto* tween = Engine::TweenPosition::Begin(helper, 0.5f, to))
            tween->style = Engine::UITweener::Style::PingPong;
    }
    if (!self->ActiveSelf()) self->SetActive(true);
}

void AutoGuideView::End() {
    if (_isEnd) return;
    // Set before the object is deactivated, since OnDisable runs from that and would take the
    // hiding for a break.
    _isEnd = true;
    Engine::GameObject* self = GetGameObject();
    if (!self) return;
    self->SetActive(false);
    if (needDestroy) Engine::Object::Destroy(self);
}

void AutoGuideView::OnDisable() {
    // Vanished before its click (its window closed): every automatic guide starts over.
    if (!_isEnd && !quitting_) NewbieGuideManager::AutoNewbieGuideStepBreak().Dispatch();
}

// Ends first, so the next step starts with this pointer already hidden.
void AutoGuideView::OnClick() {
    End();
    NewbieGuideManager::AutoNewbieGuideStepFinish().Dispatch(step());
}

// ---- mask ----

void AutoGuideMask::Awake() {
    Engine::GameObject* self = GetGameObject();
    // A view set beforehand is kept; the search starts at the parent, above the mask's own object.
    if (!view.Get())
        if (Engine::GameObject* above = self->Parent()) view = above->GetComponentInParent<AutoGuideView>();
    Engine::UIEventListener::Get(self)->onClick = {[this](Engine::GameObject*) {
                                                       Click(Engine::UICamera::lastEventPosition(),
                                                             Engine::Time::RealtimeSinceStartup());
                                                   },
                                                   this, "OnClick"};
}

// Accepts one touch a second, counted from the last accepted one: of touches at 10.0, 10.6 and
// 11.0 the middle one is dropped. The far negative start of _time lets the first through.
void AutoGuideMask::Click(Engine::Vector2 screen, double now) {
    if (now - _time < 1.0) return;
    _time = now;
    const std::vector<Engine::GameObject*> hits = Engine::UICamera::RaycastAll(screen);
    for (auto it = hits.rbegin(); it != hits.rend(); ++it) {
        Engine::GameObject* hit = *it;
        if (!hit->ActiveInHierarchy() || !hit->GetComponent<UI::AutoGuideObj>()) continue;
        // The pointer ends before the element hears its click: should that click close the window,
        // OnDisable finds _isEnd set and the guide does not start over.
        if (AutoGuideView* shown = view.Get()) shown->OnClick();
        hit->BroadcastMessage("OnPress", true);
        hit->BroadcastMessage("OnPress", false);
        hit->BroadcastMessage("OnClick");
        return;
    }
}

void RegisterAutoGuideTemplateComponents() {
    UI::RegisterTemplateComponent<AutoGuideView>("Vek.Module.NewbieGuide.AutoGuideView");
    UI::RegisterTemplateComponent<AutoGuideMask>("Vek.Module.NewbieGuide.AutoGuideMask");
    UI::RegisterTemplateComponent<UI::AutoGuideObj>("Vek.Module.NewbieGuide.AutoGuideObj");
    UI::RegisterTemplateComponent<UI::AutoGuideContainer>("Vek.Module.NewbieGuide.AutoGuideContainer");
}

} // namespace Vek::Module::NewbieGuide
