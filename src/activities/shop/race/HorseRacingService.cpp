/*
 * Turns the server's race messages into model state and signals, and sends the requests that ask
 * for them. Inject supplies the managers and Initialize registers the callbacks under this object,
 * which Cleanup removes again. An info message sets the phase and restarts the countdown, a detail
 * message rebuilds the horses with their events and speeds, and the bet messages rebuild or adjust
 * the totals and the player's own bets. Windows learn of changes through the model's signals, or
 * are opened through ports.
 */
#include "activities/shop/race/HorseRacingService.h"

#include "core/Debugger.h"
#include "core/TimeManager.h"
#include "data/config/ConfigManager.h"
#include "data/persist/PersistService.h"
#include "engine/inject/Injector.h"
#include "net/PacketManager.h"
#include "player/ContextSignal.h"
#include "player/account/UserSignals.h"
#include "proto/C_Race_BetInfo_0x644.h"
#include "proto/C_Race_Bet_0x643.h"
#include "proto/C_Race_Detail_0x641.h"
#include "proto/S_Core_TimeStamp_0x11.h"
#include "proto/S_Race_BetInfo_0x644.h"
#include "proto/S_Race_Bet_0x643.h"
#include "proto/S_Race_Detail_0x641.h"
#include "proto/S_Race_Info_0x640.h"
#include "proto/S_Race_NoDetail_0x642.h"
#include "proto/S_Race_Notify_0x645.h"

#include <string>

