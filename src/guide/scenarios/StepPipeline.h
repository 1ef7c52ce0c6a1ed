#pragma once
// Plays the steps of one scenario one after another: each after its delay, when its
// condition holds (else skipped) and once the window of its target is open. A core
// step calls the key-frame callbacks; the last step's end calls the end callbacks.

#include "guide/scenarios/ScenarioVO.h"
#include "guide/scenarios/StepInspectors.h"
#include "ui/framework/Hook.h"

#include <memory>

namespace Vek::Module::Scenarios {

class IPraseHandler;
class IPlayer;

class StepPipeline : public std::enable_shared_from_this<StepPipeline> {
public:
    StepPipeline(std::shared_ptr<ScenarioVO> vo, std::shared_ptr<IPlayer> player);
    ~StepPipeline();
    StepPipeline(const StepPipeline&) = delete;
    StepPipeline& operator=(const StepPipeline&) = delete;

    static std::shared_ptr<StepPipeline> CreateInstance(const ScenarioConfig& config, IPraseHandler& parser,
                                                        std::shared_ptr<IPlayer> player);

    int id = 0;
    UI::Multicast<StepPipeline&> EndHandler;
    UI::Multicast<> KeyFrame;

    void Play();
    void Stop();
    void Pause() { Stop(); }
    void Resume();
    void Clean();
    ScenarioVO& vo() { return *_vo; }
    IStep* currentStep() const { return currentStep_.get(); }

private:
    void playNext();
    void playStep(const StepPtr& step);
    void play(const StepPtr& step);
    void onClickHandler(int index);
    void end();
    void CancelDelay();

    std::shared_ptr<ScenarioVO> _vo;
    std::shared_ptr<IPlayer> playerHandler;
    WindowInspectors _inspectors;
    StepInspectors _stepInspectors;
    StepPtr currentStep_;
    int timeId = 0;
};

} // namespace Vek::Module::Scenarios
