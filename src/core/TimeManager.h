#pragma once
// Server time and the client's per-second timekeeping.
//
// The server's last time stamp plus whole seconds counted on the device since then
// gives the client's server time. Elapsed seconds are measured on the engine's
// monotonic clock, so a change of the device's wall clock neither freezes nor floods
// the timers; the wall clock is only used to report the device's own time.

#include "core/Hook.h"
#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Vek::Core {

enum class GameTimerState { Idle = 0, Run = 1, Pause = 2, Stop = 3 };

// A moment as a plain date-time without zone (server wall-clock time when built by
// the helpers below).
using DateTime = std::chrono::sys_seconds;

class GameTimer {
public:
    // The server's time zone in hours east of UTC; the player information sets it from
    // the constant table.
    static inline int OffsetUnixHours = 8;

    std::uint32_t ClientUnixSecond();
    DateTime ClientTimeStamp();
    bool isInitialized() const { return _serverTimeStamp != 0; }
    GameTimerState State() const { return _state; }

    bool UpdataTime(std::uint32_t seconds);
    void InitServerTimeStamp(std::uint32_t stamp);
    // Returns the seconds the client missed (stamp minus its own count minus the
    // assumed transfer delay); negative when the client ran ahead.
    std::int64_t ResetServerTimeStamp(std::uint32_t stamp);
    // A running clock stops counting until the next stamp; an idle one stays idle.
    void Pause();
    void Clean();

    // Called after every change; the time manager logs the two clocks.
    std::function<void()> onChanged;

private:
    std::uint32_t _serverTimeStamp = 0;
    std::uint32_t _runSecond = 0;
    int _socketDelay = 1;
    GameTimerState _state = GameTimerState::Idle;
    double _clientTimeStamp = 0;
};

// What the time manager needs from the network layer, which sits above the core.
class IDailyRequestSender {
public:
    virtual ~IDailyRequestSender() = default;
    // Sends the daily request with the given stamp, waiting for the day update,
    // as an infinite request so that it survives reconnects.
    virtual void SendDailyRequest(std::uint32_t dailyTime) = 0;
};

// An engine component on the scene root. The engine has no separate physics step,
// so the component's per-frame hook runs one physics step, then the frame callbacks.
class TimeManager : public Engine::Component {
public:
    using DataSignal = std::function<void(const std::vector<std::uint64_t>&)>;

    // The per-second callbacks run once for every missed second, so that countdowns
    // kept by them stay on time after a resume. Only a stamp more than a game day ahead
    // (a server's bad stamp) goes beyond this bound: the per-second callbacks then run
    // this many times, with a warning, and the counters still receive every second.
    static constexpr std::uint32_t MaxSecondCatchUp = 86400;

    TimeManager();
    ~TimeManager() override;
    static TimeManager* Instance();

    // Wiring done by the application context.
    void SetDailyRequestSender(IDailyRequestSender* sender) { _daily = sender; }
    DataSignal passday;
    DataSignal vipDataChange;
    Core::Hook<void(int eventId)> flowEvent{
        "TimeManager.flowEvent"}; // game flow's HandleEvent (Game_Pause, Game_Recover)
    Core::Hook<void(bool paused)> sdkPauseNotice{
        "TimeManager.sdkPauseNotice"}; // the SDK's stop / resume notices
    // A line of the text table by its id, for the clock's log line.
    Core::Hook<std::string(int textId)> textOf{"TimeManager.textOf"};
    static constexpr int kServerTimeText = 10, kDeviceTimeText = 11;
    // Heard by every listener (battle, tournaments, open windows); unlike the session
    // hooks below it outlives ResetAllActions, as its service listeners are added once.
    Engine::Signal<bool> gamePauseSignal;

    // Hooks that features add to and remove from by the id AddListener gave them. The
    // session's hooks are dropped on the way back to login (ResetAllActions); an id
    // stays safe to remove after that. OnStickCounter hooks outlive the session.
    Engine::Signal<> OnFixedUpdate;
    Engine::Signal<> OnUpdate;
    Engine::Signal<> OnSecond;
    Engine::Signal<std::uint32_t> OnCounter;
    Engine::Signal<std::uint32_t> OnStickCounter;

    // One physics step: counting, timers, daily check, then OnFixedUpdate.
    void FixedUpdate();
    void Update() override;
    void OnApplicationPause(bool paused) override;

    std::uint32_t RealTimeStamp();
    DateTime RealDateTime();
    std::uint32_t LocalTimeStamp() const;
    static DateTime GetDateTimeByTimeStamp(double seconds);
    std::uint32_t WeekthStamp(int weekOffset, int weekday, int second);
    static std::int64_t DayIndex(std::int64_t unixSeconds) { return (unixSeconds + 18000) / 86400; }
    static bool isPassDay(std::int64_t d, std::int64_t t) { return DayIndex(d) < DayIndex(t); }

    void ResetServerTimeStamp(std::uint32_t stamp);
    void OnDailyUpdate(std::uint32_t dailyTime, const std::vector<std::uint64_t>& data);
    void ResetAllActions();
    void DebugPassDay();

    std::uint32_t DataStamp() const { return _dataStamp; }
    const GameTimer& Timer() const { return _gameTimer; }

private:
    double Elapsed() const;
    void CheckDay();
    void runTimer(std::uint32_t seconds);
    // Logs the server's and the device's date-time.
    void PrintString();

    // The device clock's reading at creation, from which lastTime and currentTime count.
    double dtInit = 0;
    double lastTime = 0;
    double currentTime = 0;
    std::uint32_t _dataStamp = 0;
    bool bPassDay = true;
    // Day index of server time when the last daily request went out: at most one
    // request per game day, even when the server answers with an older day.
    std::int64_t _requestedDay = -1;
    GameTimer _gameTimer;
    IDailyRequestSender* _daily = nullptr;
};

} // namespace Vek::Core
