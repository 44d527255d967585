// Parametric section line models (contracts in parametric_line_models.h).
// Each builder lists its nodes as (y, z) and its lines as node pairs with
// their thickness and arc height; Make_Model turns the lists into a model.

#include "section/parametric_line_models.h"

#include <initializer_list>

#include "section/section_line_model.h"

namespace {

struct P {
    double y, z;
};

struct L {
    int a, b;
    double t;
    double arc = 0.0;
};

SectionLineModel* Make_Model(std::initializer_list<P> nodes, std::initializer_list<L> lines) {
    SectionLineModel* m = Create_Section_Line_Model(static_cast<int>(nodes.size()), static_cast<int>(lines.size()));
    if (m == nullptr) return nullptr;
    int i = 0;
    for (const P& p : nodes) Set_Line_Model_Node(m, i++, p.y, p.z);
    i = 0;
    for (const L& l : lines) Set_Line_Model_Line(m, i++, l.a, l.b, l.arc, l.t, l.t, 0, 0, 0, 0, 0, 0);
    return m;
}

}  // namespace

SectionLineModel* Build_Overhang_Box_Line_Model(double h, double b, double t_f, double t_w, double c) {
    const double zo = t_f / 2.0, zu = h - t_f / 2.0;
    if (c > t_w / 2.0) {
        return Make_Model({{b, zo}, {b - c, zo}, {c, zo}, {0, zo}, {b, zu}, {b - c, zu}, {c, zu}, {0, zu}},
                          {{0, 1, t_f}, {1, 2, t_f}, {2, 3, t_f}, {1, 5, t_w}, {2, 6, t_w}, {4, 5, t_f}, {5, 6, t_f},
                           {6, 7, t_f}});
    }
    return Make_Model({{b, zo}, {0, zo}, {b, zu}, {0, zu}}, {{0, 1, t_f}, {0, 2, t_w}, {1, 3, t_w}, {2, 3, t_f}});
}

SectionLineModel* Build_Box_Line_Model(double h, double b, double t_o, double t_u, double t_w, double c, double e) {
    const double zo = t_o / 2.0, zu = h - t_u / 2.0;
    const bool wide = c > t_w / 2.0, raised = e > t_u / 2.0;
    const double YR = wide ? b - c : b - t_w / 2.0, YL = wide ? c : t_w / 2.0;
    if (wide && raised) {
        return Make_Model({{b, zo}, {YR, zo}, {YL, zo}, {0, zo}, {YR, h - e}, {YL, h - e}, {YR, h}, {YL, h}},
                          {{0, 1, t_o}, {1, 2, t_o}, {2, 3, t_o}, {1, 4, t_w}, {2, 5, t_w}, {4, 5, t_u}, {4, 6, t_w},
                           {5, 7, t_w}});
    }
    if (wide) {
        return Make_Model({{b, zo}, {YR, zo}, {YL, zo}, {0, zo}, {YR, zu}, {YL, zu}},
                          {{0, 1, t_o}, {1, 2, t_o}, {2, 3, t_o}, {1, 4, t_w}, {2, 5, t_w}, {4, 5, t_u}});
    }
    if (raised) {
        return Make_Model({{YR, zo}, {YL, zo}, {YR, h - e}, {YL, h - e}, {YR, h}, {YL, h}},
                          {{0, 1, t_o}, {0, 2, t_w}, {1, 3, t_w}, {2, 3, t_u}, {2, 4, t_w}, {3, 5, t_w}});
    }
    return Make_Model({{YR, zo}, {YL, zo}, {YR, zu}, {YL, zu}}, {{0, 1, t_o}, {0, 2, t_w}, {1, 3, t_w}, {2, 3, t_u}});
}

SectionLineModel* Build_Open_Box_Line_Model(double h, double b, double t_o, double t_u, double t_w, double c,
                                            double d, double w) {
    const double zo = t_o / 2.0, zu = h - t_u / 2.0;
    const bool wide = c > t_w / 2.0, reach = d > t_w / 2.0;
    const bool long_foot = reach ? w > t_w / 2.0 + d : w > t_w;
    const double YR = wide ? b - c : b - t_w / 2.0, YL = wide ? c : t_w / 2.0;
    if (wide) {
        if (reach && long_foot) {  // layout 1
            return Make_Model({{b, zo}, {YR, zo}, {YL, zo}, {0, zo}, {YR + d, zu}, {YR, zu}, {YR + d - w, zu},
                               {YL - d + w, zu}, {YL, zu}, {YL - d, zu}},
                              {{0, 1, t_o}, {1, 2, t_o}, {2, 3, t_o}, {1, 5, t_w}, {2, 8, t_w}, {4, 5, t_u},
                               {5, 6, t_u}, {7, 8, t_u}, {8, 9, t_u}});
        }
        if (long_foot) {  // layout 2
            return Make_Model({{b, zo}, {YR, zo}, {YL, zo}, {0, zo}, {YR, zu}, {YR - w, zu}, {YL + w, zu}, {YL, zu}},
                              {{0, 1, t_o}, {1, 2, t_o}, {2, 3, t_o}, {1, 4, t_w}, {2, 7, t_w}, {4, 5, t_u},
                               {6, 7, t_u}});
        }
        if (reach) {  // layout 3
            return Make_Model({{b, zo}, {YR, zo}, {YL, zo}, {0, zo}, {YR + d, zu}, {YR, zu}, {YL, zu}, {YL - d, zu}},
                              {{0, 1, t_o}, {1, 2, t_o}, {2, 3, t_o}, {1, 5, t_w}, {2, 6, t_w}, {4, 5, t_u},
                               {6, 7, t_u}});
        }
        return Make_Model({{b, zo}, {YR, zo}, {YL, zo}, {0, zo}, {YR, h}, {YL, h}},  // layout 4
                          {{0, 1, t_o}, {1, 2, t_o}, {2, 3, t_o}, {1, 4, t_w}, {2, 5, t_w}});
    }
    if (reach && long_foot) {  // layout 5
        return Make_Model({{YR, zo}, {YL, zo}, {YR + d, zu}, {YR, zu}, {YR + d - w, zu}, {YL - d + w, zu}, {YL, zu},
                           {YL - d, zu}},
                          {{0, 1, t_o}, {0, 3, t_w}, {1, 6, t_w}, {2, 3, t_u}, {3, 4, t_u}, {5, 6, t_u}, {6, 7, t_u}});
    }
    if (long_foot) {  // layout 6
        return Make_Model({{YR, zo}, {YL, zo}, {YR, zu}, {b - w, zu}, {w, zu}, {YL, zu}},
                          {{0, 1, t_o}, {0, 2, t_w}, {1, 5, t_w}, {2, 3, t_u}, {4, 5, t_u}});
    }
    if (reach) {  // layout 7
        return Make_Model({{YR, zo}, {YL, zo}, {YR + d, zu}, {YR, zu}, {YL, zu}, {YL - d, zu}},
                          {{0, 1, t_o}, {0, 3, t_w}, {1, 4, t_w}, {2, 3, t_u}, {4, 5, t_u}});
    }
    return Make_Model({{YR, zo}, {YL, zo}, {YR, h}, {YL, h}}, {{0, 1, t_o}, {0, 2, t_w}, {1, 3, t_w}});  // layout 8
}

