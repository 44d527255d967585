// The polygon solid writer (format and contract in polygon_solid.h).

#include "section/polygon_solid.h"

#include <cmath>
#include <cstring>

#include "base/stream_print.h"
#include "section/line_model_regions.h"
#include "section/polygon_set.h"

namespace {

struct Frame {
    const double* start;
    const double* end;
    const double* ax;
    const double* ay;
    const double* az;
};

// A zero that comes out negative is written as "0.00000": a normal's
// component may be -0.0 or round to it, and the viewer's files never held
// "-0.00000".
double Clean(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.5f", v);
    return std::strcmp(text, "-0.00000") == 0 ? 0.0 : v;
}

void Space_Point(const Frame& f, const double* E, double y, double z, double p[3]) {
    for (int i = 0; i < 3; ++i) p[i] = E[i] + 0.01 * (y * f.ay[i] + z * f.az[i]);
}

void Write_Corner(FILE* out, int code, const double p[3], const double n[3]) {
    Stream_Printf(out, " %d %.5f %.5f %.5f %.5f %.5f %.5f\n", code, Clean(p[0]), Clean(p[1]), Clean(p[2]), Clean(n[0]),
                  Clean(n[1]), Clean(n[2]));
}

// The right normal of the edge P -> Q, (0, 0) for a zero-length edge.
void Edge_Normal(double py, double pz, double qy, double qz, double* ny, double* nz) {
    const double len = std::hypot(qy - py, qz - pz);
    *ny = len > 0.0 ? (qz - pz) / len : 0.0;
    *nz = len > 0.0 ? (py - qy) / len : 0.0;
}

struct Point2 {
    double y, z;
};

Point2 Corner(int i, int j, int k) {
    Point2 p{0.0, 0.0};
    const int E = PolySet_Polygon_Size(i, j);
    if (k == E) k = 0;
    PolySet_Get_Point(i, j, k, &p.y, &p.z, nullptr);
    return p;
}

void Write_Side_Faces(FILE* out, const Frame& f, int id, int i) {
    const double zero[3] = {0.0, 0.0, 0.0};
    for (int j = 0; j <= PolySet_Hole_Count(i); ++j) {
        const int E = PolySet_Polygon_Size(i, j);
        for (int k = 0; k < E; ++k) {
            const Point2 P = Corner(i, j, k), Q = Corner(i, j, k + 1);
            double ny, nz;
            Edge_Normal(P.y, P.z, Q.y, Q.z, &ny, &nz);
            Stream_Printf(out, "4 %d 1\n", id);
            double n[3];
            for (int c = 0; c < 3; ++c) n[c] = 0.01 * (ny * f.ay[c] + nz * f.az[c]);
            Stream_Printf(out, "%.5f %.5f %.5f\n", Clean(n[0]), Clean(n[1]), Clean(n[2]));
            double p[3];
            Space_Point(f, f.start, P.y, P.z, p), Write_Corner(out, 0, p, zero);
            Space_Point(f, f.start, Q.y, Q.z, p), Write_Corner(out, 0, p, zero);
            Space_Point(f, f.end, Q.y, Q.z, p), Write_Corner(out, 0, p, zero);
            Space_Point(f, f.end, P.y, P.z, p), Write_Corner(out, 0, p, zero);
        }
    }
}

void Write_End_Face(FILE* out, const Frame& f, int id, int i, bool at_end) {
    const double zero[3] = {0.0, 0.0, 0.0};
    const int holes = PolySet_Hole_Count(i);
    int N = 0;
    for (int j = 0; j <= holes; ++j) N += PolySet_Polygon_Size(i, j);
    if (holes > 0) N += 2 * holes + 1;
    const double* E = at_end ? f.end : f.start;
    const double sign = at_end ? 1.0 : -1.0;
    Stream_Printf(out, "%d %d 0\n", N, id);
    Stream_Printf(out, "%.5f %.5f %.5f\n", Clean(sign * 0.01 * f.ax[0]), Clean(sign * 0.01 * f.ax[1]),
                  Clean(sign * 0.01 * f.ax[2]));
    const Point2 outer_first = Corner(i, 0, 0);
    for (int j = 0; j <= holes; ++j) {
        const int En = PolySet_Polygon_Size(i, j);
        for (int k = 0; k < En; ++k) {
            const Point2 P = Corner(i, j, k), Q = Corner(i, j, k + 1);
            double ny, nz;
            Edge_Normal(P.y, P.z, Q.y, Q.z, &ny, &nz);
            const double g = 1.0 / std::sqrt(1.0 + ny * ny + nz * nz);
            double p[3], n[3];
            Space_Point(f, E, P.y, P.z, p);
            for (int c = 0; c < 3; ++c) n[c] = 0.01 * (sign * g * f.ax[c] + g * ny * f.ay[c] + g * nz * f.az[c]);
            Write_Corner(out, (j > 0 && k == 0) ? 999 : 1, p, n);
        }
        if (holes > 0) {
            const Point2 first = Corner(i, j, 0);
            double p[3];
            Space_Point(f, E, first.y, first.z, p);
            Write_Corner(out, 0, p, zero);
            if (j > 0) {
                Space_Point(f, E, outer_first.y, outer_first.z, p);
                Write_Corner(out, 999, p, zero);
            }
        }
    }
}

}  // namespace

void Write_Polygon_Solid(const SectionLineModel* model, FILE* out, int id, int arc_mode, const double start[3],
                         const double end[3], const double axes[9]) {
    if (model != nullptr) {
        PolySet_Free();
        if (Collect_Line_Outline_Lists(model, arc_mode) == 0) {
            PolySet_Free();
            return;
        }
        Join_Line_Outline_Lists(model, arc_mode);
    }
    const int regions = PolySet_Region_Count();
    if (out != nullptr && start != nullptr && end != nullptr && axes != nullptr && regions > 0) {
        const Frame f{start, end, axes, axes + 3, axes + 6};
        for (int i = 0; i < regions; ++i) {
            if (PolySet_Hole_Count(i) >= 0) Write_Side_Faces(out, f, id, i);
        }
        for (int i = 0; i < regions; ++i) {
            if (PolySet_Hole_Count(i) >= 0) Write_End_Face(out, f, id, i, false);
        }
        for (int i = 0; i < regions; ++i) {
            if (PolySet_Hole_Count(i) >= 0) Write_End_Face(out, f, id, i, true);
        }
    }
    PolySet_Free();
}
