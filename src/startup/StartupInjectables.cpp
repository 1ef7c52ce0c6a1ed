/*
 * Enters the start-up classes by name in two tables: the type registry passed in, which the
 * injection side reads, and the process-wide ModelCatalog, which gives the start-up walk access to
 * a manager's life cycle. Entries are made by class name, and nothing is created or started here.
 * PlugStartupServices later fetches the two services registered first, so this has to run before
 * it.
 */
#include "startup/StartupInjectables.h"

#include "core/InjectItemAttribute.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/TypeRegistry.h"
#include "startup/AppCommands.h"
#include "startup/AppSignals.h"
#include "startup/ModelCatalog.h"
#include "startup/ModuleInitializeCommand.h"
#include "startup/ModuleInitializeService.h"
#include "startup/PreLoadManager.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"

namespace Vek::Core {
namespace {

// The name is a plain string that the compiler can't compare with T, so renaming a class means
// changing both. For example, "DataSyncSignal" is entered as "Vek.Core.DataSyncSignal".
template <class T>
void AddClass(Engine::TypeRegistry& registry, std::string_view shortName) {
    registry.Add<T>("Vek.Core." + std::string(shortName));
}

} // namespace

void RegisterStartupInjectables(Engine::TypeRegistry& registry) {
    // Marked single because PlugStartupServices fills the ports of one instance, and the walk must
    // run on that same object.
    AddModel<ModuleInitializeService>(registry, "Vek.Core.ModuleInitializeService",
                                      InjectItemAttribute{.single = true});
    // Single for the same reason: the host is set on one instance, and its finish flag has to be
    // read from that one.
    registry.Add<PreLoadManager>("Vek.Core.PreLoadManager",
                                 InjectItemAttribute{.single = true, .autogen = true});

    // The core's and the UI framework's managers are registered by their own libraries;
    // the start-up list only needs to reach their life cycle.
    ModelCatalog::Shared().Add<ConfigManager>("Vek.Core.ConfigManager");
    // Only the catalog entry is made here; the type registry gets the same name from the UI
    // framework's RegisterInjectables.
    ModelCatalog::Shared().Add<Module::UI::MenuManager>("Vek.Module.UI.MenuManager");
    ModelCatalog::Shared().Add<Module::Sysmsg::SysmsgManager>("Vek.Module.Sysmsg.SysmsgManager");

    // Registering a signal next to its command does not connect them; this table only makes both
    // names known.
    AddClass<ModuleInitializeSignal>(registry, "ModuleInitializeSignal");
    AddClass<ModuleInitializeCommand>(registry, "ModuleInitializeCommand");
    AddClass<GameStartSignal>(registry, "GameStartSignal");
    AddClass<GameStartCommand>(registry, "GameStartCommand");
    AddClass<PreLoadFinishSignal>(registry, "PreLoadFinishSignal");
    AddClass<PreLoadFinishCommand>(registry, "PreLoadFinishCommand");
    AddClass<AccountInfoInitSignal>(registry, "AccountInfoInitSignal");
    AddClass<AccountInfoInitCommand>(registry, "AccountInfoInitCommand");
    AddClass<GameInitializedSignal>(registry, "GameInitializedSignal");
    AddClass<GameInitializedCommand>(registry, "GameInitializedCommand");
    AddClass<GameCleanupSignal>(registry, "GameCleanupSignal");
    AddClass<GameCleanupCommand>(registry, "GameCleanupCommand");
    AddClass<AssetOkSignal>(registry, "AssetOkSignal");
    AddClass<AssetOkCommand>(registry, "AssetOkCommand");
    AddClass<ConfigOkSignal>(registry, "ConfigOkSignal");
    AddClass<ConfigOkCommand>(registry, "ConfigOkCommand");
    AddClass<BattleOKSignal>(registry, "BattleOKSignal");
    AddClass<BattleOKCommand>(registry, "BattleOKCommand");
    AddClass<DataSyncSignal>(registry, "DataSyncSignal");
    AddClass<DataSyncCommand>(registry, "DataSyncCommand");
    // From here on the signals have no command of their own in this table.
    AddClass<PassDaySignal>(registry, "PassDaySignal");
    AddClass<ServerListInitSignal>(registry, "ServerListInitSignal");
    AddClass<GuestChangeSignal>(registry, "GuestChangeSignal");
    AddClass<CountryChooseFinishSignal>(registry, "CountryChooseFinishSignal");
    AddClass<LuaSignal>(registry, "LuaSignal");
    AddClass<LuaDailySignal>(registry, "LuaDailySignal");
}

} // namespace Vek::Core
