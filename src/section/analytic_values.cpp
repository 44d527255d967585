// Closed-form section values (contracts in analytic_values.h).

#include "section/analytic_values.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double k192OverPi5 = 0.6274106194662502;
constexpr double k8OverPi2 = 0.8105694691387022;

double Divide(double a, double b) { return b != 0.0 ? a / b : 0.0; }

// The twelve named values of a simple shape before they go into the output
// in its order.
struct ShapeValues {
    double A = 0, WT = 0, Iy = 0, Iz = 0, IT = 0, Avy = 0, Avz = 0;
    double ys = 0, zs = 0;
    double ez_pos = 0, ez_neg = 0, ey_pos = 0, ey_neg = 0;
    double width = 0, height = 0;
};

void Put(const ShapeValues& s, double* out, int count) {
    double all[kShapeValueCount] = {};
    all[kShapeA] = s.A;
    all[kShapeWT] = s.WT;
    all[kShapeWyPos] = Divide(s.Iy, s.ez_pos);
    all[kShapeWyNeg] = Divide(s.Iy, s.ez_neg);
    all[kShapeWzPos] = Divide(s.Iz, s.ey_pos);
    all[kShapeWzNeg] = Divide(s.Iz, s.ey_neg);
    all[kShapeAvz] = s.Avz;
    all[kShapeAvy] = s.Avy;
    all[kShapeIy] = s.Iy;
    all[kShapeIz] = s.Iz;
    all[kShapeIT] = s.IT;
    all[kShapeYs] = s.ys;
    all[kShapeZs] = s.zs;
    all[kShapeYmin] = -s.width / 2.0;
    all[kShapeYmax] = s.width / 2.0;
    all[kShapeZmin] = 0.0;
    all[kShapeZmax] = s.height;
    for (int i = 0; i < count; ++i) out[i] = i < kShapeValueCount ? all[i] : 0.0;
}

// Shear area for V_z of a tee or an I with unequal flanges: parts A_1 (the
// flange of thickness t_1), A_2 (the web of height h_w), A_3 (the other
// flange of thickness t_3; 0 for a tee).
double Built_Up_Shear_Area(double Iy, double A, double A1, double t1, double A2, double hw, double A3, double t3) {
    double d = Divide(hw * A2 - t3 * A3 + (2.0 * hw + t1) * A1, 2.0 * A);
    return Divide(2.0 * Iy, d * d + Divide(A3, A2) * hw * (2.0 * d + t3));
}

// One rectangle of a formula shape: extents b (along y) and h (along z),
// centre (y, z).
struct Rect {
    double b, h, y, z;
};

struct Point {
    double y, z;
};

}  // namespace

double Rectangle_Torsion_Values(double* I_T, double a, double b) {
    if (I_T) *I_T = 0.0;
    if (!(a > 0.0 && b > 0.0)) return 0.0;
    if (b > a) std::swap(a, b);
    double s1 = 0.0, s2 = 0.0;
    for (int n = 1; n <= 29; n += 2) {
        double x = n * kPi * a / (2.0 * b);
        double n2 = static_cast<double>(n) * n;
        double term1 = std::tanh(x) / (n2 * n2 * n);
        double term2 = 1.0 / (n2 * std::cosh(x));
        s1 += term1;
        s2 += term2;
        if (std::fabs(term1) < 0.00001 && term2 < 0.00001) break;
    }
    double it = a * b * b * b / 3.0 * (1.0 - k192OverPi5 * (b / a) * s1);
    if (I_T) *I_T = it;
    return Divide(it, b * (1.0 - k8OverPi2 * s2));
}

