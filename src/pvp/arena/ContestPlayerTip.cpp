/*
 * Fills the tip for one opponent and carries out the attack button. Setting the opponent redraws
 * the fields; a press asks ContestAttack for a decision and then shows a message, sends the
 * challenge, or first asks the player to confirm a purchase. The work after the confirmation runs
 * later, so it uses values captured at the press.
 */
#include "pvp/arena/ContestPlayerTip.h"

#include "engine/scene/GameObject.h"
#include "player/account/UserData.h"
#include "pvp/arena/ContestAttack.h"
#include "pvp/arena/ContestService.h"
#include "pvp/arena/ContestView.h"
#include "pvp/arena/LadderViewKit.h"
#include "pvp/heads/PlayerHeroes.h"
#include "ui/text/StringUtils.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/PlayerWidgets.h"

namespace Vek::Module::NationWar {

namespace LV = LadderView;

void ContestPlayerTip::Awake() {
    Engine::GameObject* self = GetGameObject();
    LV::OnClick(
        self, "attackButton", [this] { OnAttackButtonClick(); }, this, "OnAttackButtonClick");
    LV::OnClick(
        self, "closeBtn", [this] { OnHide(); }, this, "OnHide");
    MView::Awake();
}

void ContestPlayerTip::player(std::shared_ptr<CommonUI::CommonPlayer> shown) {
    player_ = std::move(shown);
    UpdateView();
}

void ContestPlayerTip::UpdateView() {
    Engine::GameObject* self = GetGameObject();
    ContestService* service = ContestService::instance;
    // The heroes and the portrait take the record before the early return below, so they are
    // updated for a missing opponent too.
    PlayerHeroes::Show(self->FindChild("heroIconList"), player_.get());
    if (auto* icon = self->GetComponentAt<CommonUI::PlayerIcon>("playerIcon")) icon->source(player_);
    if (!player_ || !service) {
        for (const char* label : {"nameLabel", "bpLabel", "infoLabel"}) LV::SetLabel(self, label, "");
        LV::SetShown(self, "attackButton", false);
        return;
    }
    LV::SetLabel(self, "nameLabel", player_->StepAndName());
    LV::SetLabel(self, "bpLabel",
                 LV::Text(kBattlePointText) +
                     Utils::StringUtils::NumToString(static_cast<std::int64_t>(player_->battlePoint)));
    const std::uint32_t own = service->userData ? service->userData->Account.playerId : 0;
    // The attack button is hidden on the player's own entry; without user data the own id counts
    // as 0.
    LV::SetShown(self, "attackButton", player_->playerId != own);
    // State 1 is the preliminary, the only state in which params2 is shown; in the others the
    // label is emptied so that no old value stays.
    LV::SetLabel(self, "infoLabel",
                 service->model().state() == 1 ? LV::Text(kInfoText) + std::to_string(player_->params2) : "");
}

void ContestPlayerTip::OnHide() { GetGameObject()->SetActive(false); }

void ContestPlayerTip::OnAttackButtonClick() {
    ContestService* service = ContestService::instance;
    if (!service || !player_) return;
    const ContestAttack attack = ContestAttack::Decide(service->model(), *player_);
    // The id is copied because the tip may show another opponent by the time the purchase is
    // confirmed; the challenge still goes to the one the decision was made for.
    const std::uint32_t target = player_->playerId;
    // The reply may come after the arena window is gone.
    const Engine::Ref<ContestPlayerTip> tip = this;
    const auto done = [tip] {
        if (tip) tip->refresh();
    };
    switch (attack.step) {
        case ContestAttack::Step::Refuse:
            if (service->ports.showSysmsg) service->ports.showSysmsg(attack.sysmsg);
            return;
        case ContestAttack::Step::Challenge:
            OnHide();
            service->RequestChallenges(target, done);
            return;
        case ContestAttack::Step::BuyThenChallenge: {
            const int price = service->model().BuyGold();
            // Without a confirmation hook nothing is bought and nothing is sent.
            if (!ContestView::confirm) return;
            ContestView::confirm(attack.sysmsg, std::to_string(price), [service, tip, target, price, done] {
                // Gold is read on confirmation, not when the offer opens, as it may have changed
                // in between. Gold equal to the price is enough, and a missing gold hook counts as
                // 0.
                if ((ContestView::gold ? ContestView::gold() : 0) < price) {
                    if (service->ports.showSysmsg) service->ports.showSysmsg(kNoGold);
                    return;
                }
                if (tip) tip->OnHide();
                // This branch is reached only when no challenge is left, so the purchase has to be
                // requested ahead of the challenge.
                service->RequestBuyCount(nullptr);
                service->RequestChallenges(target, done);
            });
            return;
        }
    }
}

} // namespace Vek::Module::NationWar
