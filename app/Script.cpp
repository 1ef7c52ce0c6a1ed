/*
 * Turns script text into a list of steps and plays them against the running client, one frame at a
 * time. Parsing looks each line's first word up in a command table, then checks the arguments by
 * the kind of step, and the first bad line rejects the whole script. The player keeps an index to
 * the current step and the time it began; each call runs steps until one has to wait, one fails or
 * none are left. A step reports failure through the shared error text, while its return value
 * tells whether to move on.
 */
#include "Script.h"

#include "FlowWatch.h"
#include "WidgetActions.h"

#include "core/FlowIds.h"
#include "devtools/crawler/CoverChecks.h"
#include "engine/render/UIRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/KeyInput.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "ui/framework/MenuManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace Vek::App {
namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    // The carriage return is stripped at the end only, which lets scripts with Windows line ends
    // parse like others.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// The first blank-separated word; `rest` gets what follows it, trimmed.
std::string_view Word(std::string_view text, std::string_view& rest) {
    const auto end = text.find_first_of(" \t");
    // The text is a view passed by value, so a caller may pass the same variable as both arguments
    // and eat a list word by word. "a  b c" gives "a" and leaves "b c"; a single word leaves an
    // empty rest.
    rest = end == std::string_view::npos ? std::string_view() : Trim(text.substr(end));
    return text.substr(0, end);
}

// One row of the command table. The usage is what a script's author sees when the arguments do not
// fit.
struct Command {
    std::string_view name;
    ScriptStep::Kind kind;
    const char* usage;
    // An action's own command: the exact count of numbers it takes.
    std::size_t numbers = 0;
};
// FingerDrag has no row, since it is chosen while the arguments of "drag" are read. The usage of
// "drag" holds quotes of its own because the error message puts one pair around the whole text. A
// row of kind Act with a count is a short form of "act" with the row's name as the action.
constexpr Command kCommands[] = {
    {"click", ScriptStep::Kind::Click, "click <object path>"},
    {"press", ScriptStep::Kind::Press, "press <object path>"},
    {"release", ScriptStep::Kind::Release, "release <object path>"},
    {"type", ScriptStep::Kind::Type, "type <object path> <text>"},
    {"wait-state", ScriptStep::Kind::WaitState, "wait-state <state id 0 to 36>"},
    {"wait", ScriptStep::Kind::Wait, "wait <seconds>"},
    {"screenshot", ScriptStep::Kind::Screenshot, "screenshot <file>"},
    {"expect-text", ScriptStep::Kind::ExpectText, "expect-text <object path> <text>"},
    {"expect-sprite", ScriptStep::Kind::ExpectSprite, "expect-sprite <object path> <sprite or picture name>"},
    {"expect-gone", ScriptStep::Kind::ExpectGone, "expect-gone <object path>"},
    {"expect-shown", ScriptStep::Kind::ExpectShown, "expect-shown <object path>"},
    {"expect-layout", ScriptStep::Kind::ExpectLayout, "expect-layout <window path>"},
    {"say", ScriptStep::Kind::Say, "say <channel 0 to 2> <text>"},
    {"take-mail", ScriptStep::Kind::TakeMail, "take-mail <mail id, 0 for all>"},
    {"open-menu", ScriptStep::Kind::OpenMenu, "open-menu <menu id>"},
    {"team", ScriptStep::Kind::Team, "team <uid,uid,...> <formation id>"},
    {"tap", ScriptStep::Kind::Tap, "tap <object path>"},
    {"key", ScriptStep::Kind::Key, "key escape"},
    {"resize", ScriptStep::Kind::Resize, "resize <width> <height> (the window's new size in pixels)"},
    {"drag", ScriptStep::Kind::Drag,
     "drag <object path> <dx> <dy>\" (screen pixels) or \"drag <scroll view or drag target path> <upward "
     "distance>"},
    {"move", ScriptStep::Kind::Move, "move <dx> <dy> (screen pixels)"},
    {"act", ScriptStep::Kind::Act, "act <action> <number>..."},
    {"tech-up", ScriptStep::Kind::Act, "tech-up <technology id>", 1},
    {"ride", ScriptStep::Kind::Act, "ride <hero uid> <horse uid>", 2},
    {"upstep", ScriptStep::Kind::Act, "upstep <hero uid>", 1},
    {"growup", ScriptStep::Kind::Act, "growup <hero uid> <slot 0 to 5>", 2},
    {"bond", ScriptStep::Kind::Act, "bond <main hero uid> <member hero uid> <bond id>", 3},
    {"train", ScriptStep::Kind::Act, "train <hero uid> <star 0 to 5>", 2},
    {"accessory-enhance", ScriptStep::Kind::Act, "accessory-enhance <hero uid> <index 0 to 2>", 2},
};

