/*
 * Draws the battle from the live unit registry and from calls that show hits, soldiers, flying
 * objects, aims, chains and links. Install puts the view on the world's object, registers its
 * presenter and two BattleUtility hooks and builds the camera rig; OnDestroy takes the
 * registrations back. After that LateUpdate gives new units their figures, moves the tracked
 * visuals, carries pauses over, advances the links and returns finished actions to idle. Flying
 * visuals, aims and links are stored under a caller's id or key, and starting one under a key in
 * use ends the former one first.
 */
#include "battle/view/BattleView.h"

#include "battle/ai/units/BattlePresenter.h"
#include "battle/core/data/AvatarData.h"
#include "battle/core/data/EffectRecords.h"
#include "battle/core/data/UnitRecords.h"
#include "battle/core/layout/Formation.h"
#include "battle/core/scene/BattleWorld.h"
#include "battle/core/units/Avatar.h"
#include "battle/core/units/EffectPositions.h"
#include "battle/core/units/HeroAI.h"
#include "battle/core/units/LineAligner.h"
#include "battle/core/units/Troop.h"
#include "battle/core/world/BattleTime.h"
#include "battle/core/world/BattleUtility.h"
#include "battle/core/world/HitVO.h"
#include "battle/view/AvatarSprite.h"
#include "battle/view/BattleMapControl.h"
#include "battle/view/BattleMapManager.h"
#include "battle/view/BattleViewPresenter.h"
#include "battle/view/CameraControl.h"
#include "battle/view/Chain.h"
#include "battle/view/DarkScreen.h"
#include "battle/view/EffectPlayer.h"
#include "battle/view/FaceCamera.h"
#include "battle/view/FullscreenText.h"
#include "battle/view/ProjectileAvatarRotation.h"
#include "battle/view/ShakeScreen.h"
#include "battle/view/SpriteAnimation.h"
#include "battle/view/TroopFigures.h"
#include "battle/view/ViewClock.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Material.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/SpriteRenderer.h"
#include "widgets/effects/Shake.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace Vek::Module::Battle {

namespace {

// The looks of what the templates would carry: bars, auras, markers, hits and links.
const Engine::Color kBarBack{0.08f, 0.08f, 0.08f, 1.0f};
const Engine::Color kBarGreen{0.13f, 0.80f, 0.13f, 1.0f};
const Engine::Color kBarRed{0.85f, 0.12f, 0.12f, 1.0f};
const Engine::Color kAura{1.0f, 0.84f, 0.2f, 0.7f};
const Engine::Color kBossAura{0.7f, 0.1f, 0.9f, 0.6f};
const Engine::Color kAim{1.0f, 0.25f, 0.2f, 0.8f};
const Engine::Color kHit{1.0f, 0.95f, 0.6f, 0.9f};
const Engine::Color kFlying{1.0f, 0.55f, 0.1f, 1.0f};
const Engine::Color kGlow{0.35f, 0.9f, 1.0f, 0.55f};
constexpr float kGlowLift = 0.02f;
constexpr float kBarWidth = 1.2f;
constexpr float kBarHeight = 0.14f;
// A hit visual: four frames of the effect's flat picture.
const SpriteAnimationClip kHitClip{"hit", 0.0f, 1.0f, false, false, {"hit", "hit", "hit", "hit"}};
// Soldiers stand in two files behind their hero.
constexpr int kSoldierFiles = 2;
constexpr float kSoldierSpacing = 0.8f;

Engine::SpriteRenderer* Flat(Engine::GameObject& object, Engine::Vector2 size, Engine::Color color, int order,
                             Engine::Vector2 pivot = {0.5f, 0.5f}) {
    auto* sprite = object.AddComponent<Engine::SpriteRenderer>();
    // The object's name doubles as the sprite's name, so renaming an object at a call site changes
    // both.
    sprite->sprite = object.Name();
    sprite->size = size;
    sprite->pivot = pivot;
    sprite->color = color;
    sprite->sortingOrder = order;
    return sprite;
}

// Figures draw in the player layer, between the ground effects and the top ones.
constexpr int kFigureOrder = static_cast<int>(EffectLayer::PLAYER);
// The action a flying figure plays.
constexpr const char* kFlightAction = "idle";

// Side 1 prefers the soldier's enemy avatar and falls back to the common one when there is none;
// other sides take the common one directly.
std::shared_ptr<AvatarData> SoldierAvatar(const SoldierData& soldier, int side) {
    if (side == 1)
        if (auto enemy = soldier.enemeyAvatarData()) return enemy;
    return soldier.avatarData();
}

} // namespace

