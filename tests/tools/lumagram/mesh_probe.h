// Helpers of the viewer's geometry tests: simple closed meshes built by
// hand, and whether a point lies inside a closed mesh (a ray from the point
// crosses its surface an odd number of times).

#ifndef GK_TESTS_TOOLS_LUMAGRAM_MESH_PROBE_H
#define GK_TESTS_TOOLS_LUMAGRAM_MESH_PROBE_H

#include <cmath>
#include <vector>

#include "scene_meshes.h"

namespace mesh_probe {

constexpr double kPi = 3.14159265358979323846;

// The box from (x, y, z) with the lengths (dx, dy, dz), facing outwards.
inline SceneMesh Box(double x, double y, double z, double dx, double dy, double dz) {
    SceneMesh m;
    for (int k = 0; k < 8; ++k) m.points.push_back({x + (k & 1 ? dx : 0), y + (k & 2 ? dy : 0), z + (k & 4 ? dz : 0)});
    m.polygons = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    return m;
}

// A regular n-gon prism of the radius about the axis parallel to z through
// (cx, cy), from z0 to z1.
inline SceneMesh Prism_Z(double cx, double cy, double radius, double z0, double z1, int n) {
    SceneMesh m;
    for (int k = 0; k < n; ++k) {
        const double t = 2 * kPi * k / n;
        m.points.push_back({cx + radius * std::cos(t), cy + radius * std::sin(t), z0});
    }
    for (int k = 0; k < n; ++k) {
        const double t = 2 * kPi * k / n;
        m.points.push_back({cx + radius * std::cos(t), cy + radius * std::sin(t), z1});
    }
    std::vector<int> bottom, top;
    for (int k = 0; k < n; ++k) {
        bottom.push_back(n - 1 - k);
        top.push_back(n + k);
        m.polygons.push_back({k, (k + 1) % n, n + (k + 1) % n, n + k});
    }
    m.polygons.push_back(bottom);
    m.polygons.push_back(top);
    return m;
}

// The area of a regular n-gon of the radius: n/2 · r² · sin(2π/n).
inline double Polygon_Area(double radius, int n) { return 0.5 * n * radius * radius * std::sin(2 * kPi / n); }

// True when the point lies inside the closed mesh. The ray's direction is
// skewed so that it meets no edge of the meshes the tests build.
inline bool Inside(const SceneMesh& mesh, Vector3 p) {
    const Vector3 d{0.5773031, 0.5781127, 0.5766203};
    int crossings = 0;
    for (const std::vector<int>& polygon : mesh.polygons) {
        for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
            const Vector3 a = mesh.points[polygon[0]], b = mesh.points[polygon[i]], c = mesh.points[polygon[i + 1]];
            // Möller–Trumbore.
            const Vector3 e1{b.x - a.x, b.y - a.y, b.z - a.z}, e2{c.x - a.x, c.y - a.y, c.z - a.z};
            const Vector3 h{d.y * e2.z - d.z * e2.y, d.z * e2.x - d.x * e2.z, d.x * e2.y - d.y * e2.x};
            const double det = e1.x * h.x + e1.y * h.y + e1.z * h.z;
            if (std::fabs(det) < 1e-14) continue;
            const Vector3 s{p.x - a.x, p.y - a.y, p.z - a.z};
            const double u = (s.x * h.x + s.y * h.y + s.z * h.z) / det;
            if (u < 0 || u > 1) continue;
            const Vector3 q{s.y * e1.z - s.z * e1.y, s.z * e1.x - s.x * e1.z, s.x * e1.y - s.y * e1.x};
            const double v = (d.x * q.x + d.y * q.y + d.z * q.z) / det;
            if (v < 0 || u + v > 1) continue;
            const double t = (e2.x * q.x + e2.y * q.y + e2.z * q.z) / det;
            if (t > 0) ++crossings;
        }
    }
    return crossings % 2 == 1;
}

}  // namespace mesh_probe

#endif
