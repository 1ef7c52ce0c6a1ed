/*
 * Plays a unit's reward rounds as a chain of cells in a scrolling list. Opening takes the unit
 * from the window's parameters, resets title and list, hides the close button and adds the first
 * cell. Each cell's finish signal advances `playindex_` and adds the next one, until the unit's
 * rounds run out and the button returns. A resumed game starts the same chain again with
 * `isplaytween_` off, which drops the first cell's tween and moves the list as it grows.
 */
#include "pve/trialdupview/TrialDupWipView.h"

#include "core/Debugger.h"
#include "core/TimeManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "items/core/Item.h"
#include "pve/trialdup/TrialDupService.h"
#include "pve/trialdup/TrialDupSignals.h"
#include "pve/trialview/TrialViewKit.h"
#include "widgets/icons/UIImage.h"

#include <any>

namespace Vek::Module::TrialDup {
namespace {

// The three pieces go around the names: text 133, the boss, text 134, the step name, text 135.
constexpr int kTitleTexts[] = {133, 134, 135};
constexpr int kWipStepNamesConst = 824;
constexpr const char* kScroll = "scroll";
constexpr const char* kContainer = "scroll/container";

void MoveTo(Engine::GameObject* object, float y) {
    if (!object) return;
    const Engine::Vector3 at = object->LocalPosition();
    object->SetLocalPosition({at.x, y, at.z});
}

} // namespace

// ---- round cell ----

void TrialDupWipCell::After(std::function<void()> call, float seconds) {
    Dungeon::Delay(std::move(call), seconds);
}

// The signal carries no cell, so the window relies on `playindex_` to know which round has ended.
void TrialDupWipCell::ReportFinish() { TrialDupSignal::BossWipeCellTweenFinishSignal.Dispatch(); }

// ---- window ----

void TrialDupWipView::Awake() {
    OnClick(
        GetGameObject(), "closeButton", [this] { Hide(); }, this, "CloseWipView");
    if (auto* back = GetGameObject()->GetComponentAt<CommonUI::UIImage>("background"))
        back->LoadImage(kBackName, false, false, nullptr);
    // Taken before the list can be scrolled, so InitView has a position to return the panel to.
    if (Engine::GameObject* scroll = GetGameObject()->FindChild(kScroll)) panelAt_ = scroll->LocalPosition();
    OnDeferShow.Add([this] { OpenPanel(); });
    Window::Awake();
}

void TrialDupWipView::AddListener() {
    // Dropping the old subscriptions first keeps one listener per signal when this runs again; two
    // finish listeners would advance `playindex_` twice for one cell.
    RemoveListener();
    finishListener_ = Engine::Subscription(
        &TrialDupSignal::BossWipeCellTweenFinishSignal,
        TrialDupSignal::BossWipeCellTweenFinishSignal.AddListener([this] { OnCellTweenFinish(); }));
    if (Core::TimeManager* time = Core::TimeManager::Instance())
        pauseListener_ = Engine::Subscription(
            &time->gamePauseSignal,
            time->gamePauseSignal.AddListener([weak = Engine::Ref<TrialDupWipView>(this)](bool paused) {
                // The signal belongs to the time manager, not to the window, so the handler goes
                // through a Ref and does nothing once that yields null.
                if (TrialDupWipView* alive = weak.Get()) alive->OnGamePause(paused);
            }));
}

void TrialDupWipView::RemoveListener() {
    finishListener_.Remove();
    pauseListener_.Remove();
}

void TrialDupWipView::OpenPanel() {
    // Cleared first so that a failed open does not leave the former unit for a later resume to
    // replay.
    unit_ = nullptr;
    if (parameters && !parameters->empty())
        if (auto* const* unit = std::any_cast<TrialDupUintVO*>(&parameters->front())) unit_ = *unit;
    if (!unit_) {
        Core::Debugger::LogError("TrialDupWipView unitVO = null");
        return;
    }
    InitView();
    OnWipeResult();
}

void TrialDupWipView::InitView() {
    TrialDupService* service = Service();
    if (!service || !unit_ || !unit_->config) return;
    const std::size_t step = StepIndex(*unit_);
    const auto& bosses = unit_->config->bossids;
    const auto& heroName = TrialDupViewPorts::Current().heroName;
    if (!heroName || step >= bosses.size()) return;
    const std::string boss = heroName(bosses[step]);
    // Title, cells and height are untouched up to this point; the checks above return before
    // anything is reset.
    if (boss.empty()) return; // no hero of that id
    const auto names = service->Consts().GetStringValues(kWipStepNamesConst);
    Engine::GameObject* self = GetGameObject();
    SetLabel(self, "levelNameLabel",
             Text(kTitleTexts[0]) + boss + Text(kTitleTexts[1]) +
                 (step < names.size() ? names[step] : std::string()) + Text(kTitleTexts[2]));
    Dungeon::DestroyChildren(self->FindChild(kContainer));
    // The list holds plain pointers to cells in the container, so it is emptied together with the
    // container's children.
    cellList_.clear();
    // The list starts at its top again: the view's top left corner on the panel's origin.
    if (Engine::GameObject* scroll = self->FindChild(kScroll)) {
        if (auto* view = scroll->GetComponent<Engine::UIScrollView>()) view->ResetPosition();
        if (auto* panel = scroll->GetComponent<Engine::UIPanel>()) {
            const Engine::Vector2 size = panel->GetViewSize();
            // The offset is half the view's size: a 600 by 400 view gets (300, -200).
            panel->clipOffset({size.x / 2.f, -size.y / 2.f});
        }
        scroll->SetLocalPosition(panelAt_);
    }
    totalHeight_ = 0;
    if (Engine::GameObject* container = self->FindChild(kContainer)) {
        container->SetLocalPosition({0.f, 0.f, 0.f});
        if (auto* widget = container->GetComponent<Engine::UIWidget>()) widget->height(0);
    }
}

// Starts the first, animated run. Without a service or a close button it returns before any cell
// is added.
void TrialDupWipView::OnWipeResult() {
    if (!Service() || !GetGameObject()->FindChild("closeButton")) return;
    playindex_ = 0;
    isplaytween_ = true;
    SetShown(GetGameObject(), "closeButton", false);
    ShowWipeResult();
}

// One step of the chain: adds the cell for `playindex_`, or shows the close button when there is
// none, so a unit without rounds can be closed at once.
void TrialDupWipView::ShowWipeResult() {
    if (unit_ && playindex_ < static_cast<int>(unit_->itemList.size()))
        AddWipeCell();
    else
        SetShown(GetGameObject(), "closeButton", true);
}

float TrialDupWipView::PanelHeight() const {
    Engine::GameObject* scroll = GetGameObject()->FindChild(kScroll);
    const auto* panel = scroll ? scroll->GetComponent<Engine::UIPanel>() : nullptr;
    return panel ? panel->baseClipRegion.w : 0.f;
}

void TrialDupWipView::AddWipeCell() {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* container = self->FindChild(kContainer);
    Engine::GameObject* prefab = self->FindChild("cell");
    if (!container || !prefab) {
        Core::Debugger::LogWarning("TrialDupWipView: the window has no cell template or list");
        // No cell means no finish signal to continue the chain, so the close button has to be
        // shown here or the window would stay without it.
        return SetShown(self, "closeButton", true);
    }
    Engine::GameObject* copy = Engine::Object::Instantiate(*prefab, container);
    copy->SetName("cell" + std::to_string(playindex_));
    // Cells grow downwards from the container's origin. With heights 100 and 120 the first stands
    // at y 0 and leaves `totalHeight_` at 115, the second at -115 and leaves it at 250.
    copy->SetLocalPosition({6.f, static_cast<float>(-totalHeight_), 0.f});
    copy->SetLocalScale(Engine::Vector3::One());
    copy->SetActive(true);
    auto* cell = copy->GetComponent<TrialDupWipCell>();
    if (!cell) {
        Core::Debugger::LogWarning("TrialDupWipView: the cell template is no TrialDupWipCell");
        return SetShown(self, "closeButton", true);
    }
    const auto& round = unit_->itemList[static_cast<std::size_t>(playindex_)];
    cell->idx = playindex_;
    // Only the first round of an animated run gets the flag; later rounds and a rebuild after a
    // resume do not.
    cell->isPlayTween = playindex_ == 0 && isplaytween_;
    cell->UpdateView(std::vector<std::shared_ptr<CommonUI::Item>>(round.begin(), round.end()));
    cellList_.push_back(cell);
    const int height = totalHeight_ + cell->Height();
    // The widget's height ends at the last cell, while `totalHeight_` also counts the gap below
    // it.
    if (auto* widget = container->GetComponent<Engine::UIWidget>()) widget->height(height);
    totalHeight_ = height + kGapY;
    const float panelHeight = PanelHeight();
    // Only a rebuild jumps to the newest cell here; the animated run leaves the list in place
    // until the closing glide. A total of 500 in a 400 high panel puts the container at y 100.
    if (panelHeight > 0.f && panelHeight < static_cast<float>(totalHeight_) && !isplaytween_)
        MoveTo(container, static_cast<float>(totalHeight_) - panelHeight);
    // Comes last because a finish report adds the next cell, which needs this one's height already
    // in `totalHeight_`.
    cell->PlayTweens();
}

void TrialDupWipView::OnCellTweenFinish() {
    ++playindex_;
    if (unit_ && playindex_ < static_cast<int>(unit_->itemList.size())) return ShowWipeResult();
    SetShown(GetGameObject(), "closeButton", true);
    const float panelHeight = PanelHeight();
    Engine::GameObject* container = GetGameObject()->FindChild(kContainer);
    if (container && panelHeight > 0.f && static_cast<float>(totalHeight_) > panelHeight) {
        Engine::Vector3 to = container->LocalPosition();
        to.y = static_cast<float>(totalHeight_) - panelHeight;
        // `playindex_` now equals the number of rounds, so the glide takes longer for longer
        // lists: four rounds give 0.6 seconds.
        if (auto* glide =
                Engine::TweenPosition::Begin(container, static_cast<float>(playindex_) * kGlidePerRound, to))
            glide->method = Engine::Ease::EaseIn;
    }
}

// Acts on resume only. InitView removes the cells already shown before the chain restarts at round
// 0, so no round appears twice, and `isplaytween_` must be off before ShowWipeResult because
// AddWipeCell reads it.
void TrialDupWipView::OnGamePause(bool paused) {
    if (paused || !unit_) return;
    InitView();
    playindex_ = 0;
    isplaytween_ = false;
    SetShown(GetGameObject(), "closeButton", false);
    ShowWipeResult();
}

} // namespace Vek::Module::TrialDup
