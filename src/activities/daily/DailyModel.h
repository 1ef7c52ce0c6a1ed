#pragma once
// The daily-activity board behind the daily window (menu 88): one entry per recurring
// activity with its card's numbers, visibility, running state and red point; the red
// point of menu 88; and the battlefield flags the nation-war card and the union-war
// service read. The numbers come from each feature when its entry is refreshed, a few
// from the server's daily-info message, the VIP row and the scripts.

#include "activities/daily/DailyTables.h"
#include "activities/daily/DailyVO.h"
#include "core/Hook.h"
#include "core/IModel.h"
#include "engine/inject/Signal.h"

#include <array>
#include <memory>
#include <vector>

namespace Vek::Engine {
class Injector;
}

namespace Vek::Core {
class PacketManager;
class ConfigManager;
class LuaDailySignal;
class UserVipChangeSignal;
namespace PB {
class S_Player_DailyInfo_0x26;
}
} // namespace Vek::Core

namespace Vek::Module::HorseRacing {
class HorseRacingService;
}

namespace Vek::Module::Activity {

class AnswerManager;

class DailyModel : public Core::IModel {
public:
    static constexpr int kMenuId = 88;
    static constexpr std::size_t kSlots = 17;
    // The battlefield entry's first value.
    static constexpr int kBattlefieldCanEnter = 2, kBattlefieldClosed = 3;

    static inline Core::Hook<DailyModel*> instance{"DailyModel.instance"};

    DailyModel() = default;
    ~DailyModel() override;

    Core::PacketManager* packetManager = nullptr;
    Core::ConfigManager* configManager = nullptr;
    // Shared: the race entry unhooks from the race's model when the board goes.
    std::shared_ptr<HorseRacing::HorseRacingService> horseService;
    AnswerManager* answerManager = nullptr;
    std::shared_ptr<Core::UserVipChangeSignal> vipChange;
    std::shared_ptr<Core::LuaDailySignal> luaDailySignal;
    // The "daily" table, fetched on first use and dropped at clean-up.
    std::shared_ptr<DailyConfigSet> dailyConfigSet;

    // The window re-sorts its cards, and refreshes them.
    Engine::Signal<> DailyActOpen, DailyActUpdate;

    void Inject(Engine::Injector& injector);
    void PostConstruct() { Ctor(); }
    void Ctor();
    void Initialize() override;
    void Cleanup() override;
    void Logout() override {}
    Core::InitState Status() const override { return status_; }

    DailyVO* GetDailyVO(DailyState state) const;
    const DailyConfig* GetConfig(DailyState state);
    DailyConfigSet* configs();

    void UpDateMenuRedDot();
    void UpDateDaily(DailyState state);
    void OpenActivity(int actid, int menuid, bool isopen);
    void OpenActivityAnswer(int state);
    void OnLusDailySingal(int dailyID, const std::vector<int>& list);
    void SetConstVarsConfig();
    void OnDailyInfo(const Core::PB::S_Player_DailyInfo_0x26& message);
    void ResetGameData() { DailyActUpdate.Dispatch(); }
    void BattlefieldStateChange(int) { DailyActOpen.Dispatch(); }
    // The nation-war status's state and union-state callbacks, which the program forwards
    // here: the nation-war card recounts and re-sorts, the union-war card shows or hides.
    void NationWarStateChange();
    void UnionStateChange();
    void TextRank();
    bool BFildIsTurn() const;
    bool BFildIsCanEnter() const;

private:
    void CreatDailyVO();
    void GetDailyConfig();

    Core::InitState status_ = Core::InitState::None;
    std::array<std::unique_ptr<DailyVO>, kSlots> dailyVOs_;
    std::vector<Engine::Subscription> listeners_;
};

} // namespace Vek::Module::Activity
