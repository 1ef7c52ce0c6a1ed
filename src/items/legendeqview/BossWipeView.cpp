/*
 * Plays out the result of a legend boss sweep one battle at a time. Showing the window empties the
 * list and creates the cell of battle 0. Each cell that finishes dispatches a signal on the shared
 * boss model, and the window answers by creating the next cell, until the model's item lists run
 * out. The model must therefore hold the current boss, its hero and the swept items before the
 * window is shown. Resuming from a pause starts the list again from battle 0, without the opening
 * animation.
 */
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

// ---- battle cell ----

void BossWipeResultCell::After(std::function<void()> call, float seconds) { Delay(std::move(call), seconds); }

// Goes through the model, so the cell needs no pointer to its window. The window creates the next
// cell only on this signal: a round that doesn't report holds the list where it is.
void BossWipeResultCell::ReportFinish() {
    if (LegendEqConfigManager* config = Config()) config->model().BossWipeCellTweenFinishSignal.Dispatch();
}

// ---- window ----

void BossWipeView::Awake() {
    Engine::GameObject* self = GetGameObject();
    Dungeon::OnClick(
        self, "closeBtn", [this] { Hide(); }, this, "Hide");
    // Taken from the layout before any drag or glide has moved the list; InitView puts both values
    // back.
    if (Engine::GameObject* scroll = self->FindChild("scrollView")) {
        scrollPanelPos_ = scroll->LocalPosition();
        if (auto* panel = scroll->GetComponent<Engine::UIPanel>()) scrollClipOffset_ = panel->clipOffset();
    }
    if (Engine::GameObject* back = self->FindChild("backImage"))
        if (auto* sprite = back->GetComponent<Engine::UISprite>()) sprite->spriteName = kBackName;
    // Both listeners are in place before the first cell is created, so a cell that finishes at
    // once is still heard. The old ones are removed first: with two finish listeners each report
    // would advance playindex_ twice and skip a battle.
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
                    // The signal belongs to the time manager, not to this window, so the handler
                    // checks that the window still exists.
                    if (BossWipeView* alive = weak.Get()) alive->OnGamePause(paused);
                }));
        // InitView must come first: it destroys the cells in the container, which would include
        // the one OnWipeResult creates.
        InitView();
        OnWipeResult();
    });
    OnDeferHide.Add([this] {
        finishListener_.Remove();
        pauseListener_.Remove();
    });
    Window::Awake();
}

void BossWipeView::OnDestroy() {
    // A window destroyed while shown is never hidden: its listeners leave with it.
    finishListener_.Remove();
    pauseListener_.Remove();
    Window::OnDestroy();
}

void BossWipeView::InitView() {
    LegendEqConfigManager* config = Config();
    if (!config || !config->model().currentBossConfig || !config->model().currentBossHero) return;
    const LeBossModel& model = config->model();
    Engine::GameObject* self = GetGameObject();
    SetLabel(self, "levelNameLabel",
             Text(kTitleText) + HeroName(model.currentBossHero.get()) + Text(kTitleMiddleText) +
                 model.currentBossConfig->chapterName() + Text(kTitleEndText));
    if (Engine::GameObject* scroll = self->FindChild("scrollView")) {
        // Position and clip offset are restored as a pair. The clip area is relative to the panel,
        // so putting back just one would show the wrong stretch of the list.
        scroll->SetLocalPosition(scrollPanelPos_);
        if (auto* panel = scroll->GetComponent<Engine::UIPanel>()) panel->clipOffset(scrollClipOffset_);
    }
    Engine::GameObject* container = self->FindChild("scrollView/cellContainer");
    DestroyChildren(container);
    // These are raw pointers to components on the cells just destroyed, so they are dropped in the
    // same step.
    cellList_.clear();
    if (container) container->SetLocalPosition({0.f, 0.f, 0.f});
    totalHeight_ = 0.f;
}

// Acts on the resume only. The list is emptied and playindex_ goes back to 0 together, so battles
// already shown are not added a second time. Unlike a normal start, the sweep counts as finished
// in the model right away, while the close button still waits for the last cell.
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

// Adds the cell of battle playindex_ below the ones already there. totalHeight_ is the top of the
// next cell: with cells 120 high, the first sits at y 0 and the second at -135, and the total is
// then 270, closing gap included.
void BossWipeView::ShowWipeResult() {
    LegendEqConfigManager* config = Config();
    if (!config) return;
    LeBossModel& model = config->model();
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* container = self->FindChild("scrollView/cellContainer");
    Engine::GameObject* prefab = self->FindChild("cellTemplate");
    // With no battles, or without the container or the template, no cell will ever report, so the
    // window ends here and shows its close button.
    if (!container || !prefab || playindex_ >= static_cast<int>(model.leboss_wipeItemIds.size())) {
        model.wipe_isWipeFinish = true;
        SetShown(self, "closeBtn", true);
        return;
    }
    const auto index = static_cast<std::size_t>(playindex_);
    std::vector<std::shared_ptr<CommonUI::Item>> items;
    auto* factory = Inventory::ItemFactory::instance.get();
    // Ids and counts are parallel lists with one entry per battle; inside a battle the loop stops
    // at the shorter of the two.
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
    // The items go in before Height() is read, since that height places the next cell.
    cell->UpdateView(std::move(items));
    cellList_.push_back(cell);
    totalHeight_ += static_cast<float>(cell->Height());
    totalHeight_ += kGapY;
    Engine::GameObject* scroll = self->FindChild("scrollView");
    auto* panel = scroll ? scroll->GetComponent<Engine::UIPanel>() : nullptr;
    const float panelHeight = panel ? panel->baseClipRegion.w : 0.f;
    // After a resume the list jumps to its end with each cell: a panel 400 high and a total of 540
    // put the container at y 140. In the animated run it stays put until OnCellFinished glides it.
    if (panel && panelHeight < totalHeight_ && !isplaytween_)
        container->SetLocalPosition({0.f, totalHeight_ - panelHeight, 0.f});
    // Must stay last: a cell that reports from inside this call leads straight back here for the
    // next battle, which relies on totalHeight_ and cellList_ being up to date.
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
        // playindex_ now equals the number of battles, so ten battles glide for 1.5 s. After a
        // resume the container already stands at this target.
        auto* glide = Engine::TweenPosition::Begin(container, static_cast<float>(playindex_) * 0.15f,
                                                   {0.f, totalHeight_ - panel->baseClipRegion.w, 0.f});
        if (glide) glide->method = Engine::Ease::EaseIn;
    }
}

} // namespace Vek::Module::LegendEquip