int Simple_Shape_Values(int shape, const float* in, double* out, int count) {
    if (out == nullptr || count < 1) return 0;
    auto v = [in](int i) { return in ? static_cast<double>(in[i]) : 0.0; };
    ShapeValues s;
    switch (shape) {
        case 1: {
            double w = v(0), H = v(1);
            s.A = w * H;
            s.Iy = s.A * H * H / 12.0;
            s.Iz = s.A * w * w / 12.0;
            s.WT = Rectangle_Torsion_Values(&s.IT, w, H);
            s.ez_pos = H / 2.0, s.ez_neg = -H / 2.0, s.ey_pos = w / 2.0, s.ey_neg = -w / 2.0;
            s.Avy = s.Avz = 2.0 * s.A / 3.0;
            s.zs = H / 2.0;
            s.width = w, s.height = H;
            break;
        }
        case 4: {
            double D = v(0), d = v(1), R = D / 2.0, r = d / 2.0;
            s.Iy = s.Iz = kPi / 4.0 * (R * R * R * R - r * r * r * r);
            s.IT = 2.0 * s.Iy;
            s.A = kPi * (R * R - r * r);
            s.WT = Divide(s.IT, R);
            s.ez_pos = s.ey_pos = R, s.ez_neg = s.ey_neg = -R;
            s.Avy = s.Avz = (d <= 0.0 ? 0.75 : 0.5) * s.A;
            s.zs = R;
            s.width = s.height = D;
            break;
        }
        case 2: {
            double H = v(1) + v(3);
            double A1 = v(0) * v(3), z1 = v(3) / 2.0, h1 = v(3);
            double A2 = v(2) * v(1), z2 = v(3) + v(1) / 2.0, h2 = v(1);
            s.A = A1 + A2;
            s.zs = Divide(A1 * z1 + A2 * z2, s.A);
            s.Iy = A1 * (h1 * h1 / 12.0 + (z1 - s.zs) * (z1 - s.zs)) + A2 * (h2 * h2 / 12.0 + (z2 - s.zs) * (z2 - s.zs));
            s.Iz = (A1 * v(0) * v(0) + A2 * v(2) * v(2)) / 12.0;
            s.WT = Rectangle_Torsion_Values(&s.IT, H, v(0));
            s.ez_pos = H - s.zs, s.ez_neg = -s.zs;
            double w = std::max(v(0), v(2));
            s.ey_pos = w / 2.0, s.ey_neg = -w / 2.0;
            s.Avy = 2.0 * s.A / 3.0;
            s.Avz = Built_Up_Shear_Area(s.Iy, s.A, A1, v(3), A2, v(1), 0.0, 0.0);
            s.width = w, s.height = H;
            break;
        }
        case 3: {
            double H = v(0) + v(2) + v(4);
            double A3 = v(4) * v(5), z3 = v(4) / 2.0, h3 = v(4);
            double A2 = v(2) * v(3), z2 = v(4) + v(2) / 2.0, h2 = v(2);
            double A1 = v(0) * v(1), z1 = v(4) + v(2) + v(0) / 2.0, h1 = v(0);
            s.A = A1 + A2 + A3;
            s.zs = Divide(A1 * z1 + A2 * z2 + A3 * z3, s.A);
            s.Iy = A1 * (h1 * h1 / 12.0 + (z1 - s.zs) * (z1 - s.zs)) + A2 * (h2 * h2 / 12.0 + (z2 - s.zs) * (z2 - s.zs)) +
                   A3 * (h3 * h3 / 12.0 + (z3 - s.zs) * (z3 - s.zs));
            s.Iz = (A1 * v(1) * v(1) + A2 * v(3) * v(3) + A3 * v(5) * v(5)) / 12.0;
            s.WT = Rectangle_Torsion_Values(&s.IT, v(3), H);
            s.ez_pos = s.zs, s.ez_neg = s.zs - H;
            double w = std::max({v(1), v(3), v(5)});
            s.ey_pos = w / 2.0, s.ey_neg = -w / 2.0;
            s.Avy = 2.0 * s.A / 3.0;
            s.Avz = Built_Up_Shear_Area(s.Iy, s.A, A1, v(0), A2, v(2), A3, v(4));
            s.width = w, s.height = H;
            break;
        }
        case 99: {
            s.A = 10000.0 * v(0);
            s.Iy = 100000000.0 * v(1);
            s.Iz = 100000000.0 * v(2);
            s.IT = 100000000.0 * v(3);
            double w = 100.0 * v(4), H = 100.0 * v(5);
            s.ez_pos = v(9) != 0.0 ? std::fabs(0.000001 * s.Iy / v(9)) : H / 2.0;
            s.ez_neg = -(v(10) != 0.0 ? std::fabs(0.000001 * s.Iy / v(10)) : H / 2.0);
            s.ey_pos = v(11) != 0.0 ? std::fabs(0.000001 * s.Iz / v(11)) : w / 2.0;
            s.ey_neg = -(v(12) != 0.0 ? std::fabs(0.000001 * s.Iz / v(12)) : w / 2.0);
            s.Avy = s.Avz = 2.0 * s.A / 3.0;
            s.zs = H / 2.0;
            s.width = w, s.height = H;
            break;
        }
        default: {
            double other[4] = {10000.0 * v(0), 0.0, 1000000.0 * v(3), 1000000.0 * v(2)};
            for (int i = 0; i < count; ++i) out[i] = i < 4 ? other[i] : 0.0;
            return 0;
        }
    }
    Put(s, out, count);
    return 0;
}

