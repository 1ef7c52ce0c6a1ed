#pragma once
// The second-password lock: sends the lock requests (every password only as its
// upper-case MD5 digest), keeps the lock state from the replies, counts a forced
// removal down on the per-second tick and opens the unlock window when the server
// says an action needs unlocking.

#include "core/Hook.h"
#include "core/IModel.h"
#include "engine/inject/Signal.h"
#include "player/lord/LockModel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Vek::Engine {
class Injector;
}
namespace Vek::Core {
class ConfigManager;
class IPreferences;
class PacketManager;
class TimeManager;
namespace PB {
class ConstVarsConfig;
class S_SecLock_Info_0x48;
class S_SecLock_SetPassword_0x49;
class S_SecLock_Toggle_0x4A;
class S_SecLock_ForceRemove_0x4B;
class S_SecLock_Unlock_0x4D;
} // namespace PB
template <class K, class V>
class ConfigSet;
} // namespace Vek::Core

namespace Vek::Module::LordInfo::LockSet {

class LockSetService : public Core::IModel {
public:
    static constexpr int kUnlockMenu = 810;
    static constexpr int kWaitDaysConst = 441;
    static constexpr int kProtectedLinesConst = 442;
    static constexpr int kForceRemoveTextConst = 443;
    static constexpr int kWithdrawTextConst = 444;
    static constexpr int kWrongPasswordMessage = 59;
    static constexpr int kUnlockedMessage = 62;
    static constexpr const char* kLockKeysPref = "LockKeys";

    LockSetService();
    ~LockSetService() override;

    Core::ConfigManager* configManager = nullptr;
    Core::PacketManager* packets = nullptr;
    Core::TimeManager* timeManager = nullptr;
    Core::IPreferences* prefs = nullptr;
    // Opens a window by menu id (the unlock window); the wiring sets it.
    Core::Hook<void(int menuId)> openMenu{"LockSetService.openMenu"};
    // The engine's real time since start-up; tests step it.
    Core::Hook<double()> realtime{"LockSetService.realtime"};
    LockModel model;

    void Inject(Engine::Injector& injector);
    void Initialize() override;
    void Cleanup() override;
    void Logout() override;
    Core::InitState Status() const override { return status; }

    void SendLockKey();
    void SendRequestLockInfo(std::uint32_t token);
    void SendPassword(std::string_view oldPassword, std::string_view newPassword);
    void SendChangeLock(bool on);
    void SendPLocking(std::uint32_t action);
    void SendUnLocking(std::string_view password);
    int LockTime();
    std::span<const std::string> GetConfigs();
    const std::string* ConstText(int id);
    void SetLockTime(std::uint32_t secondsLeft);
    void onTimeSecond();

    void OnInfo(const Core::PB::S_SecLock_Info_0x48& message);
    void OnSetPassword(const Core::PB::S_SecLock_SetPassword_0x49& message);
    void OnToggle(const Core::PB::S_SecLock_Toggle_0x4A& message);
    void OnForceRemove(const Core::PB::S_SecLock_ForceRemove_0x4B& message);
    void OnNeedUnlock();
    void OnUnlock(const Core::PB::S_SecLock_Unlock_0x4D& message);

private:
    Engine::ListenerId secondHook_ = 0;
    void Unhook();
    std::uint32_t RealSeconds() const;
    const Core::ConfigSet<std::int32_t, Core::PB::ConstVarsConfig>* Constants();

    Core::InitState status = Core::InitState::None;
    std::shared_ptr<const Core::ConfigSet<std::int32_t, Core::PB::ConstVarsConfig>> constants_;
};

} // namespace Vek::Module::LordInfo::LockSet
