/*
 * Runs the tower window: a 3D scene in which the player's figure runs between numbered path
 * points, and a panel with floor, rewards, time and buttons. Runs and delays end in named messages
 * registered in Awake, and these handlers drive the next step: arrive, show the boss, request the
 * battle, climb. The scene has a lower and an upper stand, told apart by towerlevel_; a passed
 * floor puts the figure back on the lower one, and closing the reward starts the climb. The
 * model's isAvatarMove and isInBattle flags block the buttons, so a run that ends or is stopped
 * must clear isAvatarMove.
 */
#include "pve/towerview/TowerView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Lightmaps.h"
#include "engine/ui/NamedCalls.h"
#include "engine/ui/PathTween.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "heroes/core/HeroManager.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "player/account/UserData.h"
#include "pve/tower/TowerService.h"
#include "pve/towerview/TowerViewKit.h"
#include "ui/text/Localized.h"
#include "widgets/controls/PressControls.h"
#include "widgets/effects/SpriteEffects.h"
#include "widgets/icons/ItemIcon.h"
#include "widgets/icons/UIAvatar.h"

#include <cmath>
#include <numbers>

namespace Vek::Module {
namespace {

constexpr const char* kEliteMarker = "T_CommonUI_Word13";
constexpr const char* kUnparalleledMarker = "T_CommonUI_Word14";
constexpr int kSexFemale = 1;
constexpr float kLabelGap1 = 6.f, kLabelGap2 = 12.f, kIconY = -2.f;
constexpr Engine::Vector3 kMarkerShift{-5.f, 5.f, 0.f};
constexpr Engine::Vector3 kTipShift{-40.f, 70.f, 0.f};
constexpr float kTipMargin = 10.f;
// Indices of path points: where the figure waits and where it meets the boss, on the lower and on
// the upper stand. The climb goes from kLowerBoss to kUpperWait, so points 5 to 10 are passed on
// the way.
constexpr std::size_t kLowerWait = 3, kLowerBoss = 4, kUpperWait = 11, kUpperBoss = 12;

float WidthOf(const Engine::GameObject* object) {
    const auto* widget = object ? object->GetComponent<Engine::UIWidget>() : nullptr;
    return widget ? static_cast<float>(widget->width()) : 0.f;
}

void SetShownObject(Engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Switching off first makes an effect that is already active go through its enabling again.
void Restart(Engine::GameObject* effect) {
    if (!effect) return;
    effect->SetActive(false);
    effect->SetActive(true);
}

// A figure's animator with its "idle" and "run" loops; a figure authored without one
// gets a bare pair, so the scene plays the same states headless.
Engine::Animator* FigureAnimator(Engine::GameObject* figure) {
    if (!figure) return nullptr;
    if (auto* animator = figure->GetComponent<Engine::Animator>()) return animator;
    auto* animator = figure->AddComponent<Engine::Animator>();
    for (const char* state : {"Base Layer.idle", "Base Layer.run"}) animator->AddState(state, 1.f, true);
    animator->defaultState = Engine::Animator::StringToHash("Base Layer.idle");
    return animator;
}

// An avatar's frame animation, bound to its renderer with no clip yet.
Effects::SpriteRendererAnimation* BoundFrames(Engine::GameObject* avatar) {
    if (!avatar) return nullptr;
    auto* frames = avatar->GetComponent<Effects::SpriteRendererAnimation>();
    if (!frames) return nullptr;
    frames->sr = avatar->GetComponent<Engine::UISprite>();
    // With the clip cleared, the avatar has no frames until OnAvatarLoaded supplies them.
    frames->data = nullptr;
    return frames;
}

} // namespace

Engine::GameObject* TowerView::Find(std::string_view path) const { return GetGameObject()->FindChild(path); }

// Picks the figure by the account's sex; without a service or user data it is the male one. Start
// activates this figure and Run moves it, while placing, turning and animating are done to both.
Engine::GameObject* TowerView::Figure() const {
    TowerService* service = TowerServiceOf();
    const bool female = service && service->userData && service->userData->Account.sex == kSexFemale;
    return Find(female ? "towerScene/female3DAvatar" : "towerScene/male3DAvatar");
}

Engine::Vector3 TowerView::PathPoint(std::size_t i) const {
    Engine::GameObject* point = Find("towerScene/pathTrans/" + std::to_string(i));
    // A missing point yields the world origin, so the scene must hold a pathTrans child for every
    // index used.
    return point ? point->Position() : Engine::Vector3::Zero();
}

// Also true when there is no service. The button handlers rely on this: once Busy has returned
// false they use TowerServiceOf() without a null check.
bool TowerView::Busy() const {
    TowerService* service = TowerServiceOf();
    return !service || service->model().isInBattle || service->model().isAvatarMove;
}

bool TowerView::IsTopFloor() {
    TowerService* service = TowerServiceOf();
    if (!service) return false;
    const TowerModel& model = service->model();
    // Compares with >=, so a level beyond the table's last floor still counts as the top.
    return static_cast<int>(model.level) >= service->GetMaxTowerLevel(static_cast<int>(model.type));
}

// ---- waking and frames ----

void TowerView::Awake() {
    Engine::GameObject* self = GetGameObject();
    OnClick(
        self, "panel/attackBtn", [this] { OnAttackBtnClick(); }, this, "OnAttackBtnClick");
    OnClick(
        self, "panel/cardBtn", [this] { OnCardBtnClick(); }, this, "OnCardBtnClick");
    OnClick(
        self, "panel/rankBtn", [this] { OnRankBtnClick(); }, this, "OnRankBtnClick");
    OnClick(
        self, "panel/ruleBtn", [this] { OnRuleBtnClick(); }, this, "OnRuleBtnClick");
    OnClick(
        self, "closeBtn", [this] { Hide(); }, this, "Hide");
    if (Engine::GameObject* buff = Find("panel/buffBtn")) {
        longPressHandler = buff->GetComponent<Widgets::LongPressedHandler>();
        // The handler is added when the button was authored without one, so the card tip can
        // follow press and release in either case.
        if (!longPressHandler) longPressHandler = buff->AddComponent<Widgets::LongPressedHandler>();
        longPressHandler->OnPressDownHandler = [this] { ShowCardTip(true); };
        longPressHandler->OnPressUpHandler = [this] { ShowCardTip(false); };
    }
    // End of the entrance run. It always finishes on the lower stand, hence bossAvatarPos1.
    RegisterMessage("OnAvatarEnterRunComplete", [this](const std::any&) {
        if (TowerService* service = TowerServiceOf()) service->model().isAvatarMove = false;
        ArriveAtBoss(bossAvatarPos1);
    });
    // End of the short run to the boss. The battle itself is requested by a separate timer, not
    // from here.
    RegisterMessage("OnAvatarBattleRunComplete", [this](const std::any&) {
        if (TowerService* service = TowerServiceOf()) service->model().isAvatarMove = false;
        PlayFigure("idle");
        FaceBoss();
    });
    RegisterMessage("OnAvatarClimbComplete", [this](const std::any&) {
        TowerService* service = TowerServiceOf();
        if (service) service->model().isAvatarMove = false;
        // Must be set before the calls below: UpdateView picks the camera and the figure's place
        // by it, and the delayed OnTowerShowBoss places the boss by it.
        towerlevel_ = 2;
        ArriveAtBoss(bossAvatarPos2);
        UpdateView();
        const bool top = IsTopFloor();
        // Shown only on reaching the top floor with nothing beaten there yet, not on later wins on
        // that floor.
        SetShownObject(Find("towerScene/passEffect"), top && service && service->model().difficulty == 0);
    });
    // Difficulty and level are read when the delay runs out, not when the difficulty was picked,
    // so both must stay unchanged in the model until then.
    RegisterMessage("RequestBattle", [](const std::any&) {
        if (TowerService* service = TowerServiceOf())
            service->SendTowerBattle(static_cast<int>(service->model().selectDifficulty),
                                     static_cast<int>(service->model().level));
    });
    RegisterMessage("OnTowerShowBoss", [this](const std::any&) { OnTowerShowBoss(); });
    RegisterMessage("HideCircleEffect",
                    [this](const std::any&) { SetShownObject(Find("towerScene/circleEffect"), false); });

    OnDeferShow.Add([this] { UpdateView(); });
    ShowCardTip(false);
    // The children serve only as a list of texture names, and their order becomes the order of the
    // lightmaps.
    if (Engine::GameObject* maps = Find("towerScene/lightmapFars"); maps && maps->ChildCount() > 0) {
        std::vector<std::string> textures;
        for (Engine::GameObject* map : maps->Children()) textures.push_back(map->Name());
        Engine::LightmapSettings::Install(std::move(textures), Engine::LightmapsMode::NonDirectional);
    }
    towerlevel_ = 1;
    isFirstIn_ = true;
    femaleAnimator = FigureAnimator(Find("towerScene/female3DAvatar"));
    maleAnimator = FigureAnimator(Find("towerScene/male3DAvatar"));
    PlayFigure("idle");
    // Both figures wait hidden at point 0, the start of the entrance run; Start reveals the one
    // that fits the player.
    for (const char* name : {"towerScene/female3DAvatar", "towerScene/male3DAvatar"})
        if (Engine::GameObject* figure = Find(name)) {
            figure->SetActive(false);
            figure->SetPosition(PathPoint(0));
        }
    bossAnim = BoundFrames(Find("towerScene/bossAvatar"));
    soldierAnim1 = BoundFrames(Find("towerScene/soldierAvatar1"));
    soldierAnim2 = BoundFrames(Find("towerScene/soldierAvatar2"));
    for (const char* name :
         {"towerScene/bossAvatar", "towerScene/soldierAvatar1", "towerScene/soldierAvatar2"})
        if (Engine::GameObject* avatar = Find(name)) {
            // Without a sprite name nothing is drawn before the avatar's clip has been loaded.
            if (auto* sprite = avatar->GetComponent<Engine::UISprite>()) sprite->spriteName.clear();
            avatar->SetActive(false);
        }
    SetShownObject(Find("towerScene/circleEffect"), false);
    SetShownObject(Find("towerScene/passEffect"), false);
    if (Engine::GameObject* camera = Find("towerScene/towerCamera"))
        camera->SetLocalPosition(towerCameraPos1);
    Window::Awake();
}

void TowerView::Start() {
    Window::Start();
    // Taken here, after the camera's own event component has set up its animator.
    if (Engine::GameObject* camera = Find("towerScene/towerCamera"))
        towerCameraAnim = camera->GetComponent<Engine::Animator>();
    if (Engine::GameObject* figure = Figure()) figure->SetActive(true);
    // The entrance run. Its completion message leads to ArriveAtBoss, which may bring back the
    // attack button hidden in the next line.
    Run(0, kLowerWait, "OnAvatarEnterRunComplete");
    SetShownObject(Find("panel/attackBtn"), false);
    Engine::GameObject* camera = Find("towerScene/towerCamera");
    Engine::GameObject* pivot = Find("towerScene/towerContainer");
    if (camera && pivot) {
        // The angle is first set to the swing's start and the camera then turned about the tower
        // by kCameraTurn. This first turn matters because Update moves the camera only when its
        // angle is strictly past the start.
        Engine::Vector3 euler = camera->LocalEulerAngles();
        euler.y = towerCameraRot1.y;
        camera->SetLocalEulerAngles(euler);
        Engine::RotateAroundVertical(camera, pivot->Position(), kCameraTurn);
    }
}

void TowerView::Update() {
    Window::Update();
    Engine::GameObject* camera = Find("towerScene/towerCamera");
    Engine::GameObject* pivot = Find("towerScene/towerContainer");
    if (!camera || !pivot) return;
    const float angle = camera->LocalEulerAngles().y;
    // The swing ends by itself: once the angle reaches start plus kCameraSwing the test fails and
    // the camera stays put. Scaling by the frame time keeps the speed independent of the frame
    // rate.
    if (angle > towerCameraRot1.y && angle < towerCameraRot1.y + kCameraSwing)
        Engine::RotateAroundVertical(camera, pivot->Position(),
                                     kCameraSwingSpeed * Engine::Time::DeltaTime());
}

void TowerView::OnEnable() {
    Window::OnEnable();
    // The subscriptions live from enable to disable. OnDisable removes and clears them, otherwise
    // a second enable would make one signal run its handler twice.
    listeners_.emplace_back(&TowerSignal::difficultySelect, TowerSignal::difficultySelect.AddListener(
                                                                [this](int d) { OnDifficultySelect(d); }));
    listeners_.emplace_back(&TowerSignal::cardUseClose, TowerSignal::cardUseClose.AddListener(
                                                            [this](int card) { OnCardUseClose(card); }));
    listeners_.emplace_back(&TowerSignal::towerRewardClose,
                            TowerSignal::towerRewardClose.AddListener([this] { OnTowerRewardClose(); }));
}

void TowerView::OnDisable() {
    for (Engine::Subscription& listener : listeners_) listener.Remove();
    listeners_.clear();
    // A run cut short by the battle screen or a close would leave the figure marked as
    // moving, and the buttons would refuse every press after it.
    for (const char* name : {"towerScene/female3DAvatar", "towerScene/male3DAvatar"})
        Engine::PathTween::StopOn(Find(name));
    // The stopped runs send no completion message that could clear the flag, so it is cleared by
    // hand.
    if (TowerService* service = TowerServiceOf()) service->model().isAvatarMove = false;
    Window::OnDisable();
}

// ---- the figure ----

void TowerView::Run(std::size_t from, std::size_t to, const char* completion) {
    // Moves the visible figure along the points from `from` to `to`, both included: 0 to 3 asks
    // for four points. The named message is sent to this window's object at the end, so
    // `completion` must be one of the names registered in Awake.
    Engine::GameObject* figure = Figure();
    if (!figure) return;
    std::vector<Engine::Vector3> points;
    for (std::size_t i = from; i <= to && i < kPathPoints; ++i) points.push_back(PathPoint(i));
    // The path's speed is in the scene's units, whatever scale the scene is shown at.
    Engine::GameObject* scene = Find("towerScene");
    // A scene shown at half size has its points half as far apart; with scale 0.5 the speed is
    // halved too and the run lasts as long as at full size.
    const float scale = scene ? scene->LossyScale().x : 1.f;
    // From here until the completion handler or OnDisable clears the flag, Busy refuses the panel
    // buttons.
    if (TowerService* service = TowerServiceOf()) service->model().isAvatarMove = true;
    PlayFigure("run");
    Engine::PathTween::Begin(figure, std::move(points), kRunSpeed * scale, true, GetGameObject(), completion);
}

// Plays on both animators, so the caller need not know which figure is shown. The state is given
// without its layer: "run" becomes "Base Layer.run".
void TowerView::PlayFigure(const char* state) {
    const int hash = Engine::Animator::StringToHash(std::string("Base Layer.") + state);
    for (Engine::Animator* animator : {femaleAnimator, maleAnimator})
        if (animator) animator->Play(hash);
}

void TowerView::FaceBoss() {
    Engine::GameObject* boss = Find("towerScene/bossAvatar");
    for (const char* name : {"towerScene/female3DAvatar", "towerScene/male3DAvatar"}) {
        Engine::GameObject* figure = Find(name);
        if (!figure || !boss) continue;
        const Engine::Vector3 gap = boss->Position() - figure->Position();
        // atan2 takes x before z because an angle of 0 looks along z: a boss at gap (1, 0, 1)
        // gives 45 degrees, one at (1, 0, 0) gives 90.
        Engine::Vector3 euler = figure->LocalEulerAngles();
        // Only the turn about the vertical axis is kept.
        euler.y = std::atan2(gap.x, gap.z) * 180.f / std::numbers::pi_v<float>;
        figure->SetLocalEulerAngles(euler);
    }
}

// Common end of the entrance and the climb. The circle effect appears at once; the boss and the
// effect's removal follow by timer, through the messages registered in Awake.
void TowerView::ArriveAtBoss(Engine::Vector3 circleAt) {
    if (Engine::GameObject* circle = Find("towerScene/circleEffect")) {
        circle->SetLocalPosition(circleAt);
        circle->SetActive(true);
    }
    Engine::NamedCalls* calls = Engine::NamedCalls::Of(GetGameObject());
    calls->Invoke("OnTowerShowBoss", kShowBossDelay);
    calls->Invoke("HideCircleEffect", kHideCircleDelay);
    ShowAttackIfOpen();
    PlayFigure("idle");
    FaceBoss();
}

void TowerView::ShowAttackIfOpen() {
    TowerService* service = TowerServiceOf();
    if (!service) return;
    const TowerModel& model = service->model();
    // The top floor has no floor above it to move on to, so one beaten difficulty there ends the
    // tower and the button stays hidden.
    const bool finished = IsTopFloor() && model.difficulty != 0;
    SetShownObject(Find("panel/attackBtn"), model.IsOpen() && !finished);
}

// Runs after a delay, so it reads towerlevel_ and the floor as they are at that moment. Boss and
// soldiers move to their places before they are activated and are not seen jumping there.
void TowerView::OnTowerShowBoss() {
    const bool upper = towerlevel_ == 2;
    if (Engine::GameObject* boss = Find("towerScene/bossAvatar")) {
        boss->SetLocalPosition(upper ? bossAvatarPos2 : bossAvatarPos1);
        boss->SetActive(true);
    }
    // On the top floor the boss stands alone; UpdateView requests no soldier clip there either.
    const bool soldiers = !IsTopFloor();
    const struct {
        const char* path;
        Engine::Vector3 lower, upperAt;
    } kSoldiers[] = {{"towerScene/soldierAvatar1", soldierAvatar1Pos1, soldierAvatar1Pos2},
                     {"towerScene/soldierAvatar2", soldierAvatar2Pos1, soldierAvatar2Pos2}};
    for (const auto& soldier : kSoldiers)
        if (Engine::GameObject* avatar = Find(soldier.path)) {
            avatar->SetLocalPosition(upper ? soldier.upperAt : soldier.lower);
            avatar->SetActive(soldiers);
        }
}

// ---- refresh ----

void TowerView::UpdateView() {
    TowerService* service = TowerServiceOf();
    // Level 0 is taken as no tower data yet. Returning here also keeps isFirstIn_ set, so the
    // first refresh with real data is still treated as the first.
    if (!service || service->model().level == 0) return;
    RefreshScene();
    // After a win the panel keeps the old floor's texts and rewards while the reward is shown and
    // the figure climbs. OnTowerRewardClose clears the flag, and the UpdateView at the end of the
    // climb then fills in the new floor.
    if (!service->model().isLevelPass) RefreshPanel();
    isFirstIn_ = false;
}

void TowerView::RefreshScene() {
    TowerService* service = TowerServiceOf();
    const TowerModel& model = service->model();
    SetShownObject(Find("panel/buffBtn"), model.cardIdx != 0);
    SetShownObject(Find("panel/flyEffect"), false);
    ShowCardTip(false);
    const int boss = static_cast<int>(model.bossId);
    LoadAvatar(CommonUI::UIAvatarBase::kPrefix + Hero::HeroManager::getAssetId(boss), bossAssetId_,
               {bossAnim});
    if (!IsTopFloor())
        LoadAvatar(CommonUI::UIAvatarBase::kPrefix + Hero::HeroManager::getUnitType(boss), soldierAssetId_,
                   {soldierAnim1, soldierAnim2});
    // On the first showing the figure is on its entrance run from Start, and placing it or the
    // camera here would break into that run.
    if (isFirstIn_) return;
    Engine::GameObject* camera = Find("towerScene/towerCamera");
    std::size_t at = kLowerWait;
    // A passed floor resets the scene for the climb: the figure goes back beside the lower boss
    // place, the camera goes down and the beaten enemies vanish. The two stands thus serve any
    // number of floors, since each climb starts from the lower one again.
    if (model.isLevelPass) {
        towerlevel_ = 1;
        at = kLowerBoss;
        for (const char* name :
             {"towerScene/bossAvatar", "towerScene/soldierAvatar1", "towerScene/soldierAvatar2"})
            SetShownObject(Find(name), false);
    } else if (towerlevel_ == 2) {
        // With no win, a window already on the upper stand stays there, so after a lost battle the
        // figure is back at point 11, not at 3.
        at = kUpperWait;
    }
    if (camera) camera->SetLocalPosition(towerlevel_ == 2 ? towerCameraPos2 : towerCameraPos1);
    for (const char* name : {"towerScene/female3DAvatar", "towerScene/male3DAvatar"})
        if (Engine::GameObject* figure = Find(name)) figure->SetPosition(PathPoint(at));
    if (!model.isLevelPass) FaceBoss();
}

void TowerView::LoadAvatar(const std::string& asset, std::string& remembered,
                           std::vector<Effects::SpriteRendererAnimation*> targets) {
    // The same boss or unit type on the next floor needs no second load, as the avatar still has
    // its clip.
    if (asset == remembered) return;
    // Set before the request, because OnAvatarLoaded compares the answer's name with it, even if
    // the answer arrives within the load call itself.
    remembered = asset;
    const auto& load = TowerViewPorts::Current().loadAsset;
    if (!load) return;
    // The answer may come after the window is gone; the reference then yields null and the answer
    // is dropped.
    Engine::Ref<TowerView> self(this);
    // `remembered` refers to a member of this window, so the callback keeps only which of the two
    // it was and looks the member up again through the live view.
    const bool boss = &remembered == &bossAssetId_;
    load(asset, [self, boss, targets](const std::string& name, const Engine::AssetPtr& object) {
        if (TowerView* view = self.Get())
            view->OnAvatarLoaded(name, object, boss ? view->bossAssetId_ : view->soldierAssetId_, targets);
    });
}

void TowerView::OnAvatarLoaded(const std::string& name, const Engine::AssetPtr& asset,
                               const std::string& remembered,
                               const std::vector<Effects::SpriteRendererAnimation*>& targets) {
    // An older request's answer, or no clip data: nothing to show.
    if (name != remembered) return;
    const auto* clip = dynamic_cast<const CommonUI::UIAvatarClipData*>(asset.get());
    if (!clip || clip->frameClips.empty()) return;
    // One clip object is shared by the targets, so both soldiers play the same frames, while each
    // keeps its own index and elapsed time.
    const auto frames = std::make_shared<Effects::SpriteClipData>(Effects::SpriteClipData{clip->frameClips});
    for (Effects::SpriteRendererAnimation* player : targets) {
        if (!player) continue;
        clip->SheetOnto(player->sr);
        if (player->sr) player->sr->spriteName = frames->frameClips.front();
        // One cycle of the clip a second.
        player->data = frames;
        // A clip of 12 frames gets fps 12, one of 20 gets 20.
        player->fps = static_cast<int>(frames->frameClips.size());
        player->delta = 0.f;
        player->idx = 0;
    }
}

void TowerView::RefreshPanel() {
    TowerService* service = TowerServiceOf();
    TowerModel& model = service->model();
    const bool top = IsTopFloor();
    Engine::GameObject* label1 = Find("panel/levelLabel1");
    Engine::GameObject* label2 = Find("panel/levelLabel2");
    Engine::GameObject* label3 = Find("panel/levelLabel3");
    SetLabel(GetGameObject(), "panel/levelLabel2", std::to_string(model.level));
    SetLabel(GetGameObject(), "panel/levelLabel1",
             Utils::Localized::Instance().Replace(top ? "tower2" : "tower1"));
    SetShownObject(label2, !top);
    SetShownObject(label3, !top);
    // The labels form one line, each placed after the width of the one before, so label 2 must be
    // placed before label 3. With label 1 at x 100 and 80 wide, label 2 goes to 186; if that is 30
    // wide, label 3 goes to 228.
    if (label1 && label2) {
        Engine::Vector3 at = label2->LocalPosition();
        at.x = label1->LocalPosition().x + WidthOf(label1) + kLabelGap1;
        label2->SetLocalPosition(at);
    }
    if (label2 && label3) {
        Engine::Vector3 at = label3->LocalPosition();
        at.x = label2->LocalPosition().x + WidthOf(label2) + kLabelGap2;
        label3->SetLocalPosition(at);
    }
    PlaceRewards();
    SetShownObject(Find("panel/rewardBg"), !top);
    SetShownObject(Find("panel/cardBtn"), !top);
    SetShownObject(Find("panel/buffBtn"), model.cardIdx != 0);
    SetShownObject(Find("panel/flyEffect"), false);
    ShowCardTip(false);
    Engine::Ref<TowerView> self(this);
    // The model can outlive the window, so its callback holds a reference that may go null, not
    // `this`. With no time left the callback is removed, as there is nothing to count down.
    model.OnLeftTime = model.leftTime != 0 ? std::function<void(std::uint32_t)>([self](std::uint32_t) {
        if (TowerView* view = self.Get()) view->UpdateTime();
    })
                                           : nullptr;
    UpdateTime();
    const bool finished = top && model.difficulty != 0;
    SetShownObject(Find("panel/passIcon"), finished);
    // Only hides. The button is brought back by ShowAttackIfOpen on arrival, so a refresh does not
    // show it in the middle of a run.
    if (finished) SetShownObject(Find("panel/attackBtn"), false);
}

void TowerView::PlaceRewards() {
    // Icons and markers are pooled: everything is hidden first, then as many as needed are reused,
    // so a floor with fewer rewards leaves no leftovers. An early return below leaves the row
    // empty.
    for (Engine::GameObject* icon : itemIconList_) icon->SetActive(false);
    for (Engine::GameObject* marker : itemWordList_) marker->SetActive(false);
    TowerService* service = TowerServiceOf();
    TowerLevelTable* table = service->TowerLevelConfigSet();
    const TowerModel& model = service->model();
    const TowerLevelConfig* row =
        table ? (*table)[TowerLevelKey(static_cast<int>(model.type), static_cast<int>(model.level))]
              : nullptr;
    Engine::GameObject* container = Find("panel/itemContainer");
    Engine::GameObject* iconTemplate = Find("iconTemplate");
    Engine::GameObject* markerTemplate = Find("markerTemplate");
    if (!row || !container || !iconTemplate) return;
    std::vector<std::pair<TowerItemNum, const char*>> entries;
    // The order of the entries is the order on screen: normal, elite and unparalleled rewards,
    // then the elite and unparalleled ones that depend on the lord's level. A null marker name
    // stands for a plain reward.
    for (const auto& reward : row->normalRewards) entries.push_back({{reward.id(), reward.num()}, nullptr});
    for (const auto& reward : row->eliteRewards)
        entries.push_back({{reward.id(), reward.num()}, kEliteMarker});
    for (const auto& reward : row->unparalleledRewards)
        entries.push_back({{reward.id(), reward.num()}, kUnparalleledMarker});
    const int lord = service->LordLevel();
    for (const auto& reward : eliteRewards_Level(*row, lord).value_or(std::vector<TowerItemNum>{}))
        entries.push_back({reward, kEliteMarker});
    for (const auto& reward : unparalleledRewards_Level(*row, lord).value_or(std::vector<TowerItemNum>{}))
        entries.push_back({reward, kUnparalleledMarker});
    auto* factory = Inventory::ItemFactory::instance.get();
    std::size_t m = 0;
    for (std::size_t j = 0; j < entries.size(); ++j) {
        // The pool grows by one when the index reaches its end, so itemIconList_[j] exists below.
        if (j == itemIconList_.size()) {
            Engine::GameObject* icon = Engine::Object::Instantiate(*iconTemplate, container);
            icon->SetName("icon" + std::to_string(j));
            icon->SetLayer(container->Layer());
            itemIconList_.push_back(icon);
        }
        Engine::GameObject* icon = itemIconList_[j];
        const Engine::Vector3 at{RewardIconX(j, WidthOf(icon)), kIconY, 0.f};
        icon->SetLocalPosition(at);
        icon->SetLocalEulerAngles(Engine::Vector3::Zero());
        icon->SetLocalScale(Engine::Vector3::One());
        icon->SetActive(true);
        if (auto* itemIcon = icon->GetComponent<CommonUI::ItemIcon>()) {
            itemIcon->MItem(factory ? factory->MakeItem(entries[j].first.id, entries[j].first.num) : nullptr);
            itemIcon->IsSelected(false);
        }
        // Markers have their own counter, as plain rewards use none. With two normal and three
        // elite rewards there are icons 0 to 4 and markers 0 to 2, and marker 0 sits on icon 2.
        if (!entries[j].second || !markerTemplate) continue;
        if (m == itemWordList_.size()) {
            Engine::GameObject* marker = Engine::Object::Instantiate(*markerTemplate, container);
            marker->SetName("marker" + std::to_string(m));
            marker->SetLayer(container->Layer());
            itemWordList_.push_back(marker);
        }
        Engine::GameObject* marker = itemWordList_[m++];
        marker->SetLocalPosition(at + kMarkerShift);
        if (auto* sprite = marker->GetComponent<Engine::UISprite>()) sprite->spriteName = entries[j].second;
        marker->SetActive(true);
    }
}

void TowerView::UpdateTime() {
    TowerService* service = TowerServiceOf();
    if (!service) return;
    const TowerModel& model = service->model();
    SetLabel(GetGameObject(), "panel/timeLabel", TowerTimeText(model.leftTime));
    // A tower that is not open shows the text for zero even if the model still holds a time, hence
    // the second write to the label. The attack button goes as soon as the time runs out.
    if (model.type == TowerModel::NOT_OPEN || model.leftTime == 0) {
        SetShownObject(Find("panel/attackBtn"), false);
        SetLabel(GetGameObject(), "panel/timeLabel", TowerTimeText(0));
    }
}

void TowerView::ShowCardTip(bool shown) {
    Engine::GameObject* tip = Find("panel/buffTipsBG");
    if (!tip) return;
    TowerService* service = TowerServiceOf();
    // The card is looked up only for showing, so hiding, a missing service and an unknown card all
    // end in the same branch.
    const TowerCardConfig* card = shown && service ? service->CardAt(service->model().cardIdx) : nullptr;
    if (!card) {
        tip->SetActive(false);
        return;
    }
    SetLabel(tip, "buffNameLabel", card->name());
    SetLabel(tip, "buffDescLabel", card->desc());
    Engine::GameObject* desc = tip->FindChild("buffDescLabel");
    auto* background = tip->GetComponent<Engine::UIWidget>();
    auto* descWidget = desc ? desc->GetComponent<Engine::UIWidget>() : nullptr;
    // The background grows with the text. The description lies below the tip's origin, so its y is
    // negative: at y -40 with a height of 60 the result is 40 + 60 + 10 = 110.
    if (background && descWidget)
        background->height(
            static_cast<int>(std::fabs(desc->LocalPosition().y) + descWidget->height() + kTipMargin));
    // Both objects are children of the panel, so their local positions can be added directly.
    if (Engine::GameObject* buff = Find("panel/buffBtn"))
        tip->SetLocalPosition(buff->LocalPosition() + kTipShift);
    tip->SetActive(true);
}

// ---- buttons and signals ----

void TowerView::OnAttackBtnClick() {
    if (Busy()) return;
    // Below the top the player picks a difficulty first, and the select cell sends the signal. The
    // top floor skips that menu and takes the same path with NORMAL.
    if (!IsTopFloor()) {
        if (const auto& open = TowerViewPorts::Current().openMenu) open(kSelectMenu);
        return;
    }
    TowerServiceOf()->model().selectDifficulty = TowerModel::NORMAL;
    TowerSignal::difficultySelect.Dispatch(static_cast<int>(TowerModel::NORMAL));
}

// The argument is unused, as RequestBattle takes the difficulty from the model. The run and the
// battle request start together, and the request goes out after its own delay whether or not the
// run has ended.
void TowerView::OnDifficultySelect(int) {
    if (towerlevel_ == 2)
        Run(kUpperWait, kUpperBoss, "OnAvatarBattleRunComplete");
    else
        Run(kLowerWait, kLowerBoss, "OnAvatarBattleRunComplete");
    Engine::NamedCalls::Of(GetGameObject())->Invoke("RequestBattle", kRequestBattleDelay);
}

void TowerView::OnCardUseClose(int) {
    TowerService* service = TowerServiceOf();
    const bool inUse = service && service->model().cardIdx != 0;
    SetShownObject(Find("panel/buffBtn"), inUse);
    // The effect is restarted, not just shown, so it plays again for a newly bought card even if
    // it was still active.
    if (inUse)
        Restart(Find("panel/flyEffect"));
    else
        SetShownObject(Find("panel/flyEffect"), false);
}

void TowerView::OnTowerRewardClose() {
    TowerService* service = TowerServiceOf();
    // The flag makes this a one-time step: a reward window closed without a passed floor, or a
    // second signal, starts no climb.
    if (!service || !service->model().isLevelPass) return;
    service->model().isLevelPass = false;
    // The climb from the lower boss place to the upper waiting place. The camera animation starts
    // alongside it, and towerlevel_ changes only when the run completes.
    Run(kLowerBoss, kUpperWait, "OnAvatarClimbComplete");
    SetShownObject(Find("panel/attackBtn"), false);
    if (towerCameraAnim)
        towerCameraAnim->Play(Engine::Animator::StringToHash("Base Layer.Tower_Camera_Move"));
}

void TowerView::OnCardBtnClick() {
    if (Busy()) return;
    if (const auto& open = TowerViewPorts::Current().openMenu) open(kCardMenu);
}

void TowerView::OnRankBtnClick() {
    if (Busy()) return;
    // Just sends the request; no menu is opened here.
    TowerServiceOf()->SendTowerRankList();
}

void TowerView::OnRuleBtnClick() {
    if (Busy()) return;
    if (const auto& open = TowerViewPorts::Current().openRule) open(kRulePage);
}

void TowerView::Hide() {
    // The window is kept between showings: forgotten icons are destroyed, not left to
    // stack under the next showing's.
    for (Engine::GameObject* icon : itemIconList_) Engine::Object::DestroyImmediate(icon);
    for (Engine::GameObject* marker : itemWordList_) Engine::Object::DestroyImmediate(marker);
    itemIconList_.clear();
    itemWordList_.clear();
    Engine::LightmapSettings::Remove();
    for (const char* name : {"towerScene/female3DAvatar", "towerScene/male3DAvatar"})
        Engine::PathTween::StopOn(Find(name));
    Window::Hide();
}

} // namespace Vek::Module
