/*
 * Keeps the client's idea of server time and drives the timers hung on it. GameTimer holds the
 * last server stamp plus the seconds run since; TimeManager measures those seconds on the
 * monotonic clock, so changing the device's date does not move them. Update calls FixedUpdate,
 * which advances the clock, checks for a new game day and fires the counters through runTimer. A
 * later server stamp goes through ResetServerTimeStamp, which plays the seconds the client missed.
 * CheckDay and OnDailyUpdate share bPassDay and _requestedDay to keep one daily request in flight.
 */
#include "core/TimeManager.h"

#include "core/Debugger.h"
#include "core/FlowIds.h"
#include "engine/log/EngineLog.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>

namespace Vek::Core {
namespace {

// The first manager constructed holds this until it is destroyed; later ones do not replace it.
TimeManager* g_instance = nullptr;

std::string FormatDateTime(DateTime time) {
    // floor rounds to the earlier midnight, so the remainder is a time of day from 00:00:00 to
    // 23:59:59.
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day ymd{day};
    const std::chrono::hh_mm_ss hms{time - day};
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02ld:%02ld:%02ld", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<long>(hms.hours().count()), static_cast<long>(hms.minutes().count()),
                  static_cast<long>(hms.seconds().count()));
    return text;
}

template <typename List, typename... Args>
void RunGuarded(List& list, const char* what, Args... args) {
    // One broken feature must not stop the others' timers.
    list.DispatchThrough(
        [what](const auto& call) {
            try {
                call();
            } catch (...) {
                Debugger::LogException(std::string(what) + ": ", std::current_exception());
            }
        },
        args...);
}

} // namespace

// ---- GameTimer ----

std::uint32_t GameTimer::ClientUnixSecond() {
    const std::uint32_t now = _serverTimeStamp + _runSecond;
    // Reading the time also stores it, which is why the getters built on this are not const.
    _clientTimeStamp = now;
    return now;
}

DateTime GameTimer::ClientTimeStamp() {
    return DateTime{std::chrono::seconds{ClientUnixSecond()} + std::chrono::hours{OffsetUnixHours}};
}

bool GameTimer::UpdataTime(std::uint32_t seconds) {
    // The result tells the caller whether server time moved. An idle or paused clock ignores the
    // seconds.
    if (_state != GameTimerState::Run) return false;
    _runSecond += seconds;
    return true;
}

void GameTimer::InitServerTimeStamp(std::uint32_t stamp) {
    Debugger::LogWarning("-------------------------InitServerTimeStamp time = " + std::to_string(stamp));
    _serverTimeStamp = stamp;
    _runSecond = 0;
    if (onChanged) onChanged();
    _state = GameTimerState::Run;
}

std::int64_t GameTimer::ResetServerTimeStamp(std::uint32_t stamp) {
    // Computed before the fields are overwritten, and signed because the client may be ahead. With
    // stamp 1000, 60 seconds run and no delay, a new stamp of 1070 gives 10, and 1050 gives -10.
    const std::int64_t gap = static_cast<std::int64_t>(stamp) -
                             (static_cast<std::int64_t>(_serverTimeStamp) + _runSecond) - _socketDelay;
    _serverTimeStamp = stamp;
    _runSecond = 0;
    _state = GameTimerState::Run;
    if (onChanged) onChanged();
    return gap;
}

void GameTimer::Pause() {
    // Only a running clock waits for the next stamp. An idle one has no stamp and none
    // may come (the login screen): pausing it would stop every timer until a login.
    if (_state != GameTimerState::Run) return;
    _state = GameTimerState::Pause;
    if (onChanged) onChanged();
}

void GameTimer::Clean() {
    _serverTimeStamp = 0;
    _runSecond = 0;
    // Idle rather than Pause, so the timers keep running while there is no server time.
    _state = GameTimerState::Idle;
}

// ---- TimeManager ----

namespace {
double Monotonic() { return Engine::Time::ClockSource().MonotonicSeconds(); }
std::int64_t DeviceUnix() { return Engine::Time::ClockSource().UnixMilliseconds() / 1000; }
} // namespace

