/*
 * Defines the current hook and the process-wide set, which is built on first use.
 */
#include "player/lord/LordServices.h"

namespace Vek::Module::LordInfo {

Core::Hook<LordServices*> LordServices::current{"LordServices.current"};

LordServices& LordServices::Shared() {
    static LordServices services;
    return services;
}

} // namespace Vek::Module::LordInfo
