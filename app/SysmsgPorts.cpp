/*
 * Routes system messages, questions and the login notice to the managers that handle them. The two
 * plain functions convert the arguments and forward at once, while the Plug functions store
 * closures that run later and hold raw pointers or references. Each Unplug function empties what
 * its Plug function filled, so it has to run before the captured objects are destroyed.
 */
#include "SysmsgPorts.h"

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
    // The number that comes with the answer is dropped, so `ok` runs whatever it is. `ok` must
    // hold a function, since calling an empty std::function throws.
    SysmsgManager::Execute(
        id, [ok = std::move(ok)](int) { ok(); }, SysmsgManager::Args(args.begin(), args.end()));
}

void PlugSysmsgNotice(Core::PlatformManager* platform, Core::IPreferences* prefs) {
    SysmsgNoticeManager::Services& notice = SysmsgNoticeManager::services;
    // With no platform manager the request is dropped and `onClose` is not called.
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

void PlugNoticePanel(Core::PlatformManager& platform, std::shared_ptr<Core::FlowWindows> windows,
                     Module::UI::IWindowTemplateSource& templates,
                     std::function<Engine::IHttpClient*()> http) {
    // The closure shares ownership of the windows until it is unplugged, but holds `templates` by
    // reference only.
    platform.veRCPanel = [windows = std::move(windows), &templates, http](
                             const std::vector<std::string>& urls, bool fullVersion, bool mode,
                             std::function<void()> done) {
        // Asked for before the asset list (the server list demands an update of the
        // client), the panel loads now, with what sprites the client holds.
        windows->LoadListedWindows(templates);
        windows->WhenNoticeLoaded(
            [urls, fullVersion, mode, done = std::move(done),
             client = http ? http() : nullptr](Module::SysmsgNotice::SysmsgNoticePanel& panel) mutable {
                // Set before UpdateView, so the panel has its client when the addresses reach it.
                panel.http = client;
                panel.UpdateView(urls, fullVersion, mode, std::move(done));
            });
    };
}

void UnplugNoticePanel(Core::PlatformManager& platform) { platform.veRCPanel = nullptr; }

} // namespace Vek::App
