#pragma once
// The nation-war task window (menu 173): three tabs of task cells over the task model's
// national, personal and event lists, the tabs' red points, the claim-all button, and
// after a claim the reward window with everything taken; when that closes, the taken
// tasks leave their lists.

#include "engine/inject/Signal.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <vector>

namespace Vek::Module::NationWar {

class NWTaskCell;
class NWTaskModel;
class NWTabelList;

class NationWarTaskView : public Engine::CloneableComponent<NationWarTaskView, UI::Window> {
public:
    static constexpr int kMenuId = 173, kTabs = 3;
    static constexpr float kCellX = -299.f, kFirstCellY = 204.f, kCellStep = 122.f;

    NationWarTaskView() = default;
    NationWarTaskView(const NationWarTaskView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "NationWarTaskView"; }

    void TabelClick(std::int32_t tab);
    void GetAllQuest();
    void CloseView();
    void refershList();
    void NationStateChange(std::int32_t tab);
    void QuestComplete();
    void SetRedPoints();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void refreshCellList(std::int32_t tab);
    void Unfollow();

    NWTaskModel* model_ = nullptr;
    Engine::Ref<NWTabelList> tabList_; // a part of the window, which may go first
    std::int32_t curtab_ = 1;
    bool isHideAllBtn_ = false;
    std::vector<NWTaskCell*> cells_[kTabs];
    Engine::Subscription backResult_, refresh_, stateChange_;
};

} // namespace Vek::Module::NationWar
