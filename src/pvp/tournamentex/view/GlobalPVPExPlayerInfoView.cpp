/*
 * Shows one player and works out from the model's stage, round and battle phase which of the quiz,
 * flower and attack controls to offer. SetParameters has to store the player before UpdateView can
 * draw anything. The click handlers check their conditions again and send requests through the
 * service without editing the model themselves; the window redraws when supportListChangeSignal
 * fires.
 */
#include "pvp/tournamentex/view/GlobalPVPExPlayerInfoView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "player/account/UserData.h"
#include "pvp/heads/PlayerHeroes.h"
#include "pvp/tournament/view/TournamentViewPorts.h"
#include "pvp/tournamentex/model/GlobalPVPExService.h"
#include "pvp/tournamentex/model/GlobalPVPExSignal.h"
#include "ui/text/StringUtils.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/PlayerWidgets.h"

#include <algorithm>

namespace Vek::Module::NationWar {

namespace {

bool Listed(const std::vector<std::uint32_t>& ids, std::uint32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Falls back to 0 without user data, which matches no player with a nonzero id.
std::uint32_t OwnId(const GlobalPVPExService& service) {
    return service.userData ? service.userData->Account.playerId : 0;
}

} // namespace

void GlobalPVPExPlayerInfoView::Awake() {
    Engine::UIEventListener::BindClicks(GetGameObject(), this,
                                        {{"CloseButton", [this] { Hide(); }},
                                         {"attackButton", [this] { OnAttackBtnClick(); }},
                                         {"quizButton", [this] { OnQuizBtnClick(); }},
                                         {"flowerButton", [this] { OnFlowerBtnClick(); }}});
    // The subscription lasts from Awake to OnDestroy rather than from show to hide, so the lambda
    // has to cope with no player having been set yet.
    listener_ = Engine::Subscription(&GlobalPVPExSignal::supportListChangeSignal,
                                     GlobalPVPExSignal::supportListChangeSignal.AddListener([this] {
                                         if (player && GlobalPVPExViewService()) UpdateView();
                                     }));
    OnDeferShow.Add([this] { UpdateView(); });
    Window::Awake();
}

void GlobalPVPExPlayerInfoView::OnDestroy() {
    listener_.Remove();
    Window::OnDestroy();
}

void GlobalPVPExPlayerInfoView::SetParameters(UI::Parameters values) {
    Window::SetParameters(values);
    // Empty parameters keep the previous player, while a first value of another type clears him:
    // the pointer form of any_cast returns null instead of throwing. The type must match exactly,
    // so callers have to pass a shared_ptr to a non-const CommonPlayer.
    if (!values || values->empty()) return;
    const auto* given = std::any_cast<std::shared_ptr<CommonUI::CommonPlayer>>(&values->front());
    player = given ? *given : nullptr;
}

void GlobalPVPExPlayerInfoView::UpdateView() {
    const GlobalPVPExService* service = GlobalPVPExViewService();
    if (!player || !service) return;
    Engine::GameObject* self = GetGameObject();
    if (CommonUI::PlayerIcon* icon = CommonUI::PlayerIcon::On(Child(self, "playerIcon")))
        icon->source(player);
    PlayerHeroes::Show(Child(self, "heroIconList"), player.get());
    const std::string server = Coloured("ffe11a", player->serverShortName);
    const std::string name = Coloured("ffe11a", player->name);
    SetLabel(Child(self, "nameLabel"),
             Utils::StringUtils::Format(TournamentText(kNameText), {server, name}).value_or(server + name));
    SetLabel(Child(self, "bpLabel"), TournamentText(kBattlePointText) + std::to_string(player->battlePoint));
    ShowSupport();
    ShowAttack();
}

// Called from UpdateView, which has already checked the service and the player; neither is checked
// again here or in ShowAttack.
void GlobalPVPExPlayerInfoView::ShowSupport() {
    const GlobalPVPExService* service = GlobalPVPExViewService();
    const GlobalPVPExModel& model = service->model;
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* quiz = Child(self, "quizButton");
    Engine::GameObject* quized = Child(self, "quizedIcon");
    Engine::GameObject* flower = Child(self, "flowerButton");
    Engine::GameObject* flowerHint = Child(self, "flowerHintLabel");
    // Support goes only to players of a sub-group that belongs to the current round; for any other
    // sub-group all four parts are hidden.
    if (model.round != GlobalPVPExModel::RoundOfSubGroup(model.currentSubGroupId)) {
        for (Engine::GameObject* part : {quiz, quized, flower, flowerHint}) SetShown(part, false);
        return;
    }
    // The quizedIcon depends on the bet alone, so it stays visible after betting has closed.
    const bool betOn = Listed(model.myQuizPlayerIds, player->playerId);
    SetShown(quized, betOn);
    // Bets close with the battle phase, and in the final after its first round.
    const bool betsOpen =
        !model.isBattleStatus && !(model.stage == GlobalPVPExModel::STAGE2 && model.round >= 2);
    SetShown(quiz, !betOn && betsOpen);
    // A player who already has a flower from this user gets neither button nor hint, and during
    // the battle phase nobody does.
    if (Listed(model.myFlowerPlayerIds, player->playerId) || model.isBattleStatus) {
        SetShown(flower, false);
        SetShown(flowerHint, false);
        return;
    }
    // The limit counts flowers to all players together: with a limit of 3 and three given, the
    // hint replaces the button for everyone else.
    const bool flowersLeft = static_cast<int>(model.myFlowerPlayerIds.size()) < service->FlowerMaxCount();
    SetShown(flower, flowersLeft);
    SetShown(flowerHint, !flowersLeft);
    if (!flowersLeft) SetLabel(flowerHint, TournamentText(kFlowerLimitText));
}

void GlobalPVPExPlayerInfoView::ShowAttack() {
    const GlobalPVPExService* service = GlobalPVPExViewService();
    const GlobalPVPExModel& model = service->model;
    Engine::GameObject* self = GetGameObject();
    // Both ids have to match, because the same sub-group number can occur in another main group.
    const bool own =
        model.myMainGroupId == model.currentMainGroupId && model.mySubGroupId == model.currentSubGroupId;
    const bool attacks = model.stage == GlobalPVPExModel::STAGE1 && model.isBattleStatus && own &&
                         player->playerId != OwnId(*service);
    // A params3 of 0 means that this player cannot be attacked; the hint then takes the place of
    // the button.
    const bool refused = attacks && player->params3 == 0;
    SetShown(Child(self, "attackButton"), attacks && !refused);
    Engine::GameObject* hint = Child(self, "attackHintLabel");
    SetShown(hint, refused);
    if (refused) SetLabel(hint, TournamentText(kNotAttackableText));
}

void GlobalPVPExPlayerInfoView::OnAttackBtnClick() {
    // A click that the guard turns down does nothing at all and leaves the window open.
    if (!clickGuard_.Passes()) return;
    GlobalPVPExService* service = GlobalPVPExViewService();
    // The phase, the cooldown or the player's state may have changed since the button was drawn,
    // so they are tested again. The window closes whether or not an attack was sent.
    if (service && player && player->params3 != 0 && service->model.currentBattleCD == 0 &&
        service->model.isBattleStatus)
        service->SendGlobalPVPExAttack(player->playerId);
    Hide();
}

void GlobalPVPExPlayerInfoView::OnQuizBtnClick() {
    GlobalPVPExService* service = GlobalPVPExViewService();
    if (!service || !player) return;
    // The quiz limit depends on the stage. Reaching it brings a message and keeps the window open.
    if (static_cast<int>(service->model.myQuizPlayerIds.size()) >=
        service->QuizMaxCount(service->model.stage))
        return GlobalPVPExSysmsg(kQuizLimitMessage);
    service->SendGlobalPVPExAddSupport(player->playerId, GlobalPVPExModel::SUPPORT_TYPE_QUIZ);
}

void GlobalPVPExPlayerInfoView::OnFlowerBtnClick() {
    GlobalPVPExService* service = GlobalPVPExViewService();
    if (!service || !player) return;
    if (static_cast<int>(service->model.myFlowerPlayerIds.size()) >= service->FlowerMaxCount()) return;
    const int price = service->FlowerGoldCount();
    const std::int64_t gold =
        service->userData ? static_cast<std::int64_t>(service->userData->Account.gold) : 0;
    // With a price of 50, 49 gold ends in the message and 50 goes on to the confirmation. Missing
    // user data counts as 0 gold.
    if (gold < price) return GlobalPVPExSysmsg(kNoGoldMessage);
    const TournamentViewPorts& ports = TournamentViewPorts::Current();
    if (!ports.confirm) return;
    // The answer may come after this window or its player is gone, so the callback captures no
    // this, holds the player weakly and looks the service up afresh. If either is missing by then,
    // nothing is sent.
    const std::weak_ptr<CommonUI::CommonPlayer> target = player;
    ports.confirm(kFlowerConfirmMessage, {std::to_string(price)}, [target] {
        GlobalPVPExService* known = GlobalPVPExViewService();
        if (const auto chosen = target.lock(); known && chosen)
            known->SendGlobalPVPExAddSupport(chosen->playerId, GlobalPVPExModel::SUPPORT_TYPE_FLOWER);
    });
}

} // namespace Vek::Module::NationWar