TimeManager::TimeManager() {
    dtInit = Monotonic();
    _gameTimer.onChanged = [this] { PrintString(); };
    if (!g_instance) g_instance = this;
}

TimeManager::~TimeManager() {
    if (g_instance == this) g_instance = nullptr;
}

TimeManager* TimeManager::Instance() { return g_instance; }

double TimeManager::Elapsed() const { return Monotonic() - dtInit; }

void TimeManager::PrintString() {
    Debugger::LogWarning(textOf(kServerTimeText) + FormatDateTime(_gameTimer.ClientTimeStamp()) +
                         textOf(kDeviceTimeText) +
                         FormatDateTime(DateTime{std::chrono::seconds{DeviceUnix()}}));
}

void TimeManager::FixedUpdate() {
    // While paused, neither the clock nor the timers move; the missed seconds arrive as the gap of
    // the next stamp. OnFixedUpdate is still dispatched.
    if (_gameTimer.State() != GameTimerState::Pause) {
        currentTime = Elapsed();
        const double deltaTime = currentTime - lastTime;
        if (deltaTime >= 1.0) {
            const auto seconds = static_cast<std::uint32_t>(std::floor(deltaTime));
            // The clock moves before the timers fire, so their listeners read the new time. An
            // idle clock skips the day check, but its timers still run.
            if (_gameTimer.UpdataTime(seconds)) CheckDay();
            runTimer(seconds);
            lastTime = currentTime;
        }
    }
    OnFixedUpdate.Dispatch();
}

void TimeManager::Update() {
    FixedUpdate();
    OnUpdate.Dispatch();
}

void TimeManager::runTimer(std::uint32_t seconds) {
    RunGuarded(OnCounter, "OnCounter", seconds);
    RunGuarded(OnStickCounter, "OnStickCounter", seconds);
    // The counters above get the whole span in one call, whereas OnSecond runs once per second.
    // The cap keeps a long gap from stalling a frame with thousands of calls.
    const std::uint32_t runs = std::min(seconds, MaxSecondCatchUp);
    if (runs < seconds) {
        Debugger::LogWarning("per-second timers caught up " + std::to_string(runs) + " of " +
                             std::to_string(seconds) + " seconds");
    }
    for (std::uint32_t i = 0; i < runs; ++i) RunGuarded(OnSecond, "OnSecond");
}

void TimeManager::ResetServerTimeStamp(std::uint32_t stamp) {
    if (!_gameTimer.isInitialized()) {
        // The first stamp also becomes the base for the day comparison, and there is no earlier
        // time to catch up from.
        _dataStamp = stamp;
        _gameTimer.InitServerTimeStamp(stamp);
        return;
    }
    // Restarts the local measurement at this moment, so the next FixedUpdate does not count again
    // the seconds covered by the gap.
    lastTime = currentTime = Elapsed();
    const std::int64_t gap = _gameTimer.ResetServerTimeStamp(stamp);
    if (gap > 0) {
        Debugger::LogWarning("-------------------------ResetServerTimeStamp timeGap = " +
                             std::to_string(gap));
        // Clamped before the cast, since a larger value would wrap to a small count. A gap of zero
        // or less fires no timers.
        runTimer(static_cast<std::uint32_t>(std::min<std::int64_t>(gap, UINT32_MAX)));
    }
    CheckDay();
}

void TimeManager::CheckDay() {
    const std::uint32_t now = _gameTimer.ClientUnixSecond();
    if (!bPassDay || !isPassDay(_dataStamp, now)) return;
    // Asks at most once per day index, even if the reply leaves _dataStamp on the old day.
    if (DayIndex(now) <= _requestedDay) return;
    // Cleared before sending, so a reply that arrives during the call can set it again without
    // being overwritten.
    bPassDay = false;
    _requestedDay = DayIndex(now);
    if (_daily) _daily->SendDailyRequest(_dataStamp);
}

