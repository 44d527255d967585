// Line geometry, offset curves, partial strip values and the intersection of
// two offset curves (contracts in line_geometry.h).
//
// The intersection hands F(s1, s2) = P1(s1, d1) - P2(s2, d2) to the hybrid
// solver; the curve pair lives in module state because the solver's callback
// takes no context. The callback stops the solver as soon as |F|² is within
// the residual tolerance.

#include "thinwall/line_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "gensection/hybrid_solver.h"
#include "thinwall/dwqb_model.h"

const double kDwqbGauss5Nodes[5] = {-0.906179845938664, -0.538469310105683, 0.0, 0.538469310105683,
                                    0.906179845938664};
const double kDwqbGauss5Weights[5] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445,
                                      0.239314335249683, 0.1184634425280945};

namespace {

// Half the most chords an arc is split into (a tolerance far below the
// callers' 0.001 could ask for more).
constexpr double kMaxHalfSubdivisions = 1000.0;

struct Gauss16 {
    double x[16];
    double w[16];
    Gauss16() {
        // Roots of the Legendre polynomial of degree 16 by Newton's method.
        const int n = 16;
        for (int i = 0; i < n; ++i) {
            double r = std::cos(M_PI * (i + 0.75) / (n + 0.5));
            double dp = 1.0;
            for (int it = 0; it < 100; ++it) {
                double p0 = 1.0, p1 = r;
                for (int k = 2; k <= n; ++k) {
                    double p2 = ((2.0 * k - 1.0) * r * p1 - (k - 1.0) * p0) / k;
                    p0 = p1;
                    p1 = p2;
                }
                dp = n * (r * p1 - p0) / (r * r - 1.0);
                double step = p1 / dp;
                r -= step;
                if (std::fabs(step) < 1e-17) break;
            }
            x[n - 1 - i] = r;
            w[n - 1 - i] = 1.0 / ((1.0 - r * r) * dp * dp);  // standard weight / 2
        }
    }
};

const Gauss16& Gauss16_Table() {
    static const Gauss16 table;
    return table;
}

// The curve pair of the intersection.
const DwqbLineGeometry* pair_curve1 = nullptr;
const DwqbLineGeometry* pair_curve2 = nullptr;
double pair_d1 = 0.0;
double pair_d2 = 0.0;
double pair_tolerance = 1e-10;

void DWQB_Curve_Intersection_Fcn(int* n, double* x, double* v, double* fjac, int* ldfjac, int* iflag) {
    (void)n;
    if (*iflag == 1) {
        double y1 = 0, z1 = 0, y2 = 0, z2 = 0;
        if (pair_curve1) Calc_DWQB_Offset_Point(x[0], pair_d1, pair_curve1, &y1, &z1);
        if (pair_curve2) Calc_DWQB_Offset_Point(x[1], pair_d2, pair_curve2, &y2, &z2);
        v[0] = y1 - y2;
        v[1] = z1 - z2;
        if (v[0] * v[0] + v[1] * v[1] <= pair_tolerance) *iflag = -1;
    } else if (*iflag == 2) {
        double dy1 = 0, dz1 = 0, dy2 = 0, dz2 = 0;
        if (pair_curve1) Calc_DWQB_Offset_Tangent(x[0], pair_d1, pair_curve1, &dy1, &dz1);
        if (pair_curve2) Calc_DWQB_Offset_Tangent(x[1], pair_d2, pair_curve2, &dy2, &dz2);
        int ld = *ldfjac;
        fjac[0] = dy1;
        fjac[1] = dz1;
        fjac[ld] = -dy2;
        fjac[ld + 1] = -dz2;
    }
}

// Rotates the local offsets (u along the chord, v across it) into the plane.
void Place(const DwqbLineGeometry* g, double u, double v, double* y, double* z) {
    *y = g->yc + u * g->cos_theta - v * g->sin_theta;
    *z = g->zc + u * g->sin_theta + v * g->cos_theta;
}

}  // namespace

const double* Dwqb_Gauss16_Nodes() { return Gauss16_Table().x; }
const double* Dwqb_Gauss16_Weights() { return Gauss16_Table().w; }

