#include "player/cityview/ImperialCityStructureCell.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/SpriteFrameAnimation.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "player/account/UserData.h"
#include "player/city/ImperialCityService.h"
#include "player/cityview/CityViewServices.h"
#include "player/cityview/ImperialCityStructureEffect.h"
#include "proto/ManorStructure.h"
#include "ui/framework/GuideHooks.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/MenuType.h"
#include "ui/text/TimeToString.h"

#include <algorithm>
#include <cmath>

namespace Vek::Module::ImperialCity {
namespace {

constexpr std::int32_t kDwellings = 1, kMine = 2, kType14 = 14, kEmperorTemple = 16;
constexpr std::int32_t kLordLevelLimit = 999;

bool Collects(std::int32_t kind) { return kind == kDwellings || kind == kMine || kind == kType14; }

template <class T>
T* At(Engine::GameObject* self, const char* path) {
    Engine::GameObject* child = self->FindChild(path);
    return child ? child->GetComponent<T>() : nullptr;
}

} // namespace

ImperialCityStructureCell::ImperialCityStructureCell(const ImperialCityStructureCell& other)
    : CloneableComponent(other), services(other.services), id(other.id), icsData(other.icsData) {}

ImperialCityStructureCell::~ImperialCityStructureCell() { Unsubscribe(); }

void ImperialCityStructureCell::Awake() {
    if (services == nullptr) services = CityViewServices::current;
    Engine::GameObject* self = GetGameObject();
    title_ = self->FindChild("Title");
    nameLabel_ = At<Engine::UILabel>(self, "Title/Name");
    levelLabel_ = At<Engine::UILabel>(self, "Title/Level");
    icsEffect_ = At<ImperialCityStructureEffect>(self, "ImperialCityStructureEffect");
    if (icsEffect_) {
        icsEffect_->FindParts();
        timeLabel_ = icsEffect_->timeLabel;
        bubble_ = icsEffect_->bubble;
        bubbleIcon_ = icsEffect_->icon;
    }
    if (Engine::GameObject* image = self->FindChild("Image")) {
        image_ = image->GetComponent<Engine::UISprite>();
        Engine::UIEventListener* events = Engine::UIEventListener::Get(image);
        events->onClick = {[this](Engine::GameObject*) { OnClick(); }, this, "OnClick"};
        events->onPress = {[this](Engine::GameObject*, bool pressed) { OnPress(pressed); }, this, "OnPress"};
    }
    MView::Awake();
}

void ImperialCityStructureCell::OnDestroy() {
    Unsubscribe();
    MView::OnDestroy();
}

void ImperialCityStructureCell::Init() {
    MView::Init();
    pressAnimation_ = GetGameObject()->GetComponent<Engine::Animation>();
    OnShow.Add([this] { UpdateView(); });
}

std::string ImperialCityStructureCell::ImageAsset(bool nostalgic, std::int32_t id, std::int32_t variant,
                                                  bool winter) {
    std::string asset = nostalgic ? "Nostalgic_T_ImperialCity_Structure_" : "T_ImperialCity_Structure_";
    asset += std::to_string(id);
    if (variant >= 1) asset += "_" + std::to_string(variant);
    if (winter) asset += "_winter";
    return asset;
}

void ImperialCityStructureCell::UpdateImage() {
    if (!image_) return;
    const ImperialCityModel& model = services->service->Model();
    const auto variant = model.imageIdDict.find(id);
    image_->spriteName = ImageAsset(nostalgic, id, variant == model.imageIdDict.end() ? 0 : variant->second,
                                    model.season == ImperialCitySeason::Winter);
}

void ImperialCityStructureCell::PrepareEffect() {
    if (!icsEffect_ || effectPrepared_) return;
    effectPrepared_ = true;
    icsEffect_->HideEffects();
    icsEffect_->MakeAnimations(icsData.animationTrans);
    if (timeLabel_) timeLabel_->GetGameObject()->SetActive(true);
}

void ImperialCityStructureCell::ShowBarrackEffect() {
    Engine::GameObject* effect = icsEffect_ ? icsEffect_->barrackEffect : nullptr;
    if (!effect) return;
    const bool researching =
        id == kBarrack && services->barrackResearchLeft && services->barrackResearchLeft() > 0;
    effect->SetActive(researching);
    if (!researching) return;
    effect->SetLocalPosition(icsData.barrackEffectTrans.p);
    effect->SetLocalEulerAngles(icsData.barrackEffectTrans.r);
    effect->SetLocalScale(icsData.barrackEffectTrans.s);
}

void ImperialCityStructureCell::PlaySound(const char* name) const {
    if (services && services->playSound) services->playSound(name);
}

void ImperialCityStructureCell::Vo(ImperialCityStructureVO* record) {
    if (record == vo_) return;
    Unsubscribe();
    vo_ = record;
    voLife_ = record ? record->LifeToken() : std::weak_ptr<void>();
}

std::int32_t ImperialCityStructureCell::Lord() const {
    return services && services->userData ? services->userData->Account.level : 0;
}

std::uint32_t ImperialCityStructureCell::BuildTotal(std::uint32_t upLevelTime, std::int32_t discount) {
    const float seconds = static_cast<float>(100 - discount) / 100.0f * static_cast<float>(upLevelTime);
    return static_cast<std::uint32_t>(std::max(0.0f, std::nearbyint(seconds)));
}

float ImperialCityStructureCell::BuildFill(std::uint32_t left, std::uint32_t total) {
    // A build time of 0 would divide by zero: nothing is left to wait for, the bar is full.
    if (total == 0) return 1.0f;
    return 1.0f - static_cast<float>(std::min(left, total)) / static_cast<float>(total);
}

bool ImperialCityStructureCell::checkEmperorTempleHide() const {
    return vo_ && vo_->infoConfig && vo_->infoConfig->typeId() == kEmperorTemple &&
           Lord() < vo_->infoConfig->showLevel();
}

bool ImperialCityStructureCell::checkEmperorTempleOpened() const {
    return !(vo_ && vo_->infoConfig && vo_->infoConfig->typeId() == kEmperorTemple &&
             Lord() < vo_->infoConfig->openLevel());
}

void ImperialCityStructureCell::ShowBuild() {
    if (!vo_ || !vo_->ms) return;
    const std::uint32_t left = vo_->ms->buildTm;
    if (timeLabel_) timeLabel_->text(left > 0 ? Utils::TimeToString::ToDHMS(left) : std::string());
    if (icsEffect_) {
        const bool building = left > 0;
        const Engine::Vector3 plate = title_ ? title_->LocalPosition() : Engine::Vector3::Zero();
        struct Placed {
            Engine::GameObject* object;
            Engine::Vector3 offset;
        };
        Engine::GameObject* bar =
            icsEffect_->mProgressBar ? icsEffect_->mProgressBar->GetGameObject() : nullptr;
        for (const Placed& part : {Placed{bar, {0, 22, 0}}, Placed{icsEffect_->hammerEffect, {15, 32, 0}},
                                   Placed{icsEffect_->upLevelingEffect, {0, 0, 0}}}) {
            if (!part.object) continue;
            part.object->SetActive(building);
            if (building && part.object != icsEffect_->upLevelingEffect)
                part.object->SetLocalPosition({plate.x + part.offset.x, plate.y + part.offset.y, 0});
        }
        if (building && timeLabel_) timeLabel_->GetGameObject()->SetLocalPosition({plate.x, plate.y + 38, 0});
    }
    progress_ = 1.0f;
    if (left > 0 && vo_->nextLevelConfig && services && services->service) {
        const Core::PB::VipConfig* vip =
            services->service->currentVip ? services->service->currentVip() : nullptr;
        const std::uint32_t total = BuildTotal(vo_->nextLevelConfig->upLevelTime(),
                                               vip ? vip->barrackAndStructureUpgradeDiscount() : 0);
        progress_ = BuildFill(left, total);
    }
    if (icsEffect_ && icsEffect_->mProgressBar && left > 0) icsEffect_->mProgressBar->value(progress_);
}

void ImperialCityStructureCell::UpdateView() {
    if (!IsHadInited()) Init();
    if (!vo_ || !services || !services->service) return;
    UpdateImage();
    PrepareEffect();
    const InfoConfig* info = vo_->infoConfig;
    if (nameLabel_ && info) nameLabel_->text(info->name());
    if (vo_->ms) {
        if (title_) title_->SetActive(!checkEmperorTempleHide());
        ShowBuild();
        ChangeBubble();
        if (levelLabel_)
            levelLabel_->text(info && info->isCanLevelUp() ? std::to_string(vo_->ms->level) : std::string());
        ShowBarrackEffect();
        Subscribe();
    } else {
        if (title_) title_->SetActive(false);
        if (bubble_) bubble_->SetActive(false);
        if (icsEffect_) {
            if (icsEffect_->bubbleTween) icsEffect_->bubbleTween->SetEnabled(false);
            for (Engine::GameObject* part : {icsEffect_->hammerEffect, icsEffect_->upLevelingEffect})
                if (part) part->SetActive(false);
            if (icsEffect_->mProgressBar) icsEffect_->mProgressBar->GetGameObject()->SetActive(false);
        }
        if (timeLabel_) timeLabel_->text("");
    }
    // The legend-equipment hall shows its first decoration with its second image.
    if (id == kLegendEquip && icsEffect_ && !icsEffect_->uisAnimations.empty()) {
        const auto& images = services->service->Model().imageIdDict;
        const auto variant = images.find(kLegendEquip);
        icsEffect_->uisAnimations.front()->GetGameObject()->SetActive(variant != images.end() &&
                                                                      variant->second == 1);
    }
    if (pressAnimation_) pressAnimation_->SetEnabled(!checkEmperorTempleHide());
}

std::string ImperialCityStructureCell::BubbleIcon() const {
    return bubble_ && bubble_->ActiveSelf() && bubbleIcon_ ? bubbleIcon_->spriteName : std::string();
}

void ImperialCityStructureCell::ChangeBubble() {
    if (!bubble_ || !bubbleIcon_) return;
    bubble_->SetActive(false);
    Engine::TweenPosition* tween = icsEffect_ ? icsEffect_->bubbleTween : nullptr;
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
        for (auto it = vo_->bubbles.rbegin(); it != vo_->bubbles.rend(); ++it)
            if (!it->asset.empty()) {
                asset = it->asset;
                break;
            }
    }
    if (asset.empty()) return;
    bubbleIcon_->spriteName = asset;
    bubble_->SetActive(true);
    bubbleIcon_->MakePixelPerfect();
    const Engine::Vector3 plate = title_ ? title_->LocalPosition() : Engine::Vector3::Zero();
    const Engine::Vector3 at{plate.x, plate.y + (vo_->ms->buildTm > 0 ? 82.0f : 51.0f), 0};
    bubble_->SetLocalPosition(at);
    if (tween) {
        tween->from = at;
        tween->to = {at.x, at.y + 4, 0};
        tween->SetEnabled(true);
    }
}

