/*
 * Wires the guild clash: its service gets menu, message and timer hooks, its red point is offered
 * to the guild and to the guild war, and its views get the shared hooks they draw on. Several
 * hooks are copied from the guild's and the war's ports, so those have to be filled first. The
 * views hold plain pointers to the service and the account and do not own them.
 */
#include "GuildWiring.h"

#include "core/CallUtil.h"
#include "core/ModuleContext.h"
#include "core/TimeManager.h"
#include "engine/inject/InjectionBinder.h"
#include "guild/clash/model/GuildPldService.h"
#include "guild/clash/model/GuildPldSignal.h"
#include "guild/clash/view/GuildPldViews.h"
#include "guild/model/GuildModel.h"
#include "guild/war/model/GuildWarService.h"
#include "guild/war/view/GuildWarViews.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/template/UiWiring.h"
#include "ui/util/RuleManager.h"

namespace Vek::App {
namespace {

// The guild clash shows its red point for guilds above this level.
constexpr int kClashFromGuildLevel = 4;

} // namespace

// Called by PlugGuild after PlugGuildWar. Run earlier, it would copy hooks that are still empty,
// and later assignments to the originals would not reach the copies.
void PlugGuildClash(Core::ModuleContext& context, Module::UI::UiWiring& ui, Module::Guild::GuildModel& guild,
                    Core::TimeManager* time) {
    namespace GP = Module::GuildPlunder;
    Engine::InjectionBinder& binder = context.injectionBinder();
    auto service = binder.GetOrBindSingle<GP::GuildPldService>();
    Module::UI::UiWiring* windows = &ui;
    GP::GuildPldWindows& menus = service->windows;
    menus.openMenu = guild.ports.openMenu;
    // The arguments are moved into a shared vector, so they stay alive for a window that is opened
    // after this call has returned.
    menus.openWith = [windows](int menu, const std::string& method, std::vector<std::any> args) {
        if (Module::UI::MenuManager* manager = windows->Menus())
            manager->OpenMenu(menu, method, std::make_shared<std::vector<std::any>>(std::move(args)));
    };
    menus.closeMenu = [windows](int menu, bool destroy) {
        if (Module::UI::MenuManager* manager = windows->Menus()) manager->CloseMenu(menu, destroy);
    };
    GP::GuildPldPorts& ports = service->ports;
    ports.showSysmsg = guild.ports.showSysmsg;
    // The item-get window as the guild war shows it.
    ports.showItems = binder.GetOrBindSingle<Module::GuildWar::GuildWarService>()->ports.showItems;
    // SetTimeOut takes the action first and the seconds second, the reverse of this port.
    ports.delayedCall = [](float seconds, std::function<void()> action) {
        Core::CallUtil::Instance().SetTimeOut(std::move(action), seconds);
    };

    // The guild menu's red point, the clash camp's bubble and the activity page read the
    // clash's red point.
    const std::weak_ptr<GP::GuildPldService> weak = service;
    guild.ports.clashRedPoint = [weak] {
        const auto alive = weak.lock();
        return alive && alive->model().redPoint;
    };
    // Stricter than the guild menu's red point above, which ignores the level: a set red point
    // shows on the camp at guild level 4 but not at level 3.
    Module::GuildWar::GuildWarViews::Shared().clashRedPoint = [weak] {
        const auto alive = weak.lock();
        return alive && alive->model().redPoint && alive->model().selfGuildLevel >= kClashFromGuildLevel;
    };
    // The guild's mark is updated before the war views are told, so a view that reacts to the
    // dispatch reads the new mark.
    GP::GuildPldSignal::ResPointSignal.AddListener(
        [weak_guild =
             std::weak_ptr<Module::Guild::GuildModel>(binder.GetOrBindSingle<Module::Guild::GuildModel>())] {
            if (const auto alive = weak_guild.lock()) alive->UpdateMark();
            Module::GuildWar::GuildWarViews::clashRedPointChange.Dispatch();
        });

    GP::GuildPldViews& views = GP::GuildPldViews::Shared();
    views.service = service.get();
    views.userData = guild.userData.get();
    views.showSysmsg = guild.ports.showSysmsg;
    // The answer number is dropped, so ok runs whenever the message calls back; it is not tested
    // and must not be empty.
    views.confirm = [](int id, std::vector<Utils::FormatArg> args, std::function<void()> ok) {
        Module::Sysmsg::SysmsgManager::Execute(
            id, [ok = std::move(ok)](int) { ok(); }, std::move(args));
    };
    views.notice = [](int id, std::function<void()> done) {
        Module::Sysmsg::SysmsgManager::Execute(id, [done = std::move(done)](int) { done(); });
    };
    views.openRule = [](int type) { Module::Rule::RuleManager::OpenRule(type); };
    const Engine::Ref<Core::TimeManager> clock = time;
    views.counter = [clock]() -> Engine::Signal<std::uint32_t>* {
        return clock ? &clock->OnCounter : nullptr;
    };
    // Published last, so code that finds current set also finds the fields filled.
    GP::GuildPldViews::current = &views;
}

} // namespace Vek::App
