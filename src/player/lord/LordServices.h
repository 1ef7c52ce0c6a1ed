/*
 * Bundles the pointers through which the lord's windows reach account data, settings, network and
 * menus. A window reads current as it wakes and takes either the whole set or single services from
 * it, but only where its own pointer is still null.
 */
#pragma once

#include "core/Hook.h"
// What the lord's windows are injected with. The wiring fills the process-wide set
// (tests fill their own); windows made from templates take it when they wake.

namespace Vek::Core {
// Forward declarations are enough because the hooks hold pointers; code that calls through one
// includes the full header.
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

// The set owns none of the services, as its hooks hold plain pointers. Any of them may be unset,
// so users test before calling.
struct LordServices {
    Core::Hook<Core::PacketManager*> packets{"LordServices.packets"};
    Core::Hook<Core::ConfigManager*> configManager{"LordServices.configManager"};
    Core::Hook<Core::TimeManager*> timeManager{"LordServices.timeManager"};
    Core::Hook<Core::IPreferences*> prefs{"LordServices.prefs"};
    Core::Hook<Core::PlatformManager*> platform{"LordServices.platform"};
    Core::Hook<Core::UserData*> userData{"LordServices.userData"};
    Core::Hook<Core::UserInfoChangeSignal*> userInfoChangeSignal{"LordServices.userInfoChangeSignal"};
    Core::Hook<Core::UserCurrencyChangeSignal*> userCurrencyChangeSignal{
        "LordServices.userCurrencyChangeSignal"};
    Core::Hook<Core::AudioClipManager*> audio{"LordServices.audio"};
    Core::Hook<Core::PersistService*> persist{"LordServices.persist"};
    Core::Hook<UI::MenuManager*> menuManager{"LordServices.menuManager"};
    Core::Hook<LockSet::LockSetService*> lockService{"LordServices.lockService"};
    Core::Hook<Core::IHarmonyCheck*> harmony{"LordServices.harmony"};
    Core::Hook<SystemSetPersist*> systemSetPersist{"LordServices.systemSetPersist"};

    // Shared() does not set this; until the wiring points it at a set, waking windows find none.
    static Core::Hook<LordServices*> current;
    static LordServices& Shared();
};

} // namespace Vek::Module::LordInfo
