#pragma once
// One entry of the leaderboard's animated menu and its sub-list panel. An entry with
// a single list shows it when clicked; an entry with several (the court entry, one
// list per country) unfolds a panel of sub-list buttons below itself, which slide down
// into rows 60 apart and push the entries under it down by the panel's height, and
// folds it again when another entry opens.

#include "engine/scene/Component.h"
#include "social/ranklist/RanklistRecords.h"

#include <functional>
#include <string_view>
#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Ranklist {

class RLPullDwonItem : public Engine::CloneableComponent<RLPullDwonItem> {
public:
    static constexpr const char* kLabelPath = "btnLabel";

    std::string_view TypeName() const override { return "RLPullDwonItem"; }

    bool isOpen = false;
    int index = 0;
    ListPtr info;

    void UpdateInfo(ListPtr list);
    void OnClickDownItem();
    void ResetCellState(bool selected);
    void SetItemBg(bool selected);

protected:
    void Awake() override;
};

class RLPullDownPanel : public Engine::CloneableComponent<RLPullDownPanel> {
public:
    static constexpr const char* kPanelPath = "panel";
    static constexpr const char* kItemPath = "itemObj";
    static constexpr int cellHeight = 60, kPanelWidth = 210;

    std::string_view TypeName() const override { return "RLPullDownPanel"; }

    std::function<void(bool opened, float height)> tuckEventCompelet;
    float durTimer = 2.f;

    void Initialization(const std::vector<ListPtr>& lists);
    void PlayeBackRoll();
    void PlayTweenCompelet();
    void ResetListCellState(int index);
    void ClearList();
    void AddEvent();
    void RemoveEvnet();
    const std::vector<RLPullDwonItem*>& tuckList() const { return tuckList_; }

protected:
    void OnDestroy() override;

private:
    void Clip(float centreY, float height);
    Engine::GameObject* Panel() const;

    std::vector<ListPtr> playerInfos_;
    std::vector<RLPullDwonItem*> tuckList_;
    std::uint64_t tuckListener_ = 0;
};

class RLPullDownCell : public Engine::CloneableComponent<RLPullDownCell> {
public:
    static constexpr const char* kTitlePath = "titleLabel";
    static constexpr const char* kRollPath = "rollSp";
    static constexpr const char* kPanelPath = "pullDownPanel";
    // The entry whose panel folds when another opens: the court entry of the menu.
    static constexpr int kFoldingEntry = 1;

    std::string_view TypeName() const override { return "RLPullDownCell"; }

    int index = 0;
    bool isOpen = false;
    bool isLock = false;
    std::shared_ptr<RanklistCellVO> cellVO;
    ListPtr info;

    void UpdataVO(std::shared_ptr<RanklistCellVO> entry);
    void OnClickCell();
    void UpdateCellState();
    void CloseNowCell();
    void CreatEvent();
    void RemoveEvent();
    void TuckEventCellItemCompelet(bool opened, float height);
    RLPullDownPanel* pullDownPanel() const;

protected:
    void Awake() override;
    void Update() override;
};

} // namespace Vek::Module::Ranklist
