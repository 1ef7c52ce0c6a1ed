/*
 * Draws one structure of the home city with its image, level, build progress and bubble, and turns
 * touches on it into collecting goods or opening menus. Vo sets the record to show and UpdateView
 * draws it, creating the effect object on demand and subscribing to the record's second ticks.
 * Those ticks come back through updateTime1 for produced goods and updateTime2 for the build
 * countdown, which refresh the view in turn. The record belongs to others, so a life token tells
 * whether it still exists before listeners are removed. The effect object lives until the cell is
 * disabled, and a later UpdateView makes a new one.
 */
#include "player/cityview/ImperialCityStructureCell.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Animation.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/SpriteFrameAnimation.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "heroes/barracks/BarrackTechService.h"
#include "player/account/UserData.h"
#include "player/city/ImperialCityService.h"
#include "player/cityview/CityViewServices.h"
#include "player/cityview/ImperialCityStructureEffect.h"
#include "proto/ManorStructure.h"
#include "ui/framework/GuideHooks.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/MenuType.h"
#include "ui/text/TimeToString.h"
#include "widgets/controls/RenderQueue.h"
#include "widgets/icons/UIImage.h"

#include <algorithm>
#include <cmath>

namespace Vek::Module::ImperialCity {
namespace {

constexpr std::int32_t kDwellings = 1, kMine = 2, kType14 = 14, kEmperorTemple = 16;
constexpr std::int32_t kLordLevelLimit = 999;

// Shared by ChangeBubble and OnClick, so the kinds that show a goods bubble are the same ones that
// a touch collects from.
bool Collects(std::int32_t kind) { return kind == kDwellings || kind == kMine || kind == kType14; }

// The result is null if either the child or the component is missing, so callers test it before
// use.
template <class T>
T* At(Engine::GameObject* self, const char* path) {
    Engine::GameObject* child = self->FindChild(path);
    return child ? child->GetComponent<T>() : nullptr;
}

} // namespace

// A copy takes over the set-up but not the record, the subscription or the found parts. Listeners
// are registered under the address of the cell, so a copied subscription flag would claim
// listeners that the new cell does not have.
ImperialCityStructureCell::ImperialCityStructureCell(const ImperialCityStructureCell& other)
    : CloneableComponent(other),
      services(other.services),
      id(other.id),
      nostalgic(other.nostalgic),
      imageScale(other.imageScale),
      icsData_(other.icsData_) {}

// Repeats the step of OnDestroy for a cell that goes away without it; after a first Unsubscribe
// the second does nothing.
ImperialCityStructureCell::~ImperialCityStructureCell() { Unsubscribe(); }

void ImperialCityStructureCell::Awake() {
    // Services given beforehand are kept, and the shared current set is just the fallback.
    if (services == nullptr) services = CityViewServices::current;
    Engine::GameObject* self = GetGameObject();
    title_ = self->FindChild("Title");
    levelLabel_ = At<Engine::UILabel>(self, "Title/Level");
    if (Engine::GameObject* image = self->FindChild("Image")) {
        structureImage = image->GetComponent<CommonUI::UIImage>();
        Engine::UIEventListener* events = Engine::UIEventListener::Get(image);
        events->onClick = {[this](Engine::GameObject*) { OnClick(); }, this, "OnClick"};
        events->onPress = {[this](Engine::GameObject*, bool pressed) { OnPress(pressed); }, this, "OnPress"};
    }
    MView::Awake();
}

// The record's listeners stay registered here, so ticks can still arrive without an effect object;
// ShowBuild tests for that.
void ImperialCityStructureCell::OnDisable() {
    DropEffect();
    MView::OnDisable();
}

void ImperialCityStructureCell::OnDestroy() {
    Unsubscribe();
    MView::OnDestroy();
}

// UpdateView calls this when the view has not been initialised yet. Running it twice would add a
// second OnShow handler and redraw the cell twice per show.
void ImperialCityStructureCell::Init() {
    MView::Init();
    icsEffect_ = {};
    lastClickTime_ = 0;
    pressAnimation_ = GetGameObject()->GetComponent<Engine::Animation>();
    OnShow.Add([this] { UpdateView(); });
}

// Joins the parts in a fixed order: id 7, variant 2 in winter gives
// "T_ImperialCity_Structure_7_2_winter". Variant 0 adds no number.
std::string ImperialCityStructureCell::ImageAsset(bool nostalgic, std::int32_t id, std::int32_t variant,
                                                  bool winter) {
    std::string asset = nostalgic ? "Nostalgic_T_ImperialCity_Structure_" : "T_ImperialCity_Structure_";
    asset += std::to_string(id);
    if (variant >= 1) asset += "_" + std::to_string(variant);
    if (winter) asset += "_winter";
    return asset;
}

// Rounds to the nearest whole number, with halves going to the even one in the default rounding
// mode: 5 at scale 0.5 is 2.5 and gives 2, while 7 gives 3.5 and then 4.
int ImperialCityStructureCell::ScaledSide(int side, float scale) {
    return static_cast<int>(std::nearbyint(static_cast<float>(side) * scale));
}

// Reads the service without a test, so it must run after the checks in UpdateView. A structure
// missing from imageIdDict gets variant 0.
void ImperialCityStructureCell::UpdateImage() {
    const ImperialCityModel& model = services->service->Model();
    const auto variant = model.imageIdDict.find(id);
    ShowImage(ImageAsset(nostalgic, id, variant == model.imageIdDict.end() ? 0 : variant->second,
                         model.season == ImperialCitySeason::Winter));
}

void ImperialCityStructureCell::ShowImage(const std::string& asset) {
    if (!structureImage) return;
    Engine::GameObject* image = structureImage->GetGameObject();
    image->SetLocalPosition(Engine::Vector3::Zero());
    image->SetLocalEulerAngles(Engine::Vector3::Zero());
    image->SetLocalScale(Engine::Vector3::One() * imageScale);
    // The placement above is renewed on every call, but an image that is already loaded is not
    // requested again. The texture is tested as well, since the name alone does not show that
    // there is something to draw.
    if (structureImage->LoadAssetName() == asset && structureImage->mainTexture) return;
    // Loading may finish after the cell is gone. The callback therefore holds a Ref, which then
    // yields null, and not a bare this.
    Engine::Ref<ImperialCityStructureCell> self(this);
    structureImage->LoadImage(asset, true, false, [self](CommonUI::UIImage*) {
        if (ImperialCityStructureCell* cell = self.Get()) cell->FitToImage();
    });
}

// Gives the cell's own widget the size of the scaled image: 200 by 120 at scale 0.5 becomes 100 by
// 60.
void ImperialCityStructureCell::FitToImage() {
    Engine::UIWidget* own = GetGameObject()->GetComponent<Engine::UIWidget>();
    if (!own || !structureImage) return;
    own->SetDimensions(ScaledSide(structureImage->width(), imageScale),
                       ScaledSide(structureImage->height(), imageScale));
}

// Finds the particle systems of an effect on first use and keeps them in the list for that effect.
// An object that is none of the four effects gets the shared empty list, which callers must leave
// empty.
std::vector<Engine::ParticleSystem*>& ImperialCityStructureCell::Particles(Engine::GameObject* effect) {
    static std::vector<Engine::ParticleSystem*> none;
    if (!icsEffect_ || !effect) return none;
    std::vector<Engine::ParticleSystem*>* systems = effect == icsEffect_->upLeveledEffect ? &upLeveledEffectPS
                                                    : effect == icsEffect_->dwellingsEffect
                                                        ? &dwellingsEffectPS
                                                    : effect == icsEffect_->mineEffect ? &mineEffectPS
                                                    : effect == icsEffect_->goldEffect ? &goldEffectPS
                                                                                       : nullptr;
    if (!systems) return none;
    if (systems->empty()) *systems = effect->GetComponentsInChildren<Engine::ParticleSystem>(true);
    return *systems;
}

void ImperialCityStructureCell::MakeEffect() {
    // UpdateView calls this on each redraw, so an existing effect object is kept.
    if (icsEffect_) return;
    Engine::GameObject* source =
        services && services->loadTemplate ? services->loadTemplate(kEffectTemplate) : nullptr;
    if (!source) return;
    Engine::GameObject* copy = Engine::Object::Instantiate(*source, GetGameObject());
    copy->SetName(kEffectTemplate);
    copy->SetLocalPosition(Engine::Vector3::Zero());
    copy->SetLocalEulerAngles(Engine::Vector3::Zero());
    copy->SetLocalScale(Engine::Vector3::One());
    copy->SetActive(true);
    icsEffect_ = copy->GetComponent<ImperialCityStructureEffect>();
    // A copy without the expected component is destroyed at once; otherwise each further
    // UpdateView would leave one more unused object under the cell.
    if (!icsEffect_) {
        Engine::Object::Destroy(copy);
        return;
    }
    // The parts are looked up before anything below reads them. Particles also needs icsEffect_ to
    // be set already, as it compares against its members.
    icsEffect_->FindParts();
    if (icsEffect_->barrackEffect) icsEffect_->barrackEffect->SetActive(false);
    for (Engine::GameObject* effect : {icsEffect_->upLeveledEffect, icsEffect_->dwellingsEffect,
                                       icsEffect_->mineEffect, icsEffect_->goldEffect}) {
        if (!effect) continue;
        // The one-shot effects start hidden with their particles stopped, and PlayEffect turns
        // them on when needed.
        effect->SetActive(false);
        for (Engine::ParticleSystem* system : Particles(effect)) system->Stop(false);
    }
    icsEffect_->MakeAnimations(icsData_.animationTrans);
    if (icsEffect_->timeLabel) icsEffect_->timeLabel->GetGameObject()->SetActive(true);
    // The effects' particles keep the place of the panel the cell is drawn in; the hammer
    // is a plain sprite and needs none.
    if (auto* panel = GetGameObject()->GetComponentInParent<Engine::UIPanel>())
        for (Engine::GameObject* effect :
             {icsEffect_->upLevelingEffect, icsEffect_->upLeveledEffect, icsEffect_->dwellingsEffect,
              icsEffect_->mineEffect, icsEffect_->goldEffect})
            if (auto* keeper = effect ? effect->GetComponent<Widgets::SetRenderQueue>() : nullptr)
                keeper->mPanel = panel;
}

// The particle lists point into the destroyed object and must be cleared with it. Particles
// refills a list only when it is empty, so old entries would be handed out as dangling pointers.
void ImperialCityStructureCell::DropEffect() {
    if (ImperialCityStructureEffect* effect = icsEffect_.Get())
        Engine::Object::Destroy(effect->GetGameObject());
    icsEffect_ = {};
    for (auto* systems : {&upLeveledEffectPS, &dwellingsEffectPS, &mineEffectPS, &goldEffectPS})
        systems->clear();
}

// Shown just for the barracks while a research has time left. The service is held weakly, so it is
// locked for the length of the call, and a vanished service counts as no research.
void ImperialCityStructureCell::ShowBarrackEffect() {
    Engine::GameObject* effect = icsEffect_ ? icsEffect_->barrackEffect : nullptr;
    if (!effect) return;
    const auto barracks = services->barrackTechService.lock();
    const bool researching = id == kBarrack && barracks && barracks->Model().leftTime > 0;
    effect->SetActive(researching);
    if (!researching) return;
    effect->SetLocalPosition(icsData_.barrackEffectTrans.p);
    effect->SetLocalEulerAngles(icsData_.barrackEffectTrans.r);
    effect->SetLocalScale(icsData_.barrackEffectTrans.s);
}

void ImperialCityStructureCell::PlaySound(const char* name) const {
    if (services && services->playSound) services->playSound(name);
}

// The old listeners must go before vo_ changes, because Unsubscribe works on the record in vo_.
// This neither draws nor subscribes; UpdateView does both. Setting the same record again keeps the
// subscription.
void ImperialCityStructureCell::Vo(ImperialCityStructureVO* record) {
    if (record == vo_) return;
    Unsubscribe();
    vo_ = record;
    voLife_ = record ? record->LifeToken() : std::weak_ptr<void>();
}

// Without user data the level is 0, which keeps level-bound structures closed rather than open.
std::int32_t ImperialCityStructureCell::Lord() const {
    return services && services->userData ? services->userData->Account.level : 0;
}

// The discount is a percentage: 3600 seconds with a discount of 15 give 3060. A discount above 100
// would make the time negative, so it is held at 0 before the cast to unsigned.
std::uint32_t ImperialCityStructureCell::BuildTotal(std::uint32_t upLevelTime, std::int32_t discount) {
    const float seconds = static_cast<float>(100 - discount) / 100.0f * static_cast<float>(upLevelTime);
    return static_cast<std::uint32_t>(std::max(0.0f, std::nearbyint(seconds)));
}

float ImperialCityStructureCell::BuildFill(std::uint32_t left, std::uint32_t total) {
    // A build time of 0 would divide by zero: nothing is left to wait for, the bar is full.
    if (total == 0) return 1.0f;
    // With 30 of 120 seconds left the bar stands at 0.75. Time left beyond the total is cut to the
    // total, giving an empty bar and not a negative value.
    return 1.0f - static_cast<float>(std::min(left, total)) / static_cast<float>(total);
}

// Hiding and opening are separate limits for kEmperorTemple. With showLevel 10 and openLevel 20, a
// lord of level 5 does not get to see it, level 15 sees it closed and level 20 can use it. Other
// structures, and a cell without a record, count as shown and opened.
bool ImperialCityStructureCell::checkEmperorTempleHide() const {
    return vo_ && vo_->infoConfig && vo_->infoConfig->typeId() == kEmperorTemple &&
           Lord() < vo_->infoConfig->showLevel();
}

bool ImperialCityStructureCell::checkEmperorTempleOpened() const {
    return !(vo_ && vo_->infoConfig && vo_->infoConfig->typeId() == kEmperorTemple &&
             Lord() < vo_->infoConfig->openLevel());
}

// Runs from UpdateView and again on each build tick, so it both shows the build parts and hides
// them when buildTm is 0.
void ImperialCityStructureCell::ShowBuild() {
    if (!vo_ || !vo_->ms || !icsEffect_) return;
    const std::uint32_t left = vo_->ms->buildTm;
    const bool building = left > 0;
    Engine::UILabel* time = icsEffect_->timeLabel;
    if (time) time->text(building ? Utils::TimeToString::ToDHMS(left) : std::string());
    const Engine::Vector3 plate = title_ ? title_->LocalPosition() : Engine::Vector3::Zero();
    // Offsets are measured from the title plate, so the bar, hammer and time label follow it
    // wherever a structure has its title.
    struct Placed {
        Engine::GameObject* object;
        Engine::Vector3 offset;
    };
    Engine::GameObject* bar = icsEffect_->mProgressBar ? icsEffect_->mProgressBar->GetGameObject() : nullptr;
    for (const Placed& part : {Placed{bar, {0, 22, 0}}, Placed{icsEffect_->hammerEffect, {15, 32, 0}},
                               Placed{icsEffect_->upLevelingEffect, {0, 0, 0}}}) {
        if (!part.object) continue;
        part.object->SetActive(building);
        // The up-levelling effect is switched with the others but keeps its own position, so its
        // offset is not used.
        if (building && part.object != icsEffect_->upLevelingEffect)
            part.object->SetLocalPosition({plate.x + part.offset.x, plate.y + part.offset.y, 0});
    }
    if (!building) return;
    if (time) time->GetGameObject()->SetLocalPosition({plate.x, plate.y + 38, 0});
    // The time label and the visible parts are already right at this point; just the bar's value
    // needs the next level's row and the service.
    if (!vo_->nextLevelConfig || !icsEffect_->mProgressBar || !services->service) return;
    const Core::PB::VipConfig* vip =
        services->service->currentVip ? services->service->currentVip() : nullptr;
    // The total has to carry the same discount as the countdown for the bar to start empty. A
    // build of 600 seconds at 10 percent off gives 540, and with 135 left the bar shows 0.75.
    const std::uint32_t total =
        BuildTotal(vo_->nextLevelConfig->upLevelTime(), vip ? vip->barrackAndStructureUpgradeDiscount() : 0);
    icsEffect_->mProgressBar->value(BuildFill(left, total));
}

void ImperialCityStructureCell::UpdateView() {
    if (!IsHadInited()) Init();
    if (!vo_ || !services || !services->service || !services->userData ||
        services->barrackTechService.expired())
        return;
    // The image comes before the effect object, so a cell whose effect template cannot be loaded
    // still shows its structure.
    UpdateImage();
    MakeEffect();
    if (!icsEffect_) return;
    const InfoConfig* info = vo_->infoConfig;
    // A record without ms belongs to a structure that is not open yet, for which OnClick gives a
    // message. Its title, bubble, bar and build effects are hidden.
    if (vo_->ms) {
        if (title_) title_->SetActive(true);
        ShowBuild();
        ChangeBubble();
        if (levelLabel_)
            levelLabel_->text(info && info->isCanLevelUp() ? std::to_string(vo_->ms->level) : std::string());
        ShowBarrackEffect();
    } else {
        if (title_) title_->SetActive(false);
        for (Engine::GameObject* part :
             {icsEffect_->bubble, icsEffect_->hammerEffect, icsEffect_->upLevelingEffect})
            if (part) part->SetActive(false);
        if (icsEffect_->mProgressBar) icsEffect_->mProgressBar->GetGameObject()->SetActive(false);
        if (icsEffect_->bubbleTween) icsEffect_->bubbleTween->SetEnabled(false);
        if (icsEffect_->timeLabel) icsEffect_->timeLabel->text("");
    }
    // The legend-equipment hall shows its first decoration with its second image.
    if (id == kLegendEquip && !icsEffect_->uisAnimations.empty()) {
        const auto& images = services->service->Model().imageIdDict;
        const auto variant = images.find(kLegendEquip);
        icsEffect_->uisAnimations.front()->GetGameObject()->SetActive(variant != images.end() &&
                                                                      variant->second == 1);
    }
    // Subscribing on each redraw picks up a build that has started or ended since the last one.
    Subscribe();
    // This must follow the branch above, which may have switched the title on again. A hidden
    // temple also gets no press animation.
    const bool hidden = checkEmperorTempleHide();
    if (hidden && title_) title_->SetActive(false);
    if (pressAnimation_) pressAnimation_->SetEnabled(!hidden);
}

void ImperialCityStructureCell::ChangeBubble() {
    Engine::GameObject* bubble = icsEffect_ ? icsEffect_->bubble : nullptr;
    Engine::UISprite* icon = bubble ? icsEffect_->icon : nullptr;
    if (!icon) return;
    // Everything is switched off first, so each early return below leaves the cell without a
    // bubble.
    bubble->SetActive(false);
    Engine::TweenPosition* tween = icsEffect_->bubbleTween;
    if (tween) tween->SetEnabled(false);
    if (!services || !services->service || services->service->Model().showSolarTerms) return;
    if (!vo_ || !vo_->ms || !vo_->infoConfig) return;
    const std::int32_t kind = vo_->infoConfig->typeId();
    std::string asset;
    if (Collects(kind)) {
        // A collecting structure shows its goods, whatever other features set on it.
        if (vo_->ms->currNum > 0)
            asset = kind == kType14 ? "T_ImperialCity_BubbleIcon14"
                    : kind == kMine ? "T_ImperialCity_BubbleIcon2"
                                    : "T_ImperialCity_BubbleIcon1";
    } else {
        // Searched from the back, so the bubble added last wins and entries with an empty asset
        // are passed over: "a", "b", "" shows "b".
        for (auto it = vo_->bubbles.rbegin(); it != vo_->bubbles.rend(); ++it)
            if (!it->asset.empty()) {
                asset = it->asset;
                break;
            }
    }
    if (asset.empty()) return;
    icon->spriteName = asset;
    bubble->SetActive(true);
    // Follows the change of spriteName, because the icon takes its size from the sprite it shows.
    icon->MakePixelPerfect();
    const Engine::Vector3 plate = title_ ? title_->LocalPosition() : Engine::Vector3::Zero();
    // The bubble sits higher during a build to clear the bar and the time label at 22 and 38 above
    // the plate. With the plate at y 10 it goes to 92, otherwise to 61.
    const Engine::Vector3 at{plate.x, plate.y + (vo_->ms->buildTm > 0 ? 82.0f : 51.0f), 0};
    bubble->SetLocalPosition(at);
    // The tween's ends are set anew each time, since the base height changes with the build state;
    // it moves the bubble 4 units up from there.
    if (tween) {
        tween->from = at;
        tween->to = {at.x, at.y + 4, 0};
        tween->SetEnabled(true);
    }
}

// Without an effect object there is nothing to refresh, and the next UpdateView sets the bubble
// after making one.
void ImperialCityStructureCell::ShowBubble() {
    if (services && services->service && services->userData && vo_ && vo_->ms && icsEffect_) ChangeBubble();
}

void ImperialCityStructureCell::OnClick() {
    const double now = services && services->now ? services->now() : 0.0;
    // Touches too soon after the last accepted one are dropped. A dropped touch does not renew the
    // time, so steady tapping still gets through once per gap.
    if (now - lastClickTime_ < kTouchGapSeconds) return;
    lastClickTime_ = now;
    if (!services || !vo_ || !vo_->infoConfig || checkEmperorTempleHide()) return;
    const InfoConfig& info = *vo_->infoConfig;
    if (!checkEmperorTempleOpened()) {
        services->Message(kClosedByLordLevelMessage, {std::to_string(info.openLevel())});
        return;
    }
    if (!vo_->ms) {
        // An openLevel above 999 holds two numbers: 3012 is split into 3 and 12 for the campaign
        // message. Smaller values are plain lord levels.
        if (info.openLevel() > kLordLevelLimit)
            services->Message(kClosedByCampaignMessage, {std::to_string(info.openLevel() / 1000),
                                                         std::to_string(info.openLevel() % 1000)});
        else
            services->Message(kClosedByLordLevelMessage, {std::to_string(info.openLevel())});
        return;
    }
    // Waiting goods take precedence over the menus: this touch collects them, and a later one with
    // nothing left to collect opens the options.
    if (vo_->ms->currNum > 0 && Collects(info.typeId())) {
        if (services->service) services->service->SendManorCollect(id);
        if (info.typeId() == kMine) PlaySound("audio_ImperialCity_build_mine");
        if (info.typeId() == kDwellings) PlaySound("audio_ImperialCity_build_dwellings");
    } else if (!OpenOptions(info)) {
        return;
    }
    // A guide's highlight on the structure ends its step once the touch has done its work.
    if (Engine::GameObject* image = GetGameObject()->FindChild("Image"))
        if (auto* highlight = image->GetComponent<UI::ScenarioObject>(); highlight && highlight->closeOnClick)
            highlight->ToNextStep();
    if (UI::MenuManager* menus = services->menuManager;
        menus && menus->CheckMenuVisible(UI::MenuId(UI::MenuType::OpenActivity)))
        menus->CloseMenu(UI::MenuType::OpenActivity);
}

// Returns false just when the structure has no options at all, which makes OnClick stop before it
// advances a guide or closes a menu.
bool ImperialCityStructureCell::OpenOptions(const Core::PB::ImperialCityStructureInfoConfig& info) {
    if (info.optionIds.empty()) {
        Core::Debugger::LogWarning("the optionIds in null or empty !!!");
        return false;
    }
    // The conditional yields a temporary list, and binding it to a const reference keeps it alive
    // to the end of the method.
    const auto& hidden =
        services->service ? services->service->Model().hideMenuIdList : std::vector<std::int32_t>{};
    const auto visible = std::count_if(info.optionIds.begin(), info.optionIds.end(), [&](std::int32_t menu) {
        return std::find(hidden.begin(), hidden.end(), menu) == hidden.end();
    });
    // A choice view is worth showing for two or more visible menus; otherwise a menu opens
    // directly.
    if (visible > 1) {
        if (services->openOptionView) services->openOptionView->Dispatch(id);
        return true;
    }
    const std::int32_t first = info.optionIds.front();
    // The structure's id is passed just to the up-level menu; other menus get -1.
    services->OpenMenu(first, first == kImperialCityUpLevelMenu ? id : -1);
    return true;
}

// Works out the goods from the whole elapsed time and does not add to the old amount, so a missed
// tick loses nothing. With a gap of 60, 5 items per gap and a capacity of 100, 185 seconds give 3
// units and 15 items, while 1260 seconds give 105, cut to 100.
void ImperialCityStructureCell::updateTime1(std::uint32_t costTm) {
    if (!vo_ || !vo_->ms || !vo_->currentLevelConfig) return;
    const LevelConfig& row = *vo_->currentLevelConfig;
    const std::int32_t gap = row.produceGapTime();
    // A gap of 0 or less counts as no units and ends the method below, which also keeps the
    // remainder at the end from dividing by zero.
    const std::uint32_t units = gap > 0 ? costTm / static_cast<std::uint32_t>(gap) : 0;
    if (units < 1) return;
    const auto capacity = static_cast<std::uint32_t>(std::max(0, row.maxCapacity()));
    if (vo_->ms->currNum >= capacity) return;
    vo_->ms->currNum =
        std::min(units * static_cast<std::uint32_t>(std::max(0, row.produceItemCount())), capacity);
    // The view is redrawn on the second that completes a unit, such as 180 with a gap of 60, and
    // not on every tick.
    if (costTm % static_cast<std::uint32_t>(gap) == 0) UpdateView();
}

// When the countdown reaches 0 the service takes over the level change and nothing is drawn here.
// Any other tick just refreshes the build parts.
void ImperialCityStructureCell::updateTime2(std::uint32_t buildTm) {
    if (!vo_ || !vo_->ms) return;
    if (buildTm == 0 && services && services->service) {
        services->service->UpLevelStructure(id);
        return;
    }
    ShowBuild();
}

void ImperialCityStructureCell::Subscribe() {
    // The record's listener lists hold at most one step of this cell each.
    Unsubscribe();
    if (!vo_ || !vo_->ms || !vo_->infoConfig) return;
    if (vo_->infoConfig->isCanProduce())
        vo_->OnProduceSecond.push_back({[this](std::uint32_t value) { updateTime1(value); }, this});
    // Ticks of the build are wanted only while one is running, so a build that starts later needs
    // an UpdateView to be followed.
    if (vo_->nextLevelConfig && vo_->ms->buildTm > 0)
        vo_->OnBuildSecond.push_back({[this](std::uint32_t value) { updateTime2(value); }, this});
    subscribed_ = true;
}

// If the record has died, its listener lists went with it and vo_ must not be followed, so just
// the flag is cleared.
void ImperialCityStructureCell::Unsubscribe() {
    if (!subscribed_ || !vo_) return;
    if (!voLife_.expired()) vo_->RemoveListeners(this);
    subscribed_ = false;
}

// Letting go plays the release clip without any test, whereas pressing is ignored for a temple
// that is not opened yet.
void ImperialCityStructureCell::OnPress(bool pressed) {
    if (!pressed) {
        if (pressAnimation_) pressAnimation_->Play(kPressUpClip);
        return;
    }
    if (!checkEmperorTempleOpened()) return;
    if (pressAnimation_) pressAnimation_->Play(kPressDownClip);
    // Without waiting goods the kind stays 0, which selects the common button sound; kType14 gets
    // that sound too.
    const bool goods = vo_ && vo_->ms && vo_->ms->currNum > 0 && vo_->infoConfig;
    const std::int32_t kind = goods ? vo_->infoConfig->typeId() : 0;
    PlaySound(kind == kMine        ? "audio_ImperialCity_build_mine"
              : kind == kDwellings ? "audio_ImperialCity_build_dwellings"
                                   : "audio_common_menubutton");
}

// MakeEffect left the object hidden, so it is activated before its particle systems are started
// one by one.
void ImperialCityStructureCell::PlayEffect(Engine::GameObject* effect) {
    if (!effect) return;
    effect->SetActive(true);
    for (Engine::ParticleSystem* system : Particles(effect)) system->Play(false);
}

void ImperialCityStructureCell::PlayUpLeveledEffect() {
    if (!icsEffect_) return;
    PlayEffect(icsEffect_->upLeveledEffect);
    PlaySound("audio_ImperialCity_levelup");
}

void ImperialCityStructureCell::PlayDwellingsEffect() {
    if (icsEffect_) PlayEffect(icsEffect_->dwellingsEffect);
}

void ImperialCityStructureCell::PlayMineEffect() {
    if (icsEffect_) PlayEffect(icsEffect_->mineEffect);
}

void ImperialCityStructureCell::PlayGoldEffect() {
    if (icsEffect_) PlayEffect(icsEffect_->goldEffect);
}

// Picks the effect by the structure's kind, with the gold effect for kType14; kinds that do not
// collect play nothing.
void ImperialCityStructureCell::PlayCollectEffect() {
    if (!vo_ || !vo_->infoConfig) return;
    switch (vo_->infoConfig->typeId()) {
        case kType14:
            PlayGoldEffect();
            break;
        case kMine:
            PlayMineEffect();
            break;
        case kDwellings:
            PlayDwellingsEffect();
            break;
        default:
            break;
    }
}

} // namespace Vek::Module::ImperialCity
