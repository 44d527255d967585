// Flexural buckling check of the member check, EN 1993-1-1 6.3.1:
// N_b,Rd = χ A f_y / γ_M1 with χ = 1 / (Φ + √(Φ² − λ̄²)),
// Φ = 0.5 (1 + α (λ̄ − 0.2) + λ̄²) and λ̄ = L_cr / (i λ_1), λ_1 = π √(E/f_y);
// once about the axis of the plane and once out of it.

#include "membercheck/member_buckling.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/cp850.h"
#include "base/stream_print.h"
#include "membercheck/member_check_run.h"
#include "section/profil_file.h"
#include "thinwall/dwqb_model.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr const char* kBeta = "\xBB";
constexpr const char* kLambda = "\xC5";
constexpr const char* kAlpha = "\xBA";
constexpr const char* kPhi = "\xDA";
constexpr const char* kChi = "\xBC";
constexpr const char* kArrow = "\x88";
constexpr const char* kFirstAxis = "\xC1";
constexpr const char* kSecondAxis = "\xD3";

}  // namespace

int Buckling_Curve(int weak, std::uint32_t grade, int family, double h_over_b, double t_mm, int rolled) {
    const bool w = weak != 0;
    if (rolled > 0) {
        const std::uint32_t g = grade & 0xFFFFu;
        const bool s460 = g == 12 || g == 13;
        switch (family) {
            case 1:
                if (h_over_b > 1.201) {
                    if (t_mm <= 40.001) return s460 ? kCurveA0 : (w ? kCurveB : kCurveA);
                    if (t_mm <= 100.001) return s460 ? kCurveA : (w ? kCurveC : kCurveB);
                    return kCurveUnknown;
                }
                if (t_mm <= 100.001) return s460 ? kCurveA : (w ? kCurveC : kCurveB);
                return s460 ? kCurveC : kCurveD;
            case 5: return kCurveB;
            case 2:
            case 3:
            case 4:
            case 6:
            case 7:
            case 11:
            case 12: return kCurveC;
            default: return kCurveUnknown;
        }
    }
    switch (family) {
        case 1:
        case 2:
            if (t_mm <= 40.001) return w ? kCurveC : kCurveB;
            return w ? kCurveD : kCurveC;
        case 5: return kCurveB;
        case 3:
        case 4:
        case 7:
        case 11:
        case 12: return kCurveC;
        default: return kCurveUnknown;
    }
}

double Buckling_Imperfection(int curve) {
    static const double alpha[5] = {0.13, 0.21, 0.34, 0.49, 0.76};
    return curve >= 0 && curve < 5 ? alpha[curve] : 0.76;
}

const char* Buckling_Curve_Name(int curve) {
    static const char* const names[5] = {"a0", "a", "b", "c", "d"};
    return curve >= 0 && curve < 5 ? names[curve] : "?";
}

void Member_Buckling_Check(MemberCheckRun* r) {
    FILE* out = r->report;
    if (r->N >= 0.0) {
        r->out[9] = 0.0;
        if (out)
            Stream_Printf(out, cp850("%sKnicken:  N = %.2f kN > 0,  Nachweis nicht erforderlich !!!\n"), r->prefix,
                          r->N);
        r->bits |= r->F & kCheckBuckling;
        return;
    }
    const bool rolled = r->ints[3] > 0 && r->shape != 99;
    const bool turned = rolled && r->name[0] == '-';
    const int family = rolled ? (std::strlen(r->name) >= 5 ? Section_Family(r->name + 4) : 0) : r->shape;
    const DwqbSectionBlock& b = Dwqb_Current_Model()->values;

    double f_y = Yield_Strength_For_Options(r->options, r->grade, 10.0 * b.t_max);
    double E = Moduli_For_Options(r->options, r->grade, nullptr);
    if (r->F & kCheckFire) {
        f_y *= r->floats[71];
        E *= r->floats[72];
    }
    f_y /= 10.0;
    E /= 10.0;
    const double N_pl_d = f_y * b.A / r->gamma_M1;
    const double lambda_1 = f_y > 0.0 ? kPi * std::sqrt(E / f_y) : 0.0;
    const double height = b.z_max - b.z_min, width = b.y_max - b.y_min;
    double h_over_b = turned ? (height != 0.0 ? width / height : 0.0) : (width != 0.0 ? height / width : 0.0);
    const double t = 10.0 * b.t_max;

    double I_in, I_out;
    if (r->space) {
        I_in = b.I_1, I_out = b.I_2;
    } else if (std::fabs(b.alpha) <= 0.001) {
        I_in = b.I_y, I_out = b.I_z;
    } else {
        I_in = I_out = std::min(b.I_1, b.I_2);
    }

    double U_b = 0.0;
    for (int check = 0; check < 2; ++check) {
        const std::uint32_t bit = check == 0 ? kCheckBucklingPlane : kCheckBucklingOut;
        if (!(r->F & bit)) continue;
        const double I = check == 0 ? I_in : I_out;
        if (I <= 1e-8) continue;
        const double beta = r->floats[check == 0 ? 61 : 63];
        const double L = 100.0 * r->floats[check == 0 ? 62 : 64];
        const double L_cr = beta * L;
        const double radius = b.A > 0.0 ? std::sqrt(I / b.A) : 0.0;
        const double lambda = radius * lambda_1 > 0.0 ? L_cr / (radius * lambda_1) : 0.0;
        const int curve = Buckling_Curve(check == 0 ? turned : !turned, r->grade, family, h_over_b, t, rolled ? 1 : 0);
        const double alpha = Buckling_Imperfection(curve);
        const double Phi = 0.5 * (1.0 + alpha * (lambda - 0.2) + lambda * lambda);
        const double chi = Phi < lambda ? 1.0 : std::min(1.0, 1.0 / (Phi + std::sqrt(Phi * Phi - lambda * lambda)));
        const double N_b = chi * N_pl_d;
        const double U = N_b > 0.0 ? -r->N / N_b : 1000.0;
        if (check == 0)
            U_b = std::max(0.0, U);
        else
            U_b = std::max(U_b, U);
        if (out) {
            if (!r->space)
                Stream_Printf(out, check == 0 ? "%sKnicken in der Ebene" : "%sKnicken aus der Ebene heraus", r->prefix);
            else
                Stream_Printf(out, "%sKnicken um die %s-Achse", r->prefix, check == 0 ? kFirstAxis : kSecondAxis);
            Stream_Printf(out,
                          cp850(":  L╬\\cr╬r = %s * L = %.2f * %.0f cm = %.0f cm,  %s╬\\quer╬r = %.3f, %s[%s] = %.2f\n"),
                          kBeta, beta, L, L_cr, kLambda, lambda, kAlpha, Buckling_Curve_Name(curve), alpha);
            Stream_Printf(out,
                          cp850("%s    %s = %.3f,  N╬\\b,Rd╬r = %s * N╬\\pl,d╬r = %.3f * %.2f kN = %.2f kN  %s  "
                               "U╬\\b,Rd╬r = %.3f\n"),
                          r->prefix, kPhi, Phi, kChi, chi, N_pl_d, N_b, kArrow, U);
        }
        r->bits |= bit;
    }
    r->out[9] = U_b;
}
