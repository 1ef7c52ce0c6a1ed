// How the crawler explores one window: it follows what a click opened, scrolls the
// window's lists, clicks its buttons one by one, recurses into the windows those clicks
// open down to a depth, long-presses what can be long-pressed and closes the window again.

#include "devtools/crawler/AutoGuideImperial.h"

#include "battle/screen/BattleUIPanelView.h"
#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIPlayTween.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "hud/MainUIPanelView.h"
#include "ui/framework/Window.h"
#include "widgets/controls/PressControls.h"
#include "widgets/controls/TabButton.h"
#include "widgets/icons/ItemIcon.h"

#include <algorithm>
#include <span>

namespace Vek::Module::DevTools {
namespace {

using Engine::GameObject;
using Engine::WaitSeconds;

// A window holding one of these lists is explored without scrolling any of its lists.
constexpr std::string_view kUnscrolledWindowLists[] = {
    "HeadList",         "CartReprotList",   "ContestPreRankList", "ContestRankList", "ContestReplayList",
    "GuildPldRankList", "NobilityRankList", "NobilityReplayList", "TrialRankList"};
// These words are searched for anywhere in a handler's method name, with case respected:
// "OnClickClose" matches through "Close", while "CLOSE" matches nothing here.
constexpr std::string_view kCloseWords[] = {"Close", "Colse", "close", "Exit", "exit"};
// The atlas and the sprite name together identify a backdrop; isBlackClosePanel needs both on the
// same sprite.
constexpr const char* kBackdropAtlas = "CommonBackAtlas";
constexpr const char* kBackdropSprite = "T_CommonUI_BG10";

void Warn(std::string_view text) { Engine::EngineLog::Write(Engine::LogType::Warning, text); }

// Compares the type names of the components exactly, so a list counts only under the very name its
// TypeName returns. One match anywhere below the object is enough.
bool HoldsAnyOf(GameObject* object, std::span<const std::string_view> kinds) {
    for (Engine::Component* component : object->GetComponentsInChildren<Engine::Component>(true))
        for (std::string_view kind : kinds)
            if (component->TypeName() == kind) return true;
    return false;
}

// The switched-on components of one kind under `object` (itself first), by their objects.
template <class T>
void AppendObjectsOf(GameObject* object, std::vector<GameObject*>& into) {
    // The search through `into` keeps an object from being listed twice when it carries two
    // matching components or was already added for another kind. Objects keep the order in which
    // they were first found.
    for (T* component : object->GetComponentsInChildren<T>(false))
        if (component->IsActiveAndEnabled() &&
            std::find(into.begin(), into.end(), component->GetGameObject()) == into.end())
            into.push_back(component->GetGameObject());
}

// The click handlers of the toolkit buttons on the object itself.
std::vector<const Engine::UIDelegate<>*> ButtonHandlers(GameObject* object) {
    // The pointers lead into the buttons' own onClick lists, so use them before anything changes
    // those lists or destroys the buttons. They must not be kept across a click or a wait.
    std::vector<const Engine::UIDelegate<>*> handlers;
    for (auto* button : object->GetComponents<Engine::UIButton>())
        for (const Engine::EventDelegate& handler : button->onClick) handlers.push_back(&handler);
    return handlers;
}

GameObject* ObjectOf(UI::Window* window) { return window ? window->GetGameObject() : nullptr; }

} // namespace

// ---- following a click -----------------------------------------------------------------

Engine::Routine AutoGuideImperial::AfterButtonClick(GuideFlag flag, Names rootsChildren, int depth) {
    // The snapshot holds the names that were open before the click, so this finds the window the
    // click opened. It is null when the click opened none; the code below then finds no close
    // button and just sets the flag.
    Engine::Ref<UI::Window> window = GetNewWindow(rootsChildren);
    const auto isBattle = [](UI::Window* shown) {
        return dynamic_cast<Battle::BattleUIPanelView*>(shown) != nullptr;
    };
    // A click that leads to the battle or main screen is not explored as a window. The routine
    // polls until the topmost new window is a battle; when it already is, the loop ends without
    // waiting.
    if (isBattle(window.Get()) || dynamic_cast<MainUI::MainUIPanelView*>(window.Get())) {
        Warn("BattleUIPanelView or MainUIPanelView");
        while (!isBattle(GetNewWindow(rootsChildren))) co_await WaitSeconds{3.0};
        co_await WaitSeconds{2.0};
        // QuitBattle reports through a flag of its own, and this routine goes on only after that
        // flag is set. With SkipBattle off the battle is left running.
        if (SkipBattle) {
            auto quit = std::make_shared<BOOL>();
            StartRoutine(
                QuitBattle(quit, dynamic_cast<Battle::BattleUIPanelView*>(GetNewWindow(rootsChildren))));
            while (!quit->b) co_await WaitSeconds{1.0};
        }
        co_await WaitSeconds{2.0};
        // Dropping the reference keeps the battle screen out of the exploration and the close step
        // below.
        window = nullptr;
    }
    // Depth counts the levels still to be explored. HandleBtn passes its own depth minus 1, so a
    // window explored at depth 1 has its clicks followed at 0: what they open is closed without
    // being explored. Starting at 2 allows one more level.
    if (window && depth > 0) {
        auto explored = std::make_shared<BOOL>();
        StartRoutine(HandleNewView(explored, window, depth, nullptr));
        while (!explored->b) co_await WaitSeconds{1.0};
        // HandleNewView clicks the window's close button itself, so the routine ends here instead
        // of closing it a second time.
        flag->b = true;
        co_return;
    }
    const std::vector<GameObject*> closers = GetCloseBtn(window.Get());
    if (!closers.empty() && closers.front()) co_await WaitSeconds{ClickAndScreenShot(closers.front(), 1.f)};
    flag->b = true;
    Warn("depth =0");
}

// Runs in a fixed order: scroll the lists, click the buttons, close the window, call `endAction`,
// set the flag. Each stage is polled to its end before the next begins, so that two stages do not
// drive the same window at once.
Engine::Routine AutoGuideImperial::HandleNewView(GuideFlag flag, Engine::Ref<UI::Window> window, int depth,
                                                 std::function<void()> endAction) {
    // The close buttons are gathered before the exploration, because HandleBtn has to leave them
    // alone. They are held as references since clicks made in between may destroy them.
    ObjectRefs closers;
    for (GameObject* closer : GetCloseBtn(window.Get())) closers.emplace_back(closer);
    // A window refused here, because it is ignored or was explored often enough, is still closed
    // below.
    if (window && ViewNeedToHandle(window.Get())) {
        // The snapshot is taken while this window is already open, so its own name is in it and
        // whatever its buttons open later counts as new.
        const Names rootsChildren = GetRootsChildren();
        if (Scroll) {
            auto scrolled = std::make_shared<BOOL>();
            StartRoutine(HandleScrollView(scrolled, window));
            while (!scrolled->b) co_await WaitSeconds{2.0};
        }
        auto clicked = std::make_shared<BOOL>();
        StartRoutine(HandleBtn(clicked, rootsChildren, depth, window, closers));
        while (!clicked->b) co_await WaitSeconds{2.0};
    }
    // The second test is needed because the button may have been destroyed along with its window
    // during the exploration; there is then nothing left to close.
    if (!closers.empty() && closers.front())
        co_await WaitSeconds{ClickAndScreenShot(closers.front().Get(), 1.f)};
    // The callback runs before the flag is set, so a routine polling the flag finds the callback's
    // work done.
    if (endAction) endAction();
    flag->b = true;
}

// Asking has a side effect: each call for a window that is not ignored adds one to its class's
// count. With SameViewOpenTime at 1 the first call counts 1 and returns true, the second counts 2
// and returns false. Call it once per exploration.
bool AutoGuideImperial::ViewNeedToHandle(UI::Window* window) {
    if (!window) return false;
    const std::string key = window->FullTypeName();
    if (Ignored(key)) return false;
    return ++viewTimes[key] <= SameViewOpenTime;
}

// ---- a window's lists ------------------------------------------------------------------

Engine::Routine AutoGuideImperial::HandleScrollView(GuideFlag flag, Engine::Ref<UI::Window> window) {
    // A null window and a window holding an excluded list take the same path: no scrolling, but
    // the flag is still set so that the caller's polling ends.
    GameObject* object = ObjectOf(window.Get());
    const bool unscrolled = !object || HoldsAnyOf(object, kUnscrolledWindowLists);
    if (!unscrolled) {
        // References are collected up front because the loop waits between lists, and a list may
        // be gone by its turn.
        std::vector<Engine::Ref<Engine::UIScrollView>> lists;
        for (auto* list : object->GetComponentsInChildren<Engine::UIScrollView>(false))
            lists.emplace_back(list);
        for (const auto& list : lists) {
            if (!list) continue;
            StartRoutine(ScrollAndScreenShotting(list));
            // ScrollAndScreenShotting waits twice for screenShotWaitTime. At 1 that is 2 seconds,
            // and this wait of 3 leaves one second before the next list starts; at 0 the wait is 1
            // second.
            co_await WaitSeconds{2.0 * screenShotWaitTime + 1.0};
        }
    }
    flag->b = true;
}

// Takes one screenshot where the list stands and one at its far end, then puts it back at the
// start. The list is tested again after each wait, since it may be destroyed in the meantime.
Engine::Routine AutoGuideImperial::ScrollAndScreenShotting(Engine::Ref<Engine::UIScrollView> list) {
    if (!list) co_return;
    MouseMoveTo(list->GetGameObject());
    co_await WaitSeconds{static_cast<double>(ScreenShotWaiting(0))};
    if (!list) co_return;
    list->SetDragAmount(1.f, 1.f, false);
    list->SetDragAmount(1.f, 1.f, true);
    co_await WaitSeconds{static_cast<double>(ScreenShotWaiting(0))};
    if (!list) co_return;
    list->SetDragAmount(0.f, 0.f, false);
    list->SetDragAmount(0.f, 0.f, true);
}

// Returns at once while the routine runs on; the caller has to wait for the returned time. With
// screenShotWaitTime at 1 and an extra wait of 1 that is 3 seconds.
float AutoGuideImperial::ScrollAndScreenShot(Engine::UIScrollView* list, float extraWait) {
    StartRoutine(ScrollAndScreenShotting(list));
    return 2.f * static_cast<float>(screenShotWaitTime) + extraWait;
}

// ---- a window's buttons ----------------------------------------------------------------

Engine::Routine AutoGuideImperial::HandleBtn(GuideFlag flag, Names rootsChildren, int depth,
                                             Engine::Ref<UI::Window> window, ObjectRefs closeButtons) {
    // References are needed because a click can destroy buttons that are still waiting for their
    // turn.
    ObjectRefs buttons;
    if (GameObject* object = ObjectOf(window.Get()))
        for (GameObject* button : FindBtnsInChildren(object, true)) buttons.emplace_back(button);
    Names btnHandled;
    // The list grows and shrinks during the walk, so the loop uses an index and reads the size
    // again on each pass; iterators would be invalidated.
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        GameObject* button = buttons[i].Get();
        if (!button) continue;
        // A switched-off button is removed rather than skipped. InsertNewBtn leaves out what is
        // already listed, so removal lets the button come back if a later click switches it on.
        // Stepping the index back makes up for the gap: after removing entry 2, the loop's
        // increment lands on 2 again, which is the former entry 3.
        if (!CheckObjActive(button)) {
            buttons.erase(buttons.begin() + i--);
            continue;
        }
        // Clicking a close button now would end the walk early. It stays in the list, so
        // InsertNewBtn does not add it again.
        if (std::any_of(closeButtons.begin(), closeButtons.end(),
                        [button](const auto& closer) { return closer.Get() == button; }))
            continue;
        const bool longPress = button->GetComponent<Widgets::LongPressedHandler>() != nullptr;
        const std::vector<Engine::UIPlayTween*> animations = button->GetComponents<Engine::UIPlayTween>();
        // The first matching case decides. A tab is clicked without further tests, and so is a
        // button without long press whose tween has a finish handler. Other buttons without long
        // press need a target for each handler and must be below the same-name limit. A long-press
        // button needs only the limit, plus ItemiconPress when it is an item icon.
        bool click = false;
        if (button->GetComponent<Widgets::TabButton>())
            click = true;
        else if (!longPress && CheckUIPlayAnimation(&animations))
            click = true;
        else if (!longPress)
            click = DelegateSafe(button) && !AlreadySameKindBtn(btnHandled, button);
        else
            click = (!button->GetComponent<CommonUI::ItemIcon>() || ItemiconPress) &&
                    !AlreadySameKindBtn(btnHandled, button);
        if (!click) continue;

        // Logging and recording the name come before the click, because the click may destroy the
        // button.
        DebugShow(button);
        btnHandled.push_back(button->Name());
        co_await WaitSeconds{ClickAndScreenShot(button, 2.f)};
        auto followed = std::make_shared<BOOL>();
        // Going one level down lowers the depth, which is what ends the recursion.
        StartRoutine(AfterButtonClick(followed, rootsChildren, depth - 1));
        while (!followed->b) co_await WaitSeconds{1.0};
        co_await WaitSeconds{static_cast<double>(CheckAlert())};
        // Something new can still be open here, for instance a window in which no close button was
        // found. It is closed directly, and the returned time is waited out because leaving a
        // battle takes longer than hiding a window.
        if (CheckNewWindow(rootsChildren)) {
            co_await WaitSeconds{static_cast<double>(ScreenShotWaiting(0))};
            co_await WaitSeconds{static_cast<double>(CloseNewWindow(rootsChildren))};
        }
        // The long press comes after the new windows are closed, so that it acts on this window.
        // Buttons without the handler pass straight through.
        auto pressed = std::make_shared<BOOL>();
        StartRoutine(HandleLongPress(pressed, buttons[i]));
        while (!pressed->b) co_await WaitSeconds{1.0};
        // Buttons that the click revealed are placed right after the current one. The call may
        // also lower `i`. If the window is gone nothing is added, and entries destroyed with it
        // are skipped.
        if (GameObject* shown = ObjectOf(window.Get())) InsertNewBtn(buttons, i, shown);
    }
    flag->b = true;
}

