/*
 * Holds the one DailyPorts instance, built on the first call.
 */
#include "activities/daily/DailyPorts.h"

namespace Vek::Module::Activity {

DailyPorts& DailyPorts::Current() {
    static DailyPorts ports;
    return ports;
}

} // namespace Vek::Module::Activity
