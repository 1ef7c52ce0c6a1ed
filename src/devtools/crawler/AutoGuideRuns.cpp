// The crawler's six start operations and the runs behind them: the home city, the main
// screen, the window on top, every hero head of it, every filled slot of the bag.

#include "devtools/crawler/AutoGuideImperial.h"

#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "hud/MenuButtonCell.h"
#include "ui/framework/Window.h"
#include "widgets/icons/HeadIcon.h"

#include <algorithm>

namespace Vek::Module::DevTools {
namespace {

using Engine::GameObject;
using Engine::WaitSeconds;

// The bag's pass: slots clicked before the list scrolls on, and the slot it scrolls to.
constexpr std::size_t kBagSlotsPerPass = 20;
// A pass clicks children 0 to 19 and then brings child 16 into view, so the scroll target lies
// inside the range just clicked, four slots before its end.
constexpr std::size_t kBagScrollSlot = 16;
constexpr float kBagTimeScale = 5.f;

void WarnRun(std::string_view text) { Engine::EngineLog::Write(Engine::LogType::Warning, text); }

// Both ends count: with first 2 and last 4, positions 2, 3 and 4 are taken. A first greater than
// last selects nothing.
bool InRange(int position, int first, int last) { return position >= first && position <= last; }

void ResetTimeScale() { Engine::Time::SetTimeScale(1.f); }

// A null window gives an empty list, which is what ends the hero run once its window has gone. The
// heads are held as Refs because the caller keeps them across waits, during which the interface
// can destroy them.
std::vector<Engine::Ref<CommonUI::HeadIcon>> HeadsOf(UI::Window* window) {
    std::vector<Engine::Ref<CommonUI::HeadIcon>> heads;
    if (window)
        for (auto* head : window->GetGameObject()->GetComponentsInChildren<CommonUI::HeadIcon>(false))
            heads.emplace_back(head);
    return heads;
}

// A head without the label yields an empty name, so all such heads count as one hero when the run
// compares names.
std::string HeroNameOf(CommonUI::HeadIcon* head) {
    auto* label = head->GetGameObject()->GetComponentAt<Engine::UILabel>(AutoGuideImperial::kHeroNamePath);
    return label ? label->text() : std::string();
}

} // namespace

// ---- start operations ------------------------------------------------------------------

void AutoGuideImperial::GuideAll() {
    Init();
    StartRoutine(FullRun());
}

void AutoGuideImperial::GuideImperialCity() {
    Init();
    // The flag is there because the routine takes one; no one polls it here. The end action puts
    // the time scale back to 1 when the run finishes.
    StartRoutine(ViewStructures(std::make_shared<BOOL>(), ResetTimeScale));
}

void AutoGuideImperial::GuideMainUIView() {
    Init();
    StartRoutine(GuideMainUI(std::make_shared<BOOL>(), ResetTimeScale));
}

void AutoGuideImperial::GuideThisView() {
    Init();
    UI::Window* window = GetUpperWindow();
    // With no window up there is nothing to walk, and no routine starts.
    if (!window) return;
    StartRoutine(HandleNewView(std::make_shared<BOOL>(), window, RecursiveDepth, ResetTimeScale));
}

void AutoGuideImperial::GuideAllHero() {
    Init();
    StartRoutine(GuidingAllHero());
}

void AutoGuideImperial::GuideAllItem() {
    Init();
    StartRoutine(GuidingAllItem());
}

// Runs the city first and the main screen after it, since both click through the same interface.
// The city run gets no end action, so the time scale is left alone between the two and reset when
// the main screen's run ends.
Engine::Routine AutoGuideImperial::FullRun() {
    auto city = std::make_shared<BOOL>();
    StartRoutine(ViewStructures(city, nullptr));
    while (!city->b) co_await WaitSeconds{2.0};
    StartRoutine(GuideMainUI(std::make_shared<BOOL>(), ResetTimeScale));
}

// ---- the home city ---------------------------------------------------------------------

Engine::Routine AutoGuideImperial::ViewStructures(GuideFlag flag, std::function<void()> endAction) {
    // The places are gathered once, before any click, and the merchant comes last: with 8 children
    // in the container it has position 8. StartStructure and EndStructure count in this order.
    ObjectRefs places;
    if (GameObject* container = Structure())
        for (GameObject* place : container->Children()) places.emplace_back(place);
    if (GameObject* merchant = Merchant()) places.emplace_back(merchant);

    for (int position = 0; position < static_cast<int>(places.size()); ++position) {
        if (!InRange(position, StartStructure, EndStructure)) continue;
        const Engine::Ref<GameObject> place = places[position];
        // The click returns the seconds to wait for it, so the wait has to be finished before the
        // menu is looked up below.
        co_await WaitSeconds{ClickAndScreenShot(place.Get(), 0.f)};
        GameObject* options = OptionObj();
        GameObject* cells = CellContainer();
        // A place either shows a menu of options, whose cells are then followed one by one, or has
        // no menu showing, and what the click opened is followed directly in the other branch.
        if (cells && options && options->ActiveInHierarchy()) {
            co_await WaitSeconds{1.0};
            const std::size_t cellCount = cells->ChildCount();
            for (std::size_t j = 0; j < cellCount; ++j) {
                // The first cell uses the menu that the click above opened. Following a cell
                // leaves that menu, so the place is clicked again before every later one.
                if (j > 0) {
                    // The place can be destroyed while the run waits; the merchant is then looked
                    // up afresh and clicked in its stead.
                    if (!place) {
                        co_await WaitSeconds{10.0};
                        co_await WaitSeconds{ClickAndScreenShot(Merchant(), 3.f)};
                    } else {
                        co_await WaitSeconds{ClickAndScreenShot(place.Get(), 3.f)};
                    }
                }
                // The container is fetched again for each cell because reopening the menu may have
                // rebuilt it. The count was taken earlier, so the index is checked against the
                // present children.
                GameObject* shownCells = CellContainer();
                GameObject* cell =
                    shownCells && j < shownCells->ChildCount() ? shownCells->Child(j) : nullptr;
                co_await WaitSeconds{ClickAndScreenShot(cell, 2.f)};
                // Each follow-up gets a flag of its own: a flag goes to true and is not set back,
                // so a reused one would end the next wait at once.
                auto followed = std::make_shared<BOOL>();
                StartRoutine(AfterButtonClick(followed, normalWindowsName, RecursiveDepth));
                while (!followed->b) co_await WaitSeconds{1.0};
                if (CheckNewWindow(normalWindowsName)) {
                    co_await WaitSeconds{static_cast<double>(ScreenShotWaiting(0))};
                    CloseNewWindow(normalWindowsName);
                }
                co_await WaitSeconds{1.0};
            }
            WarnRun("out");
        } else {
            co_await WaitSeconds{2.0};
            auto followed = std::make_shared<BOOL>();
            StartRoutine(AfterButtonClick(followed, normalWindowsName, RecursiveDepth));
            while (!followed->b) co_await WaitSeconds{1.0};
            co_await WaitSeconds{static_cast<double>(ScreenShotWaiting(0))};
            CloseNewWindow(normalWindowsName);
        }
    }
    // The end action runs before the flag is raised, so whoever polls the flag finds its effects
    // already in place.
    if (endAction) endAction();
    if (flag) flag->b = true;
}

// ---- the main screen -------------------------------------------------------------------

Engine::Routine AutoGuideImperial::GuideMainUI(GuideFlag flag, std::function<void()> endAction) {
    // The buttons are collected up front as Refs, since the clicks open and close windows over the
    // screen. StartMainUI and EndMainUI are positions in this list; without the main screen it is
    // empty and the run goes straight to its end action.
    ObjectRefs buttons;
    if (GameObject* screen = GameObject::Find(kMainScreenPath))
        for (auto* cell : screen->GetComponentsInChildren<MainUI::MenuButtonCell>(false))
            buttons.emplace_back(cell->GetGameObject());

    for (int position = 0; position < static_cast<int>(buttons.size()); ++position) {
        if (!InRange(position, StartMainUI, EndMainUI)) continue;
        co_await WaitSeconds{ClickAndScreenShot(buttons[position].Get(), 2.f)};
        auto followed = std::make_shared<BOOL>();
        StartRoutine(AfterButtonClick(followed, normalWindowsName, RecursiveDepth));
        while (!followed->b) co_await WaitSeconds{1.0};
        // An alert raised by the button is dealt with before the check for a new window, and the
        // value returned is waited out first.
        co_await WaitSeconds{static_cast<double>(CheckAlert())};
        if (CheckNewWindow(normalWindowsName)) {
            co_await WaitSeconds{static_cast<double>(ScreenShotWaiting(0))};
            CloseNewWindow(normalWindowsName);
        }
    }
    if (endAction) endAction();
    if (flag) flag->b = true;
}

// ---- hero heads ------------------------------------------------------------------------

Engine::Routine AutoGuideImperial::GuidingAllHero() {
    const Engine::Ref<UI::Window> window = GetUpperWindow();
    std::vector<Engine::Ref<CommonUI::HeadIcon>> heads = HeadsOf(window.Get());
    Names recorded;
    // Works in batches: visit the heads at hand, read the window again, keep those whose names are
    // not yet recorded. It ends when a reading brings no new name or the window is gone.
    while (!heads.empty()) {
        for (const auto& head : heads) {
            if (!head) continue;
            MouseMoveTo(head->GetGameObject());
            co_await WaitSeconds{1.0};
            // Every wait can outlive the head, so the Ref is tested again after each one before it
            // is used.
            if (!head) continue;
            ClickEvents(head->GetGameObject());
            co_await WaitSeconds{static_cast<double>(ScreenShotWaiting(0))};
            if (!head) continue;
            // Scrolling to the head just visited moves the list along, so that the next reading of
            // the window can find heads further on.
            AutoGuideImperial::ScrollIntoView(head->GetGameObject());
            co_await WaitSeconds{1.0};
        }
        std::vector<Engine::Ref<CommonUI::HeadIcon>> fresh;
        for (const auto& head : HeadsOf(window.Get())) {
            const std::string name = HeroNameOf(head.Get());
            if (std::find(recorded.begin(), recorded.end(), name) != recorded.end()) {
                WarnRun(name);
                continue;
            }
            recorded.push_back(name);
            fresh.push_back(head);
        }
        heads = std::move(fresh);
    }
}

// ---- the item bag ----------------------------------------------------------------------

Engine::Routine AutoGuideImperial::GuidingAllItem() {
    // The faster time scale is global, so both ways out, the early return and the end, have to
    // reset it.
    Engine::Time::SetTimeScale(kBagTimeScale);
    UI::Window* window = GetUpperWindow();
    const Engine::Ref<GameObject> slots =
        window ? window->GetGameObject()->FindChild(kBagSlotsPath) : nullptr;
    while (slots) {
        for (std::size_t i = 0; i < kBagSlotsPerPass; ++i) {
            // The container is tested on each turn because it can vanish during the waits below; a
            // bag with fewer than 20 children ends the pass early.
            if (!slots || i >= slots->ChildCount()) break;
            const Engine::Ref<GameObject> slot = slots->Child(i);
            // The first inactive slot marks the end of the filled ones and finishes the whole run,
            // not just this pass.
            if (!slot->ActiveSelf()) {
                ResetTimeScale();
                co_return;
            }
            MouseMoveTo(slot.Get());
            co_await WaitSeconds{1.0};
            if (!slot) continue;
            ClickEvents(slot.Get());
            co_await WaitSeconds{static_cast<double>(ScreenShotWaiting(0))};
        }
        if (!slots) break;
        if (kBagScrollSlot < slots->ChildCount())
            AutoGuideImperial::ScrollIntoView(slots->Child(kBagScrollSlot));
        // Gives the list time to settle after the scroll, before the next pass starts again from
        // child 0.
        co_await WaitSeconds{3.0};
    }
    ResetTimeScale();
}

} // namespace Vek::Module::DevTools