// Unlike the immediate press and release in ClickEvents, this holds the press for longPressTime
// and takes the screenshot before releasing, so the picture shows what the held press brought up.
Engine::Routine AutoGuideImperial::HandleLongPress(GuideFlag flag, Engine::Ref<GameObject> target) {
    if (target && target->GetComponent<Widgets::LongPressedHandler>()) {
        target->SendMessage("OnPress", true);
        co_await WaitSeconds{longPressTime};
        co_await WaitSeconds{static_cast<double>(ScreenShotWaiting(0))};
        if (target) target->SendMessage("OnPress", false);
    }
    flag->b = true;
}

Engine::Routine AutoGuideImperial::HandleTabButton(GuideFlag flag, Names rootsChildren, int depth,
                                                   Engine::Ref<UI::Window> window, ObjectRefs closeButtons) {
    // Tabs are collected whether or not they are switched on; the test for that comes at each
    // tab's turn, as earlier clicks may have changed it.
    ObjectRefs tabs;
    if (GameObject* object = ObjectOf(window.Get()))
        for (auto* tab : object->GetComponentsInChildren<Widgets::TabButton>(true))
            tabs.emplace_back(tab->GetGameObject());
    for (const auto& tab : tabs) {
        if (!tab || !CheckObjActive(tab.Get())) continue;
        co_await WaitSeconds{ClickAndScreenShot(tab.Get(), 2.f)};
        auto clicked = std::make_shared<BOOL>();
        // HandleBtn builds its button list and its record of clicked names afresh on each call, so
        // the same-name limit starts again for every tab.
        StartRoutine(HandleBtn(clicked, rootsChildren, depth, window, closeButtons));
        while (!clicked->b) co_await WaitSeconds{2.0};
    }
    // A window without tabs gets a single pass over its buttons.
    if (tabs.empty()) {
        auto clicked = std::make_shared<BOOL>();
        StartRoutine(HandleBtn(clicked, rootsChildren, depth, window, closeButtons));
        while (!clicked->b) co_await WaitSeconds{2.0};
    }
    flag->b = true;
}

