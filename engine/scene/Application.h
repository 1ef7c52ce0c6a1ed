#pragma once
// Process-wide application settings and state, as the game reads and sets them.

#include <string>

namespace Vek::Engine {

enum class PlatformKind { Desktop = 0, Android = 1, IOS = 2 };

class Application {
public:
    // Frames per second the real-time driver paces to; <= 0 means as fast as possible.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    // 0 = no vertical sync. Kept for the game to set and read; the headless driver ignores it.
    static int VSyncCount();
    static void SetVSyncCount(int count);

    // Asks the frame driver to stop after the current frame.
    static void Quit();
    static bool IsQuitRequested();

    static PlatformKind Platform();
    static void SetPlatform(PlatformKind platform);
    static bool IsMobilePlatform();
    // Whether this is a development build (any but the release build): developer logs
    // may be composed.
    static bool IsDevelopmentBuild();

    // Set by the scene's pause and focus notifications.
    static bool IsPaused();
    static bool IsFocused();

    // Opens a link with the device's default handler. This machine has no browser: the
    // link is logged and kept as the last one opened.
    static void OpenURL(const std::string& url);
    static const std::string& LastOpenedURL();

    // The renderer's quality level (0 the lowest); negative levels are taken as 0.
    static int QualityLevel();
    static void SetQualityLevel(int level);

    // Folder for the client's own files (preferences, caches); set by main.
    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(std::string path);

    // Back to start-up values (tests).
    static void Reset();

private:
    friend class Scene;
    static void SetPausedState(bool paused);
    static void SetFocusedState(bool focused);
};

} // namespace Vek::Engine
