// Second moments, principal axes, warping and plastic axes of the centre-line
// engine (contracts in section_moments.h). Every line is a straight strip of
// its mean thickness on its chord; node coordinates are read relative to the
// centroid of the section values block.

#include "thinwall/section_moments.h"

#include <cmath>
#include <initializer_list>

#include "thinwall/cycles.h"
#include "thinwall/dwqb_model.h"
#include "thinwall/dwqb_state.h"

namespace {

DwqbSectionBlock& Block() { return Dwqb_Current_Model()->values; }

void Sum_Line_Moments(double y1, double z1, double y2, double z2, double w, double* yy, double* zz, double* yz) {
    *zz += (z1 * z1 + z1 * z2 + z2 * z2) * w / 3.0;
    *yy += (y1 * y1 + y1 * y2 + y2 * y2) * w / 3.0;
    *yz += (2.0 * y1 * z1 + 2.0 * y2 * z2 + y1 * z2 + y2 * z1) * w / 6.0;
}

double Modulus(double I, double distance) { return std::fabs(distance) <= 0.001 ? 0.0 : I / distance; }

void Principal_Coordinates(double dy, double dz, double c, double s, double* eta, double* zeta) {
    *eta = dy * c + dz * s;
    *zeta = dz * c - dy * s;
}

// Area above minus area below the axis at c (coordinate chosen by the
// accessor), and the plastic modulus about it.
template <typename Coordinate>
double Split_Area(double c, Coordinate coord, double* modulus) {
    double f = 0.0, w = 0.0;
    for (DwqbLine* line = Dwqb_Current_Model()->line_head; line; line = line->next) {
        if (!line->start || !line->end) continue;
        double a = coord(line->start), b = coord(line->end);
        double t = line->t_mean, L = line->length;
        double h = t / 2.0;
        if (std::fabs(a - c) <= h && std::fabs(b - c) <= h) {
            double mid = (a + b) / 2.0;
            double above = mid + h - c, below = c - (mid - h);
            if (above < 0.0) above = 0.0;
            if (below < 0.0) below = 0.0;
            f += (above - below) * L;
            w += (above * above + below * below) / 2.0 * L;
        } else if ((a - c) * (b - c) >= 0.0) {
            double mid = (a + b) / 2.0;
            double side = (a + b) / 2.0 > c ? 1.0 : -1.0;
            f += side * t * L;
            w += std::fabs(mid - c) * t * L;
        } else {
            double lambda = (c - a) / (b - a);  // fraction from a to the crossing
            double la = lambda * L, lb = (1.0 - lambda) * L;
            double side_a = a > c ? 1.0 : -1.0;
            f += side_a * t * (la - lb);
            w += std::fabs(a - c) / 2.0 * t * la + std::fabs(b - c) / 2.0 * t * lb;
        }
    }
    *modulus = w;
    return f;
}

template <typename Coordinate>
void Plastic_Axis(double A, double start, Coordinate coord, double* axis, double* modulus) {
    DwqbModel* model = Dwqb_Current_Model();
    if (model->line_head == nullptr) {
        *axis = start;
        *modulus = 0.0;
        return;
    }
    double lo = coord(model->node_head), hi = lo;
    for (DwqbNode* node = model->node_head; node; node = node->next) {
        double v = coord(node);
        if (v < lo) lo = v;
        if (v > hi) hi = v;
    }
    double f_lo = A, f_hi = -A;
    double c = start;
    double w = 0.0;
    int iterations = 0;
    for (;;) {
        double f = Split_Area(c, coord, &w);
        if (std::fabs(f) < 1e-4 * std::fabs(A)) break;
        ++iterations;
        if (hi - lo < 0.001 || iterations > 50) break;
        if (f <= 0.0) {
            hi = c;
            f_hi = f;
        } else {
            lo = c;
            f_lo = f;
        }
        double denominator = f_lo - f_hi;
        double ratio = denominator != 0.0 ? f_lo / denominator : 0.5;
        c = lo + (hi - lo) * (0.25 + 0.5 * ratio);
    }
    *axis = c;
    *modulus = w;
}

}  // namespace

