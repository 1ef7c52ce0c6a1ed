#pragma once
// Triangle meshes of the 3-D scene: vertices, triangles as index triples and per-vertex
// normals, shown by the mesh filter of an object.

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"

#include <memory>
#include <string>
#include <vector>

namespace Vek::Engine {

struct Mesh {
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<int> triangles; // three vertex indices per triangle
    std::vector<Vector3> normals;

    // Each vertex's normal: the unit sum of the faces' normals around it. Triangles
    // naming a vertex that does not exist are skipped.
    void RecalculateNormals();
};

class MeshFilter : public CloneableComponent<MeshFilter> {
public:
    std::shared_ptr<Mesh> mesh;
    std::string_view TypeName() const override { return "MeshFilter"; }
};

} // namespace Vek::Engine
