// Geometry of imported sections (contracts in imported_section_geometry.h).

#include "section/imported_section_geometry.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "base/checked_scan.h"
#include "section/imported_section.h"
#include "section/imported_section_text.h"
#include "section/polygon_set.h"
#include "section/polygon_solid.h"
#include "section/section_line_model.h"

namespace {

constexpr int kMaxRecords = 10000;

struct Node {
    int id;
    double y, z;
};

struct Line {
    int id, a, b;
    double ta, tb, sag, f[4], cut1, cut2;
};

void Centroid(const ImportedSection* entry, double* ey, double* ez) {
    *ey = *ez = 0.0;
    Get_Imported_Section_Value(entry, ".EY_", ey);
    Get_Imported_Section_Value(entry, ".EZ_", ez);
}

int Node_Index(const std::vector<Node>& nodes, int id) {
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].id == id) return static_cast<int>(i);
    }
    return -1;
}

// The polygons of the NEWPOLYS blocks: per polygon its kind (0 outer, 1 hole)
// and points; false when there is no such block.
struct Polygon {
    int kind;
    std::vector<double> y, z, w;
};

bool Read_Polygons(const ImportedSection* entry, std::vector<Polygon>* polygons) {
    if (!Find_Imported_Section_Keyword(entry, "NEWPOLYS", nullptr)) return false;
    for (const char* line; (line = Next_Imported_Line()) != nullptr;) {
        int kind = 0, count = 0;
        if (Scan_Text(line, "%d%d", &kind, &count) < 1 || kind < 0) break;
        if (count < 0 || count > kMaxRecords) break;
        Polygon p{kind, {}, {}, {}};
        for (int i = 0; i < count; ++i) {
            const char* point = Next_Imported_Line();
            int id;
            double y, z, w = 0.0;
            if (point == nullptr || Scan_Text(point, "%d%lf%lf%lf", &id, &y, &z, &w) < 3) break;
            p.y.push_back(y), p.z.push_back(z), p.w.push_back(w);
        }
        polygons->push_back(p);
    }
    return true;
}

}  // namespace

SectionLineModel* Parse_Imported_Newlines(const ImportedSection* entry) {
    int node_count = 0;
    if (!Find_Imported_Section_Keyword(entry, "NODES", &node_count)) return nullptr;
    if (node_count < 0 || node_count > kMaxRecords) return nullptr;
    std::vector<Node> nodes;
    for (int i = 0; i < node_count; ++i) {
        const char* line = Next_Imported_Line();
        Node n{};
        if (line == nullptr || Scan_Text(line, "%d%lf%lf", &n.id, &n.y, &n.z) != 3) break;
        nodes.push_back(n);
    }
    if (!Find_Imported_Section_Keyword(entry, "NEWLINES", nullptr)) return nullptr;
    std::vector<Line> lines;
    for (const char* line; (line = Next_Imported_Line()) != nullptr && lines.size() < kMaxRecords;) {
        Line l{};
        int kind = 0;
        int got = Scan_Text(line, "%d%d%d%*d%*d%lf%lf%lf%d%lf%lf%lf%lf%*d%lf%lf", &l.id, &l.a, &l.b, &l.ta, &l.tb,
                              &l.sag, &kind, &l.f[0], &l.f[1], &l.f[2], &l.f[3], &l.cut1, &l.cut2);
        if (got < 1 || l.id < 0) break;
        if (got < 13) break;
        if (kind == 0) lines.push_back(l);
    }
    double ey, ez;
    Centroid(entry, &ey, &ez);
    SectionLineModel* model = Create_Section_Line_Model(static_cast<int>(nodes.size()), static_cast<int>(lines.size()));
    if (model == nullptr) return nullptr;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        Set_Line_Model_Node(model, static_cast<int>(i), nodes[i].y - ey, nodes[i].z - ez);
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& l = lines[i];
        int a = Node_Index(nodes, l.a), b = Node_Index(nodes, l.b);
        if (a < 0 || b < 0) {
            Free_Section_Line_Model(model);
            return nullptr;
        }
        Set_Line_Model_Line(model, static_cast<int>(i), a, b, l.sag, l.ta, l.tb, l.cut1, l.cut2, l.f[0], l.f[2], l.f[1],
                            l.f[3]);
    }
    return model;
}

