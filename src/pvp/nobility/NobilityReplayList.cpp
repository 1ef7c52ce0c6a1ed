/*
 * Supplies the parts of a report row that differ for the nobility, as overrides of the shared
 * ladder row. Flag and position text come from static helpers of NobilityReplayView, so the rules
 * for them stay in one place.
 */
#include "pvp/nobility/NobilityReplayList.h"

#include "pvp/arena/LadderViewKit.h"
#include "pvp/nobility/NobilityReplayView.h"
#include "pvp/nobility/NobilityViewPorts.h"
#include "widgets/icons/CommonPlayer.h"

namespace Vek::Module::NationWar {

namespace LV = LadderView;

std::int32_t NobilityReplayCell::ShareMessage() const { return NobilityReplayView::kShareMessage; }

std::string NobilityReplayCell::NameOf(CommonUI::CommonPlayer& player) const { return player.name; }

// The report must carry a player, since flag and level are read from it unchecked.
void NobilityReplayCell::DrawLine(const Battle::CommonReplayVO& report) {
    Engine::GameObject* row = GetGameObject();
    LV::SetSprite(row, "flag", NobilityReplayView::FlagOf(report.player->faction));
    LV::SetLabel(row, "levelLabel", std::to_string(report.player->level));
    if (const NobilityModel* model = NobilityViewPorts::Current().model)
        LV::SetLabel(row, "positionLabel", NobilityReplayView::PositionOf(report, *model));
}

} // namespace Vek::Module::NationWar
