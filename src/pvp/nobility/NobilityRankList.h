#pragma once
// The nobility ranking's rows as a recycling list (LadderList). A row shows the player's
// flag, rank title (text, or a sprite for the top ranks), crown, background, name and
// battle points.

#include "pvp/arena/LadderList.h"
#include "ui/framework/MView.h"

#include <memory>

namespace Vek::Module::CommonUI {
class CommonPlayer;
}

namespace Vek::Module::NationWar {

using NobilityRankRecord = std::shared_ptr<CommonUI::CommonPlayer>;

class NobilityRankCell : public Engine::CloneableComponent<NobilityRankCell, UI::MView> {
public:
    std::string_view TypeName() const override { return "NobilityRankCell"; }

    // Redraws when the record is another than the one shown.
    void source(const NobilityRankRecord& player);
    const NobilityRankRecord& source() const { return player_; }
    // The lord of the player shown.
    std::uint32_t lord = 0;

private:
    void UpdateView();
    void ShowNoPlayer();

    NobilityRankRecord player_;
};

class NRankCP
    : public Engine::CloneableComponent<NRankCP,
                                        Widgets::CommonProxyListCell<NobilityRankCell, NobilityRankRecord>> {
};

class NobilityRankList
    : public Engine::CloneableComponent<NobilityRankList,
                                        LadderList<NRankCP, NobilityRankCell, NobilityRankRecord>> {
public:
    std::string_view TypeName() const override { return "NobilityRankList"; }
};

} // namespace Vek::Module::NationWar
