/*
 * Turns the program's arguments into a CommandLine, or into an error text when they don't hold up,
 * and builds the text for --help. ParseCommandLine goes through the arguments once from left to
 * right, splits off a value where there is one and stores it through a chain of branches, with
 * small helpers checking numbers, addresses and screen sizes. What depends on several options
 * together, such as the frame limit, is settled after the loop, so the order of the options
 * doesn't matter there. Nothing is printed here: both functions hand their text back to the
 * caller. The limits named in the help come from the constants the parser uses, but its wording is
 * kept in step by hand.
 */
#include "CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>

namespace Vek::App {
namespace {

// One word --log-level accepts and the lowest level it lets through to the console.
struct LevelName {
    std::string_view name;
    // Empty for "off". The word is still a known one, so the lookup must not take an empty level
    // for a name that wasn't found.
    std::optional<Engine::LogType> lowest;
};
// The error text of --log-level and the help text spell these names out themselves, so a new level
// has to be added there too.
constexpr LevelName kLevels[] = {
    {"info", Engine::LogType::Info},
    {"warning", Engine::LogType::Warning},
    {"error", Engine::LogType::Error},
    {"off", std::nullopt},
};

// The options that take a value. One listed here consumes the next argument unless the value came
// with "="; one not listed is refused when written with "=". A new option with a value needs its
// name here as well as a branch in ParseCommandLine: without the entry its branch would see an
// empty value and the value itself would be read as the next option.
constexpr std::string_view kValueOptions[] = {
    "--frames",    "--seconds",   "--data",       "--save",         "--screenshot",   "--inject-url",
    "--log-level", "--user",      "--server",     "--role-name",    "--script",       "--until-state",
    "--account",   "--crawl",     "--crawl-part", "--crawl-shares", "--crawl-rounds", "--crawl-for",
    "--screen",    "--sound-log", "--peer-clock"};

// Reads the whole of text as a number, independent of the locale. Empty text, a leading space or
// plus sign, trailing characters and a number too large for T all give false. After a false, out
// must not be used: "30x" has already written 30 to it. For a double, "inf" and "nan" do parse, so
// callers check for finite values themselves.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// "host:port" with a port from 1 to 65535.
bool IsHostPort(std::string_view text) {
    // The last colon separates the port, and of the host only its presence is checked.
    const auto colon = text.rfind(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    // Held in an int rather than a 16-bit type, so that 70000 parses and is then turned down by
    // the range check. "host:" fails earlier, in ParseNumber, since no digits are left.
    int port = 0;
    return ParseNumber(text.substr(colon + 1), port) && port >= 1 && port <= 65535;
}

// "WIDTHxHEIGHT", each side within the limits.
bool ParseScreenSize(std::string_view text, int& width, int& height) {
    // Splits at the first "x". A second one ends up in the height and makes ParseNumber fail, as
    // does a missing side.
    const auto x = text.find('x');
    // Parsed into locals so that width and height keep their old values unless both sides are
    // good.
    int w = 0, h = 0;
    if (x == std::string_view::npos || !ParseNumber(text.substr(0, x), w) ||
        !ParseNumber(text.substr(x + 1), h))
        return false;
    const auto fits = [](int side) { return side >= kSmallestScreenSide && side <= kLargestScreenSide; };
    if (!fits(w) || !fits(h)) return false;
    width = w;
    height = h;
    return true;
}

} // namespace

// Returns the settings, or nullopt with the reason in error; on success error is left untouched.
// The first bad argument ends the parse and discards what was gathered so far, so branches may
// write into line before they have checked everything. An option given twice keeps its last value.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string_view>& arguments,
                                            std::string& error) {
    CommandLine line;
    // The level when --log-level is absent. An empty level would mean "off".
    line.consoleLevel = Engine::LogType::Info;
    // The two limits are kept apart from line.frames until the loop is over: only then is it known
    // whether one, both or neither was given, and which default applies.
    std::optional<int> frames;
    std::optional<int> secondsFrames;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view option = arguments[i];
        std::string_view value;
        bool inlineValue = false;
        // Accept both "--frames 30" and "--frames=30".
        if (const auto equals = option.find('=');
            option.starts_with("--") && equals != std::string_view::npos) {
            // Cuts at the first "=", so the value may contain more of them: "--user=a=b" gives the
            // option "--user" and the value "a=b".
            value = option.substr(equals + 1);
            option = option.substr(0, equals);
            inlineValue = true;
        }
        if (std::find(std::begin(kValueOptions), std::end(kValueOptions), option) !=
                std::end(kValueOptions) &&
            !inlineValue) {
            // The next argument is taken as the value whatever it looks like, even with leading
            // dashes, so "--server -1" reaches the number check instead of being read as an
            // option.
            if (i + 1 >= arguments.size()) {
                error = std::string(option) + " needs a value";
                return std::nullopt;
            }
            // Moves i on as well, so the loop doesn't meet the value again as an option.
            value = arguments[++i];
        }
        // A plain switch given a value, such as "--window=1", ends here. Without this check the
        // value would be dropped silently. The message quotes the argument as typed, because
        // option has already lost the part after "=".
        if (inlineValue && std::find(std::begin(kValueOptions), std::end(kValueOptions), option) ==
                               std::end(kValueOptions)) {
            error = "unknown option \"" + std::string(arguments[i]) + "\"";
            return std::nullopt;
        }
        if (option == "--help" || option == "-h") {
            // Parsing goes on after this, so a bad argument later on still makes the whole call
            // fail.
            line.help = true;
        } else if (option == "--timeline") {
            line.timeline = true;
        } else if (option == "--script-presses-login") {
            line.scriptPressesLogin = true;
        } else if (option == "--frames") {
            int count = 0;
            if (!ParseNumber(value, count) || count < 1) {
                error = "--frames needs a whole number of at least 1, not \"" + std::string(value) + "\"";
                return std::nullopt;
            }
            frames = count;
        } else if (option == "--seconds") {
            double seconds = 0;
            // The upper bound is tested before the cast below, since converting a double that
            // doesn't fit into an int is undefined.
            if (!ParseNumber(value, seconds) || !std::isfinite(seconds) || seconds <= 0 ||
                seconds * kFramesPerSecond > std::numeric_limits<int>::max()) {
                error = "--seconds needs a positive number, not \"" + std::string(value) + "\"";
                return std::nullopt;
            }
            // Rounding up keeps even a tiny duration at one frame or more: at 60 frames a second,
            // 0.01 seconds is 0.6 frames and becomes 1.
            secondsFrames = static_cast<int>(std::ceil(seconds * kFramesPerSecond));
        } else if (option == "--data") {
            // The value can be empty through "--data=" or an empty argument.
            if (value.empty()) {
                error = "--data needs a folder";
                return std::nullopt;
            }
            line.dataFolder = std::string(value);
        } else if (option == "--save" || option == "--screenshot" || option == "--crawl" ||
                   option == "--sound-log") {
            // The conditional below picks the member to assign to. Its last arm takes whatever
            // isn't named before it, so an option added to this branch needs an arm of its own or
            // it would overwrite crawlFolder. The members must share one type, or the result would
            // be a temporary and the assignment would be lost.
            if (value.empty()) {
                error = std::string(option) + " needs a path";
                return std::nullopt;
            }
            (option == "--save"         ? line.saveFolder
             : option == "--screenshot" ? line.screenshotPath
             : option == "--sound-log"  ? line.soundLogPath
                                        : line.crawlFolder) = std::string(value);
        } else if (option == "--user" || option == "--role-name" || option == "--script") {
            if (value.empty()) {
                error = std::string(option) + " needs a value";
                return std::nullopt;
            }
            (option == "--user"        ? line.user
             : option == "--role-name" ? line.roleName
                                       : line.scriptPath) = std::string(value);
        } else if (option == "--server" || option == "--until-state") {
            int number = 0;
            // Zero is a valid server or state number; only negative ones are refused.
            if (!ParseNumber(value, number) || number < 0) {
                error = std::string(option) + " needs a whole number, not \"" + std::string(value) + "\"";
                return std::nullopt;
            }
            (option == "--server" ? line.server : line.untilState) = number;
        } else if (option == "--account") {
            // Without a comma both roots are the same: "a:1" gives "a:1" twice, "a:1,b:2" gives
            // one each. "a:1," is refused, because the fallback is then empty and has no port.
            const auto comma = value.find(',');
            line.accountRoot = std::string(value.substr(0, comma));
            line.accountFallbackRoot =
                comma == std::string_view::npos ? line.accountRoot : std::string(value.substr(comma + 1));
            if (!IsHostPort(line.accountRoot) || !IsHostPort(line.accountFallbackRoot)) {
                error = "--account needs HOST:PORT[,HOST:PORT], not \"" + std::string(value) + "\"";
                return std::nullopt;
            }
        } else if (option == "--peer-clock") {
            if (!IsHostPort(value)) {
                error = "--peer-clock needs HOST:PORT, not \"" + std::string(value) + "\"";
                return std::nullopt;
            }
            line.peerClock = std::string(value);
        } else if (option == "--crawl-part") {
            const auto slash = value.find('/');
            int part = -1, parts = 0;
            // The order of these tests matters: the slash has to be found before the value is cut
            // at it, and both numbers have to be read before they are compared.
            if (slash == std::string_view::npos || !ParseNumber(value.substr(0, slash), part) ||
                !ParseNumber(value.substr(slash + 1), parts) || parts < 1 || part < 1 || part > parts) {
                error = "--crawl-part needs K/N with 1 <= K <= N, not \"" + std::string(value) + "\"";
                return std::nullopt;
            }
            // Counted from 1 on the command line but from 0 in the settings: "2/4" is stored as
            // part 1 of 4.
            line.crawlPart = part - 1;
            line.crawlParts = parts;
        } else if (option == "--crawl-shares") {
            line.crawlShares = std::string(value);
        } else if (option == "--crawl-rounds") {
            if (!ParseNumber(value, line.crawlRounds) || line.crawlRounds < 1) {
                error =
                    "--crawl-rounds needs a whole number of at least 1, not \"" + std::string(value) + "\"";
                return std::nullopt;
            }
        } else if (option == "--crawl-for") {
            // Fractions are allowed, while "inf" and "nan" parse as doubles and have to be turned
            // away here.
            if (!ParseNumber(value, line.crawlSeconds) || !std::isfinite(line.crawlSeconds) ||
                line.crawlSeconds <= 0) {
                error = "--crawl-for needs a positive number of seconds, not \"" + std::string(value) + "\"";
                return std::nullopt;
            }
        } else if (option == "--screen") {
            // The words set only the notch and a size sets only the dimensions, so giving --screen
            // twice can combine them. "plain" also undoes an earlier --notch.
            if (value == "plain" || value == "notched") {
                line.notchedScreen = value == "notched";
            } else if (!ParseScreenSize(value, line.screenWidth, line.screenHeight)) {
                error = "--screen is plain, notched or WIDTHxHEIGHT in pixels (each side " +
                        std::to_string(kSmallestScreenSide) + " to " + std::to_string(kLargestScreenSide) +
                        "), not \"" + std::string(value) + "\"";
                return std::nullopt;
            }
        } else if (option == "--notch") {
            line.notchedScreen = true;
        } else if (option == "--window") {
            line.window = true;
        } else if (option == "--inject-url") {
            line.injectUrl = std::string(value);
        } else if (option == "--log-level") {
            // A pointer into kLevels tells an unknown name (null) from "off", which is found but
            // has an empty level.
            const LevelName* level = nullptr;
            for (const LevelName& candidate : kLevels)
                if (candidate.name == value) level = &candidate;
            if (!level) {
                error = "--log-level is one of info, warning, error, off; not \"" + std::string(value) + "\"";
                return std::nullopt;
            }
            line.consoleLevel = level->lowest;
        } else {
            // Words without leading dashes end up here too, as there are no positional arguments.
            error = "unknown option \"" + std::string(arguments[i]) + "\"";
            return std::nullopt;
        }
    }
    // Checked after the loop because the two options may come in either order.
    if (line.window && !line.peerClock.empty()) {
        error = "--peer-clock is for headless runs: a window keeps to the wall clock";
        return std::nullopt;
    }
    // With both limits the earlier one ends the run: "--frames 100 --seconds 1" gives 60 at 60
    // frames a second.
    if (frames && secondsFrames)
        line.frames = std::min(*frames, *secondsFrames);
    else {
        const bool road = line.untilState || !line.scriptPath.empty();
        // The first match decides: a crawl gets its own cap even with a script, and a script or
        // --until-state keeps its cap even in a window. Only a window with none of these gets the
        // largest int, which at 60 frames a second lasts more than 400 days.
        const int cap = !line.crawlFolder.empty() ? kCrawlFrameCap
                        : road                    ? kRoadFrameCap
                        : line.window             ? std::numeric_limits<int>::max()
                                                  : kDefaultFrameCap;
        // The cap is only a default. A limit given by the user replaces it and may be higher.
        line.frames = frames.value_or(secondsFrames.value_or(cap));
    }
    return line;
}

