/*
 * Turns a list of vertices into a triangle mesh once, at start, and hands it to the object's mesh
 * filter, adding one if there is none.
 */
#include "devtools/demo/MeshControll.h"

#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Mesh.h"

#include <memory>

namespace Vek::Module::DevTools {

std::vector<int> MeshControll::FanTriangles(std::size_t vertexCount) {
    std::vector<int> triangles;
    // Written as k + 1 < n because the count is unsigned: n - 1 would wrap for 0. Four vertices
    // give (0, 1, 2) and (0, 2, 3).
    for (std::size_t k = 1; k + 1 < vertexCount; ++k)
        triangles.insert(triangles.end(), {0, static_cast<int>(k), static_cast<int>(k + 1)});
    return triangles;
}

void MeshControll::Start() {
    // Only a warning: the mesh is still made and set, with no triangles.
    if (tempqq.size() < 3)
        Engine::EngineLog::Write(Engine::LogType::Warning,
                                 "MeshControll: a mesh needs three vertices at least");
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->name = kMeshName;
    mesh->vertices = tempqq;
    mesh->triangles = FanTriangles(tempqq.size());
    mesh->RecalculateNormals();
    Engine::MeshFilter* filter = GetGameObject()->GetComponent<Engine::MeshFilter>();
    if (!filter) filter = GetGameObject()->AddComponent<Engine::MeshFilter>();
    filter->mesh = std::move(mesh);
}

} // namespace Vek::Module::DevTools