SectionLineModel* Build_I_Line_Model(double h, double b_o, double b_u, double t_o, double t_u, double t_w) {
    const double zo = t_o / 2.0, zu = h - t_u / 2.0;
    const double ym = (b_o > b_u ? b_o : b_u) / 2.0;
    return Make_Model({{ym + b_o / 2.0, zo}, {ym, zo}, {ym - b_o / 2.0, zo}, {ym + b_u / 2.0, zu}, {ym, zu},
                       {ym - b_u / 2.0, zu}},
                      {{0, 1, t_o}, {1, 2, t_o}, {1, 4, t_w}, {3, 4, t_u}, {4, 5, t_u}});
}

SectionLineModel* Build_Rect_Tube_Line_Model(double h, double b, double t_f, double t_w) {
    return Make_Model({{b - t_w / 2.0, t_f / 2.0}, {t_w / 2.0, t_f / 2.0}, {b - t_w / 2.0, h - t_f / 2.0},
                       {t_w / 2.0, h - t_f / 2.0}},
                      {{0, 1, t_f}, {0, 2, t_w}, {1, 3, t_w}, {2, 3, t_f}});
}

SectionLineModel* Build_U_Line_Model(double h, double b, double t_f, double t_w) {
    return Make_Model({{b - t_w / 2.0, t_f / 2.0}, {0, t_f / 2.0}, {b - t_w / 2.0, h - t_f / 2.0}, {0, h - t_f / 2.0}},
                      {{0, 1, t_f}, {0, 2, t_w}, {2, 3, t_f}});
}

SectionLineModel* Build_T_Line_Model(double h, double b, double t_f, double t_w) {
    return Make_Model({{b, t_f / 2.0}, {b / 2.0, t_f / 2.0}, {0, t_f / 2.0}, {b / 2.0, h}},
                      {{0, 1, t_f}, {1, 2, t_f}, {1, 3, t_w}});
}

SectionLineModel* Build_L_Line_Model(double h, double b, double t_h, double t_v) {
    return Make_Model({{b - t_v / 2.0, 0}, {b - t_v / 2.0, h - t_h / 2.0}, {0, h - t_h / 2.0}},
                      {{0, 1, t_v}, {1, 2, t_h}});
}

SectionLineModel* Build_Z_Line_Model(double h, double b, double t_f, double t_w) {
    return Make_Model({{b, t_f / 2.0}, {b / 2.0, t_f / 2.0}, {b / 2.0, h - t_f / 2.0}, {0, h - t_f / 2.0}},
                      {{0, 1, t_f}, {1, 2, t_w}, {2, 3, t_f}});
}

SectionLineModel* Build_Tube_Line_Model(double d_z, double d_y, double t) {
    if (d_z == d_y) {
        const double D = d_z;
        return Make_Model({{D - t / 2.0, D / 2.0}, {t / 2.0, D / 2.0}},
                          {{0, 1, t, -(D - t) / 2.0}, {1, 0, t, -(D - t) / 2.0}});
    }
    const double a = (d_z - t) / 2.0, b = (d_y - t) / 2.0;
    const double cy = d_y / 2.0, cz = d_z / 2.0;
    double u = 0.0, v = 0.0;
    Ellipse_Arc_Approximation(a, b, &u, &v, nullptr, nullptr);
    return Make_Model({{cy + u, cz + v}, {cy - u, cz + v}, {cy - u, cz - v}, {cy + u, cz - v}},
                      {{0, 1, t, -(a - v)}, {1, 2, t, -(b - u)}, {2, 3, t, -(a - v)}, {3, 0, t, -(b - u)}});
}

SectionLineModel* Build_Flat_Line_Model(double h, double t) {
    return Make_Model({{t / 2.0, 0}, {t / 2.0, h}}, {{0, 1, t}});
}
