#pragma once
// Renderers of scene objects outside the widget tree (effects, meshes, lines): their
// materials and their sorting order, which decides what draws in front in a layer.

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"
#include "engine/ui/Color.h"

#include <memory>
#include <string>
#include <vector>

namespace Vek::Engine {

class Material;

class Renderer : public CloneableComponent<Renderer> {
public:
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    bool enabledRendering = true;
    std::vector<std::shared_ptr<Material>> materials;

    // The first material, or null.
    std::shared_ptr<Material> material() const { return materials.empty() ? nullptr : materials.front(); }
    // Replaces the first material (adds one when there is none).
    void material(std::shared_ptr<Material> value);
};

// A renderer that draws a polyline through its points, given in world space or, with
// `useWorldSpace` off, in its object's own space (the line moves, turns and stretches
// with the object).
class LineRenderer : public CloneableComponent<LineRenderer, Renderer> {
public:
    std::vector<Vector3> positions;
    Color color = Color::White();
    float width = 0.1f; // world units
    bool useWorldSpace = true;
    int positionCount() const { return static_cast<int>(positions.size()); }
    void positionCount(int count) { positions.resize(static_cast<std::size_t>(count < 0 ? 0 : count)); }
    // Grows the point list when `index` lies past its end.
    void SetPosition(int index, Vector3 position);
    // Point `index` in world space, where it is drawn.
    Vector3 WorldPosition(std::size_t index) const;
};

} // namespace Vek::Engine
