#pragma once
// The horse racing: follows the server's phases and counts each phase's seconds down,
// keeps the race and the bets in its HRModel, sends the race, bet and bet-information
// requests, keeps the "seen the result" flag in HRPersist and raises the event's red
// point, which the daily board shows on its card. The client only replays the race the
// server decided; it never settles a bet.

#include "activities/shop/race/HRModel.h"
#include "activities/shop/race/HRPersist.h"
#include "activities/shop/race/RacePorts.h"
#include "activities/shop/race/RaceTables.h"
#include "core/Hook.h"
#include "core/IModel.h"
#include "core/TimeManager.h"
#include "data/config/ConstVars.h"
#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Vek::Engine {
class Injector;
}

namespace Vek::Core {
class PacketManager;
class ConfigManager;
class UserInfoChangeSignal;
namespace PB {
class S_Race_Info_0x640;
class S_Race_Detail_0x641;
class S_Race_Bet_0x643;
class S_Race_BetInfo_0x644;
} // namespace PB
} // namespace Vek::Core

namespace Vek::Module::HorseRacing {

class HorseRacingService : public Core::IModel {
public:
    static constexpr int kSmallBetConst = 800, kBigBetConst = 801, kBubbleConst = 804, kBetCountConst = 805;
    static constexpr int kBetClosedMsg = 1030, kBetFullMsg = 1031, kBetRefusedMsg = 1032;

    static inline Core::Hook<HorseRacingService*> instance{"HorseRacingService.instance"};

    HorseRacingService();
    ~HorseRacingService() override;

    Core::PacketManager* packetManager = nullptr;
    Core::ConfigManager* configManager = nullptr;
    // Weak: the time manager sits on the scene root, which may go before this service.
    Engine::Ref<Core::TimeManager> timeManager;
    std::shared_ptr<Core::UserInfoChangeSignal> userInfoChange;
    RacePorts ports;
    HRPersist hrPersist;
    // The constants, fetched on first use and forgotten at logout.
    std::shared_ptr<Core::ConstVarsTable> constvarConfigset;

    void Inject(Engine::Injector& injector);
    void Initialize() override;
    void Cleanup() override;
    void Logout() override;
    Core::InitState Status() const override { return status_; }

    HRModel& Model() { return model_; }
    void initPersist() { hrPersist.Load(); }
    void GameStart() { UserDataChange(); }
    void UserDataChange();

    void OpenHorseRaceView() { SendRaceDetail(); }
    void SendRaceDetail();
    void SendRaceBetInfo(int type);
    void SendRaceBet(int road, int type);
    void CalRePoint(bool on);

    int SmallBet();
    int BigBet();
    std::vector<std::string> HRaceBubble();
    int HRaceBetCount();
    const HRaceHorseConfig* GetHorseConfig(int id);
    const HRaceTraitConfig* GetTraitConfig(int id);

    void OnRaceInfo(const Core::PB::S_Race_Info_0x640& message);
    void OnRaceDetail(const Core::PB::S_Race_Detail_0x641& message);
    void OnRaceBet(const Core::PB::S_Race_Bet_0x643& message);
    void OnRaceBetInfo(const Core::PB::S_Race_BetInfo_0x644& message);
    void OnRaceNotify() { CalRePoint(true); }
    void OnTimeStamp();

private:
    Core::ConstVars Consts();
    void StartCountdown();
    void StopCountdown();
    void RedPointAfterBets();

    Core::InitState status_ = Core::InitState::None;
    HRModel model_{ports};
    std::shared_ptr<HRaceHorseConfigSet> horses_;
    std::shared_ptr<HRaceTraitConfigSet> traits_;
    int userListener_ = 0, counter_ = 0;
};

} // namespace Vek::Module::HorseRacing
