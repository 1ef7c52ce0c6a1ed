/*
 * Opens and closes windows by menu id. Requests pass the checks of OnMenuChange and reach
 * CheckMenu, which queues opens and starts closes at once. ServeQueues takes one open at a time,
 * and a deferred full screen close only when no open waits. OpenWindow then closes what the window
 * replaces, sets depths, records it in its module's back stack and shows it. An open taken from
 * the queue holds the pipeline flag until FreePipeline gives it back; until then neither queue
 * moves. The main HUD skips both queue and flag.
 */
#include "ui/framework/MenuManager.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "ui/framework/MUIRootModel.h"
#include "ui/framework/MenuConfigTable.h"
#include "ui/framework/MenuServices.h"
#include "ui/framework/MenuSignal.h"
#include "ui/framework/MenuTween.h"
#include "ui/framework/ModuleManager.h"
#include "ui/framework/PlayerProgress.h"
#include "ui/framework/UiLog.h"
#include "ui/framework/ViewContext.h"

#include <algorithm>

namespace Vek::Module::UI {

using Engine::GameObject;
using Engine::UIPanel;

Core::Hook<MenuManager*> MenuManager::instance{"MenuManager.instance"};

namespace {
std::string Num(double v) { return std::to_string(v); }
bool Contains(const std::vector<std::int32_t>& list, std::int32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}
bool Contains(const std::deque<std::int32_t>& list, std::int32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}
// Full screens and popups are the classes that enter openedList and the module back stacks; the
// HUD, special and stick windows open and close without touching either.
bool StackedClass(MenuShowType type) {
    return type == MenuShowType::FullScreen || type == MenuShowType::Popup;
}
} // namespace

MenuManager::~MenuManager() {
    // A manager destroyed after another has taken its place must not clear the newer one's
    // pointer.
    if (instance == this) instance = nullptr;
}

void MenuManager::Awake() {
    LogInfo("MenuManager Start ===> " + Num(Engine::Time::RealtimeSinceStartup()));
    instance = this;
    MUIRootModel::ResetUIRootAndCamera();
    LogInfo("MenuManager Start ===> " + Num(Engine::Time::RealtimeSinceStartup()));
}

IMenuConfigSource* MenuManager::MenuConfigSet() {
    // Asked again for as long as the table is missing or empty, so configuration that arrives late
    // is still picked up.
    if ((!menuConfigSet_ || menuConfigSet_->Count() == 0) && menuConfigProvider)
        menuConfigSet_ = menuConfigProvider();
    return menuConfigSet_;
}

const MenuConfig* MenuManager::GetMenuConfig(std::int32_t menuId) const {
    // The lookup may fetch and cache the table, which is why constness is cast away here.
    IMenuConfigSource* table = const_cast<MenuManager*>(this)->MenuConfigSet();
    return table ? table->Get(menuId) : nullptr;
}

Window* MenuManager::GetWindow(std::int32_t menuId) const {
    auto it = model_.windowDict.find(menuId);
    if (it == model_.windowDict.end()) return nullptr;
    Window* window = it->second.Get();
    // An entry in windowDict does not prove a usable window: one whose component or object is
    // being destroyed counts as absent, so callers load a new one.
    return window && !window->IsDestroying() && window->GetGameObject() &&
                   !window->GetGameObject()->IsDestroying()
               ? window
               : nullptr;
}

std::shared_ptr<MenuChangeVO> MenuManager::NewRequest(std::int32_t menuId, bool open) const {
    auto vo = std::make_shared<MenuChangeVO>();
    vo->menuId = menuId;
    vo->isToOpen = open;
    return vo;
}

// ---- requests ---------------------------------------------------------------------------

void MenuManager::OpenMenu(std::int32_t menuId) { OnMenuChange(NewRequest(menuId, true)); }

void MenuManager::OpenMenu(std::int32_t menuId, std::shared_ptr<IData> record) {
    auto vo = NewRequest(menuId, true);
    vo->data = std::move(record);
    OnMenuChange(vo);
}

void MenuManager::OpenMenu(std::int32_t menuId, Parameters values) {
    auto vo = NewRequest(menuId, true);
    vo->parameters = std::move(values);
    OnMenuChange(vo);
}

void MenuManager::OpenMenu(std::int32_t menuId, std::function<void(Window&)> onComplete) {
    auto vo = NewRequest(menuId, true);
    vo->OnComplete = std::move(onComplete);
    OnMenuChange(vo);
}

void MenuManager::OpenMenu(std::int32_t menuId, std::string methodName, Parameters values) {
    auto vo = NewRequest(menuId, true);
    vo->MethodName = std::move(methodName);
    vo->parameters = std::move(values);
    OnMenuChange(vo);
}

void MenuManager::OpenMenuByVO(MenuChangeVOPtr vo) { OnMenuChange(vo); }

void MenuManager::OpenMenuIgnoreLevel(std::int32_t menuId) {
    auto vo = NewRequest(menuId, true);
    vo->isIgnoreLevel = true;
    OnMenuChange(vo);
}

void MenuManager::OpenMenuCache(std::int32_t menuId) { OpenMenuCache(NewRequest(menuId, true)); }

void MenuManager::OpenMenuCache(std::int32_t menuId, Parameters values) {
    auto vo = NewRequest(menuId, true);
    vo->parameters = std::move(values);
    OpenMenuCache(vo);
}

void MenuManager::OpenMenuCache(std::int32_t menuId, std::function<void(Window&)> onComplete) {
    auto vo = NewRequest(menuId, true);
    vo->OnComplete = std::move(onComplete);
    OpenMenuCache(vo);
}

void MenuManager::OpenMenuCache(MenuChangeVOPtr vo) {
    // While everything, or this menu's module, is locked, the request is kept for
    // ReleaseCachedRequests to send later. A null request falls through to OnMenuChange, which
    // logs it.
    if (vo && moduleManager &&
        (moduleManager->IsGlobalLock() || moduleManager->IsLocalLockTargetModuleByMenu(vo->menuId))) {
        model_.cachedMenuChangeVOList.push_back(vo);
        return;
    }
    OnMenuChange(vo);
}

void MenuManager::CloseMenu(std::int32_t menuId, bool isToDestroy) {
    auto vo = NewRequest(menuId, false);
    // The flag matters only for rows of type FreeDestroy; the other destroy types decide without
    // it.
    vo->isToDestroy = isToDestroy;
    OnMenuChange(vo);
}

void MenuManager::CloseMenuByVO(MenuChangeVOPtr vo) { OnMenuChange(vo); }

// ---- queries ----------------------------------------------------------------------------

bool MenuManager::CheckMenuVisible(std::int32_t menuId) const {
    Window* window = GetWindow(menuId);
    return window && window->GetGameObject()->ActiveSelf();
}

bool MenuManager::checkLevel(std::int32_t level) const {
    // Before the player services are wired there is nothing to test against.
    return !progress || CheckUnlockLevel(level, *progress);
}

bool MenuManager::CheckMenuOpen(std::int32_t menuId, bool isRollMsg) {
    const MenuConfig* row = GetMenuConfig(menuId);
    // An unknown menu answers false without a message. A known but locked one shows its own
    // message when asked to, or the default if the row holds 0.
    bool open = row && checkLevel(row->OpenLevel());
    if (!open && row && isRollMsg && sysmsg)
        sysmsg->ShowSysmsg(row->SysmsgId() != 0 ? row->SysmsgId() : kDefaultSysmsg);
    return open;
}

bool MenuManager::CheckICStructureVisibleByMenu(std::int32_t menuId) {
    const MenuConfig* row = GetMenuConfig(menuId);
    if (!row || !progress || row->imperialCityId < 0) return true;
    // The mask has 32 bits, so ids wrap: structure 35 tests bit 3. A set bit hides the menu
    // whatever the lord level.
    std::uint32_t bit = 1u << (static_cast<std::uint32_t>(row->imperialCityId) % 32u);
    if (progress->ImperialCityMask() & bit) return false;
    std::optional<ImperialStructureRow> structure = progress->ImperialStructure(row->imperialCityId);
    return !structure || progress->LordLevel() >= structure->showLevel;
}

bool MenuManager::CheckICStructureVisibleByICS(std::int32_t structureId) const {
    if (!progress || !progress->HasImperialStructureTable()) return true;
    std::optional<ImperialStructureRow> structure = progress->ImperialStructure(structureId);
    // Unlike the check by menu, a structure without a row is visible here before the mask is
    // looked at.
    if (!structure) return true;
    std::uint32_t bit = 1u << (static_cast<std::uint32_t>(structureId) % 32u);
    if (progress->ImperialCityMask() & bit) return false;
    // Type 16 is exempt from the level test, but not from the mask test above.
    return !(progress->LordLevel() < structure->showLevel && structure->typeId != 16);
}

bool MenuManager::CheckCanOpen(std::int32_t menuId) {
    const MenuConfig* row = GetMenuConfig(menuId);
    // Separate from the unlock test: level 9999 answers false here, while CheckMenuOpen would
    // treat it as a campaign level id and ask the player's progress.
    return row && row->OpenLevel() != 9999;
}

int MenuManager::IndexInWaitOpenList(std::int32_t menuId) const {
    for (std::size_t i = 0; i < model_.waitOpenList.size(); ++i)
        if (model_.waitOpenList[i]->menuId == menuId) return static_cast<int>(i);
    return -1;
}

bool MenuManager::IsMenuCached(std::int32_t menuId) const {
    return std::any_of(model_.cachedMenuChangeVOList.begin(), model_.cachedMenuChangeVOList.end(),
                       [menuId](const MenuChangeVOPtr& vo) { return vo->menuId == menuId; });
}

bool MenuManager::IsMenuOpening(std::int32_t menuId) const {
    // Covers opens taken from the queue, from ServeQueues until FreePipeline. The main HUD is
    // opened without setting currentOpeningVo, so it is not seen here.
    return model_.currentOpeningVo && model_.currentOpeningVo->menuId == menuId;
}

bool MenuManager::IsLocalLockTargeMenu(std::int32_t menuId) const {
    const MenuConfig* row = GetMenuConfig(menuId);
    return row && moduleManager && moduleManager->IsLocalLockTargetModule(row->ModuleId());
}

// ---- life cycle -------------------------------------------------------------------------

void MenuManager::Initialize() {
    status_ = InitState::Inited;
    IMenuConfigSource* table = MenuConfigSet();
    if (!table) return;
    // Only a list of exactly five is changed: 13 goes in before the last entry, making six. A
    // second run finds six and leaves the list alone.
    for (MenuConfig* row : table->Values())
        if (row->menuId == kImperialCity && row->moneyBoardIds && row->moneyBoardIds->size() == 5)
            row->moneyBoardIds->insert(row->moneyBoardIds->begin() + 4, 13);
}

void MenuManager::Cleanup() {
    Clear();
    status_ = InitState::None;
}

void MenuManager::Clear() {
    // Raised before anything else, so that the callback of a load already started sees a different
    // number and drops its answer.
    ++generation_;
    model_.waitOpenList.clear();
    model_.waitCloseList.clear();
    model_.openedList.clear();
    model_.cachedMenuChangeVOList.clear();
    model_.currentOpeningVo.reset();
    model_.isBackToImperialCity = false;
    // A load in flight would otherwise hold the pipeline until it answers, and its
    // answer would open a window into the next session; the generation drops it.
    isOpenPiplineFree_ = true;
    // Works on a copy, because the closes below erase entries from windowDict and would break a
    // loop over it.
    std::vector<std::pair<std::int32_t, Engine::Ref<Window>>> windows(model_.windowDict.begin(),
                                                                      model_.windowDict.end());
    for (auto& [id, ref] : windows) {
        if (!GetWindow(id)) continue;
        CloseMenu(id, true);
        // Destroys the object whatever its destroy type says, and also when OnMenuChange refused
        // the close, for example under a global lock.
        if (Window* window = ref.Get()) Engine::Object::Destroy(window->GetGameObject());
    }
    // The closes above may have brought the main HUD in; it goes too.
    for (auto& [id, ref] : model_.windowDict)
        if (Window* window = GetWindow(id)) Engine::Object::Destroy(window->GetGameObject());
    // The lists are emptied a second time because the closes above may have queued full screens
    // for closing or requested the home city.
    model_.windowDict.clear();
    model_.waitOpenList.clear();
    model_.waitCloseList.clear();
    model_.openedList.clear();
    model_.cachedMenuChangeVOList.clear();
    model_.currentOpeningVo.reset();
    isOpenPiplineFree_ = true;
    if (moduleManager) moduleManager->RemoveAll();
    // Dropped last: the closes above look up their rows in the table, and back stack entries hold
    // pointers to rows. The next use asks the provider again.
    menuConfigSet_ = nullptr;
    LogInfo("MenuManager Clear Finish");
}

// ---- intake and queueing ----------------------------------------------------------------

void MenuManager::OnMenuChange(const MenuChangeVOPtr& vo) {
    if (!vo) {
        LogWarning("The MenuChangeVO is NULL !");
        return;
    }
    IMenuConfigSource* table = MenuConfigSet();
    if (!table || table->Count() == 0) {
        LogWarning("The MenuConfigSet is NULL !");
        return;
    }
    const MenuConfig* row = table->Get(vo->menuId);
    if (!row) {
        LogWarning("The MenuConfig is NULL : " + std::to_string(vo->menuId));
        return;
    }
    if (row->PrefabName().empty()) {
        LogWarning("The MenuConfig PrefabName is empty or NULL : " + std::to_string(vo->menuId));
        return;
    }
    if (!MUIRootModel::MUIRoot()) {
        LogWarning("There is no UIRoot !");
        return;
    }
    // Under a global lock only menus of the locking module and special or stick windows pass, and
    // closes are refused like opens. A refused request is lost; OpenMenuCache is the entry that
    // keeps it.
    if (ModuleVOPtr lock = moduleManager ? moduleManager->GlobalLockModuleVO() : nullptr) {
        MenuShowType type = GetMenuShowType(row->ShowType());
        if (row->ModuleId() != lock->moduleId && type != MenuShowType::Special &&
            type != MenuShowType::Stick) {
            LogWarning("There is someone Module mark Lock. The Menu Want to Open : " +
                       std::to_string(vo->menuId));
            return;
        }
    }
    // Closes skip these checks, so a menu whose conditions no longer hold can still be closed.
    // isIgnoreLevel lifts the level test but not the structure test.
    if (vo->isToOpen) {
        if (!vo->isIgnoreLevel && !CheckMenuOpen(vo->menuId, true)) {
            LogWarning("The menu is not enable : " + std::to_string(vo->menuId) + "   " +
                       std::to_string(row->OpenLevel()));
            return;
        }
        if (!CheckICStructureVisibleByMenu(vo->menuId)) {
            if (sysmsg) sysmsg->ShowSysmsg(kDefaultSysmsg);
            return;
        }
    }
    MUIRootModel::ResetUIRootAndCamera();
    CheckMenu(vo);
}

void MenuManager::CheckMenu(const MenuChangeVOPtr& vo) {
    // One start time is shared by all requests, so the "Cost Time" in the logs counts from the
    // latest accepted request, even if that was for another menu.
    beginTime_ = Engine::Time::RealtimeSinceStartup();
    std::int32_t id = vo->menuId;
    if (vo->isToOpen) {
        // A new open cancels a pending close of the same menu. Opens are served first, so the old
        // close would otherwise shut the window just after it was shown.
        if (auto it = std::find(model_.waitCloseList.begin(), model_.waitCloseList.end(), id);
            it != model_.waitCloseList.end())
            model_.waitCloseList.erase(it);
        // The HUD opens at once, even while another window holds the pipeline. OpenWindow depends
        // on this, as it requests the HUD in the middle of opening another window.
        if (id == kMainUI) {
            if (Window* hud = GetWindow(id))
                OpenWindow(*hud, vo, false);
            else if (const MenuConfig* row = GetMenuConfig(id))
                LoadWindow(vo, *row);
            return;
        }
        model_.waitOpenList.push_back(vo);
        return;
    }
    // Withdraws an open that has not been served yet. An existing window is closed as well, since
    // a request can be queued for a window already on screen.
    if (int queued = IndexInWaitOpenList(id); queued >= 0)
        model_.waitOpenList.erase(model_.waitOpenList.begin() + queued);
    if (Window* window = GetWindow(id)) {
        window->IsToClose(true);
        // Must be set before CloseWindow, where the destroy rule may read it at once.
        window->IsToDestroy(vo->isToDestroy);
        CloseWindow(*window, true);
    }
}

// ---- serving ----------------------------------------------------------------------------

void MenuManager::ServeQueues() {
    // Waits until every destroyed window object is really gone, then asks for one unload for the
    // whole batch. Windows destroyed in the meantime extend the wait.
    if (!awaitingUnload_.empty() && std::none_of(awaitingUnload_.begin(), awaitingUnload_.end(),
                                                 [](const auto& ref) { return ref.Get(); })) {
        awaitingUnload_.clear();
        unloadUnusedAssets();
    }
    IMenuConfigSource* table = MenuConfigSet();
    if (!table || !isOpenPiplineFree_) return;
    if (!model_.waitOpenList.empty()) {
        // Opening takes OnComplete out of the request and may keep the request in a back stack.
        // The copy leaves the requester's own object unchanged, though data and parameters remain
        // shared.
        MenuChangeVOPtr vo = model_.waitOpenList.front()->Clone();
        model_.waitOpenList.pop_front();
        model_.currentOpeningVo = vo;
        isOpenPiplineFree_ = false;
        const MenuConfig* row = table->Get(vo->menuId);
        if (!row) {
            LogWarning("The MenuConfig is NULL : " + std::to_string(vo->menuId));
            FreePipeline(vo->menuId);
            return;
        }
        if (Window* window = GetWindow(vo->menuId))
            OpenWindow(*window, vo, false);
        else
            LoadWindow(vo, *row);
        return;
    }
    // Closes wait until no open is queued. A full screen that is being replaced therefore stays up
    // while its successor is opened, and is finished in a later call.
    if (model_.waitCloseList.empty()) return;
    std::int32_t id = model_.waitCloseList.front();
    Window* window = GetWindow(id);
    if (window && GetMenuConfig(id)) {
        // Read before the finish steps, since both calls need the same answer and the window may
        // be on its way out after the second.
        bool own = window->IsInitiativeClose();
        DropByDestroyRule(*window, own);
        FinishClose(*window, own);
    }
    // The id stays listed during the finish steps, so a repeated close is refused. It is searched
    // for afresh because handlers run by those steps may have changed the list.
    if (auto it = std::find(model_.waitCloseList.begin(), model_.waitCloseList.end(), id);
        it != model_.waitCloseList.end())
        model_.waitCloseList.erase(it);
}

void MenuManager::FreePipeline(std::int32_t menuId) {
    // The HUD doesn't take the flag, so a failed HUD load must not release it on behalf of another
    // window still loading.
    if (menuId == kMainUI) return;
    model_.currentOpeningVo.reset();
    isOpenPiplineFree_ = true;
}

// ---- loading ----------------------------------------------------------------------------

Window* MenuManager::Instantiate(const GameObject& windowTemplate, const MenuConfig& row) {
    Engine::UIRoot* root = MUIRootModel::MUIRoot();
    GameObject* object = Engine::Object::Instantiate(windowTemplate, root ? root->GetGameObject() : nullptr);
    if (!object) return nullptr;
    object->SetName(row.PrefabName());
    object->SetLocalPosition(Engine::Vector3::Zero());
    object->SetLocalEulerAngles(Engine::Vector3::Zero());
    object->SetLocalScale(Engine::Vector3::One());
    Window* window = object->GetComponent<Window>();
    // Needed before any open or close, which find the row through the window's own menu id. A
    // template without a Window component yields null.
    if (window) window->MenuId(row.menuId);
    return window;
}

Window* MenuManager::PreloadWindow(const GameObject& windowTemplate, std::int32_t menuId,
                                   const std::function<void(Window&)>& prepare) {
    const MenuConfig* row = GetMenuConfig(menuId);
    // Refused when the menu already has a live window, whose entry would be overwritten below.
    if (!row || IsLive(menuId)) return nullptr;
    Window* window = Instantiate(windowTemplate, *row);
    if (!window) return nullptr;
    window->GetGameObject()->SetActive(false);
    if (prepare) prepare(*window);
    IViewContext* ctx = window->context() ? window->context() : context;
    if (ctx) ctx->AddView(*window);
    // Hidden a second time in case the preparation or the context activated it.
    window->GetGameObject()->SetActive(false);
    // Once registered, the first request finds this window and opens it with isFirstOpen false, so
    // it is not added to the context twice.
    model_.windowDict[menuId] = window;
    return window;
}

void MenuManager::LoadWindow(const MenuChangeVOPtr& vo, const MenuConfig& row) {
    std::string prefabName = row.PrefabName();
    // Templates already at hand are used first and open the window within this call. Only a name
    // not found among them goes to the asynchronous load below.
    for (const auto& ref : windowPrefabList) {
        const GameObject* windowTemplate = ref.Get();
        if (!windowTemplate || windowTemplate->Name() != prefabName) continue;
        if (CheckMenuVisible(row.menuId)) {
            LogWarning("The Menu had already been opened : " + std::to_string(row.menuId));
            FreePipeline(row.menuId);
            return;
        }
        Window* window = Instantiate(*windowTemplate, row);
        if (!window || !window->MPanel()) {
            LogWarning("There is no UIPanel Component : " + prefabName);
            FreePipeline(row.menuId);
            return;
        }
        OpenWindow(*window, vo, true);
        return;
    }
    if (!templateSource) {
        LogWarning("The obj in AssetManager Callback is NULL !" + prefabName);
        FreePipeline(row.menuId);
        return;
    }
    // The callback keeps the generation, the menu id and a weak handle to this manager, but not
    // the row: the table may be replaced before the answer comes, so the row is looked up again
    // then.
    std::uint64_t generation = generation_;
    std::int32_t menuId = row.menuId;
    Engine::Ref<Engine::Component> self(this);
    templateSource->Load(prefabName, [this, self, generation, vo, menuId](const std::string& name,
                                                                          GameObject* windowTemplate) {
        // The manager may be gone by the time the load answers; this test must come before any
        // member is read.
        if (!self) return;
        if (generation != generation_) {
            LogInfo("Dropped the answer of a window load started before the last clear : " + name);
            return;
        }
        OnTemplateLoaded(vo, menuId, name, windowTemplate);
    });
}

void MenuManager::OnTemplateLoaded(const MenuChangeVOPtr& vo, std::int32_t menuId, const std::string& name,
                                   GameObject* windowTemplate) {
    // Each early exit from here on frees the pipeline. Without that, a failed load would block all
    // later opens and deferred closes.
    const MenuConfig* row = GetMenuConfig(menuId);
    if (!row) {
        LogWarning("The MenuConfig is NULL : " + std::to_string(menuId));
        FreePipeline(menuId);
        return;
    }
    std::string prefabName = row->PrefabName();
    // The row was read afresh, so a table changed during the load can now name another template;
    // the answer is then dropped.
    if (name != prefabName) {
        LogWarning("The name in AssetManager Callback is not the same as config.PrefabName : " + name +
                   "   " + prefabName);
        FreePipeline(menuId);
        return;
    }
    if (!windowTemplate) {
        LogWarning("The obj in AssetManager Callback is NULL !" + name);
        FreePipeline(menuId);
        return;
    }
    // The menu may have become visible by another way while the template was loading, and a second
    // copy must not appear.
    if (CheckMenuVisible(menuId)) {
        LogWarning("The Menu had already been opened : " + std::to_string(menuId));
        FreePipeline(menuId);
        return;
    }
    Window* window = Instantiate(*windowTemplate, *row);
    if (!window || !window->MPanel()) {
        LogWarning("There is no Window or UIPanel Component : " + name);
        FreePipeline(menuId);
        return;
    }
    OpenWindow(*window, vo, true);
}

// ---- open -------------------------------------------------------------------------------

void MenuManager::OpenMainUIFor(Window& window) {
    const MenuConfig* row = window.MMenuConfig();
    if (!row) return;
    auto vo = NewRequest(kMainUI, true);
    // The HUD gets its values by position: user board flag, money boards, menu boards, layer. The
    // board lists are stored as optional vectors, so a reader must cast to that exact type and not
    // to a plain vector.
    vo->parameters = std::make_shared<std::vector<std::any>>(std::vector<std::any>{
        row->IsShowUserBoard(), row->MoneyBoardIds(), row->MenuBoardIds(), window.MLayer()});
    OnMenuChange(vo);
}

void MenuManager::CloseMainUIForced() {
    // Goes straight to CloseWindow, so a global lock can't refuse it. As a close not made on its
    // own initiative, it plays no close tween.
    if (Window* hud = GetWindow(kMainUI); hud && CheckMenuVisible(kMainUI)) CloseWindow(*hud, false);
}

void MenuManager::OpenWindow(Window& window, const MenuChangeVOPtr& request, bool isFirstOpen) {
    MenuChangeVOPtr vo = request; // the caller's pointer may be the one FreePipeline clears
    // Goes null if a handler run on the way destroys the window, and is tested after the steps
    // that can do so.
    Engine::Ref<Window> keep(&window);
    std::int32_t id = window.MenuId();
    const MenuConfig* row = GetMenuConfig(id);
    if (!row) {
        LogWarning("The MenuConfig is NULL : " + std::to_string(id));
        FreePipeline(id);
        return;
    }
    window.IsToClose(false);
    MenuShowType type = GetMenuShowType(row->ShowType());

    // Windows this one replaces.
    std::vector<Engine::Ref<Window>> toClose;
    // Gathered first and closed after the loop, because CloseWindow may erase entries from
    // windowDict. Windows already waiting to close are left out.
    for (const auto& [otherId, ref] : model_.windowDict) {
        Window* other = GetWindow(otherId);
        const MenuConfig* otherRow = other ? GetMenuConfig(otherId) : nullptr;
        if (!other || otherId == id || !otherRow || Contains(model_.waitCloseList, otherId)) continue;
        MenuShowType otherType = GetMenuShowType(otherRow->ShowType());
        if (otherType == MenuShowType::Stick || otherType == MenuShowType::MainUI) continue;
        MenuTween* tween = other->MTween();
        // An active window with a tween counts only if IsCloseTweenFinish says so, which leaves
        // out one that is just closing. A menu in openedList counts in either case.
        bool countsOpen = (other->GetGameObject()->ActiveSelf() && (!tween || tween->IsCloseTweenFinish())) ||
                          Contains(model_.openedList, otherId);
        if (!countsOpen) continue;
        // A full screen replaces all of them. Other classes compare the show number, not the
        // class: a popup of number 5 closes another 5 but stays beside a popup of number 7.
        bool collect =
            type == MenuShowType::FullScreen ||
            ((type == MenuShowType::Popup || type == MenuShowType::Special || type == MenuShowType::Stick) &&
             otherRow->ShowType() == row->ShowType());
        if (collect) toClose.push_back(other);
    }
    // Closed with false, so their back stack entries stay and can bring them back later. A handle
    // may have gone null through an earlier close in this loop.
    for (auto& ref : toClose)
        if (Window* other = ref.Get()) CloseWindow(*other, false);
    if (!keep) return;

    // The HUD must not ask for itself, which would recurse. Windows with a board cell bring it in,
    // full screens without one send it away, and other windows without one leave it as it is.
    if (id != kMainUI) {
        if (row->isShowMainUI)
            OpenMainUIFor(window);
        else if (row->ShowType() == 0)
            CloseMainUIForced();
    }

    if (UIPanel* rootPanel = window.MPanel()) {
        int next = MUIRootModel::GetNextPanelDepth(type, id, model_.windowDict);
        // All panels move by the same amount and keep their spacing: with the root at 5, another
        // panel at 7 and a next depth of 201, the shift is 196 and they land on 201 and 203.
        // Panels above UI_CONTAINER_MAX keep their depth.
        int delta = next - rootPanel->depth();
        for (UIPanel* panel : window.AllPanels())
            if (panel->depth() <= MenuModel::UI_CONTAINER_MAX) panel->depth(panel->depth() + delta);
        const std::vector<UIPanel*>& startAt = window.AllPanels_StartAt();
        const std::vector<int>& stored = window.StartAtPanelRenderQueue();
        // Computed from the stored values, so reopening doesn't add up shifts: stored 3010 under a
        // root starting at 3200 gives 3210. Both lists are matched by index and must be equally
        // long.
        for (std::size_t i = 0; i < startAt.size(); ++i)
            startAt[i]->startingRenderQueue =
                stored[i] + rootPanel->startingRenderQueue - MUIRootModel::BASIC_RENDER_QUEUE;
    }

    if (isFirstOpen) {
        IViewContext* ctx = window.context() ? window.context() : context;
        if (ctx) ctx->AddView(window);
    }
    // Registered before Init and Show, so code they run can already find the window by its id.
    model_.windowDict[id] = &window;

    if (StackedClass(type) && moduleManager) {
        ModuleVOPtr latest = moduleManager->LastestModuleVo();
        ModuleVOPtr module;
        if (moduleManager->IsModuleExist(row->ModuleId())) {
            // Returning to an older module moves it to the top and forgets its former windows, so
            // going back does not lead through them. If it is already the latest, its stack
            // continues.
            if (latest && latest->moduleId != row->ModuleId()) {
                module = moduleManager->AdjustModuleVoStack(row->ModuleId());
                module->menuStack.clear();
            } else {
                module = latest ? latest : moduleManager->GetModuleVo(row->ModuleId());
            }
        } else {
            module = moduleManager->AddModuleVo(row->ModuleId());
        }
        // A row marked UNSTACK still gives its module an entry and may activate it, but the window
        // itself can't be returned to.
        if (row->StackMutexId() != MenuModel::UNSTACK) {
            auto& stack = module->menuStack;
            if (!stack.empty()) {
                const MenuStackVO& top = stack.back();
                // Only the top entry is compared. With mutex id 3 on top, opening another menu
                // with 3 takes its place and the stack doesn't grow; ids below 2 replace nothing
                // but the same menu.
                bool sameMutex = row->StackMutexId() >= 2 && top.config &&
                                 top.config->StackMutexId() == row->StackMutexId();
                if (top.menuId == id || sameMutex) {
                    // Copied before the pop, because top refers into the stack and is invalid
                    // afterwards.
                    std::int32_t popped = top.menuId;
                    stack.pop_back();
                    LogInfo("ModuleVO MenuStack Mutex : " + std::to_string(popped) + "   " +
                            std::to_string(id) + "   MenuStackCount : " + std::to_string(stack.size()));
                }
            }
            // The request itself is stored, so a return replays it with its data and parameters.
            // The row is held by pointer, so the table must outlive the stacks.
            stack.push_back({id, row, vo});
            LogInfo("ModuleVO MenuStack Push : " + std::to_string(id) +
                    "   MenuStackCount : " + std::to_string(stack.size()));
        }
        bool active = moduleManager->ComputeActive(*module);
        // Runs only on the change from inactive to active, so further windows of an active module
        // don't enter it again.
        if (active && !module->isActive) module->OnEnter();
        module->isActive = active;
        if (!Contains(model_.openedList, id)) model_.openedList.push_back(id);
    }

    // Data and parameters go in before Init and Show, which may read them.
    window.SetData(vo->data);
    window.SetParameters(vo->parameters);
    if (!window.IsHadInited()) window.Init();
    window.Show();
    if (!keep) return;
    if (vo->OnComplete) {
        // Taken out of the request before the call: the same object may sit in the back stack, and
        // a replay must not run the callback a second time.
        auto onComplete = std::move(vo->OnComplete);
        vo->OnComplete = nullptr;
        onComplete(window);
    }
    // The window is tested once more, since the callback may have destroyed it.
    if (!vo->MethodName.empty() && keep) window.CallOperation(vo->MethodName, vo->parameters);
    if (id != kMainUI) FreePipeline(id);
    UIPanel* rootPanel = window.MPanel();
    LogInfo("Open Menu : " + std::to_string(id) + "   Name : " + window.GetGameObject()->Name() +
            "   isFirstOpen : " + (isFirstOpen ? "True" : "False") +
            "   Opened Window Count : " + std::to_string(model_.openedList.size()) +
            "   Cost Time : " + Num(Engine::Time::RealtimeSinceStartup() - beginTime_) +
            "   Time : " + Num(Engine::Time::RealtimeSinceStartup()) +
            "   First Depth : " + std::to_string(rootPanel ? rootPanel->depth() : 0));
    // Sent last, when the window is registered and shown and the pipeline is free again, so
    // listeners see the finished state.
    MenuSignal::menuOpenSignal(id);
}

// ---- close ------------------------------------------------------------------------------

bool MenuManager::DropByDestroyRule(Window& window, bool own) {
    const MenuConfig* row = GetMenuConfig(window.MenuId());
    MenuDestroyType type = row ? row->DestroyType() : MenuDestroyType::DontDestroy;
    // ForceDestroy drops the window on any close, InitiativeDestroy only on its own close,
    // FreeDestroy only if the request also asked for it. The entry goes before a close tween ends,
    // so a reopen in that time builds a new window instead of reusing one about to be destroyed.
    bool drop = (own && type == MenuDestroyType::InitiativeDestroy) ||
                type == MenuDestroyType::ForceDestroy ||
                (own && type == MenuDestroyType::FreeDestroy && window.IsToDestroy());
    if (drop) model_.windowDict.erase(window.MenuId());
    return drop;
}

void MenuManager::FinishClose(Window& window, bool own) {
    MenuTween* tween = window.MTween();
    // A close on the window's own initiative starts its tween and returns without the finish steps
    // below. A forced close skips the tween and finishes at once.
    if (own && tween) {
        tween->PlayTween(false);
        return;
    }
    window.OnCloseFinish();
    MenuSignal::menuCloseFinishSignal(window.MenuId());
    OnRemoveWindow(window, own);
}

void MenuManager::CloseWindow(Window& window, bool isInitiativeClose) {
    std::int32_t id = window.MenuId();
    const MenuConfig* row = GetMenuConfig(id);
    if (!row) {
        LogWarning("The MenuConfig is NULL : " + std::to_string(id));
        return;
    }
    ModuleVOPtr module = moduleManager ? moduleManager->GetModuleVo(row->ModuleId()) : nullptr;
    // A full screen waits here until ServeQueues finishes it. A second close in that time would
    // take entries off the back stack again.
    if (Contains(model_.waitCloseList, id)) {
        LogWarning("The menu is already in the model.waitCloseList : " + std::to_string(id));
        return;
    }
    window.IsInitiativeClose(isInitiativeClose);
    MenuShowType type = GetMenuShowType(row->ShowType());
    // Only the final steps are deferred; the back stack, the module state and the choice of what
    // to show next are handled in this call.
    if (type == MenuShowType::FullScreen) model_.waitCloseList.push_back(id);
    window.ResetData();
    window.OnDeferHide();

    if (StackedClass(type)) {
        if (module) {
            auto& stack = module->menuStack;
            // Entries above the closing menu are set aside and put back in order: closing 20 in
            // the stack 10, 20, 30 leaves 10, 30. If the menu isn't found, the stack ends up as it
            // was. A forced close keeps its entry, so the window can be brought back.
            if (isInitiativeClose && row->StackMutexId() != MenuModel::UNSTACK && !stack.empty()) {
                std::vector<MenuStackVO> aside;
                while (!stack.empty()) {
                    MenuStackVO entry = stack.back();
                    stack.pop_back();
                    LogInfo("ModuleVO MenuStack Pop : " + std::to_string(entry.menuId) +
                            "   MenuStackCount : " + std::to_string(stack.size()));
                    if (entry.menuId == id) break;
                    aside.push_back(std::move(entry));
                }
                for (auto it = aside.rbegin(); it != aside.rend(); ++it) stack.push_back(std::move(*it));
            }
            module->isActive = moduleManager->ComputeActive(*module);
            if (!module->isActive) module->OnExit();
            // The battle result takes its whole module with it, even if other entries remain in
            // the stack.
            if (module->menuStack.empty() || id == kBattleResult)
                moduleManager->RemoveModuleVo(row->ModuleId());
        } else if (Contains(model_.openedList, id)) {
            // Only a window still counted as open has a back stack to leave: one closed
            // before, or closed by the clear (which forgets every open window and module
            // first), has none.
            LogWarning("MenuManager ModuleVo is NULL : " + std::to_string(id) +
                       "   Name : " + row->PrefabName());
        }
        // Must happen before the search below, which would otherwise take the closing window for
        // one that is still open.
        std::erase(model_.openedList, id);
    }

    // Only a visible window closed on its own initiative decides what comes next. A forced close
    // makes way for another window, and that open settles the HUD itself.
    if (StackedClass(type) && isInitiativeClose && CheckMenuVisible(id)) {
        if (moduleManager && !moduleManager->IsGlobalLock() && model_.isBackToImperialCity) {
            model_.isBackToImperialCity = false;
            // The other open windows skip CloseWindow and go straight into the close queue marked
            // as forced. ServeQueues only runs their finish steps, so they neither touch back
            // stacks nor bring back other windows.
            for (std::int32_t openId : std::vector<std::int32_t>(model_.openedList))
                if (!Contains(model_.waitCloseList, openId))
                    if (Window* other = GetWindow(openId)) {
                        other->IsInitiativeClose(false);
                        model_.waitCloseList.push_back(openId);
                    }
            moduleManager->RemoveAll();
            model_.openedList.clear();
            LogInfo("Clear all ModuleDict and ModuleStack and OpenedList, back to the ImperialCity");
        }
        if (moduleManager && !moduleManager->model.moduleDict.empty()) {
            if (!model_.openedList.empty()) {
                Window* wants = nullptr;
                // Searches from the most recently listed window backwards for one whose row shows
                // the HUD, and reopens the HUD with that window's boards. If there is none, the
                // HUD is closed.
                for (auto it = model_.openedList.rbegin(); it != model_.openedList.rend() && !wants; ++it) {
                    Window* candidate = GetWindow(*it);
                    const MenuConfig* candidateRow = candidate ? GetMenuConfig(*it) : nullptr;
                    if (candidateRow && candidateRow->isShowMainUI) wants = candidate;
                }
                if (wants)
                    OpenMainUIFor(*wants);
                else
                    CloseMainUIForced();
            } else {
                // Nothing is left open, so the back stacks decide which windows return.
                ReplayBackStacks(id);
            }
            ReleaseCachedRequests();
        } else {
            OpenHomeCityFallback(id);
        }
    }

    // ServeQueues runs the two steps below for full screens; doing them here as well would finish
    // the close twice.
    if (type == MenuShowType::FullScreen) return;
    DropByDestroyRule(window, isInitiativeClose);
    FinishClose(window, isInitiativeClose);
}

void MenuManager::ReplayBackStacks(std::int32_t closingMenuId) {
    // The popups popped off newer modules that hold no full screen (a dialog that started
    // a battle) come back too, over the full screen an older module returns to.
    std::vector<MenuChangeVOPtr> collected;
    // Empties modules from the newest to the oldest until a full screen turns up. A module without
    // one is drained and removed, which lets the loop move on to the next.
    while (moduleManager) {
        ModuleVOPtr module = moduleManager->LastestModuleVo();
        if (!module) break;
        bool fullScreenFound = false;
        auto& stack = module->menuStack;
        while (!stack.empty() && !fullScreenFound) {
            MenuStackVO entry = stack.back();
            stack.pop_back();
            collected.push_back(entry.vo);
            if (entry.config && entry.config->ShowType() == 0)
                fullScreenFound = true;
            else
                LogInfo("ModuleVO MenuStack Pop And To Open Menu : " + std::to_string(entry.menuId) +
                        "   MenuStackCount : " + std::to_string(stack.size()));
        }
        if (stack.empty()) moduleManager->RemoveModuleVo(module->moduleId);
        if (fullScreenFound) {
            // Sent in reverse, so the full screen comes first and doesn't close the popups that
            // belong on top of it. Popup P over an older module with full screen F and popup Q is
            // collected as P, Q, F and reopened as F, Q, P.
            for (auto it = collected.rbegin(); it != collected.rend(); ++it)
                if (*it) OnMenuChange(*it);
            return;
        }
    }
    // No stack held a full screen, so the collected popups are dropped in favour of the home city.
    OpenHomeCityFallback(closingMenuId);
}

void MenuManager::OpenHomeCityFallback(std::int32_t closingMenuId) {
    // Closing the home city must not open it again, and before the login to the game server there
    // is no city to return to.
    if (closingMenuId != kImperialCity && progress && progress->IsGameServerLogined())
        OpenMenu(kImperialCity);
}

void MenuManager::ReleaseCachedRequests() {
    if (!moduleManager || moduleManager->IsGlobalLock() || model_.isBackToImperialCity ||
        model_.cachedMenuChangeVOList.empty())
        return;
    // Split and stored before anything is sent: a released request can lead back here or add to
    // the cache, and must not meet a list that is being walked. Requests for modules still locked
    // stay in it.
    std::vector<MenuChangeVOPtr> kept, released;
    for (MenuChangeVOPtr& vo : model_.cachedMenuChangeVOList)
        (moduleManager->IsLocalLockTargetModuleByMenu(vo->menuId) ? kept : released).push_back(vo);
    model_.cachedMenuChangeVOList = std::move(kept);
    for (const MenuChangeVOPtr& vo : released) OnMenuChange(vo);
}

void MenuManager::OnRemoveWindow(Window& window, bool own) {
    std::int32_t id = window.MenuId();
    const MenuConfig* row = GetMenuConfig(id);
    // Kept as a plain number so that values outside the enum can be detected below. A missing row
    // counts as DontDestroy, so the window is only hidden.
    int type = row ? row->destroyType : static_cast<int>(MenuDestroyType::DontDestroy);
    LogInfo("Close Menu : " + std::to_string(id) + "   Name : " + window.GetGameObject()->Name() +
            "   Is Initiative Close : " + (own ? "True" : "False") + "   DestroyType : " +
            DestroyTypeName(type) + "   Opened Window Count : " + std::to_string(model_.openedList.size()) +
            "   Cost Time : " + Num(Engine::Time::RealtimeSinceStartup() - beginTime_) +
            "   Time : " + Num(Engine::Time::RealtimeSinceStartup()));
    MenuSignal::menuCloseSignal(row ? row->menuId : id);
    GameObject* object = window.GetGameObject();
    bool destroy = false;
    const auto known = static_cast<MenuDestroyType>(type);
    if (type < static_cast<int>(MenuDestroyType::InitiativeDestroy) ||
        type > static_cast<int>(MenuDestroyType::FreeDestroy)) {
        // Outside the table: hide rather than leave a closed window on screen.
        LogWarning("Menu " + std::to_string(id) + " has an unknown destroyType " + std::to_string(type) +
                   "; the window is deactivated");
    } else if (!own) {
        // Same rule as in DropByDestroyRule, applied here to the object instead of the entry; the
        // two must be changed together.
        destroy = known == MenuDestroyType::ForceDestroy;
    } else {
        destroy = known == MenuDestroyType::InitiativeDestroy || known == MenuDestroyType::ForceDestroy ||
                  (known == MenuDestroyType::FreeDestroy && window.IsToDestroy());
    }
    if (destroy) {
        // The id may already belong to a newer window opened while this one played its close
        // tween; only this window's own entry is erased.
        if (GetWindow(id) == &window) model_.windowDict.erase(id);
        DestroyWindowObject(window);
    } else if (object->ActiveSelf()) {
        // A window that is only hidden keeps its place in windowDict and is reused by the next
        // open.
        object->SetActive(false);
    }
}

void MenuManager::DestroyWindowObject(Window& window) {
    // Noted before the destruction, so ServeQueues can watch the handle go null and then unload
    // unused assets.
    awaitingUnload_.emplace_back(window.GetGameObject());
    Engine::Object::Destroy(window.GetGameObject());
}

int MenuManager::DestroyHiddenWindows() {
    std::vector<std::int32_t> hidden;
    for (const auto& [id, ref] : model_.windowDict) {
        Window* window = GetWindow(id);
        // A window counted as open, waiting to close or just being opened can be inactive for a
        // moment and must stay.
        const bool busy = Contains(model_.openedList, id) || Contains(model_.waitCloseList, id) ||
                          (model_.currentOpeningVo && model_.currentOpeningVo->menuId == id);
        if (window && !busy && !window->GetGameObject()->ActiveSelf()) hidden.push_back(id);
    }
    // Ids are gathered first because erasing inside the loop over windowDict would invalidate it.
    // The destroy type is only logged: DontDestroy and preloaded windows go too, and their next
    // open builds them anew.
    for (std::int32_t id : hidden) {
        Window* window = GetWindow(id);
        const MenuConfig* row = GetMenuConfig(id);
        LogInfo("Destroy Hidden Menu : " + std::to_string(id) +
                "   Name : " + window->GetGameObject()->Name() + "   DestroyType : " +
                DestroyTypeName(row ? row->destroyType : static_cast<int>(MenuDestroyType::DontDestroy)) +
                "   Last Close Initiative : " + (window->IsInitiativeClose() ? "True" : "False"));
        model_.windowDict.erase(id);
        DestroyWindowObject(*window);
    }
    return static_cast<int>(hidden.size());
}

// ---- depth re-pack ----------------------------------------------------------------------

void MenuManager::RepackDepths() {
    if (!MenuConfigSet()) return;
    visibleWinList_.clear();
    for (const auto& [id, ref] : model_.windowDict) {
        Window* window = GetWindow(id);
        if (window && window->GetGameObject()->ActiveSelf() && window->MPanel())
            visibleWinList_.push_back(window);
    }
    // From the lowest root panel up, so that each window is placed after the one beneath it has
    // settled. At equal depth the order by menu id is kept.
    std::stable_sort(visibleWinList_.begin(), visibleWinList_.end(),
                     [](Window* a, Window* b) { return a->MPanel()->depth() < b->MPanel()->depth(); });
    auto shiftDown = [](Window& window, int delta) {
        for (UIPanel* panel : window.AllPanels_DepthSorted())
            if (panel->depth() <= MenuModel::UI_CONTAINER_MAX) panel->depth(panel->depth() - delta);
    };
    for (std::size_t i = 0; i < visibleWinList_.size(); ++i) {
        Window& window = *visibleWinList_[i];
        UIPanel* rootPanel = window.MPanel();
        const std::vector<UIPanel*>& startAt = window.AllPanels_StartAt();
        const std::vector<int>& stored = window.StartAtPanelRenderQueue();
        for (std::size_t k = 0; k < startAt.size(); ++k)
            startAt[k]->startingRenderQueue =
                stored[k] + rootPanel->startingRenderQueue - MUIRootModel::BASIC_RENDER_QUEUE;
        MenuShowType type = window.MMenuShowType();
        if (i > 0 && visibleWinList_[i - 1]->MMenuShowType() == type) {
            if (UIPanel* below = visibleWinList_[i - 1]->LastDepthPanel()) {
                // Puts the window right above the top panel of its neighbour: with that at 205 and
                // this root at 210, delta is 4 and the root moves to 206. A negative delta moves
                // the window up.
                int delta = rootPanel->depth() - (below->depth() + 1);
                if (delta != 0) shiftDown(window, delta);
            }
            continue;
        }
        if (type == MenuShowType::None) continue;
        int band = MUIRootModel::BandStart(type);
        // The first window of a class goes to its band start: a popup root at 240 drops by 39 to
        // 201, and its other panels follow by the same amount.
        if (rootPanel->depth() != band) shiftDown(window, rootPanel->depth() - band);
    }
    // The list holds plain pointers, which must not outlive this call, as windows can be destroyed
    // afterwards.
    visibleWinList_.clear();
}

} // namespace Vek::Module::UI
