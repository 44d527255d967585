// Values along the lines, warping integrals, shear centre and warping shear
// flow of the outline engine (contracts in warping.h).
//
// A line record's warping ordinate refers to the origin as pole and is
// normalised per part: omega(s) = omega_a + (y dz - z dy swept from s = -1)
// - q_T int ds/t. Referred to a point R it becomes omega + z_R (y - y_c)
// - y_R (z - z_c), (y_c, z_c) the centre-line centroid it was normalised with,
// which keeps its mean at zero.

#include "thinwall/warping.h"

#include <cmath>

#include "thinwall/cell_flow.h"
#include "thinwall/dwqb_model.h"
#include "thinwall/dwqb_state.h"
#include "thinwall/line_geometry.h"
#include "thinwall/outline_constants.h"
#include "thinwall/section_moments.h"

namespace {

double Section_Alpha() {
    const double* p = Dwqb_Run().props;
    return p ? p[kPropAlpha] : Dwqb_Current_Model()->values.alpha;
}

// Torsion constant of the section: open part plus closed cells (the block's
// value after a centre-line calculation).
double Section_IT() {
    const DwqbResultRecord* section = Dwqb_Section_Record();
    if (section) return section->single[kSumTorsion] + section->qT_moment;
    return Dwqb_Current_Model()->values.I_T;
}

// Linear interpolation of an eleven-point distribution of the centre-line engine.
double Distribution_At(const double* values, double s) {
    double x = (s + 1.0) * 5.0;
    if (x <= 0.0) return values[0];
    if (x >= 10.0) return values[10];
    int i = static_cast<int>(x);
    double f = x - i;
    return values[i] + f * (values[i + 1] - values[i]);
}

double Omega_About(const DwqbLine* line, double s, double ref_y, double ref_z) {
    const DwqbResultRecord* r = line->result;
    double y, z;
    Calc_DWQB_Centre_Point(&line->geom, s, &y, &z);
    return Calc_DWQB_Line_Warping_At(line, s) + ref_z * (y - r->pole_y) - ref_y * (z - r->pole_z);
}

// Integral of f(s) t(s) ds (arc length) over [a, b] by the composite rule.
template <typename F>
double Integrate_Area(const DwqbLine* line, double a, double b, int n, F f) {
    double sum = 0.0, L = line->geom.length;
    for (int i = 0; i < n; ++i) {
        double lo = a + (b - a) * i / n, hi = a + (b - a) * (i + 1) / n;
        for (int k = 0; k < 5; ++k) {
            double s = (lo + hi) / 2.0 + (hi - lo) / 2.0 * kDwqbGauss5Nodes[k];
            sum += kDwqbGauss5Weights[k] * (hi - lo) / 2.0 * L * Dwqb_Line_Thickness(line, s) * f(s);
        }
    }
    return sum;
}

void Line_Warping_Sums(DwqbResultRecord* r) {
    const DwqbLine* line = r->line;
    for (double& v : r->warping) v = 0.0;
    if (line == nullptr) return;
    int n = Dwqb_Line_Intervals(line);
    double L = line->geom.length;
    for (int i = 0; i < n; ++i) {
        double lo = -1.0 + 2.0 * i / n, hi = -1.0 + 2.0 * (i + 1) / n;
        for (int k = 0; k < 5; ++k) {
            double s = (lo + hi) / 2.0 + (hi - lo) / 2.0 * kDwqbGauss5Nodes[k];
            double w = kDwqbGauss5Weights[k] * (hi - lo) / 2.0 * L * Dwqb_Line_Thickness(line, s);
            double y, z;
            Calc_DWQB_Centre_Point(&line->geom, s, &y, &z);
            double o = Calc_DWQB_Line_Warping_At(line, s);
            r->warping[kWo] += w * o;
            r->warping[kWyo] += w * y * o;
            r->warping[kWzo] += w * z * o;
            r->warping[kWoo] += w * o * o;
            r->warping[kWyyo] += w * y * y * o;
            r->warping[kWyzo] += w * y * z * o;
            r->warping[kWzzo] += w * z * z * o;
        }
    }
}

void Clear_Group_Warping(DwqbResultRecord* group) {
    if (group == nullptr || group->kind != kRecordGroup) return;
    for (double& v : group->warping) v = 0.0;
    for (int k = 0; k < group->n_children; ++k) {
        if (group->children[k] && group->children[k]->kind == kRecordGroup) Clear_Group_Warping(group->children[k]);
    }
}

}  // namespace

