// Plate idealisation and plastic shape factors of the partial internal
// forces method (contracts in tsv_section.h). Rolled sections take their
// dimensions from the catalogue (h, b, t_w, t_f are its first four values,
// cm), parametric ones from the description reals 20 to 27 (d1 to d8).

#include "membercheck/tsv_section.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "material/steel_grade.h"
#include "membercheck/plastic_section_code.h"
#include "membercheck/tsv.h"
#include "section/profil_file.h"
#include "section/thin_walled_builder.h"
#include "thinwall/dwqb_model.h"

namespace {

bool Is_Rolled(const int* ints) { return ints[3] > 0 && ints[5] != kDescriptionImported; }

bool Turned(const char* name) { return name[0] == '-'; }

int Rolled_Family(const char* name) { return std::strlen(name) >= 5 ? Section_Family(name + 4) : 0; }

// The equivalent plates of a rolled I, which reproduce the catalogue's two
// section values S_a and S_b; false when the catalogue values do not allow
// them (the default idealisation applies then).
bool Equivalent_Plates(const float* v, TsvPlateModel* p) {
    const double h = v[0], b = v[1], t_w = v[2], t_f = v[3];
    const double A = v[4], S_a = v[16], S_b = v[21], r = v[25];
    if (!(A > 0.0 && S_a > 0.0 && S_b > 0.0 && r >= 0.0)) return false;
    const double A_f = b * t_f, A_r = (2.0 * r + t_w) * t_f;
    const double A_w = A_r - 2.0 * A_f + A;
    const double S = (t_f - h) * A_f + S_a + (h - 1.5 * t_f) * A_r / 2.0;
    if (!(A_w > 0.0 && A_w < A && S > 0.0 && S < S_a)) return false;
    const double flange_area = 2.0 * A_f - A_r;
    p->h_s = static_cast<float>(4.0 * S / A_w);
    p->t_s = static_cast<float>(A_w / p->h_s);
    p->b_o = p->b_u = static_cast<float>(4.0 * S_b / flange_area);
    p->t_o = p->t_u = static_cast<float>(flange_area / 2.0 / p->b_o);
    p->z_u = static_cast<float>((S_a - S) / flange_area);
    p->z_o = -p->z_u;
    return true;
}

// The plates of a rolled section; the TSV kind, 0 when refused.
int Rolled_Plates(const int* ints, const char* name, std::uint32_t options, TsvPlateModel* p) {
    char trimmed[40] = {};
    std::strncpy(trimmed, name + 4, sizeof trimmed - 1);
    float v[kProfilValueCount] = {};
    char code[5];
    const int found = Lookup_Rolled_Section(trimmed, v, code);
    if (found < 1 || found != ints[3]) return 0;
    const int family = Section_Family(trimmed);
    const bool lump = (options & kTsvLumpPlates) != 0, turned = Turned(name);
    double h = v[0], b = v[1], t_w = v[2], t_f = v[3];
    auto F = [](double x) { return static_cast<float>(x); };
    switch (family) {
        case 1:
            if (turned && lump) {
                p->t_s = F(2.0 * t_f), p->h_s = F(b);
                p->b_u = F(h - t_f), p->t_u = F(t_w);
                return kTsvOneFlange;
            }
            if ((options & kTsvEquivalentPlates) && Equivalent_Plates(v, p)) return kTsvTwoFlanges;
            p->z_o = F(-(h - t_f) / 2.0), p->z_u = F((h - t_f) / 2.0);
            p->b_o = p->b_u = F(b), p->t_o = p->t_u = F(t_f);
            p->t_s = F(t_w), p->h_s = F(h - t_f);
            return kTsvTwoFlanges;
        case 2:
            if (turned && lump) return 0;
            p->z_o = F((t_f - h) / 2.0), p->z_s = F(t_f / 2.0);
            p->b_o = F(b), p->t_o = F(t_f), p->t_s = F(t_w), p->h_s = F(h - t_f);
            return kTsvOneFlange;
        case 3:
            if (lump) {
                if (!turned) return 0;
                p->t_u = F(t_w), p->b_u = F(h - 2.0 * t_f), p->z_u = F((b - t_w) / 2.0);
                p->t_s = F(2.0 * t_f), p->h_s = F(b);
                return kTsvOneFlange;
            }
            p->z_o = F(-(h - t_f) / 2.0), p->z_u = F((h - t_f) / 2.0), p->y_s = F((b - t_w) / 2.0);
            p->b_o = p->b_u = F(b), p->t_o = p->t_u = F(t_f);
            p->t_s = F(t_w), p->h_s = F(h - 2.0 * t_f);
            return kTsvTwoFlanges;
        case 4:
            if (!lump) return 0;
            if (turned) {
                std::swap(h, b);
                std::swap(t_w, t_f);
            }
            p->z_o = F(-(h - t_f) / 2.0), p->z_u = F((h - t_f) / 2.0);
            p->b_o = p->b_u = F(b), p->t_o = p->t_u = F(t_f);
            p->t_s = F(2.0 * t_w), p->h_s = F(h - 2.0 * t_f);
            return kTsvTwoFlanges;
        case 5:
            if (lump) return 0;
            p->z_u = F((h - t_f) / 2.0), p->y_s = F((b - t_w) / 2.0), p->z_s = F(-t_f / 2.0);
            p->b_u = F(b), p->t_u = F(t_f), p->t_s = F(t_w), p->h_s = F(h - t_f);
            return kTsvOneFlange;
        case 6:
            if (lump) return 0;
            p->y_o = F((b - t_w / 2.0) / 2.0), p->y_u = F(-(b - t_w / 2.0) / 2.0);
            p->z_o = F(-(h - t_f) / 2.0), p->z_u = F((h - t_f) / 2.0);
            p->b_o = p->b_u = F((b + t_w) / 2.0), p->t_o = p->t_u = F(t_f);
            p->t_s = F(t_w), p->h_s = F(h - 2.0 * t_f);
            return kTsvTwoFlanges;
        case 7: p->h_s = F(h), p->t_s = F(t_w); return kTsvTube;
        case 11:
            p->h_s = F(h), p->t_s = F(b);
            if (turned) std::swap(p->h_s, p->t_s);
            return kTsvFlatBar;
        case 12: p->h_s = F(h), p->t_s = F(h / 2.0); return kTsvRoundBar;
        default: return 0;
    }
}

// The plates of a parametric description kind; the TSV kind, 0 when refused.
int Parametric_Plates(int kind, const float* floats, std::uint32_t options, TsvPlateModel* p) {
    const double d1 = floats[20], d2 = floats[21], d3 = floats[22], d4 = floats[23];
    const double d5 = floats[24], d6 = floats[25], d7 = floats[26], d8 = floats[27];
    const bool lump = (options & kTsvLumpPlates) != 0;
    auto F = [](double x) { return static_cast<float>(x); };
    switch (kind) {
        case 1:
            p->z_o = F(-(d1 - d4) / 2.0), p->z_u = F((d1 - d4) / 2.0);
            p->b_o = p->b_u = F(d2), p->t_o = p->t_u = F(d4), p->t_s = F(d3), p->h_s = F(d1 - 2.0 * d4);
            return kTsvTwoFlanges;
        case 2:
            p->z_o = F((d4 - d1) / 2.0), p->z_s = F(d4 / 2.0);
            p->b_o = F(d2), p->t_o = F(d4), p->t_s = F(d3), p->h_s = F(d1 - d4);
            return kTsvOneFlange;
        case 3:
            p->z_o = F(-(d1 - d4) / 2.0), p->z_u = F((d1 - d4) / 2.0), p->y_s = F((d2 - d3) / 2.0);
            p->b_o = p->b_u = F(d2), p->t_o = p->t_u = F(d4), p->t_s = F(d3), p->h_s = F(d1 - 2.0 * d4);
            return kTsvTwoFlanges;
        case 4:
            if (!lump) return 0;
            p->z_o = F(-(d1 - d4) / 2.0), p->z_u = F((d1 - d4) / 2.0);
            p->b_o = p->b_u = F(d2), p->t_o = p->t_u = F(d4), p->t_s = F(2.0 * d3), p->h_s = F(d1 - 2.0 * d4);
            return kTsvTwoFlanges;
        case 5:
            if (lump) return 0;
            p->z_u = F((d1 - d4) / 2.0), p->y_s = F((d2 - d3) / 2.0), p->z_s = F(-d4 / 2.0);
            p->b_u = F(d2), p->t_u = F(d4), p->t_s = F(d3), p->h_s = F(d1 - d4);
            return kTsvOneFlange;
        case 6:
            if (lump) return 0;
            p->y_o = F((2.0 * d2 - d4) / 4.0), p->y_u = F(-(2.0 * d2 - d4) / 4.0);
            p->z_o = F(-(d1 - d4) / 2.0), p->z_u = F((d1 - d4) / 2.0);
            p->b_o = p->b_u = F((2.0 * d2 - d4) / 2.0), p->t_o = p->t_u = F(d4);
            p->t_s = F(d3), p->h_s = F(d1 - 2.0 * d4);
            return kTsvTwoFlanges;
        case 7: p->h_s = F(d1), p->t_s = F(d3); return kTsvTube;
        case 8:
        case 9:
            if (!lump) return 0;
            p->z_u = F((d8 - d2) / 2.0), p->z_o = F((d6 - d8) / 2.0), p->z_s = F((d6 - d2) / 2.0);
            p->b_u = F(kind == 9 ? 2.0 * d1 : d1), p->t_u = F(d2), p->b_o = F(d5), p->t_o = F(d6);
            p->t_s = F(d7), p->h_s = F(d8 - d2 - d6);
            return kTsvTwoFlanges;
        case 10:
            if (!lump) return 0;
            p->z_u = F(d8 / 2.0 - d4), p->z_o = F((d6 - d8) / 2.0), p->z_s = F(d6 / 2.0);
            p->b_u = F(d5 - (d7 / 2.0 + 2.0 * d3)), p->t_u = F(d2), p->b_o = F(d5), p->t_o = F(d6);
            p->t_s = F(d7), p->h_s = F(d8 - d6);
            return kTsvTwoFlanges;
        case 11: p->h_s = F(d1), p->t_s = F(d2); return kTsvFlatBar;
        case 12: p->h_s = F(d1), p->t_s = F((d1 - d3) / 2.0); return kTsvRoundBar;
        case 13:
            p->z_u = F((d1 - d3) / 2.0), p->z_o = F((d2 - d1) / 2.0), p->z_s = F((d2 - d3) / 2.0);
            p->b_u = F(d6), p->t_u = F(d3), p->b_o = F(d5), p->t_o = F(d2), p->t_s = F(d4), p->h_s = F(d1 - d3 - d2);
            return kTsvTwoFlanges;
        case 14:
            if (!lump) return 0;
            p->b_u = F(d1 - 2.0 * d4), p->t_u = F(d3), p->t_s = F(2.0 * d4), p->h_s = F(d2);
            return kTsvOneFlange;
        default: return 0;
    }
}

// α_pl = 1 / U of one evaluation at the elastic limit moment; 0 when the
// evaluation gives no utilisation.
float Shape_Factor(const double forces[8], const double strength[2], const int* ints, const float* floats,
                   const char* name) {
    TsvResult r;
    if (!Check_TSV_Forces(forces, strength, ints, floats, name, &r)) return 0.0f;
    if (!(r.flags & kTsvForces) || !(r.v[kTsvU] > 0.0)) return 0.0f;
    return static_cast<float>(1.0 / r.v[kTsvU]);
}

}  // namespace

