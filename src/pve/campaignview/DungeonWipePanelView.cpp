/*
 * Runs a sweep of the selected level and plays its rounds back as a growing column of cells. A
 * button reaches Sweep, which checks the attempt, locks the window with Ready(false) and sends the
 * request. The result signal starts playback at round 0: ShowWipeResult turns the round named by
 * playindex_ into items, AddWipeCell appends a cell, and the cell finish signal moves on until the
 * rounds run out and Ready(true) unlocks. playindex_, isplaytween_ and totalHeight_ carry the
 * playback between these calls, so InitView has to clear the column and totalHeight_ before a new
 * run.
 */
#include "pve/campaignview/DungeonWipePanelView.h"

#include "core/Debugger.h"
#include "core/TimeManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "player/account/UserData.h"
#include "pve/campaign/DungeonRules.h"
#include "pve/campaign/DungeonService.h"
#include "pve/campaignview/DungeonViewKit.h"
#include "pve/campaignview/PairedMediator.h"
#include "startup/AppSignals.h"
#include "ui/framework/MenuManager.h"
#include "widgets/icons/UIImage.h"

namespace Vek::Module::Dungeon {
namespace {

constexpr const char* kWipeScroll = "mScrollView";
constexpr const char* kWipeColumn = "mScrollView/cellContainer";
constexpr const char* kWipeCellTemplate = "ResultCell";

} // namespace

// Keeps the sweep count on the button current: both a result and a change of day lead to
// UpdateTimes. The playback of the result is the window's own subscription, not this one.
DungeonWipePanelMediator::DungeonWipePanelMediator(DungeonWipePanelView& view) {
    DungeonService* service = Service();
    if (!service) return;
    const auto recount = [&view] {
        if (view.IsHadStarted()) view.UpdateTimes();
    };
    listeners_.emplace_back(service->wipeResultSignal.get(), service->wipeResultSignal->AddListener(recount));
    listeners_.emplace_back(
        service->passDaySignal.get(),
        service->passDaySignal->AddListener([recount](std::vector<std::uint64_t>) { recount(); }));
}

// The handlers hold the view by reference, so they must be gone before it is.
DungeonWipePanelMediator::~DungeonWipePanelMediator() {
    for (Engine::Subscription& subscription : listeners_) subscription.Remove();
}

void DungeonWipeResultCell::After(std::function<void()> call, float seconds) {
    Delay(std::move(call), seconds);
}

// The cell does not know its window; the signal on the service links them, and OnCellTweenFinish
// answers it.
void DungeonWipeResultCell::ReportFinish() {
    if (DungeonService* service = Service()) service->wipeCellTweenFinishSignal->Dispatch();
}

// The signals are kept as members for AddListener to subscribe to later. Only wipeRequestEnded is
// subscribed here, so it is heard until OnDestroy, independent of AddListener and RemoveListener.
void DungeonWipePanelView::Awake() {
    dungeonService = Service();
    if (dungeonService) {
        dungeonWipeResultSignal = dungeonService->wipeResultSignal;
        dungeonWipeCellTweenFinishSignal = dungeonService->wipeCellTweenFinishSignal;
    }
    SetShown(GetGameObject(), kWipeCellTemplate, false);
    if (auto* back = GetGameObject()->GetComponentAt<CommonUI::UIImage>("backImage"))
        back->LoadImage(kBackName, false, false, nullptr);
    OnClick(
        GetGameObject(), "wipeOneButton", [this] { OnWipeOneButtonClick(); }, this, "OnWipeOneButtonClick");
    OnClick(
        GetGameObject(), "wipeAllButton", [this] { OnWipeAllButtonClick(); }, this, "OnWipeAllButtonClick");
    OnClick(
        GetGameObject(), "closeButton", [this] { Hide(); }, this, "Hide");
    // Remembered before any dragging, so that InitView can put the scroll view back to this place.
    if (Engine::GameObject* scroll = GetGameObject()->FindChild(kWipeScroll))
        scrollPanelPos_ = scroll->LocalPosition();
    OnDeferShow.Add([this] { InitView(); });
    if (dungeonService)
        listeners_.emplace_back(
            &dungeonService->wipeRequestEnded,
            dungeonService->wipeRequestEnded.AddListener([this] { OnWipeEndedWithoutResult(); }));
    RegisterWithMediators(*this);
    Window::Awake();
}

void DungeonWipePanelView::OnDestroy() {
    RemoveFromMediators(this);
    for (Engine::Subscription& subscription : listeners_) subscription.Remove();
    listeners_.clear();
    Window::OnDestroy();
}

// Clears first, so calling it twice does not subscribe twice; a doubled finish handler would
// advance playindex_ by two for one cell and skip rounds.
void DungeonWipePanelView::AddListener() {
    RemoveListener();
    if (dungeonWipeResultSignal)
        showListeners_.emplace_back(dungeonWipeResultSignal.get(),
                                    dungeonWipeResultSignal->AddListener([this] { OnWipeResult(); }));
    if (dungeonWipeCellTweenFinishSignal)
        showListeners_.emplace_back(
            dungeonWipeCellTweenFinishSignal.get(),
            dungeonWipeCellTweenFinishSignal->AddListener([this] { OnCellTweenFinish(); }));
    if (Core::TimeManager* time = Core::TimeManager::Instance())
        showListeners_.emplace_back(
            &time->gamePauseSignal,
            time->gamePauseSignal.AddListener([this](bool paused) { OnGamePause(paused); }));
}

void DungeonWipePanelView::RemoveListener() {
    for (Engine::Subscription& subscription : showListeners_) subscription.Remove();
    showListeners_.clear();
}

// Brings the window to its empty state for the selected level: fresh count and title, no cells,
// scroll at the top. Without a selected level nothing is touched.
void DungeonWipePanelView::InitView() {
    const DungeonLevelVO* vo = dungeonService ? dungeonService->Model().SelectedLevel() : nullptr;
    if (!vo) return;
    UpdateTimes();
    const DungeonModel& model = dungeonService->Model();
    SetLabel(GetGameObject(), "levelNameLabel",
             Text(kTitleTexts[0]) + vo->config->name() + Text(kTitleTexts[1]) +
                 dungeonService->GradeName(model.level_currentChapterType) + Text(kTitleTexts[2]));
    Engine::GameObject* column = GetGameObject()->FindChild(kWipeColumn);
    DestroyChildren(column);
    cellList_.clear();
    // A result dragged through before starts again at the top of the view.
    if (Engine::GameObject* scroll = GetGameObject()->FindChild(kWipeScroll)) {
        if (auto* view = scroll->GetComponent<Engine::UIScrollView>()) view->ResetPosition();
        // The clip offset is set from the view size, for example (300, -200) for a view of 600 by
        // 400. The position is restored last, after ResetPosition has had its effect.
        if (auto* panel = scroll->GetComponent<Engine::UIPanel>()) {
            const Engine::Vector2 size = panel->GetViewSize();
            panel->clipOffset({size.x * 0.5f, size.y * -0.5f});
        }
        scroll->SetLocalPosition(scrollPanelPos_);
    }
    totalHeight_ = 0;
    if (column) {
        column->SetLocalPosition({0.f, 0.f, 0.f});
        if (auto* widget = column->GetComponent<Engine::UIWidget>()) widget->height(0);
    }
}

// Writes wipe_count into the model, not just onto the button: Sweep later uses it for the check
// and for the number of rounds it requests. A missing grade counts as 0 challenges for the day.
void DungeonWipePanelView::UpdateTimes() {
    const DungeonLevelVO* vo = dungeonService ? dungeonService->Model().SelectedLevel() : nullptr;
    if (!vo) return;
    DungeonModel& model = dungeonService->Model();
    const DungeonGrade* grade = model.Grade(model.chapter_chapterType);
    model.wipe_count = WipeAllCount(*vo, dungeonService->GradeCap(model.chapter_chapterType),
                                    grade ? grade->dailychallenge : 0);
    SetLabel(GetGameObject(), "wipeAllButton/wipeAllButtonLabel",
             Text(kWipeAllTexts[0]) + std::to_string(model.wipe_count) + Text(kWipeAllTexts[1]));
}

void DungeonWipePanelView::OnWipeOneButtonClick() { Sweep(DungeonModel::WIPE_ONE); }

void DungeonWipePanelView::OnWipeAllButtonClick() { Sweep(DungeonModel::WIPE_ALL); }

// Does nothing while an earlier sweep is unfinished. A message verdict returns with the old
// results still on screen; the menu verdict and an accepted sweep clear them through InitView
// first.
void DungeonWipePanelView::Sweep(std::uint32_t kind) {
    if (!dungeonService || !dungeonService->Model().wipe_isWipeFinish) return;
    DungeonModel& model = dungeonService->Model();
    const DungeonLevelVO* vo = model.SelectedLevel();
    if (!vo) return;
    const int rounds = kind == DungeonModel::WIPE_ONE ? 1 : model.wipe_count;
    // Without user data the stamina counts as 0.
    const std::int64_t stamina = dungeonService->userData ? dungeonService->userData->Account.stamina : 0;
    const TryVerdict verdict = CheckWipe(*vo, model.wipe_count, rounds, model.chapter_chapterType, stamina);
    if (verdict.kind == TryVerdict::Sysmsg) {
        ShowSysmsg(verdict.id);
        return;
    }
    InitView();
    if (verdict.kind == TryVerdict::OpenMenu) {
        if (UI::MenuManager* menus = UI::MenuManager::instance) menus->OpenMenu(verdict.id);
        return;
    }
    // Locked before sending, so that an end reported during the send would still have the last
    // word and unlock the window.
    Ready(false);
    model.wipe_wipeType = kind;
    dungeonService->SendDungeonWipe(
        static_cast<std::uint32_t>(model.level_selectLevelId), DungeonModel::LEVEL_WIPE,
        static_cast<std::uint32_t>(kind == DungeonModel::WIPE_ONE ? 1 : model.wipe_count));
}

// Flag and close button change together: while not ready, Sweep refuses to start and the window
// offers no close button.
void DungeonWipePanelView::Ready(bool ready) {
    if (dungeonService) dungeonService->Model().wipe_isWipeFinish = ready;
    SetShown(GetGameObject(), "closeButton", ready);
}

// A request that ends with no result would otherwise leave the window locked by Sweep.
void DungeonWipePanelView::OnWipeEndedWithoutResult() { Ready(true); }

// isplaytween_ marks a live playback, as opposed to the rebuild after a pause.
void DungeonWipePanelView::OnWipeResult() {
    if (!dungeonService || !GetGameObject()->FindChild("closeButton")) return;
    playindex_ = 0;
    isplaytween_ = true;
    Ready(false);
    ShowWipeResult();
}

void DungeonWipePanelView::ShowWipeResult() {
    if (!dungeonService) return;
    const DungeonModel& model = dungeonService->Model();
    const auto round = static_cast<std::size_t>(playindex_);
    // A result of another level is not shown; the window only becomes ready again.
    if (static_cast<std::uint32_t>(model.level_selectLevelId) != model.wipe_currentLevelId ||
        round >= model.wipe_wipeItemIds.size())
        return Ready(true);
    const std::vector<std::uint32_t>& ids = model.wipe_wipeItemIds[round];
    // A named empty list gives the reference below something to bind to when the round has no
    // counts; its items then get a count of 0.
    const std::vector<std::uint32_t> noCounts;
    const std::vector<std::uint32_t>& nums =
        round < model.wipe_wipeItemNums.size() ? model.wipe_wipeItemNums[round] : noCounts;
    std::vector<std::shared_ptr<CommonUI::Item>> items;
    auto* factory = Inventory::ItemFactory::instance.get();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const int count = i < nums.size() ? static_cast<int>(nums[i]) : 0;
        // An id the factory cannot make is logged and left out, and the rest of the round is still
        // shown. The log counts rounds from 1, playindex_ from 0.
        if (auto item = factory ? factory->MakeItem(static_cast<int>(ids[i]), count) : nullptr)
            items.push_back(std::move(item));
        else
            Core::Debugger::LogWarning("DungeonWipePanelView: no item " + std::to_string(ids[i]) +
                                       " in round " + std::to_string(round + 1));
    }
    AddWipeCell(std::move(items));
}

