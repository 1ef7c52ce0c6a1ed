/*
 * Turns the model's two scores into a winner and then into the player's view of it. Of settles
 * isRedWin first, because setTwofoldData derives win from it.
 */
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
    result.setTwofoldData(model);
    return result;
}

void GWResult::setTwofoldData(const GWModel& model) {
    const int red = model.redScore, blue = model.blueScore;
    if (model.side == 1) {
        rewardScore = red / 10 * 10;
        win = !isRedWin;
        redName = model.EnemyGuildShown();
        blueName = model.myGuild;
    } else {
        // The tier is the score floored to tens: 57 gives 50, so ScoreRow answers 1050.
        rewardScore = blue / 10 * 10;
        win = isRedWin;
        redName = model.myGuild;
        blueName = model.EnemyGuildShown();
    }
    // The scores cross over because the side-0 guild stands on red while the model keeps its
    // points in blueScore.
    redScore = blue;
    blueScore = red;
    winStatus = win ? 0 : 1;
}

} // namespace Vek::Module::GuildWar
