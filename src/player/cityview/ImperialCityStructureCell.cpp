#include "player/cityview/ImperialCityStructureCell.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "player/account/UserData.h"
#include "player/city/ImperialCityService.h"
#include "player/cityview/CityViewServices.h"
#include "proto/ManorStructure.h"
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
    effect_ = self->FindChild("ImperialCityStructureEffect");
    timeLabel_ = At<Engine::UILabel>(self, "ImperialCityStructureEffect/Time");
    bubble_ = self->FindChild("ImperialCityStructureEffect/Bubble");
    bubbleIcon_ = At<Engine::UISprite>(self, "ImperialCityStructureEffect/Bubble/Icon");
    if (Engine::GameObject* image = self->FindChild("Image"))
        Engine::UIEventListener::Get(image)->onClick = {[this](Engine::GameObject*) { OnClick(); }, this,
                                                        "OnClick"};
    MView::Awake();
}

void ImperialCityStructureCell::OnDestroy() {
    Unsubscribe();
    MView::OnDestroy();
}

void ImperialCityStructureCell::Init() {
    MView::Init();
    OnShow.Add([this] { UpdateView(); });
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
    progress_ = 1.0f;
    if (left > 0 && vo_->nextLevelConfig && services && services->service) {
        const Core::PB::VipConfig* vip =
            services->service->currentVip ? services->service->currentVip() : nullptr;
        const std::uint32_t total = BuildTotal(vo_->nextLevelConfig->upLevelTime(),
                                               vip ? vip->barrackAndStructureUpgradeDiscount() : 0);
        progress_ = BuildFill(left, total);
    }
}

void ImperialCityStructureCell::UpdateView() {
    if (!IsHadInited()) Init();
    if (!vo_ || !services || !services->service) return;
    const InfoConfig* info = vo_->infoConfig;
    if (nameLabel_ && info) nameLabel_->text(info->name());
    if (vo_->ms) {
        if (title_) title_->SetActive(!checkEmperorTempleHide());
        ShowBuild();
        ChangeBubble();
        if (levelLabel_)
            levelLabel_->text(info && info->isCanLevelUp() ? std::to_string(vo_->ms->level) : std::string());
        Subscribe();
    } else {
        if (title_) title_->SetActive(false);
        if (bubble_) bubble_->SetActive(false);
        if (timeLabel_) timeLabel_->text("");
    }
}

std::string ImperialCityStructureCell::BubbleIcon() const {
    return bubble_ && bubble_->ActiveSelf() && bubbleIcon_ ? bubbleIcon_->spriteName : std::string();
}

void ImperialCityStructureCell::ChangeBubble() {
    if (!bubble_ || !bubbleIcon_) return;
    bubble_->SetActive(false);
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
    const Engine::Vector3 plate = title_ ? title_->LocalPosition() : Engine::Vector3::Zero();
    bubble_->SetLocalPosition({plate.x, plate.y + (vo_->ms->buildTm > 0 ? 82.0f : 51.0f), 0});
}

void ImperialCityStructureCell::ShowBubble() {
    if (services && services->service && vo_ && vo_->ms && effect_) ChangeBubble();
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
        return;
    }
    if (info.optionIds.empty()) {
        Core::Debugger::LogWarning("the optionIds in null or empty !!!");
        return;
    }
    const auto& hidden =
        services->service ? services->service->Model().hideMenuIdList : std::vector<std::int32_t>{};
    const auto visible = std::count_if(info.optionIds.begin(), info.optionIds.end(), [&](std::int32_t menu) {
        return std::find(hidden.begin(), hidden.end(), menu) == hidden.end();
    });
    if (visible > 1) {
        if (services->openOptionView) services->openOptionView->Dispatch(id);
        return;
    }
    const std::int32_t first = info.optionIds.front();
    services->OpenMenu(first, first == kImperialCityUpLevelMenu ? id : -1);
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

void ImperialCityStructureCell::PlayUpLeveledEffect() {
    if (Engine::GameObject* leveled = GetGameObject()->FindChild("ImperialCityStructureEffect/UpLeveled"))
        leveled->SetActive(true);
}

void ImperialCityStructureCell::PlayCollectEffect() {
    if (Engine::GameObject* collected = GetGameObject()->FindChild("ImperialCityStructureEffect/Collected"))
        collected->SetActive(true);
}

} // namespace Vek::Module::ImperialCity
