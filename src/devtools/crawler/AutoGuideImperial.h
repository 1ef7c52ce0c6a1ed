#pragma once
// The interface crawler: a developer component that drives the user interface by
// itself. It clicks through the home city, the main screen's menu buttons and every
// window such a click opens, to a set depth; it scrolls lists, long-presses icons,
// leaves battles a click starts, closes what it opened, takes a screenshot at every step
// while screenshots are on and writes what it clicks to the engine's warning log.
//
// Nothing in the client starts it: a developer places the component and calls one of the
// six start operations. Every routine is a sequence of steps on game time; a routine that
// starts another hands it a completion flag and polls that flag at its later steps. While
// a run is active the game's time scale is `timeScale`.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/ui/UIDefs.h"

#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Engine {
class GameObject;
class UIPanel;
class UIPlayTween;
class UIScrollView;
} // namespace Vek::Engine
namespace Vek::Module::UI {
class Window;
}
namespace Vek::Module::Battle {
class BattleUIPanelView;
}

namespace Vek::Module::DevTools {

// A routine's completion flag: the routine it is handed to sets `b` when it ends.
struct BOOL {
    bool b = false;
};
using GuideFlag = std::shared_ptr<BOOL>;
using ObjectRefs = std::vector<Engine::Ref<Engine::GameObject>>;
using Names = std::vector<std::string>;

class AutoGuideImperial final : public Engine::CloneableComponent<AutoGuideImperial> {
public:
    // Scene objects the runs look for, by hierarchy path.
    static constexpr const char* kRootName = "UIRoot-Mix";
    static constexpr const char* kStructurePath = "MainRoot/UIRoot-Mix/ImperialCity/Map/StructureContainer";
    static constexpr const char* kOptionViewPath = "MainRoot/UIRoot-Mix/ImperialCity/OptionView";
    static constexpr const char* kCellContainerPath = "MainRoot/UIRoot-Mix/ImperialCity/OptionView/Cells";
    static constexpr const char* kMerchantPath =
        "MainRoot/UIRoot-Mix/ImperialCity/Map/AnimContainer/Merchant/Horse";
    static constexpr const char* kMainScreenPath = "MainRoot/UIRoot-Mix/MainUI";
    // The modal confirmation alert, and its button that dismisses it.
    static constexpr const char* kAlertPath = "MainRoot/UIRoot-Mix/AlertWithButtonView";
    static constexpr const char* kCancelButtonPath =
        "MainRoot/UIRoot-Mix/AlertWithButtonView/Buttons/CancelButton";
    // The bag's slots (its pooled icons) inside the topmost window; a pool icon beyond the
    // items is switched off.
    static constexpr const char* kBagSlotsPath = "Grid/Items/IconContain";
    static constexpr const char* kHeroNamePath = "heroName";
    static constexpr const char* kPointerResource = "Mouse";
    static constexpr const char* kPointerName = "Mouse(Clone)";

    // How many times each window class has been taken up for exploring; emptied at each start.
    std::map<std::string, int, std::less<>> viewTimes;
    float longPressTime = 0.5f;
    // The extra wait after each screenshot: 1 with screenshots on, 0 off (set at each start).
    int screenShotWaitTime = 1;
    // The window root's open children when the run started: the base windows.
    Names normalWindowsName;
    // Root children never taken for windows (set at each start).
    Names ignoreWindows;
    bool Screenshot = true;
    bool ItemiconPress = true;
    bool Scroll = true;
    float scrollTime = 0.5f;
    int RecursiveDepth = 1;
    float timeScale = 2.f;
    bool SkipBattle = true;
    int SameBtnClickTime = 3;
    int SameViewOpenTime = 1;
    int StartStructure = 0;
    int EndStructure = INT_MAX;
    int StartMainUI = 0;
    int EndMainUI = INT_MAX;

    // Makes the pointer marker from a resource name under a parent; the application plugs
    // the window templates in. Without it, or when it makes nothing, the marker is a bare
    // object of the marker's name.
    static std::function<Engine::GameObject*(const std::string& resource, Engine::GameObject* parent)>&
    MakeResource();

    std::string_view TypeName() const override { return "AutoGuideImperial"; }

    // ---- the six start operations ----
    void GuideAll();
    void GuideImperialCity();
    void GuideMainUIView();
    void GuideThisView();
    void GuideAllHero();
    void GuideAllItem();

