#pragma once
// The nobility's report rows as a recycling list (LadderList): each row adds the
// opponent's flag and level and the rank the fight was about to the shared report row,
// names the opponent without his grade, and shares with the nobility's message.

#include "pvp/arena/LadderList.h"
#include "pvp/arena/LadderReplayCell.h"

namespace Vek::Module::NationWar {

class NobilityReplayCell : public Engine::CloneableComponent<NobilityReplayCell, LadderReplayCell> {
public:
    NobilityReplayCell() = default;
    NobilityReplayCell(const NobilityReplayCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "NobilityReplayCell"; }

protected:
    std::int32_t ShareMessage() const override;
    void DrawLine(const Battle::CommonReplayVO& report) override;
    // The plain name: the rank the fight was about has a label of its own.
    std::string NameOf(CommonUI::CommonPlayer& player) const override;
};

class NReplayCP
    : public Engine::CloneableComponent<NReplayCP,
                                        Widgets::CommonProxyListCell<NobilityReplayCell, ReportRecord>> {};

class NobilityReplayList
    : public Engine::CloneableComponent<NobilityReplayList,
                                        LadderList<NReplayCP, NobilityReplayCell, ReportRecord>> {
public:
    std::string_view TypeName() const override { return "NobilityReplayList"; }
};

} // namespace Vek::Module::NationWar
