#pragma once
// Base of everything drawn: a rectangle of `width` × `height` around its pivot, with a
// depth inside its panel, a colour and alpha, optional anchors to other objects and
// the part of the rectangle that is drawn.

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"
#include "engine/ui/Color.h"
#include "engine/ui/UIDefs.h"

#include <array>
#include <memory>

namespace Vek::Engine {

class Material;
class UIPanel;

struct AnchorPoint {
    Ref<GameObject> target; // no target: not anchored
    float relative = 0.f;   // 0 the target's left/bottom edge, 1 its right/top edge
    int absolute = 0;       // units added
};

class UIWidget : public CloneableComponent<UIWidget> {
public:
    enum class Kind { Widget, Sprite, Texture, Label };
    virtual Kind kind() const { return Kind::Widget; }

    int depth() const { return depth_; }
    void depth(int value) { depth_ = value; }
    int width() const { return width_; }
    int height() const { return height_; }
    void width(int value);
    void height(int value);
    void SetDimensions(int w, int h);
    // Part of the widget's rectangle, as its size is: changing it moves the rectangle.
    Pivot pivot() const { return pivot_; }
    void pivot(Pivot value);
    Vector2 pivotOffset() const { return PivotOffset(pivot_); }

    Color color = Color::White();
    float alpha() const { return color.a; }
    void alpha(float value) { color.a = value; }
    // Own alpha times that of the nearest widget or panel above.
    float finalAlpha() const;

    AnchorPoint leftAnchor, rightAnchor, bottomAnchor, topAnchor;
    bool isAnchored() const;
    // Anchors all four edges to the target's edges (null clears every anchor).
    void SetAnchor(GameObject* target, int left = 0, int bottom = 0, int right = 0, int top = 0);
    // Places and sizes the widget from its anchors (runs each frame while anchored).
    void UpdateAnchors();

    // Part of the rectangle that is drawn: left, bottom, right, top as fractions.
    Vector4 drawRegion{0.f, 0.f, 1.f, 1.f};

    // Drawn with this material when set (copies share it); none: the plain look.
    std::shared_ptr<Material> material;

    // The panel that draws this widget.
    UIPanel* panel() const;
    // The render queue of the draw call that draws this widget (its panel's final
    // queue), or -1 while it draws nothing (inactive, disabled or outside a panel).
    int drawCallRenderQueue() const;
    // Corners in local space (bottom-left, top-left, top-right, bottom-right).
    std::array<Vector3, 4> localCorners() const;
    std::array<Vector3, 4> worldCorners() const;
    // The drawn part of the local rectangle.
    Rect drawingRect() const;

    void RemapReferences(const CloneMap& map) override;

protected:
    void Update() override;

    int depth_ = 0;
    int width_ = 100;
    int height_ = 100;
    Pivot pivot_ = Pivot::Center;
};

// Rectangle edges of an object in world space: its widget's corners, else its panel's
// view, else the object's position as a point.
std::array<Vector3, 4> WorldCornersOf(const GameObject& object);

} // namespace Vek::Engine
