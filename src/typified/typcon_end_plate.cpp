// End plate (type 2) to DIN 18800-1. Lengths cm, forces kN.
//
//   main web | end plate h_p × b_p × t_p | secondary beam (notch IK 0..4)
//            |  o   o   e_1              |
//            |  o   o   e                |   two bolt lines w apart,
//            |  o   o                    |   e_2 from the plate's edges
//
// Checks: the beam web at the plate, V_R,d = s_Q τ_R,d min(h_w, h_V) (with
// the plate reaching the flange (h_Q - t_Q) s_Q τ_R,d); at a notch the
// rectangle (IK 2, 4) or T (IK 1, 3) left for shear, bending at the notch
// edge and the comparison stress at the web-flange junction, each with the
// 10 % of DIN 18800-1, element 747; the bolts in shear and in bearing in the
// plate and the main web, u_b = V / (2 n V_R,d); the double fillet weld
// τ_w = V / (2 a_w h); the fit of the plate to both beams.

#include "typified/typcon_end_plate.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/cp850.h"
#include "listout/list_text_block.h"
#include "typified/typcon_shared_calc.h"

namespace {

constexpr double kInvSqrt3 = 0.5773502691896258;

struct Calc {
    TypConRecord* r;
    EndPlateResults* res;
    TypConMirror* mirror;
    FILE* messages;
    int result = 0;
    double h_H, b_H, t_H, s_H, r_H;
    double h_Q, b_Q, t_Q, s_Q, r_Q;
    int IK;
    double e_T, a, ue, h_o;
    double t_p, h_p, b_p;
    double f_yd, tau_Rd, sigma_wRd, gamma_M;
    double V;
    double h_wH, h_R, h_V, h_eff, h;

