#pragma once
// Base of every full screen, popup and overlay. The window manager makes one instance
// per menu id from the row's template and drives it: data and parameters in, show,
// close, destroy or hide. Subclasses and mediators fill the hook lists.

#include "engine/scene/Component.h"
#include "ui/framework/Hook.h"
#include "ui/framework/MenuChangeVO.h"
#include "ui/framework/MenuEnums.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Vek::Engine {
class UIPanel;
class UIWidget;
} // namespace Vek::Engine

namespace Vek::Module::UI {

class IAutoGuideData;
class IAutoGuideView;
class IBaton;
class IGuideScenario;
class IQuideView;
class IViewContext;
class MenuManager;
class MenuTween;
class ModuleManager;
class ModuleVO;
struct MenuConfig;
class Window;

// Every window instance the manager keeps, by menu id.
using WindowDict = std::map<std::int32_t, Engine::Ref<Window>>;

class IWindow {
public:
    virtual ~IWindow() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void SetData(std::shared_ptr<IData> data) = 0;
    virtual void MenuId(std::int32_t id) = 0;
    virtual std::int32_t MenuId() const = 0;
};

class Window : public Engine::CloneableComponent<Window>, public IWindow {
public:
    Window() = default;
    // A copy (an instance of a template) takes the authored settings, not the state.
    Window(const Window& other);
    void RemapReferences(const Engine::CloneMap& map) override;

    static constexpr float kCloseDebounceSeconds = 0.3f;
    static constexpr int kDepthCeiling = 500;

    Hook OnAwake, OnStart, OnShow, OnHide, OnDeferShow, OnDeferHide, OnOpenFinish, OnCloseFinish,
        OnSetParameters, OnSetData;
    bool isPlayTweenAuto = true;
    Engine::Ref<Engine::UIWidget> windowBG;
    std::shared_ptr<IData> data;
    Parameters parameters;
    MenuManager* menuManager = nullptr;
    ModuleManager* moduleManager = nullptr;
    float lastClickTimeForWindow = 0.f;

    // IWindow
    void Show() override;
    void Hide() override;
    void SetData(std::shared_ptr<IData> record) override;
    void MenuId(std::int32_t id) override { menuId_ = id; }
    std::int32_t MenuId() const override { return menuId_; }

    IViewContext* context() const { return context_; }
    void context(IViewContext* value) { context_ = value; }

    virtual void AddListener() {}
    virtual void RemoveListener() {}
    virtual void SetParameters(Parameters values);
    virtual void Init();
    virtual void Create();
    virtual void ResetData();

    // The newbie guide's hand-over: the baton carrying the running scenario, given by
    // the guide's window watcher. With a ScenarioContainer on the window's object,
    // SetDataToBaton hands its views and the scenario to setView, whose default binds
    // each view to the panel-guide step of its Step number; windows with highlights
    // override setView to place the views on their own elements first.
    std::shared_ptr<IBaton> newbieGuideBaton;
    virtual void SetDataToBaton();
    virtual void setView(const std::vector<IQuideView*>& views, IGuideScenario& vo);
    // An automatic guide's step shows in this window: with an AutoGuideContainer holding
    // views, setAutoGuideView gets them; its default binds each to the step of its
    // `step`, windows that place pointers override it to move them onto elements first.
    void SetDataToAutoGuideView(IAutoGuideData* data);
    virtual void setAutoGuideView(const std::vector<IAutoGuideView*>& views, IAutoGuideData& data);

    // Plays the open tween of the tween component.
    void PlayMenuTween();

    // Read-only state.
    const MenuConfig* MMenuConfig() const;
    std::shared_ptr<ModuleVO> MModuleVO() const;
    MenuShowType MMenuShowType() const;
    Engine::UIPanel* MPanel();
    Engine::UIPanel* LastDepthPanel();
    const std::vector<Engine::UIPanel*>& AllPanels();
    const std::vector<Engine::UIPanel*>& AllPanels_DepthSorted();
    const std::vector<Engine::UIPanel*>& AllPanels_StartAt();
    const std::vector<int>& StartAtPanelRenderQueue();
    // A part made under the window after it opened (a view loaded on demand): its panels
    // come above the window's deepest one, keeping their depths relative to the part's
    // root, and the window counts them with its own from now on.
    void AdoptPanels(Engine::GameObject& part);
    MenuTween* MTween();
    bool IsHadStarted() const { return isHadStarted_; }
    bool IsHadInited() const { return isHadInited_; }
    bool IsHadShowed() const { return isHadShowed_; }
    bool IsHadOpenFinished() const { return isHadOpenFinished_; }
    void IsHadOpenFinished(bool value) { isHadOpenFinished_ = value; }
    // The last close was asked for this window itself, not forced by another's opening.
    bool IsInitiativeClose() const { return isInitiativeClose_; }
    void IsInitiativeClose(bool value) { isInitiativeClose_ = value; }
    // The last close request asked for destruction.
    bool IsToDestroy() const { return isToDestroy_; }
    void IsToDestroy(bool value) { isToDestroy_ = value; }
    // A close of this window was accepted and it has not opened since: views skip updates.
    bool IsToClose() const { return isToClose_; }
    void IsToClose(bool value) { isToClose_ = value; }

    int MLayer();
    void MLayer(int layer);

    // Cover-fits the background to the view.
    void layoutWindowBG();

    // Named operations the window manager may call after showing (a request's
    // MethodName). Subclasses register theirs; an unknown name is logged.
    using NamedOperation = std::function<void(const Parameters&)>;
    void RegisterOperation(std::string name, NamedOperation operation);
    bool CallOperation(const std::string& name, const Parameters& args);

    // Class name for log lines.
    std::string_view TypeName() const override { return "Window"; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class MenuTween;
    // Deferred show: OnDeferShow, then open finish at once or the open tween.
    void RunDeferredShow();
    void FinishOpen();

    IViewContext* context_ = nullptr;
    std::int32_t menuId_ = 0;
    int mLayer_ = -1;
    bool isHadStarted_ = false;
    bool isHadInited_ = false;
    bool isHadOpenFinished_ = false;
    bool isHadShowed_ = false;
    bool isInitiativeClose_ = true;
    bool isToDestroy_ = true;
    bool isToClose_ = false;
    bool panelsRead_ = false;
    Engine::Ref<Engine::UIPanel> mPanel_;
    Engine::Ref<Engine::UIPanel> lastDepthPanel_;
    std::vector<Engine::UIPanel*> allPanels_;
    // Sorted in place on first use, so from then on it is allPanels_ itself.
    const std::vector<Engine::UIPanel*>* allPanels_DepthSorted_ = nullptr;
    std::vector<Engine::UIPanel*> allPanels_StartAt_;
    std::vector<int> startAtPanelRenderQueue_;
    std::vector<std::pair<std::string, NamedOperation>> operations_;
};

} // namespace Vek::Module::UI
