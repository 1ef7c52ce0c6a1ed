/*
 * Rebuilds smooth vertex normals by adding each triangle's face normal to its three corners, then
 * scaling each sum to unit length.
 */
#include "engine/ui/Mesh.h"

#include <cmath>
#include <cstddef>

namespace Vek::Engine {
namespace {

Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Vector3 Unit(Vector3 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // A zero sum, as at a vertex no triangle uses, stays zero instead of dividing by zero.
    return length > 0.f ? v * (1.f / length) : Vector3::Zero();
}

} // namespace

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3::Zero());
    const auto count = static_cast<int>(vertices.size());
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        // Left unscaled: its length is twice the triangle's area, so larger faces weigh more.
        const Vector3 face = Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        for (int corner : {a, b, c}) normals[corner] = normals[corner] + face;
    }
    for (Vector3& normal : normals) normal = Unit(normal);
}

} // namespace Vek::Engine
