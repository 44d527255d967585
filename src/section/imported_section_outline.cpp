// Outline queries of imported sections (contracts in imported_section_outline.h).

#include "section/imported_section_outline.h"

#include <cmath>
#include <vector>

#include "base/checked_scan.h"
#include "section/imported_section_text.h"

namespace {

constexpr int kMaxPolygons = 100;

using Node = ImportedNode;
using Line = ImportedLine;

struct LineCache {
    const ImportedSection* section = nullptr;
    std::vector<Node> nodes;
    std::vector<Line> lines;
};

struct PolygonPoint {
    double y, z, arc;
};

struct PolygonCache {
    const ImportedSection* section = nullptr;
    std::vector<std::vector<PolygonPoint>> polygons;
};

LineCache line_cache;
PolygonCache polygon_cache;

void Centroid(const ImportedSection* s, double* ey, double* ez) {
    *ey = *ez = 0.0;
    Get_Imported_Section_Value(s, ".EY_", ey);
    Get_Imported_Section_Value(s, ".EZ_", ez);
}

bool Read_Lines(const ImportedSection* s, LineCache* c) {
    if (!Read_Imported_Nodes_And_Lines(s, &c->nodes, &c->lines)) return false;
    double ey, ez;
    Centroid(s, &ey, &ez);
    for (Node& node : c->nodes) node.y -= ey, node.z -= ez;
    return true;
}

// The plate of line i: start a, direction (dy, dz), length L, offset e.
struct Plate {
    double ay, az, by, bz, dy, dz, L, ey, ez;
};

bool Plate_Of(const ImportedSection* s, int i, Plate* p) {
    if (s == nullptr || s != line_cache.section || i < 0 || i >= static_cast<int>(line_cache.lines.size())) {
        return false;
    }
    const Line& l = line_cache.lines[static_cast<std::size_t>(i)];
    const Node& a = line_cache.nodes[static_cast<std::size_t>(l.a)];
    const Node& b = line_cache.nodes[static_cast<std::size_t>(l.b)];
    p->ay = a.y, p->az = a.z, p->by = b.y, p->bz = b.z;
    p->dy = b.y - a.y, p->dz = b.z - a.z;
    p->L = std::sqrt(p->dy * p->dy + p->dz * p->dz);
    if (!(p->L > 0.0)) return false;
    const double h = l.t / 2.0;
    p->ey = p->dz * h / p->L, p->ez = -p->dy * h / p->L;
    return true;
}

// Appends the points of the arc over the edge P -> Q (P's arc value p, the
// sagitta over the chord as a fraction of it) after P.
void Arc_Points(const PolygonPoint& P, const PolygonPoint& Q, std::vector<PolygonPoint>* out) {
    const double c = std::hypot(Q.y - P.y, Q.z - P.z);
    if (c == 0.0) return;
    double s = P.arc * c;
    if (std::fabs(s) < 1e-05 * c) s = 1e-05 * c;
    const double My = (P.y + Q.y) / 2.0, Mz = (P.z + Q.z) / 2.0;
    const double ny = (Q.z - P.z) / c, nz = (P.y - Q.y) / c;
    const double D = s / 2.0 - c * c / (8.0 * s);
    const double Cy = My - D * ny, Cz = Mz - D * nz;
    const double vy = P.y - Cy, vz = P.z - Cz;
    const double theta = s > 0.0 ? 2.0 * std::atan2(c, -2.0 * D) : 2.0 * std::atan2(c, 2.0 * D);
    if (!std::isfinite(theta) || !std::isfinite(vy) || !std::isfinite(vz)) return;  // not a number read
    int k = static_cast<int>(5.0 * theta);
    if (k < 3) k = 3;
    double alpha = theta / (k + 1);
    if (s > 0.0) alpha = -alpha;
    for (int j = 1; j <= k; ++j) {
        const double cj = std::cos(j * alpha), sj = std::sin(j * alpha);
        out->push_back({Cy + (cj * vy - sj * vz), Cz + (cj * vz + sj * vy), 0.0});
    }
}

bool Read_Polygons(const ImportedSection* s, PolygonCache* c) {
    double ey, ez;
    Centroid(s, &ey, &ez);
    int n;
    if (!Imported_Block_Count(s, "POLYS", &n)) return false;
    if (n > kMaxPolygons - 1) n = kMaxPolygons - 1;
    for (int i = 0; i <= n; ++i) {
        const char* text = Next_Imported_Line();
        int count;
        if (text == nullptr || Scan_Text(text, "%d", &count) != 1 || count < 0) return false;
        std::vector<PolygonPoint> read;
        for (int j = 0; j < count; ++j) {
            const char* line = Next_Imported_Line();
            int number;
            PolygonPoint p{};
            if (line == nullptr || Scan_Text(line, "%d%lf%lf%lf", &number, &p.y, &p.z, &p.arc) != 4) return false;
            p.y -= ey, p.z -= ez;
            read.push_back(p);
        }
        std::vector<PolygonPoint> points;
        for (std::size_t j = 0; j < read.size(); ++j) {
            points.push_back(read[j]);
            if (read[j].arc != 0.0) Arc_Points(read[j], read[(j + 1) % read.size()], &points);
        }
        c->polygons.push_back(points);
    }
    return true;
}

const std::vector<PolygonPoint>* Polygon_Of(const ImportedSection* s, int i, int j) {
    if (s == nullptr || s != polygon_cache.section || i < 0 || j < 0) return nullptr;
    if (i >= static_cast<int>(polygon_cache.polygons.size())) return nullptr;
    const std::vector<PolygonPoint>& p = polygon_cache.polygons[static_cast<std::size_t>(i)];
    if (j > static_cast<int>(p.size()) || p.empty()) return nullptr;
    return &p;
}

void Set3(double v[3], double x, double y, double z) {
    if (v) v[0] = x, v[1] = y, v[2] = z;
}

}  // namespace

