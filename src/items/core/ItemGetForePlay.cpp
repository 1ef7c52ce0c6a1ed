/*
 * Plays a timed intro over a grid of cells. Play stores the items, computes and perhaps shuffles
 * the cell positions and tops up the reused effects; Update then lights the cells by elapsed time,
 * waits out a closing pause and calls OnComplete. The state set by Play is what Update walks
 * through, so nothing moves until Play has run.
 */
#include "items/core/ItemGetForePlay.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "widgets/effects/ParticleEffects.h"

#include <algorithm>

namespace Vek::Module::Inventory {

Engine::Vector3 ItemGetForePlay::CellPosition(int i, int count) const {
    const int cols = std::max(1, columns);
    // With the default grid and 7 items, 2 rows and 5 columns are used: cell 0 lies at (-220, 65)
    // and cell 6 at (-110, -45). With 3 items the single row has x -110, 0 and 110.
    const int usedRows = std::min(rows, count == 0 ? 1 : (count - 1) / cols + 1);
    const int usedCols = std::min(cols, count);
    const int x = -(paddingX * (usedCols - 1) + iconWidth * usedCols) / 2 + iconWidth / 2 +
                  (paddingX + iconWidth) * (i % cols);
    const int y = centerY + usedRows * (iconHeight + paddingY) / 2 - iconHeight / 2 -
                  (iconHeight + paddingY) * (i / cols);
    return {static_cast<float>(x), static_cast<float>(y), 0.f};
}

void ItemGetForePlay::HideAll() {
    for (Engine::GameObject* anim : anims) anim->SetActive(false);
}

void ItemGetForePlay::Awake() {
    if (effect) return;
    effect = GetGameObject()->FindChild(kEffectPath);
    if (effect) effect->SetActive(false);
}

void ItemGetForePlay::OnEnable() { HideAll(); }

void ItemGetForePlay::Play(std::vector<ItemPtr> list) {
    // A new play starts from dark cells, also after a finished one.
    HideAll();
    items = std::move(list);
    playing_ = true;
    t_ = 0;
    next_ = 0;
    waitedAfterLast_ = 0;
    // Items beyond the grid get no cell but stay in the list: 12 items on a 5 by 2 grid light 10
    // cells, and Items() still returns 12.
    cells_ = std::min(std::max(1, columns) * std::max(1, rows), static_cast<int>(items.size()));
    positions_.clear();
    for (int i = 0; i < cells_; ++i) positions_.push_back(CellPosition(i, static_cast<int>(items.size())));
    if (mode == SeqMode::Random) {
        for (int i = 0; i < cells_; ++i) {
            // Swaps with a slot from i up to the last, so each position is used exactly once.
            const int j = i + static_cast<int>(shuffle_() % static_cast<unsigned>(cells_ - i));
            std::swap(positions_[static_cast<std::size_t>(i)], positions_[static_cast<std::size_t>(j)]);
        }
    }
    // Made once and reused: a longer list than any before adds the missing ones.
    while (effect && static_cast<int>(anims.size()) < cells_) {
        Engine::GameObject* anim = Engine::Object::Instantiate(*effect, GetGameObject());
        anim->SetActive(false);
        anims.push_back(anim);
    }
}

void ItemGetForePlay::Update() {
    if (!playing_) return;
    t_ += Engine::Time::DeltaTime();
    if (next_ < cells_) {
        // Cell n is due at delay + timespan * n, so cell 3 waits 0.5 seconds by default. After a
        // slow frame the overdue cells catch up one per frame.
        if (t_ < delay + timespan * next_) return;
        if (next_ < static_cast<int>(anims.size())) {
            Engine::GameObject* anim = anims[static_cast<std::size_t>(next_)];
            anim->SetActive(true);
            anim->SetLocalPosition(positions_[static_cast<std::size_t>(next_)]);
            if (auto* play = anim->GetComponent<Effects::ParticleAndAnimation>()) play->PlayOnce();
        }
        ++next_;
        return;
    }
    waitedAfterLast_ += Engine::Time::DeltaTime();
    if (waitedAfterLast_ < backwing) return;
    // Cleared before the callback, so a callback that calls Play again keeps its new run.
    playing_ = false;
    if (OnComplete) OnComplete();
}

} // namespace Vek::Module::Inventory