void TimeManager::OnDailyUpdate(std::uint32_t dailyTime, const std::vector<std::uint64_t>& data) {
    const bool newDay = isPassDay(_dataStamp, dailyTime);
    if (newDay) _dataStamp = dailyTime;
    // Any reply ends the request in flight, so the next game day may ask again;
    // _requestedDay keeps a same-day answer from triggering a new request at once.
    bPassDay = true;
    const DataSignal& signal = newDay ? passday : vipDataChange;
    // Empty data raises no signal, but the reply has already updated the day and freed the next
    // request.
    if (!data.empty() && signal) signal(data);
}

// Prepares for another login. OnStickCounter is not cleared here, so its listeners outlive the
// session.
void TimeManager::ResetAllActions() {
    _dataStamp = 0;
    OnFixedUpdate.RemoveAllListeners();
    OnUpdate.RemoveAllListeners();
    OnSecond.RemoveAllListeners();
    OnCounter.RemoveAllListeners();
    _gameTimer.Clean();
    // A daily request still in flight belonged to the old session and was cleared
    // with it; the next login must be able to ask again.
    bPassDay = true;
    _requestedDay = -1;
}

void TimeManager::DebugPassDay() {
    if (_daily) _daily->SendDailyRequest(0);
}

void TimeManager::OnApplicationPause(bool paused) {
    // Written straight to the engine's log: the pause must show even with the switches off.
    Engine::EngineLog::Write(Engine::LogType::Info,
                             paused ? "OnApplicationPause true" : "OnApplicationPause false");
    if (paused) {
        // Sent before the clock is paused, so its handlers still see it in its former state.
        if (flowEvent) flowEvent(EventID::Game_Pause);
        _gameTimer.Pause();
    } else if (flowEvent) {
        // Recovering does not restart the clock here; a paused one runs again when the next server
        // stamp arrives.
        flowEvent(EventID::Game_Recover);
    }
    if (sdkPauseNotice) sdkPauseNotice(paused);
    gamePauseSignal.Dispatch(paused);
}

std::uint32_t TimeManager::RealTimeStamp() { return _gameTimer.ClientUnixSecond(); }
DateTime TimeManager::RealDateTime() { return _gameTimer.ClientTimeStamp(); }

std::uint32_t TimeManager::LocalTimeStamp() const { return static_cast<std::uint32_t>(DeviceUnix()); }

// The fraction of a second is cut off, and the result is shifted by the same offset as
// ClientTimeStamp.
DateTime TimeManager::GetDateTimeByTimeStamp(double seconds) {
    return DateTime{std::chrono::seconds{static_cast<std::int64_t>(seconds)} +
                    std::chrono::hours{GameTimer::OffsetUnixHours}};
}

// Gives the Unix second of a weekday in the current week, or weekOffset weeks away. The calendar
// work is done in shifted server time, so "today" changes at the server's midnight.
std::uint32_t TimeManager::WeekthStamp(int weekOffset, int weekday, int second) {
    using namespace std::chrono;
    const DateTime now = RealDateTime();
    const sys_days today = floor<days>(now);
    const std::chrono::weekday wd{today};
    // Weeks begin on Monday.
    const int sinceMonday = (static_cast<int>(wd.c_encoding()) + 6) % 7;
    // c_encoding counts from Sunday as 0, so Monday gives 0, Wednesday (3 + 6) % 7 = 2 and Sunday
    // 6 days to step back.
    sys_days target = today - days{sinceMonday};
    // 1 to 6 mean Monday to Saturday; any other value, 0 and 7 included, means Sunday, the last
    // day of the week.
    target += days{weekday >= 1 && weekday <= 6 ? weekday - 1 : 6};
    target += days{7 * weekOffset};
    const auto serverSeconds = time_point_cast<seconds>(target) + seconds{second};
    // Takes the offset out again, turning shifted server time back into a plain Unix stamp.
    return static_cast<std::uint32_t>(serverSeconds.time_since_epoch().count() -
                                      GameTimer::OffsetUnixHours * 3600);
}

} // namespace Vek::Core