void Dwqb_Principal_Axes(double Iy, double Iz, double Iyz, double* alpha, double* I1, double* I2) {
    if (std::fabs(Iyz) <= 1e-6 * (std::fabs(Iy) + std::fabs(Iz))) {
        *alpha = 0.0;
        *I1 = Iy;
        *I2 = Iz;
        return;
    }
    double a = std::atan2(-2.0 * Iyz, Iy - Iz) / 2.0;
    double R = std::sqrt((Iy - Iz) * (Iy - Iz) + 4.0 * Iyz * Iyz);
    double Imax = (Iy + Iz + R) / 2.0, Imin = (Iy + Iz - R) / 2.0;
    if (std::fabs(a) <= M_PI / 4.0) {
        *alpha = a;
        *I1 = Imax;
        *I2 = Imin;
    } else {
        *alpha = a > 0.0 ? a - M_PI / 2.0 : a + M_PI / 2.0;
        *I1 = Imin;
        *I2 = Imax;
    }
}

void Rect_Second_Moments(double y1, double y2, double z1, double z2, double t, double* iy12, double* iz12,
                         double* iyz12) {
    *iy12 = *iz12 = *iyz12 = 0.0;
    double dy = y2 - y1, dz = z2 - z1;
    double L = std::sqrt(dy * dy + dz * dz);
    if (L == 0.0) return;
    double ny = -dz / L * t / 2.0, nz = dy / L * t / 2.0;
    double py[4] = {y1 - ny, y2 - ny, y2 + ny, y1 + ny};
    double pz[4] = {z1 - nz, z2 - nz, z2 + nz, z1 + nz};
    for (int i = 0; i < 4; ++i) {
        int j = (i + 1) % 4;
        double cross = py[i] * pz[j] - py[j] * pz[i];
        *iy12 += cross * (pz[i] * pz[i] + pz[i] * pz[j] + pz[j] * pz[j]);
        *iz12 += cross * (py[i] * py[i] + py[i] * py[j] + py[j] * py[j]);
        *iyz12 += cross * (py[i] * pz[j] + 2.0 * py[i] * pz[i] + 2.0 * py[j] * pz[j] + py[j] * pz[i]) / 2.0;
    }
}

