/*
 * Keeps a head-up display in step with the player's own records: labels, streak badge, hero heads,
 * revive countdown and red points. Awake binds the buttons and prepares the badge's animator,
 * Start joins the roster and task signals, and OnEnable and Show attach listeners to the model's
 * records and redraw. Later changes arrive through those listeners, while the countdown and the
 * call red point are polled each frame. The button handlers run Pressed first and then hand over
 * to the world's master, the ports or the service.
 */
#include "nationwar/map/NationWarMainUIView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "heroes/core/UserHeroData.h"
#include "nationwar/map/NationWarCity.h"
#include "nationwar/map/NationWarHeroList.h"
#include "nationwar/map/NationWarMaster.h"
#include "nationwar/map/NationWarModel.h"
#include "nationwar/map/NationWarPorts.h"
#include "nationwar/map/NationWarService.h"
#include "nationwar/map/NationWarWorld.h"
#include "nationwar/tasks/NWTaskModel.h"
#include "player/account/UserData.h"
#include "ui/text/StringUtils.h"

namespace Vek::Module::NationWar {
namespace {

// Menu ids that the task and food buttons hand to the ports' Open.
enum Menu : int { kTask = 173, kBuyFood = 156 };

void SetMainLabel(Engine::GameObject* root, std::string_view path, std::string text) {
    if (auto* label = root ? root->GetComponentAt<Engine::UILabel>(path) : nullptr)
        label->text(std::move(text));
}

// Changes an object's visibility only when it differs.
void SetShown(Engine::GameObject* object, bool shown) {
    if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}

// Looked up anew at each use, because the shared world pointer is cleared when the war window is
// destroyed. Callers have to accept null.
NationWarMaster* Master() {
    const NationWar* world = NationWarUtility::world;
    return world ? world->master : nullptr;
}

} // namespace

// Ports set on the view itself take precedence over the shared ones.
const NationWarPorts& NationWarMainUIView::Ports() const { return ports ? *ports : NationWarPorts::Shared(); }

void NationWarMainUIView::Awake() {
    Engine::UIEventListener::BindClicks(GetGameObject(), this,
                                        {{"backToCity", [this] { OnBackCityBtnClick(); }},
                                         {"warSituationBtn", [this] { OnWarSituationBtnClick(); }},
                                         {"rankBtn", [this] { OnRankBtnClick(); }},
                                         {"callBtn", [this] { OnCallBtnClick(); }},
                                         {kTaskButton, [this] { OnTaskBtnClick(); }},
                                         {"formationBtn", [this] { OnFormationClick(); }},
                                         {"food/buyBtn", [this] { OnBuyFoodClick(); }},
                                         {"gold/buyBtn", [this] { OnBuyGoldClick(); }},
                                         {"revivePanel/reviveBtn", [this] { OnReviveInstantClick(); }}});
    // The streak badge plays its flourish from its own animator.
    if (Engine::GameObject* badge = GetGameObject()->FindChild("combo")) {
        auto* animator = badge->GetComponent<Engine::Animator>();
        if (!animator) animator = badge->AddComponent<Engine::Animator>();
        // The badge rests in its idle state and returns there once the flourish has played.
        if (animator->states.empty()) animator->AddState(kComboIdleState, 1.f, true);
        // A state the animator already has is left as it is, with its own length.
        if (!animator->states.contains(Engine::Animator::StringToHash(kComboState)))
            animator->AddState(kComboState, kComboSeconds);
    }
    callRedPoint = GetGameObject()->FindChild("callBtn/redPoint");
    MView::Awake();
}

void NationWarMainUIView::Start() {
    MView::Start();
    // Under a notch the heads move in by the margin: both of their anchors shift alike.
    if (notched && notched())
        if (Engine::GameObject* heads = GetGameObject()->FindChild("headList"))
            heads->SetLocalPosition(heads->LocalPosition() + Engine::Vector3{kNotchMargin, 0, 0});
    // The subscription keeps the signal together with the listener's id, so OnDestroy can remove
    // it without asking the ports again.
    if (Hero::HeroListChangeSignal* heroChangeSignal =
            Ports().heroChangeSignal ? Ports().heroChangeSignal() : nullptr)
        heroList_ =
            Engine::Subscription(heroChangeSignal, heroChangeSignal->AddListener([this] { OnHeroChange(); }));
    if (NWTaskModel* taskModel = Ports().taskModel ? Ports().taskModel() : nullptr) {
        // The present value is applied by hand, since the listener hears just the changes that
        // come later.
        SetTaskRedPointActive(taskModel->isExist());
        taskRedPoint_ = Engine::Subscription(
            &taskModel->judgeRedpoint,
            taskModel->judgeRedpoint.AddListener([this](bool active) { SetTaskRedPointActive(active); }));
    }
}

void NationWarMainUIView::OnHeroChange() {
    // A roster change that arrives while the screen is hidden is not lost: OnEnable fills the
    // heads again.
    if (GetGameObject()->ActiveInHierarchy()) FillHeads();
}

void NationWarMainUIView::Subscribe() {
    // OnEnable and Show both come here, so a model that is already followed is skipped and its
    // listeners are not added twice. A model whose own records are not there yet is left for the
    // next call.
    if (subscribed_.Get() == model || !model || !model->selfPlayer || !model->selfPlayerVO) return;
    // The ids of the former model must be given back before the three fields are overwritten
    // below.
    Unsubscribe();
    subscribed_ = model;
    assetListener_ = model->selfPlayerVO->onAssetChanged.Add([this] { OnAssetChanged(); });
    chainListener_ = model->selfPlayerVO->OnChainChange.Add([this] { OnChainChange(); });
    stateListener_ =
        model->selfPlayer->OnStateChange.Add([this](bool moving) { OnSelfPlayerStateChange(moving); });
}

void NationWarMainUIView::Unsubscribe() {
    // Once the model is gone the reference reads as empty, and the old ids no longer matter.
    if (!subscribed_) return;
    // The records may be replaced by a new visit: only the live ones are left.
    if (subscribed_->selfPlayerVO) {
        subscribed_->selfPlayerVO->onAssetChanged.Remove(assetListener_);
        subscribed_->selfPlayerVO->OnChainChange.Remove(chainListener_);
    }
    if (subscribed_->selfPlayer) subscribed_->selfPlayer->OnStateChange.Remove(stateListener_);
    // With the reference cleared, a later Subscribe can attach again, even to the same model.
    subscribed_ = {};
}

void NationWarMainUIView::OnEnable() {
    MView::OnEnable();
    // The object can be enabled before a model is assigned; Show then does the same work later.
    if (!model) return;
    FillHeads();
    Subscribe();
    UpdateCombo();
}

void NationWarMainUIView::FillHeads() {
    auto* heads = GetGameObject()->GetComponentAt<NationWarHeroList>("headList");
    if (!heads) return;
    heads->model = model;
    // InitHeros runs even when the hook is not filled, and then gets an empty roster.
    heads->InitHeros(Ports().fightingHeroes ? Ports().fightingHeroes() : std::vector<NationWarHeroHead>{});
}

void NationWarMainUIView::OnDestroy() {
    // The listeners capture this, so they have to be removed before the component goes away.
    Unsubscribe();
    heroList_.Remove();
    taskRedPoint_.Remove();
    MView::OnDestroy();
}

void NationWarMainUIView::Show() {
    MView::Show();
    Subscribe();
    Engine::GameObject* back = GetGameObject()->FindChild("backToCity");
    const NationWarPlayer* self = model ? model->selfPlayer.get() : nullptr;
    const CityPtr current = model ? model->currCityVO() : nullptr;
    // A missing player or city makes its condition false, so absent records do not hide the
    // button. The capital test reads the figure's city, the ruin test the model's current one.
    const bool capital = self && self->currCity && self->currCity->isCapital;
    const bool ruin = current && current->status() == CityStatus::Ruin;
    const bool moving = self && self->state == NationWarPlayer::playerState::Move;
    // Only a stop of the own figure shows the button again.
    if (back && (capital || ruin || moving)) back->SetActive(false);
    FillHeads();
    OnAssetChanged();
    // Puts the stored flag on the object again, in case the signal came before this Show.
    SetTaskRedPointActive(taskRedPoint);
    UpdateCombo();
}

void NationWarMainUIView::OnAssetChanged() {
    if (!model || !model->selfPlayerVO) return;
    Engine::GameObject* root = GetGameObject();
    // Gold is read from the account, food and honour from the war record. Without account data the
    // label shows 0.
    SetMainLabel(root, "gold/value", std::to_string(model->userData ? model->userData->Account.gold : 0));
    SetMainLabel(root, "food/value", std::to_string(model->selfPlayerVO->food()));
    SetMainLabel(root, "honor/value", std::to_string(model->selfPlayerVO->honor()));
    const CityPtr current = model->currCityVO();
    // With no current city the label is emptied instead of keeping the previous name.
    SetMainLabel(root, "city/value", current && current->city ? current->city->cityName : std::string());
}

void NationWarMainUIView::OnSelfPlayerStateChange(bool isMoving) {
    Engine::GameObject* back = GetGameObject()->FindChild("backToCity");
    if (!back) return;
    const CityPtr current = model ? model->currCityVO() : nullptr;
    // Standing in a ruin keeps the button hidden; standing still with no current city known shows
    // it.
    back->SetActive(!isMoving && !(current && current->status() == CityStatus::Ruin));
}

void NationWarMainUIView::OnChainChange() {
    isComboChange = true;
    // While the screen is hidden the flag stays set, so the flourish plays at the next OnEnable or
    // Show.
    if (GetGameObject()->ActiveInHierarchy()) UpdateCombo();
}

void NationWarMainUIView::SetTaskRedPointActive(bool active) {
    // Stored even if the template has no red point, because Show reads it back.
    taskRedPoint = active;
    SetShown(GetGameObject()->FindChild(std::string(kTaskButton) + "/redPoint"), active);
}

void NationWarMainUIView::UpdateCombo() {
    Engine::GameObject* badge = GetGameObject()->FindChild("combo");
    if (!badge || !model || !model->selfPlayerVO) return;
    const int chains = model->selfPlayerVO->chains();
    // A streak of 0 hides the badge; a streak of 3 shows it with the text "3".
    badge->SetActive(chains >= 1);
    if (chains >= 1) SetMainLabel(badge, "Label", std::to_string(chains));
    // A redraw without a new streak ends here, so the flourish plays once for each reported
    // change.
    if (!isComboChange) return;
    if (auto* animator = badge->GetComponent<Engine::Animator>())
        animator->Play(Engine::Animator::StringToHash(kComboState));
    isComboChange = false;
}

void NationWarMainUIView::Update() { UpdateFrame(); }

void NationWarMainUIView::UpdateFrame() {
    if (!model || !model->selfPlayer || !model->selfPlayerVO) return;
    Engine::GameObject* root = GetGameObject();
    const bool dead = model->selfPlayer->isDie;
    // The countdown is asked for while the figure is down and is 0 otherwise. Down with 12 left
    // shows the panel; down with 0 left hides it although isDie is still set.
    const int left = dead ? model->selfPlayerVO->deathCD() : 0;
    SetShown(root->FindChild("revivePanel"), dead && left > 0);
    if (dead) SetMainLabel(root, "revivePanel/reviveCD", Utils::StringUtils::SecondsToString(left));
    // Runs every frame, which is why SetShown compares before it touches the object.
    SetShown(callRedPoint.Get(), !model->Calls.empty());
}

void NationWarMainUIView::Pressed(bool closeRing) {
    if (NationWar* world = NationWarUtility::world) world->moveMap = false;
    if (closeRing)
        if (NationWarMaster* master = Master()) master->CloseEnterCityView();
}

void NationWarMainUIView::OnBackCityBtnClick() {
    Pressed(true);
    const NationWarPlayer* self = model ? model->selfPlayer.get() : nullptr;
    NationWarCity* city = self ? self->currCity : nullptr;
    // A stop shows the button without asking about capitals, so the click has to turn them away
    // itself, along with ruins and unknown cities.
    if (!city || city->isCapital || !city->cityVO || city->cityVO->status() == CityStatus::Ruin) return;
    if (NationWarMaster* master = Master()) master->OpenNationWarSeigeView(city);
}

void NationWarMainUIView::OnWarSituationBtnClick() {
    Pressed(true);
    if (NationWarMaster* master = Master()) master->OpenNationWarWarSituation();
}

void NationWarMainUIView::OnRankBtnClick() {
    Pressed(true);
    // Without a model the argument is true, the same value the entry window passes.
    Ports().OpenRank(!model || model->IsOpenNW);
}

void NationWarMainUIView::OnCallBtnClick() {
    Pressed(true);
    if (NationWarMaster* master = Master()) master->OpenNationWarCallOutCity();
}

void NationWarMainUIView::OnTaskBtnClick() {
    Pressed(true);
    Ports().Open(kTask);
}

void NationWarMainUIView::OnFormationClick() {
    Pressed(true);
    if (NationWarMaster* master = Master()) master->OpenFormationView();
}

void NationWarMainUIView::OnBuyFoodClick() {
    Pressed(true);
    Ports().Open(kBuyFood);
}

void NationWarMainUIView::OnBuyGoldClick() {
    Pressed(true);
    if (Ports().openVipPanel) Ports().openVipPanel();
}

void NationWarMainUIView::OnReviveInstantClick() {
    Pressed(false);
    // Asked whether or not the own figure is down; the service checks the food.
    const std::vector<int> food =
        model && model->tables.constant ? model->tables.constant(kReviveFood) : std::vector<int>{};
    // The first number of the constant fills the question, or 0 when there is none. The callback
    // captures nothing and looks the world up when it runs, so it does not depend on this view
    // still being there.
    Ports().Sysmsg(kReviveQuestion, {food.empty() ? 0 : food.front()}, [] {
        const NationWar* world = NationWarUtility::world;
        if (world && world->service) world->service->SendNationWarReviveNow();
    });
}

} // namespace Vek::Module::NationWar
