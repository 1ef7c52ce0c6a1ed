#include "NationWarTaskWiring.h"

#include "core/ModuleContext.h"
#include "engine/inject/InjectionBinder.h"
#include "nationwar/map/NationWarModel.h"
#include "nationwar/map/NationWarPorts.h"
#include "nationwar/map/NationWarWorld.h"
#include "nationwar/tasks/NWTaskModel.h"
#include "startup/ModelCatalog.h"
#include "ui/sysmsg/SysmsgManager.h"

namespace Vek::App {

namespace NW = Module::NationWar;

void RegisterNationWarTaskInjectables(Engine::TypeRegistry& registry) {
    Core::AddModel<NW::NWTaskModel>(registry, NW::NWTaskModel::kName,
                                    Engine::InjectableInfo{.single = true, .autogen = true});
}

void PlugNationWarTasks(Core::ModuleContext& context) {
    auto model = context.injectionBinder().GetOrBindSingle<NW::NWTaskModel>();
    NW::NWTaskPorts& ports = model->ports;
    ports.worldOpen = [] { return NW::NationWarUtility::world && NW::NationWarUtility::world->master; };
    ports.warOver = [] {
        const NW::NationWar* world = NW::NationWarUtility::world;
        return world && world->model && world->model->isOver;
    };
    ports.sysmsg = [](int id) { Module::Sysmsg::SysmsgManager::Execute(id); };
    const std::weak_ptr<NW::NWTaskModel> weak = model;
    NW::NationWarPorts::Shared().askTasks = [weak] {
        if (const auto alive = weak.lock()) alive->ShowNationWarTask();
    };
}

} // namespace Vek::App
