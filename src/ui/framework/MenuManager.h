#pragma once
// The one window manager: opens and closes windows by menu id. Requests pass intake
// (menu row, locks, unlock level, home-city structure), opens wait in a queue and at
// most one starts per frame; after the frame's updates the depth bands are re-packed.

#include "core/Hook.h"
#include "core/InitState.h"
#include "engine/scene/Component.h"
#include "ui/framework/MenuChangeVO.h"
#include "ui/framework/MenuModel.h"
#include "ui/framework/MenuType.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Vek::Module::UI {

class IMenuConfigSource;
class IPlayerProgress;
class ISystemMessages;
class IViewContext;
class IWindowTemplateSource;
class ModuleManager;
struct MenuConfig;

using Core::InitState;

class MenuManager : public Engine::Component {
public:
    static constexpr int kMainUI = static_cast<int>(MenuType::MainUI);
    static constexpr int kImperialCity = static_cast<int>(MenuType::ImperialCity);
    static constexpr int kBattleResult = static_cast<int>(MenuType::BattleResult);
    static constexpr int kDefaultSysmsg = 23;

    static Core::Hook<MenuManager*> instance;

    ~MenuManager() override;

    // Collaborators (set by the start-up wiring or a test).
    Core::Hook<IMenuConfigSource*()> menuConfigProvider{"MenuManager.menuConfigProvider"};
    // The engine's unload of assets no longer used, asked for after a window is destroyed.
    Core::Hook<void()> unloadUnusedAssets{"MenuManager.unloadUnusedAssets"};
    IWindowTemplateSource* templateSource = nullptr;
    IPlayerProgress* progress = nullptr;
    ISystemMessages* sysmsg = nullptr;
    IViewContext* context = nullptr;
    ModuleManager* moduleManager = nullptr;
    // Templates placed beside the manager; searched by name before anything is loaded.
    std::vector<Engine::Ref<Engine::GameObject>> windowPrefabList;

    MenuModel& Model() { return model_; }
    InitState Status() const { return status_; }
    IMenuConfigSource* MenuConfigSet();

    // Requests.
    void OpenMenu(std::int32_t menuId);
    void OpenMenu(std::int32_t menuId, std::shared_ptr<IData> data);
    void OpenMenu(std::int32_t menuId, Parameters parameters);
    void OpenMenu(std::int32_t menuId, std::function<void(Window&)> onComplete);
    void OpenMenu(std::int32_t menuId, std::string methodName, Parameters parameters);
    void OpenMenuByVO(MenuChangeVOPtr vo);
    void OpenMenuIgnoreLevel(std::int32_t menuId);
    void OpenMenuCache(std::int32_t menuId);
    void OpenMenuCache(std::int32_t menuId, Parameters parameters);
    void OpenMenuCache(std::int32_t menuId, std::function<void(Window&)> onComplete);
    void OpenMenuCache(MenuChangeVOPtr vo);
    void CloseMenu(std::int32_t menuId, bool isToDestroy = true);
    void CloseMenuByVO(MenuChangeVOPtr vo);
    // Each request form by menu id, by MenuType: the same request.
    template <class... Args>
    void OpenMenu(MenuType menu, Args&&... args) {
        OpenMenu(static_cast<std::int32_t>(menu), std::forward<Args>(args)...);
    }
    void OpenMenuIgnoreLevel(MenuType menu) { OpenMenuIgnoreLevel(static_cast<std::int32_t>(menu)); }
    template <class... Args>
    void OpenMenuCache(MenuType menu, Args&&... args) {
        OpenMenuCache(static_cast<std::int32_t>(menu), std::forward<Args>(args)...);
    }
    void CloseMenu(MenuType menu, bool isToDestroy = true) {
        CloseMenu(static_cast<std::int32_t>(menu), isToDestroy);
    }