// Gathers three kinds of clickable object without duplicates. HandleBtn asks for the tabs too when
// it starts; InsertNewBtn does not, so there a tab appears only if it also carries one of the
// three kinds.
std::vector<GameObject*> AutoGuideImperial::FindBtnsInChildren(GameObject* object, bool withTabs) {
    std::vector<GameObject*> buttons;
    if (!object) return buttons;
    AppendObjectsOf<Engine::UIButton>(object, buttons);
    AppendObjectsOf<Engine::UIEventListener>(object, buttons);
    AppendObjectsOf<Widgets::LongPressedHandler>(object, buttons);
    if (!withTabs) return buttons;
    std::vector<GameObject*> tabs;
    AppendObjectsOf<Widgets::TabButton>(object, tabs);
    if (tabs.empty()) return buttons;
    // A tab is a button too: it moves to its tab place rather than standing twice.
    std::erase_if(buttons, [&tabs](GameObject* button) {
        return std::find(tabs.begin(), tabs.end(), button) != tabs.end();
    });
    // The first tab goes to the front and the rest to the end: A and B with tabs T1, T2 and T3
    // become T1, A, B, T2, T3. The buttons already showing are thus handled before the second tab
    // changes the page.
    buttons.insert(buttons.begin(), tabs.front());
    buttons.insert(buttons.end(), tabs.begin() + 1, tabs.end());
    return buttons;
}

