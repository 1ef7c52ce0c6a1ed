/*
 * Draws one row of the support ranking from the player and 0-based index its owner sets, plus the
 * ranking type and own bets held in the service's model. It redraws itself on the support list
 * signal from the time it is shown until it is disabled. The owner must set both fields before
 * calling UpdateView.
 */
#include "pvp/tournamentex/view/GlobalPVPExSupportRankCell.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIWidget.h"
#include "pvp/tournament/view/TournamentViewPorts.h"
#include "pvp/tournamentex/model/GlobalPVPExService.h"
#include "pvp/tournamentex/model/GlobalPVPExSignal.h"
#include "pvp/tournamentex/view/GlobalPVPExViewPorts.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/PlayerWidgets.h"

#include <algorithm>

namespace Vek::Module::NationWar {

void GlobalPVPExSupportRankCell::Awake() {
    UI::MView::Awake();
    OnShow.Add([this] {
        listener_ = Engine::Subscription(
            &GlobalPVPExSignal::supportListChangeSignal,
            GlobalPVPExSignal::supportListChangeSignal.AddListener([this] { UpdateView(); }));
        UpdateView();
    });
}

// The callback captures this cell, so it is dropped here and a disabled row is no longer redrawn.
void GlobalPVPExSupportRankCell::OnDisable() {
    listener_.Remove();
    UI::MView::OnDisable();
}

const char* GlobalPVPExSupportRankCell::Background(int idx) {
    switch (idx) {
        case 0:
            return "T_CommonUI_List_ItemBg2";
        case 1:
            return "T_CommonUI_List_ItemBg1";
        case 2:
            return "T_CommonUI_List_ItemBg3";
        default:
            return "T_CommonUI_List_ItemBg0";
    }
}

std::string GlobalPVPExSupportRankCell::Count(std::uint64_t received) {
    return received > kCountShownUpTo ? std::to_string(kCountShownUpTo) + "+" : std::to_string(received);
}

void GlobalPVPExSupportRankCell::UpdateView() {
    const GlobalPVPExService* service = GlobalPVPExViewService();
    // A cell shown before its owner has given it a player stays as it is instead of failing.
    if (!GPPlayer || !service) return;
    const GlobalPVPExModel& model = service->model;
    Engine::GameObject* self = GetGameObject();
    SetSprite(Child(self, "bg"), Background(Idx));
    // Two labels share the rank number and one is hidden: index 2 shows "3" in numberFont2, index
    // 3 shows "4" in numberFont1.
    const bool podium = Idx >= 0 && Idx <= 2;
    SetShown(Child(self, "numberFont2"), podium);
    SetShown(Child(self, "numberFont1"), !podium);
    SetLabel(Child(self, podium ? "numberFont2" : "numberFont1"), std::to_string(Idx + 1));
    if (CommonUI::PlayerIcon* icon = CommonUI::PlayerIcon::On(Child(self, "playerIcon")))
        icon->source(GPPlayer);
    SetLabel(Child(self, "serverLabel"), ServerLine(GPPlayer->serverShortName));
    Engine::GameObject* flag = Child(self, "countryIcon");
    SetSprite(flag, SmallCountryFlag(GPPlayer->faction));
    if (Engine::GameObject* name = Child(self, "nameLabel")) {
        // The name starts one flag width to the right of the flag's position: a flag at x 40 that
        // is 30 wide puts it at x 70. Its own y and z are kept, and without a flag widget it does
        // not move.
        auto* flagWidget = flag ? flag->GetComponent<Engine::UIWidget>() : nullptr;
        if (flag && flagWidget) {
            const Engine::Vector3 at = name->LocalPosition();
            name->SetLocalPosition(
                {flag->LocalPosition().x + static_cast<float>(flagWidget->width()), at.y, at.z});
        }
        SetLabel(name, GPPlayer->name);
    }
    SetLabel(Child(self, "battleLabel"),
             TournamentText(kBattlePointText) + std::to_string(GPPlayer->battlePoint));
    // The star's sprite tells whether the own player has bet on this one. It is set in either
    // ranking, though the flower ranking hides the star below.
    const bool betOn = std::find(model.myQuizPlayerIds.begin(), model.myQuizPlayerIds.end(),
                                 GPPlayer->playerId) != model.myQuizPlayerIds.end();
    SetSprite(Child(self, "starIcon"), betOn ? "T_CommonUI_Battle_Star5" : "T_CommonUI_Battle_Star4");
    SetLabel(Child(self, "countLabel"), Count(GPPlayer->params2));
    // Any type other than quiz counts as flowers. The same params2 count is shown for both, and
    // just the icon beside it changes.
    const bool flowers = model.supportRankType != GlobalPVPExModel::SUPPORT_TYPE_QUIZ;
    SetShown(Child(self, "starIcon"), !flowers);
    SetShown(Child(self, "flowerIcon"), flowers);
}

} // namespace Vek::Module::NationWar
