#pragma once
// The events that start guide rows: the completion of another guide (GuideStepTrigger),
// the first pass of a campaign level (DungeonOpenTrigger) and the pass of a whole
// chapter (DungeonChapterOpenTrigger). Their base tests a row's condition, plays its
// scenario (or its scripted guide battle), remembers the key step and reports the row.

#include "engine/inject/Signal.h"
#include "guide/data/GuideData.h"
#include "guide/newbie/Subscriptions.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Vek::Engine {
class InjectionBinder;
}

namespace Vek::Module::Scenarios {
class StepPipeline;
}

namespace Vek::Module::NewbieGuide {

class NewbieGuideManager;

// Fires once when one of the windows has finished opening (at once when one is open).
class WaitforWatcher {
public:
    WaitforWatcher(std::vector<int> menuTypes, std::function<void()> capture);
    ~WaitforWatcher();
    WaitforWatcher(const WaitforWatcher&) = delete;
    WaitforWatcher& operator=(const WaitforWatcher&) = delete;
    void Begin();
    bool waiting() const { return static_cast<bool>(_captureAction); }

private:
    void Fire();

    std::vector<int> _menuTypes;
    std::function<void()> _captureAction;
    int listener_ = 0;
};

class TriggerBase {
public:
    TriggerBase(NewbieGuideManager& manager, Engine::InjectionBinder* binder);
    virtual ~TriggerBase();
    TriggerBase(const TriggerBase&) = delete;
    TriggerBase& operator=(const TriggerBase&) = delete;

    virtual void Clean();
    int lastStep() const { return _step; }
    const std::shared_ptr<Scenarios::StepPipeline>& pipeline() const { return _pipeline; }

protected:
    void play(const NewbieGuideConfig& row);
    bool check(const NewbieGuideConfig& row) const;
    void end();
    void battleStateChange();
    // The trigger's listeners, removed when it goes.
    Subscriptions subscriptions_;
    std::shared_ptr<Scenarios::StepPipeline> _pipeline;
    int _step = -2;
    NewbieGuideManager& _manager;
    Engine::InjectionBinder* binder_;

private:
    void Detach();
    void keyHandler();
    void endHandler(Scenarios::StepPipeline& pipeline);

    int keyId_ = 0, endId_ = 0;
    std::unique_ptr<WaitforWatcher> waitfor_;

protected:
    // Callbacks that come after the trigger is gone (a battle's exit) change nothing.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

class GuideStepTrigger final : public TriggerBase {
public:
    GuideStepTrigger(NewbieGuideManager& manager, Engine::InjectionBinder* binder);
    std::map<int, NewbieGuideConfig> stepDict;
    void Clean() override;
    void onHandler(int step);

private:
    void onBatttleHandler(const NewbieGuideConfig& row);
};

class DungeonOpenTrigger final : public TriggerBase {
public:
    DungeonOpenTrigger(NewbieGuideManager& manager, Engine::InjectionBinder* binder);
    std::map<int, NewbieGuideConfig> dungeonDict, dungeonDict2;
    void Clean() override;
    void onHandler(int levelId);
    void onHandler2(int step);
};

class DungeonChapterOpenTrigger final : public TriggerBase {
public:
    static constexpr int fix = 10000;
    DungeonChapterOpenTrigger(NewbieGuideManager& manager, Engine::InjectionBinder* binder);
    std::map<int, NewbieGuideConfig> dungeonDict, dungeonDict2;
    void Clean() override;
    void onHandler(int chapterId, int grade);
    void onHandler2(int step);
};

} // namespace Vek::Module::NewbieGuide
