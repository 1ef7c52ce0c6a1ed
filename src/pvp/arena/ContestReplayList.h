#pragma once
// The arena's report rows as a recycling list (LadderList): each row adds the arena's
// report line to the shared report row and shares with the arena's message.

#include "pvp/arena/LadderList.h"
#include "pvp/arena/LadderReplayCell.h"

namespace Vek::Module::NationWar {

class ContestReplayCell : public Engine::CloneableComponent<ContestReplayCell, LadderReplayCell> {
public:
    ContestReplayCell() = default;
    ContestReplayCell(const ContestReplayCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "ContestReplayCell"; }

protected:
    std::int32_t ShareMessage() const override;
    void DrawLine(const Battle::CommonReplayVO& report) override;
};

class ContestReplayProxyCell
    : public Engine::CloneableComponent<ContestReplayProxyCell,
                                        Widgets::CommonProxyListCell<ContestReplayCell, ReportRecord>> {};

class ContestReplayList
    : public Engine::CloneableComponent<ContestReplayList,
                                        LadderList<ContestReplayProxyCell, ContestReplayCell, ReportRecord>> {
public:
    std::string_view TypeName() const override { return "ContestReplayList"; }
};

} // namespace Vek::Module::NationWar
