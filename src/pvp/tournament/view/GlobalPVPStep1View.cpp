/*
 * Drives the first stage's window: opponents, rank panel, challenge purchases, and the promotion
 * sequence. A change of information passes through UpdataUI, which first lets the player see any
 * items won, and then through QuestComplete, which either redraws the avatars and the panel or
 * starts the promotion. The promotion is a chain of callbacks from effect panel to flying icon to
 * gate to dark cover, and effectState holds ordinary avatar updates back until it ends. Most
 * buttons only send a request, whose answer returns through a signal. Initialization attaches the
 * signals and part callbacks on each show, and OnHideDestroy takes them off again.
 */
#include "pvp/tournament/view/GlobalPVPStep1View.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "items/core/ItemGetView.h"
#include "player/account/UserData.h"
#include "pvp/tournament/model/GlobalPVPModel.h"
#include "pvp/tournament/model/GlobalPVPService.h"
#include "pvp/tournament/model/GlobalPVPSignal.h"
#include "pvp/tournament/view/GPVPStep1PopUp.h"
#include "pvp/tournament/view/GPVPStep1UIControler.h"
#include "pvp/tournament/view/GPVPStep1UpEffectPanel.h"
#include "pvp/tournament/view/GPVPStepAvatarControler.h"
#include "pvp/tournament/view/GlobalPVPGateController.h"
#include "pvp/tournament/view/GlobalPVPPlayerTip.h"
#include "pvp/tournament/view/TournamentRules.h"
#include "pvp/tournament/view/TournamentViewPorts.h"

