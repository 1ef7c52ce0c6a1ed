/*
 * Plays a sweep answer round by round. OnWipeResult turns ids and counts into itemsList_ and
 * starts ShowWipeResult, which adds the cell for playindex_; the cell's finish signal comes back
 * to OnCellTweenFinish, which moves the index on and asks for the next round. When the rounds run
 * out, playindex_ is 0 again, isplaytween_ is true and the scroll view takes drags. The cells,
 * placeholders, total height and index describe one column and are cleared together by
 * ResetCellContainer, while itemsList_ outlives that reset so a resumed game can lay it out again.
 */
#include "pve/campaignview/DungeonComWipeView.h"

#include "core/TimeManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "pve/campaign/DungeonService.h"
#include "pve/campaign/DungeonSignals.h"
#include "pve/campaignview/DungeonViewKit.h"
#include "widgets/icons/UIImage.h"

#include <algorithm>
#include <cmath>

namespace Vek::Module::Dungeon {
namespace {

constexpr const char* kScroll = "mScrollView";
constexpr const char* kColumn = "mScrollView/cellContainer";
constexpr const char* kCellTemplate = "ResultCell";
constexpr const char* kBackName = "T_DungeonLevel_Map2";

} // namespace

void DungeonComWipeCell::After(std::function<void()> call, float seconds) { Delay(std::move(call), seconds); }

// The signal carries no cell or round, so the view takes a dispatch to mean that the round at
// playindex_ is done.
void DungeonComWipeCell::ReportFinish() { DungeonSignal::dungeonComWipeCell.Dispatch(); }

void DungeonComWipeView::Awake() {
    SetShown(GetGameObject(), kCellTemplate, false);
    if (auto* back = GetGameObject()->GetComponentAt<CommonUI::UIImage>("backImage"))
        back->LoadImage(kBackName, false, false, nullptr);
    OnClick(
        GetGameObject(), "wipeButton", [this] { OnWipeButtonClick(); }, this, "OnWipeButtonClick");
    OnClick(
        GetGameObject(), "closeButton", [this] { Hide(); }, this, "Hide");
    // Showing the window starts from an empty column; the rounds of an earlier show are not drawn
    // again here.
    OnDeferShow.Add([this] { ResetCellContainer(); });
    if (Engine::GameObject* scroll = GetGameObject()->FindChild(kScroll)) {
        // The resting position is taken once, before any drag can move the panel, and
        // ResetCellContainer puts the panel back to it.
        scrollPanelPos_ = scroll->LocalPosition();
        if (auto* panel = scroll->GetComponent<Engine::UIPanel>())
            panel->onClipMove = {[this](Engine::UIPanel* moved) { OnScrollPanelMove(moved); }, this,
                                 "OnScrollPanelMove"};
    }
    Window::Awake();
}

void DungeonComWipeView::AddListener() {
    // Dropping old subscriptions first keeps a repeated call from doubling them; a doubled finish
    // listener would advance playindex_ twice per cell and skip rounds.
    RemoveListener();
    listeners_.emplace_back(&DungeonSignal::dungeonComWipeResult,
                            DungeonSignal::dungeonComWipeResult.AddListener(
                                [this](Rounds ids, Rounds nums) { OnWipeResult(ids, nums); }));
    listeners_.emplace_back(&DungeonSignal::dungeonComWipeCell,
                            DungeonSignal::dungeonComWipeCell.AddListener([this] { OnCellTweenFinish(); }));
    if (Core::TimeManager* time = Core::TimeManager::Instance())
        listeners_.emplace_back(&time->gamePauseSignal, time->gamePauseSignal.AddListener(
                                                            [this](bool paused) { OnGamePause(paused); }));
}

void DungeonComWipeView::RemoveListener() {
    for (Engine::Subscription& listener : listeners_) listener.Remove();
    listeners_.clear();
}

// Puts the column back to its empty state. The pointer lists are cleared along with the destroyed
// children because they point at those children and would dangle otherwise. itemsList_ is left
// alone.
void DungeonComWipeView::ResetCellContainer() {
    Engine::GameObject* column = GetGameObject()->FindChild(kColumn);
    DestroyChildren(column);
    cellList_.clear();
    widgetList_.clear();
    lastShowList.clear();
    totalHeight_ = 0;
    playindex_ = 0;
    if (Engine::GameObject* scroll = GetGameObject()->FindChild(kScroll)) {
        EnableScroll(true);
        if (auto* view = scroll->GetComponent<Engine::UIScrollView>()) view->ResetPosition();
        scroll->SetLocalPosition(scrollPanelPos_);
        if (auto* panel = scroll->GetComponent<Engine::UIPanel>()) {
            const Engine::Vector2 size = panel->GetViewSize();
            // Half the view size right and down puts the clip region's top left corner at the
            // panel's origin when the base region is centred there. A 600 by 400 view gets (300,
            // -200) and so shows x from 0 to 600 and y from -400 to 0, which is where the cells
            // hang.
            panel->clipOffset({size.x * 0.5f, size.y * -0.5f});
        }
    }
    if (!column) return;
    column->SetLocalPosition({0.f, 0.f, 0.f});
    if (auto* widget = column->GetComponent<Engine::UIWidget>()) widget->height(0);
}

void DungeonComWipeView::OnWipeButtonClick() {
    if (playindex_ != 0) return; // a result is still being shown
    if (DungeonService* service = Service()) service->SendDungeonWipeAll();
}

void DungeonComWipeView::OnWipeResult(const Rounds& ids, const Rounds& nums) {
    // An answer whose two lists differ in round count is dropped: the column keeps what it shows
    // and the play state goes back to idle.
    if (ids.size() != nums.size()) {
        playindex_ = 0;
        isplaytween_ = true;
        EnableScroll(true);
        return;
    }
    ResetCellContainer();
    itemsList_.assign(ids.size(), {});
    auto* factory = Inventory::ItemFactory::instance.get();
    // Each round keeps its place even if it ends up empty, since the round number indexes
    // itemsList_, widgetList_ and the cell names alike. An id without a matching count gets 0: ids
    // {7, 8} with nums {3} give item 7 three times and item 8 with count 0. Items the factory
    // can't make are left out.
    for (std::size_t round = 0; round < ids.size(); ++round)
        for (std::size_t i = 0; i < ids[round].size() && factory; ++i) {
            const int count = i < nums[round].size() ? static_cast<int>(nums[round][i]) : 0;
            if (auto item = factory->MakeItem(static_cast<int>(ids[round][i]), count))
                itemsList_[round].push_back(std::move(item));
        }
    playindex_ = 0;
    isplaytween_ = true;
    // This has to follow ResetCellContainer, which turns scrolling on. A drag during play would
    // work against the slide that addWipeCell starts.
    EnableScroll(false);
    ShowWipeResult();
}

void DungeonComWipeView::ShowWipeResult() {
    // An answer with no rounds falls straight through to the idle state below.
    if (static_cast<std::size_t>(playindex_) < itemsList_.size()) return addWipeCell(playindex_);
    playindex_ = 0;
    isplaytween_ = true;
    EnableScroll(true);
}

void DungeonComWipeView::EnableScroll(bool enabled) {
    if (auto* view = GetGameObject()->GetComponentAt<Engine::UIScrollView>(kScroll))
        view->SetEnabled(enabled);
}

// The clip region's w is its height. A missing panel gives 0, which addWipeCell reads as "don't
// slide".
float DungeonComWipeView::PanelHeight() const {
    Engine::GameObject* scroll = GetGameObject()->FindChild(kScroll);
    const auto* panel = scroll ? scroll->GetComponent<Engine::UIPanel>() : nullptr;
    return panel ? panel->baseClipRegion.w : 0.f;
}

void DungeonComWipeView::addWipeCell(std::size_t round) {
    Engine::GameObject* column = GetGameObject()->FindChild(kColumn);
    Engine::GameObject* cellTemplate = GetGameObject()->FindChild(kCellTemplate);
    if (!column || !cellTemplate || !cellTemplate->GetComponent<DungeonComWipeCell>()) {
        playindex_ = 0;
        return;
    }
    Engine::GameObject* cell = nullptr;
    // The first four rounds make new cells; from then on the oldest cell moves to the back and is
    // reused, so round 4 takes the cell that showed round 0. The list thus stays in round order
    // while the result plays.
    if (cellList_.size() < maxCellCount) {
        cell = Engine::Object::Instantiate(*cellTemplate, column);
        cell->SetActive(true);
    } else {
        cell = cellList_.front();
        cellList_.erase(cellList_.begin());
    }
    cellList_.push_back(cell);
    cell->SetLocalPosition({6, static_cast<float>(-totalHeight_), 0});
    cell->SetLocalScale(Engine::Vector3::One());
    // Only the first round pops in, and not at all when a resumed game lays the column out.
    const bool animate = round == 0 && isplaytween_;
    Bind(*cell, round, animate);
    auto* roundCell = cell->GetComponent<DungeonComWipeCell>();
    // Read after Bind, so it is the height with this round's items and not with those a reused
    // cell held before.
    const int height = roundCell->Height();
    Engine::GameObject* background = cell->FindChild("background");
    const auto* widget = background ? background->GetComponent<Engine::UIWidget>() : nullptr;
    // The placeholder stays for the whole result while cells are reused. One is added per round in
    // order, so the index in widgetList_ is the round number, which OnScrollPanelMove relies on.
    Engine::GameObject* holder = Engine::GameObject::Create("Widget-" + std::to_string(round));
    holder->SetParent(column);
    holder->SetLayer(cell->Layer());
    holder->SetLocalPosition(cell->LocalPosition());
    auto* placeholder = holder->AddComponent<Engine::UIWidget>();
    // A cell is drawn down and to the right of its origin.
    placeholder->pivot(Engine::Pivot::TopLeft);
    placeholder->width(widget ? widget->width() : 0);
    placeholder->height(height);
    widgetList_.push_back(holder);
    totalHeight_ += height;
    // The column's height is set before the gap is added, so it has no trailing gap. Two rounds of
    // height 100 sit at y 0 and -115 and make the column 215 high, while totalHeight_ ends at 230,
    // the start of the next round.
    if (auto* columnWidget = column->GetComponent<Engine::UIWidget>()) columnWidget->height(totalHeight_);
    totalHeight_ += gapY;
    const float panelHeight = PanelHeight();
    if (panelHeight > 0.f && panelHeight < static_cast<float>(totalHeight_)) {
        Engine::Vector3 to = column->LocalPosition();
        // Lifts the column until its end meets the panel's lower edge. With a panel of 400 and
        // rounds of 250, the first round leaves totalHeight_ at 265 and nothing moves; the second
        // makes it 530 and the column goes to y 130.
        to.y = static_cast<float>(totalHeight_) - panelHeight;
        if (!isplaytween_) {
            column->SetLocalPosition(to);
        } else {
            // The slide lasts longer for a taller round: with five icons to a line, 12 items make
            // 3 lines and take 0.3 seconds.
            const auto lines =
                std::ceil(static_cast<float>(itemsList_[round].size()) / CommonUI::WipeRoundCell::kRow);
            if (auto* slide = Engine::TweenPosition::Begin(column, speed * lines, to)) {
                // If Begin hands back the tween of an earlier round, its old callback would
                // otherwise run as well.
                slide->onFinished.clear();
                // The cell is held through a Ref because a reset can destroy it while the column
                // still slides; the callback then does nothing.
                slide->onFinished.push_back({[target = Engine::Ref<DungeonComWipeCell>(roundCell)] {
                                                 if (DungeonComWipeCell* alive = target.Get())
                                                     alive->PlayTweens();
                                             },
                                             this, "onContainerTweenFinish"});
                // The slide's end starts the cell's tweens, so returning here keeps them from
                // being started twice.
                return;
            }
        }
    }
    // Also called for cells that don't pop in, because the next round waits for this cell's finish
    // report.
    roundCell->PlayTweens();
}

void DungeonComWipeView::Bind(Engine::GameObject& cell, std::size_t round, bool animate) {
    cell.SetName("Round" + std::to_string(round));
    auto* roundCell = cell.GetComponent<DungeonComWipeCell>();
    if (!roundCell || round >= itemsList_.size()) return;
    // idx and isPlayTween are set before UpdateView so that it runs with the new round's values,
    // not those left from the cell's last use.
    roundCell->idx = static_cast<int>(round);
    roundCell->isPlayTween = animate;
    roundCell->UpdateView(itemsList_[round]);
}

// With three rounds the index goes 0, 1, 2; the third report makes it 3, which ends the play and
// resets it.
void DungeonComWipeView::OnCellTweenFinish() {
    ++playindex_;
    if (static_cast<std::size_t>(playindex_) < itemsList_.size()) return ShowWipeResult();
    playindex_ = 0;
    isplaytween_ = true;
    EnableScroll(true);
}

void DungeonComWipeView::OnGamePause(bool paused) {
    if (paused) return;
    // Only the return from a pause gets here. The reset keeps itemsList_, so the last answer is
    // built again from round 0, with isplaytween_ false to place the column without slides; the
    // flag turns true again once the rounds are through.
    ResetCellContainer();
    playindex_ = 0;
    isplaytween_ = false;
    ShowWipeResult();
}

void DungeonComWipeView::OnScrollPanelMove(Engine::UIPanel* panel) {
    if (!panel || !panel->GetGameObject()) return;
    // The rounds whose placeholders reach into the panel's clip region, in round order.
    const Engine::Vector4 region = panel->finalClipRegion();
    lastShowList.clear();
    for (std::size_t round = 0; round < widgetList_.size(); ++round) {
        float low = 0.f, high = 0.f;
        bool first = true;
        for (const Engine::Vector3& corner : Engine::WorldCornersOf(*widgetList_[round])) {
            // Corners are taken into the panel's own space, where the clip region is given. The
            // lowest and highest y are searched for, so the order of the corners doesn't matter.
            const float y = panel->GetGameObject()->InverseTransformPoint(corner).y;
            low = first ? y : std::min(low, y);
            high = first ? y : std::max(high, y);
            first = false;
        }
        // An overlap test that counts touching edges. A region with y -200 and w 400 spans -400 to
        // 0, so a placeholder from -450 to -350 counts as shown.
        if (high >= region.y - region.w * 0.5f && low <= region.y + region.w * 0.5f)
            lastShowList.push_back(round);
    }
    // Cells are matched by position in the list, not by the round they held. If rounds 5, 6 and 7
    // show, the first three of four cells take them and the fourth hides. PlayTweens is not
    // called, so scrolling doesn't start the play chain.
    for (std::size_t k = 0; k < cellList_.size(); ++k) {
        Engine::GameObject* cell = cellList_[k];
        if (k >= lastShowList.size()) {
            cell->SetActive(false);
            continue;
        }
        cell->SetActive(true);
        cell->SetLocalPosition(widgetList_[lastShowList[k]]->LocalPosition());
        Bind(*cell, lastShowList[k], false);
    }
}

} // namespace Vek::Module::Dungeon
