/*
 * Holds the one shared port table, built on first use.
 */
#include "activities/quests/QuestPorts.h"

namespace Vek::Module::Activity {

QuestPorts& QuestPorts::Current() {
    static QuestPorts ports;
    return ports;
}

} // namespace Vek::Module::Activity
