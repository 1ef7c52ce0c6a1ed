/*
 * Shows the task model's lists as cells, one tab at a time, and carries a claim from the model's
 * signal through to the rebuilt list. Start looks up the template's parts, subscribes to the model
 * and asks it for the tasks; after that the signals drive refreshCellList, which throws a tab's
 * cells away and copies new ones. A claim with rewards runs through QuestComplete,
 * ShowRewardWindow, OnRewardWindowClosed, PlayRemoval and finishTweenScale in that order, with
 * received_ holding the taken tasks until their cells slide. Unfollow takes back the callbacks on
 * the model, the tabs and the reward window, because they capture this window.
 */
#include "nationwar/taskview/NationWarTaskView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITweener.h"
#include "items/core/ItemGetView.h"
#include "nationwar/tasks/NWTaskModel.h"
#include "nationwar/taskview/NWTabelList.h"
#include "nationwar/taskview/NWTaskCell.h"
#include "nationwar/taskview/TaskViewPorts.h"
#include "widgets/controls/ListSupport.h"

#include <algorithm>
#include <any>
#include <iterator>

namespace Vek::Module::NationWar {
namespace {

using State = NWTaskVO::NationWarState;

std::string ListPath(std::int32_t tab) { return "list" + std::to_string(tab); }

} // namespace

void NationWarTaskView::Awake() {
    Engine::UIEventListener::BindClicks(
        GetGameObject(), this,
        {{"getAllBtn", [this] { GetAllQuest(); }}, {"CloseButton", [this] { CloseView(); }}});
    Window::Awake();
}

void NationWarTaskView::Start() {
    Window::Start();
    // Only a first parameter that holds exactly a bool changes the flag; any other type, or an
    // empty list, leaves it as it was.
    if (parameters && !parameters->empty())
        if (const bool* hide = std::any_cast<bool>(&parameters->front())) isHideAllBtn_ = *hide;
    const TaskViewPorts& ports = TaskViewPorts::Current();
    model_ = ports.model ? ports.model() : nullptr;
    Engine::GameObject* self = GetGameObject();
    for (std::int32_t tab = 1; tab <= kTabs; ++tab)
        if (Engine::GameObject* list = self->FindChild(ListPath(tab))) list->SetActive(false);
    // Gives an empty Ref when the container or its scroll view is missing; refreshCellList then
    // places the cells without drag support.
    const auto scrollAt = [self](std::int32_t tab) {
        Engine::GameObject* list = self->FindChild(ListPath(tab));
        return Engine::Ref<Engine::UIScrollView>(list ? list->GetComponent<Engine::UIScrollView>() : nullptr);
    };
    nationWarScroll = scrollAt(1);
    myselfScroll = scrollAt(2);
    evtScroll = scrollAt(3);
    if (Engine::GameObject* tabs = self->FindChild("tabs")) tabList_ = tabs->GetComponent<NWTabelList>();
    curtab_ = 1;
    if (tabList_) {
        tabList_->Hook();
        tabList_->SetTabel(curtab_);
        // Set after SetTabel, so selecting the first tab above does not reach this window's
        // TabelClick; the explicit refresh below builds that tab.
        tabList_->TabelClick = [this](std::int32_t tab) { TabelClick(tab); };
    }
    SetRedPoints();
    refreshCellList(curtab_, true);
    // Without a model the window still opens with empty lists, but there is nothing to subscribe
    // to or to ask.
    if (!model_) return;
    backResult_ =
        Engine::Subscription(&model_->NationWarTaskBackResult,
                             model_->NationWarTaskBackResult.AddListener([this] { QuestComplete(); }));
    refresh_ = Engine::Subscription(&model_->NationWarTaskRefersh,
                                    model_->NationWarTaskRefersh.AddListener([this] { refershList(); }));
    stateChange_ = Engine::Subscription(
        &model_->NationStateChange,
        model_->NationStateChange.AddListener([this](std::int32_t tab) { NationStateChange(tab); }));
    // Sent last, so that the listeners are in place before any answer arrives.
    model_->SendNationWarAllQuestTask();
}

void NationWarTaskView::OnDestroy() {
    Unfollow();
    Window::OnDestroy();
}

void NationWarTaskView::Unfollow() {
    // The reward window may outlive this one.
    if (Inventory::ItemGetView* shown = itemGetView.Get()) shown->OnClose.Remove(rewardCloseListener_);
    itemGetView = {};
    backResult_.Remove();
    refresh_.Remove();
    stateChange_.Remove();
    if (tabList_) {
        // The handler captures this window, so it must not stay behind in a tab list that is still
        // alive.
        tabList_->TabelClick = nullptr;
        tabList_->remvoe();
    }
}

void NationWarTaskView::TabelClick(std::int32_t tab) {
    curtab_ = tab;
    refreshCellList(tab, true);
}

void NationWarTaskView::GetAllQuest() {
    if (model_) model_->SendNationWarQuestTask(0);
}

void NationWarTaskView::CloseView() {
    if (const auto& close = TaskViewPorts::Current().closeMenu) close(kMenuId);
}

void NationWarTaskView::refershList() {
    refreshCellList(curtab_, true);
    SetRedPoints();
}

void NationWarTaskView::NationStateChange(std::int32_t tab) {
    refreshCellList(tab, false);
    SetRedPoints();
}

// A tab's point is lit while at least one task in its list is in state running; a missing or empty
// list puts it out.
void NationWarTaskView::SetRedPoints() {
    if (!tabList_ || !model_) return;
    for (std::int32_t tab = 1; tab <= kTabs; ++tab) {
        bool claimable = false;
        if (const std::vector<TaskPtr>* list = model_->List(tab))
            for (const TaskPtr& task : *list) claimable = claimable || task->state == State::running;
        tabList_->SetRedPoint(tab, claimable);
    }
}

// Every value other than 1 and 2 gives the third tab's cells, so callers check the range first.
std::vector<NWTaskCell*>& NationWarTaskView::CellsOf(std::int32_t tab) {
    return tab == 1 ? nationList : tab == 2 ? myselfList : evtList;
}

Engine::UIScrollView* NationWarTaskView::ScrollOf(std::int32_t tab) const {
    return (tab == 1 ? nationWarScroll : tab == 2 ? myselfScroll : evtScroll).Get();
}

void NationWarTaskView::refreshCellList(std::int32_t tab, bool resetScroll) {
    if (tab < 1 || tab > kTabs) return;
    Engine::GameObject* self = GetGameObject();
    for (std::int32_t other = 1; other <= kTabs; ++other)
        if (Engine::GameObject* list = self->FindChild(ListPath(other))) list->SetActive(other == tab);
    Engine::GameObject* list = self->FindChild(ListPath(tab));
    Engine::GameObject* prefab = self->FindChild("item");
    std::vector<NWTaskCell*>& cells = CellsOf(tab);
    // The vector holds plain pointers to cells that DestroyChildren is about to remove, so it is
    // emptied first, and also when the container or the template is missing.
    cells.clear();
    if (!list || !prefab) return;
    Widgets::DestroyChildren(list);
    Engine::UIScrollView* scroll = ScrollOf(tab);
    const std::vector<TaskPtr>* tasks = model_ ? model_->List(tab) : nullptr;
    for (std::size_t i = 0; tasks && i < tasks->size(); ++i) {
        Engine::GameObject* copy = Widgets::AddChildCopy(*prefab, list);
        copy->SetName("cell" + std::to_string(i));
        // Cells go down from the first by a fixed step: index 0 sits at y 204, index 1 at 82,
        // index 2 at -40.
        copy->SetLocalPosition({kCellX, kFirstCellY - kCellStep * static_cast<float>(i), 0.f});
        if (scroll) {
            auto* drag = copy->GetComponent<Engine::UIDragScrollView>();
            if (!drag) drag = copy->AddComponent<Engine::UIDragScrollView>();
            drag->scrollView = Engine::Ref<Engine::UIScrollView>(scroll);
        }
        copy->SetActive(true);
        auto* cell = copy->GetComponent<NWTaskCell>();
        // A copy without this component still takes its place in the column but is not recorded,
        // so PlayRemoval passes over it.
        if (!cell) continue;
        // Both values are handed over before UpdataCell, so they are already there when the cell
        // fills itself.
        cell->isHideAllBtn = isHideAllBtn_;
        cell->nationService = model_;
        cell->UpdataCell((*tasks)[i]);
        cells.push_back(cell);
    }
    if (scroll && resetScroll) scroll->ResetPosition();
}

// Finds the cell by task id and moves up only those after it: with four cells and the second
// taken, the third and fourth move. An unknown id or tab slides nothing, yet the timer below still
// starts and the list is rebuilt.
void NationWarTaskView::PlayRemoval(std::int32_t tab, std::int32_t questId) {
    if (tab >= 1 && tab <= kTabs) {
        std::vector<NWTaskCell*>& cells = CellsOf(tab);
        const auto taken = std::find_if(cells.begin(), cells.end(), [questId](const NWTaskCell* cell) {
            return cell->questId() == questId;
        });
        if (taken != cells.end()) {
            (*taken)->PlayHideAnimation();
            for (auto below = std::next(taken); below != cells.end(); ++below)
                (*below)->PlayMoveUpAnimation();
        }
    }
    Engine::GameObject* self = GetGameObject();
    // The target scale is the present one, so the window does not visibly change; the tween serves
    // as a delay of kRemovalSeconds. onFinished is assigned, not appended to, so it holds a single
    // callback however many tasks were taken.
    Engine::TweenScale* timer = Engine::TweenScale::Begin(self, kRemovalSeconds, self->LocalScale());
    timer->onFinished = {Engine::EventDelegate([this] { finishTweenScale(); }, this, "finishTweenScale")};
}

void NationWarTaskView::finishTweenScale() {
    if (!model_) return;
    // Sorting comes before the rebuild, because the cells are created in list order.
    model_->RankSort();
    refreshCellList(curtab_, false);
}

void NationWarTaskView::QuestComplete() {
    if (!model_) return;
    itemList.clear();
    // The window works on its own list, which outlasts the DeleTaskVO calls in the loop and is
    // needed again when the reward window closes.
    received_ = model_->receivedVos();
    for (const TaskPtr& task : received_) {
        // A personal task contributes the items of allStepItems; other types contribute copies of
        // their shown items, or nothing when there are none.
        if (task->type() == NWTaskVO::kPersonal) {
            for (Inventory::ItemNum& item : task->allStepItems()) itemList.push_back(std::move(item));
        } else if (const TaskItems* shown = task->shwoItems()) {
            for (const Inventory::ItemNum& item : *shown) itemList.push_back(item.Clone());
        }
        model_->DeleTaskVO(task->id());
    }
    const auto& open = TaskViewPorts::Current().openMenuThen;
    // Nothing to show: the cells go at once.
    if (!open || itemList.empty()) {
        OnRewardWindowClosed();
        return;
    }
    // Captures a Ref instead of this, since the task window may be gone by the time the reward
    // window shows; the callback then does nothing.
    open(Inventory::ItemGetView::kMenuId, [window = Engine::Ref<NationWarTaskView>(this)](UI::Window& shown) {
        auto* rewards = dynamic_cast<Inventory::ItemGetView*>(&shown);
        if (NationWarTaskView* view = window.Get(); view && rewards) view->ShowRewardWindow(*rewards);
    });
}

void NationWarTaskView::ShowRewardWindow(Inventory::ItemGetView& window) {
    // Has to run before the two members are overwritten: removing the old listener needs both the
    // earlier window and its listener id.
    if (Inventory::ItemGetView* earlier = itemGetView.Get()) earlier->OnClose.Remove(rewardCloseListener_);
    itemGetView = &window;
    std::vector<Inventory::ItemPtr> shown;
    // Entries for which item() yields nothing are left out of the reward window.
    for (Inventory::ItemNum& item : itemList)
        if (Inventory::ItemPtr made = item.item()) shown.push_back(std::move(made));
    window.UpdateViewList(std::move(shown));
    rewardCloseListener_ = window.OnClose.Add([this] { OnRewardWindowClosed(); });
}

// Reached from the reward window's close or straight from QuestComplete when no window is opened.
// In the second case itemGetView may be empty or still name an earlier window, whose listener is
// then removed.
void NationWarTaskView::OnRewardWindowClosed() {
    if (Inventory::ItemGetView* shown = itemGetView.Get()) shown->OnClose.Remove(rewardCloseListener_);
    rewardCloseListener_ = 0;
    itemGetView = {};
    if (!model_) return;
    for (const TaskPtr& task : received_) {
        PlayRemoval(task->type(), task->id());
        task->initStep = task->step;
    }
    // Emptied so that a later call does not slide the same tasks off again.
    received_.clear();
    SetRedPoints();
}

} // namespace Vek::Module::NationWar
