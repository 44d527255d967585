// Stress points and stress-point tables (contracts in stress_points.h).
//
// Normal stress: sigma = c_N N + c_M1 M_1 + c_M2 M_2 (+ c_B B), with
// c_M1 = zeta / I_1 and c_M2 = -eta / I_2 in the principal axes. Shear stress:
// tau = c_V1 V_1 + c_V2 V_2 + c_Tt T_t (+ c_Tw T_w), from the unit shear flows
// of the calculation, the closed-cell torsion flow and the open-wall torsion
// stress t / I_T on the faces.

#include "thinwall/stress_points.h"

#include <cmath>

#include "thinwall/dwqb_state.h"
#include "thinwall/outline_constants.h"
#include "thinwall/section_moments.h"
#include "thinwall/warping.h"

namespace {

DwqbStressPointTables tables;

// Section properties in use: those of the outline engine, else the block.
struct Props {
    double A, ys, zs, alpha, I1, I2;
};

Props Props_In_Use() {
    const double* p = Dwqb_Run().props;
    if (p) return Props{p[kPropA], p[kPropYs], p[kPropZs], p[kPropAlpha], p[kPropI1], p[kPropI2]};
    const DwqbSectionBlock& b = Dwqb_Current_Model()->values;
    return Props{b.A, b.y_s, b.z_s, b.alpha, b.I_1, b.I_2};
}

void Shear_Centre(double* yM, double* zM) {
    const double* sc = Dwqb_Run().shear_centre;
    const DwqbSectionBlock& b = Dwqb_Current_Model()->values;
    *yM = sc ? sc[kScYM] : b.y_M;
    *zM = sc ? sc[kScZM] : b.z_M;
    if (Dwqb_Current_Model()->options & kDwqbOptGivenShear) {
        *yM = b.y_M;
        *zM = b.z_M;
    }
}

// A point of a reference system in global coordinates.
void To_Global(int system, double y, double z, double* gy, double* gz) {
    *gy = y;
    *gz = z;
    if (system == 1) {
        Props p = Props_In_Use();
        *gy += p.ys;
        *gz += p.zs;
    } else if (system == 2) {
        double yM, zM;
        Shear_Centre(&yM, &zM);
        *gy += yM;
        *gz += zM;
    }
}

double Section_IT() { return Dwqb_Current_Model()->values.I_T; }
double Section_Iomega() { return Dwqb_Current_Model()->values.I_omega; }

double Clamp(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }

// The centre-line engine's table line k: coordinates from the section table.
void Centre_Line_Table_Line(int k, DwqbLine* line, const Props& p, double IT, double Iw) {
    const DwqbSectionTable& st = Dwqb_Current_Model()->table;
    int a = st.line_start[k], b = st.line_end[k];
    double y1 = a >= 0 ? st.node_y[a] : 0.0, z1 = a >= 0 ? st.node_z[a] : 0.0;
    double y2 = b >= 0 ? st.node_y[b] : 0.0, z2 = b >= 0 ? st.node_z[b] : 0.0;
    double t = st.line_t[k];
    double dy = y2 - y1, dz = z2 - z1, L = std::sqrt(dy * dy + dz * dz);
    double oy = L > 0.0 ? t / 2.0 * (-dz) / L : 0.0, oz = L > 0.0 ? t / 2.0 * dy / L : 0.0;
    double c = std::cos(p.alpha), s = std::sin(p.alpha);
    double o_eta = oy * c + oz * s, o_zeta = oz * c - oy * s;
    tables.torsion_flow[k] = line->torsion_term;
    tables.omega_start[k] = line->omega_start;
    tables.omega_end[k] = line->omega_end;
    double inv_t = t > 0.0 ? 1.0 / t : 0.0;
    double inv_A = p.A != 0.0 ? 1.0 / p.A : 0.0;
    double inv_I1 = p.I1 != 0.0 ? 1.0 / p.I1 : 0.0, inv_I2 = p.I2 != 0.0 ? 1.0 / p.I2 : 0.0;
    double face_tt = IT != 0.0 ? t / IT : 0.0;
    for (int j = 0; j <= 10; ++j) {
        int pos = 11 * k + j;
        double q1 = -line->dist[kDistQy][j], q2 = -line->dist[kDistQz][j], qw = -line->dist[kDistQomega][j];
        tables.positions[pos].q_1 = q1;
        tables.positions[pos].q_2 = q2;
        tables.positions[pos].q_omega = qw;
        double py = y1 + j / 10.0 * dy, pz = z1 + j / 10.0 * dz;
        double eta = (py - p.ys) * c + (pz - p.zs) * s, zeta = (pz - p.zs) * c - (py - p.ys) * s;
        double omega = line->omega_start + j / 10.0 * (line->omega_end - line->omega_start);
        const double ys[3] = {py, py + oy, py - oy}, zs[3] = {pz, pz + oz, pz - oz};
        const double cm1[3] = {zeta * inv_I1, (zeta + o_zeta) * inv_I1, (zeta - o_zeta) * inv_I1};
        const double cm2[3] = {-eta * inv_I2, -(eta + o_eta) * inv_I2, (o_eta - eta) * inv_I2};
        const double ctt[3] = {line->torsion_term * inv_t, line->torsion_term * inv_t - face_tt,
                               line->torsion_term * inv_t + face_tt};
        for (int cpt = 0; cpt < 3; ++cpt) {
            int idx = 33 * k + 3 * j + cpt;
            tables.points[idx].y = ys[cpt];
            tables.points[idx].z = zs[cpt];
            tables.points[idx].omega = omega;
            tables.points[idx].t = t;
            tables.points[idx].c_N = inv_A;
            tables.points[idx].c_M1 = cm1[cpt];
            tables.points[idx].c_M2 = cm2[cpt];
            tables.points[idx].c_V1 = (q1 * c + q2 * s) * inv_t;
            tables.points[idx].c_V2 = (q2 * c - q1 * s) * inv_t;
            tables.points[idx].c_Tt = ctt[cpt];
            tables.points[idx].c_B = std::fabs(Iw) > 1e-10 ? omega / Iw : 0.0;
            tables.points[idx].c_Tw = qw * inv_t;
        }
    }
}

// The outline engine's table line k.
void Outline_Table_Line(int k, DwqbLine* line, double IT, double Iw) {
    for (int j = 0; j <= 10; ++j) {
        double s = 0.2 * j - 1.0;
        int pos = 11 * k + j;
        double py[3], pz[3];
        Calc_DWQB_Centre_Point(&line->geom, s, &py[0], &pz[0]);
        Dwqb_Face_Point(line, s, 1, &py[1], &pz[1]);
        Dwqb_Face_Point(line, s, 0, &py[2], &pz[2]);
        double t = Dwqb_Line_Thickness(line, s);
        double inv_t = t > 0.0 ? 1.0 / t : 0.0;
        double flow[5], stress[5], warp[5];
        Calc_DWQB_Line_Shear_Values(line, s, 0.0, 0, 0, flow);
        Calc_DWQB_Line_Shear_Values(line, s, 0.0, 1, 1, stress);
        Calc_DWQB_Line_Warping_Values(line, s, 2, 0.0, 0.0, 0, warp);
        tables.positions[pos].q_1 = flow[0];
        tables.positions[pos].q_2 = flow[1];
        tables.positions[pos].q_omega = warp[3];
        if (j == 0) {
            tables.torsion_flow[k] = flow[2];
            tables.omega_start[k] = warp[0];
            line->omega_start = warp[0];
        }
        if (j == 10) {
            tables.omega_end[k] = warp[0];
            line->omega_end = warp[0];
        }
        double face_tt = IT > 0.0 ? t / IT : 0.0;
        const double ctt[3] = {stress[2], stress[2] - face_tt, stress[2] + face_tt};
        for (int cpt = 0; cpt < 3; ++cpt) {
            int idx = 33 * k + 3 * j + cpt;
            double unit[3] = {0.0, 0.0, 0.0};
            if (line->type != 1) Calc_Unit_Stress_Coefficients(py[cpt], pz[cpt], unit);
            tables.points[idx].y = py[cpt];
            tables.points[idx].z = pz[cpt];
            tables.points[idx].omega = warp[0];
            tables.points[idx].t = t;
            tables.points[idx].c_N = unit[0];
            tables.points[idx].c_M1 = unit[1];
            tables.points[idx].c_M2 = unit[2];
            tables.points[idx].c_V1 = stress[0];
            tables.points[idx].c_V2 = stress[1];
            tables.points[idx].c_Tt = ctt[cpt];
            tables.points[idx].c_B = Iw != 0.0 ? warp[0] / Iw : 0.0;
            tables.points[idx].c_Tw = warp[3] * inv_t;
        }
    }
}

}  // namespace