int Thin_Walled_Formula_Values(int kind, const float* values, int flags, ThinWalledFormulaValues* out) {
    if (out == nullptr) return 0;
    std::memset(out, 0, sizeof *out);
    if (values == nullptr) return 0;
    auto g = [values](int i) { return static_cast<double>(values[i]); };
    bool open_shape = kind == 1 || kind == 2 || kind == 3 || kind == 5 || kind == 6;
    if (!open_shape && kind != 4 && kind != 7 && kind != 13) return 0;
    double h = g(0), b = g(1), t_w = g(2), t_f = g(3);

    if (flags & kFormulaSection) {
        out->flags = kFormulaSection;
        out->width = b;
        out->height = h;
        if (open_shape) {
            Rect rects[3];
            int n = 0;
            Point corners[8];
            int m = 0;
            switch (kind) {
                case 1:
                    rects[n++] = {b, t_f, 0.0, -(h - t_f) / 2.0};
                    rects[n++] = {b, t_f, 0.0, (h - t_f) / 2.0};
                    rects[n++] = {t_w, h - 2.0 * t_f, 0.0, 0.0};
                    break;
                case 2:
                    rects[n++] = {b, t_f, 0.0, -(h - t_f) / 2.0};
                    rects[n++] = {t_w, h - t_f, 0.0, t_f / 2.0};
                    break;
                case 3:
                    rects[n++] = {b, t_f, 0.0, -(h - t_f) / 2.0};
                    rects[n++] = {b, t_f, 0.0, (h - t_f) / 2.0};
                    rects[n++] = {t_w, h - 2.0 * t_f, (b - t_w) / 2.0, 0.0};
                    break;
                case 5:
                    rects[n++] = {t_w, h, (b - t_w) / 2.0, 0.0};
                    rects[n++] = {b - t_w, t_f, -t_w / 2.0, (h - t_f) / 2.0};
                    corners[m++] = {b / 2.0, -h / 2.0};
                    corners[m++] = {b / 2.0, h / 2.0};
                    corners[m++] = {-b / 2.0, h / 2.0};
                    corners[m++] = {-b / 2.0, h / 2.0 - t_f};
                    corners[m++] = {b / 2.0 - t_w, h / 2.0 - t_f};
                    corners[m++] = {b / 2.0 - t_w, -h / 2.0};
                    break;
                case 6: {
                    double f = (b + t_w) / 2.0;
                    rects[n++] = {f, t_f, (b - t_w) / 4.0, -(h - t_f) / 2.0};
                    rects[n++] = {f, t_f, -(b - t_w) / 4.0, (h - t_f) / 2.0};
                    rects[n++] = {t_w, h - 2.0 * t_f, 0.0, 0.0};
                    corners[m++] = {b / 2.0, -h / 2.0};
                    corners[m++] = {b / 2.0, -h / 2.0 + t_f};
                    corners[m++] = {t_w / 2.0, -h / 2.0 + t_f};
                    corners[m++] = {t_w / 2.0, h / 2.0};
                    corners[m++] = {-b / 2.0, h / 2.0};
                    corners[m++] = {-b / 2.0, h / 2.0 - t_f};
                    corners[m++] = {-t_w / 2.0, h / 2.0 - t_f};
                    corners[m++] = {-t_w / 2.0, -h / 2.0};
                    break;
                }
            }
            double A = 0, Sy = 0, Sz = 0, Iy = 0, Iz = 0, Iyz = 0;
            for (int i = 0; i < n; ++i) {
                const Rect& r = rects[i];
                double a = r.b * r.h;
                A += a;
                Sy += a * r.y;
                Sz += a * r.z;
                Iy += a * (r.h * r.h / 12.0 + r.z * r.z);
                Iz += a * (r.b * r.b / 12.0 + r.y * r.y);
                Iyz += a * r.y * r.z;
            }
            double ys = A != 0.0 ? Sy / A : 0.0, zs = A != 0.0 ? Sz / A : 0.0;
            Iy -= A * zs * zs;
            Iz -= A * ys * ys;
            out->A = A;
            out->y_S = ys;
            out->z_S = zs;
            double y_lo = -b / 2.0 - ys, y_hi = b / 2.0 - ys, z_lo = -h / 2.0 - zs, z_hi = h / 2.0 - zs;
            double alpha = 0.0, I1 = Iy, I2 = Iz;
            double v_max = z_hi, v_min = z_lo, u_max = y_hi, u_min = y_lo;
            if (m > 0) {
                Iyz -= A * ys * zs;
                // Equal second moments up to rounding are equal: the axes of an
                // equal-leg angle then lie exactly on its diagonals.
                double diff = Iy - Iz;
                if (std::fabs(diff) <= 1e-12 * (std::fabs(Iy) + std::fabs(Iz))) diff = 0.0;
                if (std::fabs(Iyz) > 0.000001 * (std::fabs(Iy) + std::fabs(Iz))) {
                    double phi2 = std::atan2(-2.0 * Iyz, diff);
                    alpha = phi2 / 2.0;
                    double R = 0.5 * std::sqrt(diff * diff + 4.0 * Iyz * Iyz);
                    I1 = (Iy + Iz) / 2.0 + R;
                    I2 = (Iy + Iz) / 2.0 - R;
                    if (phi2 == kPi) {
                        alpha -= kPi;
                        std::swap(I1, I2);
                    } else if (phi2 == -kPi) {
                        alpha += kPi;
                        std::swap(I1, I2);
                    }
                    if (alpha > kPi / 4.0) {
                        std::swap(I1, I2);
                        alpha -= kPi / 2.0;
                    } else if (alpha < -kPi / 4.0) {
                        std::swap(I1, I2);
                        alpha += kPi / 2.0;
                    }
                    double c = std::cos(alpha), s = std::sin(alpha);
                    for (int k = 0; k < m; ++k) {
                        double u = s * (corners[k].z - zs) + c * (corners[k].y - ys);
                        double v = c * (corners[k].z - zs) + s * (ys - corners[k].y);
                        if (k == 0 || u > u_max) u_max = u;
                        if (k == 0 || u < u_min) u_min = u;
                        if (k == 0 || v > v_max) v_max = v;
                        if (k == 0 || v < v_min) v_min = v;
                    }
                }
            }
            out->alpha = alpha;
            out->I_1 = I1;
            out->I_2 = I2;
            out->W_1pos = Divide(I1, v_max);
            out->W_1neg = Divide(I1, v_min);
            out->W_2pos = Divide(I2, u_max);
            out->W_2neg = Divide(I2, u_min);
        } else if (kind == 4) {
            double hi = h - 2.0 * t_f, bi = b - 2.0 * t_w;
            out->A = h * b - hi * bi;
            out->I_1 = (h * h * h * b - hi * hi * hi * bi) / 12.0;
            out->I_2 = (b * b * h * b - bi * bi * hi * bi) / 12.0;
            out->W_1pos = Divide(out->I_1, h / 2.0);
            out->W_1neg = -out->W_1pos;
            out->W_2pos = Divide(out->I_2, b / 2.0);
            out->W_2neg = -out->W_2pos;
        } else if (kind == 7) {
            double D = g(0), t = g(2);
            double R2 = D * D / 4.0, r2 = (D - 2.0 * t) * (D - 2.0 * t) / 4.0;
            out->width = out->height = D;
            out->A = kPi * (R2 - r2);
            out->I_1 = out->I_2 = out->A * (R2 + r2) / 4.0;
            out->W_1pos = out->W_2pos = Divide(2.0 * out->I_1, D);
            out->W_1neg = out->W_2neg = -out->W_1pos;
        } else {  // Q22
            double t_o = g(1), t_u = g(2), t_web = g(3), b_o = g(4), b_u = g(5);
            out->width = std::max(b_o, b_u);
            double hw = h - t_o - t_u;
            double Ao = b_o * t_o, zo = -(h - t_o) / 2.0;
            double Aw = t_web * hw, zw = (t_o - t_u) / 2.0;
            double Au = b_u * t_u, zu = (h - t_u) / 2.0;
            double A = Ao + Aw + Au;
            double zs = A != 0.0 ? (Ao * zo + Aw * zw + Au * zu) / A : 0.0;
            out->A = A;
            out->z_S = zs;
            out->I_2 = (t_web * t_web * Aw + b_u * b_u * Au + b_o * b_o * Ao) / 12.0;
            out->I_1 = Ao * zo * zo + Aw * zw * zw + Au * zu * zu + (hw * hw * Aw + t_u * t_u * Au + t_o * t_o * Ao) / 12.0 -
                       A * zs * zs;
            out->W_2pos = Divide(out->I_2, out->width / 2.0);
            out->W_2neg = -out->W_2pos;
            out->W_1neg = Divide(out->I_1, -h / 2.0 - zs);
            out->W_1pos = Divide(out->I_1, h / 2.0 - zs);
        }
    }

    if (flags & kFormulaTorsion) {
        out->flags |= kFormulaTorsion;
        if (open_shape) {
            double t_min = std::min(t_w, t_f), t_max = std::max(t_w, t_f);
            double a, D;
            if (kind == 1 || kind == 2) {
                a = t_max != 0.0 ? 0.145 * t_min / t_max : 0.0;
                D = t_f != 0.0 ? (t_w * t_w / 4.0 + t_f * t_f) / t_f : 0.0;
            } else {
                a = t_max != 0.0 ? 0.076 * t_min / t_max : 0.0;
                D = 2.0 * (t_w + t_f - std::sqrt(2.0 * std::fabs(t_w * t_f)));
            }
            double D4 = D * D * D * D, tw3 = t_w * t_w * t_w, tf3 = t_f * t_f * t_f;
            switch (kind) {
                case 1: out->I_T = 2.0 * a * D4 + (2.0 * (b - 0.63 * t_f) * tf3 + (h - 2.0 * t_f) * tw3) / 3.0; break;
                case 2: out->I_T = a * D4 + ((h - t_f - 0.315 * t_w) * tw3 + (b - 0.63 * t_f) * tf3) / 3.0; break;
                case 3: out->I_T = 2.0 * a * D4 + (2.0 * (b - 0.315 * t_f) * tf3 + (h - 2.0 * t_f) * tw3) / 3.0; break;
                case 5: out->I_T = a * D4 + ((h - t_f - 0.315 * t_w) * tw3 + (b - 0.315 * t_f) * tf3) / 3.0; break;
                case 6:
                    out->I_T = 2.0 * a * D4 + (2.0 * ((b + t_w) / 2.0 - 0.315 * t_f) * tf3 + (h - 2.0 * t_f) * tw3) / 3.0;
                    break;
            }
        } else if (kind == 4) {
            double cells = (h - t_f) * (b - t_w);
            out->I_T = Divide(2.0 * t_w * t_f * cells * cells, t_f * (h - t_f) + t_w * (b - t_w));
        } else if (kind == 7) {
            double D = g(0), t = g(2), R = D / 2.0, r = (D - 2.0 * t) / 2.0;
            out->I_T = kPi / 2.0 * (R * R * R * R - r * r * r * r);
        } else {
            double t_o = g(1), t_u = g(2), t_web = g(3), b_o = g(4), b_u = g(5);
            double it = (t_web * t_web * t_web * (h - t_u - t_o) + (b_o - 0.63 * t_o) * t_o * t_o * t_o +
                         (b_u - 0.63 * t_u) * t_u * t_u * t_u) / 3.0;
            if (t_o != 0.0) {
                double ao = Divide(0.145 * std::min(t_web, t_o), std::max(t_web, t_o));
                double Do = (t_o * t_o + t_web * t_web / 4.0) / t_o;
                it += ao * Do * Do * Do * Do;
            }
            if (t_u != 0.0) {
                double au = Divide(0.145 * std::min(t_web, t_u), std::max(t_web, t_u));
                double Du = (t_web * t_web / 4.0 + t_u * t_u) / t_u;
                it += au * Du * Du * Du * Du;
            }
            out->I_T = it;
        }
    }
    return 1;
}
