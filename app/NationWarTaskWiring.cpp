#include "NationWarTaskWiring.h"

#include "TrialWiring.h"

#include "core/ModuleContext.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConstVars.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/scene/GameObject.h"
#include "items/core/Item.h"
#include "nationwar/map/NationWarCity.h"
#include "nationwar/map/NationWarMaster.h"
#include "nationwar/map/NationWarModel.h"
#include "nationwar/map/NationWarPorts.h"
#include "nationwar/map/NationWarWorld.h"
#include "nationwar/taskview/TaskViewPorts.h"
#include "nationwar/taskview/TaskViewTemplates.h"
#include "nationwar/tasks/NWTaskModel.h"
#include "startup/ModelCatalog.h"
#include "ui/framework/MenuManager.h"
#include "ui/template/UiWiring.h"
#include "ui/sysmsg/SysmsgManager.h"

namespace Vek::App {

namespace NW = Module::NationWar;

void RegisterNationWarTaskInjectables(Engine::TypeRegistry& registry) {
    Core::AddModel<NW::NWTaskModel>(registry, NW::NWTaskModel::kName,
                                    Engine::InjectableInfo{.single = true, .autogen = true});
}

void RegisterNationWarTaskParts() { NW::RegisterTaskViewTemplateComponents(); }

void PlugNationWarTasks(Core::ModuleContext& context, Module::UI::UiWiring& ui, Core::ConfigManager* config) {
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

    Module::UI::UiWiring* windows = &ui;
    NW::TaskViewPorts& views = NW::TaskViewPorts::Current();
    views.model = [weak] { return weak.lock().get(); };
    views.closeMenu = [windows](int menu) {
        if (Module::UI::MenuManager* menus = windows->Menus()) menus->CloseMenu(menu);
    };
    views.constant = [config](int id) -> std::optional<int> {
        const auto table = config ? config->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>() : nullptr;
        const auto values = Core::ConstVars(table.get()).GetIntValues(id);
        if (values.empty()) return std::nullopt;
        return values.front();
    };
    views.unionWarOnMap = [] {
        const NW::NationWar* world = NW::NationWarUtility::world;
        return world && world->model && !world->model->IsOpenNW;
    };
    // The camera centres on the city: the map moves by the city's negated position.
    views.pointToCity = [](std::int32_t cityId) {
        NW::NationWar* world = NW::NationWarUtility::world;
        NW::NationWarCity* city = world && world->model ? world->model->GetNationWarCity(cityId) : nullptr;
        if (!city || !world->master) return false;
        const Engine::Vector3 at = city->GetGameObject()->LocalPosition();
        world->master->SetMapLocalPosition(-at.x, -at.y);
        return true;
    };
    views.showRewards = [windows](const NW::TaskItems& items, std::function<void()> closed) {
        std::vector<std::shared_ptr<Module::Inventory::Item>> shown;
        for (Module::Inventory::ItemNum item : items)
            if (auto made = item.item()) shown.push_back(std::move(made));
        if (shown.empty()) {
            closed();
            return;
        }
        OpenRewardList(windows, std::move(shown), std::move(closed));
    };
}

} // namespace Vek::App