int Check_TSV_Section(int number, const int* ints, float* floats, const char* name, std::uint32_t options) {
    if (ints == nullptr || floats == nullptr || name == nullptr) return kTsvRefused;
    TsvPlateModel p{};
    Set_Tsv_Plate_Model(floats, p);
    Set_Plastic_Section_Code(nullptr, floats, 0);
    if (ints[5] == kDescriptionImported) return kTsvRefused;
    const int kind =
        Is_Rolled(ints) ? Rolled_Plates(ints, name, options, &p) : Parametric_Plates(ints[5], floats, options, &p);
    if (kind == 0) return kTsvRefused;
    p.y_ref = p.y_s;
    p.z_ref = p.z_s;
    Set_Tsv_Plate_Model(floats, p);
    const std::uint32_t code =
        ((static_cast<std::uint32_t>(number) << 4) & 0xFFFFF0u) | static_cast<std::uint32_t>(kind) | kPlasticCodeValid;
    Set_Plastic_Section_Code(nullptr, floats, code);

    if (Build_Thin_Walled_Model(nullptr, ints, name, floats, 1, nullptr, nullptr) > 0) return kTsvApplies;
    const DwqbSectionBlock& b = Dwqb_Current_Model()->values;
    const std::uint32_t grade = (static_cast<std::uint32_t>(ints[1]) & 0xFFFFu) | kSteelGradeEnSet;
    const double f_y = 0.1 * Steel_Grade_Yield_Strength(grade, 10.0 * b.t_max);
    const double strength[2] = {f_y, f_y};
    double forces[8] = {};
    forces[4] = std::min(std::fabs(b.W_1_zeta_max), std::fabs(b.W_1_zeta_min)) * f_y;
    const float alpha_y = Shape_Factor(forces, strength, ints, floats, name);
    forces[4] = 0.0;
    forces[5] = std::min(std::fabs(b.W_2_eta_max), std::fabs(b.W_2_eta_min)) * f_y;
    const float alpha_z = Shape_Factor(forces, strength, ints, floats, name);
    floats[kShapeFactorYIndex] = alpha_y;
    floats[kShapeFactorZIndex] = alpha_z;
    return kTsvApplies;
}