void Init_DWQB_Line_Geometry(double y1, double z1, double y2, double z2, double f, double t1, double t2,
                             double tolerance, DwqbLineGeometry* g) {
    *g = DwqbLineGeometry{};
    g->tolerance = tolerance > 0.0 ? tolerance : 0.001;
    g->cos_theta = 1.0;
    g->y1 = y1;
    g->z1 = z1;
    g->y2 = y2;
    g->z2 = z2;
    g->f = f;
    g->yc = (y1 + y2) / 2.0;
    g->zc = (z1 + z2) / 2.0;
    g->h0 = (t1 + t2) / 4.0;
    g->h1 = (t2 - t1) / 4.0;
    double dy = y2 - y1, dz = z2 - z1;
    double L = std::sqrt(dy * dy + dz * dz);
    g->length = L;
    if (L == 0.0) return;
    g->theta = std::atan2(dz, dy);
    g->cos_theta = dy / L;
    g->sin_theta = dz / L;
    if (std::fabs(f) <= g->tolerance * L) {
        g->half_length = L / 2.0;
        return;
    }
    double L2 = L * L, f4 = 4.0 * f * f;
    double c = (L2 - f4) / (L2 + f4);
    double root = 1.0 - c * c;
    double phi = std::atan2(std::sqrt(root > 0.0 ? root : 0.0), c);
    if (f < 0.0) phi = -phi;
    g->phi = phi;
    g->R = (L2 + f4) / (8.0 * f);
    double shift = (f - g->R) / L;
    g->yc += shift * (-dz);
    g->zc += shift * dy;
    // |phi| is at most pi, so the count is small for any usable line; a line
    // whose geometry is not finite (a NaN angle) takes one chord instead of
    // reaching the integer conversion, and the count is capped for the rest.
    const double half_count = (std::fabs(phi) / 2.0) / std::sqrt(6.0 * g->tolerance);
    int n = 0;
    if (half_count >= 1.0) n = static_cast<int>(std::min(half_count, kMaxHalfSubdivisions));
    g->subdivisions = n < 1 ? 1 : 2 * n;
    g->length = std::fabs(2.0 * g->R * phi);
}

void Calc_DWQB_Offset_Point(double s, double d, const DwqbLineGeometry* g, double* y, double* z) {
    if (g == nullptr) {
        *y = 0.0;
        *z = 0.0;
        return;
    }
    double r = g->R + (g->h1 * s + g->h0) * d;
    double u, v;
    if (g->phi == 0.0) {
        u = s * g->half_length;
        v = r;
    } else {
        u = r * std::sin(s * g->phi);
        v = r * std::cos(s * g->phi);
    }
    Place(g, u, v, y, z);
}

void Calc_DWQB_Centre_Point(const DwqbLineGeometry* g, double s, double* y, double* z) {
    Calc_DWQB_Offset_Point(s, 0.0, g, y, z);
}

void Calc_DWQB_Offset_Tangent(double s, double d, const DwqbLineGeometry* g, double* dy, double* dz) {
    if (g == nullptr) {
        *dy = 0.0;
        *dz = 0.0;
        return;
    }
    double r = g->R + (g->h1 * s + g->h0) * d;
    double rp = g->h1 * d;
    double du, dv;
    if (g->phi == 0.0) {
        du = g->half_length;
        dv = rp;
    } else {
        double sn = std::sin(s * g->phi), cs = std::cos(s * g->phi);
        du = r * g->phi * cs + rp * sn;
        dv = rp * cs - r * g->phi * sn;
    }
    *dy = du * g->cos_theta - dv * g->sin_theta;
    *dz = du * g->sin_theta + dv * g->cos_theta;
}

void Locate_DWQB_Offset_Point(double y, double z, const DwqbLineGeometry* g, double* s, double* d) {
    *s = 0.0;
    *d = 0.0;
    if (g == nullptr) return;
    double dy = y - g->yc, dz = z - g->zc;
    double a = dy * g->cos_theta + dz * g->sin_theta;
    double b = dz * g->cos_theta - dy * g->sin_theta;
    if (g->phi == 0.0) {
        *s = g->half_length != 0.0 ? a / g->half_length : 0.0;
        double h = g->h0 + g->h1 * *s;
        *d = h != 0.0 ? b / h : 0.0;
        return;
    }
    double rho = std::sqrt(dy * dy + dz * dz);
    if (g->R < 0.0) {
        a = -a;
        b = -b;
        rho = -rho;
    }
    double angle = (a == 0.0 && b == 0.0) ? 0.0 : std::atan2(a, b);
    *s = g->phi != 0.0 ? angle / g->phi : 0.0;
    double h = g->h0 + g->h1 * *s;
    *d = h != 0.0 ? (rho - g->R) / h : 0.0;
}

int Walk_DWQB_Curve_Chords(const DwqbLineGeometry* g, int n, DwqbChordCallback callback, void* context) {
    if (g == nullptr || callback == nullptr) return 0;
    if (n < 0) n = g->subdivisions;
    if (n < 1) n = 1;
    double ya = g->y1, za = g->z1, sa = -1.0;
    int result = 0;
    for (int i = 1; i <= n; ++i) {
        double sb = i == n ? 1.0 : -1.0 + 2.0 * i / n;
        double yb, zb;
        if (i == n) {
            yb = g->y2;
            zb = g->z2;
        } else {
            Calc_DWQB_Centre_Point(g, sb, &yb, &zb);
        }
        result = callback(ya, za, yb, zb, sa, sb, context);
        if (result == 0) return 0;
        ya = yb;
        za = zb;
        sa = sb;
    }
    return result;
}

