#pragma once
// The list widget for short arrays: one cell per record, all made, filled and arranged
// at once by a grid or table. Cells only ever grow in number; surplus ones are hidden.
// Long scrolling lists use the recycling lists instead. A list in a window template is
// copied with its window: derive it as CloneableComponent<MyList, CommonList<...>>.

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIGrid.h"
#include "widgets/controls/ISource.h"
#include "widgets/controls/ListSupport.h"

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Vek::Module::Widgets {

template <class TCell, class TItem>
class CommonList : public Engine::Component {
    static_assert(std::is_base_of_v<ISource<TItem>, TCell>, "list cells show their record through ISource");
    static_assert(std::is_base_of_v<Engine::Component, TCell>, "list cells are components");

public:
    CommonList() = default;
    CommonList(const CommonList& other)
        : Engine::Component(other),
          cellPrefab(other.cellPrefab),
          cells(other.cells),
          grid(other.grid),
          table(other.table),
          container(other.container),
          _items(other._items),
          _invalidated(other._invalidated) {}

    Engine::GameObject* cellPrefab = nullptr;
    std::vector<TCell*> cells;
    Engine::UIGrid* grid = nullptr;
    Engine::UITable* table = nullptr;
    Engine::GameObject* container = nullptr;

    virtual void source(std::vector<TItem> items) {
        _items = std::move(items);
        _invalidated = true;
    }
    virtual const std::vector<TItem>& source() const { return _items; }

    bool IsConfigured() const { return configured_; }

    // A copy points at the copies of its own cells and parts.
    void RemapReferences(const Engine::CloneMap& map) override {
        cellPrefab = map.Map(cellPrefab);
        for (TCell*& cell : cells) cell = map.Map(cell);
        grid = map.Map(grid);
        table = map.Map(table);
        container = map.Map(container);
    }

protected:
    void Start() override { Configure(); }

    // The set-up; derived lists may replace it (and call this one).
    virtual void Configure() {
        Engine::GameObject* self = GetGameObject();
        if (cells.empty()) cells = self->GetComponentsInChildren<TCell>(true);
        if (!cellPrefab) {
            if (cells.empty()) {
                LogListError("Miss cellPrefab !");
                return;
            }
            cellPrefab = cells.front()->GetGameObject();
        }
        if (!cellPrefab->GetComponent<TCell>()) {
            LogListError("Bad cellPrefab, missing " + ShortTypeName(typeid(TCell)) + "!");
            return;
        }
        if (!grid) grid = self->GetComponentInChildren<Engine::UIGrid>(true);
        if (!grid && !table) table = self->GetComponentInChildren<Engine::UITable>(true);
        if (!container) container = grid ? grid->GetGameObject() : table ? table->GetGameObject() : self;
        configured_ = true;
    }

    void LateUpdate() override {
        if (!_invalidated || !configured_) return;
        _invalidated = false;
        UpdateCells();
    }

    virtual void UpdateCells() {
        while (cells.size() < _items.size())
            cells.push_back(InstantiateUnder(*cellPrefab, container)->template GetComponent<TCell>());
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i < _items.size()) {
                cells[i]->source(_items[i]);
                cells[i]->GetGameObject()->SetActive(true);
            } else {
                cells[i]->GetGameObject()->SetActive(false);
            }
        }
        if (grid)
            grid->Reposition();
        else if (table)
            table->Reposition();
    }

    std::vector<TItem> _items;
    bool _invalidated = false;

private:
    bool configured_ = false;
};

} // namespace Vek::Module::Widgets