void ImperialCityStructureCell::ShowBubble() {
    if (services && services->service && vo_ && vo_->ms && icsEffect_) ChangeBubble();
}

void ImperialCityStructureCell::OnClick() {
    const double now = services && services->now ? services->now() : 0.0;
    if (now - lastClickTime_ < kTouchGapSeconds) return;
    lastClickTime_ = now;
    if (!services || !vo_ || !vo_->infoConfig || checkEmperorTempleHide()) return;
    const InfoConfig& info = *vo_->infoConfig;
    if (!checkEmperorTempleOpened()) {
        services->Message(kClosedByLordLevelMessage, {std::to_string(info.openLevel())});
        return;
    }
    if (!vo_->ms) {
        if (info.openLevel() > kLordLevelLimit)
            services->Message(kClosedByCampaignMessage, {std::to_string(info.openLevel() / 1000),
                                                         std::to_string(info.openLevel() % 1000)});
        else
            services->Message(kClosedByLordLevelMessage, {std::to_string(info.openLevel())});
        return;
    }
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

bool ImperialCityStructureCell::OpenOptions(const Core::PB::ImperialCityStructureInfoConfig& info) {
    if (info.optionIds.empty()) {
        Core::Debugger::LogWarning("the optionIds in null or empty !!!");
        return false;
    }
    const auto& hidden =
        services->service ? services->service->Model().hideMenuIdList : std::vector<std::int32_t>{};
    const auto visible = std::count_if(info.optionIds.begin(), info.optionIds.end(), [&](std::int32_t menu) {
        return std::find(hidden.begin(), hidden.end(), menu) == hidden.end();
    });
    if (visible > 1) {
        if (services->openOptionView) services->openOptionView->Dispatch(id);
        return true;
    }
    const std::int32_t first = info.optionIds.front();
    services->OpenMenu(first, first == kImperialCityUpLevelMenu ? id : -1);
    return true;
}

void ImperialCityStructureCell::updateTime1(std::uint32_t costTm) {
    if (!vo_ || !vo_->ms || !vo_->currentLevelConfig) return;
    const LevelConfig& row = *vo_->currentLevelConfig;
    const std::int32_t gap = row.produceGapTime();
    const std::uint32_t units = gap > 0 ? costTm / static_cast<std::uint32_t>(gap) : 0;
    if (units < 1) return;
    const auto capacity = static_cast<std::uint32_t>(std::max(0, row.maxCapacity()));
    if (vo_->ms->currNum >= capacity) return;
    vo_->ms->currNum =
        std::min(units * static_cast<std::uint32_t>(std::max(0, row.produceItemCount())), capacity);
    if (costTm % static_cast<std::uint32_t>(gap) == 0) UpdateView();
}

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
    if (vo_->nextLevelConfig && vo_->ms->buildTm > 0)
        vo_->OnBuildSecond.push_back({[this](std::uint32_t value) { updateTime2(value); }, this});
    subscribed_ = true;
}

