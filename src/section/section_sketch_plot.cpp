// Printed sketches of sections (contracts in section_sketch_plot.h).
//
// A filled shape is always written as: fill group (61, colour, 59, colour
// index, 60), the polygon (18 with its points), outline group (61, colour,
// 60), then the outline edges as line commands.

#include "section/section_sketch_plot.h"

#include <cmath>
#include <vector>

#include "base/stream_print.h"
#include "section/polygon_set.h"
#include "section/profil_data.h"
#include "section/section_line_model.h"

namespace {

struct Settings {
    int fill[3] = {79, 133, 162};
    int line[3] = {0, 0, 0};
    int width = 2;
    int colour_index = 0;
};

Settings settings;

struct Placement {
    double s, y_max, z_max, x1, y1;
    double X(double y) const { return (y_max - y) * s + x1; }
    double Y(double z) const { return (z_max - z) * s + y1; }
};

bool Place(double y_min, double y_max, double z_min, double z_max, double x1, double y1, double x2, double y2,
           Placement* p) {
    const double W = y_max - y_min, H = z_max - z_min;
    if (!(W > 0.0) || !(H > 0.0)) return false;
    *p = {std::fmin((x2 - x1) / W, (y2 - y1) / H), y_max, z_max, x1, y1};
    return true;
}

void Line_Command(FILE* f, double xa, double ya, double xb, double yb) {
    Stream_Printf(f, "1 %f %f", xa, ya);
    Stream_Printf(f, " %f %f\n", xb, yb);
}

void Ring(FILE* f, const std::vector<double>& x, const std::vector<double>& y, const char* fill_group,
          const char* outline_group) {
    std::fputs(fill_group, f);
    Stream_Printf(f, " 18 %d\n", static_cast<int>(x.size()));
    for (std::size_t k = 0; k < x.size(); ++k) Stream_Printf(f, " %f %f\n", x[k], y[k]);
    std::fputs(outline_group, f);
    for (std::size_t k = 0; k < x.size(); ++k) {
        const std::size_t n = (k + 1) % x.size();
        Line_Command(f, x[k], y[k], x[n], y[n]);
    }
}

void Draw_Line_Model(FILE* f, SectionLineModel* m, double x1, double y1, double x2, double y2) {
    Eval_Section_Line_Model(m);
    Placement p;
    if (!Place(m->y_min, m->y_max, m->z_min, m->z_max, x1, y1, x2, y2, &p)) return;
    Stream_Printf(f, "  4 %d\n", settings.width);
    Stream_Printf(f, " 20 %d\n", settings.colour_index);
    for (int i = 0; i < m->line_count; ++i) {
        const LineModelLine* l = m->lines[i];
        const int n = l->outline_count;
        if (n < 2) continue;
        Stream_Printf(f, " 61\n 50 %d %d %d\n 59\n 20 %d\n 60\n", settings.fill[0], settings.fill[1], settings.fill[2],
                      settings.colour_index);
        Stream_Printf(f, " 18 %d\n", n);
        for (int k = 0; k < n; ++k) Stream_Printf(f, " %f %f\n", p.X(l->outline_y[k]), p.Y(l->outline_z[k]));
        Stream_Printf(f, " 61\n 50 %d %d %d\n 60\n", settings.line[0], settings.line[1], settings.line[2]);
        // Edges through a node point shared with other lines close the strip
        // inside the joint: they are not traced.
        auto at_shared_node = [&](int k) {
            for (int node : {l->start_node, l->end_node}) {
                const LineModelNode* N = m->nodes[node];
                if (N->use_count > 1 && l->outline_y[k] == N->y && l->outline_z[k] == N->z) return true;
            }
            return false;
        };
        for (int k = 0; k < n; ++k) {
            const int next = (k + 1) % n;
            if (at_shared_node(k) || at_shared_node(next)) continue;
            Line_Command(f, p.X(l->outline_y[k]), p.Y(l->outline_z[k]), p.X(l->outline_y[next]),
                         p.Y(l->outline_z[next]));
        }
    }
}

}  // namespace