BattleView* BattleView::Install(BattleWorld& world, Engine::AssetPtr map) {
    // The brightening of a hit: the sprite's colour times "_Double".
    Engine::Shader::Register(
        AvatarSprite::kShader, [](Engine::Color texel, Engine::Vector2, const Engine::Material& material) {
            // Without a "_Double" value the gain is 1 and the colour is unchanged. With a gain of
            // 2, a channel of 0.3 becomes 0.6 and one of 0.7 is cut off at 1; alpha keeps its
            // value, so a flash does not alter the figure's outline.
            const float gain = material.GetFloat("_Double", 1.0f);
            return Engine::Color{std::min(1.0f, texel.r * gain), std::min(1.0f, texel.g * gain),
                                 std::min(1.0f, texel.b * gain), texel.a};
        });
    Core::Debugger::Log("BattleView: the battle is drawn");
    auto* view = world.GetGameObject()->AddComponent<BattleView>();
    // Has to be set before MakeCamera below, which reads the camera rig and the battle centre
    // through world.
    view->world = &world;
    view->mapAsset = std::move(map);
    view->presenter_ = std::make_shared<BattleViewPresenter>(*view);
    BattlePresenter::Use(view->presenter_);
    // The hooks are stored outside the view and can be called after it is gone, so they hold a Ref
    // and test it on every call instead of keeping the raw pointer.
    Engine::Ref<BattleView> self(view);
    BattleUtility::effectPauser = [self](bool pause, int pauseId) {
        if (BattleView* shown = self.Get()) shown->PauseBattleEffects(pause, pauseId);
    };
    view->MakeCamera();
    // The tutorial overlay places its bubbles by the battle camera's view of a speaker.
    BattleUtility::worldToScreen = [self](Engine::Vector3 point) {
        BattleView* shown = self.Get();
        // With no view or no camera the world x and y are returned unchanged, so the caller still
        // gets a point, though not one in screen coordinates.
        if (shown == nullptr || shown->camera == nullptr) return Engine::Vector2{point.x, point.y};
        const Engine::Vector3 screen = shown->camera->WorldToScreenPoint(point);
        return Engine::Vector2{screen.x, screen.y};
    };
    return view;
}

// Builds the camera and what hangs on it. Without a battleCamera on the world it makes nothing,
// and Start and ShowBanner cover that case by testing their pointers for null.
void BattleView::MakeCamera() {
    Engine::GameObject* rig = world->battleCamera;
    if (rig == nullptr) return;
    camera = rig->AddComponent<Engine::Camera>();
    camera->orthographic = true;
    // The focus hangs under the world and not under the rig, so moving the camera does not drag
    // its own focus along.
    focus_ = Engine::GameObject::Create("CameraFocus", world->GetGameObject());
    if (world->battleCenter != nullptr) focus_->SetPosition(world->battleCenter->Position());
    shakeScreen = rig->AddComponent<ShakeScreen>();
    shakeScreen->camera = rig;
    cameraControl = rig->AddComponent<CameraControl>();
    cameraControl->ucamera = camera;
    cameraControl->cube = focus_;
    cameraControl->shakeScreen = shakeScreen;
    // The camera closes in along its view axis; this field has no edge to stop at.
    cameraControl->direction = camera->forward();
    cameraControl->leftEdge = -1.0e6f;
    cameraControl->bottomEdge = -1.0e6f;
    mapControl = world->GetGameObject()->AddComponent<BattleMapControl>();
    // BattleMapControl::Begin looks for a CameraControl on its own object, which is the world's,
    // while this one sits on the rig; the pointer therefore has to be set by hand.
    mapControl->cameraControl = cameraControl;
    mapControl->MainCamera = camera;
    // The screen's changes reach the camera through the map control's sizing.
    auto* sizing = rig->AddComponent<BattleMapManager>();
    sizing->MainCamera = camera;
    sizing->mapControl = mapControl;
    // The darkening covers the view just in front of the camera.
    Engine::GameObject* dark = Engine::GameObject::Create("DarkScreen", rig);
    dark->SetLocalPosition({0.0f, 0.0f, 1.0f});
    // The patch starts black with alpha 0, so it darkens nothing until its colour is changed.
    Flat(*dark, {1.0f / 40.0f, 1.0f / 40.0f}, {0.0f, 0.0f, 0.0f, 0.0f},
         static_cast<int>(EffectLayer::DarkScreen));
    darkScreen = dark->AddComponent<DarkScreen>();
    MakeBanners(*rig);
}

