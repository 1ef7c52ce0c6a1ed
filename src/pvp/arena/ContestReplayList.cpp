#include "pvp/arena/ContestReplayList.h"

#include "pvp/arena/ContestReplayView.h"
#include "pvp/arena/LadderViewKit.h"

namespace Vek::Module::NationWar {

std::int32_t ContestReplayCell::ShareMessage() const { return ContestReplayView::kShareMessage; }

void ContestReplayCell::DrawLine(const CommonReplayVO& report) {
    LadderView::SetLabel(GetGameObject(), "describe", CommonReplayVO::GetContestReplayDescribe(report));
}

} // namespace Vek::Module::NationWar