    // ---- the primitives every run uses ----
    void Init();
    Engine::GameObject* Mouse();
    void MouseMoveTo(Engine::GameObject* target);
    void ClickEvents(Engine::GameObject* target);
    // Takes a screenshot now while they are on; the wait that goes with `seconds`.
    int ScreenShotWaiting(int seconds);
    // Starts a click routine; how long the caller should wait for it.
    float ClickAndScreenShot(Engine::GameObject* target, float extraWait);
    static void ScrollToCenter(Engine::GameObject* target, Engine::UIPanel* panel,
                               Engine::UIScrollView* scrollView);
    static bool NeedToScroll(Engine::GameObject* target);
    // Scrolls the list holding `item` so that the item comes into view; false when the item
    // stands in no dragged list.
    static bool ScrollIntoView(Engine::GameObject* item);
    static bool CheckObjActive(Engine::GameObject* object);
    Names GetRootsChildren() const;
    UI::Window* GetUpperWindow() const;
    bool CheckNewWindow(const Names& names) const;
    UI::Window* GetNewWindow(const Names& names) const;
    int CloseNewWindow(const Names& names);
    int CheckAlert();
    Engine::GameObject* Alert();
    Engine::GameObject* CancelBtn();
    Engine::GameObject* Structure();
    Engine::GameObject* CellContainer();
    Engine::GameObject* OptionObj();
    Engine::GameObject* Merchant();
    Engine::GameObject* root() const { return root_.Get(); }

    // ---- exploring a window ----
    Engine::Routine AfterButtonClick(GuideFlag flag, Names rootsChildren, int depth);
    Engine::Routine HandleNewView(GuideFlag flag, Engine::Ref<UI::Window> window, int depth,
                                  std::function<void()> endAction);
    Engine::Routine HandleScrollView(GuideFlag flag, Engine::Ref<UI::Window> window);
    Engine::Routine ScrollAndScreenShotting(Engine::Ref<Engine::UIScrollView> list);
    Engine::Routine HandleBtn(GuideFlag flag, Names rootsChildren, int depth, Engine::Ref<UI::Window> window,
                              ObjectRefs closeButtons);
    Engine::Routine HandleLongPress(GuideFlag flag, Engine::Ref<Engine::GameObject> target);
    Engine::Routine HandleTabButton(GuideFlag flag, Names rootsChildren, int depth,
                                    Engine::Ref<UI::Window> window, ObjectRefs closeButtons);
    static std::vector<Engine::GameObject*> FindBtnsInChildren(Engine::GameObject* object, bool withTabs);
    static void InsertNewBtn(ObjectRefs& buttons, int& index, Engine::GameObject* windowObject);
    static bool isBlackClosePanel(Engine::GameObject* object);
    static bool DelegateSafe(Engine::GameObject* object);
    static bool CheckUIPlayAnimation(const std::vector<Engine::UIPlayTween*>* animations);
    bool AlreadySameKindBtn(const Names& btnHandled, Engine::GameObject* button) const;
    bool ViewNeedToHandle(UI::Window* window);
    static std::vector<Engine::GameObject*> GetCloseBtn(UI::Window* window);
    // The same for any object: its buttons and triggers whose click handlers close.
    static std::vector<Engine::GameObject*> CloseButtonsUnder(Engine::GameObject* object);
    static bool MethodToClose(std::string_view method);
    static void DebugShow(Engine::GameObject* object);
    static bool AddEventDelegate(std::vector<Engine::EventDelegate>& handlers, Engine::GameObject* object);
    bool CheckSameKindDelegate(const std::vector<Engine::EventDelegate>& handlers) const;
    bool BtnNeedToHandle(std::map<std::string, int, std::less<>>& counts, Engine::GameObject* object) const;
    float ScrollAndScreenShot(Engine::UIScrollView* list, float extraWait);

    // ---- the runs ----
    Engine::Routine ViewStructures(GuideFlag flag, std::function<void()> endAction);
    Engine::Routine GuideMainUI(GuideFlag flag, std::function<void()> endAction);
    Engine::Routine GuidingAllHero();
    Engine::Routine GuidingAllItem();

private:
    Engine::Routine ClickRoutine(Engine::Ref<Engine::GameObject> target, Engine::Ref<Engine::UIPanel> panel,
                                 Engine::Ref<Engine::UIScrollView> scrollView);
    Engine::Routine CloseAlert();
    Engine::Routine QuitBattle(GuideFlag flag, Engine::Ref<Battle::BattleUIPanelView> battle);
    Engine::Routine FullRun();
    // The window root's switched-on children, bottom to top. The window manager keeps some
    // closed windows under the root, hidden: those are not open windows.
    std::vector<Engine::GameObject*> OpenWindows() const;
    // The cached object, looked up again while it is missing.
    Engine::GameObject* Cached(Engine::Ref<Engine::GameObject>& cache, const char* path);
    bool Ignored(std::string_view name) const;

    Engine::Ref<Engine::GameObject> root_;
    Engine::Ref<Engine::GameObject> mouse_;
    Engine::Ref<Engine::GameObject> structure_;
    Engine::Ref<Engine::GameObject> cellContainer_;
    Engine::Ref<Engine::GameObject> alert_;
    Engine::Ref<Engine::GameObject> cancelBtn_;
    Engine::Ref<Engine::GameObject> optionObj_;
    Engine::Ref<Engine::GameObject> merchant_;
};

} // namespace Vek::Module::DevTools
