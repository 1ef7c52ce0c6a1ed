#pragma once
// The scenario player: parses scenarios into pipelines, keeps the playing one and
// publishes its state (Idle, Start, Pause); plays single steps of the battle
// scenario (1000) by uuid for the battle guide.

#include "core/Hook.h"
#include "core/IModel.h"
#include "engine/inject/Signal.h"
#include "guide/data/GuideData.h"
#include "guide/scenarios/StepPlayers.h"

#include <map>
#include <memory>

namespace Vek::Engine {
class Injector;
}

namespace Vek::Module::Scenarios {

class ParseHandler;
class StepPipeline;

enum class ScenarioState { Idle = 0, Loading = 1, Parsing = 2, Start = 3, Pause = 4, End = 5 };
const char* ScenarioStateName(ScenarioState state);

class ScenariosManager : public Core::IModel {
public:
    static inline Core::Hook<ScenariosManager*> instance{"ScenariosManager.instance"};
    static inline std::shared_ptr<PlayerHandler> player;
    static inline std::shared_ptr<ParseHandler> parseHandler;

    ScenariosManager();
    ~ScenariosManager() override;

    void Inject(Engine::Injector& injector);
    void Initialize() override;
    void Cleanup() override;
    void Logout() override;
    Core::InitState Status() const override { return status_; }

    // The scenario data's pipeline of that id; null without one (or without data).
    static std::shared_ptr<StepPipeline> createPipeline(int scenarioId);
    std::shared_ptr<StepPipeline> Play(std::shared_ptr<StepPipeline> pipeline);
    std::shared_ptr<StepPipeline> Play(int scenarioId) { return Play(createPipeline(scenarioId)); }
    void End(StepPipeline& pipeline);
    bool Pause();
    bool Resume();
    void PlayDialogue(int uuid, EndCallback callback);
    void PlayQuide(int uuid, UI::IQuideView* target, EndCallback callback);

    ScenarioState state() const { return _state; }
    void state(ScenarioState value);
    const std::shared_ptr<StepPipeline>& pipeLine() const { return _pipeLine; }

    // Dispatched on every change of the state.
    std::shared_ptr<Engine::Signal<int>> scenariosStateChange = std::make_shared<Engine::Signal<int>>();

private:
    void PlayAfterDelay(StepPtr step, EndCallback callback);

    ScenarioState _state = ScenarioState::Idle;
    std::map<int, ScenarioItemConfig> itemDict;
    Core::InitState status_ = Core::InitState::None;
    std::shared_ptr<StepPipeline> _pipeLine;
    ScenarioState _oldState = ScenarioState::Idle;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

} // namespace Vek::Module::Scenarios