    void Error(const char* text) {
        Write_VUZ_Text_Line(messages, 1, text);
        result = 1;  // an error once written stays
    }
    void Warning(const char* text) { Write_VUZ_Text_Line(messages, 0, text); }
};

void Geometry(Calc* c) {
    const double tr = c->t_Q + c->r_Q;
    switch (c->IK) {
    case 1:
    case 3:
        c->h_R = c->IK == 1 ? c->h_Q - c->e_T - 0.85 : c->h_Q - c->e_T;
        c->h_V = c->h_Q - (c->ue + c->e_T);
        c->h_eff = std::min(c->h_wH, c->h_Q - (tr + c->ue + c->e_T));
        break;
    case 2:
    case 4:
        c->h_R = c->IK == 2 ? c->h_Q - 2.0 * c->e_T - 1.7 : c->h_Q - 2.0 * c->e_T;
        c->h_V = c->h_Q - 2.0 * (c->ue + c->e_T);
        c->h_eff = std::min(c->h_wH, c->h_Q - 2.0 * (c->ue + c->e_T));
        break;
    default:
        c->h_R = c->h_Q;
        c->h_V = c->ue >= tr ? c->h_Q - 2.0 * c->ue : c->h_Q - 2.0 * tr;
        c->h_eff = std::min(c->h_wH, c->h_Q - 2.0 * tr);
        break;
    }
}

// The length of a plate h long that lies on the secondary beam's web: the
// plate's top is ü + e_T below the beam's top (ü is counted from the notch's
// edge, and is negative for a plate that stands out above it); the web runs
// from below the top notch (or the top flange) to above the bottom notch
// (IK 2, 4: of the same depth) or the bottom flange. What stands out past a
// notch's edge or beyond the flanges is neither welded to the web nor does
// the web beside it shear.
double Length_On_Web(const Calc* c, double h) {
    const double web_top = c->IK == 0 ? c->t_Q : std::max(c->e_T, c->t_Q);
    const double web_bottom = c->h_Q - ((c->IK == 2 || c->IK == 4) ? std::max(c->e_T, c->t_Q) : c->t_Q);
    const double top = c->ue + c->e_T;
    return std::max(0.0, std::min(top + h, web_bottom) - std::max(top, web_top));
}

void Input_Checks(Calc* c) {
    if (c->h_V <= 0.0) c->Error(cp850("Da das Maß ü zu groß ist, ergibt sich \n keine sinnvolle Stirnplattenhöhe!"));
    // Each finding names the check and the values it found.
    char text[160];
    if (c->V <= 0.0) {
        std::snprintf(text, sizeof text, "Querkraft V = %.1f kN <= 0", c->V);
        c->Error(text);
    }
    if (c->h_eff <= 0.0) {
        std::snprintf(text, sizeof text, cp850("Effektive Profilhöhe h╬\\eff╬r = %.1f mm <= 0"), 10.0 * c->h_eff);
        c->Error(text);
    }
    if (c->r->Bolt.Size > 4) {
        std::snprintf(text, sizeof text, cp850("Achtung, Schrauben %s > M24 können hier nicht eingesetzt werden!"),
                      c->r->Bolt.SizeName);
        c->Error(text);
    }
    if (c->IK == 0 && c->h_Q > c->h_H - 2.0 * c->t_H)
        c->Error(cp850(" Anschluss nicht möglich: Querträgerhöhe ist zu groß für den Hauptträger!"));
    if (c->IK == 1 || c->IK == 3) {
        double y = 0.0;
        if (c->r_H > 0.0) {
            y = c->t_p < c->r_H ? std::sqrt(c->r_H * c->r_H - (c->r_H - c->t_p) * (c->r_H - c->t_p)) : c->r_H;
            y = std::clamp(y, 0.0, c->r_H);
        }
        if ((c->h_H - 0.1 * c->h_o) + (y - (c->t_H + c->r_H)) < c->h_Q)
            c->Error(cp850(" Achtung, der Anschluss kann so nicht ausgeführt werden.\n  Die Querträgerhöhe ist zu "
                           "groß für den Hauptträger!"));
    }
}

// The section of the secondary beam: check 1 at the plate, then the checks
// at a notch; a later check governs only when smaller.
void Section(Calc* c) {
    EndPlateResults* res = c->res;
    TypConModuleState& state = TypCon_Module();
    const double h_w = std::min(Length_On_Web(c, c->h_p), c->h_eff);
    double V_R = c->s_Q * c->tau_Rd * std::min(h_w, c->h_V);
    if (c->IK == 0 && state.TypConEndPlateOnFlange) V_R = (c->h_Q - c->t_Q) * c->s_Q * c->tau_Rd;
    state.TypConSectionCheck = 1;
    res->NotchHeight = c->h_R;
    res->NotchArea = 0.0;
    res->NotchStatic = res->NotchInertia = res->NotchZo = res->NotchZu = res->NotchStatic1 = 0.0;
    res->NotchSigmaTop = res->NotchTauMax = res->NotchSigma1 = res->NotchTau1 = res->NotchSigmaV = 0.0;
    const double lever = c->a + c->t_p;
    auto take = [&](double value, int check) {
        if (value < V_R) {
            V_R = value;
            state.TypConSectionCheck = check;
        }
    };
    if (c->IK >= 1 && c->IK <= 4) {
        bool section_ok = c->h_R > 0.0 && lever > 0.0;
        if (section_ok && (c->IK == 2 || c->IK == 4)) {
            const double A = c->s_Q * c->h_R;
            const double I = c->s_Q * c->h_R * c->h_R * c->h_R / 12.0;
            res->NotchArea = A;
            res->NotchInertia = I;
            res->NotchZo = res->NotchZu = c->h_R / 2.0;
            // The 10 % of DIN 18800-1, El. 747, holds for the comparison
            // stress alone: τ and σ each keep their own resistance.
            take((2.0 / 3.0) * c->tau_Rd * A, 2);
            take((c->f_yd / 6.0) * A * c->h_R / lever, 3);
            res->NotchSigmaTop = c->V * (c->h_R / 2.0) * lever / I;
            res->NotchTauMax = 1.5 * c->V / A;
        } else if (section_ok) {
            // The T of web and flange: f_y,k of its thicker part.
            const double f_yd_tee = TypCon_Part_Fyk(c->r->Steel.Grade[1], std::max(c->s_Q, c->t_Q)) / c->gamma_M;
            const double tau_tee = f_yd_tee * kInvSqrt3;
            const double h_s = c->h_R - c->t_Q;
            const double A_f = c->b_Q * c->t_Q;
            const double A = A_f + c->s_Q * h_s;
            const double z_o = (c->s_Q * h_s * h_s / 2.0 + A_f * (h_s + c->t_Q / 2.0)) / A;
            const double z_u = c->h_R - z_o;
            const double I = c->s_Q * h_s * h_s * h_s / 3.0 + A_f * (h_s + c->t_Q / 2.0) * (h_s + c->t_Q / 2.0) +
                             c->b_Q * c->t_Q * c->t_Q * c->t_Q / 12.0 - A * z_o * z_o;
            section_ok = h_s > 0.0 && I > 0.0 && z_o > 0.0;
            if (section_ok) {
                res->NotchArea = A;
                res->NotchInertia = I;
                res->NotchZo = z_o;
                res->NotchZu = z_u;
                res->NotchStatic = c->s_Q * z_o * z_o / 2.0;
                res->NotchTauMax = c->V * z_o * z_o / (2.0 * I);
                take(2.0 * tau_tee * I / (z_o * z_o), 2);
                res->NotchSigmaTop = c->V * lever * z_o / I;
                take(f_yd_tee * I / (lever * z_o), 3);
                const double S_y1 = A_f * (z_u - c->t_Q / 2.0);
                res->NotchStatic1 = S_y1;
                res->NotchTau1 = c->V * S_y1 / (c->s_Q * I);
                res->NotchSigma1 = c->V * lever * (z_u - c->t_Q) / I;
                res->NotchSigmaV = std::sqrt(res->NotchSigma1 * res->NotchSigma1 + 3.0 * res->NotchTau1 * res->NotchTau1);
                const double q = S_y1 / (c->s_Q * I), b = (z_u - c->t_Q) * lever / I;
                take(1.1 * f_yd_tee / std::sqrt(3.0 * q * q + b * b), 4);
            }
        }
        if (!section_ok) c->Error(cp850("Restquerschnitt an der Ausklinkung <= 0"));
    }
    res->SectionResistance = V_R;
    res->Shear = c->V;
    // A section that leaves no resistance marks a failed check.
    res->SectionUtil = V_R > 0.0 ? c->V / V_R : -1.0;
}

struct Bolts {
    double V_a, V_lP, V_lH, V_b;
    int check;
};

// The bolt checks of n rows with the distances (cm); e_1 is the top row's
// distance to the plate's top end, a single row's too. Negative bearing
// values count as 0 unless keep_negative.
Bolts Bolt_Checks(Calc* c, int n, double e_1, double e, double e_2, double e_3, bool keep_negative) {
    const TypConBolt* bolt = &c->r->Bolt;
    const TypConMaterialSet* set = &c->r->Steel;
    Bolts b{};
    TypCon_Bolt_Shear_Resistance_At(bolt, c->gamma_M, 1, c->r->ThreadMainBolts, &b.V_a);
    // The plate: its top bolt toward its top end, the others the pitch;
    // across, its edges e_2 and the bolt lines w apart. The main web has
    // neither end nor edge there: the pitch, and across only the lines.
    constexpr double kNoEdge = 100.0;
    if (n >= 2) {
        double end = 0.0, inner = 0.0;
        TypCon_Bearing_Resistance(bolt, set, c->gamma_M, 1, c->t_p, e, e_1, e_2, e_3, 0, 0, 0, &end);
        TypCon_Bearing_Resistance(bolt, set, c->gamma_M, 0, c->t_p, e, e_1, e_2, e_3, 0, 0, 0, &inner);
        b.V_lP = std::min(end, inner);
        TypCon_Bearing_Resistance(bolt, set, c->gamma_M, 0, c->s_H, e, 0.0, kNoEdge, e_3, 0, 0, 0, &b.V_lH);
    } else {
        TypCon_Bearing_Resistance(bolt, set, c->gamma_M, 1, c->t_p, 100.0, e_1, e_2, e_3, 0, 0, 0, &b.V_lP);
        if (n == 1)
            TypCon_Bearing_Resistance(bolt, set, c->gamma_M, 0, c->s_H, c->h_H / 2.0, 0.0, kNoEdge, e_3, 0, 0, 0,
                                      &b.V_lH);
    }
    if (!keep_negative) {
        b.V_lP = std::max(b.V_lP, 0.0);
        b.V_lH = std::max(b.V_lH, 0.0);
    }
    b.V_b = b.V_lP;
    b.check = 2;
    if (b.V_lH < b.V_b) {
        b.V_b = b.V_lH;
        b.check = 3;
    }
    if (b.V_a < b.V_b) {
        b.V_b = b.V_a;
        b.check = 1;
    }
    return b;
}

// Stores the bolt results; returns u_b.
double Store_Bolts(Calc* c, const Bolts& b, int n, int cols, double e_1, double e, double e_2, double w) {
    EndPlateResults* res = c->res;
    TypCon_Module().TypConBoltCheck = b.check;
    res->BoltShear = b.V_a;
    res->BearingPlate = b.V_lP;
    res->BearingMainWeb = b.V_lH;
    res->BoltResistance = std::max(b.V_b, 0.01);
    res->BoltCols = cols;
    res->BoltRows = n;
    res->BoltEdgeVert = 10.0 * e_1;
    res->BoltEdgeHor = 10.0 * e_2;
    res->BoltGauge = 10.0 * w;
    res->BoltPitch = 10.0 * e;
    res->PlateHeight = 10.0 * c->h;
    res->PlateWidth = 10.0 * c->b_p;
    res->PlateThickness = 10.0 * c->t_p;
    return n > 0 ? c->V / (2.0 * n * res->BoltResistance) : 0.0;
}

// The fit of the plate to the main beam (check 1) and to the secondary beam
// (checks 2 and 3); the message of the first that fails, or none.
const char* Fit_Error(const Calc* c, bool main_beam, bool secondary_beam) {
    const double top = c->ue + c->e_T + c->h;
    if (main_beam && top > c->h_H + 0.001 - (c->t_H + c->r_H)) return cp850("Stirnplattenhöhe paßt nicht zum Hauptträger\n");
    if (!secondary_beam) return nullptr;
    if (c->IK == 0 && c->ue + c->h > c->h_Q + 0.001)
        return cp850("Stirnplatte paßt nicht an Querträger! Bitte das Maß ü überprüfen.\n");
    if ((c->IK == 1 || c->IK == 3) && top > c->h_Q + 0.001) return cp850("Stirnplatte paßt nicht an Querträger\n");
    if (c->IK == 2 && top > c->h_Q + 0.001 - c->e_T) return cp850("Stirnplatte paßt nicht an Querträger\n");
    if (c->IK == 4 && top > c->h_Q + 0.001 - c->e_T) return cp850("Die Stirnplattenhöhe ist zu groß für den Querträger\n");
    return nullptr;
}

// The throat a weld of the plate is made with (mm) for the throat it needs
// by its force, within DIN 18800-1, El. 519 with the two parts t1 and t2
// (cm) it joins: at least sqrt(max t) - 0.5 mm (and 2 mm), at most
// 0.7 min t; where no throat fits, the error names why.
double Fitting_Weld_Throat(Calc* c, const char* weld, double required, double t1, double t2) {
    const double least = TypCon_Least_Fillet_Throat(10.0 * std::max(t1, t2));
    const double need = std::max(required, least);
    const double a_max = 7.0 * std::min(t1, t2);
    const double a_w = TypCon_Fitting_Throat(need, a_max);
    if (a_w <= a_max + 1e-6) return a_w;
    char text[300];
    TypCon_No_Throat_Text(text, sizeof text, weld, need, least, a_max);
    c->Error(text);
    return a_w;
}

void Web_Weld(Calc* c) {
    EndPlateResults* res = c->res;
    if (c->h <= 0.0) return;  // reported as an error: no weld length
    // The double fillet weld runs where the plate lies on the web.
    const double l_w = Length_On_Web(c, c->h);
    res->WeldLength = l_w;
    if (l_w <= 0.0) {
        c->Error(cp850("Stirnplatte liegt nicht am Steg des Querträgers an: keine Stegnaht"));
        return;
    }
    const double a_w = Fitting_Weld_Throat(c, "Stegnaht", 5.0 * c->V / (c->sigma_wRd * l_w), c->t_p, c->s_Q);
    res->WeldThroat = a_w;
    TypCon_Module().TypConEndWeldThroat[0] = a_w;
    res->WeldStress = 5.0 * c->V / (l_w * a_w);
    res->WeldStrength = c->sigma_wRd;
    // A plate that reaches the beam's flange is welded to it too, with no
    // force of its own: the least throat the rule allows between the plate
    // and the flange.
    res->FlangeWeldThroat = 0.0;
    if (TypCon_Module().TypConEndPlateOnFlange == 1) {
        res->FlangeWeldThroat = Fitting_Weld_Throat(c, "Flanschkehlnaht", 0.0, c->t_p, c->t_Q);
    }
}

void Overload_Message(Calc* c, double u_b) {
    if (u_b <= 1.0) return;
    switch (TypCon_Module().TypConBoltCheck) {
    case 1: c->Warning(cp850("Querkraft vom Stirnplattenstoß nicht aufnehmbar\n (Nachweis Abscheren)")); break;
    case 2:
        c->Warning(cp850("Querkraft vom Stirnplattenstoß nicht aufnehmbar\n (Nachweis Lochleibungsspannungen in der "
                         "Stirnplatte)"));
        break;
    default:
        c->Warning(cp850("Querkraft vom Stirnplattenstoß nicht aufnehmbar\n (Nachweis Lochleibungsspannungen im Steg "
                         "des HT)"));
        break;
    }
}

struct LayoutRow {
    double e_1_low, e_low, e_1_high, e_high, e_2, w;
    int rows[4];  // at most, by class 4.6 / 5.6 / 8.8 / 10.9
};
constexpr LayoutRow kLayoutTable[5] = {
    {25, 50, 25, 100, 30, 60, {2, 2, 1, 1}},   // M12
    {35, 50, 50, 100, 30, 60, {2, 2, 1, 1}},   // M16
    {40, 70, 60, 120, 40, 80, {3, 3, 2, 1}},   // M20
    {50, 80, 75, 150, 50, 120, {4, 4, 2, 2}},  // M22
    {50, 80, 75, 150, 50, 120, {4, 4, 2, 2}},  // M24
};

// The type-selection mode: the layout from the table, rows added until the
// bolts hold.
void Select_Layout(Calc* c) {
    TypConMirrorLayout& m = c->mirror->EndPlate;
    SharedLayout& L = c->r->Layout;
    const int size = std::clamp(c->r->Bolt.Size, 0, 4);
    const int cls = std::clamp(c->r->Bolt.Class, 0, 3);
    const LayoutRow& row = kLayoutTable[size];
    const double e_1 = 0.1 * (cls >= 2 ? row.e_1_high : row.e_1_low);
    const double e = 0.1 * (cls >= 2 ? row.e_high : row.e_low);
    const double e_2 = 0.1 * row.e_2, w = 0.1 * row.w;
    c->b_p = 2.0 * e_2 + w;
    m.Cols2 = 2;
    m.Edge2 = 10.0 * e_1;
    m.Pitch2 = 10.0 * e;
    m.Gauge2Pos = 10.0 * e_2;
    m.Gauge2Dist = 10.0 * w;
    c->mirror->PlateB = 10.0 * c->b_p;
    Web_Weld(c);
    // A single row stands at the plate's half height (as the layout draws
    // it): its end distance is that.
    const double e_1_single = c->h / 2.0;
    int rows = 0;
    double u_b = 0.0;
    bool ended = false;  // by an error
    bool held = false;   // the bolts hold
    if (Fit_Error(c, true, false) != nullptr) {
        rows = 1;
        if (c->h_V < 2.0 * e_1) {
            c->Error(cp850("kein Stirnplattenbild möglich (verfügbare Höhe zu klein)!\n"));
        } else {
            u_b = Store_Bolts(c, Bolt_Checks(c, 1, e_1_single, e, e_2, w, true), 1, 2, e_1_single, e, e_2, w);
            c->Error(cp850("Stirnplatte paßt nicht an Hauptträger\n"));
        }
        ended = true;
    } else {
        for (int k = 1; k <= row.rows[cls]; ++k) {
            if (c->h_V < (k - 1) * e + 2.0 * e_1) {
                if (k == 1) {
                    c->Error(cp850("kein Stirnplattenbild möglich (verfügbare Höhe zu klein)!\n"));
                    ended = true;
                }
                break;
            }
            rows = k;
            const double e_top = k == 1 ? e_1_single : e_1;
            u_b = Store_Bolts(c, Bolt_Checks(c, k, e_top, e, e_2, w, true), k, 2, e_top, e, e_2, w);
            if (const char* fit = Fit_Error(c, false, true)) {
                c->Error(fit);
                ended = true;
                break;
            }
            if (u_b < 1.001) {
                held = true;
                break;
            }
        }
        if (!ended && !held) Overload_Message(c, u_b);
    }
    m.Rows2 = rows;
    L.LayoutRows = rows;
    L.LayoutCols = 2;
    L.LayoutEdge = rows == 1 ? 10.0 * c->h / 2.0 : 10.0 * e_1;
    L.LayoutPitch = 10.0 * e;
    L.LayoutGauge = 10.0 * w;
    L.LayoutPlateH = 10.0 * c->h;
}

}  // namespace

