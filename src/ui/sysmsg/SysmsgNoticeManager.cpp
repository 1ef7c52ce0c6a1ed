/*
 * Opens the notice panel and, from its close callback, opens the permission menu at the first
 * permission that is not granted.
 */
#include "ui/sysmsg/SysmsgNoticeManager.h"

namespace Vek::Module::SysmsgNotice {

SysmsgNoticeManager::Services SysmsgNoticeManager::services;

void SysmsgNoticeManager::openNoticePanel() {
    if (!services.openNoticePanel) return;
    services.openNoticePanel(false, [] {
        // Read when the panel closes, not when it opens; without the hook the count is 0.
        int asked = services.getPreference ? services.getPreference(kRequestTimesKey, 0) : 0;
        if (asked >= 1 || !services.isGranted || !services.openMenu) return;
        for (const char* permission : kPermissions) {
            if (!services.isGranted(permission)) {
                services.openMenu(kPermissionMenu);
                return;
            }
        }
    });
}

} // namespace Vek::Module::SysmsgNotice
