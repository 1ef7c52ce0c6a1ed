#pragma once
// The sign-in service: the month's sign-in count, today's sign state and the cumulative
// rewards from the server's sign-in messages and the daily data (entries 12 and 15);
// sends the sign-in and the cumulative claims and keeps the red point of menu 97.

#include "activities/signin/RegisterModel.h"
#include "activities/signin/RegisterTables.h"
#include "core/Hook.h"
#include "core/IModel.h"
#include "data/config/ConstVars.h"
#include "engine/inject/Signal.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Vek::Engine {
class Injector;
class SignalBase;
} // namespace Vek::Engine

namespace Vek::Core {
class PacketManager;
class ConfigManager;
class PassDaySignal;
class VipDataChangeSignal;
namespace PB {
class S_DailySign_InfoRes_0x563;
class S_DailySign_SignCheckRes_0x561;
class S_DailySign_ResTotalAward_0x562;
} // namespace PB
} // namespace Vek::Core

namespace Vek::Module::Activity {

class RegisterManager : public Core::IModel {
public:
    static constexpr int kRegisterMenu = 97;
    static constexpr int kSignLevelsConst = 141;
    static constexpr std::size_t kDailyEntries = 16, kCountEntry = 12, kStateEntry = 15;

    static inline Core::Hook<RegisterManager*> instance{"RegisterManager.instance"};

    RegisterManager();
    ~RegisterManager() override;

    Core::PacketManager* packetManager = nullptr;
    Core::ConfigManager* configManager = nullptr;
    std::shared_ptr<Core::PassDaySignal> passDay;
    std::shared_ptr<Core::VipDataChangeSignal> vipDataChange;
    std::shared_ptr<RegisterConfigSet> registerConfigSet;
    std::shared_ptr<RegisterAddUpConfigSet> addUpConfigSet;
    std::shared_ptr<Core::ConstVarsTable> constvarConfigset;
    // The red point of a main-screen menu button.
    Core::Hook<void(int menuId, bool on)> markMenu{"RegisterManager.markMenu"};

    void Inject(Engine::Injector& injector);
    void Initialize() override;
    void Cleanup() override;
    void Logout() override {}
    Core::InitState Status() const override { return status_; }
    void Clean();

    RegisterModel& Model() { return model_; }
    void sendRegisterCheck();
    void sendGetAddUpAward(int id);
    void sendRegisterInfo();
    RegisterVO getMonthInfo(int months, int days, int rangNum);
    static int getDay(int years, int months);
    std::vector<int> signLevels();

    void OnInfo(const Core::PB::S_DailySign_InfoRes_0x563& message);
    void OnSignCheck(const Core::PB::S_DailySign_SignCheckRes_0x561& message);
    void OnTotalAward(const Core::PB::S_DailySign_ResTotalAward_0x562& message);
    void HandlePassday(const std::vector<std::uint64_t>& data);

private:
    void processAward(const std::vector<std::uint32_t>& words);
    void updateRedpoint();
    void BuildAddUp();

    Core::InitState status_ = Core::InitState::None;
    RegisterModel model_;
    std::vector<Engine::Subscription> listeners_;
};

// The reward range of a lord level against ascending thresholds: 1 below the first,
// i + 2 between thresholds i and i + 1, and the count + 1 from the last on.
int ComputRange(const std::vector<int>& thresholds, int level);

} // namespace Vek::Module::Activity
