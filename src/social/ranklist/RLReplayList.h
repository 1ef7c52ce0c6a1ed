#pragma once
// The leaderboard's virtualised column: one light placeholder per slot, which is active
// and has its row only while the slot lies in or next to the visible area. With an own
// row the first slot is an empty spacer under the pinned row. The first six slots of a
// drawing slide in once.

#include "engine/scene/Component.h"
#include "social/ranklist/RanklistRecords.h"
#include "social/ranklist/VirtualColumn.h"

#include <string_view>

namespace Vek::Engine {
class GameObject;
class UIGrid;
class UIPanel;
} // namespace Vek::Engine

namespace Vek::Module::Ranklist {

// What a leaderboard row shows. Outside its cell: clang finds a nested class with member
// initialisers not default-constructible while the enclosing class is incomplete.
struct RLReplayCellInfo {
    bool isTween = false;
    int num = 0;
    PlayerPtr playerinfo;
    std::optional<RLFamilyInfo> familyinfo;
    ListPtr cellInfo;
};

class RLReplayCell : public Engine::CloneableComponent<RLReplayCell> {
public:
    static constexpr float kSlideFromX = -566.f, kSlideSeconds = 0.3f, kSlideStep = 0.15f;
    using info = RLReplayCellInfo;

    std::string_view TypeName() const override { return "RLReplayCell"; }

    void UpdatePlayerInfo(int rank, const PlayerPtr& player, const ListPtr& list, bool animate,
                          const RLFamilyInfo* guild);
    void isVisible(bool visible);
    // Back to a placeholder as made: no row, no row data, no row template.
    void Clear();
    bool isVisible() const { return isVisible_; }
    void SetRowTemplate(Engine::GameObject* row) { cell_ = row; }
    Engine::GameObject* objCell() const { return objCell_.Get(); }
    const std::optional<info>& infoCell() const { return infoCell_; }

private:
    Engine::GameObject* cell_ = nullptr;
    Engine::Ref<Engine::GameObject> objCell_;
    std::optional<info> infoCell_;
    bool isVisible_ = false;
};

class RLReplayList : public Engine::CloneableComponent<RLReplayList> {
public:
    static constexpr const char* kGridPath = "grid";
    static constexpr const char* kPlaceholderPath = "profab";
    static constexpr int kSlotGap = 3, kAnimatedSlots = 6;

    std::string_view TypeName() const override { return "RLReplayList"; }

    void CreatWidget(ListPtr list, bool withOwnRow, int rowHeight, Engine::GameObject* rowTemplate);
    void OnPanelClipMove(const Engine::UIPanel& clip);
    void ClearGrids();
    const std::vector<RLReplayCell*>& cells() const { return cells_; }

protected:
    void Awake() override;

private:
    Engine::UIGrid* Grid() const;

    std::vector<RLReplayCell*> cells_;
    VirtualColumn column_;
};

} // namespace Vek::Module::Ranklist
