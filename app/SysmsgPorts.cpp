#include "SysmsgPorts.h"

#include "core/Debugger.h"
#include "data/Preferences.h"
#include "loginview/FlowWindows.h"
#include "platform/PlatformManager.h"
#include "platform/PlatformService.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/sysmsg/SysmsgNoticeManager.h"
#include "ui/sysmsg/SysmsgNoticePanel.h"

namespace Vek::App {

using Module::Sysmsg::SysmsgManager;
using Module::SysmsgNotice::SysmsgNoticeManager;

void ShowSysmsg(int id, std::vector<std::string> args) {
    SysmsgManager::Execute(id, SysmsgManager::Args(args.begin(), args.end()));
}

void AskSysmsg(int id, std::vector<std::string> args, std::function<void()> ok) {
    SysmsgManager::Execute(
        id, [ok = std::move(ok)](int) { ok(); }, SysmsgManager::Args(args.begin(), args.end()));
}

void PlugSysmsgNotice(Core::PlatformManager* platform, Core::IPreferences* prefs) {
    SysmsgNoticeManager::Services& notice = SysmsgNoticeManager::services;
    notice.openNoticePanel = [platform](bool fullVersion, std::function<void()> onClose) {
        if (platform) platform->openNoticePanel(fullVersion, std::move(onClose));
    };
    notice.getPreference = [prefs](const std::string& key, int fallback) {
        return prefs ? prefs->GetInt(key, fallback) : fallback;
    };
    notice.isGranted = [](const std::string& permission) {
        return Core::PlatformService::instance().CheckTargetPermission(permission);
    };
    notice.openMenu = [](int menuId) {
        if (Module::UI::MenuManager* menus = Module::UI::MenuManager::instance) menus->OpenMenu(menuId);
    };
}

void UnplugSysmsgNotice() { SysmsgNoticeManager::services = {}; }

void PlugNoticePanel(Core::PlatformManager& platform, std::shared_ptr<const Core::FlowWindows> windows,
                     Engine::IHttpClient* http) {
    platform.veRCPanel = [windows = std::move(windows), http](const std::vector<std::string>& urls,
                                                              bool fullVersion, bool mode,
                                                              std::function<void()> done) {
        Module::SysmsgNotice::SysmsgNoticePanel* panel = windows->NoticePanel();
        if (!panel) {
            Core::Debugger::LogError("The announcement panel is not loaded; the notice does not show");
            return;
        }
        panel->http = http;
        panel->UpdateView(urls, fullVersion, mode, std::move(done));
    };
}

void UnplugNoticePanel(Core::PlatformManager& platform) { platform.veRCPanel = nullptr; }

} // namespace Vek::App
