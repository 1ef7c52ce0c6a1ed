#pragma once
// The head icons the trial's join and formation windows choose from: a recycling list
// with one light proxy per record, whose icon is copied from the list's hidden "head"
// child only when the proxy first comes into view. The icons scroll sideways in the
// list's own clipping panel, and a proxy is named for its hero (and, for a teammate's
// copy, its place in the team) so a player's path can find it.

#include "heroes/formationview/FormHeroInfo.h"
#include "heroes/formationview/FormationHeadIcon.h"
#include "widgets/controls/ProxyList.h"

#include <functional>
#include <vector>

namespace Vek::Module::Guild {

class RetrialHeroProxy
    : public Engine::CloneableComponent<
          RetrialHeroProxy,
          Widgets::ProxyListCell<UIFormation::FormationHeadIcon, UIFormation::FormHeroPtr>> {
public:
    std::string_view TypeName() const override { return "RetrialHeroProxy"; }

    // Where a tap on this proxy's icon goes; the list sets it.
    std::function<void(const UIFormation::FormHeroPtr&)> OnTap;

protected:
    void setVisIbleTrue() override;
};

class RetrialHeroList
    : public Engine::CloneableComponent<
          RetrialHeroList,
          Widgets::ProxyList<RetrialHeroProxy, UIFormation::FormationHeadIcon, UIFormation::FormHeroPtr>> {
public:
    std::string_view TypeName() const override { return "RetrialHeroList"; }

    // Shows the records at once (the list sets itself up first when it has not yet).
    void Show(std::vector<UIFormation::FormHeroPtr> records);
    // The icons made so far, in list order.
    std::vector<UIFormation::FormationHeadIcon*> Icons() const;

protected:
    void Configure() override;
    void UpdateCells() override;
};

} // namespace Vek::Module::Guild
