/*
 * Holds the one process-wide set of ports, built on first use.
 */
#include "player/lord/LordPorts.h"

namespace Vek::Module::LordInfo {

LordPorts& LordPorts::Current() {
    static LordPorts ports;
    return ports;
}

} // namespace Vek::Module::LordInfo
