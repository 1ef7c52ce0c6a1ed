/*
 * Holds the process-wide HudServices set and the pointer through which views find it.
 */
#include "hud/HudServices.h"

namespace Vek::Module::MainUI {

Core::Hook<HudServices*> HudServices::current{"HudServices.current"};

HudServices& HudServices::Shared() {
    static HudServices services;
    return services;
}

} // namespace Vek::Module::MainUI
