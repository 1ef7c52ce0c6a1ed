/*
 * Holds the current-services hook and one shared instance, built when Shared() is first called.
 */
#include "devtools/gm/DevToolsServices.h"

namespace Vek::Module::DevTools {

Core::Hook<DevToolsServices*> DevToolsServices::current{"DevToolsServices.current"};

DevToolsServices& DevToolsServices::Shared() {
    static DevToolsServices services;
    return services;
}

} // namespace Vek::Module::DevTools
