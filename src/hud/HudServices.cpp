#include "hud/HudServices.h"

namespace Vek::Module::MainUI {

HudServices* HudServices::current = nullptr;

HudServices& HudServices::Shared() {
    static HudServices services;
    return services;
}

} // namespace Vek::Module::MainUI