void Set_Sketch_Plot_Colours(int fill_r, int fill_g, int fill_b, int line_r, int line_g, int line_b, int line_width,
                             int colour_index) {
    settings.fill[0] = fill_r, settings.fill[1] = fill_g, settings.fill[2] = fill_b;
    settings.line[0] = line_r, settings.line[1] = line_g, settings.line[2] = line_b;
    settings.width = line_width;
    settings.colour_index = colour_index;
}

void Reset_Sketch_Plot_Colours() { settings = Settings{}; }

void Plot_Line_Model_Sketch(FILE* stream, SectionLineModel* model, double x1, double y1, double x2, double y2) {
    if (stream == nullptr || model == nullptr) return;
    Draw_Line_Model(stream, model, x1, y1, x2, y2);
}

void Plot_Section_Sketch(FILE* stream, const char* name, double x1, double y1, double x2, double y2) {
    if (stream == nullptr || name == nullptr) return;
    const ProfilDataRecord* record = Find_ProfilData_Section(name);
    if (record == nullptr) return;
    if (SectionLineModel* m = Build_Section_Line_Model(record)) {
        Draw_Line_Model(stream, m, x1, y1, x2, y2);
        Free_Section_Line_Model(m);
    } else if (record->shape == 'O') {
        Plot_Bar_Sketch(stream, record, x1, y1, x2, y2);
    }
}

void Plot_Bar_Sketch(FILE* stream, const ProfilDataRecord* record, double x1, double y1, double x2, double y2) {
    if (stream == nullptr || record == nullptr) return;
    const double V0 = record->values[0], V1 = record->values[1];
    std::vector<double> x, y;
    if (record->shape == 'F') {
        if (!(V0 > 0.0) || !(V1 > 0.0)) return;
        const double s = std::fmin((x2 - x1) / V1, (y2 - y1) / V0);
        const double X[4] = {0, 0, V1, V1}, Y[4] = {0, V0, V0, 0};
        for (int i = 0; i < 4; ++i) x.push_back((V1 - X[i]) * s + x1), y.push_back((V0 - Y[i]) * s + y1);
    } else if (record->shape == 'O') {
        if (!(V0 > 0.0)) return;
        const double r = V0 / 2.0, s = std::fmin((x2 - x1) / V0, (y2 - y1) / V0);
        for (int i = 0; i < 60; ++i) {
            const double a = i * 0.10471975511965977;
            x.push_back((r - r * std::cos(a)) * s + x1), y.push_back((r - r * std::sin(a)) * s + y1);
        }
    } else {
        return;
    }
    Stream_Printf(stream, " 4 2\n");
    Ring(stream, x, y, " 61\n 50 79 133 162\n 59\n 20  0\n 60\n", " 61\n 50 0 0 0\n 60\n");
}

void Plot_PolySet_Sketch(FILE* stream, double x1, double y1, double x2, double y2) {
    if (stream == nullptr || PolySet_Region_Count() < 1) return;
    double e[4];
    PolySet_Extents(&e[0], &e[1], &e[2], &e[3]);
    Placement p;
    if (!Place(e[0], e[1], e[2], e[3], x1, y1, x2, y2, &p)) return;
    Stream_Printf(stream, " 4 2\n");
    for (int i = 0; i < PolySet_Region_Count(); ++i) {
        const int holes = PolySet_Hole_Count(i);
        if (holes < 0) continue;
        for (int j = 0; j <= holes; ++j) {
            std::vector<double> x, y;
            const int E = PolySet_Polygon_Size(i, j);
            for (int k = 0; k < E; ++k) {
                double py = 0, pz = 0;
                PolySet_Get_Point(i, j, k, &py, &pz, nullptr);
                x.push_back(p.X(py)), y.push_back(p.Y(pz));
            }
            Ring(stream, x, y,
                 j == 0 ? " 61\n 50 104 156 104\n 59\n 20 33\n 60\n" : " 61\n 50 255 255 255\n 59\n 20  0\n 60\n",
                 " 61\n 50 0 0 0\n 60\n");
        }
    }
}
