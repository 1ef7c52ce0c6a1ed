/*
 * Links the triones model and its window to the battle manager, item factory, reward popup,
 * home-city reminder and clock. PlugTriones fills the model's ports first and then listens for the
 * game start, which triggers the model's InitTime. The captured window wiring, reminder service
 * and time manager are raw pointers and must outlive the ports.
 */
#include "TrionesWiring.h"

#include "pve/trionesview/TrionesView.h"
#include "ui/template/AssetWindowTemplateSource.h"

#include "TrialWiring.h"
#include "battle/core/service/BattleManager.h"
#include "core/ModuleContext.h"
#include "core/TimeManager.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/InjectionBinder.h"
#include "items/core/ItemFactory.h"
#include "player/city/RemindService.h"
#include "pve/triones/TrionesModel.h"
#include "pve/triones/TrionesTables.h"
#include "pve/trionesview/TrionesViews.h"
#include "startup/AppSignals.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/template/UiWiring.h"

namespace Vek::App {
namespace {

namespace Triones = Module::Triones;

// The mode's red point is reminder 1 of the home city.
constexpr int kReminder = 1;

} // namespace

void RegisterTrionesParts() {
    Core::ConfigManager::AddRegistrar(&Triones::RegisterTrionesTables);
    Triones::RegisterTrionesTemplateComponents();
}

void PlugTriones(Core::ModuleContext& context, Module::UI::UiWiring& ui, Core::TimeManager* time,
                 Module::ImperialCity::RemindService* remind) {
    Engine::InjectionBinder& binder = context.injectionBinder();
    auto model = binder.GetOrBindSingle<Triones::TrionesModel>();
    model->bm = binder.GetOrBindSingle<Module::Battle::BattleManager>().get();
    Triones::TrionesPorts& ports = model->ports;
    // The tier maps are window templates of their own.
    Triones::TrionesView::loadTemplate = [windows = &ui](const std::string& name,
                                                         Triones::TrionesView::Loaded done) {
        windows->Templates().Load(name, std::move(done));
    };
    ports.showSysmsg = [](int id) { Module::Sysmsg::SysmsgManager::Execute(id); };
    // Null without a factory, which is looked up on each call.
    ports.makeItem = [](std::uint64_t word) -> Module::Inventory::ItemPtr {
        auto* factory = Module::Inventory::ItemFactory::instance.get();
        return factory ? factory->MakeItem(word) : nullptr;
    };
    Module::UI::UiWiring* windows = &ui;
    ports.openRewardList = [windows](std::vector<Module::Inventory::ItemPtr> items,
                                     std::function<void()> closed) {
        // Leaves `cached` at its default of false, so the popup is opened directly and does not go
        // through the window manager's cache.
        OpenRewardList(windows, std::move(items), std::move(closed));
    };
    // With no reminder service the red-point port is not set here; the clock port below follows
    // the same rule for a null `time`.
    if (remind)
        ports.redPoint = [remind](bool on) {
            if (on)
                remind->Set(kReminder);
            else
                remind->UnSet(kReminder);
        };
    if (time) ports.now = [time] { return time->RealTimeStamp(); };
    const std::weak_ptr<Triones::TrionesModel> weak = model;
    // The weak pointer keeps the signal from holding the model alive, and a start after the model
    // is gone does nothing. Each call of PlugTriones adds one more listener, so a second call on
    // the same context would make InitTime run twice per start.
    binder.GetOrBindSingle<Core::GameStartSignal>()->AddListener([weak] {
        if (const auto triones = weak.lock()) triones->InitTime();
    });
}

} // namespace Vek::App
