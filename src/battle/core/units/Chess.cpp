/*
 * Ties a piece's cell to its board and unit: matching answers false without a board, and moving
 * the piece wakes sleeping AIs.
 */
#include "battle/core/units/Chess.h"

#include "battle/core/units/UnitAI.h"

namespace Vek::Module::Battle {

void Chess::NotifyChange() {
    if (unitAI_ != nullptr && unitAI_->state() == UnitState::IDLE) unitAI_->Search();
}

bool Chess::MatchRay(const BoardRay& ray) const { return board != nullptr && board->MatchRay(coord(), ray); }

bool Chess::MatchAOE(const AOEData& aoe, const BoardTransform* boardTransform) const {
    return board != nullptr && board->MatchAOE(coord(), aoe, boardTransform);
}

void Chess::coord(const BoardCoord& value) {
    // The new cell is stored before anyone is woken, so that reach is judged from it.
    transform.coord = value;
    Board::PieceChanged();
    if (unitAI_ != nullptr)
        BaseAI::WakeSleepersWatching(*unitAI_);
    else
        BaseAI::WakeSleepers();
}

void Chess::Destroy() {
    if (board != nullptr) board->DestroyChess(this);
}

} // namespace Vek::Module::Battle