void Calc_DWQB_Line_Shear_Values(const DwqbLine* line, double s, double angle, int mode, int stresses,
                                 double out[5]) {
    for (int k = 0; k < 5; ++k) out[k] = 0.0;
    if (line == nullptr) return;
    const DwqbResultRecord* r = line->result;
    double t = Dwqb_Line_Thickness(line, s);
    double inv_t = t > 0.0 ? 1.0 / t : 0.0;
    double qy, qz, qT;
    if (r != nullptr) {
        qy = Dwqb_Line_Value(r->q_y, s);
        qz = Dwqb_Line_Value(r->q_z, s);
        qT = r->q_T[0];
    } else {
        qy = -Distribution_At(line->dist[kDistQy], s);
        qz = -Distribution_At(line->dist[kDistQz], s);
        qT = line->torsion_term;
    }
    double a = angle + (mode == 1 ? Section_Alpha() : 0.0);
    if (a != 0.0) {
        double c = std::cos(a), sn = std::sin(a);
        double ty = qy * c + qz * sn, tz = qz * c - qy * sn;
        qy = ty;
        qz = tz;
    }
    if (stresses) {
        qy *= inv_t;
        qz *= inv_t;
        qT *= inv_t;
    }
    out[0] = qy;
    out[1] = qz;
    out[2] = qT;
    double IT = Section_IT();
    if (IT > 0.0) {
        if (stresses) {
            out[3] = t / IT;
        } else {
            double L = line->geom.length;
            double share = r ? r->single[kSumTorsion] : line->t_mean * line->t_mean * line->t_mean * L / 3.0;
            out[3] = L != 0.0 ? share / IT / L : 0.0;
        }
    }
    out[4] = inv_t;
}

double Calc_DWQB_Line_Warping_At(const DwqbLine* line, double s) {
    if (line == nullptr) return 0.0;
    const DwqbResultRecord* r = line->result;
    if (r == nullptr) return line->omega_start + (s + 1.0) / 2.0 * (line->omega_end - line->omega_start);
    double omega = r->omega_a + Dwqb_Sectorial_Increment(&line->geom, -1.0, s);
    if (r->q_T[1] != 0.0 && s > -1.0) {
        double half = (s + 1.0) / 2.0, sum = 0.0;
        for (int k = 0; k < 5; ++k) {
            double sk = -1.0 + half * (kDwqbGauss5Nodes[k] + 1.0);
            double t = Dwqb_Line_Thickness(line, sk);
            sum += kDwqbGauss5Weights[k] * (t > 0.0 ? 1.0 / t : 0.0);
        }
        omega -= r->q_T[1] * sum * half * line->geom.length;
    }
    return omega;
}

void Calc_DWQB_Line_Warping_Values(const DwqbLine* line, double s, int mode, double ref_y, double ref_z,
                                   int normalised, double out[5]) {
    for (int k = 0; k < 5; ++k) out[k] = 0.0;
    if (line == nullptr) return;
    const DwqbRunState& run = Dwqb_Run();
    const DwqbSectionBlock& b = Dwqb_Current_Model()->values;
    double yM = run.shear_centre ? run.shear_centre[kScYM] : b.y_M;
    double zM = run.shear_centre ? run.shear_centre[kScZM] : b.z_M;
    double Iw = run.shear_centre ? run.shear_centre[kScIomega] : b.I_omega;
    if (normalised) {
        ref_y = yM;
        ref_z = zM;
    } else if (mode == 1) {
        ref_y += run.props ? run.props[kPropYs] : b.y_s;
        ref_z += run.props ? run.props[kPropZs] : b.z_s;
    } else if (mode == 2) {
        ref_y += yM;
        ref_z += zM;
    }
    double t = Dwqb_Line_Thickness(line, s);
    double inv_t = t > 0.0 ? 1.0 / t : 0.0;
    double omega, qw;
    if (line->result != nullptr) {
        omega = Omega_About(line, s, ref_y, ref_z);
        qw = Dwqb_Line_Value(line->result->q_w, s);
    } else {
        // Centre-line engine: omega is held about the shear centre.
        double y, z;
        Calc_DWQB_Centre_Point(&line->geom, s, &y, &z);
        omega = Calc_DWQB_Line_Warping_At(line, s) + (ref_z - zM) * (y - b.y_s) - (ref_y - yM) * (z - b.z_s);
        qw = -Distribution_At(line->dist[kDistQomega], s);
    }
    if (normalised) {
        if (Iw > 0.0) omega /= Iw;
        qw *= inv_t;
    }
    out[0] = omega;
    out[1] = ref_y;
    out[2] = ref_z;
    out[3] = qw;
    out[4] = inv_t;
}

