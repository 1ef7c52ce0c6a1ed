#pragma once
// The war's result as the result window shows it: who won, the player's score tier and
// result, and which guild and score stand on the red and on the blue side. The model
// keeps the side-0 guild's points in blueScore and the side-1 guild's in redScore;
// equal points go to the side winStatus names for the player's guild.

#include <string>

namespace Vek::Module::GuildWar {

class GWModel;

struct GWResult {
    bool isRedWin = false;
    bool win = false;
    int rewardScore = 0;
    // 0 won, 1 lost: the result reward row is 2000 + winStatus.
    int winStatus = 0;
    std::string redName, blueName;
    int redScore = 0, blueScore = 0;

    int ScoreRow() const { return 1000 + rewardScore; }
    int ResultRow() const { return 2000 + winStatus; }

    static GWResult Of(const GWModel& model);
    // What the player's side sees of the result once `isRedWin` is known.
    void setTwofoldData(const GWModel& model);
};

} // namespace Vek::Module::GuildWar