DwqbStressPointTables* Get_DWQB_Stress_Point_Tables() { return &tables; }

void Note_DWQB_Stress_Points_Used(DwqbStressPointTables* t, int points, int lines) {
    if (points > kStressPoints) points = kStressPoints;
    if (lines > kStressLines) lines = kStressLines;
    if (points > t->used_points) t->used_points = points;
    if (lines > t->used_lines) t->used_lines = lines;
}

int Calc_Normal_Stress_Coefficients(double y, double z, int reference_system, double reference_y,
                                    double reference_z, int axis_mode, double axis_angle, double out[3]) {
    if (out == nullptr) return 0;
    out[0] = out[1] = out[2] = 0.0;
    const DwqbRunState& run = Dwqb_Run();
    const DwqbModel* model = Dwqb_Current_Model();
    if (run.props == nullptr && model->values.A == 0.0) return 1;
    Props p = Props_In_Use();
    double ry = reference_y, rz = reference_z;
    if (reference_system == 2) {
        double yM, zM;
        Shear_Centre(&yM, &zM);
        ry += yM - p.ys;
        rz += zM - p.zs;
    } else if (reference_system != 1) {
        ry -= p.ys;
        rz -= p.zs;
    }
    double axes = axis_mode == 1 ? p.alpha + axis_angle : axis_angle;
    double c = std::cos(p.alpha), s = std::sin(p.alpha);
    double dy = y - p.ys, dz = z - p.zs;
    double eta = dy, zeta = dz, eta_r = ry, zeta_r = rz;
    if (p.alpha != 0.0) {
        eta = dy * c + dz * s;
        zeta = dz * c - dy * s;
        eta_r = ry * c + rz * s;
        zeta_r = rz * c - ry * s;
    }
    double cM1 = p.I1 != 0.0 ? zeta / p.I1 : 0.0;
    double cM2 = p.I2 != 0.0 ? -eta / p.I2 : 0.0;
    double cN = (p.A != 0.0 ? 1.0 / p.A : 0.0) - zeta_r * cM1 + eta_r * cM2;
    double delta = p.alpha - axes;
    if (delta != 0.0) {
        double cd = std::cos(delta), sd = std::sin(delta);
        double a = cM1 * cd - cM2 * sd, b = cM2 * cd + cM1 * sd;
        cM1 = a;
        cM2 = b;
    }
    out[0] = cN;
    out[1] = cM1;
    out[2] = cM2;
    return 1;
}

