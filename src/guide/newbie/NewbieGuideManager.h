#pragma once
// The newbie guide: keeps the player's progress (one 64-bit mask the server keeps: bits
// 0 to 46 guide rows, 47 + N automatic guide N, 50 + N first-time animation N), hands
// the unfinished guide rows to the triggers, starts the automatic guides, reports each
// finished step, and keeps the last key step in a per-player file so that a guide
// interrupted after it is not replayed.

#include "core/Hook.h"
#include "core/IModel.h"
#include "engine/inject/Signal.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vek::Engine {
class InjectionBinder;
class Injector;
} // namespace Vek::Engine

namespace Vek::Core {
class PacketManager;
class PersistService;
class UserData;
class CountryChooseFinishSignal;
namespace PB {
class S_Player_GuideStep_0x24;
class S_Player_ChangeFactionRes_0x25;
} // namespace PB
} // namespace Vek::Core

namespace Vek::Module::NewbieGuide {

class AutoPipeline;
class GuideStepTrigger;
class DungeonOpenTrigger;
class DungeonChapterOpenTrigger;

// Read-only guide state for the start commands and the home city.
class NewbieGuideWatcher {
public:
    NewbieGuideWatcher();
    ~NewbieGuideWatcher();
    int step() const { return _step; }
    bool hasConfig() const { return _hasConfig; }
    bool mapHadZoomOut() const { return _hasConfig && _step < 2; }
    bool isNewUser() const { return _hasConfig && _step == -1; }
    void initStep(bool hasConfig, int step) {
        _hasConfig = hasConfig;
        _step = step;
    }

private:
    bool _hasConfig = false;
    int _step = -1;
    Engine::ListenerId listener_ = 0;
};

class NewbieGuideManager : public Core::IModel {
public:
    static constexpr int autoGuideFix = 47;
    static constexpr int animationFix = 50;
    static constexpr int kNoGuideLevel = 50;
    static constexpr const char* kPersistFile = "NewbieGuideStep";

    static Engine::Signal<int>& GuideStepChange();
    static Engine::Signal<int>& AutoNewbieGuideStepFinish();
    static Engine::Signal<>& AutoNewbieGuideStepBreak();
    static NewbieGuideWatcher& watcher();
    static inline Core::Hook<NewbieGuideManager*> instance{"NewbieGuideManager.instance"};

    NewbieGuideManager();
    ~NewbieGuideManager() override;

    Core::PacketManager* packetManager = nullptr;
    std::shared_ptr<Core::UserData> userData;
    std::shared_ptr<Core::PersistService> pservice;
    std::shared_ptr<Core::CountryChooseFinishSignal> countryChooseFinishSignal;
    // The context the triggers take their signals from; null outside one (tests).
    Engine::InjectionBinder* binder = nullptr;

    void Inject(Engine::Injector& injector);
    void Initialize() override;
    void Cleanup() override;
    void Logout() override;
    Core::InitState Status() const override { return status_; }

    void beginListening();
    void playerGuideStep(int step);
    bool isMarking(int id) const;
    bool isFinish(int autoGuideId) const;
    bool hasFirstAnimation(int n) const;
    void setFirstAnimationStep(int n);
    void savePersist(int id);
    int step() const { return _step; }

    void guideStepChange(const Core::PB::S_Player_GuideStep_0x24& message);
    void changeFaction(const Core::PB::S_Player_ChangeFactionRes_0x25& message);

    // The highest bit in which the masks differ; -1 when they are equal.
    static int diffGuideSteps(std::uint64_t stored, std::uint64_t received);

    GuideStepTrigger* stepTrigger() const { return guideStepTrigger_.get(); }
    const std::vector<std::shared_ptr<AutoPipeline>>& autoGuides() const { return _autoGuides; }

private:
    void initConfig();
    void RestConfig();
    int loadPersist();
    std::uint64_t Mask() const;
    bool Bit(int index) const;

    Core::InitState status_ = Core::InitState::None;
    std::unique_ptr<GuideStepTrigger> guideStepTrigger_;
    std::unique_ptr<DungeonOpenTrigger> dungeonOpenTrigger_;
    std::unique_ptr<DungeonChapterOpenTrigger> dungeonChapterOpenTrigger_;
    int _step = -1;
    std::vector<std::shared_ptr<AutoPipeline>> _autoGuides;
    bool _isStart = false;
    int _persistId = -1;
};

} // namespace Vek::Module::NewbieGuide
