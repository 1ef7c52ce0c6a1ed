#include "devtools/gm/DevToolsServices.h"

namespace Vek::Module::DevTools {

DevToolsServices* DevToolsServices::current = nullptr;

DevToolsServices& DevToolsServices::Shared() {
    static DevToolsServices services;
    return services;
}

} // namespace Vek::Module::DevTools
