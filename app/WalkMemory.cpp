#include "WalkMemory.h"

#include "core/Hook.h"
#include "core/PrintLogAppender.h"
#include "data/AssetManager.h"
#include "devtools/DebugLogManager.h"
#include "engine/inject/Signal.h"
#include "engine/render/UIRenderer.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "ui/framework/MenuManager.h"
#include "ui/template/AssetWindowTemplateSource.h"

#include <malloc.h>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <utility>

namespace Vek::App {
namespace {

// The resident set of this process in kB (/proc/self/status): in all, and apart the
// anonymous pages (the heap, stacks, private copies), the pages of mapped files (code,
// fonts; the kernel may drop them and read them again) and shared memory. 0 where it is
// not told.
struct Resident {
    long total = 0, anonymous = 0, file = 0, shared = 0;
};

Resident ResidentKilobytes() {
    Resident resident;
    const std::pair<const char*, long Resident::*> fields[] = {{"VmRSS:", &Resident::total},
                                                               {"RssAnon:", &Resident::anonymous},
                                                               {"RssFile:", &Resident::file},
                                                               {"RssShmem:", &Resident::shared}};
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        for (const auto& [name, field] : fields)
            if (line.starts_with(name)) resident.*field = std::atol(line.c_str() + std::strlen(name));
    return resident;
}

// The resident pages of each mapped file in kB (/proc/self/smaps: a mapping's Rss less its
// Anonymous pages, the private copies written into), by path; so a row of file pages can
// be told file by file.
std::map<std::string, long> FileKilobytes() {
    std::map<std::string, long> files;
    std::ifstream smaps("/proc/self/smaps");
    std::string path;
    long rss = 0;
    for (std::string line; std::getline(smaps, line);) {
        if (line.starts_with("Rss:")) {
            rss = std::atol(line.c_str() + 4);
        } else if (line.starts_with("Anonymous:")) {
            if (!path.empty()) files[path] += rss - std::atol(line.c_str() + 10);
        } else if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) &&
                   line.find('-') < line.find(' ')) {
            // "start-end perms offset dev inode   path": a mapping's head line.
            const std::size_t slash = line.find(" /");
            path = slash == std::string::npos ? std::string() : line.substr(slash + 1);
        }
    }
    std::erase_if(files, [](const auto& file) { return file.second <= 0; });
    return files;
}

void PrintFileKilobytes(const std::string& row) {
    for (const auto& [path, kilobytes] : FileKilobytes())
        std::printf("vek-client: file pages %s: %ld kB %s\n", row.c_str(), kilobytes, path.c_str());
}

Module::UI::AssetWindowTemplateSource* TemplateSource() {
    Module::UI::MenuManager* menus = Module::UI::MenuManager::instance;
    return menus ? dynamic_cast<Module::UI::AssetWindowTemplateSource*>(menus->templateSource) : nullptr;
}

Core::PrintLogAppender* LogRing() {
    const Module::DevTools::DebugLogManager* catcher = Module::DevTools::DebugLogManager::instance;
    return catcher ? catcher->logAppender.get() : nullptr;
}

} // namespace

WalkMemory::WalkMemory(const Engine::Scene& scene) : scene_(scene) {}

std::string WalkMemory::Held() const {
    const Core::AssetManager* assets = Core::AssetManager::instance;
    const Resident resident = ResidentKilobytes();
    const Core::PrintLogAppender* ring = LogRing();
    const std::size_t logEvents = ring ? ring->events().size() : 0;
    // What the allocator hands out now, in every arena and in its own mappings: the
    // anonymous pages beyond it are its free chunks not handed back, stacks and the
    // libraries' private pages.
    const struct mallinfo2 heap = mallinfo2();
    char text[288];
    std::snprintf(text, sizeof text,
                  "rss %ld kB, %zu objects, %zu routines, %zu signal listeners, %d bundles held; "
                  "anonymous %ld kB, file %ld kB, shared %ld kB; %zu log events; heap in use %zu kB",
                  resident.total, scene_.ObjectCount(), scene_.RoutineCount(),
                  Engine::SignalBase::LiveListenerCount(), assets ? assets->BundlesCount() : 0,
                  resident.anonymous, resident.file, resident.shared, logEvents,
                  (heap.uordblks + heap.hblkhd) / 1024);
    return text;
}

void WalkMemory::PrintRow(const std::string& row, const std::string& tail) {
    malloc_trim(0);
    std::printf("vek-client: %s: %s%s\n", row.c_str(), Held().c_str(), tail.c_str());
}

void WalkMemory::PrintRound(int round) {
    if (round == 0)
        if (const auto* templates = TemplateSource()) templatesAtPlay_ = templates->BuiltNames();
    const std::string row = "round " + std::to_string(round);
    PrintRow(row, "");
    // File by file, the mapped pages, to be told apart walk by walk.
    PrintFileKilobytes(row);
    std::fflush(stdout);
}

void WalkMemory::BeginClosing() {
    unplugged_ = Core::Hooks::Unplugged();
    Module::UI::MenuManager* menus = Module::UI::MenuManager::instance;
    const int windowsDestroyed = menus ? menus->DestroyHiddenWindows() : 0;
    closing_ = {
        // The kept windows' objects go at the end of this frame and the unload of the assets
        // they held runs in the next.
        {3,
         [this, windowsDestroyed] {
             PrintRow("without the kept windows",
                      ", " + std::to_string(windowsDestroyed) + " windows destroyed");
             // The log console's ring of events is a bounded cache that play fills too (the
             // console's own "CLEAN" empties it the same way): the walks fill it further than
             // the first walk had, so what one event costs is told apart from the rest.
             Core::PrintLogAppender* ring = LogRing();
             const std::size_t dropped = ring ? ring->events().size() : 0;
             if (ring) ring->clean();
             PrintRow("without the log events", ", " + std::to_string(dropped) + " log events dropped");
             std::fflush(stdout);
             // What the walk added to the other bounded caches that play fills as well: the
             // window templates built since play (one per window name) and what text
             // drawing keeps between pictures (the font map, its fonts and their glyphs).
             auto* templates = TemplateSource();
             templatesDestroyed_ = templates ? templates->DestroyTemplates(templatesAtPlay_) : 0;
             Engine::ReleaseTextCaches();
         }},
        // The templates went at the end of a frame; the pictures they alone held go now, as
        // the window manager lets them go after destroyed windows.
        {3,
         [] {
             if (Core::AssetManager* assets = Core::AssetManager::instance) assets->UnloadAssets(false, true);
         }},
        // What is left beyond the memory at play is kept by no rule.
        {1,
         [this] {
             PrintRow("without the templates and text caches",
                      ", " + std::to_string(templatesDestroyed_) + " templates destroyed");
             PrintFileKilobytes("cached");
             std::fflush(stdout);
             Engine::Application::Quit();
         }},
    };
    nextStep_ = 0;
    framesLeft_ = closing_.front().framesBefore;
}

void WalkMemory::Step() {
    if (framesLeft_ < 0 || --framesLeft_ > 0) return;
    closing_[nextStep_++].run();
    framesLeft_ = nextStep_ < closing_.size() ? closing_[nextStep_].framesBefore : -1;
}

} // namespace Vek::App
