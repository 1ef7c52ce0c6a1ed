#pragma once
// The features of other subsystems that the home city's views reach: the ones its options
// start and the tips of the upgrade panel's unlock cells. Each answers its neutral default
// until the wiring of its subsystem replaces it.

#include "core/PortDefault.h"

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
    std::function<void()> openContest = Core::DefaultPort<void()>("ImperialCity.openContest");
    std::function<void()> openSuccor = Core::DefaultPort<void()>("ImperialCity.openSuccor");
    // The siege window, which opens only while the siege's time state allows it.
    std::function<void()> openSiege = Core::DefaultPort<void()>("ImperialCity.openSiege");
    // Seconds until the cross-server tournament opens; 0 once it is open.
    std::function<std::int64_t()> tournamentLeftOpenTime =
        Core::DefaultPort<std::int64_t()>("ImperialCity.tournamentLeftOpenTime");
    std::function<bool()> extendedTournamentOpen =
        Core::DefaultPort<bool()>("ImperialCity.extendedTournamentOpen");
    std::function<void()> openRedHeroEntry = Core::DefaultPort<void()>("ImperialCity.openRedHeroEntry");
    // Asks the server for the tower state; the tower opens its window on the reply.
    std::function<void()> sendTowerLevelInfo = Core::DefaultPort<void()>("ImperialCity.sendTowerLevelInfo");
    // The treasure window with no hero selected.
    std::function<void()> openPrecious = Core::DefaultPort<void()>("ImperialCity.openPrecious");
};

// Fill the tip object with the row (the lord-skill and barracks windows own these tips).
struct UnlockTipPorts {
    std::function<void(Engine::GameObject* tip, const Core::PB::MasterSkillConfig&)> fillLordSkillTip =
        Core::DefaultPort<void(Engine::GameObject*, const Core::PB::MasterSkillConfig&)>(
            "ImperialCity.fillLordSkillTip");
    std::function<void(Engine::GameObject* tip, const Core::PB::BarrackTechLevelConfig&)> fillBarrackTechTip =
        Core::DefaultPort<void(Engine::GameObject*, const Core::PB::BarrackTechLevelConfig&)>(
            "ImperialCity.fillBarrackTechTip");
};

} // namespace Vek::Module::ImperialCity
