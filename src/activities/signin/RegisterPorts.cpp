/*
 * Holds the one shared RegisterPorts object, built on first call.
 */
#include "activities/signin/RegisterPorts.h"

namespace Vek::Module::Activity {

RegisterPorts& RegisterPorts::Current() {
    static RegisterPorts ports;
    return ports;
}

} // namespace Vek::Module::Activity
