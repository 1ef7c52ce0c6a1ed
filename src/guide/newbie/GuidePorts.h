#pragma once
// What the newbie guide asks of subsystems it does not own: the scripted guide
// battles and the battle state (battle core), the campaign's progress, the faction
// window's country animation. The client's wiring fills them; an unset port answers
// its neutral default and says so once.

#include "core/PortDefault.h"

#include <functional>

namespace Vek::Module::NewbieGuide {

struct GuidePorts {
    // Starts the guide battle at that index of the battle data with side A's lord of the
    // player's sex; `exited` runs when it exits, with whether it was cancelled. False
    // when the battle data holds no such battle.
    std::function<bool(int battleDataId, int sex, std::function<void(bool cancelled)> exited)>
        startGuideBattle =
            Core::DefaultPort<bool(int, int, std::function<void(bool)>)>("GuidePorts.startGuideBattle");
    std::function<bool()> isInBattle = Core::DefaultPort<bool()>("GuidePorts.isInBattle");
    // The battle world's state has reached Exit_1 (the battle screen is leaving).
    std::function<bool()> battleLeaving = Core::DefaultPort<bool()>("GuidePorts.battleLeaving");
    std::function<bool(int levelId)> dungeonLevelPassed =
        Core::DefaultPort<bool(int)>("GuidePorts.dungeonLevelPassed");
    std::function<bool(int chapterId, int grade)> dungeonChapterPassed =
        Core::DefaultPort<bool(int, int)>("GuidePorts.dungeonChapterPassed");
    // The faction window's country animation; `mapTween` runs as it leaves for the home
    // city, and `report` is called with the guide step to report.
    std::function<void(int faction, std::function<void()> mapTween, std::function<void(int step)> report)>
        playCountryAnimation = Core::DefaultPort<void(int, std::function<void()>, std::function<void(int)>)>(
            "GuidePorts.playCountryAnimation");
    // The open home city's map tween: the first login's zoom-out, which shows the HUD.
    std::function<void()> playMapTween = Core::DefaultPort<void()>("GuidePorts.playMapTween");
    // The analytics calls of a guide's start and finish.
    std::function<void(const std::string& name, const std::string& index)> startLevelAnalytic;
    std::function<void(const std::string& name)> finishLevelAnalytic;

    static GuidePorts& Current();
};

} // namespace Vek::Module::NewbieGuide
