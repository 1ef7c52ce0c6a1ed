#pragma once
// The walk through every window a player's taps reach. From play it takes, breadth first,
// every window it has reached and taps each of its buttons where the button stands on
// the screen: the topmost touch target there takes the touch, so a button that another
// widget covers is not reached. It closes what a tap opened, through the window's own
// close button where it has one, and records each window the first time it opens with
// the taps that led there, a screenshot of it and what a player should never meet in it
// (see WindowChecks.h and CoverChecks.h). A window is found again by replaying its taps
// from the home city; one that a choice inside another window led to (a hero's head, then
// his piece's signet button) is explored as soon as the walk has tapped what that choice
// brought, before the other window's later taps move what it keeps selected.
//
// A tap that starts a battle is followed by leaving the battle from its pause panel; a
// tap that leaves play waits for the client to come back to it. Each walk after the first
// starts again from the base, with what the last one reached forgotten. When the walks end
// it writes its report (of the last walk) and calls `onDone`.

#include "core/FlowIds.h"
#include "devtools/crawler/DrawChecks.h"
#include "devtools/crawler/WindowButtons.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Vector.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Engine {
class GameObject;
}
namespace Vek::Module::UI {
class Window;
}

namespace Vek::Module::DevTools {

struct ReachedWindow {
    std::string key;      // "menu 130", or the object name of a window outside the menu table
    int menuId = 0;       // 0 outside the menu table
    std::string name;     // the window object's name
    TapPath taps;         // the buttons tapped from the home city, each a path under the window root
    std::string shot;     // the screenshot's file name inside the walk's folder
    std::string openedBy; // the key of the window whose button opened it; empty at play
};

struct WalkFinding {
    std::string window; // the key of the window it was met in
    std::string what;
};

class InterfaceWalk final : public Engine::CloneableComponent<InterfaceWalk> {
public:
    // Settings of the walk.
    std::string folder;         // screenshots and the report go here
    int maxDepth = 6;           // a window reached by more taps than this is recorded, not explored
    int maxTapsPerWindow = 150; // the activity window holds some 100 buttons over its tabs
    // This walk takes the buttons of the base (the home city and the HUD) that `shares`
    // gives walk `part` of `parts` (WalkShares.h), the others whose place in the base's list
    // leaves `part` when divided by `parts`, and what they lead to.
    int part = 0, parts = 1;
    std::map<std::string, int> shares;
    int sameNameTaps =
        3; // in one window, buttons of one name under parents of one name are tapped at most this often
    // Buttons never tapped, by their paths under the window root, each with its reason.
    std::map<std::string, std::string> leaveAlone;
    // The game flow's state (the application's).
    std::function<int()> flowState;
    // Runs at play, before the first walk, with 0 (its answer unused), and after each whole
    // walk, back at the base, with the walk's number from 1: whether to walk again from the
    // base (none: once).
    std::function<bool(int round)> walkAgain;
    // Runs once the report is written.
    std::function<void()> onDone;

    std::string_view TypeName() const override { return "InterfaceWalk"; }

    // Starts the walk once the client plays.
    void Begin();

    const std::vector<ReachedWindow>& reached() const { return reached_; }
    const std::vector<WalkFinding>& findings() const { return findings_; }
    bool finished() const { return finished_; }

    // A path under `root` ("MainUI/Menus/Menu100", "List/Cell#2": the third sibling of that
    // name) and back. Null when nothing stands there.
    static std::string PathUnder(const Engine::GameObject& root, const Engine::GameObject& object);
    static Engine::GameObject* Resolve(Engine::GameObject& root, std::string_view path);
    // Whether the two paths lead to buttons of one window.
    static bool InOneWindow(std::string_view path, std::string_view other);
    // Whether an object under the window still runs along its path or moves to a place: the
    // tower's figure on its entrance run, at whose end the window shows its attack button,
    // or a finalist walking to his partner, at whose end the fight starts.
    static bool RunsAlongAPath(const Engine::GameObject& window);

protected:
    void Update() override;

private:
    struct OpenWindow {
        std::string key;
        int menuId = 0;
        Engine::Ref<Engine::GameObject> object;
    };
    struct Node {
        std::string key;
        TapPath taps;
    };