int Load_Imported_Line_Geometry(const ImportedSection* section) {
    if (section == nullptr) return 0;
    if (section == line_cache.section) return static_cast<int>(line_cache.lines.size());
    line_cache = LineCache{};
    LineCache c;
    if (!Read_Lines(section, &c)) return 0;
    c.section = section;
    line_cache = c;
    return static_cast<int>(line_cache.lines.size());
}

int Imported_Line_Corner_Count(const ImportedSection* section, int i) {
    if (section == nullptr || section != line_cache.section) return 0;
    return (i >= 0 && i < static_cast<int>(line_cache.lines.size())) ? 4 : 0;
}

int Imported_Line_Face_Normal(const ImportedSection* section, int i, int k, int, double normal[3]) {
    Plate p;
    if (k < 0 || k > 4 || !Plate_Of(section, i, &p)) return 0;
    const double dy = p.dy / p.L, dz = p.dz / p.L;
    switch (k % 4) {
        case 0: Set3(normal, 0, dz, -dy); break;
        case 1: Set3(normal, 0, dy, dz); break;
        case 2: Set3(normal, 0, -dz, dy); break;
        default: Set3(normal, 0, -dy, -dz); break;
    }
    return 1;
}

int Imported_Line_Corner(const ImportedSection* section, int i, int k, int, int* kind, double position[3],
                         double normal[3]) {
    Plate p;
    if (k < 0 || k > 4 || !Plate_Of(section, i, &p)) return 0;
    const double r = 0.7071067811865475 / p.L, dy = p.dy, dz = p.dz;
    switch (k % 4) {
        case 0:
            Set3(position, 0, p.ay + p.ey, p.az + p.ez);
            Set3(normal, 0, (dz - dy) * r, -(dy + dz) * r);
            break;
        case 1:
            Set3(position, 0, p.by + p.ey, p.bz + p.ez);
            Set3(normal, 0, (dy + dz) * r, (dz - dy) * r);
            break;
        case 2:
            Set3(position, 0, p.by - p.ey, p.bz - p.ez);
            Set3(normal, 0, (dy - dz) * r, (dy + dz) * r);
            break;
        default:
            Set3(position, 0, p.ay - p.ey, p.az - p.ez);
            Set3(normal, 0, -(dy + dz) * r, (dy - dz) * r);
            break;
    }
    if (kind) *kind = 1;
    return 1;
}