// The fourth component of the clip region is its height. 0 means there is no panel, and callers
// then leave the column where it is.
float DungeonWipePanelView::PanelHeight() const {
    Engine::GameObject* scroll = GetGameObject()->FindChild(kWipeScroll);
    const auto* panel = scroll ? scroll->GetComponent<Engine::UIPanel>() : nullptr;
    return panel ? panel->baseClipRegion.w : 0.f;
}

void DungeonWipePanelView::AddWipeCell(std::vector<std::shared_ptr<CommonUI::Item>> items) {
    Engine::GameObject* column = GetGameObject()->FindChild(kWipeColumn);
    Engine::GameObject* cellTemplate = GetGameObject()->FindChild(kWipeCellTemplate);
    auto* cell = cellTemplate && column ? Engine::Object::Instantiate(*cellTemplate, column) : nullptr;
    auto* round = cell ? cell->GetComponent<DungeonWipeResultCell>() : nullptr;
    if (!round) {
        Core::Debugger::LogWarning("DungeonWipePanelView: the window has no result cell template");
        // The copy exists but lacks the cell component, so it is removed again. Unlocking matters
        // here, because no cell will report a finish.
        if (cell) Engine::Object::DestroyImmediate(cell);
        return Ready(true);
    }
    cell->SetActive(true);
    cell->SetName(std::to_string(playindex_));
    // Cells hang downwards from the column's top, so the height used so far becomes a negative y.
    cell->SetLocalPosition({6.f, static_cast<float>(-totalHeight_), 0.f});
    cell->SetLocalScale(Engine::Vector3::One());
    round->idx = playindex_;
    round->isPlayTween = playindex_ == 0 && isplaytween_;
    round->UpdateView(std::move(items));
    cellList_.push_back(round);
    // The widget's height is set before the gap is added, so it ends at the last cell, while
    // totalHeight_ already points to where the next one starts.
    totalHeight_ += round->Height();
    if (auto* widget = column->GetComponent<Engine::UIWidget>()) widget->height(totalHeight_);
    totalHeight_ += kGapY;
    const float panelHeight = PanelHeight();
    // Only the rebuild after a pause moves the column at each cell, keeping the newest in view; a
    // live playback leaves that to the glide at its end.
    if (panelHeight > 0.f && panelHeight < static_cast<float>(totalHeight_) && !isplaytween_) {
        const Engine::Vector3 at = column->LocalPosition();
        column->SetLocalPosition({at.x, static_cast<float>(totalHeight_) - panelHeight, at.z});
    }
    // Comes last because a finish reported from inside this call would add the next cell at once,
    // and that needs totalHeight_ already advanced.
    round->PlayTweens();
}

