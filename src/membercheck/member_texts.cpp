// The report texts of the general member check and its elastic stress services.

#include "membercheck/member_texts.h"

#include <cmath>
#include <cstdarg>
#include <cstring>

#include "base/cp850.h"
#include "base/stream_print.h"
#include "base/text_tokens.h"
#include "material/alloy_grade.h"
#include "material/steel_grade.h"
#include "membercheck/tsv_report.h"
#include "section/thin_walled_builder.h"
#include "thinwall/dwqb_model.h"

namespace {

constexpr const char* kDefaultPrefix = "  ";

// Symbol bytes of the list font.
constexpr const char* kAlpha = "\xBA";    // shape factor, angle
constexpr const char* kBeta = "\xBB";     // yield strength, buckling-length factor
constexpr const char* kEta = "\xBD";      // eccentricity of a plate part
constexpr const char* kGamma = "\xC0";    // partial factor
constexpr const char* kAxis1 = "\xC1";    // first principal axis
constexpr const char* kSigma = "\xCC";    // normal stress
constexpr const char* kAxis2 = "\xD3";    // second principal axis
constexpr const char* kTau = "\xD6";      // shear stress

constexpr double kDegrees = 57.29577951;
constexpr double kInvSqrt3 = 0.5773502692;

struct Output {
    FILE* stream = nullptr;
    const char* prefix = kDefaultPrefix;
    FILE* import_file = nullptr;
    int import_block = 0;
    bool edition_2025 = false;
    MemberDescriptionHook hook = nullptr;
    const MemberCheckSymbols* labels = &kEurocodeSymbols;
};

Output out;

void Put(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Put(const char* format, ...) {
    if (out.stream == nullptr) return;
    va_list args;
    va_start(args, format);
    Stream_Vprintf(out.stream, format, args);
    va_end(args);
}

const char* P() { return out.prefix; }

bool Describe(int id, MemberSectionDescription* d) {
    *d = MemberSectionDescription{};
    if (out.hook == nullptr || !out.hook(id, d)) return false;
    return d->ints != nullptr && d->name != nullptr && d->values != nullptr;
}

std::uint32_t Family(const MemberCheckOptions* material) {
    return material != nullptr ? material->word0 & kCheckMaterialKindMask : kCheckMaterialEnSteel;
}

// The model of the description at the origin; false when it cannot be built.
bool Build_Model(const int* ints, const char* name, const float* values, int spatial) {
    const int mode = Effective_Symmetry_Case(ints[5], spatial);
    return Build_Thin_Walled_Model_At_Origin(ints, name, values, mode, out.import_file, nullptr) <= 0;
}

const DwqbSectionBlock& Model_Values() { return Dwqb_Current_Model()->values; }

void Choose_Labels(std::uint32_t family, bool known) {
    if (known && (family == kCheckMaterialAluminium || family == kCheckMaterialEnSteel))
        out.labels = &kEurocodeSymbols;
    else
        out.labels = (Get_Symbol_Style() & 0x1) ? &kEurocodeSymbols : &kDinSymbols;
}

struct SectionType {
    const char* name;
    int spatial_number;
    int plane_number;
};

const SectionType kSectionTypes[15] = {
    {"?????", 0, 0},
    {"I-Querschnitt", 1, 1},
    {"T-Querschnitt", 2, 2},
    {"U-Querschnitt", 3, 3},
    {"M-Querschnitt", 4, 2},
    {"L-Querschnitt", 5, 5},
    {"Z-Querschnitt", 6, 6},
    {"Rohr", 7, 8},
    {"doppeltsymm. Kasten", 8, 6},
    {"Pi-Querschnitt", 9, 4},
    {"einfachsymm. Kasten", 10, 5},
    {"Flacheisen", 12, 9},
    {"Rundstahl", 13, 10},
    {"allg. I-Querschnitt", 11, 3},
    {"gedrehter I-Querschnitt", 14, 7},
};

void Put_Geometry(int type, const float* v) {
    switch (type) {
        case 1: case 2: case 3: case 4: case 5: case 6: case 14:
            Put("h = %.1f cm,  s = %.1f cm,  b = %.1f cm,  t = %.1f cm", v[20], v[22], v[21], v[23]);
            break;
        case 7:
            Put(cp850("r╬\\a╬r = %.1f cm,  r╬\\i╬r = %.1f cm"), v[20] / 2.0, v[20] / 2.0 - v[22]);
            break;
        case 8:
            Put(cp850("h = %.1f cm,  s = %.1f cm,  b = %.1f cm,  b╬\\ü╬r = %.1f cm,  t = %.1f cm"), v[27],
                v[26] / 2.0, v[24], v[22], v[25]);
            break;
        case 9:
            Put(cp850("h = %.1f cm,  s = %.1f cm,  b╬\\o╬r = %.1f cm,  b╬\\oü╬r = %.1f cm,  t╬\\o╬r = %.1f cm\n"
                      " %s    b╬\\u╬r = %.1f cm,  b╬\\uü╬r = %.1f cm,  t╬\\u╬r = %.1f cm"),
                v[27], v[26] / 2.0, v[24], v[22], v[25], P(), v[20], v[23], v[21]);
            break;
        case 10:
            Put(cp850("h = %.1f cm,  s = %.1f cm,  b╬\\o╬r = %.1f cm,  b╬\\oü╬r = %.1f cm,  t╬\\o╬r = %.1f cm\n"
                      " %s    t╬\\uü╬r = %.1f cm,  t╬\\u╬r = %.1f cm"),
                v[27], v[26] / 2.0, v[24], v[22], v[25], P(), v[23], v[21]);
            break;
        case 11:
            Put("h = %.1f cm,  b = %.1f cm", v[20], v[21]);
            break;
        case 12:
            Put("d = %.1f cm", v[20]);
            break;
        case 13:
            Put(cp850("h = %.1f cm,  s = %.1f cm,  b╬\\o╬r = %.1f cm,  t╬\\o╬r = %.1f cm,  b╬\\u╬r = %.2f cm,  "
                      "t╬\\u╬r = %.1f cm"),
                v[20], v[23], v[24], v[21], v[25], v[22]);
            break;
        default:
            Put("?????");
            break;
    }
}

void Put_Section_Values(int spatial) {
    const DwqbSectionBlock& b = Model_Values();
    Put(" %sQuerschnittswerte:  ", P());
    if (!spatial) {
        Put(cp850("A = %.1f cm╬/2╬r,  I╬\\m╬r = %.1f cm╬/4╬r\n"), b.A, b.I_y);
        return;
    }
    Put(cp850("A = %.1f cm╬/2╬r,  I╬\\m╬r = %.1f cm╬/4╬r,  I╬\\n╬r = %.1f cm╬/4╬r,  I╬\\mn╬r = %.1f cm╬/4╬r\n"), b.A,
        b.I_y, b.I_z, b.I_yz);
    if (std::fabs(b.alpha) > 0.001)
        Put(cp850(" %sQuerschnittswerte (Hauptachsen):  I╬\\%s╬r = %.1f cm╬/4╬r,  I╬\\%s╬r = %.1f cm╬/4╬r,  "
                  "%s = %.2f °\n"),
            P(), kAxis1, b.I_1, kAxis2, b.I_2, kAlpha, b.alpha * kDegrees);
    Put(cp850(" %sQuerschnittswerte (Torsion):  I╬\\T╬r = %.2f cm╬/4╬r,  I╬\\w╬r = %.2f cm╬/6╬r\n"), P(), b.I_T,
        b.I_omega);
}

// " (EN 1993)" and its kin, then the material word.
const char* Edition_Text(std::uint32_t family, std::uint32_t word0) {
    switch (family) {
        case kCheckMaterialEnSteel:
            return (word0 & kOptionTables2025) ? " (EN 1993:2025)" : " (EN 1993)";
        case kCheckMaterialAluminium:
            return " (EN 1999)";
        case 0:
            return " (DIN 18800)";
        default:
            return " (\?\?\?\?\?)";
    }
}

const char* Material_Word(std::uint32_t family) {
    return family == kCheckMaterialAluminium ? "Aluminium" : "Stahl";
}

void Put_Fire_Line(const float* v, double f_yk) {
    Put(cp850("%sBrandfall:  T╬\\fi╬r = %.2f °C,  f╬\\y,k,fi╬r = f╬\\y,k╬r * k╬\\y,fi╬r = %.0f * %.4f MN/m╬/2╬r = "
              "%.2f MN/m╬/2╬r\n"),
        P(), v[73], f_yk, v[71], f_yk * v[71]);
}

struct Condition {
    const char* title;
    const char* values;
    double factors[4];
    int count;
};

void Put_Interaction(const int* ints, const float* v) {
    const int c = ints[6];
    Put(" %sInteraktionsbedingung %d:", P(), c);
    static const Condition kConditions[5] = {
        {"  Biegung um y-Achse - doppeltsymmetrische I-Profile",
         cp850("A = %.1f cm╬/2╬r,  h╬\\S╬r = %.1f cm,  s = %.1f cm,  W╬\\pl╬r = %.1f cm╬/3╬r"),
         {10000.0, 100.0, 100.0, 1000000.0}, 4},
        {"  Biegung um y-Achse - einfachsymmetrisch",
         cp850("A╬\\1╬r = %.1f cm╬/2╬r,  A╬\\2╬r = %.1f cm╬/2╬r,  A╬\\3╬r = %.1f cm╬/2╬r,  h╬\\S╬r = %.1f cm"),
         {10000.0, 10000.0, 10000.0, 100.0}, 4},
        {"  Biegung um y-Achse - doppeltsymmetrisch",
         cp850("A = %.1f cm╬/2╬r,  A╬\\S╬r = %.1f cm╬/2╬r,  h╬\\S╬r = %.1f cm"), {10000.0, 10000.0, 100.0}, 3},
        {"  Biegung um z-Achse - doppeltsymmetrisch",
         cp850("A╬\\G╬r = %.1f cm╬/2╬r,  A╬\\S╬r = %.1f cm╬/2╬r,  b = %.1f cm"), {10000.0, 10000.0, 100.0}, 3},
        {"  Biegung um y- und z-Achse - Kreisring", cp850("d╬\\M╬r = %.1f cm,  t = %.1f cm"), {100.0, 100.0}, 2},
    };
    const Condition* k = c >= 1 && c <= 5 ? &kConditions[c - 1] : nullptr;
    if (k != nullptr) Put("%s", k->title);
    Put("\n %sInteraktionswerte:  ", P());
    if (k != nullptr) {
        double a[4] = {};
        for (int i = 0; i < k->count; ++i) a[i] = k->factors[i] * v[i];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
        Put(k->values, a[0], a[1], a[2], a[3]);
#pragma GCC diagnostic pop
    }
    Put(cp850(",  %s╬\\S╬r = %.1f MN/m╬/2╬r\n"), kBeta, 0.001 * v[4]);
}

int Plate_Code(const float* v) {
    std::int32_t word;
    std::memcpy(&word, &v[41], sizeof word);
    return word & 0xF;
}

std::uint32_t Plate_Word(const float* v) {
    std::uint32_t word;
    std::memcpy(&word, &v[41], sizeof word);
    return word;
}

void Put_Plate_Parts(const float* v, int spatial, double angle) {
    const int p = Plate_Code(v);
    if (p == 2 || p == 3) {
        Put(cp850(" %s%d-Blech Querschnitt, Bezugspunkt ist Mittelpunkt Steg, Hauptachsendrehwinkel %s = %.2f °:\n"),
            P(), p, kAlpha, angle * kDegrees);
        if (v[50] > 0.0f && v[51] > 0.0f)
            Put(cp850(" %s b╬\\o╬r = %.2f cm,  t╬\\o╬r = %.2f cm,  y╬\\o╬r = %.2f cm,  z╬\\o╬r = %.2f cm\n"), P(),
                v[50], v[51], v[44] - v[42], v[45] - v[43]);
        if (v[52] > 0.0f && v[53] > 0.0f)
            Put(cp850(" %s h╬\\s╬r = %.2f cm,  t╬\\s╬r = %.2f cm\n"), P(), v[52], v[53]);
        if (v[54] > 0.0f && v[55] > 0.0f)
            Put(cp850(" %s b╬\\u╬r = %.2f cm,  t╬\\u╬r = %.2f cm,  y╬\\u╬r = %.2f cm,  z╬\\u╬r = %.2f cm\n"), P(),
                v[54], v[55], v[48] - v[42], v[49] - v[43]);
    } else if (p == 14) {
        const double d = v[52], d_i = d - 2.0 * v[53];
        if (d_i >= 0.00001 * d)
            Put(cp850(" %sKreisring-Querschnitt:  d╬\\a╬r = %.2f cm,  d╬\\i╬r = %.2f cm\n"), P(), d, d_i);
        else
            Put(" %sRundstahl-Querschnitt:  d = %.2f cm\n", P(), d);
    } else if (p == 15) {
        Put(" %sFlachstahl-Querschnitt:  h = %.2f cm,  b = %.2f cm\n", P(), v[52], v[53]);
    } else if (p == 1) {
        Put(" %sRohr-Querschnitt:  d = %.2f cm,  t = %.2f cm\n", P(), v[52], v[53]);
    }
    if (spatial)
        Put(cp850(" %sPlastische Formbeiwerte:  %s╬\\pl,%s╬r = %.3f,  %s╬\\pl,%s╬r = %.3f\n"), P(), kAlpha, kAxis1,
            v[56], kAlpha, kAxis2, v[57]);
    else
        Put(cp850(" %sPlastischer Formbeiwert:  %s╬\\pl╬r = %.3f\n"), P(), kAlpha, v[56]);
}

// The partial factor of the check data: its first number, for kind 214 the
// third when that is positive.
double Partial_Factor(const CheckDataRecord* check) {
    double gamma = check->double_count >= 1 ? check->doubles[0] : 0.0;
    if (check->kind == 214 && check->double_count >= 3 && check->doubles[2] > 0.0) gamma = check->doubles[2];
    return gamma;
}

std::uint32_t Kind_Word(const CheckDataRecord* check) {
    std::uint32_t K = Check_Kind_Flags(check);
    if (out.edition_2025) K |= kOptionTables2025;
    return K;
}

void Put_Utilisation_Clause(std::uint32_t F) {
    if (!(F & (kCheckSigma | kCheckTau | kCheckSigmaV | 0x100 | 0x200))) return;
    Put(",  Ausnutzung aus ");
    const char* separator = "";
    // Normal stress of one sign is named like normal stress of both.
    if (F & (kCheckSigma | 0x100 | 0x200)) {
        Put("%s%s", separator, kSigma);
        separator = ", ";
    }
    if (F & kCheckTau) {
        Put("%s%s", separator, kTau);
        separator = ", ";
    }
    if (F & kCheckSigmaV) Put(cp850("%s%s╬\\v╬r"), separator, kSigma);
}

void Put_Plastification_Clause(std::uint32_t F) {
    if (!(F & (kCheckRule747 | kCheckRule749 | kCheckRule750))) return;
    Put(cp850("\n %sÖrtlich begrenzte Plastizierung nach "), P());
    const char* separator = "";
    const struct {
        std::uint32_t bit;
        const char* text;
    } rules[3] = {{kCheckRule747, "El. 747"}, {kCheckRule749, "El. 749"}, {kCheckRule750, "El. 750"}};
    for (const auto& rule : rules)
        if (F & rule.bit) {
            Put("%s%s", separator, rule.text);
            separator = ", ";
        }
}

enum class Code { Aluminium, EnSteel, Din };

Code Code_Of(std::uint32_t K) {
    const std::uint32_t family = K & kCheckMaterialKindMask;
    if (family == kCheckMaterialAluminium) return Code::Aluminium;
    if (family == kCheckMaterialEnSteel) return Code::EnSteel;
    return Code::Din;
}

double Moment_Factor(double alpha) { return alpha > 1.25 ? 0.8 * alpha : 1.0; }

void Put_Moment_Limitation(std::uint32_t F, Code code, double alpha1, double alpha2) {
    if (F & kCheckNoShapeLimit) {
        if (code == Code::Din)
            Put(" %s Keine Begrenzung der Grenzbiegemomente nach Element 755.\n", P());
        else
            Put(" %s Keine Begrenzung der Grenzbiegemomente.\n", P());
        return;
    }
    Put(" %s Faktoren der Biegemomente wegen der Begrenzung nach El. 755:", P());
    Put(cp850("  %s╬\\M%s╬r = %.3f,  %s╬\\M%s╬r = %.3f\n"), kGamma, kAxis1, Moment_Factor(alpha1), kGamma, kAxis2,
        Moment_Factor(alpha2));
}

void Put_Design_Values(double gamma, double f_yd, double tau_Rd) {
    Put(cp850(":\n %s %s╬\\M╬r = %.2f,  f╬\\y,d╬r = %.2f MN/m╬/2╬r,  %s╬\\R,d╬r = %.2f MN/m╬/2╬r\n"), P(), kGamma, gamma,
        f_yd, kTau, tau_Rd);
}

// The plastic limit forces of the section's parts (kN, kNm) from f_y,d and
// τ_R,d in MN/m² and the plate dimensions in cm.
void Put_Part_Limit_Forces(const float* v, double f_yd, double tau_Rd) {
    const double f = 1000.0 * f_yd, tau = 1000.0 * tau_Rd;
    const int p = Plate_Code(v);
    if (p == 2 || p == 3) {
        Put(cp850(" %s plastische Grenzschnittgrößen der Querschnittsteile in KN,m:\n"), P());
        const double bt[3][2] = {{v[50], v[51]}, {v[52], v[53]}, {v[54], v[55]}};
        double S = 0.0;
        for (const auto& part : bt)
            if (part[0] > 0.0 && part[1] > 0.0) S += part[0] * part[1] * part[1] * part[1];
        const double k = S != 0.0 ? 100000000.0 / S : 0.0;
        for (int i = 0; i < 3; ++i) {
            if (!(bt[i][0] > 0.0 && bt[i][1] > 0.0)) continue;
            const double b = 0.01 * bt[i][0], t = 0.01 * bt[i][1];
            const double A = b * t;
            const double V_pl = tau * A;
            const double M_xp = 0.25 * (2.0 * b - t) * t * t * tau;
            const double N_pl = f * A;
            const double M_pl = 0.25 * b * N_pl;
            const double share = k * A * t * t;
            if (i == 1) {
                Put(cp850(" %s  V╬\\pl,s╬r = %.1f,  M╬\\pl,xp,s╬r = %.2f,  N╬\\pl,s╬r = %.1f,  M╬\\pl,s╬r = %.2f,  "
                          "I╬\\T,s╬r/I╬\\T╬r = %.2f\n"),
                    P(), V_pl, M_xp, N_pl, M_pl, share);
                continue;
            }
            const double y_part = i == 0 ? v[44] : v[48];
            const double e = 2.0 * (y_part - v[42]) / bt[i][0];
            if (i == 0)
                Put(cp850(" %s  V╬\\pl,o╬r = %.1f,  M╬\\pl,xp,o╬r = %.2f,  N╬\\pl,o╬r = %.1f,  M╬\\pl,o╬r = %.2f,  "
                          "I╬\\T,o╬r/I╬\\T╬r = %.2f,  %s╬\\o╬r = %.2f\n"),
                    P(), V_pl, M_xp, N_pl, M_pl, share, kEta, e);
            else
                Put(cp850(" %s  V╬\\pl,u╬r = %.1f,  M╬\\pl,xp,u╬r = %.2f,  N╬\\pl,u╬r = %.1f,  M╬\\pl,u╬r = %.2f,  "
                          "I╬\\T,u╬r/I╬\\T╬r = %.2f,  %s╬\\u╬r = %.2f\n"),
                    P(), V_pl, M_xp, N_pl, M_pl, share, kEta, e);
        }
    } else if (p == 1 || p == 14) {
        constexpr double kPi = 3.14159265358979323846;
        const double r = 0.005 * v[52], r_i = r - 0.01 * v[53];
        const double V_pl = tau * 2.0 * (r * r - r_i * r_i);
        const double M_xp = tau * (2.0 * kPi / 3.0) * (r * r * r - r_i * r_i * r_i);
        const double N_pl = f * kPi * (r * r - r_i * r_i);
        const double M_pl = f * (4.0 / 3.0) * (r * r * r - r_i * r_i * r_i);
        Put(cp850(" %s V╬\\pl╬r = %.1f kN,  M╬\\pl,xp╬r = %.2f kNm,  N╬\\pl╬r = %.1f kN,  M╬\\pl╬r = %.2f kNm\n"), P(),
            V_pl, M_xp, N_pl, M_pl);
    } else if (p == 15) {
        const double h = 0.01 * v[52], b = 0.01 * v[53];
        const double A = h * b;
        const double V_pl = tau * A;
        const double M_xp = 0.25 * (2.0 * h - b) * b * b * tau;
        const double N_pl = f * A;
        Put(cp850(" %s V╬\\pl╬r = %.1f kN,  M╬\\pl,xp╬r = %.2f kNm,  N╬\\pl╬r = %.1f kN,  M╬\\y,pl╬r = %.2f kNm,  "
                  "M╬\\z,pl╬r = %.2f kNm\n"),
            P(), V_pl, M_xp, N_pl, 0.25 * h * N_pl, 0.25 * b * N_pl);
    }
}

void Put_Buckling(std::uint32_t F, const float* v, int spatial) {
    const struct {
        std::uint32_t bit;
        const char* axis;
        const char* plane_text;
        int item;
    } axes[2] = {{kCheckBucklingPlane, kAxis1, " %sKnicken in der Ebene", 61},
                 {kCheckBucklingOut, kAxis2, " %sKnicken aus der Ebene heraus", 63}};
    for (const auto& a : axes) {
        if (!(F & a.bit)) continue;
        if (spatial)
            Put(" %sKnicken um die %s-Achse", P(), a.axis);
        else
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
            Put(a.plane_text, P());
#pragma GCC diagnostic pop
        const double beta = v[a.item], L = 100.0 * v[a.item + 1];
        Put(cp850(":  L╬\\cr╬r = %s * L = %.2f * %.0f cm = %.0f cm\n"), kBeta, beta, L, beta * L);
    }
}

}  // namespace

void Set_Member_Description_Hook(MemberDescriptionHook hook) { out.hook = hook; }

void Set_Member_Text_Output(FILE* stream, const char* prefix, FILE* import_file, int import_block,
                            int edition_2025) {
    out.stream = stream;
    out.prefix = prefix != nullptr ? prefix : kDefaultPrefix;
    out.import_file = import_file;
    out.import_block = import_block;
    out.edition_2025 = edition_2025 != 0;
}

void Reset_Member_Text_Output() { out = Output{}; }

const MemberCheckSymbols* Member_Text_Labels() { return out.labels; }

void Print_Member_Section(const MemberCheckOptions* material, int, const int* ints, const float* values,
                          const char* name, int spatial) {
    if (ints == nullptr || values == nullptr || name == nullptr) return;
    if (!Build_Model(ints, name, values, spatial)) return;
    Choose_Labels(Family(material), material != nullptr);
    Put(" %s", P());
    const int type = ints[5];
    if (type < 0) {
        Put(cp850("Allgemeiner Querschnitt:  A = %.1f cm╬/2╬r,  W╬\\o╬r = %.1f cm╬/3╬r,  W╬\\u╬r = %.1f cm╬/3╬r\n"),
            10000.0 * values[20], std::fabs(1000000.0 * values[22]), std::fabs(1000000.0 * values[23]));
        return;
    }
    if (type == 99) {
        Put("Benutzerdefinierter Querschnitt aus Q8-LIXA: %s\n", Dwqb_Current_Model()->label);
    } else if (ints[3] > 0) {
        char section[36];
        Copy_Trim_Pad(std::strlen(name) > 4 ? name + 4 : "", section, sizeof section, 1 | 2);
        Put("Profil %s", section);
        const bool turned = name[0] == '-';
        if (spatial) {
            if (turned) Put(cp850(" (90° gedreht)"));
        } else {
            Put(", Biegung um die %s-Achse", turned ? "z" : "y");
        }
        Put("\n");
        if (type == 0) return;
    } else {
        const SectionType* t = type <= 14 ? &kSectionTypes[type] : nullptr;
        if (spatial)
            Put("Querschnitts-Typ S%d", t != nullptr ? t->spatial_number : type);
        else
            Put("Querschnitts-Typ %d", t != nullptr ? t->plane_number : type);
        Put(":  %s\n %sQuerschnittsgeometrie:  ", t != nullptr ? t->name : "?????", P());
        Put_Geometry(type, values);
        Put("\n");
        if (type == 0) return;
    }
    Put_Section_Values(spatial);
}

void Print_Member_Material_And_Section(const MemberCheckOptions* material, int id, int spatial) {
    MemberSectionDescription d{};
    if (!Describe(id, &d)) return;
    const std::uint32_t F = Member_Check_Flags(material, d.ints, d.name, d.values, spatial);
    const double t_max = Build_Model(d.ints, d.name, d.values, spatial) ? 10.0 * Model_Values().t_max : 0.0;
    const double angle = Model_Values().alpha;
    const std::uint32_t family = Family(material);
    const std::uint32_t code = Grade_Code_For_Options(material, static_cast<std::uint32_t>(d.ints[1]) & 0xFFFF);
    const double f_yk = Yield_Strength_For_Options(material, code, t_max);
    Put(" %sMaterial%s:  %s %s,  ", P(), Edition_Text(family, material != nullptr ? material->word0 : 0),
        Material_Word(family), Grade_Name_For_Options(material, code));
    Put(cp850("t╬\\max╬r = %.0f mm"), t_max);
    if (F & kCheckFire) {
        Put("\n ");
        Put_Fire_Line(d.values, f_yk);
    } else {
        Put(cp850(",  f╬\\y,k╬r = %.0f MN/m╬/2╬r\n"), f_yk);
    }
    Print_Member_Section(material, id, d.ints, d.values, d.name, spatial);
    if (F & kCheckInteraction)
        Put_Interaction(d.ints, d.values);
    else if (F & kCheckTsv)
        Put_Plate_Parts(d.values, spatial, angle);
}

void Print_Rod_Material(const MemberCheckOptions* material, int id) {
    MemberSectionDescription d{};
    if (!Describe(id, &d)) return;
    const double diameter = 10.0 * d.values[0];
    const std::uint32_t family = Family(material);
    const std::uint32_t code = Grade_Code_For_Options(material, static_cast<std::uint32_t>(d.ints[10]) & 0xFFFF);
    Put(" %sMaterial%s:  %s %s,  ", P(), Edition_Text(family, material != nullptr ? material->word0 : 0),
        Material_Word(family), Grade_Name_For_Options(material, code));
    Put(cp850("d = %.1f mm,  f╬\\y,k╬r = %.0f MN/m╬/2╬r\n"), diameter,
        Yield_Strength_For_Options(material, code, diameter));
}

void Print_Member_Check_Method(int id, const CheckDataRecord* check, int spatial) {
    if (check == nullptr) return;
    MemberSectionDescription d{};
    if (!Describe(id, &d)) return;
    const float* v = d.values;
    const std::uint32_t K = Kind_Word(check);
    const Code code = Code_Of(K);
    Choose_Labels(K & kCheckMaterialKindMask, code != Code::Din);
    const MemberCheckOptions descriptor{K, check->kind == 214 ? 0x10000u : 0u};
    const std::uint32_t F = Member_Check_Flags(&descriptor, d.ints, d.name, v, spatial);
    const double gamma = Partial_Factor(check);

    const double t_max = Build_Model(d.ints, d.name, v, spatial) ? 10.0 * Model_Values().t_max : 0.0;
    const std::uint32_t grade = Grade_Code_For_Options(&descriptor, static_cast<std::uint32_t>(d.ints[1]) & 0xFFFF);
    const double f_yk = Yield_Strength_For_Options(&descriptor, grade, t_max);
    const double k_fi = (F & kCheckFire) ? v[71] : 1.0;
    const double f_yd = gamma != 0.0 ? k_fi * f_yk / gamma : 0.0;
    const double tau_Rd = kInvSqrt3 * f_yd;

    if (F & kCheckFire) {
        Put(" ");
        Put_Fire_Line(v, f_yk);
    }
    if (!(K & kOptionNoSectionChecks)) {
        if (F & kCheckInteraction) {
            if (code == Code::Din)
                Put(" %sPlastischer Nachweis (El. 757):  Interaktion %d", P(), d.ints[6]);
            else if (K & kOptionTables2025)
                Put(" %sPlastischer Nachweis (EN 1993-1-1:2025 8.2.1(6)):  Interaktion %d", P(), d.ints[6]);
            else
                Put(" %sPlastischer Nachweis (EN 1993-1-1 6.2.1(6)):  Interaktion %d", P(), d.ints[6]);
            Put(cp850(",  %s╬\\M╬r = %.2f,  %s╬\\S,d╬r = %.1f MN/m╬/2╬r\n"), kGamma, gamma, kBeta,
                gamma != 0.0 ? 0.001 * v[4] / gamma : 0.0);
        } else if (F & kCheckPlo) {
            Put(" %sPlastischer Querschnittsnachweis: Dehnungsiteration", P());
            if (Plate_Word(v) & 0x2)
                Put(", ohne Iteration der Schubausnutzung");
            else
                Put(", Iteration der Schubausnutzung (tol = %.3g)", v[44]);
            Put_Design_Values(gamma, f_yd, tau_Rd);
            Put_Moment_Limitation(F, code, v[42], v[43]);
        } else if (F & kCheckTsvLines) {
            Put(cp850(" %sPlastischer Querschnittsnachweis: erweitertes Teilschnittgrößenverfahren"), P());
            Put_Design_Values(gamma, f_yd, tau_Rd);
            Put_Moment_Limitation(F, code, v[42], v[43]);
            if (out.stream != nullptr) Print_TSV_Section_Lines(out.stream, 0, P());
        } else if (F & kCheckTsv) {
            Put(cp850(" %sPlastischer Querschnittsnachweis: Teilschnittgrößenverfahren"), P());
            const std::uint32_t redistribution = (Plate_Word(v) >> 4) & 0xFFFFF;
            if (redistribution == 0) Put(" ohne Umlagerung");
            if (redistribution == 1) Put(" mit Umlagerung");
            Put_Design_Values(gamma, f_yd, tau_Rd);
            Put_Moment_Limitation(F, code, v[56], v[57]);
            Put_Part_Limit_Forces(v, f_yd, tau_Rd);
        } else {
            if (code == Code::EnSteel && (K & kOptionTables2025))
                Put(cp850(" %sElastischer Nachweis (EN 1993-1-1:2025 8.2.1(5)):  %s╬\\M╬r = %.2f"), P(), kGamma, gamma);
            else if (code == Code::EnSteel)
                Put(cp850(" %sElastischer Nachweis (EN 1993-1-1 6.2.1(5)):  %s╬\\M╬r = %.2f"), P(), kGamma, gamma);
            else if (code == Code::Aluminium)
                Put(cp850(" %sElastischer Nachweis (EN 1999-1-1 6.2.1(5)):  %s╬\\M╬r = %.2f,  C = %.2f"), P(), kGamma,
                    gamma, Get_Alloy_C());
            else
                Put(cp850(" %sElastischer Nachweis (El. 747):  %s╬\\M╬r = %.2f"), P(), kGamma, gamma);
            Put_Utilisation_Clause(F);
            Put_Plastification_Clause(F);
            Put("\n");
        }
        Put(" %s%sGrenzwerte grenz (%s)\n", P(), (F & kCheckCt) ? "" : "keine ", out.labels->slenderness);
    }
    if (!(K & kOptionNoBuckling)) Put_Buckling(F, v, spatial);
}

int Member_Edge_Stresses(double N, double M_y, double M_z, const int* ints, const char* name, const float* values,
                         double* sigma1, double* sigma2, double* sigma3, double* sigma4, int spatial,
                         FILE* import_file, int) {
    if (sigma1 == nullptr || sigma2 == nullptr || sigma3 == nullptr || sigma4 == nullptr) return 0;
    *sigma1 = *sigma2 = *sigma3 = *sigma4 = 0.0;
    if (ints == nullptr || name == nullptr || values == nullptr) return 0;
    if (ints[0] != 2 && ints[0] != 5 && ints[0] != 8) return 0;
    if (ints[5] < 0) {
        const double A = values[20], W_o = values[22], W_u = values[23];
        const double sN = A != 0.0 ? 0.001 * N / A : 0.0;
        const double bottom = W_u != 0.0 ? 0.001 * M_y / std::fabs(W_u) : 0.0;
        const double top = W_o != 0.0 ? 0.001 * M_y / std::fabs(W_o) : 0.0;
        *sigma1 = *sigma2 = sN + bottom;
        *sigma3 = *sigma4 = sN - top;
        return 1;
    }
    const int mode = Effective_Symmetry_Case(ints[5], spatial);
    if (Build_Thin_Walled_Model_At_Origin(ints, name, values, mode, import_file, nullptr) > 0) return 0;
    const DwqbSectionBlock& b = Model_Values();
    auto ratio = [](double M, double W) { return W != 0.0 ? M / std::fabs(W) : 0.0; };
    const double sN = b.A != 0.0 ? 0.001 * N / std::fabs(b.A) : 0.0;
    const double a = ratio(M_y, b.W_1_zeta_max), bb = ratio(M_y, b.W_1_zeta_min);
    const double c = ratio(M_z, b.W_2_eta_max), d = ratio(M_z, b.W_2_eta_min);
    *sigma1 = sN + 0.001 * (a - c);
    *sigma2 = sN + 0.001 * (a + d);
    *sigma3 = sN + 0.001 * (d - bb);
    *sigma4 = sN - 0.001 * (bb + c);
    return 1;
}

int Plate_Surface_Stresses_Of(const PlateCheckElement* element, const PlateForces* forces,
                              PlateSurfaceStresses* stresses) {
    if (element == nullptr || forces == nullptr || stresses == nullptr) return 0;
    return Calc_Plate_Surface_Stresses(forces, stresses, element->t);
}

int Plate_Stress_Utilisations(const std::uint32_t* flags, const double f[4], const PlateSurfaceStresses* stresses,
                              double result[kPlateUtilisations]) {
    if (flags == nullptr || f == nullptr || stresses == nullptr || result == nullptr) return 0;
    const std::uint32_t w = *flags;
    const double* s = stresses->v;
    const double U_c = (w & (kCheckSigma | 0x100)) && f[0] > 0.0 && s[kPlateSigma2Min] < 0.0
                           ? -s[kPlateSigma2Min] / f[0] : 0.0;
    const double U_t = (w & (kCheckSigma | 0x200)) && f[1] > 0.0 && s[kPlateSigma1Max] > 0.0
                           ? s[kPlateSigma1Max] / f[1] : 0.0;
    const double U_tau = (w & kCheckTau) && f[2] > 0.0 && s[kPlateTauMax] > 0.0 ? s[kPlateTauMax] / f[2] : 0.0;
    const double U_v = (w & kCheckSigmaV) && f[3] > 0.0 && s[kPlateEquivalentMax] > 0.0
                           ? s[kPlateEquivalentMax] / f[3] : 0.0;
    double U = 0.0, face = 0.0;
    if (U_c > 0.0) U = U_c, face = s[kPlateSigma2MinFace];
    // A later kind governs only when strictly greater.
    if (U_t > U) U = U_t, face = s[kPlateSigma1MaxFace];
    if (U_tau > U) U = U_tau, face = s[kPlateTauMaxAt];
    if (U_v > U) U = U_v, face = s[kPlateEquivalentMaxAt];
    result[kPlateUc] = U_c;
    result[kPlateUt] = U_t;
    result[kPlateUtau] = U_tau;
    result[kPlateUv] = U_v;
    result[kPlateUmax] = U;
    result[kPlateUnormal] = U_c > U_t ? U_c : U_t;
    result[kPlateUface] = face;
    return 1;
}

int Check_Plate_Stresses(const PlateCheckElement* element, const PlateForces* forces,
                         PlateSurfaceStresses* stresses, double result[kPlateUtilisations]) {
    if (element == nullptr || forces == nullptr || stresses == nullptr || result == nullptr) return 0;
    const int faces = Plate_Surface_Stresses_Of(element, forces, stresses);
    double f[4] = {};
    const int strengths =
        Steel_Grade_Strengths(static_cast<std::uint32_t>(element->grade), 10.0 * element->t, element->gamma_M, f);
    const int utilisations = Plate_Stress_Utilisations(&element->flags, f, stresses, result);
    return faces && strengths && utilisations ? 1 : 0;
}

void Print_Elastic_Check_Heading(int id, const CheckDataRecord* check) {
    if (check == nullptr) return;
    MemberSectionDescription d{};
    if (!Describe(id, &d)) return;
    const std::uint32_t K = Kind_Word(check);
    const double gamma = check->double_count >= 1 ? check->doubles[0] : 0.0;
    const std::uint32_t item = static_cast<std::uint32_t>(d.ints[11]);
    std::uint32_t flags;
    if (Code_Of(K) == Code::EnSteel) {
        flags = item >> 16;
        if (K & kOptionTables2025)
            Put(cp850(" %sElastischer Nachweis (EN 1993-1-1:2025 8.2.1(5)):  %s╬\\M╬r = %.2f"), P(), kGamma, gamma);
        else
            Put(cp850(" %sElastischer Nachweis (EN 1993-1-1 6.2.1(5)):  %s╬\\M╬r = %.2f"), P(), kGamma, gamma);
    } else {
        flags = item & 0xFFFF;
        Put(cp850(" %sElastischer Nachweis (El. 747):  %s╬\\M╬r = %.2f"), P(), kGamma, gamma);
    }
    Put_Utilisation_Clause(flags);
    Put("\n");
}
