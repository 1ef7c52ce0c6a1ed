#pragma once
// The ranked arena's state on the client: own rank, team, score, counts, cool-down,
// the arena state from the server and the arena type it selects (preliminary 0,
// final 1; -1 until a state arrives), the day's free, limit and price values of both
// types, and the battle reports by side.

#include "battle/core/record/CommonReplayVO.h"
#include "engine/inject/Signal.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Core {
class ConstVars;
}

namespace Vek::Module::NationWar {

class ContestStateChangeSignal : public Engine::Signal<int> {};

class ContestModel {
public:
    static constexpr int kPreliminary = 0, kFinal = 1, kNoType = -1;
    static constexpr int kClosed = 0, kChallengesClosed = 4;
    static constexpr std::size_t kTeams = 3;

    // The team names (texts 105-107), read at first use.
    static const std::array<std::string, kTeams>& TEAM_NAMES();
    // The name of a team, empty outside 0-2.
    static std::string TeamName(int team);

    // Reads constants 150-152 and 157-159 (first integers) and 161.
    void ReadConstants(const Core::ConstVars& consts);

    // Stores the state; 1 to 4 select the type, any other value keeps it. StateChange
    // is dispatched with the type in every case.
    void state(int value);
    int state() const { return state_; }
    int type() const { return type_; }

    int freeBattleNum() const { return type_ == kPreliminary ? freeBattleNum0 : freeBattleNum1; }
    int battleLimit() const { return type_ == kPreliminary ? battleLimit0 : battleLimit1; }
    int BuyGold() const { return type_ == kPreliminary ? buyGolds0 : buyGolds1; }

    ContestStateChangeSignal StateChange;
    int myRank = 0;
    int myTeam = 0;
    int myScore = 0;
    int battleCD = 0;
    int count = 0;
    int buyCount = 0;
    std::uint32_t lastRankVersion = 0;
    int refreshCopper = 0;
    bool hasNewReport = false;
    int freeBattleNum0 = 5, battleLimit0 = 20, buyGolds0 = 0;
    int freeBattleNum1 = 5, battleLimit1 = 20, buyGolds1 = 0;
    std::array<std::vector<std::shared_ptr<Battle::CommonReplayVO>>, 2> ContestReportVOs;

private:
    int state_ = kClosed;
    int type_ = kNoType;
};

} // namespace Vek::Module::NationWar
