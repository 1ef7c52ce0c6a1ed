/*
 * Builds the menu's entries as copies of a template child and keeps them stacked while a panel
 * unfolds or folds. Clicks come back here as two signals: one shifts the entries below the sender
 * by its panel's height, the other closes every entry but the sender. A rebuild detaches the old
 * entries before it destroys them, because listCell_ holds plain pointers.
 */
#include "social/ranklist/RLLeftList.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UITweener.h"
#include "social/ranklist/RLPullDown.h"
#include "social/ranklist/RanklistSignal.h"

#include <string>

namespace Vek::Module::Ranklist {

// The cells may be destroyed before the list; their panels drop their own events.
void RLLeftList::OnDestroy() { RemoveSignalListeners(); }

void RLLeftList::AddEvent() {
    RemoveEvent();
    clickListener_ = RanklistSignal::RanklistLeftCellItemClick().AddListener(
        [this](std::int32_t position, float height, bool opening) {
            CellItemClick(position, height, opening);
        });
    closeListener_ = RanklistSignal::RanklistCloseOther().AddListener(
        [this](std::int32_t position) { CloseOtherCell(position); });
}

// Calls into each cell, so it may run only while the cells in listCell_ still exist; OnDestroy
// goes straight to RemoveSignalListeners for that reason.
void RLLeftList::RemoveEvent() {
    for (RLPullDownCell* cell : listCell_) cell->RemoveEvent();
    RemoveSignalListeners();
}

void RLLeftList::RemoveSignalListeners() {
    RanklistSignal::RanklistLeftCellItemClick().RemoveListener(clickListener_);
    RanklistSignal::RanklistCloseOther().RemoveListener(closeListener_);
    clickListener_ = closeListener_ = 0;
}

void RLLeftList::ClearList() {
    if (Engine::GameObject* entries = GetGameObject()->FindChild(kEntriesPath))
        for (Engine::GameObject* child : entries->Children()) Engine::Object::DestroyImmediate(child);
    listCell_.clear();
}

void RLLeftList::ResetDdate(const Menu* menu) {
    // A null or empty menu leaves the present entries and their listeners as they are.
    if (!menu || menu->empty()) return;
    ranklsit_ = *menu;
    // Comes before ClearList because it starts with RemoveEvent, which needs the old cells alive
    // and still listed.
    AddEvent();
    ClearList();
    Engine::GameObject* entries = GetGameObject()->FindChild(kEntriesPath);
    Engine::GameObject* cell = GetGameObject()->FindChild(kCellPath);
    if (!entries || !cell) return;
    if (Engine::GameObject* decoration = GetGameObject()->FindChild(kDecorationPath)) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*decoration, entries);
        copy->SetActive(true);
        copy->SetLocalPosition({-101.8927f, -3.80127f, 0.f});
        copy->SetLocalScale({1.f, 1.f, 1.f});
    }
    for (std::size_t i = 0; i < ranklsit_.size(); ++i) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*cell, entries);
        copy->SetName("Entry" + std::to_string(i));
        copy->SetActive(true);
        copy->SetLocalScale({1.f, 1.f, 1.f});
        // With the default step of 76, entries 0, 1 and 2 sit at y -4, -80 and -156.
        copy->SetLocalPosition({0.f, -4.f - static_cast<float>(maxHeight * static_cast<int>(i)), 0.f});
        auto* entry = copy->GetComponent<RLPullDownCell>();
        if (!entry) continue;
        entry->UpdataVO(ranklsit_[i]);
        entry->index = static_cast<int>(i);
        // Replaces the panel's own default of 2 seconds, so its buttons slide for as long as the
        // entries below it move.
        if (RLPullDownPanel* panel = entry->pullDownPanel()) panel->durTimer = durTimer;
        listCell_.push_back(entry);
    }
    // Waits until the loop is done: the click raises signals whose handlers walk listCell_, and an
    // entry not yet listed would not be shifted.
    if (listCell_.size() >= 2) listCell_.front()->OnClickCell();
}

void RLLeftList::CellItemClick(int position, float height, bool opening) {
    // A height of zero comes from an entry that opened without unfolding a panel.
    if (height == 0.f) return;
    for (RLPullDownCell* entry : listCell_) {
        if (entry->index <= position) continue;
        Engine::GameObject* object = entry->GetGameObject();
        const Engine::Vector3 from = object->LocalPosition();
        // Three sub-lists make a height of 180: opening entry 1 takes entry 2 from y -156 to -336,
        // and folding adds the 180 back.
        const Engine::Vector3 to{from.x, from.y + (opening ? -height : height), from.z};
        auto* move = Engine::TweenPosition::Begin(object, durTimer, to);
        move->from = from;
        Engine::TweenScale::Begin(object, durTimer + 0.001f, {1.f, 1.f, 1.f});
    }
}

void RLLeftList::CloseOtherCell(int position) {
    // Entries already closed get the call too; a panel without buttons ignores it.
    for (RLPullDownCell* entry : listCell_)
        if (entry->index != position) entry->CloseNowCell();
}

} // namespace Vek::Module::Ranklist