void Calc_DWQB_Second_Moments() {
    DwqbModel* model = Dwqb_Current_Model();
    DwqbRunState& run = Dwqb_Run();
    DwqbSectionBlock& b = Block();
    const double ys = b.y_s, zs = b.z_s, A = b.A;
    double yy0 = 0, zz0 = 0, yz0 = 0, yy = 0, zz = 0, yz = 0;      // line sums
    double ryy0 = 0, rzz0 = 0, ryz0 = 0, ryy = 0, rzz = 0, ryz = 0;  // rectangle sums
    for (DwqbLine* line = model->line_head; line; line = line->next) {
        double y1 = line->start->y, z1 = line->start->z, y2 = line->end->y, z2 = line->end->z;
        double w = line->t_mean * line->length;
        Sum_Line_Moments(y1, z1, y2, z2, w, &yy0, &zz0, &yz0);
        Sum_Line_Moments(y1 - ys, z1 - zs, y2 - ys, z2 - zs, w, &yy, &zz, &yz);
        if (run.thick_mode) {
            double a, c, e;
            Rect_Second_Moments(y1, y2, z1, z2, line->t_mean, &a, &c, &e);
            rzz0 += a / 12.0;
            ryy0 += c / 12.0;
            ryz0 += e / 12.0;
            Rect_Second_Moments(y1 - ys, y2 - ys, z1 - zs, z2 - zs, line->t_mean, &a, &c, &e);
            rzz += a / 12.0;
            ryy += c / 12.0;
            ryz += e / 12.0;
        }
    }
    if (!(run.options & kDwqbOptGivenSection)) {
        if (run.thick_mode) {
            b.I_y0 = rzz0, b.I_z0 = ryy0, b.I_yz0 = ryz0;
            b.I_y = rzz, b.I_z = ryy, b.I_yz = ryz;
        } else {
            b.I_y0 = zz0, b.I_z0 = yy0, b.I_yz0 = yz0;
            b.I_y = zz, b.I_z = yy, b.I_yz = yz;
        }
        Dwqb_Principal_Axes(b.I_y, b.I_z, b.I_yz, &b.alpha, &b.I_1, &b.I_2);
    } else {
        double c = std::cos(b.alpha), s = std::sin(b.alpha);
        b.I_y = b.I_1 * c * c + b.I_2 * s * s;
        b.I_z = b.I_1 * s * s + b.I_2 * c * c;
        b.I_yz = (b.I_2 - b.I_1) * c * s;
        b.I_y0 = b.I_y + zs * zs * A;
        b.I_z0 = b.I_z + ys * ys * A;
        b.I_yz0 = b.I_yz + ys * zs * A;
    }
    b.I_p = b.I_1 + b.I_2;

    double c = std::cos(b.alpha), s = std::sin(b.alpha);
    double eta_min = 0, eta_max = 0, zeta_min = 0, zeta_max = 0;
    bool first = true;
    auto widen = [&](double eta, double zeta) {
        if (first) {
            eta_min = eta_max = eta;
            zeta_min = zeta_max = zeta;
            first = false;
            return;
        }
        if (eta < eta_min) eta_min = eta;
        if (eta > eta_max) eta_max = eta;
        if (zeta < zeta_min) zeta_min = zeta;
        if (zeta > zeta_max) zeta_max = zeta;
    };
    for (DwqbNode* node = model->node_head; node; node = node->next) {
        Principal_Coordinates(node->y - ys, node->z - zs, c, s, &node->yp, &node->zp);
        widen(node->yp, node->zp);
    }
    if (run.thick_mode) {
        for (DwqbLine* line = model->line_head; line; line = line->next) {
            double L = line->length;
            if (L == 0.0) continue;
            double dy = line->end->y - line->start->y, dz = line->end->z - line->start->z;
            double ny = -dz / L * line->t_mean / 2.0, nz = dy / L * line->t_mean / 2.0;
            for (const DwqbNode* node : {line->start, line->end}) {
                for (double side : {-1.0, 1.0}) {
                    double eta, zeta;
                    Principal_Coordinates(node->y + side * ny - ys, node->z + side * nz - zs, c, s, &eta, &zeta);
                    widen(eta, zeta);
                }
            }
        }
    }
    if (!(run.options & kDwqbOptGivenSection)) {
        b.W_1_zeta_max = Modulus(b.I_1, zeta_max);
        b.W_1_zeta_min = Modulus(b.I_1, zeta_min);
        b.W_2_eta_max = Modulus(b.I_2, eta_max);
        b.W_2_eta_min = Modulus(b.I_2, eta_min);
    }
    if (std::fabs(b.I_1) < 1e-4 || std::fabs(b.I_2) < 1e-4) {
        if (model->error_code == 0) model->error_code = kDwqbErrorFlat;
    }
    double sum_zeta = 0.0, sum_eta = 0.0;
    for (DwqbLine* line = model->line_head; line; line = line->next) {
        double e1 = line->start->yp, z1 = line->start->zp, e2 = line->end->yp, z2 = line->end->zp;
        double w = line->t_mean * line->length / 12.0;
        sum_zeta += (2.0 * (z1 * e1 * e1 + z2 * e2 * e2) + ((e1 + e2) * (e1 + e2) + 3.0 * (z1 * z1 + z2 * z2)) * (z1 + z2)) * w;
        sum_eta += (2.0 * (e1 * z1 * z1 + e2 * z2 * z2) + ((z1 + z2) * (z1 + z2) + 3.0 * (e1 * e1 + e2 * e2)) * (e1 + e2)) * w;
    }
    b.r_1 = std::fabs(b.I_1) <= 0.001 ? 0.0 : sum_zeta / b.I_1;
    b.r_2 = std::fabs(b.I_2) <= 0.001 ? 0.0 : sum_eta / b.I_2;
}

