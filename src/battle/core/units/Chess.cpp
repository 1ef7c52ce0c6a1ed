#include "battle/core/units/Chess.h"

#include "battle/core/units/UnitAI.h"

namespace Vek::Module::Battle {

void Chess::NotifyChange() {
    if (unitAI != nullptr && unitAI->state() == UnitState::IDLE) unitAI->Search();
}

bool Chess::MatchRay(const BoardRay& ray) const { return board != nullptr && board->MatchRay(coord(), ray); }

bool Chess::MatchAOE(const AOEData& aoe, const BoardTransform* boardTransform) const {
    return board != nullptr && board->MatchAOE(coord(), aoe, boardTransform);
}

void Chess::coord(const BoardCoord& value) {
    transform.coord = value;
    Board::PieceChanged();
    if (unitAI != nullptr)
        BaseAI::WakeSleepersWatching(*unitAI);
    else
        BaseAI::WakeSleepers();
}

void Chess::Destroy() {
    if (board != nullptr) board->DestroyChess(this);
}

} // namespace Vek::Module::Battle
