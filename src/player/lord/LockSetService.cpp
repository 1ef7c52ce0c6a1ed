/*
 * Turns lock replies into changes of one LockModel and tells the page through the LockEvent
 * signals. Requests leave the model alone; the reply handlers registered in Initialize write to
 * it, and most then dispatch LockBack so that listeners read the new state. A running forced
 * removal is kept as seconds left plus the local second of receipt, and the per-second tick ends
 * it without another reply. Initialize must run after the managers are set, and Cleanup undoes it
 * through Unhook.
 */
#include "player/lord/LockSetService.h"

#include "core/Debugger.h"
#include "core/HashUtil.h"
#include "core/TimeManager.h"
#include "data/Preferences.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConstVars.h"
#include "engine/inject/Injector.h"
#include "engine/time/Time.h"
#include "net/PacketManager.h"
#include "proto/C_SecLock_ForceRemove_0x4B.h"
#include "proto/C_SecLock_Info_0x48.h"
#include "proto/C_SecLock_SetPassword_0x49.h"
#include "proto/C_SecLock_Toggle_0x4A.h"
#include "proto/C_SecLock_Unlock_0x4D.h"
#include "proto/S_SecLock_ForceRemove_0x4B.h"
#include "proto/S_SecLock_Info_0x48.h"
#include "proto/S_SecLock_NeedUnlock_0x4C.h"
#include "proto/S_SecLock_SetPassword_0x49.h"
#include "proto/S_SecLock_Toggle_0x4A.h"
#include "proto/S_SecLock_Unlock_0x4D.h"
#include "ui/sysmsg/SysmsgManager.h"

#include <chrono>
#include <cstdio>