int Calc_DWQB_Stress_Point(int line_id, double y, double z, std::uint32_t flags, int reference_system,
                           double reference_y, double reference_z, int axis_mode, double axis_angle,
                           int pole_system, double pole_y, double pole_z, DwqbStressPoint* out) {
    if (out == nullptr) return 0;
    DwqbLine* line = Find_DWQB_Line(line_id);
    if (line == nullptr) return 0;
    *out = DwqbStressPoint{};
    out->flags = flags;
    out->line_id = line_id;
    out->y = y;
    out->z = z;
    out->reference_system = reference_system;
    out->axis_mode = axis_mode;
    out->pole_system = pole_system;
    out->reference_y = reference_y;
    out->reference_z = reference_z;
    out->axis_angle = axis_angle;
    out->pole_y = pole_y;
    out->pole_z = pole_z;
    To_Global(reference_system, reference_y, reference_z, &out->reference[0], &out->reference[1]);
    To_Global(pole_system, pole_y, pole_z, &out->pole[0], &out->pole[1]);
    if (!(flags & kStressNoNormal) && line->type != 1) {
        double c[3];
        Calc_Normal_Stress_Coefficients(y, z, reference_system, reference_y, reference_z, axis_mode, axis_angle, c);
        out->c_N = c[0];
        out->c_M1 = c[1];
        out->c_M2 = c[2];
    }
    if ((flags & kStressNoShear) && (flags & kStressNoWarping)) return 1;
    double s, d;
    Locate_DWQB_Offset_Point(y, z, &line->geom, &s, &d);
    out->s = s;
    out->offset = Clamp(d, -1.0, 1.0);
    double sc = Clamp(s, -1.0, 1.0);  // line values are only defined on the line
    out->t = Dwqb_Line_Thickness(line, sc);
    out->inv_t = out->t != 0.0 ? 1.0 / out->t : 0.0;
    if (!(flags & kStressNoShear)) {
        double v[5];
        Calc_DWQB_Line_Shear_Values(line, sc, axis_angle, axis_mode, 1, v);
        out->c_V1 = v[0];
        out->c_V2 = v[1];
        double IT = Section_IT();
        out->c_Tt = v[2] - (IT > 0.0 ? out->offset * out->t / IT : 0.0);
    }
    if (!(flags & kStressNoWarping)) {
        double w[5];
        Calc_DWQB_Line_Warping_Values(line, sc, pole_system, pole_y, pole_z, 0, w);
        out->omega = w[0];
        out->c_Tw = w[3] * w[4];
        double Iw = Section_Iomega();
        out->c_B = Iw != 0.0 ? w[0] / Iw : 0.0;
    }
    return 1;
}

