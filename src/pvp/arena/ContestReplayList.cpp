/*
 * Gives the shared report row the two things that differ for the arena, its share message id and
 * its description line, through virtual overrides.
 */
#include "pvp/arena/ContestReplayList.h"

#include "pvp/arena/ContestReplayView.h"
#include "pvp/arena/LadderViewKit.h"

namespace Vek::Module::NationWar {

std::int32_t ContestReplayCell::ShareMessage() const { return ContestReplayView::kShareMessage; }

void ContestReplayCell::DrawLine(const Battle::CommonReplayVO& report) {
    LadderView::SetLabel(GetGameObject(), "describe",
                         Battle::CommonReplayVO::GetContestReplayDescribe(report));
}

} // namespace Vek::Module::NationWar
