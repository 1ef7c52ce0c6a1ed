#pragma once
// A grid container that, besides rows, columns and snapping to cells, can place its
// children on a circle: child j at angle (cellWidth / cellHeight) × j radians on a circle
// of radius cellHeight, turned to face outwards.

#include "engine/scene/Component.h"
#include "engine/ui/UIDefs.h"

#include <functional>
#include <vector>

namespace Vek::Engine {
class UIPanel;
}

namespace Vek::Module::Widgets {

class UICircleGrid : public Engine::CloneableComponent<UICircleGrid> {
public:
    enum class Arrangement { Horizontal = 0, Vertical = 1, CellSnap = 2, Circle = 3 };
    enum class Sorting { None = 0, Alphabetic = 1, Horizontal = 2, Vertical = 3, Custom = 4 };

    // Children glide to their places with this spring when `animateSmoothly`.
    static constexpr float kSpringStrength = 15.f;

    Arrangement arrangement = Arrangement::Horizontal;
    Sorting sorting = Sorting::None;
    Engine::Pivot pivot = Engine::Pivot::TopLeft;
    int maxPerLine = 0;
    float cellWidth = 200.f;
    float cellHeight = 200.f;
    bool animateSmoothly = false;
    bool hideInactive = false;
    bool keepWithinPanel = false;
    std::function<void()> onReposition;
    std::function<bool(Engine::GameObject*, Engine::GameObject*)> onCustomSort;

    // Requests one layout on the next frame.
    void repositionNow(bool value);
    bool repositionNow() const { return mReposition; }

    std::vector<Engine::GameObject*> GetChildList() const;
    Engine::GameObject* GetChild(std::size_t index) const;
    int GetIndex(const Engine::GameObject* child) const;
    void AddChild(Engine::GameObject* child, bool sort = false);
    bool RemoveChild(Engine::GameObject* child);
    virtual void Reposition();
    void ConstrainWithinPanel();

protected:
    virtual void Init();
    void Start() override;
    void Update() override;
    virtual void Sort(std::vector<Engine::GameObject*>& children) { (void)children; }
    virtual void ResetPosition(const std::vector<Engine::GameObject*>& children);

private:
    bool mReposition = false;
    Engine::UIPanel* mPanel = nullptr;
    bool mInitDone = false;
};

} // namespace Vek::Module::Widgets
