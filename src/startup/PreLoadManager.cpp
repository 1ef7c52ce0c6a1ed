/*
 * Loads the prefabs of the menu rows marked for pre-loading and raises the finish signal when the
 * host reports the end. StartPreLoad resets the state, builds one cell per row and opens the
 * loading screen; OnAsset and OnComplete take the host's answers. Each answer passes through a
 * weak reference to the current Run, so those of a replaced run are dropped.
 */
#include "startup/PreLoadManager.h"

#include "core/Debugger.h"
#include "core/ModuleRoot.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/inject/Injector.h"
#include "startup/AppSignals.h"
#include "ui/framework/MenuConfig.h"
#include "ui/framework/MenuConfigTable.h"
#include "ui/framework/MenuType.h"

#include <any>
#include <vector>

namespace Vek::Core {

// The default host loads nothing but still answers: each cell gets a null asset, then `done` runs,
// all before the call returns.
std::shared_ptr<AssetList> IPreloadHost::LoadList(const std::string&, AssetCells cells, bool,
                                                  std::function<void()> done, bool) {
    if (cells) {
        for (AssetCell& cell : *cells) {
            if (cell.cb) cell.cb(cell.name, nullptr);
        }
    }
    if (done) done();
    return nullptr;
}

// The pre-load in progress; a later StartPreLoad (or the end of the manager) detaches
// it, and the answers still coming for it are dropped.
struct PreLoadManager::Run {
    PreLoadManager* owner;
};

PreLoadManager::PreLoadManager() : host(std::make_shared<IPreloadHost>()) {}

PreLoadManager::~PreLoadManager() {
    if (run_) run_->owner = nullptr;
}

void PreLoadManager::Inject(Engine::Injector& injector) {
    if (injector.Binder().HasBinding(Engine::TypeIdOf<PreLoadFinishSignal>())) {
        // Left null when the signal is not bound; OnComplete then dispatches by type.
        finishSignal = injector.Get<PreLoadFinishSignal>();
    }
}

bool PreLoadManager::ClaimHomeCity() {
    if (homeCityClaimed_) return false;
    homeCityClaimed_ = true;
    return true;
}

void PreLoadManager::StartPreLoad() {
    Debugger::Log("PreLoadManager Start PreLoading time : " + ModuleRoot::SinceStartup());
    isPreLoadFinish = false;
    // A new pre-load may open the home city once more.
    homeCityClaimed_ = false;
    Debugger::Log("PreLoadManager Get MenuConfig time : " + ModuleRoot::SinceStartup());
    if (run_) run_->owner = nullptr;
    run_ = std::make_shared<Run>(Run{this});
    std::weak_ptr<Run> run = run_;

    menuConfigSet = host->MenuConfigs();
    assetCells = std::make_shared<std::vector<AssetCell>>();
    if (menuConfigSet) {
        for (const Module::UI::MenuConfig* row : menuConfigSet->Values()) {
            if (!row || !row->IsPreLoad()) continue;
            AssetCell cell;
            cell.name = row->PrefabName();
            // The row is copied into the callback, because the answer may come after the menu
            // table is gone.
            cell.cb = [run, row = *row](const std::string& name, Engine::AssetPtr object) {
                if (auto live = run.lock(); live && live->owner) live->owner->OnAsset(name, object, row);
            };
            assetCells->push_back(std::move(cell));
        }
    } else {
        Debugger::LogWarning("PreLoadManager: no menu table; nothing is pre-loaded");
    }

    const bool nothingToLoad = assetCells->empty();
    std::shared_ptr<AssetList> pending = host->LoadList(
        kTag, assetCells, true,
        [run] {
            if (auto live = run.lock(); live && live->owner) live->owner->OnComplete();
        },
        false);
    auto parameters = std::make_shared<std::vector<std::any>>();
    parameters->push_back(false);
    // Cast to ILoadList before it is stored, since std::any gives a value back only under the
    // exact type it was stored with. With nothing to load, the loading screen gets just the
    // `false`.
    if (pending && !nothingToLoad) parameters->push_back(std::static_pointer_cast<ILoadList>(pending));
    host->OpenMenu(Module::UI::MenuId(Module::UI::MenuType::MainLoading), parameters);
}

void PreLoadManager::OnAsset(const std::string& name, const Engine::AssetPtr& object,
                             const Module::UI::MenuConfig& row) {
    // The home city is built from its prefab here, ahead of its opening, unless its window already
    // exists or the asset came back null.
    if (object && row.menuId == Module::UI::MenuId(Module::UI::MenuType::ImperialCity) &&
        !host->HasWindow(Module::UI::MenuId(Module::UI::MenuType::ImperialCity))) {
        if (host->BuildHomeCity(object, row)) Debugger::Log("Instantiate ImperialCityPanelView Finish");
    }
    Debugger::Log("PreLoad : " + name + "   " + (object ? object->Name() : std::string("null")));
}

void PreLoadManager::OnComplete() {
    Debugger::Log("PreLoad Finish !!!");
    // Set before the signal goes out, so a handler that runs the home-city check already finds the
    // pre-load finished.
    isPreLoadFinish = true;
    if (finishSignal)
        finishSignal->Dispatch();
    else
        ModuleRoot::DispatchSignal<PreLoadFinishSignal>();
}

} // namespace Vek::Core
