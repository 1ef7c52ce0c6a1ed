/*
 * Runs a scenario's steps in order. playNext picks a step and waits out its time, playStep checks
 * its condition and window, and play hands it to the player, whose callback leads through
 * onClickHandler back to playNext until end() runs. counter is the index of the step after
 * currentStep_. Timers and callbacks hold the pipeline weakly, so a shared_ptr must own it.
 */
#include "guide/scenarios/StepPipeline.h"

#include "core/CallUtil.h"
#include "core/Debugger.h"
#include "guide/scenarios/StepParsers.h"
#include "guide/scenarios/StepPlayers.h"
#include "ui/text/Localized.h"

namespace Vek::Module::Scenarios {
namespace {

// Text 390: the log line of a step skipped because its condition failed.
constexpr int kSkippedText = 390;

} // namespace

StepPipeline::StepPipeline(std::shared_ptr<ScenarioVO> vo, std::shared_ptr<IPlayer> player)
    : _vo(std::move(vo)), playerHandler(std::move(player)) {}

StepPipeline::~StepPipeline() {
    _inspectors.Clean();
    CancelDelay();
}

std::shared_ptr<StepPipeline> StepPipeline::CreateInstance(const ScenarioConfig& config,
                                                           IPraseHandler& parser,
                                                           std::shared_ptr<IPlayer> player) {
    auto vo = std::make_shared<ScenarioVO>(config);
    parser.Parse(*vo);
    auto pipeline = std::make_shared<StepPipeline>(std::move(vo), std::move(player));
    pipeline->id = config.id;
    return pipeline;
}

void StepPipeline::CancelDelay() {
    if (timeId != 0) Core::CallUtil::Instance().ClearTimeOut(timeId);
    timeId = 0;
}

void StepPipeline::Play() {
    _vo->counter = 0;
    _vo->state(PipelineState::Start);
    playNext();
}

void StepPipeline::playNext() {
    // While a delay runs, the next step is already chosen; going on would skip it.
    if (timeId != 0) return;
    Core::Debugger::Log("playNext===> timeId = " + std::to_string(timeId));
    if (_vo->counter >= static_cast<int>(_vo->stepList.size())) {
        end();
        return;
    }
    currentStep_ = _vo->stepList[static_cast<std::size_t>(_vo->counter++)];
    const float delay = currentStep_->time();
    Core::Debugger::Log("playNext===> time = " + std::to_string(delay));
    if (delay > 0.f) {
        std::weak_ptr<StepPipeline> weak = weak_from_this();
        StepPtr step = currentStep_;
        timeId = Core::CallUtil::Instance().SetTimeOut(
            [weak, step] {
                if (const auto self = weak.lock()) {
                    // Cleared before the step plays, since playNext refuses to advance while
                    // timeId is set.
                    self->timeId = 0;
                    self->playStep(step);
                }
            },
            delay);
    } else {
        playStep(currentStep_);
    }
}

void StepPipeline::playStep(const StepPtr& step) {
    if (!step) return;
    if (_stepInspectors.inspection(*step)) {
        std::weak_ptr<StepPipeline> weak = weak_from_this();
        // The continuation may run inside this call or much later, when the awaited window has
        // opened.
        _inspectors.inspection(
            *step,
            [weak, step] {
                if (const auto self = weak.lock()) self->play(step);
            },
            shared_from_this());
        return;
    }
    Core::Debugger::Log(Utils::Localized::Instance().Replace(kSkippedText) +
                        std::to_string(step->config ? step->config->id : step->uuid));
    // A skipped step counts as done; the next one goes through its own delay and checks.
    playNext();
}

void StepPipeline::play(const StepPtr& step) {
    Core::Debugger::Log("play===> step = " + std::to_string(step->id));
    std::weak_ptr<StepPipeline> weak = weak_from_this();
    playerHandler->Play(*step, [weak](int index) {
        if (const auto self = weak.lock()) self->onClickHandler(index);
    });
    if (step->config && step->config->isCoreStep) KeyFrame();
}

void StepPipeline::onClickHandler(int index) {
    // The index is the step's id, which the parser set to its place in stepList.
    if (index < 0 || index >= static_cast<int>(_vo->stepList.size())) return;
    const StepPtr& step = _vo->stepList[static_cast<std::size_t>(index)];
    // A callback from another step must not stop the one now showing.
    if (step == currentStep_) playerHandler->Stop(*step);
    playNext();
}

// currentStep_ and counter stay, so Resume can show the same step again.
void StepPipeline::Stop() {
    if (currentStep_) playerHandler->Stop(*currentStep_);
    CancelDelay();
}

// Repeats the step's checks but not its delay: a step with time 3 that was stopped while waiting
// plays without a new wait.
void StepPipeline::Resume() {
    if (currentStep_)
        playStep(currentStep_);
    else
        playNext();
}

void StepPipeline::end() {
    // The end callbacks may drop the last owner of this pipeline.
    const auto keep = shared_from_this();
    // The step is stopped before the windows' end actions run, and those run before EndHandler
    // tells its listeners.
    if (currentStep_) playerHandler->Stop(*currentStep_);
    _vo->state(PipelineState::End);
    EndHandler(*this);
    timeId = 0;
    currentStep_ = nullptr;
    // Cleared last, so a listener hears of the end once.
    EndHandler.Clear();
}

// Drops the window waits too, so a window that opens later cannot play a step of this pipeline.
void StepPipeline::Clean() {
    _inspectors.Clean();
    Stop();
}

} // namespace Vek::Module::Scenarios