    Engine::Routine Walk();
    // A window explored `atOnce` (before the rest of the window that led to it) goes to the
    // back of the queue when its taps do not lead there again then.
    Engine::Routine Explore(Node node, bool atOnce = false);
    // Queues the window `key` again by the next of the other taps that opened it; false
    // when none is left.
    bool TryAnotherWay(const std::string& key);
    // Frames until the window manager has opened what it was asked to, nothing is waiting
    // to load and no window beyond the base runs an object along its path, at most a few
    // seconds; a run's end is settled as a tap is, and a battle it set off until its screen
    // opens; a march of the nation war's own unit that the tap before set off is waited for
    // to its arrival.
    Engine::Routine Settle();
    // Frames until the delayed calls set since `before` (those due soon) have run, at most
    // a few seconds, and the window manager has settled after them.
    Engine::Routine AwaitCallsSetSince(std::set<int> before);
    // Closes every window beyond the base ones; `atBase_` tells whether that worked.
    Engine::Routine BackToBase();
    // Taps `taps` from the base; `replayed_` tells whether each button was there to tap.
    Engine::Routine Replay(TapPath taps);
    // A button in a list that does not show is scrolled into view, as a finger drags it there;
    // one on a map that does not show is dragged into view with the map.
    Engine::Routine Reveal(std::string path);
    Engine::Routine DragIntoView(std::string path);
    // Holds the button at `path` as a finger holds it, when it answers a long press (an
    // item's tips): what shows while it is held is recorded under `taps` and goes away when
    // the finger lifts; it is not explored, having no taps that lead back to it.
    Engine::Routine Hold(std::string path, TapPath taps, std::string openedBy);
    // After a tap: leaves a battle it started, waits for the client to play again.
    Engine::Routine BackToPlay();
    Engine::Routine Close(OpenWindow window);
    // Leaves a battle as a player does, through its pause panel: to its result where the
    // panel offers it, else by quitting. The windows this shows are recorded.
    Engine::Routine LeaveBattle(OpenWindow window);

    std::vector<OpenWindow> OpenNow() const;
    static std::set<std::string> KeysOf(const std::vector<OpenWindow>& windows);
    Engine::GameObject* Root();
    // The first spot of the button where a touch reaches it (no other target above it).
    std::optional<Engine::Vector2> TouchPoint(Engine::GameObject& button);
    bool Tappable(Engine::GameObject& button);
    // Whether a touch reaches the button at its middle, the first spot a finger tries.
    bool MiddleTouchable(Engine::GameObject& button);
    // Why the button at `path` cannot be tapped: missing, switched off, or what covers it.
    std::string Untappable(const std::string& path);
    void Tap(Engine::GameObject& button);
    // Touches the button as a player does: a tap, or on a ring of cards (which a tap does
    // not turn) a finger's drag to the left that turns it one step.
    Engine::Routine Touch(Engine::Ref<Engine::GameObject> button);
    // Touches the button and follows what the touch sets off, the same in a replay as when
    // the walk first taps it: the window manager's settling, what its delayed calls show a
    // moment later (the guild-war map turning to its other half, whose camps answer
    // otherwise), and a battle or a new login it left play for.
    Engine::Routine TouchAndFollow(Engine::Ref<Engine::GameObject> button);
    // What every touch leaves: when and where the walk last touched the screen.
    void NoteTouch(Engine::GameObject& button);
    // A finger pressed at `from`, moved to `to` over a few frames, held there for
    // `stillFrames` more (a drag that stops before it lifts does not fling), and lifted.
    Engine::Routine FingerDrag(Engine::Vector2 from, Engine::Vector2 to, int stillFrames);
    bool Playing() const { return !flowState || flowState() == Core::StateID::Play; }
    // Records the window, reached by `taps` from the windows open `before` them.
    void Record(const OpenWindow& window, TapPath taps, const std::string& openedBy,
                const std::set<std::string>& before);
    // Records each window open now that was not open `before`, is no base window and was
    // never met, as reached by `taps`.
    void RecordNew(const std::set<std::string>& before, const TapPath& taps, const std::string& openedBy);
    // What the window shows that a player should never meet; what the windows open `before`
    // it (the HUD, the window that opened it and those below that) draw over it counts, what
    // opened with it or later does not.
    void Check(const OpenWindow& window, const std::string& openedBy, const std::set<std::string>& before);
    // Notes the effects that a tap at game time `since` showed (see EffectsShownSince) and
    // that still draw, playing nothing on, kEffectSeconds after it.
    Engine::Routine WatchEffects(EffectsBeforeTap before, double since);
    // Whether the window is open still after its close button `closer` was tapped.
    bool StillOpenAfter(const std::string& key, Engine::GameObject* closer) const;
    // A finding: what a player should never meet, once per window.
    void Note(const std::string& window, std::string what);
    // What the walk itself could not do (a window its taps no longer reach, after the game
    // changed on the way): unexplored.txt.
    void Remark(const std::string& window, std::string what);
    void WriteReport() const;
    // Writes the report and hands over to `onDone`.
    void Finish();

    Engine::Ref<Engine::GameObject> root_;
    std::set<std::string> base_;
    std::map<std::string, int> baseMenus_; // the base windows of the menu table, by key
    std::set<std::string> seen_;
    std::map<std::string, std::vector<TapPath>> otherWays_; // by window key
    std::deque<Node> queue_;
    std::vector<ReachedWindow> reached_;
    std::vector<WalkFinding> findings_;
    std::vector<WalkFinding> remarks_;
    bool atBase_ = false;
    bool replayed_ = false;
    std::string replayFailure_;
    bool finished_ = false;
    double lastStep_ = -1; // when the walk last tapped, in real seconds
    std::string lastTap_;
    std::map<std::string, double> tappedAt_; // when each button was last tapped, in real seconds
    bool marchMayStart_ = false;             // the own unit stood at the last tap, not settled yet
};

} // namespace Vek::Module::DevTools
