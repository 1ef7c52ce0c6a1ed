#pragma once
// The nation-war task window (menu 173): three tabs of task cells over the task model's
// national, personal and event lists, the tabs' red points, the claim-all button, and
// after a claim the reward window with everything taken; when that closes, each taken
// task's cell slides off, the cells below it move up, and the sorted list is rebuilt.

#include "engine/inject/Signal.h"
#include "nationwar/tasks/NWTaskVO.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <vector>

namespace Vek::Engine {
class UIScrollView;
}
namespace Vek::Module::Inventory {
class ItemGetView;
}

namespace Vek::Module::NationWar {

class NWTaskCell;
class NWTaskModel;
class NWTabelList;

class NationWarTaskView : public Engine::CloneableComponent<NationWarTaskView, UI::Window> {
public:
    static constexpr int kMenuId = 173, kTabs = 3;
    static constexpr float kCellX = -299.f, kFirstCellY = 204.f, kCellStep = 122.f;
    // How long the removal slides are given before the list is rebuilt.
    static constexpr float kRemovalSeconds = 0.55f;

    NationWarTaskView() = default;
    NationWarTaskView(const NationWarTaskView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "NationWarTaskView"; }

    // The rewards of the last take, and the reward window (menu 80) while it shows them.
    TaskItems itemList;
    Engine::Ref<Inventory::ItemGetView> itemGetView;

    void TabelClick(std::int32_t tab);
    void GetAllQuest();
    void CloseView();
    void refershList();
    void NationStateChange(std::int32_t tab);
    void QuestComplete();
    void SetRedPoints();
    // The removal slides are over: the lists are sorted and the shown tab rebuilt.
    void finishTweenScale();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // A full rebuild (opening, a tab click, a new task list) returns the tab's scroll view to
    // its start; a task's change and the end of a removal keep the place.
    void refreshCellList(std::int32_t tab, bool resetScroll);
    void PlayRemoval(std::int32_t tab, std::int32_t questId);
    void Unfollow();
    // The reward window shows `itemList`; an earlier one no longer reports its close here.
    void ShowRewardWindow(Inventory::ItemGetView& window);
    // The taken tasks' cells slide off and the red points follow.
    void OnRewardWindowClosed();
    // The cells and the scroll view of tab 1, 2 or 3.
    std::vector<NWTaskCell*>& CellsOf(std::int32_t tab);
    Engine::UIScrollView* ScrollOf(std::int32_t tab) const;

    NWTaskModel* model_ = nullptr;
    Engine::Ref<NWTabelList> tabList_; // a part of the window, which may go first
    std::int32_t curtab_ = 1;
    bool isHideAllBtn_ = false;
    std::vector<NWTaskCell*> nationList, myselfList, evtList;
    // A tab's container scrolls its cells when its template makes it a scroll view.
    Engine::Ref<Engine::UIScrollView> nationWarScroll, myselfScroll, evtScroll;
    Engine::Subscription backResult_, refresh_, stateChange_;
    std::vector<TaskPtr> received_;
    int rewardCloseListener_ = 0;
};

} // namespace Vek::Module::NationWar
