#include "items/legendeqview/BossWipeView.h"

#include "core/Debugger.h"
#include "core/TimeManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "heroes/core/HeroInfo.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "items/legendeq/LegendEqConfigManager.h"
#include "items/legendeqview/LegendBossViewKit.h"
#include "widgets/icons/ItemIcon.h"

namespace Vek::Module::LegendEquip {
namespace {

constexpr float kIconStep = 0.1f, kIconStart = 0.1f, kIconLand = 0.15f, kStepTime = 0.05f;
constexpr float kBackPeak = 1.1f, kIconLow = 0.9f;

int WidgetHeight(Engine::GameObject* object) {
    auto* widget = object ? object->GetComponent<Engine::UIWidget>() : nullptr;
    return widget ? widget->height() : 0;
}

} // namespace

// ---- battle cell ----

std::pair<int, int> BossWipeResultCell::Place(int k, int row) {
    if (row > 0) return {k % row, k / row};
    if (row == -1) return {0, -k};
    return {k, 0};
}

void BossWipeResultCell::UpdateView(std::vector<Inventory::ItemPtr> items) {
    itemList_ = std::move(items);
    Engine::GameObject* self = GetGameObject();
    height_ = WidgetHeight(self->FindChild("background"));
    if (Engine::GameObject* background = self->FindChild("background"))
        background->SetLocalScale(Engine::Vector3::One() * (isPlayTween ? 0.9f : 1.f));
    const bool any = !itemList_.empty();
    SetShown(self, "titleLabel", any);
    SetShown(self, "finishLabel", !any);
    if (any) {
        SetLabel(self, "titleLabel", Text(kTitleText) + std::to_string(idx + 1) + Text(kTitleTextEnd));
        LayoutIcons();
    }
}

void BossWipeResultCell::LayoutIcons() {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* prefab = self->FindChild("itemIcon");
    if (!prefab) return;
    auto* iconWidget = prefab->GetComponent<Engine::UIWidget>();
    const int width = iconWidget ? iconWidget->width() : 0;
    const int height = iconWidget ? iconWidget->height() : 0;
    int lastLine = 0;
    for (std::size_t k = 0; k < itemList_.size(); ++k) {
        const auto [column, line] = Place(static_cast<int>(k), kRow);
        lastLine = line;
        Engine::GameObject* copy = Engine::Object::Instantiate(*prefab, self);
        copy->SetName("item" + std::to_string(k));
        copy->SetLayer(self->Layer());
        copy->SetActive(true);
        copy->SetLocalPosition({static_cast<float>(column) * (static_cast<float>(width) + kGapX) +
                                    static_cast<float>(width) / 2.f + kIconX,
                                -(static_cast<float>(line) * (static_cast<float>(height) + kGapY) +
                                  static_cast<float>(height) / 2.f + kIconY),
                                0.f});
        copy->SetLocalScale(Engine::Vector3::One() * (isPlayTween ? 2.f : 1.f));
        if (auto* widget = copy->GetComponent<Engine::UIWidget>()) widget->alpha(isPlayTween ? 0.f : 1.f);
        if (auto* icon = copy->GetComponent<CommonUI::ItemIcon>()) icon->MItem(itemList_[k]);
        itemIconList_.push_back(copy);
    }
    const int extra = height * lastLine + 10;
    Engine::GameObject* background = self->FindChild("background");
    if (background) {
        const Engine::Vector3 at = background->LocalPosition();
        background->SetLocalPosition({at.x, at.y - static_cast<float>(extra / 2), at.z});
        if (auto* widget = background->GetComponent<Engine::UIWidget>())
            widget->height(widget->height() + extra);
    }
    if (Engine::GameObject* title = self->FindChild("titleLabel")) {
        const Engine::Vector3 at = title->LocalPosition();
        title->SetLocalPosition({at.x, at.y + static_cast<float>(extra / 2), at.z});
    }
    height_ += extra;
}

void BossWipeResultCell::PlayTweens() {
    if (!isPlayTween) return OnPlayTweenFinish();
    const Engine::Ref<BossWipeResultCell> weak(this);
    // Each second step begins as its first ends, from wherever the first left the scale.
    const auto settle = [weak](Engine::GameObject* object, float at) {
        Delay(
            [weak, object] {
                if (!weak.Get()) return;
                if (auto* scale = Engine::TweenScale::Begin(object, kStepTime, Engine::Vector3::One()))
                    scale->delay = 0.f;
            },
            at);
    };
    Engine::GameObject* background = GetGameObject()->FindChild("background");
    if (background) {
        Engine::TweenScale::Begin(background, kStepTime, Engine::Vector3::One() * kBackPeak);
        settle(background, kStepTime);
    }
    float end = 2.f * kStepTime;
    for (std::size_t k = 0; k < itemIconList_.size(); ++k) {
        const float start = kIconStart + kIconStep * static_cast<float>(k);
        if (auto* scale =
                Engine::TweenScale::Begin(itemIconList_[k], kStepTime, Engine::Vector3::One() * kIconLow))
            scale->delay = start;
        // The scale falls linearly from 2 to its low, so the alpha (2 - scale) / 1.1
        // rises linearly from 0 to 1 over the same step.
        if (auto* alpha = Engine::TweenAlpha::Begin(itemIconList_[k], kStepTime, 1.f)) alpha->delay = start;
        const float land = kIconLand + kIconStep * static_cast<float>(k);
        settle(itemIconList_[k], land);
        end = land + kStepTime;
    }
    Delay(
        [weak] {
            if (BossWipeResultCell* alive = weak.Get()) alive->OnPlayTweenFinish();
        },
        end);
}

void BossWipeResultCell::OnPlayTweenFinish() {
    LegendEqConfigManager* config = Config();
    if (!config) return;
    for (Engine::GameObject* icon : itemIconList_) {
        icon->SetLocalScale(Engine::Vector3::One());
        if (auto* widget = icon->GetComponent<Engine::UIWidget>()) widget->alpha(1.f);
    }
    Core::Debugger::Log("Play Tween Finish : " + std::to_string(idx));
    config->model().BossWipeCellTweenFinishSignal.Dispatch();
}

// ---- window ----

void BossWipeView::Awake() {
    Engine::GameObject* self = GetGameObject();
    Dungeon::OnClick(
        self, "closeBtn", [this] { Hide(); }, this, "Hide");
    if (Engine::GameObject* back = self->FindChild("backImage"))
        if (auto* sprite = back->GetComponent<Engine::UISprite>()) sprite->spriteName = kBackName;
    OnDeferShow.Add([this] {
        if (LegendEqConfigManager* config = Config()) {
            LeBossModel& model = config->model();
            finishListener_.Remove();
            finishListener_ = Engine::Subscription(
                &model.BossWipeCellTweenFinishSignal,
                model.BossWipeCellTweenFinishSignal.AddListener([this] { OnCellFinished(); }));
        }
        pauseListener_.Remove();
        if (Core::TimeManager* time = Core::TimeManager::Instance())
            pauseListener_ = Engine::Subscription(
                &time->gamePauseSignal,
                time->gamePauseSignal.AddListener([weak = Engine::Ref<BossWipeView>(this)](bool paused) {
                    if (BossWipeView* alive = weak.Get()) alive->OnGamePause(paused);
                }));
        InitView();
        OnWipeResult();
    });
    OnDeferHide.Add([this] {
        finishListener_.Remove();
        pauseListener_.Remove();
    });
    Window::Awake();
}

void BossWipeView::InitView() {
    LegendEqConfigManager* config = Config();
    if (!config || !config->model().currentBossConfig || !config->model().currentBossHero) return;
    const LeBossModel& model = config->model();
    Engine::GameObject* self = GetGameObject();
    SetLabel(self, "levelNameLabel",
             Text(kTitleText) + HeroName(model.currentBossHero.get()) + Text(kTitleMiddleText) +
                 model.currentBossConfig->chapterName() + Text(kTitleEndText));
    Engine::GameObject* container = self->FindChild("scrollView/cellContainer");
    DestroyChildren(container);
    cellList_.clear();
    if (container) container->SetLocalPosition({0.f, 0.f, 0.f});
    totalHeight_ = 0.f;
}

void BossWipeView::OnGamePause(bool paused) {
    if (paused) return;
    InitView();
    playindex_ = 0;
    isplaytween_ = false;
    if (LegendEqConfigManager* config = Config()) config->model().wipe_isWipeFinish = true;
    SetShown(GetGameObject(), "closeBtn", false);
    ShowWipeResult();
}

void BossWipeView::OnWipeResult() {
    playindex_ = 0;
    isplaytween_ = true;
    if (LegendEqConfigManager* config = Config()) config->model().wipe_isWipeFinish = false;
    SetShown(GetGameObject(), "closeBtn", false);
    ShowWipeResult();
}

void BossWipeView::ShowWipeResult() {
    LegendEqConfigManager* config = Config();
    if (!config) return;
    LeBossModel& model = config->model();
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* container = self->FindChild("scrollView/cellContainer");
    Engine::GameObject* prefab = self->FindChild("cellTemplate");
    if (!container || !prefab || playindex_ >= static_cast<int>(model.leboss_wipeItemIds.size())) {
        model.wipe_isWipeFinish = true;
        SetShown(self, "closeBtn", true);
        return;
    }
    const auto index = static_cast<std::size_t>(playindex_);
    std::vector<Inventory::ItemPtr> items;
    auto* factory = Inventory::ItemFactory::instance;
    const auto& ids = model.leboss_wipeItemIds[index];
    const auto& nums = model.leboss_wipeItemNums[index];
    for (std::size_t i = 0; i < ids.size() && i < nums.size() && factory; ++i)
        if (auto item = factory->MakeItem(static_cast<int>(ids[i]), static_cast<int>(nums[i])))
            items.push_back(std::move(item));
    Engine::GameObject* copy = Engine::Object::Instantiate(*prefab, container);
    copy->SetName("battle" + std::to_string(playindex_));
    copy->SetLayer(container->Layer());
    copy->SetActive(true);
    copy->SetLocalPosition({6.f, -totalHeight_, 0.f});
    auto* cell = copy->GetComponent<BossWipeResultCell>();
    if (!cell) return;
    cell->idx = playindex_;
    cell->isPlayTween = playindex_ == 0 && isplaytween_;
    cell->UpdateView(std::move(items));
    cellList_.push_back(cell);
    totalHeight_ += static_cast<float>(cell->Height());
    totalHeight_ += kGapY;
    Engine::GameObject* scroll = self->FindChild("scrollView");
    auto* panel = scroll ? scroll->GetComponent<Engine::UIPanel>() : nullptr;
    const float panelHeight = panel ? panel->baseClipRegion.w : 0.f;
    if (panel && panelHeight < totalHeight_ && !isplaytween_)
        container->SetLocalPosition({0.f, totalHeight_ - panelHeight, 0.f});
    cell->PlayTweens();
}

void BossWipeView::OnCellFinished() {
    ++playindex_;
    LegendEqConfigManager* config = Config();
    if (config && playindex_ < static_cast<int>(config->model().leboss_wipeItemIds.size()))
        return ShowWipeResult();
    if (config) config->model().wipe_isWipeFinish = true;
    SetShown(GetGameObject(), "closeBtn", true);
    Engine::GameObject* scroll = GetGameObject()->FindChild("scrollView");
    auto* panel = scroll ? scroll->GetComponent<Engine::UIPanel>() : nullptr;
    Engine::GameObject* container = GetGameObject()->FindChild("scrollView/cellContainer");
    if (panel && container && totalHeight_ > panel->baseClipRegion.w) {
        auto* glide = Engine::TweenPosition::Begin(container, static_cast<float>(playindex_) * 0.15f,
                                                   {0.f, totalHeight_ - panel->baseClipRegion.w, 0.f});
        if (glide) glide->method = Engine::Ease::EaseIn;
    }
}

} // namespace Vek::Module::LegendEquip