void ImperialCityStructureCell::Unsubscribe() {
    if (!subscribed_ || !vo_) return;
    if (!voLife_.expired()) vo_->RemoveListeners(this);
    subscribed_ = false;
}

void ImperialCityStructureCell::OnPress(bool pressed) {
    if (!pressed) {
        if (pressAnimation_) pressAnimation_->Play(kPressUpClip);
        return;
    }
    if (!checkEmperorTempleOpened()) return;
    if (pressAnimation_) pressAnimation_->Play(kPressDownClip);
    const bool goods = vo_ && vo_->ms && vo_->ms->currNum > 0 && vo_->infoConfig;
    const std::int32_t kind = goods ? vo_->infoConfig->typeId() : 0;
    PlaySound(kind == kMine        ? "audio_ImperialCity_build_mine"
              : kind == kDwellings ? "audio_ImperialCity_build_dwellings"
                                   : "audio_common_menubutton");
}

void ImperialCityStructureCell::PlayUpLeveledEffect() {
    if (!icsEffect_) return;
    ImperialCityStructureEffect::PlayEffect(icsEffect_->upLeveledEffect);
    PlaySound("audio_ImperialCity_levelup");
}

void ImperialCityStructureCell::PlayDwellingsEffect() {
    if (icsEffect_) ImperialCityStructureEffect::PlayEffect(icsEffect_->dwellingsEffect);
}

void ImperialCityStructureCell::PlayMineEffect() {
    if (icsEffect_) ImperialCityStructureEffect::PlayEffect(icsEffect_->mineEffect);
}

void ImperialCityStructureCell::PlayGoldEffect() {
    if (icsEffect_) ImperialCityStructureEffect::PlayEffect(icsEffect_->goldEffect);
}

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