namespace {
// The banners' looks, by style: a band of the arriving side's colour.
const Engine::Color kBannerColours[] = {{0.95f, 0.75f, 0.2f, 1.0f}, {0.85f, 0.2f, 0.15f, 1.0f}};
constexpr float kBannerTime = 1.5f;
} // namespace

void BattleView::MakeBanners(Engine::GameObject& rig) {
    Engine::GameObject* holder = Engine::GameObject::Create("FullscreenText", &rig);
    // At depth 0.9 the banners lie nearer to the camera than the dark screen at 1.0.
    holder->SetLocalPosition({0.0f, 0.0f, 0.9f});
    fullscreenText = holder->AddComponent<FullscreenText>();
    Engine::GameObject* mask = Engine::GameObject::Create("l_bannermask", holder);
    Flat(*mask, {40.0f, 30.0f}, {0.0f, 0.0f, 0.0f, 0.5f}, static_cast<int>(EffectLayer::PlayerLarge));
    mask->SetActive(false);
    fullscreenText->darkMask = mask;
    for (const Engine::Color& colour : kBannerColours) {
        // The template waits inactive; the banner shows a copy at 320 times its size.
        Engine::GameObject* band = Engine::GameObject::Create("t_banner", holder);
        // At 320 times its size the band measures 16 by 2 units. Entries are added in the order of
        // kBannerColours, so reordering the colours also reorders the entries.
        Flat(*band, {16.0f / 320.0f, 2.0f / 320.0f}, colour, static_cast<int>(EffectLayer::FxLarge));
        band->SetActive(false);
        fullscreenText->entries.push_back({band, kBannerTime});
    }
}

// Plays the banner of the given style and hands done to it. Without a banner component done is
// called at once, so a caller waiting for the end of the banner still goes on.
void BattleView::ShowBanner(int style, std::function<void()> done) {
    if (fullscreenText == nullptr) {
        if (done) done();
        return;
    }
    // Stored before the play starts, so the callback is in place however soon the banner ends. The
    // assignment also replaces a callback left from an earlier banner.
    fullscreenText->compelet = std::move(done);
    fullscreenText->PlayFullscreenText(style);
}

void BattleView::Start() {
    if (mapAsset == nullptr || mapControl == nullptr) return;
    // FromAsset returns a template that LoadMap copies, so the template can be destroyed right
    // afterwards without touching the placed map. A bad asset gives null and the battle runs
    // without a map.
    if (Engine::GameObject* prefab = BattleMapData::FromAsset(*mapAsset)) {
        mapControl->LoadMap(prefab->GetComponent<BattleMapData>()->map, world->GetGameObject());
        Engine::Object::Destroy(prefab);
    }
}

void BattleView::OnDestroy() {
    // The presenter is withdrawn only while it is still this view's own; one installed since then
    // stays in use.
    if (&BattlePresenter::Current() == presenter_.get()) BattlePresenter::Use(nullptr);
    BattleUtility::effectPauser = nullptr;
    BattleUtility::worldToScreen = nullptr;
}

void BattleView::LateUpdate() {
    BindUnits();
    FollowTracked();
    FollowPauses();
    FollowLinks();
    SettlePlayedActions();
}

// Puts a figure back to idle once a one-shot action has played out. It touches units in COMBAT
// whose figure reports completion and whose action is named in the list; another finished action
// stays as it is. The match is by exact name, so a new one-shot action has to be added to the
// list.
void BattleView::SettlePlayedActions() {
    static constexpr std::string_view kSettled[] = {"skill1post",     "holySkill1post", "attackpost",
                                                    "holyAttackpost", "hurt",           "attack"};
    for (BaseAI* object : BaseAI::AllUnits) {
        const UnitAI* unit = object->AsUnit();
        if (unit == nullptr || BaseAI::IsNothing(unit) || unit->state() != UnitState::COMBAT) continue;
        AvatarSprite* figure = FigureOf(*unit);
        if (figure == nullptr || !figure->isActionComplete) continue;
        if (std::find(std::begin(kSettled), std::end(kSettled), figure->action()) != std::end(kSettled))
            figure->SetAction(AvatarActionName::IDEL, false);
    }
}