// Called after a click with the index of the clicked button. A clicked backdrop is taken out and
// the index lowered; if it is still shown, the search below finds it again as unlisted and puts it
// behind the other newcomers.
void AutoGuideImperial::InsertNewBtn(ObjectRefs& buttons, int& index, GameObject* windowObject) {
    if (index >= 0 && index < static_cast<int>(buttons.size()) && isBlackClosePanel(buttons[index].Get())) {
        buttons.erase(buttons.begin() + index);
        --index;
    }
    std::vector<GameObject*> others;
    std::vector<GameObject*> backdrops;
    for (GameObject* button : FindBtnsInChildren(windowObject, false)) {
        // Entries whose object was destroyed read as null and match no button found here.
        const bool known = std::any_of(buttons.begin(), buttons.end(),
                                       [button](const auto& listed) { return listed.Get() == button; });
        if (known) continue;
        (isBlackClosePanel(button) ? backdrops : others).push_back(button);
    }
    // Backdrops go last, so the other new buttons get their turn first.
    others.insert(others.end(), backdrops.begin(), backdrops.end());
    // The position is worked out after the removal above, which invalidates iterators. Index 2
    // inserts at 3, just where the caller's loop goes next; an index of -1, left after removing
    // the first entry, inserts at 0.
    const auto at = buttons.begin() + std::clamp(index + 1, 0, static_cast<int>(buttons.size()));
    buttons.insert(at, others.begin(), others.end());
}

