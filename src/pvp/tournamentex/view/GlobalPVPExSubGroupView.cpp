/*
 * Fills the sub-group window from the service's model and turns its buttons into requests to the
 * server. Showing the window subscribes to the sub-group change signal and runs InitView, and a
 * later signal runs InitView again. InitView seats the lords in the layout's slots, then calls
 * ShowTexts and ShowButtons, which rely on its check that a service exists. While a battle
 * cool-down runs, a second hook on the time manager's tick redraws the clock until the model's
 * value reaches 0. Hiding the window drops both hooks.
 */
#include "pvp/tournamentex/view/GlobalPVPExSubGroupView.h"

#include "core/TimeManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "player/account/UserData.h"
#include "pvp/tournament/view/TournamentAvatars.h"
#include "pvp/tournament/view/TournamentViewPorts.h"
#include "pvp/tournamentex/model/GlobalPVPExService.h"
#include "pvp/tournamentex/model/GlobalPVPExSignal.h"
#include "pvp/tournamentex/view/GlobalPVPExPlayer.h"
#include "pvp/tournamentex/view/GlobalPVPExSchedule.h"
#include "pvp/tournamentex/view/GlobalPVPExViewPorts.h"
#include "widgets/controls/ColorEffect.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/UIAvatar.h"

#include <cstdio>