namespace {
// The pause owner of the whole battle's effects, beside the heroes' own (−1).
constexpr int kBattlePauseId = 0;
// Pause and Resume get the same id, which tells the owners apart: -1 for a hero's own pause and 0
// for the battle clock.
void PauseEffects(const Engine::GameObject& under, int id, bool pause) {
    for (EffectPlayer* effect : under.GetComponentsInChildren<EffectPlayer>(true))
        pause ? effect->Pause(id, false) : effect->Resume(id);
}
} // namespace

void BattleView::FollowPauses() {
    // A paused hero holds its figure and the effects on it.
    for (BaseAI* object : BaseAI::AllUnits) {
        UnitAI* unit = object->AsUnit();
        AvatarSprite* figure = unit != nullptr ? FigureOf(*unit) : nullptr;
        // The figure's own flag records what was last applied, so Pause and Resume run on a change
        // and not on every frame.
        if (figure == nullptr || figure->isPaused == unit->isPaused()) continue;
        unit->isPaused() ? figure->Pause() : figure->Resume();
        PauseEffects(*unit->GetGameObject(), -1, unit->isPaused());
    }
    // A paused battle clock holds every effect of the battle.
    const bool paused =
        BattleUtility::battleTime != nullptr && BattleUtility::battleTime->deltaTime() == 0.0f;
    // clockPaused_ holds the last state passed on, so the effects are told once per change. A
    // missing battleTime counts as running.
    if (paused == clockPaused_) return;
    clockPaused_ = paused;
    BattleUtility::Pause_ResumeFxDataPrefab(paused, kBattlePauseId);
}

// Covers three places: the battle object, the world's object and the object of every unit. An
// effect that lies under two of them gets the same call twice with the same id.
void BattleView::PauseBattleEffects(bool pause, int pauseId) {
    PauseEffects(*BattleUtility::BattleObject(), pauseId, pause);
    PauseEffects(*world->GetGameObject(), pauseId, pause);
    for (BaseAI* object : BaseAI::AllUnits)
        if (object->AsUnit() != nullptr) PauseEffects(*object->GetGameObject(), pauseId, pause);
}

// Takes the post action's name from the hero's attack record. A unit that is not a hero, or one
// without attack data, passes an empty name, and the second flag can be true only for an awake
// hero whose attack is casting a skill.
void BattleView::ShowHit(AvatarSprite& figure, const UnitAI& unit) {
    const HeroAI* hero = unit.AsHero();
    const SkillData* attack =
        hero != nullptr && hero->heroData() != nullptr ? hero->heroData()->attackData : nullptr;
    figure.Hit(attack != nullptr ? std::string_view(attack->actionPost) : std::string_view(),
               hero != nullptr && hero->isAwake && unit.isAttackCastingSkill);
}

// The view walks the live registries, never the world's snapshot: a paused battle takes no
// new snapshot, and the one it holds may still name objects freed since its last step.
void BattleView::BindUnits() {
    if (world == nullptr) return;
    // FigureOf is called for its side effect, making a missing figure; the returned pointer is not
    // needed.
    for (BaseAI* object : BaseAI::AllUnits)
        if (UnitAI* unit = object->AsUnit()) FigureOf(*unit);
}

// Finds the unit's figure or makes it on first request, and returns null for a unit without an
// Avatar. An AvatarSprite on the model's object marks the binding as done, which keeps the bars
// and the damage listener in BindHero from being added twice.
AvatarSprite* BattleView::FigureOf(const UnitAI& unit) {
    Avatar* model = unit.GetGameObject()->GetComponentInChildren<Avatar>(true);
    if (model == nullptr) return nullptr;
    Engine::GameObject& object = *model->GetGameObject();
    if (auto* figure = object.GetComponent<AvatarSprite>()) return figure;
    AvatarSprite* figure = AvatarSprite::MakeFigure(object, kFigureOrder);
    // A chain's jump shakes the figure it strikes.
    figure->body->AddComponent<Effects::Shake>();
    figure->Follow(model);
    // The unit arrives as const, yet binding adds components under it and a listener to its damage
    // event, hence the cast.
    BindHero(const_cast<UnitAI&>(unit), *figure);
    return figure;
}

