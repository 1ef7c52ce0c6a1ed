#include "NationWarWiring.h"

#include "activities/daily/DailyPorts.h"
#include "battle/core/service/BattleManager.h"
#include "core/ModuleContext.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConstVars.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/inject/TypeRegistry.h"
#include "flow/FlowCommands.h"
#include "guild/model/GuildModel.h"
#include "heroes/core/UserHeroData.h"
#include "nationwar/map/NationWarManager.h"
#include "nationwar/map/NationWarMaster.h"
#include "nationwar/map/NationWarModel.h"
#include "nationwar/map/NationWarPorts.h"
#include "nationwar/map/NationWarService.h"
#include "nationwar/map/NationWarWorld.h"
#include "nationwar/union/NWUnionService.h"
#include "net/PacketManager.h"
#include "player/account/UserData.h"
#include "social/ChatService.h"
#include "startup/ModelCatalog.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/template/UiWiring.h"

namespace Vek::App {
namespace {

namespace NW = Module::NationWar;

template <class T>
T* WorldPart() {
    NW::NationWar* world = NW::NationWarUtility::world;
    if (!world) return nullptr;
    if constexpr (std::is_same_v<T, NW::NationWarService>) return world->service;
    if constexpr (std::is_same_v<T, NW::NationWarMaster>) return world->master;
    if constexpr (std::is_same_v<T, NW::NationWarModel>) return world->model;
}

} // namespace

void RegisterNationWarInjectables(Engine::TypeRegistry& registry) {
    Core::AddModel<NW::NWUnionService>(registry, NW::NWUnionService::kName,
                                       Engine::InjectableInfo{.single = true, .autogen = true});
    // The world's parts exist only while the world window is open: components of its world object.
    registry.AddExisting<NW::NationWarService>("Vek.Module.NationWar.NationWarService",
                                               &WorldPart<NW::NationWarService>);
    registry.AddExisting<NW::NationWarMaster>("Vek.Module.NationWar.NationWarMaster",
                                              &WorldPart<NW::NationWarMaster>);
    registry.AddExisting<NW::NationWarModel>("Vek.Module.NationWar.NationWarModel",
                                             &WorldPart<NW::NationWarModel>);
}

void RegisterNationWarParts() { NW::RegisterNationWarTemplateComponents(); }

void PlugNationWar(Core::ModuleContext& context, Module::UI::UiWiring& ui, Core::ConfigManager* config,
                   Core::PacketManager* packets, Module::Chat::ChatService* chat) {
    Engine::InjectionBinder& binder = context.injectionBinder();
    auto unionService = binder.GetOrBindSingle<NW::NWUnionService>();
    NW::NationWarPorts& ports = NW::NationWarPorts::Shared();
    ports.packetManager = packets;
    ports.userData = binder.GetOrBindSingle<Core::UserData>();
    ports.unionService = unionService.get();
    Module::UI::UiWiring* windows = &ui;
    ports.sysmsgTable = [windows] { return windows->Sysmsg().configSet(); };
    ports.openMenu = [windows](int menu) {
        if (Module::UI::MenuManager* menus = windows->Menus()) menus->OpenMenu(menu);
    };
    ports.closeMenu = [windows](int menu, bool destroy) {
        if (Module::UI::MenuManager* menus = windows->Menus()) menus->CloseMenu(menu, destroy);
    };
    ports.openMenuThen = [windows](int menu, std::function<void(Module::UI::Window&)> opened) {
        if (Module::UI::MenuManager* menus = windows->Menus()) menus->OpenMenu(menu, std::move(opened));
    };
    ports.isMenuVisible = [windows](int menu) {
        Module::UI::MenuManager* menus = windows->Menus();
        return menus && menus->CheckMenuVisible(menu);
    };
    ports.showSysmsg = [](int id, std::vector<Utils::FormatArg> args, std::function<void()> ok) {
        if (ok)
            Module::Sysmsg::SysmsgManager::Execute(
                id, [ok = std::move(ok)](int) { ok(); }, std::move(args));
        else
            Module::Sysmsg::SysmsgManager::Execute(id, std::move(args));
    };
    if (chat) {
        ports.joinGlobalGroup = [chat] { chat->JoinGlobalGroup(); };
        ports.leaveGlobalGroup = [chat] { chat->LeaveGlobalGroup(); };
    }
    ports.guildJob = [guild = std::weak_ptr(binder.GetOrBindSingle<Module::Guild::GuildModel>())] {
        const auto model = guild.lock();
        return model ? model->SelfJob() : 0;
    };
    ports.rosterHeroIds = [] {
        std::vector<int> ids;
        if (Module::Hero::UserHeroData* heroes = Module::Hero::UserHeroData::instance)
            for (const auto& [uid, hero] : heroes->heros)
                if (hero && hero->state() != Module::CommonUI::HeroState::Exit_Team)
                    ids.push_back(static_cast<int>(hero->config.id()));
        return ids;
    };
    ports.exitBattle = [battle = std::weak_ptr(binder.GetOrBindSingle<Module::Battle::BattleManager>())] {
        if (const auto manager = battle.lock()) manager->ForceExitBattle();
    };
    ports.tables.constant = [config](int id) {
        const auto table = config ? config->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>() : nullptr;
        const Core::ConstVars constants(table.get());
        const auto values = constants.GetIntValues(id);
        return std::vector<int>(values.begin(), values.end());
    };
    Module::Activity::DailyPorts& daily = Module::Activity::DailyPorts::Current();
    const std::weak_ptr<NW::NWUnionService> weakUnion = unionService;
    daily.nationWarState = [weakUnion] {
        const auto service = weakUnion.lock();
        return service ? service->nationWarStatus.state() : 0;
    };
    const auto ask = [weakUnion](bool (NW::NWUnionService::*query)() const) {
        return [weakUnion, query] {
            const auto service = weakUnion.lock();
            return service && (service.get()->*query)();
        };
    };
    daily.unionIsShow = ask(&NW::NWUnionService::isShow);
    daily.unionCanEnter = ask(&NW::NWUnionService::CanEnter);
    daily.unionIsEnd = ask(&NW::NWUnionService::isEnd);
    daily.unionCanNWEnter = ask(&NW::NWUnionService::CanNWEnter);
    Core::GameLogoutSteps::Current().leaveNationWar = [] {
        if (NW::NationWar* world = NW::NationWarUtility::world; world && world->master)
            world->master->ExitNationWar();
    };
}

} // namespace Vek::App
