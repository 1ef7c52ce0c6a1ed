#include "guild/war/model/GWResult.h"

#include "guild/war/model/GWModel.h"

namespace Vek::Module::GuildWar {

GWResult GWResult::Of(const GWModel& model) {
    GWResult result;
    const int red = model.redScore, blue = model.blueScore;
    // A tie is decided by the player's own result word, whichever side the player is on.
    const bool ownWonTie = model.winStatus == 0;
    const bool sideZeroWins = blue > red || (blue == red && (model.side == 0 ? ownWonTie : !ownWonTie));
    result.isRedWin = sideZeroWins;
    if (model.side == 1) {
        result.rewardScore = red / 10 * 10;
        result.win = !sideZeroWins;
        result.redName = model.enemyGuild;
        result.redScore = blue;
        result.blueName = model.myGuild;
        result.blueScore = red;
    } else {
        result.rewardScore = blue / 10 * 10;
        result.win = sideZeroWins;
        result.redName = model.myGuild;
        result.redScore = blue;
        result.blueName = model.enemyGuild;
        result.blueScore = red;
    }
    result.winStatus = result.win ? 0 : 1;
    return result;
}

} // namespace Vek::Module::GuildWar
