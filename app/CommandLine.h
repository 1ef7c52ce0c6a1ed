#pragma once
// The headless client's command line.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "DesignScreen.h"

#include "engine/log/EngineLog.h"

namespace Vek::App {

struct CommandLine {
    // Frames to run at the fixed virtual 60 Hz; the smaller of --frames and --seconds wins.
    int frames = 0;
    bool help = false;
    std::string dataFolder;     // empty: the content folder beside the program's folder
    std::string saveFolder;     // empty: the user's data folder (see --help)
    std::string screenshotPath; // empty: no screenshot
    std::string soundLogPath;   // empty: what plays is not written down
    std::string injectUrl;
    std::optional<Engine::LogType> consoleLevel; // empty: no console output
    // The scripted player: the account to sign in with, the server to pick, the lord's
    // name when the account has none yet, and a script file of further steps.
    std::string user;
    // The login button is the script's to press: the account signs in without the press.
    bool scriptPressesLogin = false;
    std::optional<int> server;
    std::string roleName;
    std::string scriptPath;
    // The run succeeds once the flow enters this state (after the script has run).
    std::optional<int> untilState;
    // The account web API's normal and fallback roots ("host:port"); empty: the built-in ones.
    std::string accountRoot, accountFallbackRoot;
    // The local peers' clock ("host:port"), which the frames keep in step with instead of
    // pacing to the wall clock while waiting on the peers; empty: none.
    std::string peerClock;
    // Print, when the run ends, what it did when: states, requests and the pacer's waits.
    bool timeline = false;
    // Walk every window the taps reach from play, writing what it finds here; empty: no walk.
    std::string crawlFolder;
    // The walk takes only this one of `crawlParts` shares of the home city's buttons (0 based).
    int crawlPart = 0, crawlParts = 1;
    // The file that deals the home city's buttons to the shares (empty: by their place).
    std::string crawlShares;
    // The walk goes round again from the home city until it has walked `crawlRounds` times
    // or `crawlSeconds` of real time (0: no limit) have passed when a walk ends.
    int crawlRounds = 1;
    double crawlSeconds = 0;
    // The device's screen has a notch, so the windows keep their side controls clear of it.
    bool notchedScreen = false;
    // The simulated screen in pixels.
    int screenWidth = kDesignScreenWidth;
    int screenHeight = kDesignScreenHeight;
    // Show the screen in a window on the desktop and take the person's mouse, keyboard and
    // sound devices as the device's; frames then keep to real time.
    bool window = false;
};

inline constexpr int kFramesPerSecond = 60;
// Without --frames or --seconds the client runs until it quits, at most this long (with no
// limit in a window).
inline constexpr int kDefaultFrameCap = 600;
// ... or this long when it plays a road (--until-state or --script).
inline constexpr int kRoadFrameCap = 60 * kFramesPerSecond;
// ... or this long when it walks every window (--crawl).
inline constexpr int kCrawlFrameCap = 3 * 3600 * kFramesPerSecond;
// The simulated screen's smallest and largest side (--screen WxH), in pixels.
inline constexpr int kSmallestScreenSide = 100;
inline constexpr int kLargestScreenSide = 8192;

// Null and `error` set when the arguments are not understood.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string_view>& arguments,
                                            std::string& error);

std::string HelpText(std::string_view program);

} // namespace Vek::App
