#pragma once
// The trial hall's list of teams: a recycling list over the teams, one light proxy per
// team whose row is made from the list's hidden "row" child only when it first comes
// into view. It scrolls in the clipping panel around it (`mScrollView`), and a proxy
// showing team k is named "Team<k>".

#include "guild/view/RetrialTeamItem.h"
#include "widgets/controls/ProxyList.h"

#include <memory>

namespace Vek::Engine {
class UIScrollView;
}

namespace Vek::Module::Guild {

class RetrialGroupData;

class RetrialTeamItemProxy
    : public Engine::CloneableComponent<
          RetrialTeamItemProxy, Widgets::ProxyListCell<RetrialTeamItem, std::shared_ptr<RetrialGroupData>>> {
public:
    std::string_view TypeName() const override { return "RetrialTeamItemProxy"; }
};

class RetrialTeamList
    : public Engine::CloneableComponent<
          RetrialTeamList,
          Widgets::ProxyList<RetrialTeamItemProxy, RetrialTeamItem, std::shared_ptr<RetrialGroupData>>> {
public:
    std::string_view TypeName() const override { return "RetrialTeamList"; }

    Engine::UIScrollView* mScrollView = nullptr;

    // Shows the teams at once (the list sets itself up first when it has not yet).
    void Show(std::vector<std::shared_ptr<RetrialGroupData>> teams);
    // The rows made so far, in list order.
    std::vector<RetrialTeamItem*> Rows() const;

protected:
    void Configure() override;
    void UpdateCells() override;
};

} // namespace Vek::Module::Guild