std::string KnownCommands() {
    std::string known;
    for (const Command& command : kCommands) known += (known.empty() ? "" : ", ") + std::string(command.name);
    return known;
}

// The whole text is one number.
template <class T>
bool ReadWhole(std::string_view text, T& value) {
    // from_chars skips no blanks and stops at the first character that does not fit, so the end
    // pointer must reach the end of the text: "12" is read, "12a" and " 12" are not. A number too
    // large for the type fails through the error code. For floating types "inf" and "nan" do
    // parse, which is why callers test isfinite as well.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// Unsigned numbers separated by blanks.
bool ReadNumbers(std::string_view arguments, std::vector<std::uint32_t>& numbers) {
    // An empty argument text is a success with no numbers, as an action without numbers needs.
    // After a failure the list holds the numbers read before the bad word.
    numbers.clear();
    std::string_view rest = arguments;
    while (!rest.empty()) {
        const std::string_view word = Word(rest, rest);
        std::uint32_t number = 0;
        if (!ReadWhole(word, number)) return false;
        numbers.push_back(number);
    }
    return true;
}

// Exactly `count` unsigned numbers separated by blanks.
bool ReadNumbers(std::string_view arguments, std::size_t count, std::vector<std::uint32_t>& numbers) {
    return ReadNumbers(arguments, numbers) && numbers.size() == count;
}

// Reads the arguments of one command; false when they do not fit its usage.
bool ReadArguments(const Command& command, ScriptStep& step, std::string_view arguments) {
    std::string_view rest;
    // The caller has already set the kind from the table; the command itself matters only to Act,
    // for its name and count.
    switch (step.kind) {
        case ScriptStep::Kind::Click:
        case ScriptStep::Kind::Tap:
        case ScriptStep::Kind::Press:
        case ScriptStep::Kind::Release:
        case ScriptStep::Kind::Screenshot:
        case ScriptStep::Kind::ExpectGone:
        case ScriptStep::Kind::ExpectShown:
        case ScriptStep::Kind::ExpectLayout:
            step.path = std::string(Word(arguments, rest));
            // A second word is an error, so a path or file name with a blank in it is refused here
            // and not cut short.
            return !step.path.empty() && rest.empty();
        case ScriptStep::Kind::Drag: {
            step.path = std::string(Word(arguments, rest));
            // With "drag A/B 10 -5" the first number is 10 and the rest "-5", so the kind changes
            // to FingerDrag. With "drag A/B 30" the rest is empty and 30 becomes the upward
            // distance. A third number stays in the rest and makes ReadWhole fail.
            const std::string_view first = Word(rest, rest);
            if (step.path.empty()) return false;
            // Two numbers are a finger's move over the screen, one an upward drag sent to the object.
            if (!rest.empty()) {
                step.kind = ScriptStep::Kind::FingerDrag;
                return ReadWhole(first, step.dx) && ReadWhole(rest, step.dy) && std::isfinite(step.dx) &&
                       std::isfinite(step.dy);
            }
            return ReadWhole(first, step.seconds) && std::isfinite(step.seconds);
        }
        // No table row has this kind, so the case is there for the switch to name every kind.
        case ScriptStep::Kind::FingerDrag:
            return false;
        case ScriptStep::Kind::Move: {
            const std::string_view first = Word(arguments, rest);
            return !first.empty() && !rest.empty() && ReadWhole(first, step.dx) && ReadWhole(rest, step.dy) &&
                   std::isfinite(step.dx) && std::isfinite(step.dy);
        }
        case ScriptStep::Kind::Key:
            // The back key is the one key the client reads.
            step.path = std::string(arguments);
            return step.path == "escape";
        case ScriptStep::Kind::Type:
        case ScriptStep::Kind::ExpectText:
        case ScriptStep::Kind::ExpectSprite:
            step.path = std::string(Word(arguments, rest));
            // Blanks inside the text are kept; those around it are gone, so text that begins or
            // ends with a blank cannot be asked for.
            step.text = std::string(rest);
            return !step.path.empty() && !step.text.empty();
        case ScriptStep::Kind::Team: {
            const std::string_view list = Word(arguments, rest);
            // Walks the comma-separated list. For "7,8" the first pass reads 7 and moves to index
            // 2, the second finds no comma, takes the end at 3, reads 8 and moves to 4, past the
            // end. The test is <= so that an empty list or a trailing comma still gets a pass, in
            // which the empty piece fails to parse.
            for (std::size_t from = 0; from <= list.size();) {
                const std::size_t comma = std::min(list.find(',', from), list.size());
                std::uint32_t uid = 0;
                const auto read = std::from_chars(list.data() + from, list.data() + comma, uid);
                // Five heroes are the most a team takes; a sixth fails the line even if it is a
                // good number.
                if (read.ec != std::errc() || read.ptr != list.data() + comma || step.uids.size() == 5)
                    return false;
                step.uids.push_back(uid);
                from = comma + 1;
            }
            return ReadWhole(rest, step.state) && step.state > 0;
        }
        case ScriptStep::Kind::OpenMenu:
            return ReadWhole(arguments, step.state) && step.state > 0;
        case ScriptStep::Kind::WaitState:
            return ReadWhole(arguments, step.state) && step.state >= 0 && step.state < Core::StateID::Max;
        case ScriptStep::Kind::Wait:
            return ReadWhole(arguments, step.seconds) && std::isfinite(step.seconds) && step.seconds >= 0;
        case ScriptStep::Kind::TakeMail:
            return ReadWhole(arguments, step.state) && step.state >= 0;
        case ScriptStep::Kind::Resize:
            // The width and height travel in the list of numbers, in that order; a zero in either
            // is refused.
            return ReadNumbers(arguments, 2, step.uids) && step.uids[0] > 0 && step.uids[1] > 0;
        case ScriptStep::Kind::Act:
            // "ride 12 34" becomes the action "ride" with 12 and 34, the same step as "act ride 12
            // 34". Only the short form has its count checked here; a plain "act" takes any count,
            // none included.
            if (command.numbers > 0) {
                step.text = std::string(command.name);
                return ReadNumbers(arguments, command.numbers, step.uids);
            }
            step.text = std::string(Word(arguments, rest));
            return !step.text.empty() && ReadNumbers(rest, step.uids);
        case ScriptStep::Kind::Say: {
            const std::string_view channel = Word(arguments, rest);
            step.text = std::string(rest);
            return ReadWhole(channel, step.state) && step.state >= 0 && step.state <= 2 && !step.text.empty();
        }
    }
    return false;
}

} // namespace