int Calc_DWQB_Shear_Extremes(int n, double minima[5], double maxima[5], double angle, int stresses) {
    if (n < 2) n = 11;
    bool first = true;
    double lo[5] = {0, 0, 0, 0, 0}, hi[5] = {0, 0, 0, 0, 0};
    for (DwqbLine* line = Dwqb_Current_Model()->line_head; line; line = line->next) {
        if (line->result == nullptr && Dwqb_Section_Record() != nullptr) continue;
        for (int j = 0; j < n; ++j) {
            double v[5];
            Calc_DWQB_Line_Shear_Values(line, -1.0 + 2.0 * j / (n - 1), angle, 0, stresses, v);
            for (int k = 0; k < 5; ++k) {
                if (first || v[k] < lo[k]) lo[k] = v[k];
                if (first || v[k] > hi[k]) hi[k] = v[k];
            }
            first = false;
        }
    }
    for (int k = 0; k < 5; ++k) {
        if (minima) minima[k] = lo[k];
        if (maxima) maxima[k] = hi[k];
    }
    return 1;
}

void Calc_DWQB_Shear_Centre(const DwqbResultRecord* group, double* out) {
    for (int k = 0; k < kShearCentreCount; ++k) out[k] = 0.0;
    if (group == nullptr) return;
    const double* m = group->model;
    const double* w = group->warping;
    double A = m[kM1];
    if (A == 0.0) return;
    double Sy = m[kMy], Sz = m[kMz];
    double ys = Sy / A, zs = Sz / A, wm = w[kWo] / A;
    double Iy = m[kMzz] - zs * Sz, Iz = m[kMyy] - ys * Sy, Iyz = m[kMyz] - ys * Sz;
    double Jy = w[kWyo] - ys * w[kWo], Jz = w[kWzo] - zs * w[kWo];
    double Py = w[kWyo] + zs * m[kMyy] - ys * m[kMyz] - wm * Sy - ys * w[kWo];
    double Pz = w[kWzo] + zs * m[kMyz] - ys * m[kMzz] - wm * Sz - zs * w[kWo];
    double R = std::sqrt((Iy - Iz) * (Iy - Iz) + 4.0 * Iyz * Iyz);
    double Imax = (Iy + Iz + R) / 2.0, Imin = (Iy + Iz - R) / 2.0;
    double yM = ys, zM = zs, shift = 0.0;
    if (!(std::fabs(Imin) < 1e-6 * std::fabs(Imax) || std::fabs(Imax) < 1e-6 * std::fabs(Imin))) {
        double product = Imax * Imin;
        double q = product > 0.0 ? 1.0 / product : product;
        yM = (Iz * Jz - Iyz * Jy) * q;
        zM = (Iyz * Jz - Iy * Jy) * q;
        shift = (zs - zM) * Py + (yM - ys) * Pz;
    }
    double Iw = w[kWoo] - wm * wm * A + Jy * zM - Jz * yM;
    double IT = group->single[kSumTorsion] + group->qT_moment;
    out[kScYM] = yM;
    out[kScZM] = zM;
    out[kScOmegaMin] = group->omega_min;
    out[kScOmegaMax] = group->omega_max;
    out[kScPz] = Pz;
    out[kScPy] = Py;
    if (Iw >= 1e-6 * A * IT) {
        out[kScIomega] = Iw;
        out[kScIomegaRef] = Iw + shift;
        if (Iw > 0.0) {
            double ratio = (w[kWyyo] + w[kWzzo]) - yM * (m[kMyyz] + m[kMzzz]) + zM * (m[kMyyy] + m[kMyzz]) -
                           (wm + ys * zM - yM * zs) * (m[kMyy] + m[kMzz]);
            out[kScRomega] = ratio / Iw;
        }
    } else {
        out[kScIomega] = 0.0;
        out[kScIomegaRef] = shift;
    }
}

int Shift_DWQB_Line_Warping(DwqbResultRecord* r, const DwqbWarpingShift* shift) {
    if (r == nullptr || shift == nullptr || r->kind == kRecordGroup) return 1;
    double c = shift->c;
    r->omega_a -= c;
    r->omega_b -= c;
    r->pole_y = shift->pole_y;
    r->pole_z = shift->pole_z;
    const double* m = r->model;
    double* w = r->warping;
    w[kWoo] += (m[kM1] * c - 2.0 * w[kWo]) * c;
    w[kWo] -= m[kM1] * c;
    w[kWyo] -= c * m[kMy];
    w[kWzo] -= c * m[kMz];
    w[kWyyo] -= c * m[kMyy];
    w[kWyzo] -= c * m[kMyz];
    w[kWzzo] -= c * m[kMzz];
    return 1;
}