void BattleView::BindHero(UnitAI& unit, AvatarSprite& figure) {
    HeroAI* hero = unit.AsHero();
    // A hero needs its unitData before its figure is first requested. If it is missing, this
    // returns with the figure already made, and later calls to FigureOf find that figure and do
    // not bind again.
    if (hero == nullptr || hero->unitData == nullptr) return;
    const HeroData& record = *hero->unitData;
    figure.ChangeScale(record.scaleFactor);
    // A legend wears its legend look, which the battle loads when the optional asset
    // package is present; without it the plain look.
    std::shared_ptr<AvatarData> looks = hero->isLegend ? record.avatarDataEx() : nullptr;
    figure.ChangeAvatar(looks ? std::move(looks) : record.avatarData());
    if (!figure.avatarData)
        Core::Debugger::LogWarning("BattleView: " + std::string(record.Name()) + " has no avatar data (" +
                                   record.assetLoader.assetGUID + "); its figure stays empty");
    if (hero->hpBar != nullptr) {
        Engine::GameObject& barObject = *hero->hpBar->GetGameObject();
        auto* bar = barObject.AddComponent<VekHpBar>();
        barObject.AddComponent<FaceCamera>()->Turn();
        Engine::GameObject* back = Engine::GameObject::Create("barbg", &barObject);
        bar->barbg =
            Flat(*back, {kBarWidth, kBarHeight}, kBarBack, static_cast<int>(EffectLayer::PlayerLarge));
        Engine::GameObject* fill = Engine::GameObject::Create("bar", &barObject);
        // The fill has its pivot on its left edge and starts half a bar to the left, at -0.6, so a
        // change of its width moves the right end alone. The small z offset separates it from the
        // back, which shares its sorting order.
        fill->SetLocalPosition({-kBarWidth * 0.5f, 0.0f, -0.01f});
        bar->bar = Flat(*fill, {kBarWidth, kBarHeight * 0.7f}, unit.side == 0 ? kBarGreen : kBarRed,
                        static_cast<int>(EffectLayer::PlayerLarge), {0.0f, 0.5f});
        // The model bar's present value and visibility are copied, because the figure may be made
        // after the hero has already lost health.
        bar->percent = hero->hpBar->percent;
        hero->hpBar->shown ? bar->Show() : bar->Hide();
    }
    if (hero->mpAura != nullptr) Flat(*hero->mpAura->GetGameObject(), {1.6f, 0.45f}, kAura, 0);
    if (hero->bossEffect != nullptr) Flat(*hero->bossEffect->GetGameObject(), {2.2f, 0.6f}, kBossAura, 0);
    // A hit flashes the figure (and shows it hurt while it stood).
    hero->OnDamage.AddListener([self = Engine::Ref<AvatarSprite>(&figure), hero](const HitVO* hit) {
        if (hit != nullptr && hit->damage != 0.0 && hero->IsAlive())
            if (AvatarSprite* shown = self.Get()) ShowHit(*shown, *hero);
    });
}

// Makes count figures under a new "Soldiers" object below the hero. OrderSoldiers later finds the
// troop by searching the hero's children, so that object must stay there. Null soldier data shows
// nothing.
void BattleView::ShowSoldiers(const UnitAI& hero, const SoldierData* soldier, int count) {
    if (soldier == nullptr) return;
    std::shared_ptr<AvatarData> data = SoldierAvatar(*soldier, hero.side);
    Engine::GameObject* hold = Engine::GameObject::Create("Soldiers", hero.GetGameObject());
    auto* troop = hold->AddComponent<TroopFigures>();
    troop->hero = const_cast<UnitAI*>(&hero);
    const HeroAI* leader = hero.AsHero();
    // A missing leader, troop, troop object or Formation leaves this null, and all soldiers then
    // take the two-file places below.
    const Formation* formation =
        leader != nullptr && leader->troop != nullptr && leader->troop->object != nullptr
            ? leader->troop->object->GetComponent<Formation>()
            : nullptr;
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* man = Engine::GameObject::Create("soldier_" + std::to_string(i), hold);
        AvatarSprite* figure = AvatarSprite::MakeFigure(*man, kFigureOrder);
        figure->ChangeAvatar(data);
        const auto order = static_cast<std::size_t>(i);
        if (formation != nullptr && order < formation->cells.size() && formation->cells[order] != nullptr) {
            // The cell's position is in world space, while Add takes a place relative to the
            // holder, so it is converted first.
            troop->Add(*figure, hold->InverseTransformPoint(formation->cells[order]->Position()));
            continue;
        }
        // Past the formation's cells, two files behind the hero.
        const float file = static_cast<float>(i % kSoldierFiles) - 0.5f;
        const float rank = static_cast<float>(i / kSoldierFiles + 1);
        // Soldier 0 stands at (-0.8, 0, -0.8) and soldier 3 at (0.8, 0, -1.6). The index keeps
        // counting past the cells: with five cells, soldier 5 is the first placed here and goes to
        // the third rank, at z = -2.4.
        troop->Add(*figure, {file * kSoldierSpacing * 2.0f, 0.0f, -rank * kSoldierSpacing});
    }
}

