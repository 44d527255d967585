// Elastic plate-section resistances (see elastic_plate_resistance.h).

#include "joint/elastic_plate_resistance.h"

#include <cmath>
#include <utility>

#include "base/cp850.h"
#include "joint/side_check_context.h"
#include "listout/print_stream.h"

namespace {

// At or below this value a section property counts as absent, so its term drops out of sum and
// printout instead of being divided by. The same limit refuses a partial factor or lever arm near
// zero, and eccentricities are held against it by magnitude. The values compared are in mm, mm²
// and mm³, as the conversions in the printouts show.
constexpr double kPresent = 0.001;
constexpr double kIndentStep = 0.3;  // cm

// Restores the indent of the list when the function ends.
class IndentGuard {
public:
    // The indent is state shared by everything that prints, so a guard is created only after the
    // returns that print nothing; a silent calculation leaves the indent alone.
    IndentGuard() : saved_(VuzWrt_GetIndent()) {}
    ~IndentGuard() { VuzWrt_SetIndent(saved_); }
    IndentGuard(const IndentGuard&) = delete;
    IndentGuard& operator=(const IndentGuard&) = delete;
    // Steps add up until the guard ends: with level 2 and explain both set, the value line stands
    // one step in (0.3 cm) and the last explanation line two (0.6 cm).
    void Deeper() const { VuzWrt_SetIndent(VuzWrt_GetIndent() + kIndentStep); }

private:
    double saved_;
};

// Set once in Elastic_Shear_Resistance and used by both the sum and the printed formula, so the
// list shows just the terms that were calculated.
struct ShearTerms {
    bool bending, shear, torsion;
};

// "(b'/W_el)² + 3·(1/A' + h'/W_t)²" with the terms that exist.
void Print_Shear_Radicand(FILE* list, const ShearTerms& t) {
    if (t.bending) VuzWrt_Printf(list, cp850("(b'/W╬\\el╬r)²"));
    if (t.shear || t.torsion) {
        if (t.bending) VuzWrt_Printf(list, " + ");
        VuzWrt_Printf(list, "3%s(", Times_Sign);
        if (t.shear) VuzWrt_Printf(list, "1/A'");
        if (t.shear && t.torsion) VuzWrt_Printf(list, " + ");
        if (t.torsion) VuzWrt_Printf(list, cp850("h'/W╬\\t╬r"));
        VuzWrt_Printf(list, cp850(")²"));
    }
}

struct NormalTerms {
    bool axial, about_y, about_z;
};

// "1/A+e_z/W_y+e_y/W_z" (or the stress terms) joined by "+" without blanks.
void Print_Joined(FILE* list, const NormalTerms& t, const char* a, const char* y, const char* z) {
    bool first = true;
    // The y and z texts usually come from two cp850 calls within one argument list, so both
    // results have to stay valid side by side until this loop has printed them.
    for (auto [on, text] : {std::pair<bool, const char*>{t.axial, a}, {t.about_y, y}, {t.about_z, z}}) {
        if (!on) continue;
        if (!first) VuzWrt_Printf(list, "+");
        VuzWrt_Printf(list, "%s", text);
        first = false;
    }
}

// Separator ",  " before every item but the first.
void Separate(FILE* list, bool* first) {
    // The caller starts each printed line with a fresh flag set to true; the first item clears it.
    if (!*first) VuzWrt_Printf(list, ",  ");
    *first = false;
}

}  // namespace

