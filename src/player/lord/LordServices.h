#pragma once
// What the lord's windows are injected with. The wiring fills the process-wide set
// (tests fill their own); windows made from templates take it when they wake.

namespace Vek::Core {
class AudioClipManager;
class ConfigManager;
class IHarmonyCheck;
class IPreferences;
class PacketManager;
class PersistService;
class PlatformManager;
class TimeManager;
class UserCurrencyChangeSignal;
class UserData;
class UserInfoChangeSignal;
} // namespace Vek::Core
namespace Vek::Module::UI {
class MenuManager;
}
namespace Vek::Module::LordInfo::LockSet {
class LockSetService;
}

namespace Vek::Module::LordInfo {

class SystemSetPersist;

struct LordServices {
    Core::PacketManager* packets = nullptr;
    Core::ConfigManager* configManager = nullptr;
    Core::TimeManager* timeManager = nullptr;
    Core::IPreferences* prefs = nullptr;
    Core::PlatformManager* platform = nullptr;
    Core::UserData* userData = nullptr;
    Core::UserInfoChangeSignal* userInfoChangeSignal = nullptr;
    Core::UserCurrencyChangeSignal* userCurrencyChangeSignal = nullptr;
    Core::AudioClipManager* audio = nullptr;
    Core::PersistService* persist = nullptr;
    UI::MenuManager* menuManager = nullptr;
    LockSet::LockSetService* lockService = nullptr;
    Core::IHarmonyCheck* harmony = nullptr;
    SystemSetPersist* systemSetPersist = nullptr;

    static LordServices* current;
    static LordServices& Shared();
};

} // namespace Vek::Module::LordInfo
