#include "devtools/crawler/InterfaceWalk.h"

#include "battle/core/service/BattleManager.h"
#include "battle/screen/BattleUIPanelView.h"
#include "battle/screen/StopBattle.h"
#include "core/CallMB.h"
#include "data/AssetManager.h"
#include "devtools/crawler/AutoGuideImperial.h"
#include "devtools/crawler/ContactSheet.h"
#include "devtools/crawler/CoverChecks.h"
#include "devtools/crawler/WindowChecks.h"
#include "devtools/crawler/WindowGeometry.h"
#include "engine/log/EngineLog.h"
#include "engine/render/UIRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/PathTween.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDragObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "nationwar/map/NationWarModel.h"
#include "nationwar/map/NationWarPlayer.h"
#include "nationwar/map/NationWarWorld.h"
#include "ui/framework/MenuEnums.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/MenuTween.h"
#include "ui/framework/MenuType.h"
#include "ui/framework/Window.h"
#include "ui/sysmsg/AlertWithButtonView.h"
#include "ui/sysmsg/IndicumService.h"
#include "widgets/controls/PressControls.h"
#include "widgets/controls/TabButton.h"
#include "widgets/controls/UICircleScrollView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <utility>

namespace Vek::Module::DevTools {
namespace {

using Engine::GameObject;
using Engine::NextFrame;

// Root children that are never windows of the walk: the developer panel and the
// crawler's pointer marker.
constexpr std::string_view kNotWindows[] = {"DebugModuleView", AutoGuideImperial::kPointerName};
// Frames a tap is given before the window manager is asked whether it is done.
constexpr int kTapFrames = 6;
constexpr double kSettleSeconds = 4.0;
// The longest march of the own unit on the nation war's map a tap may set off (a go-to),
// and how long its arrival may take to open the city it reaches.
constexpr double kMarchSeconds = 30.0;
constexpr double kArrivalSeconds = 1.0;
// Game time after play starts for the pushes of the login to open what they open.
constexpr double kPlaySettleSeconds = 3.0;
// How long a tap that left play (a battle, a new login) may take to come back.
constexpr double kBackToPlaySeconds = 120.0;
constexpr double kStallSeconds = 180.0;
constexpr int kBaseTries = 3;
constexpr double kPromptSeconds = 2.0;
// How long a list springs to a button scrolled into view.
constexpr double kScrollSeconds = 0.6;
// Spots of a button's rectangle a touch tries, as parts of its width and height.
constexpr std::pair<float, float> kTouchSpots[] = {{0.5f, 0.5f}, {0.5f, 0.2f}, {0.5f, 0.8f},
                                                   {0.2f, 0.5f}, {0.8f, 0.5f}, {0.2f, 0.2f},
                                                   {0.8f, 0.2f}, {0.2f, 0.8f}, {0.8f, 0.8f}};
// A window takes no second close within this long (Window::kCloseDebounceSeconds), so a
// close button is tapped no sooner.
constexpr double kCloseWait = 0.35;
// Other taps kept for a window, besides those that first opened it, in case those do not
// open it again (the game changed on the way).
constexpr std::size_t kOtherWays = 2;
// Screen pixels between the spots where the walk looks for a drag surface, and the
// steps and still frames of a drag.
constexpr float kDragScanStep = 24.f;
constexpr int kDragSteps = 12;
constexpr int kDragStillFrames = 20;
// Drags a place is given to come into the open.
constexpr int kDragTries = 2;
// The longest a held button may take to answer its long press.
constexpr double kHoldSeconds = 3.0;
// A button touched again this soon may take no touch (the home city's structures take
// none within 0.7 s of the last), so the walk touches one button no sooner again.
constexpr double kRetouchSeconds = 1.0;
// Turns a replay gives a switch the window kept turned: a ring of five cards, whose offset
// passes through the count as well as through 0, comes back to any card in five.
constexpr int kTurnsAgain = 5;
// How far a finger drags a ring of cards to turn it one step.
constexpr float kTurnPixels = 60.f;

// A tap may set off what shows a moment later (a result over its window, a map turning to
// its other half): the delayed calls it sets up to this far off are waited for.
constexpr float kDelayedShowSeconds = 2.5f;

// The walk keeps its own time in real seconds: a paused battle stops the game's time.
double Now() { return Engine::Time::UnscaledTime(); }

// The delayed calls pending now that are due within kDelayedShowSeconds of being set.
std::set<int> NearCalls() {
    std::set<int> ids;
    for (const auto& [id, call] : Core::CallUtil::Instance().callMB().timeDict)
        if (!call.isBreak && call.time <= kDelayedShowSeconds) ids.insert(id);
    return ids;
}

// Whether a request to the game server still waits for its reply.
bool AwaitingReply() {
    using Module::Indicum::IndicumService;
    const IndicumService* indicum = IndicumService::instance;
    return indicum && (indicum->indi & IndicumService::IndicumPacket) != 0;
}

// Whether assets asked for (a window's pictures, a map's tiles) are still on their way: what
// the screenshot and the checks see is the window with what it loads in place.
bool AssetsOnTheirWay() {
    const Core::AssetManager* assets = Core::AssetManager::instance;
    return assets && (assets->LoadingCount() > 0 || assets->QueuedCount() > 0);
}

// Whether the own unit of the running nation war walks a road or waits to be let on one.
bool OwnUnitMarches() {
    using Module::NationWar::NationWarPlayer;
    const Module::NationWar::NationWar* world = Module::NationWar::NationWarUtility::world;
    const NationWarPlayer* self = world && world->model ? world->model->selfPlayer.get() : nullptr;
    return self && (self->state == NationWarPlayer::playerState::Move ||
                    self->state == NationWarPlayer::playerState::WaitForMoveResponse);
}

// Each line ends in the seconds since the start, which tell where a long walk spends its time.
void Log(const std::string& text) {
    Engine::EngineLog::Write(Engine::LogType::Info,
                             "crawl: " + text + " [" +
                                 std::to_string(static_cast<long>(Engine::Time::RealtimeSinceStartup())) +
                                 " s]");
}

std::string Joined(const TapPath& taps) {
    std::string text;
    for (const std::string& tap : taps) text += (text.empty() ? "" : " > ") + tap;
    return text.empty() ? "(open at play)" : text;
}

TapPath Then(TapPath taps, const TapPath& more) {
    taps.insert(taps.end(), more.begin(), more.end());
    return taps;
}

std::string FileNameOf(std::size_t index, const std::string& key) {
    std::string name = std::to_string(index + 1000).substr(1) + "-";
    for (char c : key) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
    return name + ".png";
}

// Where on the screen a finger may touch the object: its centre first, then points across
// its rectangle, so that a button partly under another widget is still touched where it shows.
std::vector<Engine::Vector2> ScreenPointsOf(const GameObject& object) {
    const std::array<Engine::Vector3, 4> corners = Engine::WorldCornersOf(object);
    std::vector<Engine::Vector2> points;
    for (const auto& [u, v] : kTouchSpots) {
        const Engine::Vector3 at{corners[0].x + (corners[2].x - corners[0].x) * u,
                                 corners[0].y + (corners[2].y - corners[0].y) * v, corners[0].z};
        points.push_back(Engine::UICamera::WorldToScreen(at));
    }
    return points;
}

// The drag handlers of the window that move the button: their target carries it.
std::vector<Engine::UIDragObject*> DraggersOf(GameObject& window, const GameObject& button) {
    std::vector<Engine::UIDragObject*> found;
    for (Engine::UIDragObject* drag : window.GetComponentsInChildren<Engine::UIDragObject>(false))
        for (const GameObject* at = &button; at; at = at->Parent())
            if (drag->Enabled() && drag->Target() == at) {
                found.push_back(drag);
                break;
            }
    return found;
}

// The spot of the screen, where a touch lands on one of `draggers`, from which a finger can
// move by `by` with the least of the move cut off by the screen's edges.
std::optional<Engine::Vector2> DragSpot(const std::vector<Engine::UIDragObject*>& draggers,
                                        Engine::Vector2 by) {
    const Engine::Vector2 screen = Engine::UIRoot::ScreenSize();
    std::optional<Engine::Vector2> best;
    float bestCut = 0;
    for (float y = kDragScanStep / 2; y < screen.y; y += kDragScanStep)
        for (float x = kDragScanStep / 2; x < screen.x; x += kDragScanStep) {
            GameObject* hit = Engine::UICamera::Raycast({x, y});
            if (!hit || std::none_of(draggers.begin(), draggers.end(), [hit](Engine::UIDragObject* drag) {
                    return drag->GetGameObject() == hit;
                }))
                continue;
            const float cut = std::abs(std::clamp(x + by.x, 1.f, screen.x - 1) - (x + by.x)) +
                              std::abs(std::clamp(y + by.y, 1.f, screen.y - 1) - (y + by.y));
            if (!best || cut < bestCut) {
                best = Engine::Vector2{x, y};
                bestCut = cut;
            }
        }
    return best;
}

// The long-press handler of a button that answers a long press, else null.
Widgets::LongPressedHandler* LongPressOf(GameObject& button) {
    auto* handler = button.GetComponent<Widgets::LongPressedHandler>();
    return handler && handler->OnLongPressHandler ? handler : nullptr;
}

// The buttons that close the window itself: a closing handler whose target is the window's
// own component. Other closing buttons under it close a part of it.
std::vector<GameObject*> OwnClosers(GameObject* window) {
    std::vector<GameObject*> own;
    if (!window) return own;
    auto ofWindow = [window](const auto& handler) {
        const Engine::Component* target = handler.target.Get();
        return target && target->GetGameObject() == window &&
               AutoGuideImperial::MethodToClose(handler.methodName);
    };
    for (GameObject* closer : AutoGuideImperial::CloseButtonsUnder(window)) {
        bool closesWindow = false;
        if (auto* button = closer->GetComponent<Engine::UIButton>())
            closesWindow = std::any_of(button->onClick.begin(), button->onClick.end(), ofWindow);
        if (auto* trigger = closer->GetComponent<Engine::UIEventListener>(); trigger && trigger->onClick)
            closesWindow = closesWindow || ofWindow(trigger->onClick);
        if (closesWindow && std::find(own.begin(), own.end(), closer) == own.end()) own.push_back(closer);
    }
    return own;
}

} // namespace

// ---- paths ------------------------------------------------------------------------------

std::string InterfaceWalk::PathUnder(const GameObject& root, const GameObject& object) {
    std::vector<std::string> segments;
    for (const GameObject* at = &object; at && at != &root; at = at->Parent()) {
        std::string segment = at->Name();
        if (const GameObject* parent = at->Parent()) {
            int sameBefore = 0;
            for (const GameObject* sibling : parent->Children()) {
                if (sibling == at) break;
                sameBefore += sibling->Name() == at->Name();
            }
            if (sameBefore > 0) segment += "#" + std::to_string(sameBefore);
        }
        segments.push_back(std::move(segment));
    }
    std::string path;
    for (auto it = segments.rbegin(); it != segments.rend(); ++it) path += (path.empty() ? "" : "/") + *it;
    return path;
}

GameObject* InterfaceWalk::Resolve(GameObject& root, std::string_view path) {
    GameObject* at = &root;
    while (at && !path.empty()) {
        const std::size_t slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        int index = 0;
        if (const std::size_t hash = segment.rfind('#'); hash != std::string_view::npos) {
            index = std::atoi(std::string(segment.substr(hash + 1)).c_str());
            segment = segment.substr(0, hash);
        }
        GameObject* next = nullptr;
        for (GameObject* child : at->Children())
            if (child->Name() == segment && index-- == 0) {
                next = child;
                break;
            }
        at = next;
    }
    return at;
}

bool InterfaceWalk::InOneWindow(std::string_view path, std::string_view other) {
    const std::string_view window = path.substr(0, path.find('/'));
    return !window.empty() && window == other.substr(0, other.find('/'));
}

bool InterfaceWalk::RunsAlongAPath(const GameObject& window) {
    for (const Engine::PathTween* tween : window.GetComponentsInChildren<Engine::PathTween>(false))
        if (tween->Enabled() && tween->isRunning()) return true;
    // A move to one place runs while its tween is on: a once-tween turns itself off at the end.
    for (const Engine::TweenPosition* tween : window.GetComponentsInChildren<Engine::TweenPosition>(false))
        if (tween->Enabled() && tween->style == Engine::UITweener::Style::Once) return true;
    // The window's menu tween growing it in or shrinking it away after its close.
    if (const auto* tween = window.GetComponent<UI::MenuTween>())
        return !tween->IsOpenTweenFinish() || !tween->IsCloseTweenFinish();
    return false;
}

// ---- the screen -------------------------------------------------------------------------

GameObject* InterfaceWalk::Root() {
    if (!root_.Get()) root_ = GameObject::Find(AutoGuideImperial::kRootName);
    return root_.Get();
}

std::vector<InterfaceWalk::OpenWindow> InterfaceWalk::OpenNow() const {
    std::vector<OpenWindow> open;
    GameObject* root = root_.Get();
    if (!root) return open;
    for (GameObject* child : root->Children()) {
        // A window closed for good stands under the root until the end of its frame.
        if (!child->ActiveSelf() || child->IsDestroying() ||
            std::find(std::begin(kNotWindows), std::end(kNotWindows), child->Name()) != std::end(kNotWindows))
            continue;
        // A modal alert or a tip stands under the root without being a window of the menu table.
        auto* window = child->GetComponent<UI::Window>();
        const int menuId = window ? window->MenuId() : 0;
        open.push_back({menuId > 0 ? "menu " + std::to_string(menuId) : child->Name(), menuId, child});
    }
    return open;
}

std::set<std::string> InterfaceWalk::KeysOf(const std::vector<OpenWindow>& windows) {
    std::set<std::string> keys;
    for (const OpenWindow& window : windows) keys.insert(window.key);
    return keys;
}

std::string InterfaceWalk::Untappable(const std::string& path) {
    GameObject* button = Resolve(*Root(), path);
    if (!button) return path + " is not there";
    if (!button->ActiveInHierarchy()) return path + " is switched off";
    const Engine::Vector2 point = ScreenPointsOf(*button).front();
    GameObject* hit = Engine::UICamera::Raycast(point);
    return path + " at (" + std::to_string(static_cast<int>(point.x)) + ", " +
           std::to_string(static_cast<int>(point.y)) + ") is under " +
           (hit ? PathUnder(*Root(), *hit) : "nothing");
}

std::optional<Engine::Vector2> InterfaceWalk::TouchPoint(GameObject& button) {
    if (!button.ActiveInHierarchy()) return std::nullopt;
    const Engine::Vector2 screen = Engine::UIRoot::ScreenSize();
    for (const Engine::Vector2 point : ScreenPointsOf(button))
        if (point.x >= 0 && point.y >= 0 && point.x < screen.x && point.y < screen.y &&
            Within(Engine::UICamera::Raycast(point), button))
            return point;
    return std::nullopt;
}

bool InterfaceWalk::Tappable(GameObject& button) { return TouchPoint(button).has_value(); }

bool InterfaceWalk::MiddleTouchable(GameObject& button) {
    const std::optional<Engine::Vector2> point = TouchPoint(button);
    return point && *point == ScreenPointsOf(button).front();
}

void InterfaceWalk::RecordNew(const std::set<std::string>& before, const TapPath& taps,
                              const std::string& openedBy) {
    for (const OpenWindow& window : OpenNow())
        if (!before.count(window.key) && !base_.count(window.key) && seen_.insert(window.key).second)
            Record(window, taps, openedBy, before);
}

void InterfaceWalk::NoteTouch(GameObject& button) {
    lastStep_ = Now();
    lastTap_ = Root() ? PathUnder(*Root(), button) : button.Name();
    tappedAt_[lastTap_] = lastStep_;
    // A tap while the own unit stands may send it off (a go-to): the settling after it
    // awaits that march. A march under way at the tap is no tap's to wait for.
    marchMayStart_ = !OwnUnitMarches();
}

void InterfaceWalk::Tap(GameObject& button) {
    NoteTouch(button);
    if (const std::optional<Engine::Vector2> point = TouchPoint(button)) Engine::UICamera::Tap(*point);
}

Engine::Routine InterfaceWalk::FingerDrag(Engine::Vector2 from, Engine::Vector2 to, int stillFrames) {
    Engine::UICamera::Press(from);
    for (int step = 1; step <= kDragSteps; ++step) {
        const float part = static_cast<float>(step) / kDragSteps;
        Engine::UICamera::Move({from.x + (to.x - from.x) * part, from.y + (to.y - from.y) * part});
        co_await NextFrame{};
    }
    for (int still = 0; still < stillFrames; ++still) {
        Engine::UICamera::Move(to);
        co_await NextFrame{};
    }
    Engine::UICamera::Release(to);
}

Engine::Routine InterfaceWalk::Touch(Engine::Ref<GameObject> target) {
    GameObject* button = target.Get();
    if (!button) co_return;
    if (!button->GetComponent<Widgets::UICircleScrollView>()) {
        Tap(*button);
        co_return;
    }
    const std::optional<Engine::Vector2> from = TouchPoint(*button);
    if (!from) co_return;
    NoteTouch(*button);
    co_await FingerDrag(*from, {from->x - kTurnPixels, from->y}, 0);
    // The ring takes one step per half second at most: the next turn must not be dropped.
    co_await Engine::WaitRealSeconds{Widgets::UICircleScrollView::kStepSeconds};
}

Engine::Routine InterfaceWalk::TouchAndFollow(Engine::Ref<GameObject> button) {
    const std::set<int> callsBefore = NearCalls();
    co_await Touch(std::move(button));
    co_await Settle();
    co_await AwaitCallsSetSince(callsBefore);
    co_await BackToPlay();
}

// ---- routines ---------------------------------------------------------------------------

void InterfaceWalk::Begin() {
    lastStep_ = Now();
    StartRoutine(Walk());
}

void InterfaceWalk::Update() {
    // Every wait of the walk is bounded; a walk that taps nothing for this long waits on
    // something that never comes, and ends with what it has, naming its last tap.
    if (finished_ || lastStep_ < 0 || !Playing() || Now() - lastStep_ < kStallSeconds) return;
    StopAllRoutines();
    Note("walk", "stalls after the tap on " + lastTap_);
    Finish();
}

void InterfaceWalk::Finish() {
    WriteReport();
    finished_ = true;
    Log("done: " + std::to_string(reached_.size()) + " windows, " + std::to_string(findings_.size()) +
        " findings");
    if (onDone) onDone();
}

Engine::Routine InterfaceWalk::Settle() {
    for (int i = 0; i < kTapFrames; ++i) co_await NextFrame{};
    double until = Now() + kSettleSeconds;
    auto running = [this] {
        for (const OpenWindow& window : OpenNow())
            if (GameObject* object = window.object.Get();
                object && !base_.count(window.key) && RunsAlongAPath(*object))
                return true;
        return false;
    };
    // A battle is set up whose screen has not opened yet.
    auto battleOnItsWay = [this] {
        using Battle::BattleManager;
        const BattleManager* battles = BattleManager::instance;
        if (!battles || (battles->battleState() != Battle::BattleWorldState::Loading &&
                         battles->battleState() != Battle::BattleWorldState::Started))
            return false;
        const std::vector<OpenWindow> open = OpenNow();
        return std::none_of(open.begin(), open.end(), [](const OpenWindow& window) {
            return window.menuId == BattleManager::kBattleMenuId;
        });
    };
    // A march the tap before set off runs to its end, and its arrival is given a moment to
    // open the city.
    const bool march = std::exchange(marchMayStart_, false);
    double arrival = 0;
    const double marchEnd = Now() + kMarchSeconds;
    // A run's end may set off a fight (the finalist's walk to his partner): the end is given
    // the frames and the settling a tap is given. A fight that a tap or a run set off is
    // given the time to show its screen, so that the next tap does not meet its lock.
    bool ran = false;
    while (Now() < until) {
        if (march && OwnUnitMarches()) {
            until = std::max(until, marchEnd);
            arrival = Now() + kArrivalSeconds;
            co_await NextFrame{};
            continue;
        }
        if (running()) {
            ran = true;
            co_await NextFrame{};
            continue;
        }
        if (std::exchange(ran, false)) {
            for (int i = 0; i < kTapFrames; ++i) co_await NextFrame{};
            until = std::max(until, Now() + kSettleSeconds);
            continue;
        }
        // What the reply to the tap's request opens (a battle, a reward) is the tap's, and
        // the walk's next tap would otherwise race it.
        if (AwaitingReply()) {
            co_await NextFrame{};
            continue;
        }
        if (battleOnItsWay()) {
            co_await NextFrame{};
            continue;
        }
        if (AssetsOnTheirWay()) {
            co_await NextFrame{};
            continue;
        }
        UI::MenuManager* menus = UI::MenuManager::instance;
        if ((!menus || (menus->IsOpenPiplineFree() && menus->Model().waitOpenList.empty())) &&
            Now() >= arrival)
            break;
        co_await NextFrame{};
    }
    co_await NextFrame{};
}

Engine::Routine InterfaceWalk::AwaitCallsSetSince(std::set<int> before) {
    std::set<int> set;
    for (int id : NearCalls())
        if (!before.count(id)) set.insert(id);
    if (set.empty()) co_return;
    const double until = Now() + kDelayedShowSeconds;
    auto waiting = [&set] {
        const auto& pending = Core::CallUtil::Instance().callMB().timeDict;
        return std::any_of(set.begin(), set.end(), [&pending](int id) {
            const auto it = pending.find(id);
            return it != pending.end() && !it->second.isBreak;
        });
    };
    while (waiting() && Now() < until) co_await NextFrame{};
    co_await Settle();
}

Engine::Routine InterfaceWalk::BackToPlay() {
    const double until = Now() + kBackToPlaySeconds;
    bool left = false;
    double answered = Now();
    while (!Playing() && Now() < until) {
        left = true;
        // Out of play the client may ask before it goes on (a lost connection asks to
        // reconnect): the prompt is answered as a player would, with its OK.
        if (Now() - answered > kPromptSeconds) {
            answered = Now();
            if (Engine::Scene* scene = Engine::Scene::Active())
                for (GameObject* top : scene->Roots())
                    for (auto* prompt : top->GetComponentsInChildren<Sysmsg::AlertWithButtonView>(false)) {
                        Log("answering the prompt out of play");
                        prompt->OnClickButton();
                    }
        }
        co_await NextFrame{};
    }
    if (!Playing()) {
        std::string shown;
        for (const OpenWindow& window : OpenNow()) shown += " " + window.key;
        Log("still out of play (state " + std::to_string(flowState ? flowState() : 0) + "), showing" + shown);
    } else if (left) {
        Log("back in play");
        const double settled = Now() + kPlaySettleSeconds;
        while (Now() < settled) co_await NextFrame{};
        co_await Settle();
    }
}

Engine::Routine InterfaceWalk::Close(OpenWindow window) {
    GameObject* object = window.object.Get();
    if (!object || !object->ActiveInHierarchy()) co_return;
    if (object->GetComponent<Battle::BattleUIPanelView>()) {
        co_await LeaveBattle(window);
        co_return;
    }
    if (auto* stop = object->GetComponent<Battle::StopBattle>()) {
        // The pause panel closes by going on with the battle.
        stop->GoOnBattleClick();
        co_await Settle();
        co_return;
    }
    co_await Engine::WaitRealSeconds{kCloseWait};
    // A window destroyed meanwhile (a battle it started closed it) is closed already.
    object = window.object.Get();
    if (!object || !object->ActiveInHierarchy()) co_return;
    // The window's own close button where it has one, else any closing button in it.
    const std::vector<GameObject*> own = OwnClosers(object);
    std::vector<GameObject*> closers = own;
    for (GameObject* closer : AutoGuideImperial::CloseButtonsUnder(object))
        if (std::find(closers.begin(), closers.end(), closer) == closers.end()) closers.push_back(closer);
    for (GameObject* closer : closers) {
        const std::string path = PathUnder(*Root(), *closer);
        // A button left alone (the account switch, which also reads as the lord window's
        // exit) closes nothing for the walk.
        if (!Tappable(*closer) || leaveAlone.count(path)) continue;
        const bool itsOwn = std::find(own.begin(), own.end(), closer) != own.end();
        const std::set<std::string> before = KeysOf(OpenNow());
        Engine::Ref<GameObject> tapped(closer);
        Tap(*closer);
        co_await Settle();
        co_await BackToPlay();
        // A close button may ask first (leaving the nation war does): the player confirms.
        bool asked = false;
        for (const OpenWindow& shown : OpenNow())
            if (!before.count(shown.key) && !base_.count(shown.key))
                if (auto* prompt = shown.object.Get()->GetComponent<Sysmsg::AlertWithButtonView>()) {
                    prompt->OnClickButton();
                    asked = true;
                }
        if (asked) co_await Settle();
        if (itsOwn && StillOpenAfter(window.key, tapped.Get()))
            Note(window.key, "stays open after its close button " + path + " is tapped");
        break;
    }
    object = window.object.Get();
    if (!object || !object->ActiveInHierarchy()) co_return;
    UI::MenuManager* menus = UI::MenuManager::instance;
    if (window.menuId > 0 && menus)
        menus->CloseMenu(window.menuId);
    else if (auto* still = object->GetComponent<UI::Window>())
        still->Hide();
    else
        object->SetActive(false);
    co_await Settle();
}

Engine::Routine InterfaceWalk::LeaveBattle(OpenWindow window) {
    auto battle = [&window] {
        GameObject* object = window.object.Get();
        return object ? object->GetComponent<Battle::BattleUIPanelView>() : nullptr;
    };
    TapPath taps;
    for (const ReachedWindow& reached : reached_)
        if (reached.key == window.key) taps = reached.taps;
    // Taps `button` of the battle's windows and records what it opened, as reached from
    // the battle by the taps so far.
    auto tapInBattle = [this, &taps, &window](GameObject& button) -> Engine::Routine {
        const std::set<std::string> before = KeysOf(OpenNow());
        taps.push_back(PathUnder(*Root(), button));
        Tap(button);
        co_await Settle();
        RecordNew(before, taps, window.key);
    };
    if (Battle::BattleUIPanelView* screen = battle(); screen && !screen->stopBattle.Get()) {
        if (GameObject* exit = screen->exitBtn; exit && Tappable(*exit))
            co_await tapInBattle(*exit);
        else
            screen->ShowPausePanel();
        co_await Settle();
    }
    // A battle that may jump to its result does, so that its result shows; else it is quit.
    Battle::BattleUIPanelView* screen = battle();
    Battle::StopBattle* stop = screen ? screen->stopBattle.Get() : nullptr;
    GameObject* jump = stop ? stop->GetGameObject()->FindChild(Battle::StopBattle::kResultPath) : nullptr;
    GameObject* quit = stop ? stop->GetGameObject()->FindChild(Battle::StopBattle::kQuitPath) : nullptr;
    if (jump && Tappable(*jump)) {
        co_await tapInBattle(*jump);
        const double until = Now() + kSettleSeconds;
        const std::size_t known = reached_.size();
        while (battle() && reached_.size() == known && Now() < until) {
            co_await NextFrame{};
            RecordNew({}, taps, window.key);
        }
        std::vector<OpenWindow> open = OpenNow();
        for (auto it = open.rbegin(); it != open.rend(); ++it)
            if (!base_.count(it->key) && it->key != window.key &&
                !it->object.Get()->GetComponent<Battle::StopBattle>())
                co_await Close(*it);
    } else if (quit && Tappable(*quit)) {
        co_await tapInBattle(*quit);
    } else if (stop) {
        stop->QuitBattleClick();
    }
    co_await Settle();
    co_await BackToPlay();
}

Engine::Routine InterfaceWalk::BackToBase() {
    atBase_ = false;
    for (int attempt = 0; attempt < kBaseTries && !atBase_; ++attempt) {
        std::vector<OpenWindow> open = OpenNow();
        for (auto it = open.rbegin(); it != open.rend(); ++it)
            if (!base_.count(it->key)) co_await Close(*it);
        co_await BackToPlay();
        // A base window that did not come back is opened again, as the way back to the city does.
        const std::set<std::string> now = KeysOf(OpenNow());
        if (UI::MenuManager* menus = UI::MenuManager::instance)
            for (const auto& [key, menuId] : baseMenus_)
                if (!now.count(key)) menus->OpenMenu(menuId);
        co_await Settle();
        atBase_ = KeysOf(OpenNow()) == base_;
    }
}

Engine::Routine InterfaceWalk::Reveal(std::string path) {
    GameObject* button = Resolve(*Root(), path);
    if (!button || !button->ActiveInHierarchy()) co_return;
    const std::optional<Engine::Vector2> point = TouchPoint(*button);
    if (!point && AutoGuideImperial::ScrollIntoView(button)) {
        co_await Engine::WaitRealSeconds{kScrollSeconds};
        co_return;
    }
    // A place on a map whose middle another widget covers is dragged into the open, as a
    // player brings it there before touching it: what it opens shows beside it.
    if (!MiddleTouchable(*button)) co_await DragIntoView(path);
}

Engine::Routine InterfaceWalk::DragIntoView(std::string path) {
    for (int attempt = 0; attempt < kDragTries; ++attempt) {
        GameObject* button = Resolve(*Root(), path);
        GameObject* window = button;
        while (window && window->Parent() && window->Parent() != Root()) window = window->Parent();
        if (!button || !window) co_return;
        if (MiddleTouchable(*button)) co_return;
        const std::vector<Engine::UIDragObject*> draggers = DraggersOf(*window, *button);
        if (draggers.empty()) co_return;
        // The finger moves by what brings the button's middle to the screen's middle, as far
        // as the screen lets it.
        const std::array<Engine::Vector3, 4> corners = Engine::WorldCornersOf(*button);
        const Engine::Vector2 middle = Engine::UICamera::WorldToScreen(
            {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2, corners[0].z});
        const Engine::Vector2 screen = Engine::UIRoot::ScreenSize();
        const Engine::Vector2 by{screen.x / 2 - middle.x, screen.y / 2 - middle.y};
        const std::optional<Engine::Vector2> from = DragSpot(draggers, by);
        if (!from) co_return;
        const Engine::Vector2 to{std::clamp(from->x + by.x, 1.f, screen.x - 1),
                                 std::clamp(from->y + by.y, 1.f, screen.y - 1)};
        lastStep_ = Now();
        Log("drag " + path + " into view: " + Untappable(path));
        co_await FingerDrag(*from, to, kDragStillFrames);
        co_await Engine::WaitRealSeconds{kScrollSeconds};
    }
}

Engine::Routine InterfaceWalk::Hold(std::string path, TapPath taps, std::string openedBy) {
    auto handlerAt = [this, &path]() -> Widgets::LongPressedHandler* {
        GameObject* button = Resolve(*Root(), path);
        return button ? LongPressOf(*button) : nullptr;
    };
    GameObject* button = Resolve(*Root(), path);
    const std::optional<Engine::Vector2> point = button ? TouchPoint(*button) : std::nullopt;
    if (!handlerAt() || !point) co_return;
    const std::set<std::string> before = KeysOf(OpenNow());
    lastStep_ = Now();
    lastTap_ = path;
    Log("hold " + path + " in " + openedBy);
    Engine::UICamera::Press(*point);
    const double until = Now() + kHoldSeconds;
    for (Widgets::LongPressedHandler* held = handlerAt();
         held && held->meTime() < held->gapTime && Now() < until; held = handlerAt())
        co_await NextFrame{};
    co_await Settle();
    RecordNew(before, taps, openedBy);
    Engine::UICamera::Release(*point);
    co_await Settle();
    std::vector<OpenWindow> left = OpenNow();
    for (auto it = left.rbegin(); it != left.rend(); ++it)
        if (!before.count(it->key) && !base_.count(it->key)) co_await Close(*it);
}

Engine::Routine InterfaceWalk::Replay(TapPath taps) {
    replayed_ = true;
    for (std::size_t at = 0; at < taps.size(); ++at) {
        const std::string& path = taps[at];
        co_await Reveal(path);
        GameObject* button = nullptr;
        // What a tap opens may take a while to show its buttons.
        const double until = Now() + kSettleSeconds;
        while (!(button = Resolve(*Root(), path)) || !Tappable(*button)) {
            if (Now() >= until) break;
            co_await NextFrame{};
        }
        // A switch that the window keeps where it was left (the red-hero ring stays turned)
        // is turned past the place where the button shows: it is turned on until the button
        // shows, a few times at most. A switch of a window takes a touch again at once.
        for (int turn = 0; turn < kTurnsAgain && at > 0 && InOneWindow(taps[at - 1], path) &&
                           (!button || !Tappable(*button));
             ++turn) {
            GameObject* previous = Resolve(*Root(), taps[at - 1]);
            if (!previous || !Tappable(*previous)) break;
            co_await Touch(Engine::Ref<GameObject>(previous));
            co_await Settle();
            button = Resolve(*Root(), path);
        }
        if (!button || !Tappable(*button)) {
            replayed_ = false;
            replayFailure_ = Untappable(path);
            co_return;
        }
        if (const auto last = tappedAt_.find(path); last != tappedAt_.end())
            while (Now() < last->second + kRetouchSeconds) co_await NextFrame{};
        co_await TouchAndFollow(Engine::Ref<GameObject>(button));
    }
}

Engine::Routine InterfaceWalk::Walk() {
    // A new lord plays first in the role creation window: the walk starts once the HUD shows.
    auto hudShown = [this] {
        for (const OpenWindow& window : OpenNow())
            if (window.menuId == static_cast<int>(UI::MenuType::MainUI)) return true;
        return false;
    };
    while (!Root() || !Playing() || !hudShown()) co_await NextFrame{};
    const double settled = Now() + kPlaySettleSeconds;
    while (Now() < settled) co_await NextFrame{};
    co_await Settle();
    std::filesystem::create_directories(folder);

    // The home city and the windows that stand with it are the base every walk starts from;
    // whatever else shows at play was opened by the login's pushes.
    const std::vector<OpenWindow> atPlay = OpenNow();
    for (const OpenWindow& window : atPlay) {
        auto* shown = window.object.Get()->GetComponent<UI::Window>();
        const bool standing = !shown || window.menuId == static_cast<int>(UI::MenuType::MainUI) ||
                              window.menuId == static_cast<int>(UI::MenuType::ImperialCity) ||
                              shown->MMenuShowType() == UI::MenuShowType::MainUI;
        if (!standing) continue;
        base_.insert(window.key);
        if (window.menuId > 0) baseMenus_.emplace(window.key, window.menuId);
    }
    if (walkAgain) walkAgain(0);
    for (int round = 1;; ++round) {
        // The walks after the first start at the base, the windows of the login's pushes closed.
        for (const OpenWindow& window : round == 1 ? atPlay : OpenNow()) {
            seen_.insert(window.key);
            if (window.menuId > 0 || !base_.count(window.key)) Record(window, {}, "", base_);
        }
        queue_.push_back({"base", {}});
        while (!queue_.empty()) {
            Node node = queue_.front();
            queue_.pop_front();
            co_await Explore(node);
        }
        co_await BackToBase();
        if (!walkAgain || !walkAgain(round)) break;
        Log("walking again from the base");
        seen_.clear();
        otherWays_.clear();
        reached_.clear();
        remarks_.clear();
    }
    Finish();
}

bool InterfaceWalk::TryAnotherWay(const std::string& key) {
    std::vector<TapPath>& ways = otherWays_[key];
    if (ways.empty()) return false;
    Log(key + " is tried again by other taps " + Joined(ways.front()));
    queue_.push_back({key, ways.front()});
    ways.erase(ways.begin());
    return true;
}

Engine::Routine InterfaceWalk::Explore(Node node, bool atOnce) {
    co_await BackToBase();
    if (!atBase_) Log("the base does not come back: open " + std::to_string(OpenNow().size()) + " windows");
    co_await Replay(node.taps);
    if (!replayed_ && atOnce) {
        queue_.push_back(std::move(node));
        co_return;
    }
    if (!replayed_) {
        if (!TryAnotherWay(node.key))
            Remark(node.key, "is not reached again by its taps " + Joined(node.taps) + ": " + replayFailure_);
        co_return;
    }
    const bool base = node.key == "base";
    // Held by weak references and found again after every replay: a tap that logs the lord
    // out and in again builds the window anew.
    std::vector<Engine::Ref<GameObject>> owners;
    auto findOwners = [&] {
        owners.clear();
        for (const OpenWindow& window : OpenNow())
            if (base ? base_.count(window.key) > 0 : window.key == node.key) owners.push_back(window.object);
        return !owners.empty();
    };
    if (!findOwners()) {
        if (atOnce)
            queue_.push_back(std::move(node));
        else if (!TryAnotherWay(node.key))
            Remark(node.key, "does not open again by its taps " + Joined(node.taps));
        co_return;
    }
    Log("exploring " + node.key + " (" + std::to_string(queue_.size()) + " more queued)");

    // The buttons to tap, each with the taps in this window that make it show.
    using Entry = WindowButtons::Entry;
    WindowButtons buttons;
    const std::vector<Entry>& entries = buttons.entries();
    auto showingNow = [&] {
        std::vector<std::string> showing;
        for (const auto& owner : owners)
            if (GameObject* object = owner.Get())
                for (GameObject* button : TouchTargetsUnder(*object))
                    showing.push_back(PathUnder(*Root(), *button));
        return showing;
    };
    auto listButtons = [&](const TapPath& lead, std::size_t at) {
        return buttons.List(showingNow(), lead, at);
    };
    listButtons({}, 0);
    // The base's own buttons, by their place, share the base among the walks side by side.
    std::map<std::string, std::size_t> baseShare;
    if (base)
        for (std::size_t i = 0; i < entries.size(); ++i) baseShare.emplace(entries[i].path, i);
    auto mine = [&](const Entry& entry) {
        if (!base || parts <= 1) return true;
        const std::string& path = entry.lead.empty() ? entry.path : entry.lead.front();
        if (const auto dealt = shares.find(path); dealt != shares.end()) return dealt->second == part;
        const auto at = baseShare.find(path);
        return at == baseShare.end() ||
               static_cast<int>(at->second % static_cast<std::size_t>(parts)) == part;
    };

    // Held by weak references: a replay may build the window anew, and a new button may
    // then lie where a destroyed close button lay.
    std::vector<Engine::Ref<GameObject>> closers;
    auto listClosers = [&] {
        closers.clear();
        if (!base)
            for (GameObject* closer : OwnClosers(owners.front().Get())) closers.emplace_back(closer);
    };
    listClosers();
    std::map<std::string, int> sameName;
    std::set<std::string> expected = KeysOf(OpenNow());
    TapPath applied;
    // The state since the last replay: a window more or less than then, or any tap at all.
    bool dirty = false;
    bool touched = false;
    int taps = 0;
    auto tappableCount = [&] {
        int count = 0;
        for (const Entry& listedEntry : entries)
            if (GameObject* object = Resolve(*Root(), listedEntry.path)) count += Tappable(*object);
        return count;
    };
    // The windows that the taps after a choice opened, explored once the walk leaves the
    // choice's buttons: the window may keep what its later taps select (the equipment window
    // its slot), and their taps would then no longer lead there.
    std::vector<Node> later;
    TapPath laterLead;
    auto leavesLead = [&](const TapPath& lead) {
        return lead.size() < laterLead.size() ||
               !std::equal(laterLead.begin(), laterLead.end(), lead.begin());
    };
    for (std::size_t i = 0; i < entries.size() && taps < maxTapsPerWindow; ++i) {
        const Entry entry = entries[i];
        if (!later.empty() && leavesLead(entry.lead)) {
            std::vector<Node> now;
            now.swap(later);
            for (Node& next : now) co_await Explore(std::move(next), true);
            dirty = true;
        }
        if (!mine(entry)) continue;
        if (!dirty && applied == entry.lead) co_await Reveal(entry.path);
        GameObject* button = Resolve(*Root(), entry.path);
        bool ready = !dirty && applied == entry.lead && button && Tappable(*button);
        // A button that does not show may be one an earlier tap hid: it gets one more try
        // from the window opened afresh.
        if (!ready && (dirty || touched || applied != entry.lead)) {
            co_await BackToBase();
            co_await Replay(Then(node.taps, entry.lead));
            applied = entry.lead;
            dirty = touched = false;
            expected = KeysOf(OpenNow());
            if (!replayed_ || !findOwners()) {
                if (entry.lead.empty()) break;
                continue;
            }
            listClosers();
            co_await Reveal(entry.path);
            button = Resolve(*Root(), entry.path);
            ready = button && Tappable(*button);
        }
        if (!ready || leaveAlone.count(entry.path)) continue;
        // Cells of one list bear one name under parents of one name; places with names of
        // their own (the home city's structures) are each tapped. A page that taps reveal (a
        // tab's) counts its cells apart from the other pages'.
        const std::string kind = Joined(entry.lead) + "|" +
                                 (button->Parent() ? button->Parent()->Name() + "/" : "") + button->Name();
        if (++sameName[kind] > sameNameTaps) continue;

        const bool closer =
            std::any_of(closers.begin(), closers.end(),
                        [button](const Engine::Ref<GameObject>& known) { return known.Get() == button; });
        const bool tab = button->GetComponent<Widgets::TabButton>() != nullptr;
        if (closer) co_await Engine::WaitRealSeconds{kCloseWait};
        const TapPath here = Then(Then(node.taps, entry.lead), {entry.path});
        if (LongPressOf(*button)) {
            TapPath held = Then(node.taps, entry.lead);
            held.push_back("hold " + entry.path);
            co_await Hold(entry.path, std::move(held), node.key);
            button = Resolve(*Root(), entry.path);
            if (!button || !Tappable(*button)) continue;
        }
        const std::set<std::string> beforeKeys = KeysOf(OpenNow());
        const int tappableBefore = tappableCount();
        const std::vector<std::string> showingBefore = showingNow();
        Log("tap " + entry.path + " in " + node.key);
        ++taps;
        touched = true;
        const double tappedAt = Engine::Time::GameTime();
        EffectsBeforeTap effectsBefore = NoteEffects(*Root());
        co_await TouchAndFollow(Engine::Ref<GameObject>(button));

        std::vector<OpenWindow> opened;
        // The base windows come back when a full-screen window that hid them closes.
        for (const OpenWindow& window : OpenNow())
            if (!beforeKeys.count(window.key) && !base_.count(window.key)) opened.push_back(window);
        for (const OpenWindow& window : opened) {
            if (!seen_.insert(window.key).second) {
                if (std::vector<TapPath>& ways = otherWays_[window.key];
                    ways.size() < kOtherWays && static_cast<int>(here.size()) < maxDepth)
                    ways.push_back(here);
                continue;
            }
            Record(window, here, node.key, beforeKeys);
            if (static_cast<int>(here.size()) >= maxDepth) continue;
            if (!base && !entry.lead.empty()) {
                if (later.empty()) laterLead = entry.lead;
                later.push_back({window.key, here});
            } else
                queue_.push_back({window.key, here});
        }
        if (closer && !base && opened.empty() && StillOpenAfter(node.key, Resolve(*Root(), entry.path)))
            Note(node.key, "stays open after its close button " + entry.path + " is tapped");
        co_await WatchEffects(std::move(effectsBefore), tappedAt);
        for (auto it = opened.rbegin(); it != opened.rend(); ++it) co_await Close(*it);
        if (opened.empty()) {
            // What the tap showed inside the window (a page, a drop-down, a structure's
            // options) is tapped next, after this tap.
            const std::size_t brought = listButtons(Then(entry.lead, {entry.path}), i + 1);
            const bool choice = brought > 0 || tab;
            if (!closer) buttons.Tapped(entry.path, entry.lead, showingNow() != showingBefore, false, choice);
            if (choice) {
                applied = Then(entry.lead, {entry.path});
                if (!base) buttons.Combine(entry.path, entry.lead, i + 1 + brought);
            } else if (tappableCount() < tappableBefore) {
                // A switch that folds other buttons away (the HUD's menu board) is
                // switched back, so that the buttons after it stay within reach.
                if (GameObject* again = Resolve(*Root(), entry.path); again && Tappable(*again)) {
                    Tap(*again);
                    co_await Settle();
                }
            }
        } else if (!closer) {
            buttons.Tapped(entry.path, entry.lead, true, true, false);
        }
        dirty = KeysOf(OpenNow()) != expected;
    }
    for (Node& next : later) co_await Explore(std::move(next), true);
}

// ---- the record -------------------------------------------------------------------------

void InterfaceWalk::Record(const OpenWindow& window, TapPath taps, const std::string& openedBy,
                           const std::set<std::string>& before) {
    ReachedWindow reached{window.key,
                          window.menuId,
                          window.object.Get() ? window.object.Get()->Name() : "",
                          std::move(taps),
                          FileNameOf(reached_.size(), window.key),
                          openedBy};
    std::string error;
    if (!Engine::CaptureScreenshot((std::filesystem::path(folder) / reached.shot).string(), &error)) {
        Note(window.key, "no screenshot: " + error);
        reached.shot.clear();
    }
    Log("window " + std::to_string(reached_.size() + 1) + ": " + reached.key + " " + reached.name + " <- " +
        Joined(reached.taps));
    reached_.push_back(std::move(reached));
    Check(window, openedBy, before);
}

void InterfaceWalk::Check(const OpenWindow& window, const std::string& openedBy,
                          const std::set<std::string>& before) {
    GameObject* object = window.object.Get();
    if (!object) return;
    for (auto check : {OverlappingTexts, CutOffTexts, AssetNamesShown, MissingPictures})
        for (std::string& found : check(*object)) Note(window.key, std::move(found));
    for (std::string& found : StuckLists(*object)) Note(window.key, std::move(found));
    // A notice or a tip floats over every window for a moment: what it covers is not laid out
    // under it.
    std::vector<const GameObject*> earlier;
    for (const OpenWindow& other : OpenNow())
        if (GameObject* below = other.object.Get();
            below && other.key != window.key && before.count(other.key)) {
            const auto* shownBelow = below->GetComponent<UI::Window>();
            if (!shownBelow || shownBelow->MMenuShowType() != UI::MenuShowType::Stick)
                earlier.push_back(below);
        }
    for (std::string& found : CoverFindings(*object, earlier)) Note(window.key, std::move(found));
    auto* shown = object->GetComponent<UI::Window>();
    if (!shown || base_.count(window.key) || shown->MMenuShowType() == UI::MenuShowType::MainUI) return;
    for (const OpenWindow& other : OpenNow()) {
        const bool hud = other.menuId == static_cast<int>(UI::MenuType::MainUI);
        if (other.key == window.key || !(hud || other.key == openedBy) || !other.object.Get()) continue;
        if (auto* above = other.object.Get()->GetComponent<UI::Window>(); above && DrawnUnder(*shown, *above))
            Note(window.key, std::string("is drawn under ") +
                                 (hud ? "the HUD" : "the window that opened it") + " (" + other.key + ")");
    }
}

Engine::Routine InterfaceWalk::WatchEffects(EffectsBeforeTap before, double since) {
    const std::vector<Engine::Ref<GameObject>> shown = EffectsShownSince(before, *Root());
    if (shown.empty()) co_return;
    // Game time: the effects play on it. A paused game (a battle's pause panel) is waited
    // for no longer than the same time in real seconds.
    const double realEnd = Now() + kEffectSeconds;
    co_await Engine::WaitUntil(
        [since, realEnd] { return Engine::Time::GameTime() >= since + kEffectSeconds || Now() >= realEnd; });
    for (const OpenWindow& window : OpenNow())
        if (GameObject* object = window.object.Get())
            for (std::string& found : LingeringEffects(*object, shown)) Note(window.key, std::move(found));
}

bool InterfaceWalk::StillOpenAfter(const std::string& key, GameObject* closer) const {
    // A close button that went away with the part of the window it sits in closed that part.
    return KeysOf(OpenNow()).count(key) && closer && closer->ActiveInHierarchy();
}

void InterfaceWalk::Note(const std::string& window, std::string what) {
    for (const WalkFinding& known : findings_)
        if (known.window == window && known.what == what) return;
    Engine::EngineLog::Write(Engine::LogType::Warning, "crawl: finding: " + window + " " + what);
    findings_.push_back({window, std::move(what)});
}

void InterfaceWalk::Remark(const std::string& window, std::string what) {
    Log(window + " " + what);
    remarks_.push_back({window, std::move(what)});
}

void InterfaceWalk::WriteReport() const {
    const std::filesystem::path at(folder);
    std::ofstream report(at / "report.tsv");
    report << "# menu id\tkey\twindow\topened by\ttaps\tscreenshot\n";
    for (const ReachedWindow& window : reached_)
        report << window.menuId << '\t' << window.key << '\t' << window.name << '\t' << window.openedBy
               << '\t' << Joined(window.taps) << '\t' << window.shot << '\n';
    std::ofstream findings(at / "findings.txt");
    for (const WalkFinding& finding : findings_) findings << finding.window << '\t' << finding.what << '\n';
    std::ofstream remarks(at / "unexplored.txt");
    for (const WalkFinding& remark : remarks_) remarks << remark.window << '\t' << remark.what << '\n';
    std::string error;
    if (!WriteContactSheet(folder, reached_, findings_, error)) Log("no contact sheet: " + error);
}

} // namespace Vek::Module::DevTools
