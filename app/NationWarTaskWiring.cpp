/*
 * Fills the callback records through which the nation-war tasks, the task and decree windows, the
 * union-war entry, the ranking and the reward window reach the rest of the client. The
 * registration functions come first; PlugNationWarTasks then binds the task model and sets its
 * ports, the map's and the views'. The running war is read from NationWarUtility::world at each
 * call, because it can be absent, and without it the callbacks answer false or do nothing.
 * Services are captured weakly, while the window wiring and the configuration manager are raw
 * pointers that must outlive the ports.
 */
#include "NationWarTaskWiring.h"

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
#include "nationwar/rank/NationWarRankView.h"
#include "nationwar/rank/NationWarRewardPanelView.h"
#include "nationwar/rank/RankTemplates.h"
#include "nationwar/tables/NationWarTables.h"
#include "nationwar/tasks/NWTaskModel.h"
#include "nationwar/taskview/NationWarID.h"
#include "nationwar/taskview/TaskViewPorts.h"
#include "nationwar/taskview/TaskViewTemplates.h"
#include "nationwar/union/NWUnionService.h"
#include "nationwar/unionentry/UnionEntryPorts.h"
#include "nationwar/unionentry/UnionEntryTemplates.h"
#include "social/ranklist/RanklistModel.h"
#include "startup/ModelCatalog.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/template/TemplateComponents.h"
#include "ui/template/UiWiring.h"

#include <any>

