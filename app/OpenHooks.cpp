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
    // Nation war.
    {"NationWarUtility.world",
     "the nation-war window publishes its world while it is open and takes it back on closing"},
};

} // namespace

void LeaveHooksOpen() {
    for (const OpenHook& open : kOpenHooks) Core::Hooks::LeaveOpen(open.hook, open.reason);
}

} // namespace Vek::App