int Calc_DWQB_Point_Stresses(const DwqbStressPoint* point, const double F[8], double out[3]) {
    if (out == nullptr) return 0;
    out[0] = out[1] = out[2] = 0.0;
    if (point == nullptr || F == nullptr) return 0;
    double sigma = 0.0, tau = 0.0;
    if (!(point->flags & kStressNoNormal)) sigma = point->c_N * F[0] + point->c_M1 * F[1] + point->c_M2 * F[2];
    if (!(point->flags & kStressNoShear)) tau = point->c_V1 * F[3] + point->c_V2 * F[4] + point->c_Tt * F[5];
    if (!(point->flags & kStressNoWarping)) {
        sigma += point->c_B * F[6];
        tau += point->c_Tw * F[7];
    }
    out[0] = sigma;
    out[1] = tau;
    out[2] = std::sqrt(sigma * sigma + 3.0 * tau * tau);
    return 1;
}

int Calc_DWQB_Stress_Coefficients() {
    DwqbModel* model = Dwqb_Current_Model();
    Dwqb_Note_Model_Change();
    DwqbRunState& run = Dwqb_Run();
    const DwqbSectionTable& st = model->table;
    const DwqbSectionBlock& b = model->values;
    int n = st.line_count;
    if (n > kStressLines) n = kStressLines;
    Note_DWQB_Stress_Points_Used(&tables, 33 * n, n);
    tables.n_lines = n;
    tables.n_positions = 11 * n;
    tables.n_points = 33 * n;
    tables.alpha = b.alpha;
    tables.y_s = b.y_s;
    tables.z_s = b.z_s;
    tables.y_M = b.y_M;
    tables.z_M = b.z_M;
    tables.cos_alpha = std::cos(b.alpha);
    tables.sin_alpha = std::sin(b.alpha);
    bool outline = run.section != nullptr;
    const double* previous = run.props;
    if (outline) run.props = run.props_copy;
    Props p = Props_In_Use();
    int result = 0;
    for (int k = 0; k < n; ++k) {
        DwqbLine* line = Find_DWQB_Line(st.line_id[k]);
        if (line == nullptr) {
            result = 10;
            break;
        }
        if (outline && line->result != nullptr) {
            Outline_Table_Line(k, line, b.I_T, b.I_omega);
        } else {
            Centre_Line_Table_Line(k, line, p, b.I_T, b.I_omega);
        }
    }
    run.props = previous;
    return result;
}

int Collect_DWQB_Plate_Lines() {
    DwqbModel* model = Dwqb_Current_Model();
    const DwqbSectionTable& st = model->table;
    int n = st.line_count;
    if (n > kStressLines) n = kStressLines;
    if (n == 0) return 0;
    if (model->line_head == nullptr) return 11;
    Note_DWQB_Stress_Points_Used(&tables, 0, n);
    for (int k = 0; k < n; ++k) {
        tables.plate_kind[k] = -2;
        tables.plate_slenderness[k] = 0.0;
        tables.plate_start_point[k] = 0;
        tables.plate_end_point[k] = 0;
        tables.plate_reduction[k][0] = tables.plate_reduction[k][1] = 0.0;
        DwqbLine* line = Find_DWQB_Line(st.line_id[k]);
        if (line == nullptr) return 11;
        int e = line->edge_code;
        if (e < 1 || e > 3) continue;
        tables.plate_kind[k] = e == 2 ? 0 : (e == 1 ? 1 : 2);
        if (line->plate_t != 0.0) tables.plate_slenderness[k] = std::fabs(line->plate_len / line->plate_t);
        tables.plate_start_point[k] = 33 * line->strip_first + (line->strip_start_reversed == 1 ? 30 : 0);
        tables.plate_end_point[k] = 33 * line->strip_last + (line->strip_end_reversed == 1 ? 30 : 0);
        tables.plate_reduction[k][0] = line->fillet_reduction[0];
        tables.plate_reduction[k][1] = line->fillet_reduction[1];
    }
    return 0;
}