void Set_DWQB_Curve_Pair(const DwqbLineGeometry* curve1, double d1, const DwqbLineGeometry* curve2, double d2,
                         double residual_tolerance) {
    pair_curve1 = curve1;
    pair_curve2 = curve2;
    pair_d1 = d1;
    pair_d2 = d2;
    pair_tolerance = residual_tolerance;
}

int Solve_DWQB_Curve_Intersection(double* s1, double* s2) {
    int n = 2, ldfjac = 2, limit = 50, info = 0, lwa = 15, iterations = 0;
    double x[2] = {*s1, *s2};
    double fvec[2] = {0, 0}, fjac[4] = {0, 0, 0, 0}, wa[15] = {};
    double xtol = std::sqrt(pair_tolerance) * 0.001;
    Solve_Hybrid(DWQB_Curve_Intersection_Fcn, &n, x, fvec, fjac, &ldfjac, &xtol, &limit, &info, wa, &lwa, &iterations);
    if (info != 1 && info != -1) return 0;
    *s1 = x[0];
    *s2 = x[1];
    return 1;
}

void Calc_DWQB_Line_Partial_Values(const DwqbLine* line, double* area, double* iy, double s, double* iz,
                                   double* iyy, double* izz, double* iyz) {
    double a = 0, y = 0, z = 0, yy = 0, zz = 0, yz = 0;
    if (line != nullptr) {
        const DwqbLineGeometry* g = &line->geom;
        double u = (s + 1.0) / 2.0;
        if (g->phi == 0.0) {
            double l = u * g->length;
            double tm = 2.0 * g->h0 + g->h1 * (s - 1.0);
            a = tm * l;
            double ym = g->y1 + (g->y2 - g->y1) * u / 2.0;
            double zm = g->z1 + (g->z2 - g->z1) * u / 2.0;
            double e = tm != 0.0 ? l * g->h1 * u / (3.0 * tm) : 0.0;
            double c = g->cos_theta, sn = g->sin_theta;
            y = a * (ym + e * c);
            z = a * (zm + e * sn);
            double k = a * l * l / 12.0;
            yy = k * c * c + a * ym * ym + 2.0 * ym * e * c * a;
            zz = k * sn * sn + a * zm * zm + 2.0 * zm * e * sn * a;
            yz = k * c * sn + a * ym * zm + e * a * (ym * sn + zm * c);
        } else if (s > -1.0) {
            // The arc strip by a 16-point rule in s: the integrands are smooth
            // trigonometric polynomials, integrated to rounding.
            const double* gx = Dwqb_Gauss16_Nodes();
            const double* gw = Dwqb_Gauss16_Weights();
            double span = (s + 1.0) / 2.0;     // half width of [-1, s]
            double ds = g->length / 2.0;       // arc length per unit s
            for (int k = 0; k < 16; ++k) {
                double sk = -1.0 + span * (gx[k] + 1.0);
                double py, pz;
                Calc_DWQB_Centre_Point(g, sk, &py, &pz);
                double w = gw[k] * 2.0 * span * ds * 2.0 * (g->h0 + g->h1 * sk);
                a += w;
                y += w * py;
                z += w * pz;
                yy += w * py * py;
                zz += w * pz * pz;
                yz += w * py * pz;
            }
        }
    }
    if (area) *area = a;
    if (iy) *iy = y;
    if (iz) *iz = z;
    if (iyy) *iyy = yy;
    if (izz) *izz = zz;
    if (iyz) *iyz = yz;
}

int _Calc_Line_Node_Rot_Outline(const DwqbNode* node, const DwqbLine* line, double rot, double d, double* s) {
    if (node == nullptr || line == nullptr) return 0;
    DwqbLineGeometry cut;
    double len = line->geom.length > 0.0 ? line->geom.length : 1.0;
    Init_DWQB_Line_Geometry(node->y, node->z, node->y - len * std::sin(rot), node->z + len * std::cos(rot), 0.0, 0.0,
                            0.0, 0.001, &cut);
    Set_DWQB_Curve_Pair(&cut, 0.0, &line->geom, d, 1e-10);
    double s1 = 0.0, s2 = *s;
    if (!Solve_DWQB_Curve_Intersection(&s1, &s2)) {
        std::printf("_Calc_Line_Node_Rot_Outline: Schnittpunkt nicht gefunden: Knoten %d, Rot = %.3f, Linie %d\n",
                    node->id, rot, line->id);
        return 0;
    }
    *s = s2;
    return 1;
}

double Dwqb_Sectorial_Increment(const DwqbLineGeometry* g, double s_a, double s_b) {
    double ya, za, yb, zb;
    Calc_DWQB_Centre_Point(g, s_a, &ya, &za);
    Calc_DWQB_Centre_Point(g, s_b, &yb, &zb);
    double chord = ya * zb - yb * za;
    if (g->phi == 0.0) return chord;
    // The arc bulges to the left of its chord: the circular segment between
    // them is walked clockwise and lowers the swept area.
    double x = (s_b - s_a) * g->phi / 2.0;
    return chord - g->R * g->R * (2.0 * x - std::sin(2.0 * x));
}
