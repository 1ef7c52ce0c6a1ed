#pragma once
// Moves an object along path points in world space at a fixed speed with linear easing,
// optionally turning it along the path about the vertical axis, and at the end sends a
// named message to a target object (its components take it through RegisterMessage).
// The object first moves to the path's first point. Beginning a new path on an object
// replaces its running one without completing it.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Vector.h"

#include <string>
#include <vector>

namespace Vek::Engine {

class GameObject;

class PathTween : public CloneableComponent<PathTween> {
public:
    static PathTween* Begin(GameObject* object, std::vector<Vector3> points, float unitsPerSecond,
                            bool orientToPath, GameObject* target, std::string onComplete);
    // Stops the object's running path, if any, without the completion.
    static void StopOn(GameObject* object);

    bool isRunning() const { return next_ < points_.size(); }
    const std::vector<Vector3>& points() const { return points_; }

protected:
    void Update() override;

private:
    void Finish();

    std::vector<Vector3> points_;
    std::size_t next_ = 0;
    float speed_ = 1.f;
    bool orient_ = false;
    Ref<GameObject> target_;
    std::string onComplete_;
};

// Turns an object about the vertical axis through `pivot` by `degrees` (its position
// and its y angle), the way a camera orbits a scene.
void RotateAroundVertical(GameObject* object, Vector3 pivot, float degrees);

} // namespace Vek::Engine
