/*
 * Redraws the whole tip from the stored holder each time one is set; the close button only
 * deactivates the object.
 */
#include "pvp/nobility/NobilityPlayerTip.h"

#include "engine/scene/GameObject.h"
#include "pvp/arena/LadderViewKit.h"
#include "pvp/heads/PlayerHeroes.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/PlayerWidgets.h"

namespace Vek::Module::NationWar {

namespace LV = LadderView;

void NobilityPlayerTip::Awake() {
    LV::OnClick(
        GetGameObject(), "closeBtn", [this] { OnHide(); }, this, "OnHide");
    MView::Awake();
}

void NobilityPlayerTip::player(std::shared_ptr<CommonUI::CommonPlayer> shown) {
    player_ = std::move(shown);
    UpdateView();
}

// Runs for a null holder too: the labels get empty text, and the hero list and icon are handed the
// null, so no text of the former holder remains.
void NobilityPlayerTip::UpdateView() {
    Engine::GameObject* self = GetGameObject();
    PlayerHeroes::Show(self->FindChild("heroIconList"), player_.get());
    if (auto* icon = self->GetComponentAt<CommonUI::PlayerIcon>("playerIcon")) icon->source(player_);
    LV::SetLabel(self, "nameLabel", player_ ? player_->StepAndName() : "");
    LV::SetLabel(self, "bpLabel",
                 player_ ? LV::Text(kBattlePointText) + std::to_string(player_->battlePoint) : "");
}

// The holder stays stored while the tip is hidden.
void NobilityPlayerTip::OnHide() { GetGameObject()->SetActive(false); }

} // namespace Vek::Module::NationWar
