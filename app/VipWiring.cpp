/*
 * Fills the VIP service's ports with lambdas over the platform, its SDK events, the item factory,
 * the menu manager, system messages and the clock. PlugVip sets the ports in groups, and those
 * that need the platform, the SDK or the time manager are assigned just when that object is
 * present. The service later calls the ports, which look up menus and the item factory at that
 * moment. The platform, SDK, window wiring and time manager are captured as raw pointers and must
 * outlive the service's calls.
 */
#include "VipWiring.h"

#include "activities/shop/vip/VipService.h"
#include "activities/shop/vip/VipSignal.h"
#include "activities/shop/vip/VipTables.h"
#include "activities/shop/vip/VipWindows.h"
#include "core/CallUtil.h"
#include "core/ModuleContext.h"
#include "core/TimeManager.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/scene/Application.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemGetView.h"
#include "platform/PlatformManager.h"
#include "platform/PlatformRecords.h"
#include "platform/PlatformSdkEvents.h"
#include "platform/PlatformService.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/template/UiWiring.h"
#include "ui/text/Localized.h"

namespace Vek::App {

void RegisterVipParts() {
    Core::ConfigManager::AddRegistrar(&Module::Vip::RegisterVipTables);
    Module::Vip::RegisterVipTemplateComponents();
}

void PlugVip(Core::ModuleContext& context, Module::UI::UiWiring& ui, Core::TimeManager* time,
             Core::PlatformManager* platform) {
    auto service = context.injectionBinder().GetOrBindSingle<Module::Vip::VipService>();
    // Null both without a platform and with a platform that has no SDK events, so the one check on
    // `sdk` covers both cases.
    Core::PlatformSdkEvents* sdk = platform ? platform->sdkEvents : nullptr;
    // The platform's own result signal: the simulated SDK's pay callbacks reach the service through it.
    if (sdk) Module::Vip::VipSignal::topupResultSignal = &sdk->topupResultSignal;

    Module::Vip::VipPorts& ports = service->ports;
    Module::UI::UiWiring* windows = &ui;
    // Without a platform these ports are not set here, so the service must allow for empty
    // functions.
    if (platform) {
        ports.isOpenTopup = [platform] { return platform->IsOpenTopup(); };
        ports.iserotSAveRC = [platform] { return platform->IserotSAveRC(); };
        ports.serverId = [platform] { return platform->ServerId(); };
        // nullopt says that no server is current, which differs from a server whose name is empty.
        ports.serverName = [platform]() -> std::optional<std::string> {
            if (const Core::ServerVO* server = platform->CurrentServerVO()) return server->name;
            return std::nullopt;
        };
        ports.channelId = [] { return Core::PlatformService::instance().PlatformChannelId(); };
        // Login data can be missing, for which the answer is false.
        ports.isNostalgic = [platform] { return platform->mLoginData && platform->mLoginData->isNostalgic; };
        ports.platformTopup = [](const std::vector<std::string>& order) {
            Core::PlatformService::instance().PlatformTopup(order);
        };
    }
    // These two ports go straight to the PlatformService singleton and capture nothing, so they
    // are set even when `platform` is null.
    ports.openAchievementView = [] { Core::PlatformService::instance().OpenGooAchievementView(); };
    ports.vornYapWithBew = [](std::string serverId, std::string channelId, int level) {
        Core::PlatformService::instance().VORNYapWithBew(serverId, channelId, std::to_string(level));
    };
    if (sdk) {
        ports.isOpenRealNamePanel = [sdk](int type) { return sdk->IsOpenRealNamePanel(type); };
        ports.openRealNamePanel = [sdk] { sdk->OpenRealNamePanel(); };
        ports.checkPayLimit = [sdk](int fen) { return sdk->CheckPayLimit(fen); };
        // Hands out the address of the SDK's own top-up data, not a copy: the reader sees later
        // changes, and the pointer is good for as long as the SDK object lives.
        ports.topupData = [sdk] { return &sdk->mTopupData; };
    }
    ports.isAndroid = [] { return Engine::Application::Platform() == Engine::PlatformKind::Android; };
    // Null without a factory, so callers check the result.
    ports.makeItem = [](int itemId) -> std::shared_ptr<Module::CommonUI::Item> {
        auto* factory = Module::Inventory::ItemFactory::instance.get();
        return factory ? factory->MakeItem(static_cast<std::uint32_t>(itemId)) : nullptr;
    };
    ports.text = [](int id) { return Utils::Localized::Instance().Replace(id); };
    ports.showSysmsg = [](int id) { Module::Sysmsg::SysmsgManager::Execute(id); };
    ports.showSysmsgWith = [](int id, std::string arg) {
        Module::Sysmsg::SysmsgManager::Execute(id, {Utils::FormatArg(std::move(arg))});
    };
    // The callback gets the message's int as it comes, unlike the trial windows' confirm port,
    // which drops it. `arg` fills the message's text argument.
    ports.confirm = [](int id, std::string arg, std::function<void(int)> ok) {
        Module::Sysmsg::SysmsgManager::Execute(id, std::move(ok), {Utils::FormatArg(std::move(arg))});
    };
    ports.openMenu = [windows](int menuId) {
        if (Module::UI::MenuManager* menus = windows->Menus()) menus->OpenMenu(menuId);
    };
    // Words that make no item are left out, and the window still opens if the list ends up empty.
    // Without a menu manager or a factory the call returns at once and `onClose` is not run.
    ports.showItems = [windows](std::vector<std::uint64_t> words, std::function<void()> onClose) {
        Module::UI::MenuManager* menus = windows->Menus();
        auto* factory = Module::Inventory::ItemFactory::instance.get();
        if (!menus || !factory) return;
        std::vector<Module::Inventory::ItemPtr> items;
        for (const std::uint64_t word : words)
            if (auto item = factory->MakeItem(word)) items.push_back(std::move(item));
        menus->OpenMenu(Module::Inventory::ItemGetView::kMenuId,
                        [items = std::move(items), onClose = std::move(onClose)](Module::UI::Window& window) {
                            auto* view = dynamic_cast<Module::Inventory::ItemGetView*>(&window);
                            if (!view) return;
                            view->UpdateViewList(items);
                            view->CloseOnce(onClose);
                        });
    };
    // Differs from showItems in that it builds from pairs of item id and count, sets a title of
    // its own and reports no closing. The pairs (7, 3) and (9, 1) give two entries, of 3 and 1
    // pieces, as long as the factory can make both.
    ports.showGift = [windows](std::vector<std::pair<int, int>> idCounts, std::string title) {
        Module::UI::MenuManager* menus = windows->Menus();
        auto* factory = Module::Inventory::ItemFactory::instance.get();
        if (!menus || !factory) return;
        std::vector<Module::Inventory::ItemPtr> items;
        for (const auto& [id, count] : idCounts)
            if (auto item = factory->MakeItem(id, count)) items.push_back(std::move(item));
        menus->OpenMenu(Module::Inventory::ItemGetView::kMenuId,
                        [items = std::move(items), title = std::move(title)](Module::UI::Window& window) {
                            auto* view = dynamic_cast<Module::Inventory::ItemGetView*>(&window);
                            if (!view) return;
                            view->CustomTitle(title);
                            view->UpdateViewList(items);
                        });
    };
    // `seconds` is handed on unchanged. The port returns no handle, so a caller cannot cancel the
    // call through it.
    ports.delay = [](std::function<void()> call, float seconds) {
        Core::CallUtil::Instance().SetTimeOut(std::move(call), seconds);
    };
    if (time) {
        ports.addCounter = [time](std::function<void(std::uint32_t)> call) {
            // The returned handle is what removeCounter takes, so the caller has to keep it to end
            // the subscription. Until then the time manager holds `call` and whatever it captured.
            return time->OnCounter.AddListener(std::move(call));
        };
        ports.removeCounter = [time](int handle) { time->OnCounter.RemoveListener(handle); };
    }
}

} // namespace Vek::App
