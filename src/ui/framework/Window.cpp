/*
 * Carries one window from template copy to removal. Init and Awake prepare it, Show and Start
 * share the work of the deferred show, and Hide turns a close request into a call on the menu
 * manager. Opening ends in FinishOpen, which raises the open-finish signal with the menu id. Panel
 * lists are read from the game object on first use and stay cached until AdoptPanels drops them
 * together. The remaining methods fit the background, run operations by name and hand guide views
 * to their scenario or data.
 */
#include "ui/framework/Window.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "ui/framework/GuideHooks.h"
#include "ui/framework/MUIRootModel.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/MenuModel.h"
#include "ui/framework/MenuSignal.h"
#include "ui/framework/MenuTween.h"
#include "ui/framework/ModuleManager.h"
#include "ui/framework/UiLog.h"
#include "ui/framework/ViewContext.h"

#include <algorithm>
#include <cmath>

namespace Vek::Module::UI {

using Engine::GameObject;
using Engine::UIPanel;

Core::Hook<IViewContext*> IViewContext::rootContext{"IViewContext.rootContext"};

IdSignal MenuSignal::menuOpenSignal;
IdSignal MenuSignal::menuOpenFinishSignal;
IdSignal MenuSignal::menuCloseFinishSignal;
IdSignal MenuSignal::menuCloseSignal;
IdSignal MenuSignal::windowCreateFinishSignal;

namespace {
float Now() { return static_cast<float>(Engine::Time::GameTime()); }
} // namespace

// The menu id, lifecycle flags and panel caches are left at their defaults, so a copy runs its own
// Init and never reads panels cached by its template.
Window::Window(const Window& other)
    : CloneableComponent(other),
      isPlayTweenAuto(other.isPlayTweenAuto),
      windowBG(other.windowBG),
      context_(other.context_),
      operations_(other.operations_) {}

void Window::RemapReferences(const Engine::CloneMap& map) {
    // The copy constructor leaves windowBG on the template's widget; the map swaps it for the
    // copy's own.
    if (Engine::UIWidget* bg = windowBG.Get()) windowBG = map.Map(bg);
}

void Window::Awake() {
    // A context set before Awake wins; the root's is only the fallback.
    if (!context_) context_ = IViewContext::rootContext;
    // Init may already have been called directly, and a second call would only log a warning.
    if (!isHadInited_) Init();
    OnAwake();
    if (UIPanel* panel = MPanel()) panel->renderQueue = UIPanel::RenderQueue::Automatic;
}

void Window::Start() {
    if (!context_) context_ = IViewContext::rootContext;
    AddListener();
    // Show came before Start, so the deferred part it skipped runs now, after the listeners are in
    // place.
    if (isHadShowed_) RunDeferredShow();
    isHadStarted_ = true;
    OnStart();
}

void Window::OnEnable() {
    // Before Start this does nothing, because Start adds the listeners itself and they would
    // otherwise be added twice.
    if (isHadStarted_) AddListener();
}

// Not guarded by isHadStarted_, so overrides of RemoveListener must cope with listeners that were
// never added.
void Window::OnDisable() { RemoveListener(); }

void Window::OnDestroy() {
    IViewContext* ctx = context_ ? context_ : IViewContext::rootContext;
    if (ctx) ctx->RemoveView(*this);
}

void Window::SetData(std::shared_ptr<IData> record) {
    data = std::move(record);
    // The hooks run after the assignment, so they read the new record from data.
    OnSetData();
}

void Window::SetParameters(Parameters values) {
    parameters = std::move(values);
    OnSetParameters();
}

void Window::Init() {
    if (isHadInited_) {
        LogWarning("!!! The Init Method Had Executed Before !!! " +
                   (GetGameObject() ? GetGameObject()->Name() : std::string()));
        return;
    }
    // Starts the debounce at creation, so Hide is ignored for the first 0.3 seconds of the
    // window's life.
    lastClickTimeForWindow = Now();
    menuManager = MenuManager::instance;
    moduleManager = ModuleManager::instance;
    layoutWindowBG();
    isHadInited_ = true;
}

void Window::Create() { MenuSignal::windowCreateFinishSignal(menuId_); }

void Window::Show() {
    if (GameObject* self = GetGameObject()) self->SetActive(true);
    OnShow();
    // Before Start only isHadShowed_ is recorded, and Start picks it up. Once started, each Show
    // runs the deferred part at once.
    if (isHadStarted_) RunDeferredShow();
    isHadShowed_ = true;
}

// Without a tween component, or when the last close was forced by another window's opening, the
// window counts as open immediately. Otherwise the tween plays and FinishOpen is not called here;
// MenuTween is a friend and can reach it. With isPlayTweenAuto off, nothing more happens until
// something such as PlayMenuTween starts the tween.
void Window::RunDeferredShow() {
    OnDeferShow();
    MenuTween* tween = MTween();
    if (!tween || !isInitiativeClose_)
        FinishOpen();
    else if (isPlayTweenAuto)
        tween->PlayOpenTween();
}

void Window::FinishOpen() {
    OnOpenFinish();
    // Set between the hooks and the signal: OnOpenFinish hooks still see IsHadOpenFinished() as it
    // was, while signal listeners see true.
    isHadOpenFinished_ = true;
    MenuSignal::menuOpenFinishSignal(menuId_);
}

void Window::Hide() {
    float now = Now();
    // Drops repeated taps. After an accepted Hide at 10.0 s, one at 10.2 s is ignored and one at
    // 10.4 s goes through. An ignored call does not move the stored time, so steady tapping cannot
    // block closing for good.
    if (now - lastClickTimeForWindow < kCloseDebounceSeconds) return;
    lastClickTimeForWindow = now;
    OnHide();
    if (menuManager && menuId_ != 0) menuManager->CloseMenu(menuId_, true);
}

// The started and showed flags stay set, so a reused window runs its deferred show directly from
// the next Show.
void Window::ResetData() {
    isHadOpenFinished_ = false;
    data.reset();
    parameters.reset();
}

void Window::PlayMenuTween() {
    if (MenuTween* tween = MTween()) tween->PlayOpenTween();
}

// Falls back to the global manager so that it also works before Init has filled menuManager.
// Callers must handle null.
const MenuConfig* Window::MMenuConfig() const {
    MenuManager* manager = menuManager ? menuManager : MenuManager::instance;
    return manager ? manager->GetMenuConfig(menuId_) : nullptr;
}

std::shared_ptr<ModuleVO> Window::MModuleVO() const {
    const MenuConfig* row = MMenuConfig();
    ModuleManager* modules = moduleManager ? moduleManager : ModuleManager::instance;
    return row && modules ? modules->GetModuleVo(row->ModuleId()) : nullptr;
}

MenuShowType Window::MMenuShowType() const {
    const MenuConfig* row = MMenuConfig();
    return row ? GetMenuShowType(row->ShowType()) : MenuShowType::None;
}

UIPanel* Window::MPanel() {
    if (!mPanel_ && GetGameObject()) mPanel_ = GetGameObject()->GetComponent<UIPanel>();
    return mPanel_.Get();
}

const std::vector<UIPanel*>& Window::AllPanels() {
    if (!panelsRead_ && GetGameObject()) {
        // Marked only when there is a game object, so a call made too early is retried later.
        panelsRead_ = true;
        allPanels_ = GetGameObject()->GetComponentsInChildren<UIPanel>(true);
        for (UIPanel* panel : allPanels_)
            if (panel->renderQueue == UIPanel::RenderQueue::StartAt) {
                // Both lists grow together: entry i of startAtPanelRenderQueue_ is the starting
                // queue of panel i in allPanels_StartAt_, as it was when the panels were read.
                allPanels_StartAt_.push_back(panel);
                startAtPanelRenderQueue_.push_back(panel->startingRenderQueue);
            }
    }
    return allPanels_;
}

const std::vector<UIPanel*>& Window::AllPanels_DepthSorted() {
    AllPanels();
    if (!allPanels_DepthSorted_) {
        // Ascending depth, with panels of equal depth kept in the order they were found. This also
        // reorders what AllPanels returns, but not the two StartAt lists.
        std::stable_sort(allPanels_.begin(), allPanels_.end(),
                         [](const UIPanel* a, const UIPanel* b) { return a->depth() < b->depth(); });
        allPanels_DepthSorted_ = &allPanels_;
    }
    return *allPanels_DepthSorted_;
}

const std::vector<UIPanel*>& Window::AllPanels_StartAt() {
    AllPanels();
    return allPanels_StartAt_;
}

const std::vector<int>& Window::StartAtPanelRenderQueue() {
    AllPanels();
    return startAtPanelRenderQueue_;
}

void Window::AdoptPanels(GameObject& part) {
    UIPanel* deepest = LastDepthPanel();
    auto* root = part.GetComponent<UIPanel>();
    if (deepest && root) {
        // Taken once, before the loop changes the root's own depth. With the deepest panel at 12
        // and the part's root at 3, delta is 10: the root moves to 13 and a child at 5 moves to
        // 15.
        const int delta = deepest->depth() + 1 - root->depth();
        // Panels above UI_CONTAINER_MAX keep their depth.
        for (UIPanel* panel : part.GetComponentsInChildren<UIPanel>(true))
            if (panel->depth() <= MenuModel::UI_CONTAINER_MAX) panel->depth(panel->depth() + delta);
    }
    // All panel caches must be dropped together, since the sorted pointer and the StartAt lists
    // derive from the same read. The next getter rebuilds them with the part's panels included.
    panelsRead_ = false;
    allPanels_.clear();
    allPanels_DepthSorted_ = nullptr;
    allPanels_StartAt_.clear();
    startAtPanelRenderQueue_.clear();
    lastDepthPanel_ = nullptr;
}

UIPanel* Window::LastDepthPanel() {
    if (UIPanel* cached = lastDepthPanel_.Get()) {
        if (cached->depth() < kDepthCeiling) return cached;
        lastDepthPanel_ = nullptr;
        return nullptr;
    }
    const std::vector<UIPanel*>& sorted = AllPanels_DepthSorted();
    // Walks down from the deepest panel and skips those at or above the ceiling: depths 3, 40 and
    // 600 give the panel at 40.
    for (auto it = sorted.rbegin(); it != sorted.rend(); ++it)
        if ((*it)->depth() < kDepthCeiling) {
            lastDepthPanel_ = *it;
            return *it;
        }
    return nullptr;
}

MenuTween* Window::MTween() { return GetGameObject() ? GetGameObject()->GetComponent<MenuTween>() : nullptr; }

int Window::MLayer() {
    // -1 means not read yet.
    if (mLayer_ == -1 && GetGameObject()) mLayer_ = GetGameObject()->Layer();
    return mLayer_;
}

void Window::MLayer(int layer) {
    mLayer_ = layer;
    GameObject* self = GetGameObject();
    // Only the window's own object is compared; when it already has the layer, the children are
    // not visited.
    if (!self || self->Layer() == layer) return;
    std::vector<GameObject*> pending{self};
    while (!pending.empty()) {
        GameObject* object = pending.back();
        pending.pop_back();
        object->SetLayer(layer);
        std::vector<GameObject*> children = object->Children();
        // Pushed in reverse so that the stack hands children back in their original order.
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
}

void Window::layoutWindowBG() {
    UIPanel* panel = MPanel();
    Engine::UIWidget* bg = windowBG.Get();
    Engine::UIRoot* root = MUIRootModel::MUIRoot();
    if (!panel || !bg || !root) return;
    // The widget's current size is used only when neither a texture nor an atlas sprite gives a
    // natural one.
    int naturalW = bg->width(), naturalH = bg->height();
    if (auto* texture = dynamic_cast<Engine::UITexture*>(bg); texture && texture->mainTexture) {
        naturalW = texture->mainTexture->width();
        naturalH = texture->mainTexture->height();
    } else if (auto* sprite = dynamic_cast<Engine::UISprite*>(bg); sprite && sprite->GetAtlasSprite()) {
        naturalW = sprite->GetAtlasSprite()->width;
        naturalH = sprite->GetAtlasSprite()->height;
    }
    bg->SetDimensions(naturalW, naturalH);
    // Anchors are cleared so that they do not drive the widget's size against the scale set below.
    bg->SetAnchor(nullptr);
    std::array<Engine::Vector3, 4> sides = panel->GetSides(root->GetGameObject());
    // left, top, right, bottom
    float width = std::fabs(sides[0].x) + std::fabs(sides[2].x);
    // Adding absolute values gives the full extent as long as the origin lies between opposite
    // sides: left -640 and right 640 make 1280.
    float height = std::fabs(sides[1].y) + std::fabs(sides[3].y);
    if (naturalW <= 0 || naturalH <= 0) return;
    // The larger ratio covers the view and lets the other axis overflow. A 1024x768 image in a
    // 1280x720 view gives ratios 1.25 and 0.9375, so it is scaled by 1.25 to 1280x960.
    float scale = std::max(width / static_cast<float>(naturalW), height / static_cast<float>(naturalH));
    bg->GetGameObject()->SetLocalScale({scale, scale, scale});
}

void Window::RegisterOperation(std::string name, NamedOperation operation) {
    operations_.emplace_back(std::move(name), std::move(operation));
}

bool Window::CallOperation(const std::string& name, const Parameters& args) {
    // Names are not checked for duplicates on registering; the first one registered wins.
    for (const auto& [opName, op] : operations_)
        if (opName == name) {
            op(args);
            return true;
        }
    LogWarning("not find method " + name + " in " + std::string(TypeName()));
    return false;
}

void Window::SetDataToBaton() {
    Engine::GameObject* self = GetGameObject();
    auto* container = self ? self->GetComponent<ScenarioContainer>() : nullptr;
    IGuideScenario* scenario = newbieGuideBaton ? newbieGuideBaton->Scenario() : nullptr;
    // Does nothing unless both the container and a running scenario are present.
    if (container && scenario) setView(container->views(), *scenario);
}

void Window::setView(const std::vector<IQuideView*>& views, IGuideScenario& vo) {
    for (IQuideView* view : views) vo.BindView(view->Step(), *view);
}

void Window::SetDataToAutoGuideView(IAutoGuideData* data) {
    Engine::GameObject* self = GetGameObject();
    auto* container = self ? self->GetComponent<AutoGuideContainer>() : nullptr;
    if (!data || !container) return;
    const std::vector<IAutoGuideView*> views = container->views();
    if (!views.empty()) setAutoGuideView(views, *data);
}

void Window::setAutoGuideView(const std::vector<IAutoGuideView*>& views, IAutoGuideData& data) {
    for (IAutoGuideView* view : views) data.BindView(view->step(), *view);
}

} // namespace Vek::Module::UI
