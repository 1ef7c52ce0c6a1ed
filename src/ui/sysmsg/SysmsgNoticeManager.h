#pragma once
// The login flow's entry to the notice: opens the panel in normal mode and, when it
// closes, asks once for the storage and network permissions the client needs.

#include <functional>
#include <string>
#include "core/Hook.h"

namespace Vek::Module::SysmsgNotice {

class SysmsgNoticeManager {
public:
    static constexpr int kPermissionMenu = 1080;
    static constexpr const char* kRequestTimesKey = "RequestPermissionTimes";
    static constexpr const char* kPermissions[] = {"android.permission.READ_EXTERNAL_STORAGE",
                                                   "android.permission.WRITE_EXTERNAL_STORAGE",
                                                   "android.permission.ACCESS_WIFI_STATE"};

    // What it reaches: the platform's notice panel (update-notice mode, callback on
    // close), the local preferences, the permission check and the window manager.
    struct Services {
        Core::Hook<void(bool fullVersion, std::function<void()> onClose)> openNoticePanel{
            "SysmsgNoticeManager.openNoticePanel"};
        Core::Hook<int(const std::string& key, int fallback)> getPreference{
            "SysmsgNoticeManager.getPreference"};
        Core::Hook<bool(const std::string& permission)> isGranted{"SysmsgNoticeManager.isGranted"};
        Core::Hook<void(int menuId)> openMenu{"SysmsgNoticeManager.openMenu"};
    };
    static Services services;

    static void openNoticePanel();
};

} // namespace Vek::Module::SysmsgNotice
