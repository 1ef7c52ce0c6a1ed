#pragma once
// A demo scene's mesh: a fan of triangles around the first of its vertices, made when the
// scene starts and shown by the object's mesh filter.

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"

#include <vector>

namespace Vek::Module::DevTools {

class MeshControll final : public Engine::CloneableComponent<MeshControll> {
public:
    static constexpr const char* kMeshName = "hjj";

    std::vector<Engine::Vector3> tempqq;
    std::string_view TypeName() const override { return "MeshControll"; }

    // Triangles (0, k, k + 1) for k = 1 to n - 2; none below three vertices.
    static std::vector<int> FanTriangles(std::size_t vertexCount);

protected:
    void Start() override;
};

} // namespace Vek::Module::DevTools
