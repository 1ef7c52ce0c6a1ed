#pragma once
// One parsed scenario: its steps in item order and the state of its parse and play.
// Windows bind their highlight views to its panel-guide steps by uuid.

#include "guide/data/GuideData.h"
#include "guide/scenarios/ScenarioSteps.h"
#include "ui/framework/GuideHooks.h"

#include <functional>
#include <vector>

namespace Vek::Module::Scenarios {

enum class PipelineState { Config = 0, Parsing = 1, Idle = 2, Start = 3, Pause = 4, End = 5 };

class ScenarioVO final : public UI::IGuideScenario {
public:
    explicit ScenarioVO(ScenarioConfig config) : _config(std::move(config)) {}

    int counter = 0;
    std::vector<StepPtr> stepList;
    // Runs when the state becomes End.
    std::function<void()> end;

    PipelineState state() const { return _state; }
    void state(PipelineState value);
    const ScenarioConfig& config() const { return _config; }

    // The first step of that uuid, or null.
    IStep* FindStep(int uuid) const;

    // IGuideScenario
    bool BindView(int uuid, UI::IQuideView& view) override;
    void OnEnd(std::function<void()> action) override;

private:
    PipelineState _state = PipelineState::Config;
    ScenarioConfig _config;
    std::vector<std::function<void()>> endActions_;
};

} // namespace Vek::Module::Scenarios
