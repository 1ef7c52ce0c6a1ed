#pragma once
// A scene camera: orthographic or perspective projection with its size, field of view
// and clip distances, and the conversions between screen pixels (origin top left) and
// world points that per-frame camera code needs. It looks along its object's local +z.

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"
#include "engine/ui/Physics.h"

#include <vector>

namespace Vek::Engine {

class Camera : public CloneableComponent<Camera> {
public:
    bool orthographic = false;
    float orthographicSize = 5.f; // half the view's height in world units
    float fieldOfView = 60.f;     // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;

    // The first active and enabled camera, or null.
    static Camera* main();
    // Every active and enabled camera.
    static const std::vector<Camera*>& all();

    // Unit axes of the camera in world space.
    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;
    // Width over height of the screen.
    float aspect() const;

    // Depth of a world point along the camera's forward axis.
    float DepthOf(Vector3 world) const;
    // The world point under screen pixel (x, y) at depth z in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // x, y in screen pixels and z the depth.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // The ray from the near plane through screen pixel (x, y), away from the camera.
    Ray ScreenPointToRay(Vector2 screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Half extents of the view at depth z, in world units.
    Vector2 HalfExtentsAt(float z) const;
};

} // namespace Vek::Engine