int Load_Imported_Polygons(const ImportedSection* section) {
    if (section == nullptr) return 0;
    if (section == polygon_cache.section) return static_cast<int>(polygon_cache.polygons.size());
    polygon_cache = PolygonCache{};
    PolygonCache c;
    if (!Read_Polygons(section, &c)) return 0;
    c.section = section;
    polygon_cache = c;
    return static_cast<int>(polygon_cache.polygons.size());
}

int Imported_Polygon_Point_Count(const ImportedSection* section, int i) {
    if (section == nullptr || section != polygon_cache.section || i < 0) return 0;
    if (i >= static_cast<int>(polygon_cache.polygons.size())) return 0;
    return static_cast<int>(polygon_cache.polygons[static_cast<std::size_t>(i)].size());
}

int Imported_Polygon_Edge_Normal(const ImportedSection* section, int i, int j, int, double normal[3]) {
    const std::vector<PolygonPoint>* p = Polygon_Of(section, i, j);
    if (p == nullptr) return 0;
    const std::size_t n = p->size(), a = static_cast<std::size_t>(j) % n;
    const PolygonPoint &P = (*p)[a], &Q = (*p)[(a + 1) % n];
    const double dy = Q.y - P.y, dz = Q.z - P.z, len = std::hypot(dy, dz);
    if (len == 0.0) return 0;
    Set3(normal, 0, dz / len, -dy / len);
    return 1;
}

int Imported_Polygon_Corner(const ImportedSection* section, int i, int j, int, int* kind, double position[3],
                            double normal[3]) {
    const std::vector<PolygonPoint>* p = Polygon_Of(section, i, j);
    if (p == nullptr) return 0;
    const std::size_t n = p->size();
    std::size_t at = static_cast<std::size_t>(j);
    if (at == n) at = 0;
    const PolygonPoint& C = (*p)[at];
    const PolygonPoint& A = (*p)[at == 0 ? n - 1 : at - 1];
    const PolygonPoint& B = (*p)[(at + 1) % n];
    Set3(position, 0, C.y, C.z);
    if (normal) normal[0] = 0.0;
    const double l1 = std::hypot(C.y - A.y, C.z - A.z), l2 = std::hypot(C.y - B.y, C.z - B.z);
    if (l1 == 0.0 || l2 == 0.0) {
        if (kind) *kind = 0;
        return 1;
    }
    const double u1y = (C.y - A.y) / l1, u1z = (C.z - A.z) / l1;
    const double u2y = (C.y - B.y) / l2, u2z = (C.z - B.z) / l2;
    const double by = u1y + u2y, bz = u1z + u2z;
    const double cross = (u1y - u2y) * bz - (u1z - u2z) * by;
    const double b2 = by * by + bz * bz;
    int k = 0;
    double ny = by, nz = bz;
    if (b2 > 0.04000000000000001) {
        const double len = std::sqrt(b2);
        k = cross <= 0.0 ? 1 : -1;
        ny = k * by / len, nz = k * bz / len;
    }
    if (normal) normal[1] = ny, normal[2] = nz;
    if (kind) *kind = k;
    return 1;
}

void Release_Imported_Outline_Caches() {
    line_cache = LineCache{};
    polygon_cache = PolygonCache{};
}

void Forget_Imported_Outline_Entry(const ImportedSection* section) {
    if (section == nullptr) return;
    if (line_cache.section == section) line_cache = LineCache{};
    if (polygon_cache.section == section) polygon_cache = PolygonCache{};
}