// Takes the stresses of a unit force, σ = b'/W_el and τ = 1/A' + h'/W_t, and scales the force
// until the equivalent stress √(σ² + 3τ²) reaches f_y/γ_M0. With W_el = 100000 mm³, b' = 50 mm, A'
// = 1000 mm², no torsion, f_y = 235 N/mm² and γ_M0 = 1.0: σ = 0.0005, τ = 0.001, R = 3.25e-6, V_Rd
// ≈ 130355 N, printed as 130.35 kN.
double Elastic_Shear_Resistance(FILE* list, int level, int explain, double W_el, double b, double A, double W_t,
                                double h, double f_y, double gamma_M0, const char* index) {
    if (gamma_M0 < kPresent) return 0.0;
    const ShearTerms t{W_el > kPresent, A > kPresent, W_t > kPresent};
    if (!t.bending && !t.shear && !t.torsion) return 0.0;
    const double s = t.bending ? b / W_el : 0.0;
    // Shear and torsion stresses add before squaring, so h' must not be negative if the two are to
    // act together; the sign of b' does not matter, as its term is squared alone.
    const double tau = (t.shear ? 1.0 / A : 0.0) + (t.torsion ? h / W_t : 0.0);
    const double R = s * s + 3.0 * tau * tau;
    // Catches what the flags let through: a W_el or W_t that is present, but with a zero lever arm
    // and no other term, leaves R at 0 and would divide by zero.
    if (R <= 1e-16) return 0.0;
    const double V_Rd = f_y / (gamma_M0 * std::sqrt(R));
    // Without a list the function only calculates. Everything below relies on a list being there.
    if (list == nullptr || V_Rd <= 0.0) return V_Rd;

    IndentGuard indent;
    VuzWrt_Printf(list, cp850("%sQuerkrafttragfähigkeit V╬\\Rd%s╬r"), Print_Prefix, index != nullptr ? index : "");
    // Level 1 adds the formula and level 2 the values put into it; the result itself is printed at
    // every level.
    if (level >= 1) {
        VuzWrt_Printf(list, cp850(" = f╬\\y╬r/└╬\\M0╬r / ("));
        Print_Shear_Radicand(list, t);
        VuzWrt_Printf(list, cp850(")╬/1/2╬r"));
    }
    VuzWrt_Printf(list, " = %.2lf kN\n", V_Rd * 0.001);
    if (level >= 2) {
        indent.Deeper();
        VuzWrt_Printf(list, "%smit  ", Print_Prefix);
        bool first = true;
        if (t.bending) {
            Separate(list, &first);
            VuzWrt_Printf(list, cp850("W╬\\el╬r = %.2lf cm·,  b' = %.1lf mm"), W_el * 0.001, b);
        }
        if (t.shear) {
            Separate(list, &first);
            VuzWrt_Printf(list, cp850("A' = %.2lf cm²"), A * 0.01);
        }
        if (t.torsion) {
            Separate(list, &first);
            VuzWrt_Printf(list, cp850("W╬\\t╬r = %.2lf cm·,  h' = %.1lf mm"), W_t * 0.001, h);
        }
        VuzWrt_Printf(list, "\n");
    }
    // The explanation depends on its own switch, not on level, and follows the same term flags as
    // the formula.
    if (explain) {
        VuzWrt_Printf(list, cp850("%sErläuterung:  ╠╬\\v╬r = ("), Print_Prefix);
        if (t.bending) VuzWrt_Printf(list, cp850("╠╬\\x╬r²"));
        if (t.shear || t.torsion) {
            if (t.bending) VuzWrt_Printf(list, " + ");
            VuzWrt_Printf(list, cp850("3%sÍ²"), Times_Sign);
        }
        VuzWrt_Printf(list, cp850(")╬/1/2╬r,  ╠╬\\v╬r = f╬\\y╬r/└╬\\M0╬r"));
        if (t.bending) VuzWrt_Printf(list, cp850(",  ╠╬\\x╬r = M╬\\y╬r/W╬\\el╬r"));
        if (t.shear || t.torsion) {
            VuzWrt_Printf(list, cp850(",  Í = "));
            if (t.shear) VuzWrt_Printf(list, cp850("V╬\\z╬r/A'"));
            if (t.shear && t.torsion) VuzWrt_Printf(list, " + ");
            if (t.torsion) VuzWrt_Printf(list, cp850("M╬\\x╬r/W╬\\t╬r"));
        }
        VuzWrt_Printf(list, "\n");
        indent.Deeper();
        VuzWrt_Printf(list, "%s", Print_Prefix);
        bool first = true;
        if (t.bending) {
            Separate(list, &first);
            VuzWrt_Printf(list, cp850("M╬\\y╬r = V╬\\Rd╬r%sb'"), Times_Sign);
        }
        if (t.shear) {
            Separate(list, &first);
            VuzWrt_Printf(list, cp850("V╬\\z╬r = V╬\\Rd╬r"));
        }
        if (t.torsion) {
            Separate(list, &first);
            VuzWrt_Printf(list, cp850("M╬\\x╬r = V╬\\Rd╬r%sh'"), Times_Sign);
        }
        VuzWrt_Printf(list, cp850("  ê  f╬\\y╬r/└╬\\M0╬r = V╬\\Rd╬r%s("), Times_Sign);
        Print_Shear_Radicand(list, t);
        VuzWrt_Printf(list, cp850(")╬/1/2╬r  ê  V╬\\Rd╬r\n"));
    }
    return V_Rd;
}