// ---- what a button is ------------------------------------------------------------------

bool AutoGuideImperial::isBlackClosePanel(GameObject* object) {
    // Looks at the object's own sprites, not its children's. The atlas is tested for null before
    // its name is read.
    if (!object) return false;
    for (auto* sprite : object->GetComponents<Engine::UISprite>())
        if (sprite->atlas && sprite->atlas->name == kBackdropAtlas && sprite->spriteName == kBackdropSprite)
            return true;
    return false;
}

// False as soon as one click handler has no target, which makes HandleBtn leave out an ordinary
// button. An object without handlers passes, as does null.
bool AutoGuideImperial::DelegateSafe(GameObject* object) {
    if (!object) return true;
    for (const auto* handler : ButtonHandlers(object))
        if (!handler->target) return false;
    for (auto* trigger : object->GetComponents<Engine::UIEventListener>())
        if (trigger->onClick && !trigger->onClick.target) return false;
    return true;
}

// True when at least one tween has something to run on finishing. HandleBtn then clicks the button
// without checking targets or the same-name limit.
bool AutoGuideImperial::CheckUIPlayAnimation(const std::vector<Engine::UIPlayTween*>* animations) {
    if (!animations) return false;
    return std::any_of(animations->begin(), animations->end(),
                       [](const Engine::UIPlayTween* play) { return play && !play->onFinished.empty(); });
}

// Buttons count as the same kind when their object names are equal. With a limit of 3, a name
// clicked twice still passes and one clicked three times is refused.
bool AutoGuideImperial::AlreadySameKindBtn(const Names& btnHandled, GameObject* button) const {
    if (!button) return false;
    return std::count(btnHandled.begin(), btnHandled.end(), button->Name()) >= SameBtnClickTime;
}

// Unlike AlreadySameKindBtn, this records the button itself, in the caller's map. With a limit of
// 3, the first three calls for a name return true and later ones false.
bool AutoGuideImperial::BtnNeedToHandle(std::map<std::string, int, std::less<>>& counts,
                                        GameObject* object) const {
    if (!object) return false;
    return ++counts[object->Name()] <= SameBtnClickTime;
}

