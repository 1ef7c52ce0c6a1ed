#include "pve/bossesview/BossViewKit.h"

namespace Vek::Module::GemBoss {

BossViewPorts& BossViewPorts::Current() {
    static BossViewPorts ports;
    return ports;
}

int LordLevel() {
    const BossViewPorts& ports = BossViewPorts::Current();
    return ports.lordLevel ? ports.lordLevel() : 0;
}

} // namespace Vek::Module::GemBoss
