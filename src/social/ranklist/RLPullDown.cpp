/*
 * Carries a click on a menu entry through to the list that is shown. An entry with exactly one
 * list dispatches RanklistUpdate itself; otherwise its panel builds the buttons and selects the
 * first, which dispatches its own list. The panel reports its height to the entry through
 * tuckEventCompelet, and the entry passes it on as RanklistLeftCellItemClick so that the menu can
 * shift. UpdataVO has to run before the first click, since it sets both that callback and the
 * data.
 */
#include "social/ranklist/RLPullDown.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "social/ranklist/RanklistSignal.h"

#include <string>

namespace Vek::Module::Ranklist {

// ---- sub-list button ----

void RLPullDwonItem::Awake() {
    Engine::UIEventListener::Get(GetGameObject())->onClick = {
        [this](Engine::GameObject*) { OnClickDownItem(); }, this, "OnClickDownItem"};
    SetItemBg(isOpen);
}

void RLPullDwonItem::UpdateInfo(ListPtr list) {
    info = std::move(list);
    if (auto* label = GetGameObject()->GetComponentAt<Engine::UILabel>(kLabelPath))
        label->text(info ? info->nameCell : "");
}

void RLPullDwonItem::OnClickDownItem() {
    // A click on the selected button is dropped, so its list is not requested a second time.
    if (!isOpen) ResetCellState(true);
}

// Selecting dispatches the list and then the row index, upon which ResetListCellState calls this
// with false on the other buttons. Deselecting dispatches nothing, which keeps that exchange from
// going round in a loop.
void RLPullDwonItem::ResetCellState(bool selected) {
    if (selected) RanklistSignal::RanklistUpdate().Dispatch(info);
    isOpen = selected;
    SetItemBg(selected);
    if (selected) RanklistSignal::RanklistTuckChangState().Dispatch(index);
}

void RLPullDwonItem::SetItemBg(bool selected) {
    if (auto* sprite = GetGameObject()->GetComponent<Engine::UISprite>())
        sprite->spriteName = std::string("T_CommonUI_Ranklist_BG2_") + (selected ? "1" : "0");
}

// ---- sub-list panel ----

Engine::GameObject* RLPullDownPanel::Panel() const { return GetGameObject()->FindChild(kPanelPath); }

// The listener captures this panel, so it must not outlive it.
void RLPullDownPanel::OnDestroy() { RemoveEvnet(); }

void RLPullDownPanel::Clip(float centreY, float height) {
    if (Engine::GameObject* panel = Panel())
        if (auto* clip = panel->GetComponent<Engine::UIPanel>())
            clip->baseClipRegion = {0.f, centreY, static_cast<float>(kPanelWidth), height};
}

void RLPullDownPanel::AddEvent() {
    // Dropping the former listener first leaves a single one however often the panel is unfolded.
    RemoveEvnet();
    tuckListener_ = RanklistSignal::RanklistTuckChangState().AddListener(
        [this](std::int32_t i) { ResetListCellState(i); });
}

void RLPullDownPanel::RemoveEvnet() {
    RanklistSignal::RanklistTuckChangState().RemoveListener(tuckListener_);
    tuckListener_ = 0;
}

void RLPullDownPanel::ClearList() {
    if (Engine::GameObject* panel = Panel())
        for (Engine::GameObject* child : panel->Children()) Engine::Object::DestroyImmediate(child);
    tuckList_.clear();
}

void RLPullDownPanel::Initialization(const std::vector<ListPtr>& lists) {
    playerInfos_ = lists;
    // Returns without reporting a height, as does the check for a missing template below;
    // UpdateCellState then sends a height of zero and releases the lock.
    if (lists.empty()) return;
    ClearList();
    AddEvent();
    const int n = static_cast<int>(lists.size());
    const int height = n * cellHeight;
    // Three lists give a height of 180 and a centre of -90, so the region runs from y 0 down to
    // -180.
    Clip(static_cast<float>(-(height / 2)), static_cast<float>(height));
    Engine::GameObject* item = GetGameObject()->FindChild(kItemPath);
    Engine::GameObject* panel = Panel();
    if (!item || !panel) return;
    for (int i = 0; i < n; ++i) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*item, panel);
        copy->SetName("Item" + std::to_string(i));
        copy->SetActive(true);
        copy->SetLocalScale({1.f, 1.f, 1.f});
        // Each button starts one full panel height above its resting place: of three, button 1
        // slides from y 120 to -60. The starting points all lie above the clip region.
        const Engine::Vector3 start{0.f, static_cast<float>(height - cellHeight * i), 0.f};
        copy->SetLocalPosition(start);
        auto* slide =
            Engine::TweenPosition::Begin(copy, durTimer, {0.f, static_cast<float>(-cellHeight * i), 0.f});
        slide->from = start;
        auto* button = copy->GetComponent<RLPullDwonItem>();
        if (!button) continue;
        button->index = i;
        button->UpdateInfo(lists[static_cast<std::size_t>(i)]);
        tuckList_.push_back(button);
    }
    // Runs after AddEvent and after the buttons are listed, so unfolding an entry also shows its
    // first sub-list.
    if (!tuckList_.empty()) tuckList_.front()->ResetCellState(true);
    if (tuckEventCompelet) tuckEventCompelet(true, static_cast<float>(height));
}