    // Queries.
    bool CheckMenuVisible(std::int32_t menuId) const;
    bool CheckMenuOpen(std::int32_t menuId, bool isRollMsg = false);
    bool checkLevel(std::int32_t level) const;
    bool CheckICStructureVisibleByMenu(std::int32_t menuId);
    bool CheckICStructureVisibleByICS(std::int32_t structureId) const;
    bool CheckCanOpen(std::int32_t menuId);
    const MenuConfig* GetMenuConfig(std::int32_t menuId) const;
    Window* GetWindow(std::int32_t menuId) const;
    int IndexInWaitOpenList(std::int32_t menuId) const;
    bool IsMenuCached(std::int32_t menuId) const;
    bool IsMenuWaitLoad(std::int32_t menuId) const { return IndexInWaitOpenList(menuId) >= 0; }
    bool IsMenuOpening(std::int32_t menuId) const;
    bool IsLocalLockTargeMenu(std::int32_t menuId) const;
    bool IsOpenPiplineFree() const { return isOpenPiplineFree_; }
    void BackToImperialCity() { model_.isBackToImperialCity = true; }
    void RemoveWindow(Window& window) { OnRemoveWindow(window, true); }
    // Builds a window ahead of its first open: inactive under the UI root, named and
    // numbered by its row, prepared by `prepare`, registered with the context and
    // entered in the window table, so that opening it later only shows it. Nothing
    // when the menu has no row or its window exists already.
    Window* PreloadWindow(const Engine::GameObject& windowTemplate, std::int32_t menuId,
                          const std::function<void(Window&)>& prepare);
    // Closes for good every window the destroy rules keep hidden (closed, or built ahead
    // of its first open): destroyed and dropped from the window table as a ForceDestroy
    // close does, the unload of assets no longer used following. Shown windows stay.
    // Answers how many went. The developer tools' memory measure tells by it what the
    // kept windows hold.
    int DestroyHiddenWindows();

    // Life cycle.
    void Initialize();
    void Cleanup();
    void Logout() {}
    // Logout: empties every queue, destroys every window, removes every module and
    // frees the open pipeline; answers of loads started before are dropped.
    void Clear();

    // The open pipeline's halves (also reached from the window tween).
    void OpenWindow(Window& window, const MenuChangeVOPtr& request, bool isFirstOpen);
    void CloseWindow(Window& window, bool isInitiativeClose);
    void OnRemoveWindow(Window& window, bool isInitiativeClose);

    // One frame's serving and the re-pack that follows the frame's updates (the
    // component runs them from Update and LateUpdate).
    void ServeQueues();
    void RepackDepths();

protected:
    void Awake() override;
    void Update() override { ServeQueues(); }
    void LateUpdate() override { RepackDepths(); }

private:
    void OnMenuChange(const MenuChangeVOPtr& vo);
    void CheckMenu(const MenuChangeVOPtr& vo);
    void LoadWindow(const MenuChangeVOPtr& vo, const MenuConfig& row);
    void OnTemplateLoaded(const MenuChangeVOPtr& vo, std::int32_t menuId, const std::string& name,
                          Engine::GameObject* windowTemplate);
    Window* Instantiate(const Engine::GameObject& windowTemplate, const MenuConfig& row);
    void FreePipeline(std::int32_t menuId);
    bool DropByDestroyRule(Window& window, bool own);
    void DestroyWindowObject(Window& window);
    void FinishClose(Window& window, bool own);
    void OpenMainUIFor(Window& window);
    void CloseMainUIForced();
    void ReplayBackStacks(std::int32_t closingMenuId);
    void ReleaseCachedRequests();
    void OpenHomeCityFallback(std::int32_t closingMenuId);
    bool IsLive(std::int32_t menuId) const { return GetWindow(menuId) != nullptr; }
    std::shared_ptr<MenuChangeVO> NewRequest(std::int32_t menuId, bool open) const;

    MenuModel model_;
    InitState status_ = InitState::None;
    IMenuConfigSource* menuConfigSet_ = nullptr;
    bool isOpenPiplineFree_ = true;
    double beginTime_ = 0.0;
    // Bumped by Clear; a load answer carrying an older value is dropped.
    std::uint64_t generation_ = 0;
    std::vector<Window*> visibleWinList_;
    // The objects of windows destroyed since the last unload. An object goes at the end
    // of a frame; the unload waits until every one has gone, so that nothing of them
    // holds their assets any more.
    std::vector<Engine::Ref<Engine::GameObject>> awaitingUnload_;
};

} // namespace Vek::Module::UI