void BattleView::OrderSoldiers(const UnitAI& hero, const SoldierOrder& order) {
    // A hero that has no troop figures ignores the order.
    if (auto* troop = hero.GetGameObject()->GetComponentInChildren<TroopFigures>(true)) troop->Apply(order);
}

// Shows a short hit picture at a place relative to the given object, which is its parent and so
// carries it along. The record supplies just the name here, and a null record is allowed.
Engine::GameObject* BattleView::ShowVisual(const FxData* fx, Engine::GameObject& on,
                                           Engine::Vector3 localPosition) {
    const std::string name = fx != nullptr ? std::string(fx->Name()) : std::string("fx");
    Engine::GameObject* effect = Engine::GameObject::Create("fx_" + name, &on);
    effect->SetLocalPosition(localPosition);
    Engine::GameObject* part = Engine::GameObject::Create("u_hit_t", effect);
    Flat(*part, {0.9f, 0.9f}, kHit, 0);
    auto* player = part->AddComponent<SpriteAnimation>();
    player->frameTime = 0.08f;
    player->Clip(&kHitClip);
    // PauseEffects looks for EffectPlayer components, so a visual without one would play on
    // through a pause.
    effect->AddComponent<EffectPlayer>();
    return effect;
}

namespace {
// A visual's object is named as its template would be, after the record's asset.
std::string TemplateName(const FxData* fx) {
    if (fx == nullptr) return "fx_fx";
    return !fx->assetLoader.assetGUID.empty() ? fx->assetLoader.assetGUID : "fx_" + std::string(fx->Name());
}
} // namespace

Engine::GameObject* BattleView::ShowLastingVisual(const FxData* fx, Engine::GameObject& on) {
    Engine::GameObject* effect = Engine::GameObject::Create(TemplateName(fx), &on);
    effect->SetLocalPosition({0.0f, kGlowLift, 0.0f});
    // "l_": under the figure; no "_t" part, so it plays on until its object is destroyed.
    Flat(*Engine::GameObject::Create("l_glow", effect), {1.4f, 0.45f}, kGlow, 0);
    effect->AddComponent<EffectPlayer>();
    return effect;
}

void BattleView::TrackVisual(const FxData* fx, int objectId, Engine::Vector3 at) {
    // The map holds one visual per id. Writing over an entry without this call would leave the old
    // object in the world with nothing to end it.
    EndTrackedVisual(objectId, 0.0f);
    Engine::GameObject* effect = Engine::GameObject::Create(TemplateName(fx), world->GetGameObject());
    effect->SetPosition(at);
    Flat(*Engine::GameObject::Create("u_flying", effect), {0.5f, 0.5f}, kFlying, 0);
    effect->AddComponent<EffectPlayer>();
    tracked_[objectId] = effect;
}

void BattleView::TrackAvatar(const FxData* fx, int objectId, Engine::Vector3 at) {
    std::shared_ptr<AvatarData> data =
        fx != nullptr ? std::dynamic_pointer_cast<AvatarData>(fx->assetLoader.asset()) : nullptr;
    // Null covers a missing record, an asset that is not there and an asset of another type. All
    // three fall back to the plain visual, so the object in flight is still seen.
    if (!data) {
        Core::Debugger::LogWarning("BattleView: " + TemplateName(fx) +
                                   " has no avatar; it flies as a plain visual");
        TrackVisual(fx, objectId, at);
        return;
    }
    EndTrackedVisual(objectId, 0.0f);
    Engine::GameObject* effect = Engine::GameObject::Create(TemplateName(fx), world->GetGameObject());
    effect->SetPosition(at);
    // The turn comes first, so each frame's clip follows that frame's flight.
    auto* turn = effect->AddComponent<ProjectileAvatarRotation>();
    turn->camera = camera;
    AvatarSprite* figure = AvatarSprite::MakeFigure(*effect, kFigureOrder);
    figure->ChangeAvatar(std::move(data));
    figure->action(kFlightAction);
    // Can be set only now, because the turn component is created before the figure it steers.
    turn->avatar = figure;
    tracked_[objectId] = effect;
    Core::Debugger::Log("BattleView: " + TemplateName(fx) +
                        " flies as a figure that turns to face its flight");
}