namespace Vek::App {

namespace NW = Module::NationWar;

// Registered as a single, so that GetOrBindSingle in PlugNationWarTasks yields the one task model
// that other users of the binder get too.
void RegisterNationWarTaskInjectables(Engine::TypeRegistry& registry) {
    Core::AddModel<NW::NWTaskModel>(registry, NW::NWTaskModel::kName,
                                    Engine::InjectableInfo{.single = true, .autogen = true});
}

void RegisterNationWarTaskParts() {
    NW::RegisterTaskViewTemplateComponents();
    NW::RegisterUnionEntryTemplateComponents();
    NW::RegisterRankTemplateComponents();
}

namespace {

// The rule rows of both war entries, in table order.
std::vector<NW::NationWarRuleRow> NationWarRuleRows(Core::ConfigManager* config) {
    std::vector<NW::NationWarRuleRow> rows;
    // Without a configuration manager or a table the result is an empty list, so the callers need
    // no error case.
    const auto table = config ? config->GetConfig<std::uint32_t, Core::PB::NationWarRuleConfig>() : nullptr;
    if (table)
        table->Each([&rows](const Core::PB::NationWarRuleConfig& row) {
            // The braces fill the row by position: id, name, description must stay in the order of
            // the fields of NationWarRuleRow.
            rows.push_back({static_cast<int>(row.id()), row.name(), row.description()});
        });
    return rows;
}

// The union-war entry reads the union service, the leaderboard's nation-war rank model
// and the rule rows.
void PlugUnionEntry(Core::ModuleContext& context, Module::UI::UiWiring* windows,
                    Core::ConfigManager* config) {
    Engine::InjectionBinder& binder = context.injectionBinder();
    // Held weakly, since the ports are reached through a shared Current() record and would
    // otherwise keep the service alive after its context.
    const std::weak_ptr<NW::NWUnionService> service = binder.GetOrBindSingle<NW::NWUnionService>();
    const std::weak_ptr<Module::Ranklist::RanklistModel> ranks =
        binder.GetOrBindSingle<Module::Ranklist::RanklistModel>();
    NW::UnionEntryPorts& ports = NW::UnionEntryPorts::Current();
    // The locked shared_ptr ends with this statement. The raw pointer is good only while the
    // binder keeps the service, so callers should use it at once and not store it.
    ports.service = [service] { return service.lock().get(); };
    ports.rankModel = [ranks]() -> NW::NWRankModel* {
        const auto alive = ranks.lock();
        return alive ? alive->nationWarRankModel() : nullptr;
    };
    ports.ruleRows = [config] { return NationWarRuleRows(config); };
    ports.openMenu = [windows](int menu, std::vector<std::any> parameters,
                               std::function<void(Module::UI::Window&)> opened) {
        Module::UI::MenuManager* menus = windows->Menus();
        // Without a window manager the request is dropped, and opened is then not called.
        if (!menus) return;
        // A request object is used because this opening carries both parameters for the window and
        // a callback for when it is complete.
        auto request = std::make_shared<Module::UI::MenuChangeVO>();
        request->menuId = menu;
        request->parameters = std::make_shared<std::vector<std::any>>(std::move(parameters));
        request->OnComplete = std::move(opened);
        menus->OpenMenuByVO(std::move(request));
    };
    ports.closeMenu = [windows](int menu) {
        if (Module::UI::MenuManager* menus = windows->Menus()) menus->CloseMenu(menu);
    };
}

// (id, count) of each reward cell.
NW::NationWarRewardRow::Items Items(const auto& cells) {
    NW::NationWarRewardRow::Items items;
    // Cells (101, 2) and (102, 5) become the pairs (101, 2), (102, 5) in the same order; no cells
    // give an empty list.
    for (const auto& cell : cells) items.emplace_back(cell.id(), cell.num());
    return items;
}

// The reward window reads the reward rows in key order and the union service's war kind.
void PlugRewardPanel(Core::ModuleContext& context, Module::UI::UiWiring* windows) {
    const std::weak_ptr<NW::NWUnionService> service =
        context.injectionBinder().GetOrBindSingle<NW::NWUnionService>();
    NW::RewardPanelPorts& ports = NW::RewardPanelPorts::Current();
    ports.rows = [service] {
        std::vector<NW::NationWarRewardRow> rows;
        const auto alive = service.lock();
        // The table comes through the union service, so a service that is gone and a table that is
        // absent both end in an empty list of rows.
        NW::NationWarRewardTable* table = alive ? alive->NWRewardConfig() : nullptr;
        if (table)
            table->Each([&rows](const Core::PB::NationWarRewardConfig& row) {
                // Filled by position as well: the key, the two rank numbers, then the own, union
                // and thp reward lists. Swapping two of the lists would still compile, as they
                // have the same type.
                rows.push_back({row.id(), row.rank_num_one(), row.rank_num_two(), Items(row.goods_info),
                                Items(row.union_goods_info), Items(row.thp_goods_info)});
            });
        return rows;
    };
    ports.warType = [service] {
        const auto alive = service.lock();
        // 0 also stands for a service that is gone.
        return alive ? alive->GetNWType() : 0;
    };
    ports.openMenu = [windows](int menu) {
        if (Module::UI::MenuManager* menus = windows->Menus()) menus->OpenMenu(menu);
    };
    ports.closeMenu = [windows](int menu) {
        if (Module::UI::MenuManager* menus = windows->Menus()) menus->CloseMenu(menu);
    };
}

// The ranking window takes the war's mode once it is open.
void OpenRank(Module::UI::UiWiring* windows, bool openNW) {
    if (Module::UI::MenuManager* menus = windows->Menus())
        menus->OpenMenu(NW::NationWarRankView::kMenuId, [openNW](Module::UI::Window& window) {
            // The mode is set only if the opened window really is the ranking view; the cast gives
            // null for another type and the assignment is skipped.
            if (auto* rank = dynamic_cast<NW::NationWarRankView*>(&window)) rank->IsOpenNW = openNW;
        });
}

} // namespace

void PlugNationWarTasks(Core::ModuleContext& context, Module::UI::UiWiring& ui, Core::ConfigManager* config) {
    auto model = context.injectionBinder().GetOrBindSingle<NW::NWTaskModel>();
    // A reference into the model itself, so the assignments below take effect directly in the
    // object the binder keeps.
    NW::NWTaskPorts& ports = model->ports;
    ports.worldOpen = [] { return NW::NationWarUtility::world && NW::NationWarUtility::world->master; };
    // No running world counts as "not over", so false alone does not tell that a war is going on;
    // worldOpen answers that.
    ports.warOver = [] {
        const NW::NationWar* world = NW::NationWarUtility::world;
        return world && world->model && world->model->isOver;
    };
    ports.sysmsg = [](int id) { Module::Sysmsg::SysmsgManager::Execute(id); };
    ports.showTaskOnCity = [](std::int32_t cityId, bool show) {
        if (const NW::NationWar* world = NW::NationWarUtility::world; world && world->master)
            world->master->ShowTaskOnCity(cityId, show);
    };
    Module::UI::UiWiring* windows = &ui;
    // The scroll flies to the main screen's task button.
    ports.openDecree = [windows](const std::vector<NW::TaskPtr>& tasks, const std::string& stage) {
        Module::UI::MenuManager* menus = windows->Menus();
        if (!menus) return;
        // The tasks are copied into a DecreeOrders because std::any gives a value back only under
        // its exact stored type. The types and the order of orders, target and stage are thus an
        // agreement with the decree window: change them on both sides together.
        NW::DecreeOrders orders(tasks.begin(), tasks.end());
        const NW::NationWar* world = NW::NationWarUtility::world;
        const Engine::GameObject* button = world && world->master ? world->master->GetTaskBtn() : nullptr;
        // Without a world, a master or a button the scroll's target is the default Vector3, and
        // the window opens all the same.
        const Engine::Vector3 target = button ? button->Position() : Engine::Vector3{};
        menus->OpenMenu(NW::NationWarID::kMenuId, std::make_shared<std::vector<std::any>>(
                                                      std::vector<std::any>{orders, target, stage}));
    };
    // The map's and the views' records share this weak reference, so neither keeps the task model
    // alive.
    const std::weak_ptr<NW::NWTaskModel> weak = model;
    NW::NationWarPorts& war = NW::NationWarPorts::Shared();
    war.askTasks = [weak] {
        if (const auto alive = weak.lock()) alive->ShowNationWarTask();
    };
    war.taskModel = [weak] { return weak.lock().get(); };
    war.openRank = [windows](bool openNW) { OpenRank(windows, openNW); };
    war.ruleRows = [config] { return NationWarRuleRows(config); };

    NW::TaskViewPorts& views = NW::TaskViewPorts::Current();
    views.model = [weak] { return weak.lock().get(); };
    views.closeMenu = [windows](int menu) {
        if (Module::UI::MenuManager* menus = windows->Menus()) menus->CloseMenu(menu);
    };
    views.constant = [config](int id) -> std::optional<int> {
        const auto table = config ? config->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>() : nullptr;
        const auto values = Core::ConstVars(table.get()).GetIntValues(id);
        // Only the first value of a constant counts: values 30, 60 answer 30. An empty list
        // answers nullopt, which lets the caller tell an absent constant from one that is 0.
        if (values.empty()) return std::nullopt;
        return values.front();
    };
    views.unionWarOnMap = [] {
        const NW::NationWar* world = NW::NationWarUtility::world;
        // True needs a running world whose model has IsOpenNW off. With no world the answer is
        // false, which therefore does not mean that the other kind of war is on the map.
        return world && world->model && !world->model->IsOpenNW;
    };
    // The camera centres on the city and the mini map's view rectangle follows.
    views.pointToCity = [](std::int32_t cityId) {
        NW::NationWar* world = NW::NationWarUtility::world;
        NW::NationWarCity* city = world && world->model ? world->model->GetNationWarCity(cityId) : nullptr;
        // False tells the caller that the camera has not moved: the world, the city or the master
        // is absent.
        if (!city || !world->master) return false;
        world->master->PointToCity(*city);
        return true;
    };
    PlugUnionEntry(context, windows, config);
    PlugRewardPanel(context, windows);
    // As with the other openings, shown is dropped uncalled when there is no window manager.
    views.openMenuThen = [windows](int menu, std::function<void(Module::UI::Window&)> shown) {
        if (Module::UI::MenuManager* menus = windows->Menus()) menus->OpenMenu(menu, std::move(shown));
    };
}

} // namespace Vek::App
