/*
 * Runs the final's window and the fighters standing in its places. InitView is the one full
 * redraw: it runs on show, on the stage 3 information signal and on a non-zero battle result, and
 * reads everything from the model held by the tournament service. It hands each player, score and
 * figure to a slot, which draws them and reports clicks. Pressing attack makes the own slot walk
 * its figure to the meeting point, and the battle request goes out only when that walk ends. Two
 * timer hooks refresh the countdown texts between redraws, and they and the signal listeners must
 * be dropped before the window goes.
 */
#include "pvp/tournament/view/GlobalPVPStage3View.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "player/account/UserData.h"
#include "pvp/tournament/model/GlobalPVPService.h"
#include "pvp/tournament/model/GlobalPVPSignal.h"
#include "pvp/tournament/view/TournamentStageRules.h"
#include "pvp/tournament/view/TournamentViewPorts.h"
#include "widgets/controls/ColorEffect.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/UIAvatar.h"

#include <algorithm>

namespace Vek::Module::NationWar {

namespace {

constexpr int kFront = 0, kBack = 1, kStand = 0, kRun = 1;
// Larger faction numbers are clamped to this before they reach the avatar, so a faction of 5 is
// passed on as 2.
constexpr std::uint32_t kMaxFaction = 2;
constexpr float kGraySaturation = 0.f, kGrayContrast = 1.f;

GlobalPVPModel* Model() {
    // The pointer leads into the service's own model, so it is null without a service and should
    // be fetched again in each callback rather than kept.
    GlobalPVPService* service = TournamentService();
    return service ? &service->model : nullptr;
}

void OpenMenu(int menu, std::vector<std::any> parameters = {}) {
    const TournamentViewPorts& ports = TournamentViewPorts::Current();
    if (ports.openMenuWith) ports.openMenuWith(menu, std::move(parameters));
}

// The attack button's colour: normal, or gray while it cools down.
void Colour(Engine::GameObject* attackButton, bool normal) {
    if (!attackButton) return;
    auto* attackBtnEffect = attackButton->GetComponent<Widgets::ColorEffect>();
    // The effect component is added on first use, so the layout does not need to carry one.
    if (!attackBtnEffect) attackBtnEffect = attackButton->AddComponent<Widgets::ColorEffect>();
    if (normal)
        attackBtnEffect->ToNormal(true);
    else
        attackBtnEffect->ToGray(true, kGraySaturation, kGrayContrast);
}

} // namespace

// ---- slot ----

void GlobalPVPStage3Player::UpdateView() {
    // Forgetting the partner here means that a redraw during a walk also cancels the fight:
    // OnTweenComplete sends nothing when it finds -1.
    targetIdx = -1;
    if (!GPPlayer || !GPAvatar) return;
    // A zero hook means not subscribed yet. Without this test each redraw would add another
    // listener, and one click would open the tip several times.
    if (clickHook_ == 0) clickHook_ = GPAvatar->OnAvatarClick.Add([this] { OnAvatarClick(); });
    const GlobalPVPModel* model = Model();
    // Round 0 has no scores to show, so the avatar is given -1 instead of a score of 0.
    const bool scored = model && model->stage3_round != GlobalPVPModel::STAGE3_ROUND0;
    GPAvatar->UpdateInfo(GPPlayer->name, static_cast<std::int32_t>(std::min(GPPlayer->faction, kMaxFaction)),
                         GPPlayer->serverName, scored ? static_cast<float>(Score) : -1.f, false, 0);
    GPAvatar->UpdateView(isBack ? kBack : kFront, static_cast<std::int32_t>(GPPlayer->sex), kStand);
    FlipAvatarSprite(GPAvatar.Get(), flip);
    SetShown(Child(GetGameObject(), "captionIcon"),
             model && GPPlayer->playerId == model->stage3_championPlayerId);
}

void GlobalPVPStage3Player::ClearView() {
    // The champion's icon belongs to the slot, not to the figure, so it is hidden even when no
    // figure is attached.
    SetShown(Child(GetGameObject(), "captionIcon"), false);
    if (!GPAvatar) return;
    // This drops every click listener of the figure, so the hook must return to 0 or the next
    // UpdateView would not subscribe again.
    GPAvatar->OnAvatarClick.Clear();
    clickHook_ = 0;
    if (auto* tween = GPAvatar->GetGameObject()->GetComponent<Engine::TweenPosition>())
        tween->SetEnabled(false);
}

void GlobalPVPStage3Player::BattleTo(Engine::Vector3 meeting, int partner) {
    if (!GPAvatar || !GPPlayer) return;
    // Set before the walk begins, because OnTweenComplete reads it to learn whom to fight.
    targetIdx = partner;
    GPAvatar->UpdateView(isBack ? kBack : kFront, static_cast<std::int32_t>(GPPlayer->sex), kRun);
    // The figure is a child of this slot, so the meeting point has to be turned into an offset
    // from the slot. With the slot at (-200, 50) and the meeting at (0, 50), the figure walks to
    // local (200, 0).
    const Engine::Vector3 at = GetGameObject()->LocalPosition();
    auto* tween = Engine::TweenPosition::Begin(GPAvatar->GetGameObject(), kWalkSeconds,
                                               {meeting.x - at.x, meeting.y - at.y, 0.f});
    tween->method = Engine::Ease::Linear;
    // Assigning the list rather than appending to it keeps one callback per walk, so a second
    // attack does not send the battle twice.
    tween->onFinished = {Engine::EventDelegate([this] { OnTweenComplete(); }, this, "OnTweenComplete")};
}

void GlobalPVPStage3Player::OnTweenComplete() {
    if (GPAvatar)
        if (auto* tween = GPAvatar->GetGameObject()->GetComponent<Engine::TweenPosition>())
            tween->SetEnabled(false);
    GlobalPVPService* service = TournamentService();
    // The request must go out before UpdateView, which sets targetIdx back to -1.
    if (targetIdx != -1 && service) service->SendGlobalPVPBattle(static_cast<std::uint32_t>(targetIdx));
    UpdateView();
}

void GlobalPVPStage3Player::OnAvatarClick() {
    if (GPPlayer) OpenMenu(kTipMenu, {GPPlayer, Idx, false});
}

// ---- window ----

void GlobalPVPStage3View::Awake() {
    Engine::UIEventListener::BindClicks(GetGameObject(), this,
                                        {{"CloseButton", [this] { Hide(); }},
                                         {"attackButton", [this] { OnAttackBtnClick(); }},
                                         {"leftUIObj/registerBtn", [this] { OnRegisterBtnClick(); }},
                                         {"leftUIObj/formationBtn", [this] { OnFormationBtnClick(); }},
                                         {"videoBtn", [this] { OnVideoBtnClick(); }},
                                         {"supportBtn", [this] { OnSupportBtnClick(); }}});
    // Listeners are attached before the first draw, and both are dropped again on hide, so a
    // hidden window does not react to signals.
    OnDeferShow.Add([this] {
        Listen(true);
        InitView();
    });
    OnDeferHide.Add([this] { ClearView(); });
    Window::Awake();
}

void GlobalPVPStage3View::OnDestroy() {
    // The hooks and listeners capture this window, and the signals are static and can outlive it,
    // so they are released before the base class tears it down.
    ClearView();
    Window::OnDestroy();
}

void GlobalPVPStage3View::Listen(bool on) {
    // Old subscriptions go first in either case, so calling Listen(true) twice still leaves one
    // set and InitView runs once per signal.
    for (Engine::Subscription& listener : listeners_) listener.Remove();
    listeners_.clear();
    resultListener_.Remove();
    if (!on) return;
    Engine::Signal<>& info = GlobalPVPSignal::stage3InfoChangeSignal;
    listeners_.emplace_back(&info, info.AddListener([this] { InitView(); }));
    Engine::Signal<std::uint32_t>& result = GlobalPVPSignal::globalPVPBattleResultSignal;
    resultListener_ = Engine::Subscription(
        &result, result.AddListener([this](std::uint32_t value) { OnBattleResult(value); }));
}

void GlobalPVPStage3View::ClearView() {
    openHook_.Stop();
    cdHook_.Stop();
    Listen(false);
}

std::vector<GlobalPVPStage3Player*> GlobalPVPStage3View::Slots(std::uint32_t round) const {
    // The order of the children is the order of the players: entry i takes player i. Children
    // without the slot component are skipped and use up no index. Any round other than 1 gives the
    // round 2 layout.
    std::vector<GlobalPVPStage3Player*> slots;
    if (Engine::GameObject* list = Child(GetGameObject(), round == 1 ? "round1Players" : "round2Players"))
        for (Engine::GameObject* child : list->Children())
            if (auto* slot = child->GetComponent<GlobalPVPStage3Player>()) slots.push_back(slot);
    return slots;
}

const std::vector<CommonUI::MasterUIAvatar*>& GlobalPVPStage3View::Avatars() {
    // The figures are looked up once and cached, because InitView moves them under the slots,
    // where the path avatars/avatarN no longer finds them. The search stops at the first missing
    // number, so the figures must be numbered from 0 without a gap.
    if (avatars_.empty())
        for (int j = 0;; ++j) {
            Engine::GameObject* figure = Child(GetGameObject(), "avatars/avatar" + std::to_string(j));
            if (!figure) break;
            avatars_.push_back(LordAvatarOn(figure));
        }
    return avatars_;
}

void GlobalPVPStage3View::InitView() {
    GlobalPVPModel* model = Model();
    // Nothing is redrawn outside stage 3 or before the entry state has reached its end; the window
    // then keeps what it last showed.
    if (!model || model->currentStage != GlobalPVPModel::STAGE3 ||
        model->IsEnterState != GlobalPVPBattleState::GlobalPVPEnd)
        return;
    // All figures are hidden first, so that those left over from a longer player list do not stay
    // visible.
    for (CommonUI::MasterUIAvatar* avatar : Avatars()) SetShown(avatar->GetGameObject(), false);
    for (GlobalPVPStage3Player* slot : Slots(2)) SetShown(Child(slot->GetGameObject(), "captionIcon"), false);
    // The own place is worked out anew on each redraw, since the player may have dropped out or
    // moved to another index.
    isSelfIn = false;
    selfIdx = targetIdx = -1;
    const std::vector<GlobalPVPStage3Player*> round2 = Slots(2);
    // The number of players and the number of round 2 places decide the layout here, not the round
    // number.
    const std::vector<GlobalPVPStage3Player*> slots =
        TournamentStageRules::UsesRound1Slots(model->stage3_players.size(), round2.size()) ? Slots(1)
                                                                                           : round2;
    const TournamentViewPorts& ports = TournamentViewPorts::Current();
    const auto user = ports.userData ? ports.userData() : nullptr;
    const std::uint32_t ownId = user ? user->Account.playerId : 0;
    const int count = static_cast<int>(model->stage3_players.size());
    const std::vector<CommonUI::MasterUIAvatar*>& avatars = Avatars();
    for (int i = 0; i < count; ++i) {
        const PlayerPtr& player = model->stage3_players[static_cast<std::size_t>(i)];
        // This runs before the check for a free place below, so the own index and partner are
        // known even if the player's figure cannot be drawn.
        if (player && player->playerId == ownId) {
            isSelfIn = true;
            selfIdx = i;
            targetIdx = TournamentStageRules::Stage3Partner(i, count);
        }
        const auto at = static_cast<std::size_t>(i);
        // Players beyond the available slots or figures are left undrawn instead of reading past
        // either list.
        if (at >= slots.size() || at >= avatars.size()) continue;
        Engine::GameObject* figure = avatars[at]->GetGameObject();
        // Resetting position, rotation and scale after the change of parent centres the figure in
        // its slot. It also brings back a figure that an earlier attack had walked away.
        figure->SetParent(slots[at]->GetGameObject());
        figure->SetLocalPosition({0.f, 0.f, 0.f});
        figure->SetLocalEulerAngles({0.f, 0.f, 0.f});
        figure->SetLocalScale({1.f, 1.f, 1.f});
        SetShown(Child(figure, "effect"), false);
        SetShown(figure, true);
        GlobalPVPStage3Player* slot = slots[at];
        // ClearView has to come before GPAvatar is replaced, as it releases the listener and stops
        // the tween on the figure the slot held until now.
        slot->ClearView();
        slot->Idx = i;
        // The scores are a separate list that may be shorter than the player list; a missing entry
        // counts as 0.
        slot->Score = at < model->stage3_scores.size() ? model->stage3_scores[at] : 0;
        slot->GPAvatar = avatars[at];
        slot->GPPlayer = player;
        slot->UpdateView();
    }

    openHook_.Stop();
    Engine::GameObject* self = GetGameObject();
    const auto& names = GlobalPVPModel::STAGE3_GROUP_NAME();
    const auto name = [&names](std::size_t entry) {
        return entry < names.size() ? names[entry] : std::string();
    };
    // Rounds 0 and 1 share the first group name, while rounds 2 and 3 use the second. Only round 3
    // shows the champion text in place of a countdown.
    switch (model->stage3_round) {
        case 0:
        case 1:
        case 2:
            SetLabel(Child(self, "infoSprite/roundLabel"), name(model->stage3_round == 2 ? 1 : 0));
            SetLabel(Child(self, "infoSprite/startLabel"), "");
            // The hook starts before the direct call, because that call stops it when no time is
            // left. The other way round, a finished countdown would keep ticking.
            openHook_.Start([this] { OnOpenTimeLabelChange(); });
            OnOpenTimeLabelChange();
            break;
        case 3:
            SetLabel(Child(self, "infoSprite/roundLabel"), name(1));
            SetLabel(Child(self, "infoSprite/startLabel"), Coloured("ffe11a", TournamentText(kChampionText)));
            break;
        default:
            break;
    }
    ShowAttack(*model);
    SetShown(Child(self, "videoBtn/videoRedIcon"), model->stage3_isHaveNewReport);
    for (const TournamentStageRules::Popup& popup : TournamentStageRules::TakeStage3Popups(*model))
        OpenMenu(kResultMenu, {popup.kind, popup.champion});
    if (ports.notchedScreen && ports.notchedScreen()) {
        if (Engine::GameObject* left = Child(self, "leftUIObj"))
            if (auto* widget = left->GetComponent<Engine::UIWidget>())
                widget->leftAnchor.absolute = static_cast<int>(kNotchAnchor);
        if (Engine::GameObject* bg = Child(self, "leftUIbg")) {
            // The x position is set to a fixed value, not shifted, so repeated redraws do not push
            // the background further each time.
            const Engine::Vector3 at = bg->LocalPosition();
            bg->SetLocalPosition({kNotchBgX, at.y, at.z});
        }
    }
}

void GlobalPVPStage3View::ShowAttack(const GlobalPVPModel& model) {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* attack = Child(self, "attackButton");
    Engine::GameObject* time = Child(self, "timeSprite");
    SetLabel(Child(time, "timeLabel"), "");
    // A redraw may find the cool-down already over, so the old timer is stopped first and started
    // again only when it is needed.
    cdHook_.Stop();
    // Register and formation stay available to a finalist through round 2, whereas the attack
    // button also needs an attack left. In round 2 with one attack left and 30 seconds of
    // cool-down, all three are shown and the attack button is gray.
    const bool playing = model.stage3_round <= GlobalPVPModel::STAGE3_ROUND2 && isSelfIn;
    SetShown(Child(self, "leftUIObj/registerBtn"), playing);
    SetShown(Child(self, "leftUIObj/formationBtn"), playing);
    const bool attacks = playing && model.stage3_leftAttackCount > 0;
    SetShown(attack, attacks);
    SetShown(time, false);
    if (!attacks) return;
    const bool coolingDown = model.stage3_nextAttackTime > 0;
    Colour(attack, !coolingDown);
    if (coolingDown) {
        cdHook_.Start([this] { OnCDTimeLableChange(); });
        OnCDTimeLableChange();
    }
}

void GlobalPVPStage3View::OnOpenTimeLabelChange() {
    const GlobalPVPModel* model = Model();
    if (!model || model->currentStage != GlobalPVPModel::STAGE3) {
        openHook_.Stop();
        return;
    }
    static constexpr long long kRoundTexts[] = {kRound0Text, kRound1Text, kRound2Text};
    // There are texts for rounds 0 to 2 only; in later rounds the label is left alone, so the
    // champion text stays.
    if (model->stage3_round < std::size(kRoundTexts))
        SetLabel(Child(GetGameObject(), "infoSprite/startLabel"),
                 Coloured("ffe11a", TournamentText(kRoundTexts[model->stage3_round])) +
                     Coloured("11d311", TournamentStageRules::Clock(model->stage3_leftOpenTime)));
    // Tested after drawing, so the label shows the zero time before the updates end.
    if (model->stage3_leftOpenTime == 0) openHook_.Stop();
}

void GlobalPVPStage3View::OnCDTimeLableChange() {
    const GlobalPVPModel* model = Model();
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* time = Child(self, "timeSprite");
    // The end of the cool-down is handled here without a full redraw: the timer stops, the button
    // regains its colour and the countdown disappears.
    if (!model || model->stage3_nextAttackTime == 0) {
        cdHook_.Stop();
        Colour(Child(self, "attackButton"), true);
        SetShown(time, false);
        return;
    }
    SetShown(time, true);
    SetLabel(Child(time, "timeLabel"),
             Coloured("d7bd70", TournamentText(kCoolDownText)) +
                 Coloured("11d311", TournamentStageRules::MinutesSeconds(model->stage3_nextAttackTime)));
}

void GlobalPVPStage3View::OnBattleResult(std::uint32_t result) {
    // A non-zero result redraws everything, which also returns the walked figure to its slot. A
    // result of 0 changes nothing here.
    if (result != 0) InitView();
}

void GlobalPVPStage3View::OnAttackBtnClick() {
    const double now = TournamentNow();
    // The guard lasts as long as the walk, so one walk cannot be started over another. After a
    // click at 10.0, one at 11.0 is ignored and does not move the stored time, so one at 11.3
    // passes. The time is stored before the checks below, so a refused attack starts the guard
    // too.
    if (lastBtnClickTime && now - *lastBtnClickTime < kAttackGuardSeconds) return;
    lastBtnClickTime = now;
    const GlobalPVPModel* model = Model();
    if (!model || model->IsEnterState == GlobalPVPBattleState::GlobalPVPStar) return;
    // The gray button still takes clicks, so the cool-down and the remaining attacks are checked
    // again here and answered with a message.
    if (model->stage3_nextAttackTime > 0 || model->stage3_leftAttackCount == 0) {
        TournamentSysmsg(kNoAttackMessage);
        return;
    }
    // A targetIdx of -1 is a finalist without a partner.
    if (!isSelfIn || selfIdx == -1 || targetIdx == -1 || selfIdx == targetIdx) return;
    const std::uint32_t round = model->stage3_round;
    // The button can already be visible in round 0, but a fight starts only in rounds 1 and 2.
    if (round != GlobalPVPModel::STAGE3_ROUND1 && round != GlobalPVPModel::STAGE3_ROUND2) return;
    const std::vector<GlobalPVPStage3Player*> slots = Slots(round);
    const auto own = static_cast<std::size_t>(selfIdx), partner = static_cast<std::size_t>(targetIdx);
    if (own >= slots.size() || partner >= slots.size()) return;
    const Engine::Vector3 a = slots[own]->GetGameObject()->LocalPosition();
    const Engine::Vector3 b = slots[partner]->GetGameObject()->LocalPosition();
    // The meeting point is the middle between the two slots: places at (-200, 50) and (200, 50)
    // meet at (0, 50). Only the own figure walks; the partner stays in place.
    slots[own]->BattleTo({(a.x + b.x) / 2.f, (a.y + b.y) / 2.f, 0.f}, targetIdx);
}

void GlobalPVPStage3View::OnRegisterBtnClick() { OpenMenu(kRegisterMenu, {1}); }

void GlobalPVPStage3View::OnFormationBtnClick() { OpenMenu(kFormationMenu); }

void GlobalPVPStage3View::OnVideoBtnClick() {
    GlobalPVPService* service = TournamentService();
    if (!service) return;
    // The flag is cleared as soon as the reports are requested; the red icon itself follows at the
    // next InitView.
    service->model.stage3_isHaveNewReport = false;
    service->SendStage3Report();
}

void GlobalPVPStage3View::OnSupportBtnClick() {
    if (GlobalPVPService* service = TournamentService()) service->SendGlobalPVPSupportRank();
}

} // namespace Vek::Module::NationWar
