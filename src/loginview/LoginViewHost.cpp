/*
 * Keeps the one installed host pointer and falls back to a neutral host, so Current always returns
 * a usable object.
 */
#include "loginview/LoginViewHost.h"

namespace Vek::Core {

namespace {
ILoginViewHost* g_installed = nullptr;
} // namespace

ILoginViewHost& ILoginViewHost::Current() {
    // Holds its own chosen server, which does not carry over to an installed host.
    static ILoginViewHost neutral;
    return g_installed ? *g_installed : neutral;
}

void ILoginViewHost::Install(ILoginViewHost* host) { g_installed = host; }

} // namespace Vek::Core