std::vector<GameObject*> AutoGuideImperial::GetCloseBtn(UI::Window* window) {
    return CloseButtonsUnder(ObjectOf(window));
}

// Buttons come before event listeners, and the order matters because the callers click just the
// first entry. An object with two closing handlers is listed twice.
std::vector<GameObject*> AutoGuideImperial::CloseButtonsUnder(GameObject* object) {
    std::vector<GameObject*> closers;
    if (!object) return closers;
    for (auto* button : object->GetComponentsInChildren<Engine::UIButton>(true))
        for (const Engine::EventDelegate& handler : button->onClick)
            if (MethodToClose(handler.methodName)) closers.push_back(button->GetGameObject());
    for (auto* trigger : object->GetComponentsInChildren<Engine::UIEventListener>(true))
        if (trigger->onClick && MethodToClose(trigger->onClick.methodName))
            closers.push_back(trigger->GetGameObject());
    return closers;
}

// "Hide" has to be the whole name, so "HideTips" does not count, whereas the close words may stand
// anywhere in it.
bool AutoGuideImperial::MethodToClose(std::string_view method) {
    if (method == "Hide") return true;
    return std::any_of(std::begin(kCloseWords), std::end(kCloseWords), [method](std::string_view word) {
        return method.find(word) != std::string_view::npos;
    });
}

void AutoGuideImperial::DebugShow(GameObject* object) {
    if (!object) return;
    Warn(object->Name());
    // A handler without a target is logged as "null" instead of being left out, so the log shows
    // it too.
    const auto show = [object](const Engine::Ref<Engine::Component>& target, const std::string& method) {
        Engine::Component* into = target.Get();
        Warn(object->Name() + " : " + (into ? into->Name() : std::string("null")) + " : " + method);
    };
    for (auto* button : object->GetComponents<Engine::UIButton>())
        if (!button->onClick.empty())
            show(button->onClick.front().target, button->onClick.front().methodName);
    for (auto* trigger : object->GetComponents<Engine::UIEventListener>())
        if (trigger->onClick) show(trigger->onClick.target, trigger->onClick.methodName);
}

// The result reports a problem, not success: true means at least one handler had no target and was
// left out. The usable ones are appended even then.
bool AutoGuideImperial::AddEventDelegate(std::vector<Engine::EventDelegate>& handlers, GameObject* object) {
    if (!object) return false;
    bool missingTarget = false;
    for (const auto* handler : ButtonHandlers(object)) {
        if (handler->target)
            handlers.push_back(*handler);
        else
            missingTarget = true;
    }
    for (auto* trigger : object->GetComponents<Engine::UIEventListener>()) {
        if (!trigger->onClick) continue;
        if (!trigger->onClick.target) {
            missingTarget = true;
            continue;
        }
        // The wrapper holds a reference, so calling it after the listener is destroyed does
        // nothing. Target and method name are stored with it because CheckSameKindDelegate
        // compares them.
        handlers.emplace_back(
            [trigger = Engine::Ref<Engine::UIEventListener>(trigger)] {
                if (trigger) trigger->onClick(trigger->GetGameObject());
            },
            trigger->onClick.target.Get(), trigger->onClick.methodName);
    }
    return missingTarget;
}

// Compares the last handler with the earlier ones by target class and method name, so different
// instances of one class count as the same. With a limit of 3 the fourth earlier match returns
// true, which means five equal handlers in all.
bool AutoGuideImperial::CheckSameKindDelegate(const std::vector<Engine::EventDelegate>& handlers) const {
    if (handlers.size() < 2) return false;
    const Engine::EventDelegate& last = handlers.back();
    Engine::Component* lastTarget = last.target.Get();
    int same = 0;
    // Starts at the entry before the last and runs down to 0: with four handlers it visits 2, 1
    // and 0. The size test above keeps the subtraction from wrapping on an empty list.
    for (std::size_t i = handlers.size() - 1; i-- > 0;) {
        Engine::Component* target = handlers[i].target.Get();
        const bool sameClass = target && lastTarget && target->FullTypeName() == lastTarget->FullTypeName();
        if (sameClass && handlers[i].methodName == last.methodName && ++same > SameBtnClickTime) return true;
    }
    return false;
}

} // namespace Vek::Module::DevTools
