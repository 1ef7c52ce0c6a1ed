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

    // Battle, battle guide, developer tools.

    // Heroes and items.
    {"HeritageSelector.uiAvatar",
     "the heritage window's slots carry no hero avatar widget; a chosen hero shows by name and stars"},
    {"ItemGetAvatar.animationOf",
     "the red-hero card counts the potential only and plays no card clip; the avatar window shows the name"},

    // Interface framework, widgets, HUD.

    // Activities, guild, nation war, home city, campaigns, contests, social.

};

} // namespace

void LeaveHooksOpen() {
    for (const OpenHook& open : kOpenHooks) Core::Hooks::LeaveOpen(open.hook, open.reason);
}

} // namespace Vek::App
