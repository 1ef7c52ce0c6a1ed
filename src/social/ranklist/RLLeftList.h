#pragma once
// The leaderboard window's menu of lists: one entry per menu entry, 76 apart, the
// first opened at build when there are two or more; an entry that unfolds moves the
// entries below it down by its panel's height, and opening one closes the others.

#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"
#include "social/ranklist/RanklistRecords.h"

#include <string_view>
#include <vector>

namespace Vek::Module::Ranklist {

class RLPullDownCell;

class RLLeftList : public Engine::CloneableComponent<RLLeftList> {
public:
    static constexpr const char* kCellPath = "cell";
    static constexpr const char* kDecorationPath = "leftSp";
    static constexpr const char* kEntriesPath = "entries";
    static constexpr float durTimer = 0.2f;
    // The step between entries; the nation-war window's menu spaces them wider.
    int maxHeight = 76;

    RLLeftList() = default;
    RLLeftList(const RLLeftList& other) : CloneableComponent(other), maxHeight(other.maxHeight) {}
    std::string_view TypeName() const override { return "RLLeftList"; }

    void ResetDdate(const Menu* menu);
    void AddEvent();
    void RemoveEvent();
    void ClearList();
    void CellItemClick(int position, float height, bool opening);
    void CloseOtherCell(int position);
    const std::vector<RLPullDownCell*>& listCell() const { return listCell_; }

protected:
    void OnDestroy() override;

private:
    Menu ranklsit_;
    void RemoveSignalListeners();

    std::vector<RLPullDownCell*> listCell_;
    Engine::ListenerId clickListener_ = 0, closeListener_ = 0;
};

} // namespace Vek::Module::Ranklist
