/*
 * Holds the renderer code that changes the first material and reads or sets line points.
 */
#include "engine/ui/Renderer.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Material.h"

namespace Vek::Engine {

void Renderer::material(std::shared_ptr<Material> value) {
    if (materials.empty())
        materials.push_back(std::move(value));
    else
        materials.front() = std::move(value);
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0) return;
    // Points between the old end and the index are value-initialised until set.
    if (index >= positionCount()) positionCount(index + 1);
    positions[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::WorldPosition(std::size_t index) const {
    // An index past the end throws std::out_of_range rather than growing the list.
    const Vector3 point = positions.at(index);
    return useWorldSpace ? point : GetGameObject()->TransformPoint(point);
}

} // namespace Vek::Engine