namespace Vek::Module::NationWar {

namespace {

using State = GlobalPVPBattleState;

template <class T>
T* PartOf(Engine::GameObject* root, std::string_view path) {
    // A missing object and a missing component both give null, so callers test each part before
    // use and the window works with an incomplete layout.
    Engine::GameObject* object = Child(root, path);
    return object ? object->GetComponent<T>() : nullptr;
}

std::shared_ptr<Core::UserData> User() {
    const TournamentViewPorts& ports = TournamentViewPorts::Current();
    return ports.userData ? ports.userData() : nullptr;
}

std::vector<int> Constant(int id) {
    GlobalPVPService* service = TournamentService();
    // Without a service or its port the list is empty, which the purchase rules then receive as it
    // is.
    return service && service->ports.constant ? service->ports.constant(id) : std::vector<int>{};
}

} // namespace

GlobalPVPModel* GlobalPVPStep1View::Model() const {
    GlobalPVPService* service = TournamentService();
    return service ? &service->model : nullptr;
}

void GlobalPVPStep1View::Awake() {
    FindParts();
    Engine::UIEventListener::BindClicks(GetGameObject(), this,
                                        {{"leftUI/buyBtn", [this] { OpenBuy(); }},
                                         {"changNextBtn", [this] { ChangeNextEnemy(); }},
                                         {"leftUI/vassalBtn", [this] { OpenVassalList(); }},
                                         {"leftUI/reportBtn", [this] { OpenBattleReport(); }},
                                         {"CloseButton", [this] { CloseStep1(); }}});
    OnDeferShow.Add([this] { Initialization(); });
    OnDeferHide.Add([this] { OnHideDestroy(); });
    Window::Awake();
}

void GlobalPVPStep1View::FindParts() {
    // The search must run only once. A second run would append another FlyCompelet callback and
    // would record panel positions that UIIPhoneXUpdate had already shifted.
    if (found_) return;
    found_ = true;
    Engine::GameObject* self = GetGameObject();
    effectPanel = PartOf<GPVPStep1UpEffectPanel>(self, "effectPanel");
    avatarControler = PartOf<GPVPStepAvatarControler>(self, "arena");
    uiControler = PartOf<GPVPStep1UIControler>(self, "leftUI");
    popUpPanel = PartOf<GPVPStep1PopUp>(self, "popUp");
    gateController = PartOf<GlobalPVPGateController>(self, "gate");
    flyIcon = Child(self, "flyIcon");
    noClickBox = Child(self, "noClickBox");
    if (auto* fly = flyIcon ? flyIcon->GetComponent<Engine::TweenPosition>() : nullptr)
        fly->onFinished.push_back({[this] { FlyCompelet(); }, this, "FlyCompelet"});
    // These are the layout's original positions, kept as the base for the notch shift.
    if (Engine::GameObject* left = Child(self, "leftUI")) absolute_ = left->LocalPosition().x;
    if (Engine::GameObject* bg = Child(self, "leftUIbg1")) bgvec1_ = bg->LocalPosition();
    if (Engine::GameObject* bg = Child(self, "leftUIbg2")) bgvec2_ = bg->LocalPosition();
}

void GlobalPVPStep1View::Initialization() {
    FindParts();
    // Whatever an earlier show left attached is removed first, so repeated shows do not double the
    // listeners.
    OnHideDestroy();
    if (effectPanel) effectPanel->effectCompeletAct = [this](int effect) { EffectCompelet(effect); };
    if (popUpPanel) {
        popUpPanel->ClickPopUpAction = [this] { OnCLickPopUpAction(); };
        popUpPanel->ClickPopUPTextAction = [this] { OnClickPopUpTextAction(); };
    }
    if (avatarControler)
        avatarControler->ClickPlayerAction = [this](std::shared_ptr<CommonUI::CommonPlayer> opponent,
                                                    int slot) { OnClickPlayer(std::move(opponent), slot); };
    if (gateController) {
        gateController->OpenGateAction = [this] { OnOpenGateCompelet(); };
        gateController->DarkCompeletAction = [this] { OnDarCompelet(); };
    }
    auto listen = [this](Engine::Signal<>& signal, std::function<void()> handler) {
        listeners_.emplace_back(&signal, signal.AddListener(std::move(handler)));
    };
    listen(GlobalPVPSignal::stage1InfoChangeSignal, [this] { UpdataUI(); });
    // New opponents redraw only the opponents' side, while the information signal goes through the
    // whole of UpdataUI.
    listen(GlobalPVPSignal::stage1OpponentChangeSignal, [this] { UpdateAvatar(true); });
    listen(GlobalPVPSignal::stage1RankDwonChangeSignal, [this] { UpdatePopUpPanel(); });
    listen(GlobalPVPSignal::stage1BuyCountChangeSignal, [this] { UpDateChallageCount(); });
    listen(GlobalPVPSignal::stage1VassalListChangeSignal, [this] { OnVassalList(); });
    // Sent after the listeners are attached, so that the signal for the answer finds a handler.
    if (GlobalPVPService* service = TournamentService()) service->SendStage1Opponent();
    SetShown(noClickBox, false);
    if (gateController) gateController->GateClose();
    // Set before UpdataUI, because UpdateAvatar refuses to draw in any other state. This also ends
    // a promotion that was interrupted by hiding the window.
    effectState = EnterEffectState::Out;
    UpdataUI();
    UIIPhoneXUpdate();
}

void GlobalPVPStep1View::OnCLickPopUpAction() {
    if (popUpPanel) SetShown(popUpPanel->GetGameObject(), false);
    // Closing by the pop-up itself refreshes the rank panel as well; closing by its text only
    // hides the pop-up.
    UpdateUIControler();
}

void GlobalPVPStep1View::OnClickPopUpTextAction() {
    if (popUpPanel) SetShown(popUpPanel->GetGameObject(), false);
}

// The gate's opening needs no answer: the dark cover that follows it ends the sequence.
void GlobalPVPStep1View::OnOpenGateCompelet() {}

// A bought challenge arrives with the next stage-1 information, which redraws the panel.
void GlobalPVPStep1View::UpDateChallageCount() {}

void GlobalPVPStep1View::OnHideDestroy() {
    for (Engine::Subscription& listener : listeners_) listener.Remove();
    listeners_.clear();
    UnhookParts();
}

// The parts live in the window's own hierarchy: reached only while it stands.
void GlobalPVPStep1View::UnhookParts() {
    if (effectPanel) effectPanel->effectCompeletAct = nullptr;
    if (popUpPanel) popUpPanel->ClickPopUpAction = popUpPanel->ClickPopUPTextAction = nullptr;
    if (avatarControler) avatarControler->ClickPlayerAction = nullptr;
    if (gateController) gateController->OpenGateAction = gateController->DarkCompeletAction = nullptr;
}

// The parts may be gone before the window (children first); the item window is another
// window and is reached through its weak reference.
void GlobalPVPStep1View::OnDestroy() {
    for (Engine::Subscription& listener : listeners_) listener.Remove();
    listeners_.clear();
    // The item window can outlive this one, and its close hook captures this window, so the hook
    // has to be removed here.
    if (Inventory::ItemGetView* items = itemRef_.Get()) items->OnClose.Remove(itemCloseHook_);
    itemlist = nullptr;
    playerTip = nullptr;
    Window::OnDestroy();
}

// ---- presenting ----

void GlobalPVPStep1View::UpdataUI() {
    GlobalPVPModel* model = Model();
    if (!model || model->IsEnterState == State::GlobalPVPStar) return;
    // With no items won there is nothing to wait for, and the update continues at once.
    if (model->stage1_battleItemList->empty()) {
        QuestComplete();
        return;
    }
    const TournamentViewPorts& ports = TournamentViewPorts::Current();
    // If the item window cannot be opened, the update still has to finish, as otherwise no close
    // event would ever lead to QuestComplete.
    if (!ports.openMenuThen) {
        QuestComplete();
        return;
    }
    ports.openMenuThen(kItemMenu, [this](UI::Window& window) {
        // The model is fetched again because this callback may run later than the call that
        // registered it.
        GlobalPVPModel* shown = Model();
        auto* view = dynamic_cast<Inventory::ItemGetView*>(&window);
        if (!view || !shown) return;
        // The hook of the window used before is removed first. If the same window is reused,
        // ItemListClose would otherwise run twice on one close.
        if (Inventory::ItemGetView* previous = itemRef_.Get()) previous->OnClose.Remove(itemCloseHook_);
        itemlist = view;
        itemRef_ = view;
        view->UpdateViewList(*shown->stage1_battleItemList);
        itemCloseHook_ = view->OnClose.Add([this] { ItemListClose(); });
    });
}

void GlobalPVPStep1View::ItemListClose() {
    // Emptied before anything else, so that the next information signal does not present the same
    // items again.
    if (GlobalPVPModel* model = Model()) model->stage1_battleItemList->clear();
    QuestComplete();
    if (Inventory::ItemGetView* items = itemRef_.Get()) items->OnClose.Remove(itemCloseHook_);
    itemlist = nullptr;
}

void GlobalPVPStep1View::QuestComplete() {
    GlobalPVPModel* model = Model();
    if (!model || model->IsEnterState == State::GlobalPVPStar) return;
    // A group of -1 marks a panel that has not been drawn yet. The first draw therefore never
    // counts as a promotion, even though the model's group is higher than -1.
    const bool shownBefore = uiControler && uiControler->group != -1.f;
    // The panel still holds the group from its last draw, so comparing it with the model reveals a
    // rise. After a battle, a panel at 3 and a model at 4 play the effect for group 4; with both
    // at 4 the window is simply redrawn.
    if (shownBefore && uiControler->group < static_cast<float>(model->stage1_group) &&
        model->battleState == State::GlobalPVPStar) {
        // From here until OnDarCompelet, UpdateAvatar does nothing, so an opponents signal cannot
        // disturb the sequence.
        effectState = EnterEffectState::Enter;
        if (avatarControler) {
            avatarControler->isAutoMove = false;
            avatarControler->HideAvatar(false);
        }
        model->stage1_battleItemList->clear();
        if (effectPanel) {
            SetShown(effectPanel->GetGameObject(), true);
            effectPanel->PlayEffect(static_cast<int>(model->stage1_group));
        }
    } else {
        effectState = EnterEffectState::Out;
        // The avatars are drawn only after the state is Out, which UpdateAvatar requires.
        UpdateAvatar(false);
        UpdateUIControler();
    }
    // Reset last, because both the promotion test and the pop-up test in UpdateUIControler depend
    // on the battle having just ended. Later signals then cause plain redraws.
    model->battleState = State::GlobalPVPEnd;
}

void GlobalPVPStep1View::UpdateAvatar(bool opponentsOnly) {
    GlobalPVPModel* model = Model();
    const auto user = User();
    if (!model || !user || !avatarControler) return;
    // During a promotion the drawing is skipped, not queued; OnDarCompelet draws the arena from
    // the model's current state.
    if (model->IsEnterState == State::GlobalPVPStar || effectState != EnterEffectState::Out) return;
    avatarControler->UpdateAvatar(*model, *user, opponentsOnly);
}

void GlobalPVPStep1View::UpdateUIControler() {
    GlobalPVPModel* model = Model();
    if (!model || !uiControler) return;
    // The pop-up appears after a battle when the score exactly equals the level-up score, such as
    // 20 of 20, the group is above 1 and the panel's scale was not yet full. The test has to
    // precede UpdateUI, since it reads the values the panel holds from before this update.
    if (model->battleState == State::GlobalPVPStar && uiControler->leftScale < uiControler->totalScale &&
        model->stage1_score == model->stage1_UpLevelscore && model->stage1_group > 1 && popUpPanel) {
        SetShown(popUpPanel->GetGameObject(), true);
        popUpPanel->UpDataText();
    }
    uiControler->UpdateUI(*model);
}

void GlobalPVPStep1View::UpdatePopUpPanel() {
    GlobalPVPModel* model = Model();
    if (!model || !popUpPanel) return;
    const auto& names = GlobalPVPModel::STAGE1_GROUP_NAME();
    // The name is taken only if the index lies within the list; otherwise the pop-up gets an empty
    // string.
    popUpPanel->UpdateRankDown(model->stage1_rankDwonPlayer,
                               kRankDownGroupName < names.size() ? names[kRankDownGroupName] : std::string());
}

// ---- buttons ----

void GlobalPVPStep1View::AddChallengeNum() {
    GlobalPVPModel* model = Model();
    GlobalPVPService* service = TournamentService();
    // Checked again on confirmation, because the count may have changed while the dialog was open.
    // A count already at the total buys nothing.
    if (model && service && model->stage1_leftChallengeCount < model->stage1_challengeTotalCount)
        service->SendGlobalPVPBuyCount(1);
}

void GlobalPVPStep1View::OpenBuy() {
    GlobalPVPModel* model = Model();
    const auto user = User();
    if (!model || !user || !TournamentService()) return;
    const std::optional<TournamentRules::Purchase> purchase = TournamentRules::CheckPurchase(
        model->stage1_buyCount, model->stage1_leftChallengeCount, model->stage1_challengeTotalCount,
        user->Account.gold, Constant(kPurchaseLimitConst), Constant(kPriceConst));
    // The rule has three outcomes: no result means silence, a result without a price is a refusal
    // with its message, and a price leads to the confirmation dialog.
    if (!purchase) return;
    if (!purchase->price) {
        TournamentSysmsg(purchase->message);
        return;
    }
    const TournamentViewPorts& ports = TournamentViewPorts::Current();
    // The price is passed as a text parameter of the message, and the purchase itself is requested
    // only from the dialog's callback.
    if (ports.confirm)
        ports.confirm(purchase->message, {std::to_string(*purchase->price)}, [this] { AddChallengeNum(); });
}

void GlobalPVPStep1View::ChangeNextEnemy() {
    GlobalPVPModel* model = Model();
    GlobalPVPService* service = TournamentService();
    if (!model || !service) return;
    // At the top group and above, the opponents are refreshed at once; lower groups must confirm
    // first.
    if (model->stage1_group >= TournamentRules::kTopGroup) {
        service->SendStage1Refresh();
        return;
    }
    const TournamentViewPorts& ports = TournamentViewPorts::Current();
    if (ports.confirm)
        ports.confirm(kChangeConfirmMessage, {}, [] {
            // The service is looked up again when the player confirms, and nothing of the window
            // is captured, so this callback does not depend on the window still being there.
            if (GlobalPVPService* known = TournamentService()) known->SendStage1Refresh();
        });
}

void GlobalPVPStep1View::OpenVassalList() {
    // The menu does not open here. The answer raises the vassal list signal, and OnVassalList then
    // opens it.
    if (GlobalPVPService* service = TournamentService()) service->SendStage1VassalList();
}

void GlobalPVPStep1View::OnVassalList() {
    GlobalPVPModel* model = Model();
    const TournamentViewPorts& ports = TournamentViewPorts::Current();
    // A pointer to the model's own list is passed, not a copy. The receiver must cast the std::any
    // to exactly this const pointer type, and the list changes with the model.
    if (model && ports.openMenuWith)
        ports.openMenuWith(kVassalMenu,
                           {std::any(static_cast<const std::vector<std::shared_ptr<CommonUI::CommonPlayer>>*>(
                               &model->stage1_vassalList))});
}

void GlobalPVPStep1View::OpenBattleReport() {
    if (GlobalPVPService* service = TournamentService()) service->SendStage1ReportList(-1);
}

void GlobalPVPStep1View::CloseStep1() {
    const TournamentViewPorts& ports = TournamentViewPorts::Current();
    if (ports.closeMenu) ports.closeMenu(kMenuId);
    if (GlobalPVPService* service = TournamentService()) service->SendGlobalPVPQuit();
}

void GlobalPVPStep1View::OnClickPlayer(std::shared_ptr<CommonUI::CommonPlayer> opponent, int slot) {
    // Opponent and slot are stored because the tip window arrives through a callback, where
    // OnOpenPlayeTip picks them up.
    clickPlaye = std::move(opponent);
    clickIndex = slot;
    const TournamentViewPorts& ports = TournamentViewPorts::Current();
    if (ports.openMenuThen)
        ports.openMenuThen(kTipMenu, [this](UI::Window& window) { OnOpenPlayeTip(window); });
}

void GlobalPVPStep1View::OnOpenPlayeTip(UI::Window& window) {
    playerTip = dynamic_cast<GlobalPVPPlayerTip*>(&window);
    // Another kind of window under this menu number gives null and is left untouched.
    if (!playerTip) return;
    playerTip->challageAction = [this](int slot) { OnChallageAction(slot); };
    playerTip->closePlayerTip = [this] { OnCloseTipsAction(); };
    playerTip->isShowBtn = true;
    playerTip->_player = clickPlaye;
    playerTip->_index = clickIndex;
    // Drawn last, once the player, index and button flag are set.
    playerTip->UpdateView();
}

void GlobalPVPStep1View::OnChallageAction(int slot) {
    // Both callbacks are removed before the menu closes, so that closing it cannot reach
    // OnCloseTipsAction and reset the own figure just as a challenge starts.
    if (playerTip) playerTip->challageAction = nullptr, playerTip->closePlayerTip = nullptr;
    playerTip = nullptr;
    const TournamentViewPorts& ports = TournamentViewPorts::Current();
    if (ports.closeMenu) ports.closeMenu(kTipMenu);
    if (GlobalPVPService* service = TournamentService())
        service->SendGlobalPVPBattle(static_cast<std::uint32_t>(slot));
}

void GlobalPVPStep1View::OnCloseTipsAction() {
    if (playerTip) playerTip->challageAction = nullptr, playerTip->closePlayerTip = nullptr;
    playerTip = nullptr;
    // Dismissing the tip without a challenge sends the own figure back to its normal state.
    if (avatarControler) avatarControler->ResetMyAvatar();
}

// ---- promotion ----

void GlobalPVPStep1View::EffectCompelet(int effect) {
    if (flyIcon) {
        if (auto* sprite = flyIcon->GetComponent<Engine::UISprite>())
            sprite->spriteName = GPVPStep1UIControler::kGroupIcon + std::to_string(effect);
        // The tweens are rewound before the icon is shown, so that it does not appear for a moment
        // where its last flight ended.
        for (Engine::UITweener* tween : flyIcon->GetComponents<Engine::UITweener>())
            tween->ResetToBeginning();
        SetShown(flyIcon, true);
    }
    if (effectPanel) {
        SetShown(effectPanel->GetGameObject(), false);
        effectPanel->CloseEffectPanel();
    }
    if (flyIcon)
        for (Engine::UITweener* tween : flyIcon->GetComponents<Engine::UITweener>()) tween->PlayForward();
    // The box takes the clicks from the icon's flight until the dark cover is complete, where
    // OnDarCompelet hides it.
    SetShown(noClickBox, true);
}

void GlobalPVPStep1View::FlyCompelet() {
    SetShown(flyIcon, false);
    // The panel is refreshed only when the icon has landed. Until then it keeps the old group, and
    // after this call the group matches the model, so the same rise is not played again.
    UpdateUIControler();
    if (gateController) gateController->GateOpen();
    if (avatarControler) avatarControler->HideEnemyAvatar();
}

void GlobalPVPStep1View::OnDarCompelet() {
    // This ends the promotion: clicks are allowed again, ordinary avatar updates resume, and the
    // arena is drawn anew for the reached group.
    SetShown(noClickBox, false);
    effectState = EnterEffectState::Out;
    GlobalPVPModel* model = Model();
    const auto user = User();
    if (model && user && avatarControler) avatarControler->EnterSence(*model, *user, false);
}

// On a notched screen the left panel and its backgrounds keep clear of the notch.
void GlobalPVPStep1View::UIIPhoneXUpdate() {
    const TournamentViewPorts& ports = TournamentViewPorts::Current();
    if (!ports.notchedScreen || !ports.notchedScreen()) return;
    Engine::GameObject* self = GetGameObject();
    if (Engine::GameObject* left = Child(self, "leftUI")) {
        const Engine::Vector3 at = left->LocalPosition();
        // The shift is added to the recorded position, not the current one, so showing the window
        // again does not add to it. With a recorded x of 10 and an inset of 40, the panel is at 50
        // every time.
        left->SetLocalPosition({absolute_ + kNotchInset, at.y, at.z});
    }
    if (Engine::GameObject* bg = Child(self, "leftUIbg1"))
        bg->SetLocalPosition({bgvec1_.x - kNotchInset, bgvec1_.y, bgvec1_.z});
    if (Engine::GameObject* bg = Child(self, "leftUIbg2"))
        bg->SetLocalPosition({bgvec2_.x - kNotchInset, bgvec2_.y, bgvec2_.z});
}

} // namespace Vek::Module::NationWar