// The entry leaves the map at once, while the object may live on for afterSeconds. During that
// time it no longer follows its object, and the id is free for a new visual. An unknown id is
// ignored.
void BattleView::EndTrackedVisual(int objectId, float afterSeconds) {
    auto it = tracked_.find(objectId);
    if (it == tracked_.end()) return;
    Engine::Object::Destroy(it->second, afterSeconds);
    tracked_.erase(it);
}

void BattleView::ShowTrackedVisual(int objectId, bool shown) {
    // A hidden visual stays in the map and is still moved, so it reappears where its object is by
    // then.
    if (auto it = tracked_.find(objectId); it != tracked_.end()) it->second->SetActive(shown);
}

void BattleView::FollowTracked() {
    if (tracked_.empty() || world == nullptr) return;
    // Objects are looked up by id among the live units, so no pointer to a freed object is
    // followed. A visual whose object has left the registry stays at its last place until
    // EndTrackedVisual is called.
    for (BaseAI* object : BaseAI::AllUnits) {
        auto it = tracked_.find(object->uniqueId);
        if (it == tracked_.end()) continue;
        // Where the object is and the way it faces (a projectile turns along its path).
        it->second->SetPosition(object->GetGameObject()->Position());
        it->second->SetLocalEulerAngles(object->GetGameObject()->LocalEulerAngles());
    }
}

// The marker is a child of the target and moves with it. A cast has one marker at a time, so
// aiming the same castId at another unit replaces it.
void BattleView::ShowAim(int castId, const UnitAI& target) {
    HideAim(castId);
    Engine::GameObject* marker = Engine::GameObject::Create("l_aim", target.GetGameObject());
    Flat(*marker, {1.2f, 0.3f}, kAim, static_cast<int>(EffectLayer::BOTTOM));
    aims_[castId] = marker;
}

void BattleView::HideAim(int castId) {
    auto it = aims_.find(castId);
    if (it == aims_.end()) return;
    Engine::Object::Destroy(it->second);
    aims_.erase(it);
}

// Starts a chain drawing over the units in the given order; null data draws nothing. The object's
// lifetime counts one jump delay per unit on top of the duration: 1 second, a delay of 0.2 and
// four units make 1.8 seconds.
void BattleView::ShowChain(const std::vector<const UnitAI*>& chain, float seconds, const ChainData* data) {
    if (data == nullptr) return;
    auto* drawn = Engine::GameObject::Create("Chain", world->GetGameObject())->AddComponent<Chain>();
    drawn->view = this;
    drawn->duration = seconds;
    drawn->delay = data->jumpDelay;
    drawn->lighteningFxData = data->chainFxData;
    drawn->damageFxData = data->damageFxData;
    drawn->targets.assign(chain.begin(), chain.end());
    // Run comes after all the fields are filled in, since it starts the drawing from them.
    drawn->Run();
    // The object outlives its last jump's bolt and wait.
    Engine::Object::Destroy(drawn->GetGameObject(),
                            seconds + data->jumpDelay * static_cast<float>(chain.size()));
}

namespace {
// The line of a link waits this long on the view's clock before it shows.
constexpr float kLinkDelay = 0.5f;
const Engine::Color kSoulLink{0.75f, 0.45f, 1.0f, 1.0f};
// Where an end of a link meets its unit: the effect place of that end's visual, relative
// to the unit; half its height without one.
Engine::Vector3 LinkEnd(const UnitAI& unit, const FxData* atEnd) {
    if (atEnd == nullptr) {
        // A hero of height 1.8 gets an end at 0.9; other units, and a hero without data, get 0.5.
        const HeroAI* hero = unit.AsHero();
        return {0.0f, hero != nullptr && hero->unitData != nullptr ? hero->unitData->height * 0.5f : 0.5f,
                0.0f};
    }
    return GetTargetEffectPosition(&unit, atEnd->position, atEnd->positionOffset,
                                   atEnd->positionOffsetSpace) -
           unit.GetGameObject()->LocalPosition();
}
} // namespace

