#pragma once
// The features of other subsystems that the home city's views reach: the ones its options
// start and the tips of the upgrade panel's unlock cells. Each answers its neutral default
// until the wiring of its subsystem replaces it.

#include "core/Hook.h"

#include <cstdint>
#include <functional>

namespace Vek::Engine {
class GameObject;
}
namespace Vek::Core::PB {
class MasterSkillConfig;
class BarrackTechLevelConfig;
} // namespace Vek::Core::PB

namespace Vek::Module::ImperialCity {

struct OptionFeatures {
    Core::Hook<void()> openContest{"ImperialCity.openContest"};
    Core::Hook<void()> openSuccor{"ImperialCity.openSuccor"};
    // The siege window, which opens only while the siege's time state allows it.
    Core::Hook<void()> openSiege{"ImperialCity.openSiege"};
    Core::Hook<void()> openRedHeroEntry{"ImperialCity.openRedHeroEntry"};
    // The treasure window with no hero selected.
    Core::Hook<void()> openPrecious{"ImperialCity.openPrecious"};
};

// Fill the tip object with the row (the lord-skill and barracks windows own these tips).
struct UnlockTipPorts {
    Core::Hook<void(Engine::GameObject* tip, const Core::PB::MasterSkillConfig&)> fillLordSkillTip{
        "ImperialCity.fillLordSkillTip"};
    Core::Hook<void(Engine::GameObject* tip, const Core::PB::BarrackTechLevelConfig&)> fillBarrackTechTip{
        "ImperialCity.fillBarrackTechTip"};
};

} // namespace Vek::Module::ImperialCity
