/*
 * Holds a scenario's state and step lookup; reaching End runs the end callback first and then the
 * actions queued through OnEnd.
 */
#include "guide/scenarios/ScenarioVO.h"

namespace Vek::Module::Scenarios {

void ScenarioVO::state(PipelineState value) {
    _state = value;
    if (value != PipelineState::End) return;
    if (end) end();
    // The windows' clean-ups run once.
    std::vector<std::function<void()>> actions;
    // An action that calls OnEnd adds to the emptied member, not to the vector being walked.
    actions.swap(endActions_);
    for (const auto& action : actions) action();
}

IStep* ScenarioVO::FindStep(int uuid) const {
    for (const StepPtr& step : stepList)
        if (step->uuid == uuid) return step.get();
    return nullptr;
}

bool ScenarioVO::BindView(int uuid, UI::IQuideView& view) {
    auto* quide = dynamic_cast<QuideVO*>(FindStep(uuid));
    // An unknown uuid and a step of another kind both end here, since casting null gives null.
    if (!quide) return false;
    quide->view = &view;
    return true;
}

void ScenarioVO::OnEnd(std::function<void()> action) {
    if (action) endActions_.push_back(std::move(action));
}

} // namespace Vek::Module::Scenarios
