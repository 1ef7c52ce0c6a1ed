#pragma once
// The arena's rank lists: the final one (menu 119, with the reward band of the own rank)
// and, as ContestPreRankView, the preliminary one (menu 123, with the score). One tab per team; the
// own team's tab first, whose list is asked for by the version held. The players sit
// in a recycling list.

#include "pvp/arena/ContestService.h"
#include "ui/framework/Window.h"

namespace Vek::Module::NationWar {

class ContestRankView : public Engine::CloneableComponent<ContestRankView, UI::Window> {
public:
    static constexpr int kFinalMenu = 119, kPreliminaryMenu = 123;
    static constexpr std::size_t kRewardCells = 3;
    static constexpr int kOwnRankShown = 100;

    ContestRankView() = default;
    ContestRankView(const ContestRankView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "ContestRankView"; }

    void UpdateView(const PlayerList& players);
    void SelectTab(int team);
    void refreshItems();
    virtual bool preliminary() const { return false; }

protected:
    void Awake() override;

private:
    int _index = -1;
};

class ContestPreRankView : public Engine::CloneableComponent<ContestPreRankView, ContestRankView> {
public:
    std::string_view TypeName() const override { return "ContestPreRankView"; }
    bool preliminary() const override { return true; }
};

} // namespace Vek::Module::NationWar
