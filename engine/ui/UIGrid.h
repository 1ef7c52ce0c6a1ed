#pragma once
// Layout containers: a grid puts its children in fixed cells; a table puts them in
// rows and columns sized by their content.

#include "engine/scene/Component.h"
#include "engine/ui/UIDefs.h"

#include <functional>
#include <vector>

namespace Vek::Engine {

class UIGrid : public CloneableComponent<UIGrid> {
public:
    // CellSnap keeps each child where it is, snapped to the nearest cell.
    enum class Arrangement { Horizontal, Vertical, CellSnap };

    Arrangement arrangement = Arrangement::Horizontal;
    // Where the block of cells hangs from the grid's origin (top left: cells run right
    // and down from it). Snapped children are not shifted.
    Pivot pivot = Pivot::TopLeft;
    float cellWidth = 200.f;
    float cellHeight = 200.f;
    int maxPerLine = 0; // 0: one line
    bool hideInactive = true;
    bool repositionNow = false; // reposition on the next frame
    std::function<void()> onReposition;

    // Children in layout order (hidden ones left out when hideInactive).
    std::vector<GameObject*> GetChildList() const;
    void Reposition();

protected:
    void Start() override { Reposition(); }
    void LateUpdate() override;
};

class UITable : public CloneableComponent<UITable> {
public:
    enum class Direction { Down, Up };

    int columns = 0; // 0: one row
    Direction direction = Direction::Down;
    Vector2 padding{};
    bool hideInactive = true;
    bool repositionNow = false;
    std::function<void()> onReposition;

    std::vector<GameObject*> GetChildList() const;
    void Reposition();

protected:
    void Start() override { Reposition(); }
    void LateUpdate() override;
};

// Bounds of every widget of the active objects at and below `object`, in `object`'s local
// space (empty while `object` is inactive). Each object keeps its measure until something
// at or below it that places a widget changes (GameObject::LayoutChanged), so measuring
// again after a change costs the objects on the changed paths and one check per other child.
Rect CalculateRelativeWidgetBounds(const GameObject& object);

} // namespace Vek::Engine
