#pragma once
// The pre-load after an accepted game login: loads the window templates that the
// menu table marks for pre-loading while the main loading window shows, builds the
// home-city window in advance so that it opens without delay, and raises
// PreLoadFinishSignal at the end. Its finish flag is one of the conditions under
// which the home city opens.

#include "data/AssetLoadTypes.h"
#include "ui/framework/MenuChangeVO.h"

#include <functional>
#include <memory>
#include <string>

namespace Vek::Engine {
class Injector;
}

namespace Vek::Module::UI {
class IMenuConfigSource;
struct MenuConfig;
} // namespace Vek::Module::UI

namespace Vek::Core {

class PreLoadFinishSignal;

// The asset manager and the window manager as the pre-load uses them. The neutral
// host has no assets (every template fails and the pre-load ends at once) and no windows.
class IPreloadHost {
public:
    virtual ~IPreloadHost() = default;
    virtual Module::UI::IMenuConfigSource* MenuConfigs() { return nullptr; }
    // Loads the cells as one group and runs `done` once all have answered. Answers of
    // assets held already, and `done` when nothing remains, may come before it returns;
    // then there is no pending list.
    virtual std::shared_ptr<AssetList> LoadList(const std::string& tag, AssetCells cells, bool resAsync,
                                                std::function<void()> done, bool saveMode);
    virtual bool HasWindow(int menuId) const {
        (void)menuId;
        return false;
    }
    virtual void OpenMenu(int menuId, Module::UI::Parameters parameters) { (void)menuId, (void)parameters; }
    // Builds the home-city window from its loaded template (inactive, under the UI
    // root, registered with the context) and enters it in the window table. False
    // when this build has no home-city view.
    virtual bool BuildHomeCity(const Engine::AssetPtr& windowTemplate, const Module::UI::MenuConfig& row) {
        (void)windowTemplate, (void)row;
        return false;
    }
};

class PreLoadManager {
public:
    static constexpr const char* kTag = "preload";

    PreLoadManager();
    ~PreLoadManager();

    void Inject(Engine::Injector& injector);

    // One pre-load; a new one first detaches the answers of the one before it.
    void StartPreLoad();
    bool IsPreLoadFinish() const { return isPreLoadFinish; }
    // True once per pre-load, to the first home-city check that finds every
    // condition met: later checks of the same login leave the home city alone.
    bool ClaimHomeCity();

    std::shared_ptr<IPreloadHost> host;
    // Raised at the end; through the root's context when none was injected.
    std::shared_ptr<PreLoadFinishSignal> finishSignal;
    Module::UI::IMenuConfigSource* menuConfigSet = nullptr;
    AssetCells assetCells;
    bool isPreLoadFinish = false;

private:
    struct Run;
    void OnAsset(const std::string& name, const Engine::AssetPtr& object, const Module::UI::MenuConfig& row);
    void OnComplete();

    std::shared_ptr<Run> run_;
    bool homeCityClaimed_ = false;
};

} // namespace Vek::Core