void Calc_DWQB_Warping_Integrals() {
    DwqbRunState& run = Dwqb_Run();
    DwqbResultRecord* section = run.section;
    DwqbResultRecord* shear = run.shear;
    if (section == nullptr || shear == nullptr) return;
    for (int k = 0; k < shear->n_children; ++k) {
        DwqbResultRecord* r = shear->children[k];
        if (r && (r->kind == kRecordLine || r->kind == kRecordLineType1)) Line_Warping_Sums(r);
    }
    Clear_Group_Warping(section);
    Sum_DWQB_Result_Group_Warping(section);

    DwqbWarpingShift shift{};
    shift.parts = section->n_children;
    double A = section->model[kM1];
    shift.section_ys = A != 0.0 ? section->model[kMy] / A : 0.0;
    shift.section_zs = A != 0.0 ? section->model[kMz] / A : 0.0;
    for (int k = 0; k < section->n_children; ++k) Normalize_DWQB_Group_Warping(section->children[k], &shift);
    if (shift.parts >= 2) {
        const double* s = shift.sums[0];
        double Iz = s[0], Iy = s[1], Iyz = s[2], q = 0.0;
        Regularise_Principal_Moments(&Iy, &Iz, &Iyz, &q);
        double r1 = s[3] - s[5], r2 = s[6] - s[4];
        shift.common_y = (Iz * r1 + Iyz * r2) * q;
        shift.common_z = (Iyz * r1 + Iy * r2) * q;
        shift.walk = 1;
        for (int k = 0; k < section->n_children; ++k) Normalize_DWQB_Group_Warping(section->children[k], &shift);
    }
    Calc_DWQB_Shear_Centre(section, run.shear_centre_record);
    run.shear_centre = run.shear_centre_record;
}

void Calc_DWQB_Warping_Flow() {
    DwqbRunState& run = Dwqb_Run();
    DwqbResultRecord* section = run.section;
    if (section == nullptr) return;
    double sc[kShearCentreCount];
    Calc_DWQB_Shear_Centre(section, sc);
    double A = section->model[kM1];
    double Iw = sc[kScIomega];
    if (std::fabs(Iw) < 1e-6 * A * A * A) Iw = 0.0;
    const double yM = sc[kScYM], zM = sc[kScZM];
    for (DwqbNode* node = Dwqb_Current_Model()->node_head; node; node = node->next) {
        node->results[2] = 0.0;
        node->work_flag = 0;
        node->work_counter = node->line_count;
    }
    DwqbShearContext ctx{};
    bool first_range = true;
    double wmin = 0.0, wmax = 0.0;
    const double ks[4] = {-0.6, -0.2, 0.2, 0.6};
    for (int p = 0; p < section->n_children; ++p) {
        DwqbResultRecord* part = section->children[p];
        if (part == nullptr) continue;
        for (int k = 0; k < part->n_items; ++k) {
            DwqbShearSlot* slot = &part->items[k];
            DwqbLine* line = slot->line;
            if (line == nullptr || line->result == nullptr) continue;
            DwqbResultRecord* r = line->result;
            int n = Dwqb_Line_Intervals(line);
            auto omega = [&](double s) { return Omega_About(line, s, yM, zM); };
            double S = Integrate_Area(line, -1.0, 1.0, n, omega);
            for (int j = 0; j < 4; ++j) {
                double partial = Integrate_Area(line, -1.0, ks[j], n, omega);
                r->q_w[2 + j] = partial - (ks[j] + 1.0) / 2.0 * S;
            }
            bool backward = (slot->flags & kSlotBackward) != 0;
            bool cut = (slot->flags & kSlotCut) != 0;
            if (!backward) {
                double in = cut ? 0.0 : line->start->results[2];
                r->q_w[0] = in;
                r->q_w[1] = in + S;
                line->end->results[2] += in + S;
            } else {
                double in = cut ? 0.0 : line->end->results[2];
                r->q_w[1] = -in;
                r->q_w[0] = -(in + S);
                line->start->results[2] += in + S;
            }
            line->start->work_flag |= 0x1000;
            line->end->work_flag |= 0x1000;
            bool first = true;
            for (int j = -11; j <= 11; j += 2) {
                double o = omega(j / 11.0);
                if (first || o < r->omega_min) r->omega_min = o;
                if (first || o > r->omega_max) r->omega_max = o;
                first = false;
            }
            if (first_range || r->omega_min < wmin) wmin = r->omega_min;
            if (first_range || r->omega_max > wmax) wmax = r->omega_max;
            first_range = false;
        }
        Calc_DWQB_Part_Warping_Flow(part, &ctx, Iw);
    }
    section->qw_moment = ctx.totals.qw_moment;
    section->qw_dy = ctx.totals.qw_dy;
    section->qw_dz = ctx.totals.qw_dz;
    section->qww_t = ctx.totals.qww_t;
    section->omega_min = wmin;
    section->omega_max = wmax;
    Calc_DWQB_Shear_Centre(section, run.shear_centre_record);
    run.shear_centre = run.shear_centre_record;
}