namespace Vek::Module::NationWar {

namespace {

GlobalPVPExViewPorts& SubGroupPorts() { return GlobalPVPExViewPorts::Current(); }

// Without user data the own id is 0, so Opponent then returns the first listed player with a
// nonzero id.
std::uint32_t SubGroupOwnId(const GlobalPVPExService& service) {
    return service.userData ? service.userData->Account.playerId : 0;
}

// The first listed player who is not the own one: the target of the attack button.
GlobalPVPExModel::PlayerPtr Opponent(const GlobalPVPExService& service) {
    for (const GlobalPVPExModel::PlayerPtr& player : service.model.currentPlayers)
        if (player && player->playerId != SubGroupOwnId(service)) return player;
    return nullptr;
}

std::string ShortSchedule(int row, long long prefix) {
    return GlobalPVPExSchedule::Text(GlobalPVPExActivityRow(row), TournamentText(prefix), false);
}

// Positions are 1-based group ids: 1 gives names[0], while 0 or a position past the end gives an
// empty string, so a label simply lacks that part.
std::string NameAt(const std::vector<std::string>& names, int position) {
    return position >= 1 && static_cast<std::size_t>(position) <= names.size() ? names[position - 1]
                                                                               : std::string();
}

} // namespace

void GlobalPVPExSubGroupView::Awake() {
    Engine::UIEventListener::BindClicks(GetGameObject(), this,
                                        {{"CloseButton", [this] { Hide(); }},
                                         {"attackBtn", [this] { OnAttackBtnClick(); }},
                                         {"registerBtn", [this] { OnRegisterBtnClick(); }},
                                         {"supportBtn", [this] { OnSupportBtnClick(); }},
                                         {"leftUIObj/reportBtn", [this] { OnReportBtnClick(); }}});
    OnDeferShow.Add([this] {
        // The listener lives from show to hide, so a change signal does not redraw a hidden
        // window. InitView runs right after it to draw the state the model already holds.
        listener_ =
            Engine::Subscription(&GlobalPVPExSignal::subGroupChangeSignal,
                                 GlobalPVPExSignal::subGroupChangeSignal.AddListener([this] { InitView(); }));
        InitView();
    });
    OnDeferHide.Add([this] {
        listener_.Remove();
        ClearView();
    });
    Window::Awake();
}

// Both callbacks capture this window, so they must be gone before it is destroyed, even if no hide
// came first.
void GlobalPVPExSubGroupView::OnDestroy() {
    listener_.Remove();
    StopCoolDown();
    Window::OnDestroy();
}

// The exit request names the group the model holds at the time of the call. It goes out on every
// call that finds a service, whether or not the window was visible.
void GlobalPVPExSubGroupView::Hide() {
    Window::Hide();
    if (GlobalPVPExService* service = GlobalPVPExViewService())
        service->SendGlobalPVPExSubGroupExit(GroupWord());
}

// Packs the viewed main group and sub-group into the one word the requests carry, or 0 without a
// service.
std::uint32_t GlobalPVPExSubGroupView::GroupWord() const {
    const GlobalPVPExService* service = GlobalPVPExViewService();
    return service
               ? GlobalPVPExGroup{service->model.currentMainGroupId, service->model.currentSubGroupId}.Word()
               : 0;
}

// Slots come in child order, and that order decides which player sits where. Children without the
// slot component are skipped, and a missing layout gives an empty list.
std::vector<GlobalPVPExPlayer*> GlobalPVPExSubGroupView::Slots(const char* layout) const {
    std::vector<GlobalPVPExPlayer*> slots;
    if (Engine::GameObject* list = Child(GetGameObject(), layout))
        for (Engine::GameObject* child : list->Children())
            if (auto* slot = child->GetComponent<GlobalPVPExPlayer>()) slots.push_back(slot);
    return slots;
}

// The lords start under "avatars" and move into the slots; the list is taken once.
const std::vector<CommonUI::MasterUIAvatar*>& GlobalPVPExSubGroupView::Avatars() {
    if (avatars_.empty())
        for (int j = 0;; ++j) {
            // Names count up from avatar0 and the search ends at the first gap. Once seated, a
            // figure is no longer found under "avatars", which is why the pointers are kept.
            Engine::GameObject* figure = Child(GetGameObject(), "avatars/avatar" + std::to_string(j));
            if (!figure) break;
            avatars_.push_back(LordAvatarOn(figure));
        }
    return avatars_;
}

void GlobalPVPExSubGroupView::ClearView() { StopCoolDown(); }

void GlobalPVPExSubGroupView::InitView() {
    const GlobalPVPExService* service = GlobalPVPExViewService();
    // Sub-group 0 means none is being viewed. In that case, and during a battle, the window keeps
    // what it last showed.
    if (!service || service->model.currentSubGroupId == 0 || service->model.isInBattle) return;
    const GlobalPVPExModel& model = service->model;
    // Hidden first so that a refill with fewer players leaves no earlier lord on screen: going
    // from four players to two shows avatars 0 and 1 again and leaves 2 and 3 hidden.
    for (CommonUI::MasterUIAvatar* avatar : Avatars()) SetShown(avatar->GetGameObject(), false);
    for (GlobalPVPExPlayer* slot : Slots("round2Players"))
        SetShown(Child(slot->GetGameObject(), "captionIcon"), false);
    const std::vector<GlobalPVPExPlayer*> round2 = Slots("round2Players");
    // The number of slots in the smaller layout decides: if round2Players has 2 slots, 2 players
    // use it and 3 or more switch to round1Players.
    const bool wide = model.currentPlayers.size() > round2.size();
    const std::vector<GlobalPVPExPlayer*> slots = wide ? Slots("round1Players") : round2;
    SetShown(Child(GetGameObject(), "round1Players"), wide);
    SetShown(Child(GetGameObject(), "round2Players"), !wide);
    const std::vector<CommonUI::MasterUIAvatar*>& avatars = Avatars();
    // Player, slot and avatar are paired by index, so the shortest of the three lists sets how
    // many are seated.
    for (std::size_t i = 0; i < model.currentPlayers.size() && i < slots.size() && i < avatars.size(); ++i) {
        Engine::GameObject* figure = avatars[i]->GetGameObject();
        figure->SetParent(slots[i]->GetGameObject());
        // Set after the parent changes, so that these values are relative to the new slot and put
        // the lord exactly on it.
        figure->SetLocalPosition({0.f, 0.f, 0.f});
        figure->SetLocalEulerAngles({0.f, 0.f, 0.f});
        figure->SetLocalScale({1.f, 1.f, 1.f});
        SetShown(Child(figure, "effect"), false);
        SetShown(figure, true);
        // The slot is cleared before it gets its new avatar and player, and is drawn last, when
        // both are in place.
        slots[i]->ClearView();
        slots[i]->GPAvatar = avatars[i];
        slots[i]->GPPlayer = model.currentPlayers[i];
        slots[i]->UpdateView();
    }
    ShowTexts();
    ShowButtons();
    if (SubGroupPorts().notchedScreen && SubGroupPorts().notchedScreen())
        if (auto* left = Child(GetGameObject(), "leftUIObj"))
            if (auto* widget = left->GetComponent<Engine::UIWidget>())
                widget->leftAnchor.absolute = kNotchAnchor;
}

void GlobalPVPExSubGroupView::ShowTexts() {
    const GlobalPVPExService* service = GlobalPVPExViewService();
    const GlobalPVPExModel& model = service->model;
    Engine::GameObject* self = GetGameObject();
    if (model.stage == GlobalPVPExModel::STAGE1) {
        SetLabel(Child(self, "stageLabel"), TournamentText(kStage1Text));
        SetLabel(Child(self, "subGroupLabel"),
                 TournamentText(kSubGroupText) + NameAt(service->MainGroupNames(), model.currentMainGroupId) +
                     NameAt(service->SubGroupNames(), model.currentSubGroupId));
        // Stage 1 rounds use every second schedule row: round 1 reads row 23, round 2 row 25.
        SetLabel(Child(self, "timeLabel"), ShortSchedule(21 + 2 * model.round, kTimePrefix));
        return;
    }
    if (model.stage != GlobalPVPExModel::STAGE2) return;
    SetLabel(Child(self, "stageLabel"), TournamentText(kStage2Text));
    // Stage 2 puts its time in the sub-group label instead, so the time left here by stage 1 is
    // blanked.
    SetLabel(Child(self, "timeLabel"), "");
    // The final's rounds 1-3 run on rows 31, 33 and 35; its last round shows no time.
    std::string time;
    // The time appears just when the viewed sub-group belongs to the round now running; for
    // another round's sub-group the label is emptied.
    if (model.round == GlobalPVPExModel::RoundOfSubGroup(model.currentSubGroupId) &&
        model.round >= GlobalPVPExModel::ROUND1 && model.round <= GlobalPVPExModel::ROUND3)
        time = ShortSchedule(29 + 2 * model.round, kTimePrefix);
    SetLabel(Child(self, "subGroupLabel"), time);
}

void GlobalPVPExSubGroupView::ShowButtons() {
    const GlobalPVPExService* service = GlobalPVPExViewService();
    const GlobalPVPExModel& model = service->model;
    Engine::GameObject* self = GetGameObject();
    // Both ids must match. InitView has already turned away sub-group 0, so a player without a
    // sub-group never counts as being in his own.
    const bool own =
        model.myMainGroupId == model.currentMainGroupId && model.mySubGroupId == model.currentSubGroupId;
    // Registering is closed during stage 1 battles but stays open during those of stage 2.
    SetShown(Child(self, "registerBtn"),
             own && !(model.stage == GlobalPVPExModel::STAGE1 && model.isBattleStatus));
    const GlobalPVPExModel::PlayerPtr target = Opponent(*service);
    SetShown(Child(self, "attackBtn"), own && model.stage == GlobalPVPExModel::STAGE2 &&
                                           model.isBattleStatus && target && target->params3 != 0);
    // This method runs again on each refresh, so the old hook is removed first and at most one
    // tick callback remains.
    StopCoolDown();
    if (model.currentBattleCD == 0) {
        AttackColours(false);
        SetShown(Child(self, "battleCDSprite"), false);
        return;
    }
    AttackColours(true);
    if (service->timeManager) {
        Engine::Signal<>& second = service->timeManager->OnSecond;
        cdHook_ = Engine::Subscription(&second, second.AddListener([this] { OnBattleCDCounter(); }));
        cdHooked_ = true;
    }
    // Draws the clock at once instead of leaving it stale until the next tick. Without a time
    // manager this is the one draw it gets.
    OnBattleCDCounter();
}

void GlobalPVPExSubGroupView::AttackColours(bool gray) {
    Engine::GameObject* button = Child(GetGameObject(), "attackBtn");
    auto* attackBtnEffect = button ? button->GetComponent<Widgets::ColorEffect>() : nullptr;
    if (!attackBtnEffect) return;
    if (gray)
        attackBtnEffect->ToGray(true, 0.f, 0.f);
    else
        attackBtnEffect->ToNormal(true);
}

void GlobalPVPExSubGroupView::StopCoolDown() {
    cdHook_.Remove();
    cdHooked_ = false;
}

// Shows the model's remaining seconds but does not lower them itself. At 0 it restores the
// button's colours, hides the clock and unhooks.
void GlobalPVPExSubGroupView::OnBattleCDCounter() {
    const GlobalPVPExService* service = GlobalPVPExViewService();
    Engine::GameObject* sprite = Child(GetGameObject(), "battleCDSprite");
    const std::uint32_t left = service ? service->model.currentBattleCD : 0;
    if (left == 0) {
        AttackColours(false);
        SetShown(sprite, false);
        // On a tick this removes the callback that is running, so it comes last.
        StopCoolDown();
        return;
    }
    SetShown(sprite, true);
    char clock[16];
    // 125 seconds reads "02:05". Minutes are not split into hours, so 3600 reads "60:00", and the
    // largest 32-bit value still fits the buffer.
    std::snprintf(clock, sizeof clock, "%02u:%02u", left / 60u, left % 60u);
    SetLabel(Child(sprite, "battleCDLabel"),
             Coloured("d7bd70", TournamentText(kCoolDownText)) + Coloured("11d311", clock));
}

void GlobalPVPExSubGroupView::OnReportBtnClick() {
    if (GlobalPVPExService* service = GlobalPVPExViewService()) service->SendGlobalPVPExReport(GroupWord());
}

// Sends the request for the quiz ranking and opens no window here.
void GlobalPVPExSubGroupView::OnSupportBtnClick() {
    if (GlobalPVPExService* service = GlobalPVPExViewService())
        service->SendGlobalPVPExSupportRank(GlobalPVPExModel::SUPPORT_TYPE_QUIZ, GroupWord());
}

void GlobalPVPExSubGroupView::OnRegisterBtnClick() {
    if (SubGroupPorts().openMenu) SubGroupPorts().openMenu(kRegisterMenu);
}

// Repeats the conditions ShowButtons used, since the model may have changed since the button was
// drawn. A running cool-down or a missing opponent ends the click silently, while an opponent
// whose params3 is 0 brings up a message.
void GlobalPVPExSubGroupView::OnAttackBtnClick() {
    GlobalPVPExService* service = GlobalPVPExViewService();
    if (!service || service->model.currentBattleCD != 0) return;
    const GlobalPVPExModel::PlayerPtr target = Opponent(*service);
    if (!target) return;
    if (target->params3 == 0) return GlobalPVPExSysmsg(kNotAttackableMessage);
    service->SendGlobalPVPExAttack(target->playerId);
}

} // namespace Vek::Module::NationWar