// Builds the text shown for --help, with program as the name in the usage line.
std::string HelpText(std::string_view program) {
    std::string text = "Usage: " + std::string(program) + " [options]\n";
    // In these raw strings line breaks and leading spaces are printed as they stand, and the first
    // closing parenthesis directly followed by a double quote ends the literal. Text added here
    // must not contain that pair.
    text += R"(Runs the client headless (or in a window, with --window): builds the scene root, applies the
binding description of the data folder, starts the game flow and runs frames at a fixed virtual 60 Hz.

Options:
  --frames N         stop after N frames
  --seconds S        stop after S seconds of virtual time (S x 60 frames, rounded up)
  --data DIR         the content folder (default: ../content beside the program's folder)
  --save DIR         preferences and downloaded content (default: $XDG_DATA_HOME/vek-client,
                     else ~/.local/share/vek-client)
  --screenshot FILE  write a PNG of the screen when the run ends
  --sound-log FILE   write a line for each sound started or stopped: game time, flow state,
                     Play, PlayOneShot or Stop, the source, the clip and the volume heard
  --inject-url URL   fetch the binding description from URL (https only) instead of the shipped one
  --log-level L      console output: info (default), warning, error or off
  --user ID          sign in as this account of the simulated SDK and press the login
                     button whenever the login view shows (in a window the person presses it;
                     demo accounts of vek-devserver: "demo" has a lord, "newbie" has none)
  --script-presses-login  with --user, leave the login button (and the announcement before
                     it) to the script's taps
  --server N         the server the login view offers first (default: the one it picks itself)
  --role-name NAME   the lord's name when the account has none on the server yet
  --script FILE      play the steps of FILE, one per line:
                       click PATH          click the object at PATH (e.g. LoginView/LoginButton:
                                           from a root, or from the first object of that name)
                       type PATH TEXT      type TEXT into the input field at PATH
                       wait-state N        wait until the game flow enters state N
                       wait S              wait S seconds
                       screenshot FILE     write a PNG of the screen
                       expect-text PATH T  wait until the label at PATH shows T (fails after 20 s)
                       expect-gone PATH    wait until nothing active is at PATH (fails after 20 s)
                       expect-layout PATH  wait until every button, structure and tab of the window
                                           at PATH takes a tap at its middle and none of its texts
                                           is covered or cut (fails after 20 s, naming them)
                       drag PATH DX DY     press the screen where the object at PATH shows, move the
                                           finger DX, DY pixels over a few frames and lift it
                       resize W H          the window takes the size W x H pixels
                     empty lines and lines starting with # are skipped
  --until-state N    stop a second of game time after the game flow enters state N (after the script), exit 0;
                     exit 1, naming the last state, when the run ends before
  --account A[,B]    the account web API's normal and fallback roots as HOST:PORT
  --screen KIND      the device's screen: plain (default) or notched, whose side controls the
                     windows keep clear of the notch; or its size WIDTHxHEIGHT in pixels
                     (default )" +
            std::to_string(kDesignScreenWidth) + "x" + std::to_string(kDesignScreenHeight) +
            R"(, the size the windows are made for)
  --notch            the device's screen is notched (as --screen notched)
  --window           show the screen in a window (as large as the screen, resizable) and play
                     it: the left mouse button is the finger (tap, drag, hold), the wheel
                     scrolls the list under the pointer, Escape is the back key, typed text
                     goes into the selected input field; music, sounds and the microphone use
                     the machine's sound devices. Frames keep to real time at 60 Hz; closing
                     the window quits as the game's quit does. Without --frames, --seconds or
                     --until-state the client runs until the window is closed; a run that ends
                     before leaves its last frame in the window until it is closed
  --crawl DIR        from play, tap every button of every window the taps reach, breadth first,
                     closing what each tap opened; write a screenshot of each window, report.tsv
                     (each window with the taps that led there), findings.txt, contact.png and
                     index.html into DIR, and quit when done (exit 1 when the walk did not end)
  --crawl-part K/N   walk only the K-th of N shares of the buttons of the home city and the HUD
                     (and what they lead to), so that N walks side by side cover them all
  --crawl-shares F   deal those buttons to the N walks by the lines "K PATH" of file F (walk K
                     takes the button at PATH); the buttons F does not name go by their place
  --crawl-rounds N   walk again from the home city, N walks in all (default 1); after each walk
                     print the memory, scene objects, routines and signal listeners
  --crawl-for S      walk no more once S seconds of real time have passed when a walk ends
  --peer-clock A     keep one virtual clock with the local peers whose clock listens at
                     HOST:PORT (vek-devserver's, as the end-to-end tests run them): before each
                     frame wait until they have answered what the client sent and it has read
                     their answers, instead of pacing frames to real time (not with --window)
  --timeline         when the run ends, print in wall time from the start each state entered,
                     each request sent and answered and each stretch of frames paced to real
                     time, with what it waited on
  -h, --help         show this text

Without --frames and --seconds the client runs until it quits, at most )";
    // The caps are converted to seconds and hours from the constants ParseCommandLine uses, so
    // changing a cap changes this text with it.
    text += std::to_string(kDefaultFrameCap) + " frames (" +
            std::to_string(kDefaultFrameCap / kFramesPerSecond) + " seconds;\n" +
            std::to_string(kRoadFrameCap / kFramesPerSecond) + " seconds with --until-state or --script, " +
            std::to_string(kCrawlFrameCap / kFramesPerSecond / 3600) +
            " hours with --crawl). While a request to a peer is in flight or a game\n"
            "connection is open, frames are paced to real time (unless --peer-clock); a frame then starts\n"
            "early, covering only the time that passed, when a transfer ends or something comes in on a\n"
            "connection.\nExit status: "
            "0 when the run ends (or "
            "reaches --until-state), 1 when it stops before\n"
            "reaching --until-state or a script step fails, 2 for invalid options or script lines.\n"
            "Each state of the game flow is printed as it is entered.\n";
    return text;
}

} // namespace Vek::App
