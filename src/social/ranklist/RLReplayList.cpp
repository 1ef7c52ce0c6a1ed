#include "social/ranklist/RLReplayList.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITweener.h"
#include "social/ranklist/RLRightCell.h"

#include <string>
#include <vector>

namespace Vek::Module::Ranklist {

namespace {
const PlayerPtr kNoPlayer;
} // namespace

void RLReplayCell::UpdatePlayerInfo(int rank, const PlayerPtr& player, const ListPtr& list, bool animate,
                                    const RLFamilyInfo* guild) {
    if (!infoCell_) infoCell_.emplace();
    info& bound = *infoCell_;
    bound.isTween = animate;
    bound.num = rank;
    // Drawing the list held again hands most slots the records they hold: keeping them
    // spares two shares and two releases per ranked player.
    if (bound.playerinfo != player) bound.playerinfo = player;
    if (guild)
        bound.familyinfo = *guild;
    else
        bound.familyinfo.reset();
    if (bound.cellInfo != list) bound.cellInfo = list;
}

void RLReplayCell::Clear() {
    isVisible(false);
    infoCell_.reset();
    cell_ = nullptr;
}

void RLReplayCell::isVisible(bool visible) {
    isVisible_ = visible;
    // A placeholder out of view is inactive as well as rowless: showing the window and
    // measuring the column then pass over it, instead of waking and measuring each of a
    // long list's placeholders.
    GetGameObject()->SetActive(visible);
    if (!visible) {
        if (Engine::GameObject* row = objCell_.Get()) Engine::Object::DestroyImmediate(row);
        objCell_ = nullptr;
        return;
    }
    if (!infoCell_ || objCell_.Get() || !cell_) return;
    Engine::GameObject* row = Engine::Object::Instantiate(*cell_, GetGameObject());
    row->SetName("Row");
    row->SetActive(true);
    row->SetLocalScale({1.f, 1.f, 1.f});
    row->SetLocalPosition({0.f, 0.f, 0.f});
    if (infoCell_->isTween) {
        row->SetLocalPosition({kSlideFromX, 0.f, 0.f});
        auto* slide = Engine::TweenPosition::Begin(row, kSlideSeconds, {0.f, 0.f, 0.f});
        slide->from = {kSlideFromX, 0.f, 0.f};
        slide->delay = static_cast<float>(infoCell_->num - 1) * kSlideStep;
        infoCell_->isTween = false;
    }
    objCell_ = row;
    if (auto* cell = row->GetComponent<RLRightCell>()) {
        cell->IsUseMyRank(false);
        cell->UpdatePlayerInfo(infoCell_->num, infoCell_->playerinfo, infoCell_->cellInfo,
                               infoCell_->familyinfo ? &*infoCell_->familyinfo : nullptr);
    }
}

void RLReplayList::Awake() {
    if (Engine::UIGrid* grid = Grid()) grid->hideInactive = true;
    auto* clip = GetGameObject()->GetComponent<Engine::UIPanel>();
    if (clip && clip->clipping == Engine::UIPanel::Clipping::SoftClip)
        clip->onClipMove = {[this](Engine::UIPanel* panel) { OnPanelClipMove(*panel); }, this,
                            "OnPanelClipMove"};
}

Engine::UIGrid* RLReplayList::Grid() const {
    return GetGameObject()->GetComponentAt<Engine::UIGrid>(kGridPath);
}

void RLReplayList::ClearGrids() {
    if (Engine::GameObject* grid = GetGameObject()->FindChild(kGridPath))
        for (Engine::GameObject* child : grid->Children()) Engine::Object::DestroyImmediate(child);
    cells_.clear();
}

void RLReplayList::CreatWidget(ListPtr list, bool withOwnRow, int rowHeight,
                               Engine::GameObject* rowTemplate) {
    Engine::GameObject* placeholder = GetGameObject()->FindChild(kPlaceholderPath);
    Engine::GameObject* grid = GetGameObject()->FindChild(kGridPath);
    if (!placeholder || !grid || !list) {
        ClearGrids();
        return;
    }
    const bool guilds = list->familyPlays.has_value();
    const std::size_t entries = guilds ? list->familyPlays->size() : list->plays ? list->plays->size() : 0;
    const std::size_t slots = entries + (withOwnRow ? 1 : 0);
    // Every drawing fills the column afresh, but the placeholders of the one before are
    // copies of the same template: they take the new slots in order, without their rows,
    // and only the count that differs is made or destroyed. Making and destroying one
    // placeholder per ranked player was most of an open's cost with a long list. A kept
    // placeholder keeps its slot's name, and its cell is the one listed for it when every
    // placeholder had one.
    const std::vector<Engine::GameObject*> made = grid->Children();
    const std::vector<RLReplayCell*> listed =
        cells_.size() == made.size() ? std::move(cells_) : std::vector<RLReplayCell*>{};
    for (std::size_t s = slots; s < made.size(); ++s) Engine::Object::DestroyImmediate(made[s]);
    cells_.clear();
    cells_.reserve(slots);
    for (std::size_t s = 0; s < slots; ++s) {
        const bool reused = s < made.size();
        Engine::GameObject* slot = reused ? made[s] : Engine::Object::Instantiate(*placeholder, grid);
        if (!reused) slot->SetName("Slot" + std::to_string(s));
        slot->SetLocalScale({1.f, 1.f, 1.f});
        slot->SetLocalPosition({0.f, -static_cast<float>((rowHeight + kSlotGap) * static_cast<int>(s)), 0.f});
        RLReplayCell* cell = s < listed.size() ? listed[s] : slot->GetComponent<RLReplayCell>();
        if (!cell) continue;
        cells_.push_back(cell);
        if (withOwnRow && s == 0) {
            cell->Clear();
            continue;
        }
        const std::size_t d = s - (withOwnRow ? 1 : 0);
        cell->isVisible(false);
        cell->SetRowTemplate(rowTemplate);
        cell->UpdatePlayerInfo(static_cast<int>(d) + 1, guilds ? kNoPlayer : (*list->plays)[d], list,
                               static_cast<int>(s) < kAnimatedSlots,
                               guilds ? &(*list->familyPlays)[d] : nullptr);
    }
    column_.needRun = true;
    if (auto* clip = GetGameObject()->GetComponent<Engine::UIPanel>()) OnPanelClipMove(*clip);
}

void RLReplayList::OnPanelClipMove(const Engine::UIPanel& clip) {
    Engine::UIGrid* grid = Grid();
    if (!grid) return;
    column_.Pass(clip, *grid, static_cast<int>(cells_.size()), [this](int slot, bool visible) {
        cells_[static_cast<std::size_t>(slot)]->isVisible(visible);
    });
}

} // namespace Vek::Module::Ranklist