// Steps to the next round, or unlocks after the last. With 3 rounds, finishes at playindex_ 0 and
// 1 show another cell and the third one ends the playback.
void DungeonWipePanelView::OnCellTweenFinish() {
    if (!dungeonService) return;
    ++playindex_;
    if (playindex_ < static_cast<int>(dungeonService->Model().wipe_wipeItemIds.size()))
        return ShowWipeResult();
    Ready(true);
    const float panelHeight = PanelHeight();
    Engine::GameObject* column = GetGameObject()->FindChild(kWipeColumn);
    if (column && panelHeight > 0.f && panelHeight < static_cast<float>(totalHeight_)) {
        Engine::Vector3 to = column->LocalPosition();
        // Lifts the column by what does not fit: a total of 900 in a panel of 400 glides to y =
        // 500. A column that fits is not moved.
        to.y = static_cast<float>(totalHeight_) - panelHeight;
        if (auto* glide = Engine::TweenPosition::Begin(column, kGlideSeconds, to))
            glide->method = Engine::Ease::EaseIn;
    }
}

// Acts on resume only. The column is rebuilt from the rounds held in the model, starting at 0 and
// with isplaytween_ off, so the first cell is not marked to play its tween. With no rounds to
// show, ShowWipeResult unlocks the window straight away.
void DungeonWipePanelView::OnGamePause(bool paused) {
    if (paused) return;
    InitView();
    playindex_ = 0;
    isplaytween_ = false;
    Ready(false);
    ShowWipeResult();
}

} // namespace Vek::Module::Dungeon