std::optional<std::vector<ScriptStep>> ParseScript(std::string_view text, std::string& error) {
    std::vector<ScriptStep> steps;
    int number = 0;
    // The start may equal the size, so an empty last line gets its own pass and is skipped. A last
    // line without a line break sets the start one past the size, which ends the loop. Empty text
    // therefore gives an empty list of steps, not a failure.
    for (std::size_t start = 0; start <= text.size();) {
        const auto end = text.find('\n', start);
        const std::string_view line =
            Trim(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        start = end == std::string_view::npos ? text.size() + 1 : end + 1;
        // Counted before blank and comment lines are skipped, so the numbers in errors match the
        // lines of the script.
        ++number;
        // A '#' marks a comment only at the start of a line; later in the line it belongs to the
        // arguments.
        if (line.empty() || line.front() == '#') continue;
        std::string_view arguments;
        const std::string_view name = Word(line, arguments);
        const Command* command = nullptr;
        for (const Command& candidate : kCommands)
            if (candidate.name == name) command = &candidate;
        if (!command) {
            error = "line " + std::to_string(number) + ": unknown command \"" + std::string(name) +
                    "\" (known: " + KnownCommands() + ")";
            return std::nullopt;
        }
        ScriptStep step;
        step.kind = command->kind;
        step.line = number;
        if (!ReadArguments(*command, step, arguments)) {
            error = "line " + std::to_string(number) + ": expected \"" + command->usage + "\", not \"" +
                    std::string(line) + "\"";
            return std::nullopt;
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

// The flow is kept by reference, so it must outlive the player.
ScriptPlayer::ScriptPlayer(std::vector<ScriptStep> steps, const FlowWatch& flow)
    : steps_(std::move(steps)), flow_(flow) {}

ScriptPlayer::Result ScriptPlayer::Step(double now) {
    // Steps that finish at once run one after another in the same call; the first one that must
    // wait ends the frame's work.
    while (!Finished()) {
        const ScriptStep& step = steps_[next_];
        // A negative start means the step has not run yet. Each step thus measures its waiting
        // from its own first try, not from the start of the script.
        if (stepStarted_ < 0) stepStarted_ = now;
        const bool done = Run(step, now);
        // Looked at before `done`, because a failing step may return either value: a click nobody
        // takes returns true, an object that never came returns false.
        if (!error_.empty()) return Result::Failed;
        if (!done) return Result::Running;
        ++next_;
        stepStarted_ = -1;
    }
    return Result::Done;
}

bool ScriptPlayer::FindOrWait(const ScriptStep& step, double now, Engine::GameObject*& object) {
    // Searched anew on each try, so no pointer to an object is kept from one frame to the next.
    object = FindActive(step.path);
    if (object) return true;
    // The limit itself still counts as waiting: a step begun at 5.0 goes on trying at 25.0 and
    // fails on the first call after that.
    if (now - stepStarted_ > kObjectWaitSeconds) {
        error_ = "line " + std::to_string(step.line) + ": no active object \"" + step.path + "\" after " +
                 std::to_string(static_cast<int>(kObjectWaitSeconds)) + " seconds";
    }
    return false;
}

// The condition is worked out by the caller before the call, and the message is built even when
// the condition holds, so its parts must be valid in both cases.
bool ScriptPlayer::WaitFor(const ScriptStep& step, double now, bool holds, const std::string& otherwise) {
    if (holds) return true;
    if (now - stepStarted_ > kObjectWaitSeconds) {
        error_ = "line " + std::to_string(step.line) + ": " + otherwise + " after " +
                 std::to_string(static_cast<int>(kObjectWaitSeconds)) + " seconds";
    }
    return false;
}

bool ScriptPlayer::Run(const ScriptStep& step, double now) {
    const std::string where = "line " + std::to_string(step.line) + ": ";
    Engine::GameObject* object = nullptr;
    switch (step.kind) {
        case ScriptStep::Kind::Click:
            if (!FindOrWait(step, now, object)) return false;
            if (!ClickObject(*object)) error_ = where + "nothing on \"" + step.path + "\" takes a click";
            return true;
        case ScriptStep::Kind::Tap:
            // A touch on the screen where the object stands: whatever lies on top there takes it.
            if (!FindOrWait(step, now, object)) return false;
            Engine::UICamera::Tap(Engine::UICamera::WorldToScreen(object->Position()));
            return true;
        case ScriptStep::Kind::Key:
            // The parser accepts no key but escape, so the step's key name need not be read again.
            Engine::KeyInput::Press(Engine::Key::Escape);
            return true;
        case ScriptStep::Kind::Resize:
            // The player resizes the client's window: the screen takes the new size.
            Engine::UIRoot::SetScreenSize(
                {static_cast<float>(step.uids[0]), static_cast<float>(step.uids[1])});
            return true;
        case ScriptStep::Kind::Press:
        case ScriptStep::Kind::Release:
            // A hold: the pointer goes down on the object and, a later step, up again.
            if (!FindOrWait(step, now, object)) return false;
            // Press sends true and release false. SendMessage's result is taken as the number of
            // receivers, so zero means that nothing on the object listens.
            if (object->SendMessage("OnPress", step.kind == ScriptStep::Kind::Press) == 0)
                error_ = where + "nothing on \"" + step.path + "\" takes a press";
            return true;
        case ScriptStep::Kind::Type: {
            if (!FindOrWait(step, now, object)) return false;
            if (!TypeInto(*object, step.text)) error_ = where + "\"" + step.path + "\" is no input field";
            return true;
        }
        case ScriptStep::Kind::WaitState: {
            const std::vector<int>& entered = flow_.Entered();
            // The search starts after the last match, so a state entered before this step began
            // still counts if no earlier wait has passed it. With 1, 5, 7 entered, waiting for 5
            // sets the index to 2, and a later wait for 1 needs a new entry into 1.
            for (std::size_t i = flowSeen_; i < entered.size(); ++i) {
                if (entered[i] != step.state) continue;
                flowSeen_ = i + 1;
                return true;
            }
            // No time limit applies here, unlike the waits for objects: the step stays running
            // until the state is entered.
            return false;
        }
        case ScriptStep::Kind::Wait:
            // The start was set on the first try, so a wait of 0 seconds is over in the same call.
            return now - stepStarted_ >= step.seconds;
        case ScriptStep::Kind::Screenshot: {
            std::string reason;
            if (!Engine::CaptureScreenshot(step.path, &reason)) error_ = where + "no screenshot: " + reason;
            return true;
        }
        case ScriptStep::Kind::ExpectText: {
            // A label may show its text a few frames after its window opened.
            object = FindActive(step.path);
            const auto* label = object ? object->GetComponent<Engine::UILabel>() : nullptr;
            // Tells a missing object from one without a label, so the failure message shows which
            // of them held the step up.
            const std::string shown = !object  ? "no active object"
                                      : !label ? "no label"
                                               : "\"" + label->text() + "\"";
            return WaitFor(step, now, label && label->text() == step.text,
                           "\"" + step.path + "\" shows " + shown + ", not \"" + step.text + "\"");
        }
        case ScriptStep::Kind::ExpectSprite: {
            // A figure shows its sprite once its clip has loaded, a picture widget its
            // picture once the asset has arrived.
            object = FindActive(step.path);
            const auto* sprite = object ? object->GetComponent<Engine::UISprite>() : nullptr;
            const auto* picture = object ? object->GetComponent<Engine::UITexture>() : nullptr;
            // A sprite wins when the object has both widgets. A picture widget without a texture
            // yet counts as having no name, which keeps the step waiting.
            const std::optional<std::string> name = sprite ? std::optional(sprite->spriteName)
                                                    : picture && picture->mainTexture
                                                        ? std::optional(picture->mainTexture->name)
                                                        : std::nullopt;
            const std::string shown = !object ? "no active object"
                                      : !name ? "no sprite or picture"
                                              : "\"" + *name + "\"";
            return WaitFor(step, now, name && *name == step.text,
                           "\"" + step.path + "\" shows " + shown + ", not \"" + step.text + "\"");
        }
        case ScriptStep::Kind::ExpectGone:
            // Holds at once for a path that was never there, so it proves a window closed only
            // after a step that saw it open.
            return WaitFor(step, now, FindActive(step.path) == nullptr,
                           "\"" + step.path + "\" is still shown");
        case ScriptStep::Kind::ExpectShown:
            return WaitFor(step, now, FindActive(step.path) != nullptr, "\"" + step.path + "\" is not shown");
        case ScriptStep::Kind::ExpectLayout: {
            object = FindActive(step.path);
            // Every other window open counts: those the script opened and the HUD.
            Module::DevTools::Windows others;
            // Windows are taken to be the active children of one parent, so the siblings of the
            // checked window are the others. Without the object there is no parent, and the list
            // stays empty.
            if (Engine::GameObject* root = object ? object->Parent() : nullptr)
                for (Engine::GameObject* window : root->ActiveChildren())
                    if (window != object) others.push_back(window);
            const std::vector<std::string> found = object ? Module::DevTools::CoverFindings(*object, others)
                                                          : std::vector<std::string>{"it is not shown"};
            // All findings go into the message, each on its own line, so one failed run shows
            // every problem of the window.
            std::string listed;
            for (const std::string& finding : found) listed += "\n  " + finding;
            return WaitFor(step, now, found.empty(),
                           "\"" + step.path + "\" is not laid out to be played:" + listed);
        }
        case ScriptStep::Kind::Say:
            // An unset callback counts as a service that is not there yet. The call is repeated
            // each frame while it answers false, and the first true ends the step, so no further
            // call is made after a success.
            return WaitFor(step, now, say && say(step.state, step.text),
                           "no chat service to send \"" + step.text + "\"");
        case ScriptStep::Kind::TakeMail:
            return WaitFor(step, now, takeMail && takeMail(step.state),
                           "no mail service to take mail " + std::to_string(step.state));
        case ScriptStep::Kind::Team:
            return WaitFor(
                step, now, confirmTeam && confirmTeam(step.uids, step.state),
                "no formation to confirm a team of " + std::to_string(step.uids.size()) + " heroes");
        case ScriptStep::Kind::Drag:
            if (!FindOrWait(step, now, object)) return false;
            // For this kind the seconds field holds the upward distance, not a time.
            if (!DragObject(*object, static_cast<float>(step.seconds)))
                error_ = where + "\"" + step.path + "\" takes no drag";
            return true;
        case ScriptStep::Kind::FingerDrag: {
            // Down where the object stands in one frame, then one step of the move a frame,
            // lifted at the end of the move.
            if (fingerMoves_ < 0) {
                if (!FindOrWait(step, now, object)) return false;
                const Engine::Vector2 at = Engine::UICamera::WorldToScreen(object->Position());
                fingerX_ = at.x;
                fingerY_ = at.y;
                // Zero means the finger is down but has not moved. Returning false leaves the
                // first move to the next call, so press and move fall in different frames.
                fingerMoves_ = 0;
                Engine::UICamera::Press(at);
                return false;
            }
            // The object is not looked up again after the press, so the drag goes on even if it
            // disappears. With dx 60 the six moves stand at 10, 20, 30, 40, 50 and 60 from the
            // start; the whole drag takes seven calls.
            ++fingerMoves_;
            const float done = static_cast<float>(fingerMoves_) / kFingerDragFrames;
            // Worked out from the point of the press and not from the last move, so rounding does
            // not add up and the last step lands on the full distance.
            const Engine::Vector2 at{fingerX_ + step.dx * done, fingerY_ + step.dy * done};
            Engine::UICamera::Move(at);
            if (fingerMoves_ < kFingerDragFrames) return false;
            Engine::UICamera::Release(at);
            // Back to "no drag running"; otherwise the next drag would skip its press and go on
            // from the old start point.
            fingerMoves_ = -1;
            return true;
        }
        case ScriptStep::Kind::Move: {
            // Relative to where the pointer is now, so moves in a row add up.
            const Engine::Vector2 at = Engine::PointerInput::position();
            Engine::PointerInput::Move({at.x + step.dx, at.y + step.dy});
            return true;
        }
        case ScriptStep::Kind::Act: {
            // An empty result, also given when no callback is set, means the name is unknown and
            // fails at once. False means the action cannot run yet and is tried again until the
            // time limit.
            const std::optional<bool> ran = act ? act(step.text, step.uids) : std::nullopt;
            if (!ran) {
                error_ = where + "no action \"" + step.text + "\"";
                return true;
            }
            return WaitFor(step, now, *ran, "action \"" + step.text + "\" could not run");
        }
        case ScriptStep::Kind::OpenMenu:
            // What a feature's entry (a home-city structure, a menu button) does when pressed.
            if (Module::UI::MenuManager::instance)
                Module::UI::MenuManager::instance->OpenMenu(step.state);
            else
                error_ = where + "no window manager to open menu " + std::to_string(step.state);
            return true;
    }
    return true;
}

} // namespace Vek::App
