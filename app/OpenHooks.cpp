#include "OpenHooks.h"

#include "core/Hook.h"

#include <vector>

namespace Vek::App {
namespace {

struct OpenHook {
    const char* hook;
    const char* reason;
};

// Every hook the client leaves unplugged on purpose, with the reason, by subsystem.
const std::vector<OpenHook> kOpenHooks = {
    // Start-up, login, platform, network, data.
    {"AssetManager.onNameTableReady",
     "the widget toolkit has no asset-load hook to take Load: its sprites and textures come through the "
     "template sources the program sets at start-up"},

    // Battle, battle guide, developer tools.

    // Heroes and items.
    {"UICircleScrollView.OffChange",
     "a ring in a window template is never woken: the window that turns it listens on its own copy"},
    {"ItemGetAvatar.animationOf",
     "the red-hero card counts the potential only and plays no card clip; the avatar window shows the name"},

    // Activities, guild, nation war, home city, campaigns, contests, social.
    {"NationWarUtility.world",
     "the nation-war window publishes its world while it is open and takes it back on closing"},
    {"NobilityView.instance",
     "the nobility window sets itself while it is open, and clears it when destroyed"},

};

} // namespace

void LeaveHooksOpen() {
    for (const OpenHook& open : kOpenHooks) Core::Hooks::LeaveOpen(open.hook, open.reason);
}

} // namespace Vek::App
