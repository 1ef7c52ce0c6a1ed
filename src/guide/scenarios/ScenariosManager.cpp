/*
 * Builds pipelines from the scenario data, keeps one as current and publishes each state it sets
 * through the signal. Play, Pause, Resume and End work on the same _state, _oldState and
 * _pipeLine, where _oldState is what a resume returns to. Single battle steps bypass pipelines:
 * they are looked up in itemDict by uuid and go to the shared player, after a delay if they have
 * one. Initialize creates the player and parser that both paths need.
 */
#include "guide/scenarios/ScenariosManager.h"

#include "core/CallUtil.h"
#include "core/Debugger.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/inject/Injector.h"
#include "guide/data/DataManager.h"
#include "guide/scenarios/ScenariosStateChange.h"
#include "guide/scenarios/StepParsers.h"
#include "guide/scenarios/StepPipeline.h"

namespace Vek::Module::Scenarios {

// A negative value turns into a huge index in the cast, so it gives "?" just like one past the
// last name.
const char* ScenarioStateName(ScenarioState state) {
    static constexpr const char* kNames[] = {"Idle", "Loading", "Parsing", "Start", "Pause", "End"};
    const auto index = static_cast<std::size_t>(state);
    return index < std::size(kNames) ? kNames[index] : "?";
}

ScenariosManager::ScenariosManager() = default;

ScenariosManager::~ScenariosManager() {
    // Another manager may have registered since; its entry must survive this destructor.
    if (instance == this) instance = nullptr;
}

void ScenariosManager::Inject(Engine::Injector& injector) {
    scenariosStateChange = injector.Binder().GetOrBindSingle<Core::ScenariosStateChange>();
}

void ScenariosManager::Initialize() {
    instance = this;
    player = std::make_shared<PlayerHandler>(std::make_shared<PlayDialogueHandler>(),
                                             std::make_shared<PlayQuideHandler>());
    parseHandler = std::make_shared<ParseHandler>(std::make_shared<PraseDialogueHandler>(),
                                                  std::make_shared<PraseQuideHandler>());
    // The battle items are copied, and emplace keeps the first of two items that share an id.
    const Core::DataManager* data = Core::DataManager::instance;
    if (data && data->scenariosData)
        for (const ScenarioConfig& scenario : data->scenariosData->configs)
            if (scenario.id == static_cast<int>(ScenarioId::Battle))
                for (const ScenarioItemConfig& item : scenario.items) itemDict.emplace(item.id, item);
    status_ = Core::InitState::Inited;
}

void ScenariosManager::Cleanup() {
    player.reset();
    parseHandler.reset();
    itemDict.clear();
    status_ = Core::InitState::None;
}

void ScenariosManager::Logout() {
    if (_pipeLine) _pipeLine->Clean();
    state(ScenarioState::Idle);
    _pipeLine = nullptr;
    if (player) player->Clean();
}

void ScenariosManager::state(ScenarioState value) {
    _state = value;
    Core::Debugger::Log(std::string("ScenariosManager ScenarioState = ") + ScenarioStateName(value));
    if (scenariosStateChange) scenariosStateChange->Dispatch(static_cast<int>(value));
}

std::shared_ptr<StepPipeline> ScenariosManager::createPipeline(int scenarioId) {
    const Core::DataManager* data = Core::DataManager::instance;
    if (!data || !data->scenariosData || !parseHandler || !player) return nullptr;
    for (const ScenarioConfig& scenario : data->scenariosData->configs)
        if (scenario.id == scenarioId) return StepPipeline::CreateInstance(scenario, *parseHandler, player);
    return nullptr;
}

std::shared_ptr<StepPipeline> ScenariosManager::Play(std::shared_ptr<StepPipeline> pipeline) {
    _pipeLine = pipeline;
    if (!pipeline) return nullptr;
    // During a pause the pipeline is only stored. _oldState becomes Start so that Resume publishes
    // Start, even if the pause began in Idle.
    if (_state == ScenarioState::Pause) {
        _oldState = ScenarioState::Start;
        return pipeline;
    }
    // Start is published before the pipeline runs because one without steps ends inside Play(); a
    // state set by its end handlers must stay the last one.
    state(ScenarioState::Start);
    pipeline->Play();
    return pipeline;
}

// Resets _oldState too, so a Resume that comes after the end finds no pause and still answers
// true.
void ScenariosManager::End(StepPipeline&) {
    _oldState = ScenarioState::Idle;
    state(ScenarioState::Idle);
    _pipeLine = nullptr;
}

// Answers true if nothing was playing: a pause from Idle gives true, one from Start gives false,
// and a repeated pause gives false.
bool ScenariosManager::Pause() {
    // A second pause would store Pause in _oldState, and Resume could then never leave it.
    if (_state == ScenarioState::Pause) return false;
    _oldState = _state;
    if (_pipeLine) _pipeLine->Stop();
    state(ScenarioState::Pause);
    return _oldState == ScenarioState::Idle;
}

bool ScenariosManager::Resume() {
    if (_state == ScenarioState::Pause) {
        // Restored before the pipeline moves on, since resuming can reach the scenario's end and
        // the state set there must not be overwritten.
        state(_oldState);
        // A pipeline that arrived during the pause has no current step: it starts at its first.
        if (_pipeLine) _pipeLine->Resume();
    }
    return _oldState == ScenarioState::Idle;
}

// The step's time is the wait before it plays; at 0 or less it plays within this call.
void ScenariosManager::PlayAfterDelay(StepPtr step, EndCallback callback) {
    const float delay = step->time();
    if (delay <= 0.f) {
        if (player) player->Play(*step, std::move(callback));
        return;
    }
    // Expires with the manager, so a timer that fires later does nothing. The player is static and
    // is tested separately, because Cleanup resets it.
    std::weak_ptr<int> alive = life_;
    Core::CallUtil::Instance().SetTimeOut(
        [alive, step, callback] {
            if (alive.lock() && player) player->Play(*step, callback);
        },
        delay);
}

void ScenariosManager::PlayDialogue(int uuid, EndCallback callback) {
    const auto it = itemDict.find(uuid);
    if (it == itemDict.end() || !parseHandler) {
        // The callback gets the uuid even on failure, so a caller waiting for this step can go on.
        if (callback) callback(uuid);
        Core::Debugger::LogError("not find uuid=" + std::to_string(uuid) + " Scenarios");
        return;
    }
    StepPtr step = parseHandler->parseItemHandler.Parse(it->second);
    if (!step) {
        if (callback) callback(uuid);
        return;
    }
    // Outside a pipeline the id carries the uuid instead of an index into a step list.
    step->id = uuid;
    PlayAfterDelay(std::move(step), std::move(callback));
}

void ScenariosManager::PlayQuide(int uuid, UI::IQuideView* target, EndCallback callback) {
    const auto it = itemDict.find(uuid);
    if (it == itemDict.end()) {
        if (callback) callback(uuid);
        Core::Debugger::LogError("not find uuid=" + std::to_string(uuid) + " Scenarios");
        return;
    }
    // Filled by hand, not parsed: the view comes straight from the caller, while config stays null
    // and preMenuId stays 0.
    auto step = std::make_shared<QuideVO>();
    step->view = target;
    step->audioClipKey(it->second.audioClipKey);
    step->id = uuid;
    step->uuid = uuid;
    step->time(it->second.time);
    PlayAfterDelay(std::move(step), std::move(callback));
}

} // namespace Vek::Module::Scenarios
