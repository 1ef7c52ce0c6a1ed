/*
 * Saves screenshots into one folder per run, named after the time of the first shot. Both
 * ScreenShot overloads call CreatePhotoDirectory before they build a path, since RunFolderPath
 * needs the folder name to be set. The routines wait and then take a numbered shot, two of them
 * only if a warning panel is active. Folder, counter and cached panel sit in one static ShotState.
 */
#include "ui/util/ScreenShotTool.h"

#include "core/Debugger.h"
#include "engine/render/UIRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace Vek::Utils {
namespace {

struct ShotState {
    std::optional<std::string> runFolder;
    int numScreen = 0;
    Engine::Ref<Engine::GameObject> warningPanel;
    std::string baseFolder;
};

ShotState& State() {
    static ShotState state;
    return state;
}

std::string RunFolderName() {
    using namespace std::chrono;
    // Device time read as UTC+8, like every time stamp the client makes from the device clock.
    sys_time<milliseconds> now{milliseconds(Engine::Time::UnixMilliseconds()) + hours(8)};
    sys_days day = floor<days>(now);
    year_month_day date{day};
    hh_mm_ss<minutes> time{floor<minutes>(now - day)};
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02u%02u_%02d%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()));
    return text;
}

void MakeFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    // The error-code overload reports failure without throwing, and an existing folder is no
    // error.
    std::filesystem::create_directories(folder, ec);
    if (ec)
        Core::Debugger::LogWarning("ScreenShotTool cannot create " + folder.string() + ": " + ec.message());
}

void Shoot(const std::string& path) {
    std::string error;
    if (!Engine::CaptureScreenshot(path, &error)) Core::Debugger::LogWarning("ScreenShotTool : " + error);
}

bool ActivePanel(Engine::GameObject* panel) { return panel && panel->ActiveInHierarchy(); }

} // namespace

const std::optional<std::string>& ScreenShotTool::screenShotDateTimeString() { return State().runFolder; }
int ScreenShotTool::numScreen() { return State().numScreen; }

std::string ScreenShotTool::RunFolderPath() {
    const ShotState& s = State();
    return (std::filesystem::path(s.baseFolder) / *s.runFolder).string();
}

void ScreenShotTool::CreatePhotoDirectory(const std::optional<std::string>& subDir) {
    ShotState& s = State();
    if (!s.runFolder) {
        // The name must be stored before RunFolderPath is called, which dereferences it. It is
        // then kept, so a run that passes midnight stays in one folder.
        s.runFolder = RunFolderName();
        MakeFolder(RunFolderPath());
    }
    if (subDir) MakeFolder(std::filesystem::path(RunFolderPath()) / *subDir);
}

void ScreenShotTool::ScreenShot() {
    CreatePhotoDirectory(std::nullopt);
    ShotState& s = State();
    Shoot(RunFolderPath() + "/" + std::to_string(s.numScreen) + ".png");
    // The counter advances even when the capture failed, so a failed shot leaves a gap in the
    // numbers.
    ++s.numScreen;
}

void ScreenShotTool::ScreenShot(const std::string& name, const std::optional<std::string>& subDir) {
    CreatePhotoDirectory(subDir);
    // Named shots leave the counter alone, and repeating a name in the same subfolder gives the
    // same path.
    Shoot(RunFolderPath() + "/" + (subDir ? *subDir + "/" : std::string()) + name + ".png");
}

Engine::GameObject* ScreenShotTool::WarningPanel() {
    ShotState& s = State();
    // Searched for again as long as the cached reference is empty, so a panel created later is
    // still found.
    if (!s.warningPanel) s.warningPanel = Engine::GameObject::Find(kWarningPanelPath);
    return s.warningPanel.Get();
}

Engine::Routine ScreenShotTool::ScreenDelayShot(float seconds) {
    co_await Engine::WaitSeconds(seconds);
    ScreenShot();
}

Engine::Routine ScreenShotTool::ScreenShotWarning() {
    co_await Engine::WaitSeconds(1.0);
    // Checked after the wait, so a warning closed within that second gives no picture.
    if (ActivePanel(WarningPanel())) ScreenShot();
}

Engine::Routine ScreenShotTool::ScreenShotWarningTip() {
    co_await Engine::WaitSeconds(1.0);
    if (ActivePanel(Engine::GameObject::Find(kWarnTipPanelPath))) ScreenShot();
}

void ScreenShotTool::SetBaseFolder(std::string folder) { State().baseFolder = std::move(folder); }

void ScreenShotTool::ResetForTests() {
    // The base folder is copied out first because the assignment below replaces the whole state.
    std::string base = State().baseFolder;
    State() = ShotState{};
    State().baseFolder = std::move(base);
}

} // namespace Vek::Utils