int Write_Imported_Section_Solid(FILE* out, const ImportedSection* entry, int id, int arc_mode, const double start[3],
                                 const double end[3], const double axes[9]) {
    if (entry == nullptr) return 0;
    if (entry->kind == 1) {
        SectionLineModel* model = Parse_Imported_Newlines(entry);
        if (model == nullptr) return 0;
        Write_Polygon_Solid(model, out, id, arc_mode, start, end, axes);
        Free_Section_Line_Model(model);
        return 1;
    }
    PolySet_Free();
    std::vector<Polygon> polygons;
    if (Read_Polygons(entry, &polygons)) {
        double ey, ez;
        Centroid(entry, &ey, &ez);
        PolySet_Begin(static_cast<int>(polygons.size()), 0);
        for (const Polygon& p : polygons) {
            PolySet_Next();
            for (std::size_t i = 0; i < p.y.size(); ++i) PolySet_Add_Point(p.y[i] - ey, p.z[i] - ez, p.w[i]);
            PolySet_Close(p.kind == 0 ? 1 : -1);
        }
        PolySet_Finish();
    }
    Write_Polygon_Solid(nullptr, out, id, arc_mode, start, end, axes);
    return 1;
}

void Draw_Imported_Section_Picture(const PictureCanvas* canvas, const ImportedSection* entry, int x1, int y1, int x2,
                                   int y2, int margin, int kinds) {
    if (canvas == nullptr) return;
    if (canvas->fill_rectangle) canvas->fill_rectangle(x1, y1, x2, y2, 255, 251, 240, canvas->data);
    if (entry == nullptr || entry->text == nullptr || canvas->polygon == nullptr) return;
    if (kinds != 3 && kinds != entry->kind) return;
    int n = 0;
    if (!Find_Imported_Section_Keyword(entry, "PICTURE", &n) || n < 0 || n > kMaxRecords) return;
    double width = std::fabs(static_cast<double>(x2 - x1)), height = std::fabs(static_cast<double>(y2 - y1));
    double scale = std::fmin(width, height) - 2.0 * margin;
    double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
    auto px = [&](double v) { return static_cast<int>(std::lround(cx + v * scale)); };
    auto py = [&](double v) { return static_cast<int>(std::lround(cy + v * scale)); };
    if (entry->kind == 1) {
        for (int i = 0; i < n; ++i) {
            const char* line = Next_Imported_Line();
            double a, b, c, d, t;
            if (line == nullptr || Scan_Text(line, "%lf%lf%lf%lf%lf", &a, &b, &c, &d, &t) != 5) return;
            double dy = c - a, dz = d - b, L = std::sqrt(dy * dy + dz * dz);
            double oy = L > 0.0 ? -dz / L * t / 2.0 : 0.0, oz = L > 0.0 ? dy / L * t / 2.0 : 0.0;
            const int xs[4] = {px(a + oy), px(c + oy), px(c - oy), px(a - oy)};
            const int ys[4] = {py(b + oz), py(d + oz), py(d - oz), py(b - oz)};
            canvas->polygon(4, xs, ys, 128, 192, 192, 64, 96, 128, canvas->data);
        }
    } else if (entry->kind == 2) {
        for (int p = 0; p <= n; ++p) {
            const char* line = Next_Imported_Line();
            int count = 0;
            if (line == nullptr || Scan_Text(line, "%d", &count) != 1 || count < 0 || count > kMaxRecords) return;
            std::vector<int> xs, ys;
            for (int i = 0; i < count; ++i) {
                const char* point = Next_Imported_Line();
                double y, z;
                if (point == nullptr || Scan_Text(point, "%lf%lf", &y, &z) != 2) return;
                xs.push_back(px(y)), ys.push_back(py(z));
            }
            if (p == 0) canvas->polygon(count, xs.data(), ys.data(), 200, 200, 170, 0, 0, 0, canvas->data);
            else canvas->polygon(count, xs.data(), ys.data(), 255, 251, 240, 0, 0, 0, canvas->data);
        }
    }
}
