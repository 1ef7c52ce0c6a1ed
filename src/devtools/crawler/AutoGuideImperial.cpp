/*
 * Supplies the basic steps of a crawl: preparing a run, moving the pointer marker, clicking,
 * scrolling an item into view, and finding and closing windows. Init has to come first, because
 * window tracking reads the root object it looks up. New windows are recognised by comparing the
 * names of the root's open children with an earlier snapshot. Clicking, closing and dismissing an
 * alert start routines and return at once with the number of seconds the caller should wait. Scene
 * objects are held as references that are checked again after waits, since the interface may
 * destroy them at any step.
 */
#include "devtools/crawler/AutoGuideImperial.h"

#include "battle/screen/BattleUIPanelView.h"
#include "battle/screen/StopBattle.h"
#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "pve/trialview/TrialRewardList.h"
#include "ui/framework/Window.h"
#include "ui/util/ScreenShotTool.h"
#include "widgets/controls/PressControls.h"

#include <algorithm>

namespace Vek::Module::DevTools {
namespace {

using Engine::GameObject;
using Engine::WaitSeconds;

// Components whose lists the crawler never scrolls an item of into view before a click.
constexpr std::string_view kUnscrolledListKinds[] = {"ItemGrid", "HeadList", "HDHeroInfoList"};
constexpr float kSpringStrength = 6.f;

bool Contains(const Names& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

void WarnImperial(std::string_view text) { Engine::EngineLog::Write(Engine::LogType::Warning, text); }

} // namespace

// One hook shared by all crawlers, created on first use, so it can be assigned before any crawler
// exists. It stays empty until then, and Mouse tests for that.
std::function<GameObject*(const std::string&, GameObject*)>& AutoGuideImperial::MakeResource() {
    static std::function<GameObject*(const std::string&, GameObject*)> make;
    return make;
}

// ---- start of a run ------------------------------------------------------------------

void AutoGuideImperial::Init() {
    // The wait is fixed here for the whole run. Switching Screenshot later decides whether
    // pictures are taken but does not change this value.
    screenShotWaitTime = Screenshot ? 1 : 0;
    // The developer panel lives under the window root here and is never a window.
    ignoreWindows = {"WaringPanel", "WarnTipPanel", kPointerName, "BattlePointView", "DebugModuleView"};
    // The root has to be found before the snapshot on the next line, which lists its children;
    // without a root the snapshot is empty.
    root_ = GameObject::Find(kRootName);
    normalWindowsName = GetRootsChildren();
    // Routines wait in game time, so at a scale of 2 a wait of 1 second passes in half a real
    // second.
    Engine::Time::SetTimeScale(timeScale);
    // Without this, windows explored in an earlier run would already be at their limit and be
    // passed over.
    viewTimes.clear();
}

// ---- the pointer marker -----------------------------------------------------------------

GameObject* AutoGuideImperial::Mouse() {
    // The reference reads as null once the marker is destroyed, so the next call builds a new one.
    if (GameObject* marker = mouse_.Get()) return marker;
    GameObject* parent = root();
    GameObject* marker = nullptr;
    if (const auto& make = MakeResource()) marker = make(kPointerResource, parent);
    if (!marker) {
        WarnImperial("AutoGuideImperial: no \"Mouse\" resource; the pointer marker is a bare object");
        marker = GameObject::Create(kPointerName, parent);
    }
    // The name is set on a marker made from the resource too. The marker is a child of the window
    // root, and this name in ignoreWindows is what keeps it from being taken for a new window.
    marker->SetName(kPointerName);
    marker->SetLocalScale(Engine::Vector3::One());
    mouse_ = marker;
    return marker;
}

void AutoGuideImperial::MouseMoveTo(GameObject* target) {
    if (!target) return;
    Mouse()->SetPosition(target->Position());
}

// ---- clicks ----------------------------------------------------------------------------

void AutoGuideImperial::ClickEvents(GameObject* target) {
    if (!target) return;
    // Any of the messages below may destroy the target, so this reference is tested before each
    // further use of the raw pointer.
    Engine::Ref<GameObject> alive(target);
    if (target->GetComponent<Widgets::LongPressedHandler>()) {
        target->SendMessage("OnPress", true);
        if (alive) target->SendMessage("OnPress", false);
    }
    // A listener gets a press and release only if it has an onPress handler. The reference is
    // tested first because the press above may already have removed the object.
    auto* trigger = alive ? target->GetComponent<Engine::UIEventListener>() : nullptr;
    if (trigger && trigger->onPress) {
        target->SendMessage("OnPress", true);
        if (alive) target->SendMessage("OnPress", false);
    }
    if (alive) target->SendMessage("OnClick");
    // Sent directly after the click, without waiting for any animation to run.
    if (alive) target->SendMessage("OnFinished");
    if (Screenshot) {
        StartRoutine(Utils::ScreenShotTool::ScreenShotWarning());
        StartRoutine(Utils::ScreenShotTool::ScreenShotWarningTip());
    }
}

// With screenshots on, an argument of 0 returns 1 after Init; with them off it returns 0 and no
// picture is taken.
int AutoGuideImperial::ScreenShotWaiting(int seconds) {
    if (!Screenshot) return seconds;
    Utils::ScreenShotTool::ScreenShot();
    return seconds + screenShotWaitTime;
}

float AutoGuideImperial::ClickAndScreenShot(GameObject* target, float extraWait) {
    if (!target) return 0.f;
    Engine::UIPanel* panel = target->GetComponentInParent<Engine::UIPanel>();
    Engine::UIScrollView* scrollView =
        panel ? panel->GetGameObject()->GetComponent<Engine::UIScrollView>() : nullptr;
    StartRoutine(ClickRoutine(target, panel, scrollView));
    return static_cast<float>(screenShotWaitTime) + extraWait + (scrollView ? scrollTime : 0.f);
}

Engine::Routine AutoGuideImperial::ClickRoutine(Engine::Ref<GameObject> target,
                                                Engine::Ref<Engine::UIPanel> panel,
                                                Engine::Ref<Engine::UIScrollView> scrollView) {
    // Scrolls if needed, moves the marker, takes the screenshot and then clicks, so the picture
    // shows the marker on the button before the click takes effect.
    GameObject* object = target.Get();
    if (!object) co_return;
    if (object->GetComponentInParent<Engine::UIDragScrollView>() && panel && scrollView &&
        NeedToScroll(object)) {
        ScrollToCenter(object, panel.Get(), scrollView.Get());
        // The list needs time to move; without this wait the marker would be placed where the
        // button stood before.
        co_await WaitSeconds{scrollTime};
    }
    // The target is read again from the reference after each wait. Both calls accept null, so a
    // button destroyed meanwhile is not clicked.
    MouseMoveTo(target.Get());
    co_await WaitSeconds{static_cast<double>(ScreenShotWaiting(0))};
    ClickEvents(target.Get());
}

// Checks the target itself and all its ancestors; one listed component anywhere on that path rules
// out scrolling.
bool AutoGuideImperial::NeedToScroll(GameObject* target) {
    for (GameObject* at = target; at; at = at->Parent())
        for (std::string_view kind : kUnscrolledListKinds)
            if (at->GetComponent(kind)) return false;
    return true;
}

void AutoGuideImperial::ScrollToCenter(GameObject* target, Engine::UIPanel* panel,
                                       Engine::UIScrollView* scrollView) {
    if (!target || !panel || !scrollView) return;
    GameObject* panelObject = panel->GetGameObject();
    // Where the panel must stand: the target's place in the panel's own space, negated.
    // The panel stands in its parent's space, where a scaled panel's offsets are scaled.
    const Engine::Vector3 place = panelObject->InverseTransformPoint(target->Position());
    const Engine::Vector3 scale = panelObject->LocalScale();
    const Engine::Vector3 current = panelObject->LocalPosition();
    // An axis the list does not move along keeps its current position. Any movement other than
    // Vertical or Horizontal moves the panel on both axes.
    const bool horizontal = scrollView->movement != Engine::UIScrollView::Movement::Vertical;
    const bool vertical = scrollView->movement != Engine::UIScrollView::Movement::Horizontal;
    // Example: in a vertical list with scale 0.5 and the panel at x = 10, a target at (200, -300)
    // in panel space gives y = 300 * 0.5 = 150, while x stays 10.
    const Engine::Vector3 goal{horizontal ? -place.x * scale.x : current.x,
                               vertical ? -place.y * scale.y : current.y, -place.z * scale.z};
    Engine::SpringPanel::Begin(panelObject, goal, kSpringStrength);
}

// Returns true once the movement has been started, before the item has arrived, so the caller must
// allow time for it. The exclusions in NeedToScroll are not applied here.
bool AutoGuideImperial::ScrollIntoView(GameObject* item) {
    if (!item || !item->GetComponentInParent<Engine::UIDragScrollView>()) return false;
    Engine::UIPanel* panel = item->GetComponentInParent<Engine::UIPanel>();
    Engine::UIScrollView* scrollView =
        panel ? panel->GetGameObject()->GetComponent<Engine::UIScrollView>() : nullptr;
    if (!scrollView) return false;
    ScrollToCenter(item, panel, scrollView);
    return true;
}

// ActiveSelf covers just the object's own switch, so every ancestor is checked too: a button
// switched on under a hidden panel counts as inactive.
bool AutoGuideImperial::CheckObjActive(GameObject* object) {
    if (!object) return false;
    for (GameObject* at = object; at; at = at->Parent())
        if (!at->ActiveSelf()) return false;
    return true;
}

// ---- window tracking -------------------------------------------------------------------

bool AutoGuideImperial::Ignored(std::string_view name) const { return Contains(ignoreWindows, name); }

std::vector<GameObject*> AutoGuideImperial::OpenWindows() const {
    std::vector<GameObject*> open;
    if (GameObject* windows = root())
        for (GameObject* child : windows->Children())
            if (child->ActiveSelf()) open.push_back(child);
    return open;
}

// Names that occur twice are kept twice, because GetNewWindow compares the number of names with
// the number of open children.
Names AutoGuideImperial::GetRootsChildren() const {
    Names names;
    for (GameObject* child : OpenWindows()) names.push_back(child->Name());
    return names;
}

// Stops at the topmost child that is not ignored. If that one has no Window component the result
// is null; lower children are not tried.
UI::Window* AutoGuideImperial::GetUpperWindow() const {
    const std::vector<GameObject*> open = OpenWindows();
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if (!Ignored((*it)->Name())) return (*it)->GetComponent<UI::Window>();
    return nullptr;
}

bool AutoGuideImperial::CheckNewWindow(const Names& names) const {
    for (GameObject* child : OpenWindows())
        if (!Contains(names, child->Name()) && !Ignored(child->Name())) return true;
    return false;
}

UI::Window* AutoGuideImperial::GetNewWindow(const Names& names) const {
    const std::vector<GameObject*> open = OpenWindows();
    // There must be more open children than names in the snapshot. With four names and one window
    // exchanged for another there are still four children, and the result is null.
    if (open.size() <= names.size()) return nullptr;
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if (!Contains(names, (*it)->Name()) && !Ignored((*it)->Name()))
            return (*it)->GetComponent<UI::Window>();
    return nullptr;
}

// Returns how many seconds the caller should wait for the closing to take effect, 0 when there was
// nothing to close.
int AutoGuideImperial::CloseNewWindow(const Names& names) {
    CheckAlert();
    UI::Window* window = GetNewWindow(names);
    if (!window) return 0;
    if (auto* rewards = dynamic_cast<Trial::TrialRewardList*>(window)) {
        rewards->OnClickClose();
        return 3;
    }
    // The name is copied first because hiding may destroy the window, and it is logged afterwards.
    const std::string name = window->GetGameObject()->Name();
    auto* battle = dynamic_cast<Battle::BattleUIPanelView*>(window);
    if (!battle) {
        window->Hide();
        WarnImperial(name + " hide");
        return 0;
    }
    // The flag is not polled here; the returned 10 seconds cover the two one-second waits in
    // QuitBattle and leave time for the battle to close.
    StartRoutine(QuitBattle(std::make_shared<BOOL>(), battle));
    WarnImperial(name + " hide and waiting");
    return 10;
}

Engine::Routine AutoGuideImperial::QuitBattle(GuideFlag flag, Engine::Ref<Battle::BattleUIPanelView> battle) {
    // The snapshot is taken before the pause panel opens, so that the panel is then found as the
    // new window.
    const Names before = GetRootsChildren();
    if (Battle::BattleUIPanelView* screen = battle.Get()) screen->ShowPausePanel();
    co_await WaitSeconds{1.0};
    if (auto* stop = dynamic_cast<Battle::StopBattle*>(GetNewWindow(before))) stop->QuitBattleClick();
    co_await WaitSeconds{1.0};
    // Set even if the battle or the pause panel was missing, so that a polling caller goes on.
    flag->b = true;
}

// The 2 seconds returned are longer than the wait for a screenshot in CloseAlert, which comes
// before the cancel click.
int AutoGuideImperial::CheckAlert() {
    GameObject* alert = Alert();
    if (!alert || !alert->ActiveSelf()) return 0;
    StartRoutine(CloseAlert());
    return 2;
}

Engine::Routine AutoGuideImperial::CloseAlert() {
    MouseMoveTo(CancelBtn());
    co_await WaitSeconds{static_cast<double>(ScreenShotWaiting(0))};
    // The button is looked up again after the wait, as the alert may have gone in the meantime.
    if (GameObject* cancel = CancelBtn()) cancel->SendMessage("OnClick");
}

// ---- cached scene objects --------------------------------------------------------------

GameObject* AutoGuideImperial::Cached(Engine::Ref<GameObject>& cache, const char* path) {
    // A failed search is not remembered: the path is searched again on the next call, so an object
    // that appears later, or is rebuilt after being destroyed, is still found.
    if (GameObject* known = cache.Get()) return known;
    cache = GameObject::Find(path);
    return cache.Get();
}

GameObject* AutoGuideImperial::Alert() { return Cached(alert_, kAlertPath); }
GameObject* AutoGuideImperial::CancelBtn() { return Cached(cancelBtn_, kCancelButtonPath); }
GameObject* AutoGuideImperial::Structure() { return Cached(structure_, kStructurePath); }
GameObject* AutoGuideImperial::CellContainer() { return Cached(cellContainer_, kCellContainerPath); }
GameObject* AutoGuideImperial::OptionObj() { return Cached(optionObj_, kOptionViewPath); }
GameObject* AutoGuideImperial::Merchant() { return Cached(merchant_, kMerchantPath); }

} // namespace Vek::Module::DevTools