int Check_TSV_Section_Default(int number, const int* ints, float* floats, const char* name) {
    return Check_TSV_Section(number, ints, floats, name, 0);
}

int Is_TSV_Applicable(const int* ints, const float* floats, const char* name, std::uint32_t options) {
    if (ints == nullptr || floats == nullptr || name == nullptr) return 0;
    if (ints[5] == kDescriptionImported) return 0;
    const bool lump = (options & kTsvLumpPlates) != 0;
    if (Is_Rolled(ints)) {
        switch (Rolled_Family(name)) {
            case 1:
            case 7:
            case 11:
            case 12: return 1;
            case 2: return !(lump && Turned(name));
            case 3: return !lump || Turned(name);
            case 4: return lump;
            case 5:
            case 6: return !lump;
            default: return 0;
        }
    }
    switch (ints[5]) {
        case 1:
        case 3:
        case 6:
        case 7:
        case 11:
        case 12:
        case 13: return 1;
        case 4:
        case 8:
        case 9:
        case 10:
        case 14: return lump;
        case 2:
        case 5: return !lump;
        default: return 0;
    }
}

int Is_TSV_Plate_Section(const int* ints, const float* floats, const char* name) {
    if (ints == nullptr || floats == nullptr || name == nullptr) return 0;
    if (ints[5] == kDescriptionImported) return 0;
    if (Is_Rolled(ints)) {
        switch (Rolled_Family(name)) {
            case 1:
            case 2:
            case 3:
            case 5:
            case 6:
            case 7:
            case 11:
            case 12: return 1;
            default: return 0;
        }
    }
    switch (ints[5]) {
        case 1:
        case 2:
        case 3:
        case 5:
        case 6:
        case 7:
        case 11:
        case 12:
        case 13: return 1;
        default: return 0;
    }
}
