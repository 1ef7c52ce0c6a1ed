// The headless client: one scene with the root component, driven by a virtual clock.

#include "CommandLine.h"

#include "ClientRoot.h"

#include "engine/inject/TypeRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/render/UIRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace Vek;

fs::path DefaultDataFolder(const char* argv0) {
    std::error_code error;
    fs::path program = fs::canonical("/proc/self/exe", error);
    if (error) program = fs::absolute(argv0, error);
    return program.parent_path().parent_path() / "content";
}

// Preferences, cached lists and bundles: $XDG_DATA_HOME/vek-client, else ~/.local/share/vek-client.
fs::path DefaultSaveFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "vek-client";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/vek-client";
    return fs::current_path() / "vek-client-data";
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> arguments(argv + 1, argv + argc);
    std::string error;
    const std::optional<App::CommandLine> line = App::ParseCommandLine(arguments, error);
    if (!line) {
        std::fprintf(stderr, "vek-client: %s\nTry 'vek-client --help'.\n", error.c_str());
        return 2;
    }
    if (line->help) {
        std::fputs(App::HelpText("vek-client").c_str(), stdout);
        return 0;
    }
    if (line->consoleLevel) Engine::EngineLog::SetConsoleLevel(*line->consoleLevel);
    else Engine::EngineLog::SetConsoleEnabled(false);
    Engine::EngineLog::MarkMainThread();

    const fs::path data = line->dataFolder.empty() ? DefaultDataFolder(argv[0]) : fs::path(line->dataFolder);
    if (!fs::is_directory(data)) {
        std::fprintf(stderr, "vek-client: the data folder %s does not exist\n", data.string().c_str());
        return 2;
    }

    Engine::TypeRegistry registry;
    App::ClientRoot::RegisterInjectables(registry);
    std::shared_ptr<Engine::VirtualClockSource> clock = Engine::Time::UseVirtualClock();
    Engine::Scene scene;
    App::ClientRoot root(registry, {.dataFolder = data,
                                    .persistentFolder = line->saveFolder.empty() ? DefaultSaveFolder()
                                                                                 : fs::path(line->saveFolder),
                                    .injectUrl = line->injectUrl});

    const int frames = scene.RunFrames(*clock, line->frames, 1.0 / App::kFramesPerSecond);
    Engine::EngineLog::Write(Engine::LogType::Info, "vek-client: ran " + std::to_string(frames) + " frames");
    if (!line->screenshotPath.empty()) {
        std::string reason;
        if (Engine::CaptureScreenshot(line->screenshotPath, &reason))
            Engine::EngineLog::Write(Engine::LogType::Info, "vek-client: screenshot written to " + line->screenshotPath);
        else
            Engine::EngineLog::Write(Engine::LogType::Error, "vek-client: no screenshot: " + reason);
    }
    scene.Shutdown();
    return 0;
}
