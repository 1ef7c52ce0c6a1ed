#pragma once
// Screenshots as PNG files, one folder per run named by the date and time of the
// run's first shot ("yyyyMMdd_HHmm", device time read as UTC+8). Numbered shots run
// on for the whole process. The interface crawler takes them after its clicks.

#include "engine/scene/Routine.h"

#include <optional>
#include <string>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Utils {

class ScreenShotTool {
public:
    static constexpr const char* kWarningPanelPath = "MainRoot/UIRoot-Mix/WaringPanel";
    static constexpr const char* kWarnTipPanelPath = "MainRoot/UIRoot-Mix/WarnTipPanel";

    // Run folder name; empty until the first shot.
    static const std::optional<std::string>& screenShotDateTimeString();
    static int numScreen();

    // "<run>/<n>.png", then n + 1.
    static void ScreenShot();
    // "<run>/<subDir>/<name>.png" (no sub-folder when subDir is absent).
    static void ScreenShot(const std::string& name, const std::optional<std::string>& subDir);
    static void CreatePhotoDirectory(const std::optional<std::string>& subDir);

    // Routines for a component to start: a numbered shot after a delay; a numbered
    // shot after 1 second when the warning panel / the warning-tip panel is showing.
    static Engine::Routine ScreenDelayShot(float seconds);
    static Engine::Routine ScreenShotWarning();
    static Engine::Routine ScreenShotWarningTip();

    static Engine::GameObject* WarningPanel();

    // Folder the run folders are made in; empty: the working folder.
    static void SetBaseFolder(std::string folder);
    // Forget the run folder and numbering (tests).
    static void ResetForTests();

private:
    static std::string RunFolderPath();
};

} // namespace Vek::Utils
