#pragma once
// The scripted player of the headless client: a few steps, one per line, applied
// through the same widget events a player's touches and typing produce.
//
// An object path walks from a root ("UIRoot-Mix/Login/BtnLogin") or from the first
// object anywhere that bears its first name ("LoginView/LoginButton"); it holds no
// blanks. The typed text is the rest of
// the line.
//
//   click <object path>          press, release and click on the object
//   type <object path> <text>    select the input field, clear it, type the text
//   wait-state <id>              wait until the game flow enters the state
//   wait <seconds>               wait that much game time
//   screenshot <file>            write a PNG of the screen
//   expect-text <object path> <text>  wait until the object's label shows the text
//   expect-gone <object path>    wait until no active object is at the path
//   expect-shown <object path>   wait until an active object is at the path
//   expect-sprite <object path> <name>  wait until the object's sprite or picture has the name
//   expect-layout <window path>  wait until every button, building and tab the window shows takes
//                                a tap at the middle of what shows of it, and no text of it lies
//                                under another widget or, on a fixed control, is cut (the walk's checks)
//   tap <object path>            touch the screen where the object stands (the topmost target there takes it)
//   drag <object path> <dx> <dy> press the screen where the object stands, move the finger dx, dy
//                                pixels over a few frames and lift it (the target pressed there takes it)
//   drag <object path> <upward>  send the object (or its scroll view) a drag of that many units up
//   move <dx> <dy>               move the pointer dx, dy screen pixels from where it is (a
//                                hold begun by press stays down and sees the pointer there)
//   say <channel> <text>         send the text to chat channel 0 (world), 1 (country) or 2 (guild)
//                                once the chat login is out
//   take-mail <id>               take the mail (0: every mail) from the mailbox
//   open-menu <menu id>          open the window of the menu, as its entry would
//   team <uid,uid,...> <formation id>  confirm that team in that formation, as the formation window would
//   act <action> <number>...     run a named action a feature's wiring offers (ScriptActions)
//
// Some actions have a command of their own name, read as "act <name> <numbers>" with
// exactly the numbers the usage names:
//   tech-up <technology id>      ask the barracks for the technology's next level
//   ride <hero uid> <horse uid>  ask to put the hero on the horse, as the horse screen would
//   upstep <hero uid>            ask for the hero's automatic step-up, as the star panel would
//   growup <hero uid> <slot>     ask to open the growth slot, as the needed-items window would
//   bond <main uid> <member uid> <bond id>  ask to bind the member hero, as the bond picker would
//   train <hero uid> <star>      ask to light a red-hero training star, as the training view would
//   accessory-enhance <hero uid> <index 0 to 2>  ask for the accessory's next level, as its page would
//
// Blank lines and lines starting with '#' are skipped. A line that cannot be read is
// an error naming its line number; nothing of such a script runs.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::App {

class FlowWatch;

struct ScriptStep {
    enum class Kind {
        Click,
        Tap,
        Press,
        Release,
        Type,
        WaitState,
        Wait,
        Screenshot,
        ExpectText,
        ExpectSprite,
        ExpectGone,
        ExpectShown,
        ExpectLayout,
        Say,
        TakeMail,
        OpenMenu,
        Team,
        Drag,
        FingerDrag,
        Move,
        Key,
        Resize,
        Act
    };
    Kind kind = Kind::Wait;
    int line = 0;
    std::string path;                // object path, the screenshot file, or the key's name
    std::string text;                // typed or expected text, or the action's name
    int state = 0;                   // the flow state, the chat channel, the mail, menu or formation id
    std::vector<std::uint32_t> uids; // the team's heroes, an action's numbers, or the screen's size
    double seconds = 0;              // the wait, or the drag's upward distance
    float dx = 0, dy = 0;            // the finger drag's or the pointer's move in screen pixels
};

// Null with `error` ("line 3: ...") set when a line cannot be read.
std::optional<std::vector<ScriptStep>> ParseScript(std::string_view text, std::string& error);

class ScriptPlayer {
public:
    enum class Result { Running, Done, Failed };

    // An object a step needs may appear later (a window opens in a later frame), and
    // an expectation may come true later: the step waits this long before it fails.
    static constexpr double kObjectWaitSeconds = 20.0;
    // A finger drag moves in this many steps, one a frame, after the frame it pressed in.
    static constexpr int kFingerDragFrames = 6;

    ScriptPlayer(std::vector<ScriptStep> steps, const FlowWatch& flow);

    // Sends a chat line (the chat service); false while there is none yet.
    std::function<bool(int channel, const std::string& text)> say;
    // Takes a mail (the mail service); false while there is none yet.
    std::function<bool(int mailId)> takeMail;
    // Confirms a team (the formation); false while there is no formation yet.
    std::function<bool(const std::vector<std::uint32_t>& uids, int formationId)> confirmTeam;
    // Runs a named action (ScriptActions); false while it cannot run yet; empty when no
    // action of the name exists.
    std::function<std::optional<bool>(const std::string& name, const std::vector<std::uint32_t>& numbers)>
        act;

    // Runs the steps that can run at game time `now`; called once per frame.
    Result Step(double now);
    bool Finished() const { return next_ >= steps_.size(); }
    // Flow entries before this index were matched (or passed over) by wait-state.
    std::size_t FlowSeen() const { return flowSeen_; }
    // The reason of a failure, with the line number.
    const std::string& Error() const { return error_; }

private:
    // True when the step is done, false to try again next frame; sets error_ on failure.
    bool Run(const ScriptStep& step, double now);
    bool FindOrWait(const ScriptStep& step, double now, Engine::GameObject*& object);
    // True once `holds`; fails the step with `otherwise` when it has not come true in time.
    bool WaitFor(const ScriptStep& step, double now, bool holds, const std::string& otherwise);

    std::vector<ScriptStep> steps_;
    const FlowWatch& flow_;
    std::size_t next_ = 0;
    std::size_t flowSeen_ = 0; // entries of the flow already matched by wait-state
    double stepStarted_ = -1;
    // The running finger drag: the moves made so far and where the finger went down.
    int fingerMoves_ = -1;
    float fingerX_ = 0, fingerY_ = 0;
    std::string error_;
};

} // namespace Vek::App