void Calc_DWQB_Warping() {
    DwqbModel* model = Dwqb_Current_Model();
    DwqbRunState& run = Dwqb_Run();
    DwqbSectionBlock& b = Block();
    const double ys = b.y_s, zs = b.z_s, A = b.A;
    const int n_cycles = Dwqb_Cycle_Count();
    for (DwqbNode* node = model->node_head; node; node = node->next) {
        node->acc[1] = 0.0;
        node->work_flag = 0;
    }
    for (DwqbLine* line = model->line_head; line; line = line->next) {
        line->torsion_term = 0.0;
        line->work_flag = 0;
        line->omega_start = line->omega_end = 0.0;
    }
    if (model->node_head == nullptr || model->line_head == nullptr) return;
    constexpr int kReached = 1, kExpanded = 2;
    model->node_head->work_flag = kReached;
    for (int expanded = 1; expanded;) {
        expanded = 0;
        for (DwqbNode* node = model->node_head; node; node = node->next) {
            if (node->work_flag != kReached) continue;
            for (DwqbLine* line = model->line_head; line; line = line->next) {
                if (line->work_flag || (line->start != node && line->end != node)) continue;
                line->work_flag = 1;
                // Drop of omega along the line from its start to its end from
                // the closed-cell flows, and its torsion term.
                double drop = 0.0;
                for (int k = 0; k < n_cycles; ++k) {
                    double sign = Dwqb_Cycle_Line_Sign(k, line);
                    if (sign == 0.0) continue;
                    double psi = Dwqb_Cycle_Psi(k);
                    drop += line->t_mean > 0.0 ? line->length * sign * psi / line->t_mean : 0.0;
                    if (b.I_T != 0.0) line->torsion_term += sign * psi / b.I_T;
                }
                DwqbNode* other = line->start == node ? line->end : line->start;
                double increment = (node->y - ys) * (other->z - node->z) - (node->z - zs) * (other->y - node->y);
                double w_node = node->acc[1];
                double w_other = line->start == node ? w_node + increment - drop : w_node + increment + drop;
                if (line->start == node) {
                    line->omega_start = w_node;
                    line->omega_end = w_other;
                } else {
                    line->omega_end = w_node;
                    line->omega_start = w_other;
                }
                if (other->work_flag == 0) {
                    other->acc[1] = w_other;
                    other->work_flag = kReached;
                }
            }
            node->work_flag = kExpanded;
            expanded = 1;
        }
    }

    // Normalise to a zero mean and sum the warping integrals.
    double mean = 0.0;
    for (DwqbLine* line = model->line_head; line; line = line->next)
        mean += line->t_mean * line->length * (line->omega_start + line->omega_end) / 2.0;
    mean = A != 0.0 ? mean / A : 0.0;
    double Izw = 0.0, Iyw = 0.0, Iww = 0.0;
    double tmin = 0.0, tmax = 0.0;
    bool first = true;
    for (DwqbLine* line = model->line_head; line; line = line->next) {
        line->omega_start -= mean;
        line->omega_end -= mean;
        double w = line->t_mean * line->length;
        double w1 = line->omega_start, w2 = line->omega_end;
        double z1 = line->start->z - zs, z2 = line->end->z - zs, y1 = line->start->y - ys, y2 = line->end->y - ys;
        Izw += (2.0 * (z1 * w1 + z2 * w2) + z1 * w2 + z2 * w1) * w / 6.0;
        Iyw += (2.0 * (y1 * w1 + y2 * w2) + y1 * w2 + y2 * w1) * w / 6.0;
        Iww += (w1 * w1 + w1 * w2 + w2 * w2) * w / 3.0;
        if (first || line->torsion_term < tmin) tmin = line->torsion_term;
        if (first || line->torsion_term > tmax) tmax = line->torsion_term;
        first = false;
    }
    b.torsion_shear_min = tmin;
    b.torsion_shear_max = tmax;
    double Iw = Iww + (b.z_M - zs) * Iyw - (b.y_M - ys) * Izw;
    if (std::fabs(Iw) < 1e-6) Iw = 0.0;
    double Iw_ref = Iw + (zs - b.z_M) * Iyw + (b.y_M - ys) * Izw;

    // Pole to the shear centre, zero mean again, and the Wagner integral.
    mean = 0.0;
    for (DwqbLine* line = model->line_head; line; line = line->next) {
        auto move = [&](const DwqbNode* node, double w) {
            return w + (node->y - ys) * (b.z_M - zs) - (node->z - zs) * (b.y_M - ys);
        };
        line->omega_start = move(line->start, line->omega_start);
        line->omega_end = move(line->end, line->omega_end);
        mean += line->t_mean * line->length * (line->omega_start + line->omega_end) / 2.0;
    }
    mean = A != 0.0 ? mean / A : 0.0;
    double wmin = 0.0, wmax = 0.0, wagner = 0.0;
    first = true;
    for (DwqbLine* line = model->line_head; line; line = line->next) {
        line->omega_start -= mean;
        line->omega_end -= mean;
        double w1 = line->omega_start, w2 = line->omega_end;
        for (double w : {w1, w2}) {
            if (first || w < wmin) wmin = w;
            if (first || w > wmax) wmax = w;
            first = false;
        }
        double e1 = line->start->yp, z1 = line->start->zp, e2 = line->end->yp, z2 = line->end->zp;
        double r1 = e1 * e1 + z1 * z1, r2 = e2 * e2 + z2 * z2;
        wagner += (2.0 * (r1 * w1 + r2 * w2) + ((e1 + e2) * (e1 + e2) + (z1 + z2) * (z1 + z2)) * (w1 + w2)) *
                  line->t_mean * line->length;
    }
    double given = run.given[kGivenIomega];
    if ((run.options & kDwqbOptGivenWarping) && given > 0.0 && std::fabs(Iw) > 0.001) {
        double scale = std::sqrt(std::fabs(given / Iw));
        for (DwqbLine* line = model->line_head; line; line = line->next) {
            line->omega_start *= scale;
            line->omega_end *= scale;
        }
        wmin *= scale;
        wmax *= scale;
        Iyw *= scale;
        Izw *= scale;
        wagner *= scale;
        Iw = given;
        Iw_ref = (zs - b.z_M) * Iyw + (b.y_M - ys) * Izw + given;
    }
    b.omega_min = wmin;
    b.omega_max = wmax;
    b.I_omega = Iw;
    b.I_omega_ref = Iw_ref;
    b.I_omega_y = Iyw;
    b.I_omega_z = Izw;
    b.r_omega = std::fabs(Iw) > 0.001 ? wagner / 12.0 / Iw : 0.0;
    b.i_p2 = std::fabs(A) > 0.001 ? b.I_p / A : 0.0;
    for (DwqbLine* line = model->line_head; line; line = line->next) {
        line->start->acc[1] = line->omega_start;
        line->end->acc[1] = line->omega_end;
    }
}

