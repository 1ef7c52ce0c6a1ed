#pragma once
// The horse racing's state as the server reports it: the phase and its seconds left,
// the race (horses, events, speeds, finishing order), the bets, the red point, and the
// phase's windows.

#include "activities/shop/race/RacePorts.h"
#include "activities/shop/race/RaceWords.h"
#include "engine/inject/Signal.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace Vek::Module::HorseRacing {

class HRModel {
public:
    static constexpr int kRaceMenu = 330, kTipMenu = 331, kBetRankMenu = 332, kStartMenu = 333,
                         kRankMenu = 334;

    explicit HRModel(RacePorts& ports) : ports_(ports) {}

    int status = -1;
    std::uint32_t lave_time = 0;
    std::map<int, HorseRaceVO> horseDic;
    std::vector<int> rankList;
    std::vector<HRBetVO> betVOs, myBetVos;
    int openBetType = -1;
    bool isReplay = false;
    std::optional<HorseRaceVO> curRaceVO;
    bool redPoint = false;
    // The unlock flag of isShow: menu 330 passes the window manager's test.
    bool showFlag = false;
    // The race clock in whole seconds, driven by the race window.
    int upSec = 0;
    // The lanes of the horses arrived on screen, in their order of arrival.
    std::vector<int> endIdList;

    Engine::Signal<> redPointSignal;
    Engine::Signal<int> betAct, endRace, statusAct, betInfoAct;
    Engine::Signal<std::uint32_t> onSecond;

    bool isShow() const { return status >= 1 && showFlag; }
    int MyBetCount() const { return static_cast<int>(myBetVos.size()); }
    bool HasBetOn(int road) const;
    // The record of a lane in one of the bet lists, or null.
    static HRBetVO* BetOn(std::vector<HRBetVO>& list, int road);

    void CheckModule();
    void OnFromRankClose();
    void OnFormRaceClose();
    void OnExit();
    // One per-second step: counts the phase down; false when the step was longer than the
    // time left (the time is then 0 and the caller ends its subscription).
    bool onTimeDown(std::uint32_t delta);

private:
    RacePorts& ports_;
};

} // namespace Vek::Module::HorseRacing