// Bending alone governs here: M_el,Rd = W_el·f_y/γ_M0, divided by the lever arm b'. With W_el =
// 100000 mm³, f_y = 235 N/mm², γ_M0 = 1.0 and b' = 50 mm this gives 23.50 kNm and 470.00 kN. A
// W_el of 0 yields a resistance of 0.
double Elastic_Bending_Shear_Resistance(FILE* list, int level, double W_el, double b, double f_y, double gamma_M0) {
    // A lever arm or factor of zero would divide by zero; the callers skip a
    // resistance of 0.
    if (b < kPresent || gamma_M0 < kPresent) return 0.0;
    const double M_el_Rd = W_el * f_y / gamma_M0;
    const double V_Rd = M_el_Rd / b;
    if (list == nullptr) return V_Rd;
    if (level >= 1) {
        VuzWrt_Printf(list, cp850("%sBiegetragfähigkeit M╬\\el,Rd╬r = (W╬\\el╬r%sf╬\\y╬r) / └╬\\M0╬r = %.2lf kNm"),
                      Print_Prefix, Times_Sign, M_el_Rd * 1e-6);
        if (level >= 2) VuzWrt_Printf(list, cp850(",  W╬\\el╬r = %.2lf cm·"), W_el * 0.001);
        VuzWrt_Printf(list, "\n");
    }
    VuzWrt_Printf(list, cp850("%sQuerkrafttragfähigkeit V╬\\Rd╬r = M╬\\el,Rd╬r / b' = %.2lf kN"), Print_Prefix,
                  V_Rd * 0.001);
    if (level >= 2) VuzWrt_Printf(list, ",  b' = %.1lf mm", b);
    VuzWrt_Printf(list, "\n");
    return V_Rd;
}

