/*
 * Draws one stage 2 round: a map with a figure for each player shown, an info block, a cool-down
 * and a row of buttons. Each showing subscribes to the model's signals and runs InitView, and the
 * signals run it again. InitView sets the panels and asks a port for the map picture; its
 * callback, OnMapLoaded, then moves the shared figures into the round's slots and centres the map.
 * The slots handle their own clicks and effects. Hiding or destroying the window drops the
 * listeners and the counter.
 */
#include "pvp/tournament/view/GlobalPVPStage2RoundView.h"

#include "core/CallUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "player/account/UserData.h"
#include "pvp/tournament/model/GlobalPVPService.h"
#include "pvp/tournament/model/GlobalPVPSignal.h"
#include "pvp/tournament/view/TournamentRules.h"
#include "pvp/tournament/view/TournamentStageRules.h"
#include "pvp/tournament/view/TournamentViewPorts.h"
#include "ui/framework/MUIRootModel.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/UIAvatar.h"

#include <algorithm>
#include <cmath>

namespace Vek::Module::NationWar {

namespace {

constexpr int kFront = 0, kBack = 1, kStand = 0;
constexpr std::uint32_t kMaxFaction = 2;

GlobalPVPModel* RoundModel() {
    GlobalPVPService* service = TournamentService();
    return service ? &service->model : nullptr;
}

// Gives 0 when there is no user data.
std::uint32_t OwnId() {
    const TournamentViewPorts& ports = TournamentViewPorts::Current();
    const auto user = ports.userData ? ports.userData() : nullptr;
    return user ? user->Account.playerId : 0;
}

// The position counts from 0, with -1 for a player not in the list. Empty entries are passed over
// but still count: in {null, A, B} player B is at 2.
int OwnPosition(const GlobalPVPModel& model, std::uint32_t ownId) {
    for (std::size_t i = 0; i < model.stage2_players.size(); ++i)
        if (model.stage2_players[i] && model.stage2_players[i]->playerId == ownId) return static_cast<int>(i);
    return -1;
}

void Place(Engine::GameObject* object, float x) {
    if (!object) return;
    const Engine::Vector3 at = object->LocalPosition();
    object->SetLocalPosition({x, at.y, at.z});
}

} // namespace

// ---- slot ----

void GlobalPVPStage2Player::UpdateView() {
    if (!GPPlayer || !GPAvatar) return;
    // clickHook_ is 0 while no handler is attached, so repeated updates add just one. ClearView
    // sets it back to 0.
    if (clickHook_ == 0) clickHook_ = GPAvatar->OnAvatarClick.Add([this] { OnAvatarClick(); });
    const GlobalPVPModel* model = RoundModel();
    const bool supported = model && std::find(model->supportPlayerIds.begin(), model->supportPlayerIds.end(),
                                              GPPlayer->playerId) != model->supportPlayerIds.end();
    // A faction above 2 is shown as 2. Idx counts from 0 and the shown place from 1, so Idx 0 is
    // passed as 1.
    GPAvatar->UpdateInfo(GPPlayer->name, static_cast<std::int32_t>(std::min(GPPlayer->faction, kMaxFaction)),
                         GPPlayer->serverName, -1.f, supported, Idx + 1);
    GPAvatar->UpdateView(isBack ? kBack : kFront, static_cast<std::int32_t>(GPPlayer->sex), kStand);
    FlipAvatarSprite(GPAvatar.Get(), flip);
}

bool GlobalPVPStage2Player::EffectShown() const {
    Engine::GameObject* effect = GPAvatar ? Child(GPAvatar->GetGameObject(), "effect") : nullptr;
    return effect && effect->ActiveSelf();
}

void GlobalPVPStage2Player::PlayAvatarEffect() {
    if (!GPAvatar) return;
    SetShown(Child(GPAvatar->GetGameObject(), "effect"), true);
    // A hide still pending from an earlier play is cancelled, or it would cut the new effect
    // short.
    Core::CallUtil::Instance().ClearTimeOut(hideCall_);
    // The call can come after the slot is destroyed, so it holds a Ref and asks it for the slot
    // instead of keeping a bare pointer.
    Engine::Ref<GlobalPVPStage2Player> self(this);
    hideCall_ = Core::CallUtil::Instance().SetTimeOut(
        [self] {
            if (GlobalPVPStage2Player* slot = self.Get()) slot->HideAvatarEffect();
        },
        kEffectSeconds);
}

void GlobalPVPStage2Player::HideAvatarEffect() {
    // The timer has fired, so its id is forgotten and ClearView will not try to cancel it.
    hideCall_ = 0;
    if (GPAvatar) SetShown(Child(GPAvatar->GetGameObject(), "effect"), false);
}

// Must run while GPAvatar is still the old figure, since it cancels the timer, hides the effect
// and removes the click handlers on that figure. Clear() removes every handler there, not just
// this slot's.
void GlobalPVPStage2Player::ClearView() {
    if (hideCall_ != 0) Core::CallUtil::Instance().ClearTimeOut(hideCall_);
    hideCall_ = 0;
    if (!GPAvatar) return;
    SetShown(Child(GPAvatar->GetGameObject(), "effect"), false);
    GPAvatar->OnAvatarClick.Clear();
    clickHook_ = 0;
}

void GlobalPVPStage2Player::OnAvatarClick() {
    const GlobalPVPModel* model = RoundModel();
    const TournamentViewPorts& ports = TournamentViewPorts::Current();
    if (!model || !GPPlayer || !ports.openMenuWith) return;
    ports.openMenuWith(kTipMenu, TournamentStageRules::Stage2TipParameters(*model, GPPlayer, Idx, OwnId()));
}

// ---- window ----

void GlobalPVPStage2RoundView::Awake() {
    Engine::UIEventListener::BindClicks(
        GetGameObject(), this,
        {{"CloseButton", [this] { Hide(); }},
         {"leftUI/infoBG1/addButton", [this] { OnAddBtnClick(); }},
         {"buttonContainer/supportButton", [this] { OnSupportBtnClick(); }},
         {"buttonContainer/rankButton", [this] { OnRankBtnClick(); }},
         {"buttonContainer/battleButton", [this] { OnBattleBtnClick(); }},
         {"buttonContainer/formationButton", [this] { OnFormationBtnClick(); }}});
    // The listeners are in place before the first draw, so a change signalled from then on leads
    // to another InitView.
    OnDeferShow.Add([this] {
        Listen(true);
        InitView();
    });
    OnDeferHide.Add([this] { ClearView(); });
    Window::Awake();
}

void GlobalPVPStage2RoundView::OnDestroy() {
    // Also covers a window destroyed without being hidden; running it twice does no harm, as the
    // listener list is then empty.
    ClearView();
    Window::OnDestroy();
}

void GlobalPVPStage2RoundView::Listen(bool on) {
    // Old subscriptions go first in either case, so Listen(true) twice does not double the
    // redraws. Three signals cause a plain redraw; the rank change is kept apart because it
    // carries the two positions that swapped.
    for (Engine::Subscription& listener : listeners_) listener.Remove();
    listeners_.clear();
    if (!on) return;
    for (Engine::Signal<>* signal :
         {&GlobalPVPSignal::stage2InfoChangeSignal, &GlobalPVPSignal::stage2BuyCountChangeSignal,
          &GlobalPVPSignal::supportPlayerChangeSignal})
        listeners_.emplace_back(signal, signal->AddListener([this] { InitView(); }));
    Engine::Signal<std::int32_t, std::int32_t>& swap = GlobalPVPSignal::stage2RankChangeSignal;
    listeners_.emplace_back(
        &swap, swap.AddListener([this](std::int32_t a, std::int32_t b) { OnPlayerRankChange(a, b); }));
}

void GlobalPVPStage2RoundView::ClearView() {
    cdHook_.Stop();
    Listen(false);
}

// The service is told that the group is left before the window goes, so closing must pass through
// here and not straight through Window::Hide.
void GlobalPVPStage2RoundView::Hide() {
    if (GlobalPVPService* service = TournamentService()) service->SendStage2QuitGroup();
    Window::Hide();
}

// Slots come in the order of the list's children, and OnMapLoaded relies on it to match slot j
// with figure j. A round other than STAGE2_ROUND1 gets the second list.
std::vector<GlobalPVPStage2Player*> GlobalPVPStage2RoundView::Slots(std::uint32_t round) const {
    std::vector<GlobalPVPStage2Player*> slots;
    Engine::GameObject* list =
        Child(GetGameObject(),
              round == GlobalPVPModel::STAGE2_ROUND1 ? "mapImage/round1Players" : "mapImage/round2Players");
    if (list)
        for (Engine::GameObject* child : list->Children())
            if (auto* slot = child->GetComponent<GlobalPVPStage2Player>()) slots.push_back(slot);
    return slots;
}

// The figures start under "avatars" and move into the slots; the list is taken once.
const std::vector<CommonUI::MasterUIAvatar*>& GlobalPVPStage2RoundView::Avatars() {
    if (avatars_.empty())
        for (int j = 0;; ++j) {
            Engine::GameObject* figure = Child(GetGameObject(), "avatars/avatar" + std::to_string(j));
            if (!figure) break;
            avatars_.push_back(LordAvatarOn(figure));
        }
    return avatars_;
}

// ButtonX takes a place in the row and the container's height. In a running round support and rank
// take places 0 and 1, and a participant also gets battle and formation at 2 and 3. Otherwise
// battle alone is left, moved to place 0 and shown only to a participant.
void GlobalPVPStage2RoundView::PlaceButtons(bool running) {
    const GlobalPVPModel* model = RoundModel();
    Engine::GameObject* container = Child(GetGameObject(), "buttonContainer");
    auto* box = container ? container->GetComponent<Engine::UIWidget>() : nullptr;
    const float h = box ? static_cast<float>(box->height()) : 0.f;
    Engine::GameObject* support = Child(container, "supportButton");
    Engine::GameObject* rank = Child(container, "rankButton");
    Engine::GameObject* battle = Child(container, "battleButton");
    Engine::GameObject* formation = Child(container, "formationButton");
    const bool self = model && model->stage2_isSelfInPlayerList;
    if (running) {
        SetShown(support, true);
        Place(support, TournamentStageRules::ButtonX(0, h));
        SetShown(rank, true);
        Place(rank, TournamentStageRules::ButtonX(1, h));
        SetShown(battle, self);
        SetShown(formation, self);
        if (self) {
            Place(battle, TournamentStageRules::ButtonX(2, h));
            SetShown(Child(battle, "battleRedIcon"), model->stage2_isHaveNewReport);
            Place(formation, TournamentStageRules::ButtonX(3, h));
        }
    } else {
        SetShown(support, false);
        SetShown(rank, false);
        SetShown(formation, false);
        SetShown(battle, self);
        if (self) Place(battle, TournamentStageRules::ButtonX(0, h));
    }
}

void GlobalPVPStage2RoundView::InitView() {
    GlobalPVPService* service = TournamentService();
    const TournamentViewPorts& ports = TournamentViewPorts::Current();
    const auto user = ports.userData ? ports.userData() : nullptr;
    // In another enter state nothing is touched and the window keeps its last content.
    if (!service || !user || service->model.IsEnterState != GlobalPVPBattleState::GlobalPVPEnd) return;
    const GlobalPVPModel& model = service->model;
    cdHook_.Stop();
    // A selected round behind the current one is over: with the current round at 2, selecting 1 is
    // not running and selecting 2 is.
    const bool running =
        model.currentStage == GlobalPVPModel::STAGE2 && model.stage2_selectRound >= model.stage2_round;
    PlaceButtons(running);
    Engine::GameObject* self = GetGameObject();
    const bool ownBlock = running && model.stage2_isSelfInPlayerList;
    SetShown(Child(self, "leftUI/infoBG1"), ownBlock);
    SetShown(Child(self, "leftUI/infoBG2"), !ownBlock);
    Engine::GameObject* cd = Child(self, "leftUI/infoBG1/cdSprite");
    SetShown(cd, false);
    if (ownBlock) {
        const int own = OwnPosition(model, user->Account.playerId);
        SetLabel(Child(self, "leftUI/infoBG1/rankLabel"),
                 TournamentText(kRankText) + std::to_string(own + 1));
        SetLabel(Child(self, "leftUI/infoBG1/countLabel"),
                 TournamentText(kCountText) + std::to_string(model.stage2_leftChallengeCount) + "/" +
                     std::to_string(model.stage2_totalChallengeCount));
        SetLabel(Child(cd, "cdLabel"), "");
        cdHook_.Start([this] { OnCDCounter(); });
        // Called once by hand so that the cool-down appears now and not at the counter's first
        // tick. With no cool-down left it stops the counter just started.
        OnCDCounter();
    }
    // The figures stay hidden until the picture arrives; OnMapLoaded shows again those that get a
    // player.
    for (CommonUI::MasterUIAvatar* avatar : Avatars()) SetShown(avatar->GetGameObject(), false);
    const std::uint32_t round = model.stage2_selectRound;
    if (round != GlobalPVPModel::STAGE2_ROUND1 && round != GlobalPVPModel::STAGE2_ROUND2) {
        SetLabel(Child(self, "groupLabel"), "");
    } else if (ports.loadPicture) {
        // The picture may arrive after the window is gone, hence the Ref. The round is captured by
        // value, so the callback works with the round the picture was asked for.
        Engine::Ref<GlobalPVPStage2RoundView> window(this);
        ports.loadPicture(round == GlobalPVPModel::STAGE2_ROUND1 ? kRound1Map : kRound2Map,
                          [window, round](std::shared_ptr<Engine::Texture2D> picture) {
                              if (GlobalPVPStage2RoundView* known = window.Get())
                                  known->OnMapLoaded(round, picture);
                          });
    }
    if (ports.notchedScreen && ports.notchedScreen()) {
        if (auto* left =
                Child(self, "leftUI") ? Child(self, "leftUI")->GetComponent<Engine::UIWidget>() : nullptr)
            left->leftAnchor.absolute = static_cast<int>(kNotchAnchor);
        Place(Child(self, "leftUI/infoBG1"), kNotchInfoX);
        Place(Child(self, "leftUI/infoBG2"), kNotchInfoX);
    }
}

void GlobalPVPStage2RoundView::OnMapLoaded(std::uint32_t round,
                                           const std::shared_ptr<Engine::Texture2D>& picture) {
    const GlobalPVPModel* model = RoundModel();
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* map = Child(self, "mapImage");
    if (!picture || !model || !map) return;
    if (auto* texture = map->GetComponent<Engine::UITexture>()) {
        texture->mainTexture = picture;
        // Sizes the widget to the picture. PlaceMap reads that size, so this has to come before
        // it.
        texture->MakePixelPerfect();
    }
    map->SetLocalPosition({0.f, 0.f, 0.f});
    SetShown(Child(map, "round1Players"), round == GlobalPVPModel::STAGE2_ROUND1);
    SetShown(Child(map, "round2Players"), round == GlobalPVPModel::STAGE2_ROUND2);
    const auto& names = GlobalPVPModel::STAGE2_GROUP_NAME();
    const std::uint32_t group = model->stage2_selectGroup;
    // Round 1 has four groups and round 2 has two, and their names stand in one list in that
    // order. Groups count from 1, so round 2, group 2 is entry 4 + 2 - 1 = 5. Group 0 would wrap
    // round in the unsigned subtraction, so the range test below comes before the lookup.
    const std::uint32_t groups = round == GlobalPVPModel::STAGE2_ROUND1 ? 4 : 2;
    const std::size_t name = (round == GlobalPVPModel::STAGE2_ROUND1 ? 0 : 4) + group - 1;
    SetLabel(Child(self, "groupLabel"),
             group >= 1 && group <= groups && name < names.size() ? names[name] : "");

    const std::vector<GlobalPVPStage2Player*> slots = Slots(round);
    const std::vector<CommonUI::MasterUIAvatar*>& avatars = Avatars();
    const int players = static_cast<int>(model->stage2_players.size());
    const int own = OwnPosition(*model, OwnId());
    // Round 1 may have more players than slots, so the rules choose a starting position from the
    // slot count, player count and own position. Round 2 starts at 0.
    const int first =
        round == GlobalPVPModel::STAGE2_ROUND1
            ? TournamentStageRules::FirstShownPlayer(static_cast<int>(slots.size()), players, own)
            : 0;
    const GlobalPVPStage2Player* ownSlot = nullptr;
    const bool swapping = rankChange1 != -1 && rankChange2 != -1;
    for (std::size_t j = 0; j < slots.size() && j < avatars.size(); ++j) {
        // Slot j shows the player at first + j: with first at 3, slot 2 shows position 5. The loop
        // ends when slots, figures or players run out.
        const int at = first + static_cast<int>(j);
        if (at >= players) break;
        GlobalPVPStage2Player* slot = slots[j];
        Engine::GameObject* figure = avatars[j]->GetGameObject();
        // The local position, rotation and scale are set after the new parent, because they are
        // relative to it.
        figure->SetParent(slot->GetGameObject());
        figure->SetLocalPosition({0.f, 0.f, 0.f});
        figure->SetLocalEulerAngles({0.f, 0.f, 0.f});
        figure->SetLocalScale({1.f, 1.f, 1.f});
        SetShown(Child(figure, "effect"), false);
        SetShown(figure, true);
        // Cleans up the figure the slot held before; it has to precede the new GPAvatar, and it
        // lets UpdateView attach a fresh click handler.
        slot->ClearView();
        slot->Idx = at;
        slot->GPAvatar = avatars[j];
        slot->GPPlayer = model->stage2_players[static_cast<std::size_t>(at)];
        slot->UpdateView();
        if (swapping && (at == rankChange1 || at == rankChange2)) slot->PlayAvatarEffect();
        if (at == own) ownSlot = slot;
    }
    // ownSlot is null when the own player is not among those shown, and the map then stays
    // centred. For an onlooker the map keeps the zero position set above.
    if (model->stage2_isSelfInPlayerList) PlaceMap(ownSlot);
}

// The own slot comes to the middle of the visible area, the map kept on screen.
void GlobalPVPStage2RoundView::PlaceMap(const GlobalPVPStage2Player* own) {
    Engine::GameObject* map = Child(GetGameObject(), "mapImage");
    auto* picture = map ? map->GetComponent<Engine::UIWidget>() : nullptr;
    if (!picture) return;
    // The slot stands in a list inside the map: its place is taken in the map's own space.
    const Engine::Vector3 at =
        own ? own->GetGameObject()->TransformPointTo({0.f, 0.f, 0.f}, map) : Engine::Vector3{};
    const Engine::Vector2 view = UI::MUIRootModel::ActualViewSize();
    // The limits are half the difference between picture and view. A picture 1600 wide in a view
    // 1000 wide may move 300 either way, so an own slot at x 500 asks for -500 and gets -300. fabs
    // keeps the limits in the order std::clamp requires even when the picture is smaller than the
    // view.
    const float ex = std::fabs(static_cast<float>(picture->width()) / 2.f - view.x / 2.f);
    const float ey = std::fabs(static_cast<float>(picture->height()) / 2.f - view.y / 2.f);
    map->SetLocalPosition({std::clamp(-at.x, -ex, ex), std::clamp(-at.y, -ey, ey), 0.f});
}

// The pair is set just for the length of this InitView call. OnMapLoaded tests for it, and redraws
// from other signals find -1 and start no effect.
void GlobalPVPStage2RoundView::OnPlayerRankChange(int a, int b) {
    rankChange1 = a;
    rankChange2 = b;
    InitView();
    rankChange1 = -1;
    rankChange2 = -1;
}

// Reads the remaining time from the model at each call and does no counting of its own. It stops
// its own hook at 0, and a later InitView starts it again.
void GlobalPVPStage2RoundView::OnCDCounter() {
    const GlobalPVPModel* model = RoundModel();
    Engine::GameObject* cd = Child(GetGameObject(), "leftUI/infoBG1/cdSprite");
    if (!model || model->stage2_battleCD == 0) {
        cdHook_.Stop();
        SetShown(cd, false);
        return;
    }
    SetShown(cd, true);
    SetLabel(Child(cd, "cdLabel"), TournamentStageRules::Stage2CoolDown(model->stage2_battleCD));
}

void GlobalPVPStage2RoundView::OnAddBtnClick() {
    GlobalPVPService* service = TournamentService();
    const TournamentViewPorts& ports = TournamentViewPorts::Current();
    const auto user = ports.userData ? ports.userData() : nullptr;
    if (!service || !user || !service->ports.constant) return;
    const GlobalPVPModel& model = service->model;
    const auto purchase = TournamentRules::CheckPurchase(
        model.stage2_buyCount, model.stage2_leftChallengeCount, model.stage2_totalChallengeCount,
        user->Account.gold, service->ports.constant(kPurchaseLimitConst),
        service->ports.constant(kPriceConst));
    // CheckPurchase has three outcomes: nothing, which ends the click silently; a message without
    // a price, which is a refusal; and a message with a price, which asks for confirmation.
    if (!purchase) return;
    if (!purchase->price) {
        TournamentSysmsg(purchase->message);
        return;
    }
    if (ports.confirm)
        ports.confirm(purchase->message, {std::to_string(*purchase->price)}, [] {
            // Buys one challenge at a time. The service is looked up again because it may have
            // gone while the question was open.
            if (GlobalPVPService* known = TournamentService()) known->SendGlobalPVPBuyCount(1);
        });
}

void GlobalPVPStage2RoundView::OnSupportBtnClick() {
    if (GlobalPVPService* service = TournamentService()) service->SendGlobalPVPSupportRank();
}

void GlobalPVPStage2RoundView::OnRankBtnClick() {
    const GlobalPVPModel* model = RoundModel();
    const TournamentViewPorts& ports = TournamentViewPorts::Current();
    if (model && ports.openMenuWith)
        ports.openMenuWith(kPlayerListMenu,
                           {std::any(&model->stage2_players), TournamentText(kRankTitleText)});
}

void GlobalPVPStage2RoundView::OnBattleBtnClick() {
    GlobalPVPService* service = TournamentService();
    if (!service) return;
    // The reports are about to be read, so the new-report mark is cleared; the red icon follows
    // when PlaceButtons next runs for a running round.
    service->model.stage2_isHaveNewReport = false;
    service->SendStage1ReportList(static_cast<int>(service->model.stage2_selectRound));
}

void GlobalPVPStage2RoundView::OnFormationBtnClick() {
    const TournamentViewPorts& ports = TournamentViewPorts::Current();
    if (ports.openMenuWith) ports.openMenuWith(kFormationMenu, {});
}

} // namespace Vek::Module::NationWar