namespace Vek::Module::LordInfo::LockSet {
namespace {

// "yyyy.MM.dd HH:mm:ss" of a server wall-clock moment.
std::string DateText(Core::DateTime moment) {
    using namespace std::chrono;
    // Splits the moment into a calendar day and the time since its midnight. Flooring keeps the
    // clock part from going negative: 90061 seconds after the epoch gives 1970.01.02 01:01:01.
    const sys_days day = floor<days>(moment);
    const year_month_day date{day};
    const hh_mm_ss clock{moment - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d.%02u.%02u %02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

// A lock request holds the connection's queue until the reply of its own opcode arrives.
template <class M>
void Send(Core::PacketManager& packets, const M& request) {
    // Request and reply share one opcode, so the request type alone names the reply to wait for.
    packets.Session().Proto(request).Wait({static_cast<int>(M::kDescriptor.opcode)}).Exec();
}

} // namespace

LockSetService::LockSetService() : realtime(&Engine::Time::RealtimeSinceStartup) {}

// Cleanup is skipped when it has already run or Initialize never did, so the manager pointers are
// not used again at that point.
LockSetService::~LockSetService() {
    if (status != Core::InitState::None) Cleanup();
}

// A manager that is not found leaves its pointer as it was. Only raw pointers are kept, so the
// managers must still exist when Unhook uses them. The preferences and openMenu are not fetched
// here.
void LockSetService::Inject(Engine::Injector& injector) {
    if (auto found = injector.Get<Core::ConfigManager>()) configManager = found.get();
    if (auto found = injector.Get<Core::PacketManager>()) packets = found.get();
    if (auto found = injector.Get<Core::TimeManager>()) timeManager = found.get();
}

void LockSetService::Initialize() {
    model.Reset();
    // Reset leaves NUll, at which the page's Refresh draws nothing. UNLOCK lets it draw before the
    // first reply.
    model.state = LockState::UNLOCK;
    if (timeManager) secondHook_ = timeManager->OnSecond.AddListener([this] { onTimeSecond(); });
    if (packets) {
        packets->AddCallback<Core::PB::S_SecLock_Info_0x48>(this, [this](const auto& m) { OnInfo(m); });
        packets->AddCallback<Core::PB::S_SecLock_SetPassword_0x49>(
            this, [this](const auto& m) { OnSetPassword(m); });
        packets->AddCallback<Core::PB::S_SecLock_Toggle_0x4A>(this, [this](const auto& m) { OnToggle(m); });
        packets->AddCallback<Core::PB::S_SecLock_ForceRemove_0x4B>(
            this, [this](const auto& m) { OnForceRemove(m); });
        packets->AddCallback<Core::PB::S_SecLock_NeedUnlock_0x4C>(this,
                                                                  [this](const auto&) { OnNeedUnlock(); });
        packets->AddCallback<Core::PB::S_SecLock_Unlock_0x4D>(this, [this](const auto& m) { OnUnlock(m); });
    } else {
        Core::Debugger::LogError("LockSetService: no packet manager, the lock state stays unknown");
    }
    // Set even without a packet manager, because the tick listener may be registered and Cleanup
    // must still run to remove it.
    status = Core::InitState::Inited;
}

// Mirrors Initialize: a callback added there needs its removal here, since the lambdas hold this
// service's address.
void LockSetService::Unhook() {
    if (timeManager) timeManager->OnSecond.RemoveListener(secondHook_);
    secondHook_ = 0;
    if (!packets) return;
    packets->RemoveCallback<Core::PB::S_SecLock_Info_0x48>(this);
    packets->RemoveCallback<Core::PB::S_SecLock_SetPassword_0x49>(this);
    packets->RemoveCallback<Core::PB::S_SecLock_Toggle_0x4A>(this);
    packets->RemoveCallback<Core::PB::S_SecLock_ForceRemove_0x4B>(this);
    packets->RemoveCallback<Core::PB::S_SecLock_NeedUnlock_0x4C>(this);
    packets->RemoveCallback<Core::PB::S_SecLock_Unlock_0x4D>(this);
}

void LockSetService::Cleanup() {
    model.Reset();
    constants_.reset();
    Unhook();
    status = Core::InitState::None;
}

// Forgets the account's lock state but keeps the hooks and the constants, so the service goes on
// working for the next login without another Initialize.
void LockSetService::Logout() {
    model.Reset();
    model.state = LockState::UNLOCK;
}

// Whole seconds since start-up, with the fraction cut off. The countdown uses this rather than the
// wall clock, so a changed device time does not move it.
std::uint32_t LockSetService::RealSeconds() const {
    return realtime ? static_cast<std::uint32_t>(realtime()) : 0;
}

// Reuses the stored token, or makes one from the current time stamp and saves it at once so that
// later calls send the same number. 0 counts as not stored yet; without a time manager the token
// stays 0 and the next call tries again.
void LockSetService::SendLockKey() {
    int token = prefs ? prefs->GetInt(kLockKeysPref) : 0;
    if (token == 0) {
        token = timeManager ? static_cast<int>(timeManager->RealTimeStamp()) : 0;
        if (prefs) {
            prefs->SetInt(kLockKeysPref, token);
            prefs->Save();
        } else {
            Core::Debugger::LogWarning("LockSetService: no preferences, the lock token is not kept");
        }
    }
    SendRequestLockInfo(static_cast<std::uint32_t>(token));
}

void LockSetService::SendRequestLockInfo(std::uint32_t token) {
    if (!packets) return;
    Core::PB::C_SecLock_Info_0x48 request;
    request.token = token;
    Send(*packets, request);
}

void LockSetService::SendPassword(std::string_view oldPassword, std::string_view newPassword) {
    if (!packets) return;
    Core::PB::C_SecLock_SetPassword_0x49 request;
    // An empty old password means none is set yet. It goes out as an empty field, not as the
    // digest of an empty string.
    request.oldPassword(oldPassword.empty() ? std::string()
                                            : Utils::HashUtil::GetMd5Hash32Upper(oldPassword));
    request.newPassword = Utils::HashUtil::GetMd5Hash32Upper(newPassword);
    Send(*packets, request);
}

void LockSetService::SendChangeLock(bool on) {
    if (!packets) return;
    Core::PB::C_SecLock_Toggle_0x4A request;
    request.on = on;
    Send(*packets, request);
}

// The page sends 0 to apply for the forced removal and 1 to withdraw it; OnForceRemove takes the
// reply to both.
void LockSetService::SendPLocking(std::uint32_t action) {
    if (!packets) return;
    Core::PB::C_SecLock_ForceRemove_0x4B request;
    request.action = action;
    Send(*packets, request);
}

void LockSetService::SendUnLocking(std::string_view password) {
    if (!packets) return;
    Core::PB::C_SecLock_Unlock_0x4D request;
    request.password = Utils::HashUtil::GetMd5Hash32Upper(password);
    Send(*packets, request);
}

const Core::ConstVarsTable* LockSetService::Constants() {
    // Loaded on first use and then kept. While there is no config manager or the load gives null,
    // the next call tries again. The raw pointer returned stays owned by constants_, which Cleanup
    // releases.
    if (!constants_ && configManager)
        constants_ = configManager->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>();
    return constants_.get();
}

// The waiting period in days; SetLockTime multiplies it by 86400.
int LockSetService::LockTime() { return Core::ConstVars(Constants()).GetIntValue(kWaitDaysConst); }

std::span<const std::string> LockSetService::GetConfigs() {
    return Core::ConstVars(Constants()).GetStringValues(kProtectedLinesConst);
}

const std::string* LockSetService::ConstText(int id) {
    return Core::ConstVars(Constants()).GetStringValue(id);
}

// Starts the countdown and works out both display dates from the seconds left. The start is not
// received but counted back from the end: with a wait of 3 days and 86400 seconds left, the end is
// one day ahead and the application two days ago.
void LockSetService::SetLockTime(std::uint32_t secondsLeft) {
    // Zero means no removal is running, so the state the caller has just set stays.
    if (secondsLeft == 0) return;
    model.state = LockState::LOCKING;
    model.acceptServerTime = secondsLeft;
    model.acceptTimeStamp = RealSeconds();
    const double now = timeManager ? timeManager->RealTimeStamp() : 0.0;
    const double end = now + secondsLeft;
    model.applyEndTime = DateText(Core::TimeManager::GetDateTimeByTimeStamp(end));
    model.applyTime = DateText(Core::TimeManager::GetDateTimeByTimeStamp(end - LockTime() * 86400.0));
}

void LockSetService::onTimeSecond() {
    if (model.acceptServerTime == 0) return;
    const std::uint32_t now = RealSeconds();
    // The first test guards the unsigned subtraction, which would wrap to a huge number and end
    // the countdown at once. Received at second 100 with 30 left, the lock still waits at 129 (29
    // passed) and opens at 130.
    if (now < model.acceptTimeStamp || now - model.acceptTimeStamp < model.acceptServerTime) return;
    model.state = LockState::UNLOCK;
    // Clearing the count makes the following ticks return early, so LockEndTime is sent once per
    // countdown.
    model.acceptServerTime = 0;
    model.isNeedPassword = false;
    LockEvent::LockEndTime.Dispatch();
}

void LockSetService::OnInfo(const Core::PB::S_SecLock_Info_0x48& message) {
    // Bit 0 of the status is the lock and values 2 and 3 mean a password exists: 3 is locked with
    // a password, 2 is unlocked with one, 0 is neither.
    model.isNeedPassword = message.status == 2 || message.status == 3;
    model.state = (message.status & 1u) ? LockState::LOCK : LockState::UNLOCK;
    // Must follow the line above, since a non-zero time replaces LOCK or UNLOCK with LOCKING.
    if (message.forceRemoveTimeLeftSpecified()) SetLockTime(message.forceRemoveTimeLeft());
}

void LockSetService::OnSetPassword(const Core::PB::S_SecLock_SetPassword_0x49& message) {
    // LockBack is not sent on failure, so the page leaves its panel open with the entries for
    // another try.
    if (message.result != 0) {
        Sysmsg::SysmsgManager::Execute(kWrongPasswordMessage);
        return;
    }
    model.isNeedPassword = true;
    // Setting a password also switches the lock on, with no separate toggle request.
    model.state = LockState::LOCK;
    LockEvent::LockBack.Dispatch();
}

void LockSetService::OnToggle(const Core::PB::S_SecLock_Toggle_0x4A& message) {
    if (message.result != 0) return;
    // Takes the value from the reply, not from the request. A refused toggle changes nothing and
    // shows no message.
    model.state = message.on ? LockState::LOCK : LockState::UNLOCK;
    LockEvent::LockBack.Dispatch();
}

void LockSetService::OnForceRemove(const Core::PB::S_SecLock_ForceRemove_0x4B& message) {
    if (message.result == 2) LockEvent::LockCancelRequestBack.Dispatch();
    // Accepted requests of both kinds pass through LOCK first. If the reply brings a non-zero
    // time, SetLockTime then turns it into LOCKING; swapping the two steps would lose that.
    if (message.result == 0) model.state = LockState::LOCK;
    if (message.forceRemoveTimeLeftSpecified()) SetLockTime(message.forceRemoveTimeLeft());
    // Sent last, whatever the result, so that listeners see the finished model.
    LockEvent::LockBack.Dispatch();
}

void LockSetService::OnNeedUnlock() {
    if (openMenu) {
        openMenu(kUnlockMenu);
    } else {
        Core::Debugger::LogWarning("LockSetService: no window opener, the unlock window stays closed");
    }
}

void LockSetService::OnUnlock(const Core::PB::S_SecLock_Unlock_0x4D& message) {
    // Only result 1 brings the wrong-password message. Other failures change nothing, yet LockBack
    // still goes out.
    if (message.result == 1) Sysmsg::SysmsgManager::Execute(kWrongPasswordMessage);
    if (message.result == 0) {
        Sysmsg::SysmsgManager::Execute(kUnlockedMessage);
        model.state = LockState::UNLOCK;
    }
    LockEvent::LockBack.Dispatch();
}

} // namespace Vek::Module::LordInfo::LockSet