namespace Vek::Module::HorseRacing {
namespace {

constexpr std::size_t kLanes = 6;

// The bet constants are lists whose second number is the one used: {1, 500} gives 500, and a list
// with fewer than two numbers gives 0.
int SecondNumber(std::span<const std::int32_t> values) { return values.size() > 1 ? values[1] : 0; }

} // namespace

// The signal made here lets Initialize add its listener even when Inject has not replaced it.
HorseRacingService::HorseRacingService() : userInfoChange(std::make_shared<Core::UserInfoChangeSignal>()) {}

HorseRacingService::~HorseRacingService() {
    if (status_ != Core::InitState::None) Cleanup();
    // Cleanup leaves the countdown alone, so it is stopped here; its listener captures this and
    // must not outlive the service.
    StopCountdown();
    // Cleared only if it still points here, so a service that has since taken the place stays
    // registered.
    if (instance == this) instance = nullptr;
}

// A manager the injector does not have leaves its pointer as it was. The packet and config
// managers are held as plain pointers, so they must outlive this service. Call this before
// Initialize: Cleanup removes the user listener from whichever signal is set at that time.
void HorseRacingService::Inject(Engine::Injector& injector) {
    if (auto found = injector.Get<Core::PacketManager>()) packetManager = found.get();
    if (auto found = injector.Get<Core::ConfigManager>()) configManager = found.get();
    if (auto found = injector.Get<Core::TimeManager>()) timeManager = found.get();
    if (auto found = injector.Get<Core::PersistService>()) hrPersist.persistService = found.get();
    userInfoChange = Core::ContextSignal<Core::UserInfoChangeSignal>(injector);
}

void HorseRacingService::Initialize() {
    // A second call first undoes the earlier registration, so no message is handled twice.
    if (status_ != Core::InitState::None) Cleanup();
    instance = this;
    if (packetManager) {
        packetManager->AddCallback<Core::PB::S_Race_Info_0x640>(this,
                                                                [this](const auto& m) { OnRaceInfo(m); });
        packetManager->AddCallback<Core::PB::S_Race_Detail_0x641>(this,
                                                                  [this](const auto& m) { OnRaceDetail(m); });
        // This answer changes nothing: the model keeps the race it had.
        packetManager->AddCallback<Core::PB::S_Race_NoDetail_0x642>(this, [](const auto&) {});
        packetManager->AddCallback<Core::PB::S_Race_Bet_0x643>(this, [this](const auto& m) { OnRaceBet(m); });
        packetManager->AddCallback<Core::PB::S_Race_BetInfo_0x644>(
            this, [this](const auto& m) { OnRaceBetInfo(m); });
        packetManager->AddCallback<Core::PB::S_Race_Notify_0x645>(this,
                                                                  [this](const auto&) { OnRaceNotify(); });
        packetManager->AddCallback<Core::PB::S_Core_TimeStamp_0x11>(this,
                                                                    [this](const auto&) { OnTimeStamp(); });
    } else {
        // The service still counts as initialised after this, but its three Send methods then send
        // nothing.
        Core::Debugger::LogError("HorseRacingService: no packet manager, the race is not followed");
    }
    if (userInfoChange) userListener_ = userInfoChange->AddListener([this] { UserDataChange(); });
    status_ = Core::InitState::Inited;
}

void HorseRacingService::Cleanup() {
    if (packetManager) {
        packetManager->RemoveCallback<Core::PB::S_Race_Info_0x640>(this);
        packetManager->RemoveCallback<Core::PB::S_Race_Detail_0x641>(this);
        packetManager->RemoveCallback<Core::PB::S_Race_NoDetail_0x642>(this);
        packetManager->RemoveCallback<Core::PB::S_Race_Bet_0x643>(this);
        packetManager->RemoveCallback<Core::PB::S_Race_BetInfo_0x644>(this);
        packetManager->RemoveCallback<Core::PB::S_Race_Notify_0x645>(this);
        packetManager->RemoveCallback<Core::PB::S_Core_TimeStamp_0x11>(this);
    }
    if (userInfoChange && userListener_) userInfoChange->RemoveListener(userListener_);
    // Zero stands for no listener, so a repeated Cleanup removes nothing twice.
    userListener_ = 0;
    status_ = Core::InitState::None;
}

// Lets go of the cached tables, so the next lookup fetches them from the config manager again.
void HorseRacingService::Logout() {
    constvarConfigset.reset();
    horses_.reset();
    traits_.reset();
}

void HorseRacingService::UserDataChange() {
    // Set before the dispatch, so listeners already see the new flag.
    model_.showFlag = ports.isMenuUnlocked(HRModel::kRaceMenu);
    model_.statusAct.Dispatch(0);
}

void HorseRacingService::SendRaceDetail() {
    if (packetManager) packetManager->Session().Empty<Core::PB::C_Race_Detail_0x641>().Exec();
}

void HorseRacingService::SendRaceBetInfo(int type) {
    // The handler of the answer picks its follow-up from this field, so it is stored before the
    // request goes out. There is one field for all requests, and the latest call decides.
    model_.openBetType = type;
    if (packetManager) packetManager->Session().Empty<Core::PB::C_Race_BetInfo_0x644>().Exec();
}

void HorseRacingService::SendRaceBet(int road, int type) {
    if (!packetManager) return;
    Core::PB::C_Race_Bet_0x643 request;
    request.lane = static_cast<std::uint32_t>(road);
    request.type = static_cast<std::uint32_t>(type);
    // Waits for 0x643, the message that OnRaceBet handles.
    packetManager->Session().Proto(request).Wait({0x643}).Exec();
}

void HorseRacingService::CalRePoint(bool on) {
    // The signal carries no value, so the field must be up to date before it is dispatched.
    model_.redPoint = on;
    model_.redPointSignal.Dispatch();
}

Core::ConstVars HorseRacingService::Consts() {
    if (!constvarConfigset && configManager)
        constvarConfigset = configManager->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>();
    return Core::ConstVars(constvarConfigset.get());
}

int HorseRacingService::SmallBet() { return SecondNumber(Consts().GetIntValues(kSmallBetConst)); }
int HorseRacingService::BigBet() { return SecondNumber(Consts().GetIntValues(kBigBetConst)); }
int HorseRacingService::HRaceBetCount() { return Consts().GetIntValue(kBetCountConst); }

// Gives back copies, so the lines remain valid after Logout has released the table the span points
// into.
std::vector<std::string> HorseRacingService::HRaceBubble() {
    const std::span<const std::string> lines = Consts().GetStringValues(kBubbleConst);
    return {lines.begin(), lines.end()};
}

// Loads the table on first use. Without a table the result is null, and callers such as HorseTitle
// check for that.
const HRaceHorseConfig* HorseRacingService::GetHorseConfig(int id) {
    if (!horses_ && configManager) horses_ = configManager->GetConfig<std::int32_t, HRaceHorseConfig>();
    return horses_ ? (*horses_)[id] : nullptr;
}

const HRaceTraitConfig* HorseRacingService::GetTraitConfig(int id) {
    if (!traits_ && configManager) traits_ = configManager->GetConfig<std::int32_t, HRaceTraitConfig>();
    return traits_ ? (*traits_)[id] : nullptr;
}

void HorseRacingService::OnRaceInfo(const Core::PB::S_Race_Info_0x640& message) {
    const int reported = static_cast<int>(message.status);
    // Compares the old phase with the new one, so it must run before status is overwritten. Going
    // from 0 to Betting raises the red point; any other pair lowers it, including Betting reported
    // twice.
    CalRePoint(model_.status == 0 && reported == static_cast<int>(HRaceStatus::Betting));
    model_.status = reported;
    model_.lave_time = message.timeLeft;
    // A status of zero or less forgets the "seen" flag, so the next result counts as unseen.
    if (reported <= 0) hrPersist.persist = std::string();
    // An unseen result raises the point again after the call above has lowered it.
    if (reported == static_cast<int>(HRaceStatus::End) && (!hrPersist.persist || hrPersist.persist->empty()))
        CalRePoint(true);
    hrPersist.Save();
    // Comes after the fields and the red point are set: on Betting the start window reads
    // lave_time, and on End it marks the result as seen and lowers the point just raised.
    model_.statusAct.Dispatch(reported);
    StartCountdown();
}

void HorseRacingService::StartCountdown() {
    // The old listener goes first, otherwise each info message would add one more and the time
    // would run down several times per tick.
    StopCountdown();
    if (!timeManager) return;
    counter_ = timeManager->OnCounter.AddListener([this](std::uint32_t delta) {
        // A false from onTimeDown ends the countdown until the next info message starts it again.
        if (!model_.onTimeDown(delta)) StopCountdown();
    });
}

void HorseRacingService::StopCountdown() {
    // A time manager that is already gone needs no removal; the number is simply forgotten.
    // Calling this with no countdown running does nothing.
    if (timeManager && counter_) timeManager->OnCounter.RemoveListener(counter_);
    counter_ = 0;
}

// The horses are built first, because events and speeds are then attached by road id. A word whose
// road is not in horseDic is dropped.
void HorseRacingService::OnRaceDetail(const Core::PB::S_Race_Detail_0x641& message) {
    model_.horseDic.clear();
    for (std::size_t lane = 0; lane < message.horses.size(); ++lane) {
        HorseRaceVO horse = HorseRaceVO::FromWord(static_cast<int>(lane), message.horses[lane]);
        horse.traitConfig = GetTraitConfig(horse.traitId);
        horse.horseConfig = GetHorseConfig(horse.horseId);
        model_.horseDic[horse.roadId] = std::move(horse);
    }
    for (const std::uint32_t word : message.events) {
        const HRaceEventVO event = HRaceEventVO::FromWord(word);
        const auto launch = model_.horseDic.find(event.launchRoad);
        if (launch != model_.horseDic.end()) launch->second.evtVOs.push_back(event);
        // An event from road 2 on road 4 is stored with both horses. When a horse is its own
        // target, this keeps it from getting the event twice.
        if (event.targetRoad == event.launchRoad) continue;
        const auto target = model_.horseDic.find(event.targetRoad);
        if (target != model_.horseDic.end()) target->second.evtVOs.push_back(event);
    }
    for (const std::uint32_t word : message.speed) {
        const HRaceSpeedVO speed = HRaceSpeedVO::FromWord(word);
        const auto horse = model_.horseDic.find(speed.roadId);
        if (horse == model_.horseDic.end()) continue;
        // Keyed by the starting second, so a later word for the same road and second replaces the
        // earlier one.
        horse->second.speedVos[speed.startSec] = speed;
        Core::Debugger::LogWarning("road : " + std::to_string(speed.roadId) + " sec: " +
                                   std::to_string(speed.startSec) + " speed: " + std::to_string(speed.speed));
    }
    // Roads in finishing order, the winner first; the race window reads its badges from here.
    model_.rankList.assign(message.ranks.begin(), message.ranks.end());
    if (model_.isReplay) {
        // Cleared at once, so only this answer counts as a replay and the next one goes through
        // CheckModule.
        model_.isReplay = false;
        ports.openMenu(HRModel::kRaceMenu);
        return;
    }
    model_.CheckModule();
}

void HorseRacingService::RedPointAfterBets() {
    // Lit only while betting is open and the player has bets left: with a limit of 5, three bets
    // light it and five put it out.
    CalRePoint(model_.status == static_cast<int>(HRaceStatus::Betting) &&
               model_.MyBetCount() < HRaceBetCount());
}

void HorseRacingService::OnRaceBet(const Core::PB::S_Race_Bet_0x643& message) {
    // Only result 0 goes on to change the model. Results 1 to 3 show their message, and any other
    // value ends quietly.
    switch (message.result) {
        case 0:
            break;
        case 1:
            ports.showSysmsg(kBetRefusedMsg);
            return;
        case 2:
            ports.showSysmsg(kBetClosedMsg);
            return;
        case 3:
            ports.showSysmsg(kBetFullMsg);
            return;
        default:
            return;
    }
    const int lane = static_cast<int>(message.lane);
    // This points into betVOs, where a push_back could make it dangle. The push_back below runs
    // only when it is null, so the two never meet.
    HRBetVO* counted = model_.BetOn(model_.betVOs, lane);
    if (counted) ++counted->betNum;
    const bool ownOnLane = model_.HasBetOn(lane);
    // The first own bet on a lane with a total of 7 makes the total 8 and adds an own entry of 1.
    // A lane without a total gets a new entry in betVOs instead.
    if (model_.myBetVos.empty() || !ownOnLane || !counted) {
        const HRBetVO bet{.type = static_cast<int>(message.type), .road = lane, .betNum = 1};
        if (!counted) model_.betVOs.push_back(bet);
        if (model_.myBetVos.empty() || !ownOnLane) model_.myBetVos.push_back(bet);
    }
    // Runs after both lists are updated, since it compares the player's count with the limit.
    RedPointAfterBets();
    model_.betAct.Dispatch(lane);
}

void HorseRacingService::OnRaceBetInfo(const Core::PB::S_Race_BetInfo_0x644& message) {
    model_.betVOs.clear();
    // Leaves six totals in lane order whatever the message holds: with four numbers, lanes 4 and 5
    // get 0.
    for (std::size_t lane = 0; lane < kLanes; ++lane)
        model_.betVOs.push_back(
            {.type = 0,
             .road = static_cast<int>(lane),
             .betNum = lane < message.bets.size() ? static_cast<int>(message.bets[lane]) : 0});
    model_.myBetVos = ParseMyBet(message.myBet);
    RedPointAfterBets();
    // Acts on the type stored by the last SendRaceBetInfo: 2 only refreshes, 1 opens the ranking,
    // and 0 opens the tip window, provided a horse has been chosen.
    switch (model_.openBetType) {
        case 2:
            model_.betInfoAct.Dispatch(0);
            break;
        case 1:
            ports.openMenu(HRModel::kBetRankMenu);
            break;
        case 0:
            if (model_.curRaceVO) ports.openMenu(HRModel::kTipMenu);
            break;
        default:
            break;
    }
}

// A time stamp closes an open race window, unless the rank window is showing as well; the race
// window opens that one at the last arrival.
void HorseRacingService::OnTimeStamp() {
    if (ports.isMenuVisible(HRModel::kRaceMenu) && !ports.isMenuVisible(HRModel::kRankMenu))
        ports.closeMenu(HRModel::kRaceMenu, true);
}

} // namespace Vek::Module::HorseRacing
