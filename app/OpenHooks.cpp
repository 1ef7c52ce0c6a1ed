#include "OpenHooks.h"

#include "core/Hook.h"

namespace Vek::App {
namespace {

struct OpenHook {
    const char* hook;
    const char* reason;
};

constexpr OpenHook kOpenHooks[] = {
    {"HookTest.none", "none"},
};

} // namespace

void LeaveHooksOpen() {
    for (const OpenHook& open : kOpenHooks) Core::Hooks::LeaveOpen(open.hook, open.reason);
}

} // namespace Vek::App