// Sets up a link's line hidden; FollowLinks reveals it later. The key is only compared, not
// followed, so any stable address will do. The three effect records are kept by pointer and must
// outlive the link.
void BattleView::ShowLink(const void* key, const UnitAI& from, const UnitAI& to, const FxData& look,
                          const FxData* atFrom, const FxData* atTo) {
    HideLink(key);
    // The line is one unit along its own z; the aligner stands it between the two units.
    const std::string name = look.assetLoader.assetGUID.empty() ? "Missing_" + std::string(look.Name())
                                                                : look.assetLoader.assetGUID;
    Engine::GameObject* line = Engine::GameObject::Create(name, world->GetGameObject());
    line->SetPosition(
        GetTargetEffectPosition(&from, look.position, look.positionOffset, look.positionOffsetSpace));
    auto* renderer = line->AddComponent<Engine::LineRenderer>();
    renderer->useWorldSpace = false;
    renderer->SetPosition(0, {0.0f, 0.0f, -0.5f});
    renderer->SetPosition(1, {0.0f, 0.0f, 0.5f});
    renderer->color = kSoulLink;
    renderer->width = 0.06f;
    renderer->sortingOrder = static_cast<int>(EffectLayer::FxLarge);
    renderer->SetEnabled(false);
    auto* aligner = line->AddComponent<LineAligner>();
    aligner->start = from.GetGameObject();
    aligner->end = to.GetGameObject();
    // The other side faces the other way.
    const Engine::Vector3 offset = look.positionOffset;
    // Side 1 gets the offset turned half way round the vertical axis: (0.3, 1, 0.2) becomes (-0.3,
    // 1, -0.2).
    aligner->startOffset = from.side == 1 ? Engine::Vector3{-offset.x, offset.y, -offset.z} : offset;
    aligner->endOffset = LinkEnd(to, atTo);
    aligner->line = line;
    // HideLink has already erased this key, so a fresh entry is made here. Reusing the old one
    // would carry over its shown flag and its visuals.
    UnitLink& link = links_[key];
    link.line = line;
    link.from = from.GetGameObject();
    link.to = to.GetGameObject();
    link.look = &look;
    link.atFrom = atFrom;
    link.atTo = atTo;
    link.atFromPlace = LinkEnd(from, atFrom);
    link.wait = kLinkDelay;
}

void BattleView::HideLink(const void* key) {
    auto it = links_.find(key);
    if (it == links_.end()) return;
    DropLink(it->second);
    links_.erase(it);
}

// Destroys the line and the visuals at both ends as far as they still exist. The map entry
// remains, and both callers erase it right after.
void BattleView::DropLink(UnitLink& link) {
    if (Engine::GameObject* line = link.line.Get()) Engine::Object::Destroy(line);
    for (const Engine::Ref<Engine::GameObject>* visual : {&link.casterFx, &link.targetFx})
        if (Engine::GameObject* object = visual->Get()) Engine::Object::Destroy(object);
}

void BattleView::CreateCasterFx(UnitLink& link) {
    // The unit is used without a test because FollowLinks, the caller, has checked both ends in
    // the same pass.
    if (link.atFrom != nullptr) link.casterFx = ShowVisual(link.atFrom, *link.from.Get(), link.atFromPlace);
}

void BattleView::CreateTargetFx(UnitLink& link, const LineAligner& aligner) {
    // The place is read from the aligner, where ShowLink stored it, so the visual sits exactly
    // where the line ends.
    if (link.atTo != nullptr) link.targetFx = ShowVisual(link.atTo, *link.to.Get(), aligner.endOffset);
}

void BattleView::FollowLinks() {
    for (auto it = links_.begin(); it != links_.end();) {
        UnitLink& link = it->second;
        Engine::GameObject* line = link.line.Get();
        Engine::GameObject* from = link.from.Get();
        Engine::GameObject* to = link.to.Get();
        auto* renderer = line != nullptr ? line->GetComponent<Engine::LineRenderer>() : nullptr;
        auto* aligner = line != nullptr ? line->GetComponent<LineAligner>() : nullptr;
        // A link ends by itself when its line or either unit is gone; its remaining objects are
        // destroyed with it.
        if (renderer == nullptr || aligner == nullptr || from == nullptr || to == nullptr) {
            DropLink(link);
            it = links_.erase(it);
            continue;
        }
        // The iterator moves on here, before the early continues below. The link reference stays
        // valid, since nothing after this point erases from the map.
        ++it;
        if (link.shown) continue;
        link.wait -= ViewClock::FrameTime();
        if (link.wait > 0.0f) continue;
        // Set before the reveal, so the sound and the two end visuals come once; later passes stop
        // at the shown test and just check that the link is still whole.
        link.shown = true;
        renderer->SetEnabled(true);
        if (link.look != nullptr) BattleUtility::PlayAudio(link.look->audioGUIDLoader);
        CreateCasterFx(link);
        CreateTargetFx(link, *aligner);
    }
}

} // namespace Vek::Module::Battle