// Adds the extreme fibre stresses of a unit force, so N_Rd = f_y/(γ_M0·S). With A = 1000 mm², W_y
// = 20000 mm³, e_z = 10 mm, f_y = 235 N/mm² and γ_M0 = 1.0: S = 0.001 + 0.0005 = 0.0015 and N_Rd ≈
// 156667 N, printed as 156.67 kN.
double Elastic_Normal_Resistance(FILE* list, int level, int explain, double A, double W_y, double e_z, double W_z,
                                 double e_y, double f_y, double gamma_M0) {
    if (gamma_M0 < kPresent) return 0.0;
    // A bending term needs both a section modulus and an eccentricity; a centric force therefore
    // leaves 1/A alone in the sum and in the formula.
    const NormalTerms t{A > kPresent, W_y > kPresent && std::fabs(e_z) > kPresent,
                        W_z > kPresent && std::fabs(e_y) > kPresent};
    // The extreme fibre where the stresses of N and of its moments add: an
    // eccentricity to either side raises the stress there, whatever its sign.
    const double S = (t.axial ? 1.0 / A : 0.0) + (t.about_y ? std::fabs(e_z) / W_y : 0.0) +
                     (t.about_z ? std::fabs(e_y) / W_z : 0.0);
    // Covers the case of no term at all, where S is 0. The limit matches the 1e-16 on the squared
    // sum in Elastic_Shear_Resistance.
    if (S <= 1e-8) return 0.0;
    const double N_Rd = f_y / (gamma_M0 * S);
    if (list == nullptr) return N_Rd;

    IndentGuard indent;
    VuzWrt_Printf(list, cp850("%sNormalkrafttragfähigkeit N╬\\Rd╬r"), Print_Prefix);
    if (level >= 1) {
        VuzWrt_Printf(list, cp850(" = f╬\\y╬r/└╬\\M0╬r / ("));
        Print_Joined(list, t, "1/A", cp850("e╬\\z╬r/W╬\\y╬r"), cp850("e╬\\y╬r/W╬\\z╬r"));
        VuzWrt_Printf(list, ")");
    }
    VuzWrt_Printf(list, " = %.2lf kN\n", N_Rd * 0.001);
    if (level >= 2) {
        indent.Deeper();
        VuzWrt_Printf(list, "%smit  ", Print_Prefix);
        bool first = true;
        if (t.axial) {
            Separate(list, &first);
            VuzWrt_Printf(list, cp850("A = %.2lf cm²"), A * 0.01);
        }
        if (t.about_y) {
            Separate(list, &first);
            // The eccentricity is printed with its sign, although only its magnitude entered the
            // sum.
            VuzWrt_Printf(list, cp850("W╬\\y╬r = %.2lf cm·,  e╬\\z╬r = %.1lf mm"), W_y * 0.001, e_z);
        }
        if (t.about_z) {
            Separate(list, &first);
            VuzWrt_Printf(list, cp850("W╬\\z╬r = %.2lf cm·,  e╬\\y╬r = %.1lf mm"), W_z * 0.001, e_y);
        }
        VuzWrt_Printf(list, "\n");
    }
    if (explain) {
        VuzWrt_Printf(list, cp850("%sErläuterung:  ╠╬\\v╬r = ╠╬\\x╬r,  ╠╬\\v╬r = f╬\\y╬r/└╬\\M0╬r,  ╠╬\\x╬r = "),
                      Print_Prefix);
        // Same flags as the formula above, now with the stresses themselves in place of the
        // unit-force terms.
        Print_Joined(list, t, "N/A", cp850("M╬\\y╬r/W╬\\y╬r"), cp850("M╬\\z╬r/W╬\\z╬r"));
        VuzWrt_Printf(list, "\n");
        indent.Deeper();
        VuzWrt_Printf(list, "%s", Print_Prefix);
        bool first = true;
        if (t.axial) {
            Separate(list, &first);
            VuzWrt_Printf(list, cp850("N = N╬\\Rd╬r"));
        }
        if (t.about_y) {
            Separate(list, &first);
            VuzWrt_Printf(list, cp850("M╬\\y╬r = N╬\\Rd╬r%se╬\\z╬r"), Times_Sign);
        }
        if (t.about_z) {
            Separate(list, &first);
            VuzWrt_Printf(list, cp850("M╬\\z╬r = N╬\\Rd╬r%se╬\\y╬r"), Times_Sign);
        }
        VuzWrt_Printf(list, cp850("  ê  f╬\\y╬r/└╬\\M0╬r = N╬\\Rd╬r%s("), Times_Sign);
        Print_Joined(list, t, "1/A", cp850("e╬\\z╬r/W╬\\y╬r"), cp850("e╬\\y╬r/W╬\\z╬r"));
        VuzWrt_Printf(list, cp850(")  ê  N╬\\Rd╬r\n"));
    }
    return N_Rd;
}