int TypCon_CalcEndPlate(TypConRecord* r, FILE* messages, FILE*) {
    TypConModuleState& state = TypCon_Module();
    TypConMirror& mirror = state.TypConLayoutMirror;
    state.TypConDebug = 0;
    SharedLayout& L = r->Layout;
    L.LayoutRows = L.LayoutCols = 0;
    L.LayoutEdge = L.LayoutPitch = L.LayoutEdgeHor = L.LayoutGauge = L.LayoutPlateH = 0.0;
    TypCon_Set_Grade_Text(r);
    TypCon_Set_Bolt_Texts(r);

    Calc c;
    c.r = r;
    c.res = &r->EndPlate;
    c.mirror = &mirror;
    c.messages = messages;
    const bool selecting = mirror.Flag == 1;
    if (!selecting) {
        c.t_p = mirror.PlateT / 10.0;
        r->RightNotch.Gap = mirror.PlateT;
    } else {
        c.t_p = r->RightNotch.Gap / 10.0;
        mirror.PlateT = r->RightNotch.Gap;
    }
    c.h_H = 0.1 * r->MainBeam.H;
    c.b_H = 0.1 * r->MainBeam.B;
    c.t_H = 0.1 * r->MainBeam.Tf;
    c.s_H = 0.1 * r->MainBeam.Tw;
    c.r_H = 0.1 * r->MainBeam.R;
    c.h_Q = 0.1 * r->RightBeam.H;
    c.b_Q = 0.1 * r->RightBeam.B;
    c.t_Q = 0.1 * r->RightBeam.Tf;
    c.s_Q = 0.1 * r->RightBeam.Tw;
    c.r_Q = 0.1 * r->RightBeam.R;
    EndPlateResults* res = &r->EndPlate;
    res->MainH = c.h_H;
    res->MainTw = c.s_H;
    res->MainB = c.b_H;
    res->MainTf = c.t_H;
    res->SecH = c.h_Q;
    res->SecB = c.b_Q;
    res->SecTf = c.t_Q;
    res->SecTw = c.s_Q;
    res->SecR = c.r_Q;
    c.IK = r->RightNotch.Type;
    c.e_T = 0.1 * r->RightNotch.Depth;
    c.a = 0.1 * r->RightNotch.Length;
    c.ue = 0.1 * r->RightNotch.Overhang;
    c.h_o = r->RightNotch.TopDist;
    c.h_p = 0.1 * mirror.PlateH;
    c.b_p = 0.1 * mirror.PlateB;
    c.gamma_M = r->GammaM;
    // f_y,k by each part's thickness: the beam's web for its section (the
    // T at a notch takes its own), the weaker of plate and web for the weld.
    const TypConGrade& grade = r->Steel.Grade[1];
    c.f_yd = TypCon_Part_Fyk(grade, c.s_Q) / c.gamma_M;
    c.tau_Rd = c.f_yd * kInvSqrt3;
    c.sigma_wRd = TypCon_Grade_AlphaW(grade.Code) * std::min(c.f_yd, TypCon_Part_Fyk(grade, c.t_p) / c.gamma_M);
    c.V = std::fabs(r->ShearRight);
    c.h_wH = c.h_H - 2.0 * (c.t_H + c.r_H);

    Geometry(&c);
    state.TypConEndPlateOnFlange = mirror.PlateH > r->RightBeam.H - r->RightBeam.Tf - 0.1 ? 1 : 0;
    c.h = !selecting ? c.h_p : (c.IK == 0 ? c.h_V : c.h_eff);
    Input_Checks(&c);
    Section(&c);

    if (selecting) {
        Select_Layout(&c);
        return c.result;
    }

    // The layout as the run mirrored it, normalised: at least two bolt
    // lines; without a gauge the edge distances are a quarter of the plate.
    TypConMirrorLayout& m = mirror.EndPlate;
    if (m.Cols2 < 2) m.Cols2 = 2;
    if (m.Gauge2Dist <= 0.01) {
        m.Gauge2Pos = 0.25 * mirror.PlateB;
        m.Gauge2Dist = mirror.PlateB - m.Cols2 * m.Gauge2Pos;
    }
    const int n = m.Rows2;
    const double e_1 = 0.1 * m.Edge2, e = 0.1 * m.Pitch2, e_2 = 0.1 * m.Gauge2Pos, w = 0.1 * m.Gauge2Dist;
    char text[160];
    if (n < 1) {
        std::snprintf(text, sizeof text, cp850("Keine Schraubenreihe im Stirnplattenstoß (n = %d)"), n);
        c.Error(text);
    }
    if (c.h <= 0.0) {
        std::snprintf(text, sizeof text, cp850("Stirnplattenhöhe h = %.1f mm <= 0"), 10.0 * c.h);
        c.Error(text);
    }
    const Bolts bolts = Bolt_Checks(&c, n, e_1, e, e_2, w, false);
    const double u_b = Store_Bolts(&c, bolts, std::max(n, 0), m.Cols2, e_1, e, e_2, w);

    const char* fit = Fit_Error(&c, true, true);
    if (fit != nullptr) {
        c.Error(fit);
    } else {
        Web_Weld(&c);
        Overload_Message(&c, u_b);
    }
    L.LayoutRows = std::max(n, 0);
    L.LayoutCols = m.Cols2;
    L.LayoutEdge = m.Edge2;
    L.LayoutPitch = m.Pitch2;
    L.LayoutEdgeHor = m.Gauge2Pos;
    L.LayoutGauge = m.Gauge2Dist;
    L.LayoutPlateH = 10.0 * c.h;
    return c.result;
}