void Calc_DWQB_Plastic_Axes(double A, double y_start, double z_start) {
    DwqbSectionBlock& b = Block();
    if (Dwqb_Current_Model()->line_head == nullptr) {
        b.W_pl_y = b.W_pl_z = 0.0;
        return;
    }
    Plastic_Axis(A, y_start, [](const DwqbNode* n) { return n->y; }, &b.y_pl, &b.W_pl_z);
    Plastic_Axis(A, z_start, [](const DwqbNode* n) { return n->z; }, &b.z_pl, &b.W_pl_y);
}

void Calc_DWQB_Group_Principal(const double* block, double* out) {
    for (int k = 0; k < kPrincipalCount; ++k) out[k] = 0.0;
    double A = block[kM1];
    out[kPrA] = A;
    out[kPrSy] = block[kMy];
    out[kPrSz] = block[kMz];
    out[kPrIy0] = block[kMzz];
    out[kPrIz0] = block[kMyy];
    out[kPrIyz0] = block[kMyz];
    if (A > 0.0) {
        double ys = block[kMy] / A, zs = block[kMz] / A;
        out[kPrYs] = ys;
        out[kPrZs] = zs;
        out[kPrIy] = block[kMzz] - zs * block[kMz];
        out[kPrIz] = block[kMyy] - ys * block[kMy];
        out[kPrIyz] = block[kMyz] - ys * block[kMz];
    } else {
        out[kPrIy] = block[kMzz];
        out[kPrIz] = block[kMyy];
        out[kPrIyz] = block[kMyz];
    }
    Dwqb_Principal_Axes(out[kPrIy], out[kPrIz], out[kPrIyz], &out[kPrAlpha], &out[kPrI1], &out[kPrI2]);
}

int Regularise_Principal_Moments(double* Iy, double* Iz, double* Iyz, double* q) {
    double R = std::sqrt((*Iy - *Iz) * (*Iy - *Iz) + 4.0 * *Iyz * *Iyz);
    double Ia = (*Iy + *Iz + R) / 2.0, Ib = (*Iy + *Iz - R) / 2.0;
    auto invert = [](double product) { return product > 0.0 ? 1.0 / product : product; };
    if (std::fabs(Ia) >= 1e-6 * std::fabs(Ib) && std::fabs(Ib) >= 1e-6 * std::fabs(Ia)) {
        *q = invert(Ia * Ib);
        return 1;
    }
    if (std::fabs(Ia) < 1e-6 * std::fabs(Ib)) {
        Ia = std::copysign(1e-6 * std::fabs(Ib), Ia);
    } else {
        Ib = std::copysign(1e-6 * std::fabs(Ia), Ib);
    }
    double a = std::atan2(-2.0 * *Iyz, *Iy - *Iz) / 2.0;
    double c = std::cos(a), s = std::sin(a);
    *Iy = Ia * c * c + Ib * s * s;
    *Iz = Ia * s * s + Ib * c * c;
    *Iyz = (Ib - Ia) * c * s;
    *q = invert(Ia * Ib);
    return 0;
}

void Calc_Unit_Stress_Coefficients(double y, double z, double out[3]) {
    out[0] = out[1] = out[2] = 0.0;
    const double* p = Dwqb_Run().props;
    if (p == nullptr) return;
    double c = std::cos(p[kPropAlpha]), s = std::sin(p[kPropAlpha]);
    double eta, zeta;
    Principal_Coordinates(y - p[kPropYs], z - p[kPropZs], c, s, &eta, &zeta);
    out[0] = p[kPropA] != 0.0 ? 1.0 / p[kPropA] : 0.0;
    out[1] = p[kPropI1] != 0.0 ? zeta / p[kPropI1] : 0.0;
    out[2] = p[kPropI2] != 0.0 ? -eta / p[kPropI2] : 0.0;
}