void RLPullDownPanel::PlayeBackRoll() {
    // Without buttons there is nothing to fold, and reporting no height keeps the entries below
    // from being pulled up.
    if (tuckList_.empty()) return;
    const int height = static_cast<int>(tuckList_.size()) * cellHeight;
    for (std::size_t i = 0; i < tuckList_.size(); ++i) {
        Engine::GameObject* button = tuckList_[i]->GetGameObject();
        const Engine::Vector3 end{0.f, static_cast<float>(-cellHeight * static_cast<int>(i)), 0.f};
        auto* slide = Engine::TweenPosition::Begin(
            button, durTimer, {0.f, static_cast<float>(height - cellHeight * static_cast<int>(i)), 0.f});
        slide->from = end;
    }
    // This tween's finish callback is what removes the buttons, once durTimer has passed and their
    // slide is over. The callbacks are emptied first so that only one is left on it.
    auto* fold = Engine::TweenScale::Begin(GetGameObject(), durTimer, {1.f, 1.f, 1.f});
    fold->onFinished.clear();
    fold->onFinished.push_back({[this] { PlayTweenCompelet(); }, this, "PlayTweenCompelet"});
    // Reported as the fold starts, so the entries below rise while the buttons slide back.
    if (tuckEventCompelet) tuckEventCompelet(false, static_cast<float>(height));
}

void RLPullDownPanel::PlayTweenCompelet() {
    // Shrinks the region to a strip 5 high, from y 2.5 to 7.5, until Initialization sets it again.
    Clip(5.f, 5.f);
    ClearList();
}

void RLPullDownPanel::ResetListCellState(int index) {
    for (RLPullDwonItem* button : tuckList_)
        if (button->index != index) button->ResetCellState(false);
}

// ---- menu entry ----

RLPullDownPanel* RLPullDownCell::pullDownPanel() const {
    return GetGameObject()->GetComponentAt<RLPullDownPanel>(kPanelPath);
}

void RLPullDownCell::Awake() {
    Engine::UIEventListener::Get(GetGameObject())->onClick = {[this](Engine::GameObject*) { OnClickCell(); },
                                                              this, "OnClickCell"};
}

void RLPullDownCell::CreatEvent() {
    if (RLPullDownPanel* panel = pullDownPanel())
        panel->tuckEventCompelet = [this](bool opened, float height) {
            TuckEventCellItemCompelet(opened, height);
        };
}

void RLPullDownCell::RemoveEvent() {
    if (RLPullDownPanel* panel = pullDownPanel()) {
        panel->tuckEventCompelet = nullptr;
        panel->RemoveEvnet();
    }
}

void RLPullDownCell::UpdataVO(std::shared_ptr<RanklistCellVO> entry) {
    CreatEvent();
    cellVO = std::move(entry);
    if (auto* title = GetGameObject()->GetComponentAt<Engine::UILabel>(kTitlePath))
        title->text(cellVO ? cellVO->nameCell : "");
    // A set info marks an entry that shows its list directly; with none or several it stays null
    // and the panel is used.
    info = cellVO && cellVO->cells.size() == 1 ? cellVO->cells.front() : nullptr;
}

void RLPullDownCell::OnClickCell() {
    if (isLock || isOpen) return;
    isOpen = true;
    // Held until a height has been reported: by TuckEventCellItemCompelet if the panel unfolds,
    // otherwise at the end of UpdateCellState.
    isLock = true;
    if (info) RanklistSignal::RanklistUpdate().Dispatch(info);
    UpdateCellState();
    // Sent last and with this entry's own index, so the receivers close the others and leave this
    // one open.
    RanklistSignal::RanklistCloseOther().Dispatch(index);
}

void RLPullDownCell::UpdateCellState() {
    if (Engine::GameObject* roll = GetGameObject()->FindChild(kRollPath)) roll->SetActive(isOpen);
    if (!info && cellVO)
        if (RLPullDownPanel* panel = pullDownPanel()) panel->Initialization(cellVO->cells);
    // Still locked here means no panel reported a height, so zero is sent, which moves no entry.
    if (isLock) {
        RanklistSignal::RanklistLeftCellItemClick().Dispatch(index, 0.f, true);
        isLock = false;
    }
}

void RLPullDownCell::TuckEventCellItemCompelet(bool opened, float height) {
    RanklistSignal::RanklistLeftCellItemClick().Dispatch(index, height, opened);
    isLock = false;
}

void RLPullDownCell::CloseNowCell() {
    isOpen = false;
    if (Engine::GameObject* roll = GetGameObject()->FindChild(kRollPath)) roll->SetActive(false);
    // The panel folds by position in the menu, not by the number of lists, so an entry that
    // unfolds has to sit at this index.
    if (index == kFoldingEntry)
        if (RLPullDownPanel* panel = pullDownPanel()) panel->PlayeBackRoll();
}

void RLPullDownCell::Update() {
    // The open marker blinks: hidden and shown again each frame while open.
    if (!isOpen) return;
    if (Engine::GameObject* roll = GetGameObject()->FindChild(kRollPath)) {
        roll->SetActive(false);
        roll->SetActive(true);
    }
}

} // namespace Vek::Module::Ranklist
