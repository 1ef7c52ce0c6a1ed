#pragma once
// What the newbie guide asks of subsystems it does not own: the scripted guide
// battles and the battle state (battle core), the campaign's progress, the faction
// window's country animation. The client's wiring fills them; an unset port answers
// its neutral default and says so once.

#include "core/Hook.h"

#include <functional>

namespace Vek::Module::NewbieGuide {

struct GuidePorts {
    // Starts the guide battle at that index of the battle data with side A's lord of the
    // player's sex; `exited` runs when it exits, with whether it was cancelled. False
    // when the battle data holds no such battle.
    Core::Hook<bool(int battleDataId, int sex, std::function<void(bool cancelled)> exited)> startGuideBattle{
        "GuidePorts.startGuideBattle"};
    Core::Hook<bool()> isInBattle{"GuidePorts.isInBattle"};
    // The battle world's state has reached Exit_1 (the battle screen is leaving).
    Core::Hook<bool()> battleLeaving{"GuidePorts.battleLeaving"};
    Core::Hook<bool(int levelId)> dungeonLevelPassed{"GuidePorts.dungeonLevelPassed"};
    Core::Hook<bool(int chapterId, int grade)> dungeonChapterPassed{"GuidePorts.dungeonChapterPassed"};
    // The faction window's country animation; `mapTween` runs as it leaves for the home
    // city, and `report` is called with the guide step to report.
    Core::Hook<void(int faction, std::function<void()> mapTween, std::function<void(int step)> report)>
        playCountryAnimation{"GuidePorts.playCountryAnimation"};
    // The open home city's map tween: the first login's zoom-out, which shows the HUD.
    Core::Hook<void()> playMapTween{"GuidePorts.playMapTween"};
    // The analytics calls of a guide's start and finish.
    Core::Hook<void(const std::string& name, const std::string& index)> startLevelAnalytic{
        "GuidePorts.startLevelAnalytic"};
    Core::Hook<void(const std::string& name)> finishLevelAnalytic{"GuidePorts.finishLevelAnalytic"};

    static GuidePorts& Current();
};

} // namespace Vek::Module::NewbieGuide
