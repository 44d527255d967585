// Angle cleats bolted on both legs (type 1) to DIN 18800-1. Lengths cm,
// forces kN, moments kNcm.
//
//   main web |  main leg (one bolt line per cleat, w from the heel)
//            |__________________
//            |   o      o    beam leg: k columns (w_1 from the main web,
//            |   o      o    e_x apart) × m rows (pitch p) through both
//            |___o______o    cleats and the secondary beam's web
//
// Checks: the notched (or plain) secondary beam; the beam-leg bolt group
// under V and M = V e with the polar moment I_p; the main leg's bolts with
// a rotation model of the cleats about a point found by a grid search.

#include "typified/typcon_bolted_angles.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "base/case_verdict.h"
#include "base/cp850.h"
#include "listout/list_text_block.h"
#include "typified/typcon_shared_calc.h"

namespace {

constexpr double kInvSqrt3 = 0.5773502691896258;

struct Angles {
    TypConRecord* r;
    BoltedAngleResults* res;
    FILE* messages;
    int result = 0;
    double V, gamma_M;
    double h_H, t_H, s_H, b_H, r_H;
    double h_T, t_T, s_T, b_T, r_T;
    double a_L, b_L, t_w, l_w, w_a, w, d_L;
    int notch;
    double e_T, a, s_W, ue;
    int k, m;
    double p, w_1, e_x;

    void Error(const char* text) {
        Write_VUZ_Text_Line(messages, 1, text);
        result = 1;
    }
};

// One row of a bearing table: which value it lowers and the call.
struct BearingRow {
    bool cleats;
    int direction;
    double t, e, e_1, e_2, e_3;
};

void Notch_Geometry(const Angles& c, double* h_v, double* h_1) {
    switch (c.notch) {
    case 0: *h_v = c.h_T - 2.0 * (c.t_T + c.r_T); *h_1 = c.h_T; break;
    case 1: *h_v = c.h_T - (c.t_T + c.r_T + c.e_T + c.ue); *h_1 = c.h_T - 0.85 - c.e_T; break;
    case 2: *h_v = c.h_T - 2.0 * (c.e_T + c.ue); *h_1 = c.h_T - 1.7 - 2.0 * c.e_T; break;
    case 3: *h_v = c.h_T - (c.t_T + c.r_T + c.e_T + c.ue); *h_1 = c.h_T - c.e_T; break;
    case 4: *h_v = c.h_T - 2.0 * (c.e_T + c.ue); *h_1 = c.h_T - 2.0 * c.e_T; break;
    default: *h_v = *h_1 = 0.0; break;
    }
    *h_v = std::min(*h_v, c.h_H - 2.0 * (c.t_H + c.r_H));
}

// The notch section; false when the section left at the notch has no
// values (an input error).
bool Notch_Section(Angles* c, double h_1) {
    BoltedAngleResults* res = c->res;
    TypConModuleState& state = TypCon_Module();
    // From the bolts' bearing face at the main web to the end of the notch:
    // the gap, the cleat's leg there and the notch (as the welded cleats).
    const double e_N = c->a + c->s_W + c->t_w;
    // f_y,k of the parts each check holds: the web alone, or the T of web
    // and flange (its thicker part).
    const TypConGrade& grade = c->r->Steel.Grade[1];
    const double sigma_web = TypCon_Part_Fyk(grade, c->s_T) / c->gamma_M, tau_web = kInvSqrt3 * sigma_web;
    const double sigma_tee = TypCon_Part_Fyk(grade, std::max(c->s_T, c->t_T)) / c->gamma_M;
    const double tau_tee = kInvSqrt3 * sigma_tee;
    double V_R = 0.9 * c->s_T * (c->h_T - c->t_T) * tau_web;  // 0.9 V_z,pl,d
    state.TypConSectionCheck = 0;
    double bending = 0.0;
    auto take = [&](double value, int check) {
        if (value < V_R) {
            V_R = value;
            state.TypConSectionCheck = check;
        }
    };
    res->NotchH = h_1;
    if (c->notch == 1 || c->notch == 3) {
        const double h_w = h_1 - c->t_T;
        const double A_f = c->b_T * c->t_T;
        const double A = c->s_T * h_w + A_f;
        const double z_o = (A_f * (c->t_T / 2.0 + h_w) + c->s_T * h_w * h_w / 2.0) / A;
        const double z_u = h_1 - z_o;
        const double I = c->b_T * c->t_T * c->t_T * c->t_T / 12.0 - A * z_o * z_o +
                         (c->t_T / 2.0 + h_w) * (c->t_T / 2.0 + h_w) * A_f + c->s_T * h_w * h_w * h_w / 3.0;
        if (!(h_w > 0.0 && A > 0.0 && I > 0.0 && z_o > 0.0)) return false;
        const double S_y1 = (z_u - c->t_T / 2.0) * A_f;
        res->NotchA = A;
        res->NotchS = c->s_T * z_o * z_o / 2.0;
        res->NotchI = I;
        res->NotchZo = z_o;
        res->NotchZu = z_u;
        res->NotchS1 = S_y1;
        res->NotchTauMax = c->V * z_o * z_o / (2.0 * I);
        // The 10 % of DIN 18800-1, El. 747, holds for the comparison stress
        // alone: τ and σ each keep their own resistance.
        take(2.0 * tau_tee * I / (z_o * z_o), 2);
        res->NotchSigmaO = c->V * e_N * z_o / I;
        if (e_N > 0.0) {
            bending = sigma_tee * I / (e_N * z_o);
            take(bending, 3);
        }
        res->NotchTau1 = c->V * S_y1 / (c->s_T * I);
        res->NotchSigma1 = c->V * e_N * (z_u - c->t_T) / I;
        res->NotchSigmaV = std::sqrt(res->NotchSigma1 * res->NotchSigma1 + 3.0 * res->NotchTau1 * res->NotchTau1);
        const double q1 = (z_u - c->t_T) * e_N / I, q2 = S_y1 / (c->s_T * I);
        take(1.1 * sigma_tee / std::sqrt(q1 * q1 + 3.0 * q2 * q2), 4);
    } else if (c->notch == 2 || c->notch == 4) {
        if (!(h_1 > 0.0)) return false;
        const double A = c->s_T * h_1;
        const double I = c->s_T * h_1 * h_1 * h_1 / 12.0;
        res->NotchA = A;
        res->NotchI = I;
        res->NotchZo = res->NotchZu = h_1 / 2.0;
        take((2.0 / 3.0) * A * tau_web, 2);
        if (e_N > 0.0) {
            bending = (h_1 / e_N) * sigma_web * A / 6.0;
            take(bending, 3);
        }
        res->NotchSigmaO = c->V * e_N * (h_1 / 2.0) / I;
        res->NotchTauMax = 1.5 * c->V / A;
        res->NotchS1 = res->NotchSigma1 = res->NotchTau1 = res->NotchSigmaV = 0.0;
    }
    if (!(V_R > 0.0)) return false;
    const double u_N = c->V / V_R;
    res->SectionResistance = V_R;
    res->Shear = c->V;
    res->SectionUtil = res->MaxUtil = u_N;
    if (u_N > 1.0) {
        if (c->notch == 0) {
            Write_VUZ_Text_Line(c->messages, 1, "Querkraft  > 0.9*Vz,pl,d");
        } else if (state.TypConSectionCheck == 2) {
            Write_VUZ_Text_Line(c->messages, 1, cp850("Querkraft im ausgeklinkten Träger > als zul Q (Nachweis Schubspannungen)"));
        } else if (state.TypConSectionCheck == 3) {
            char text[200];
            std::snprintf(text, sizeof text,
                          cp850(" Querkraft im ausgeklinkten Träger > als zulässige Querkraft (Nachweis "
                                "Biegespannungen)!\n  vorh Q = %5.2f kN > zul Q = %5.2f kN"),
                          c->V, bending);
            Write_VUZ_Text_Line(c->messages, 1, text);
        } else if (state.TypConSectionCheck == 4) {
            Write_VUZ_Text_Line(c->messages, 1,
                                cp850("Querkraft im ausgeklinkten Träger > als zul Q (Nachweis Vergleichsspannungen)"));
        }
    }
    return true;
}

// The bolt resistance of the beam leg: the web rows, then the cleat rows.
// e_1p is the rows' distance to the nearer end of the cleats, e_down the
// one to their bottom end.
double Beam_Leg_Bearing(Angles* c, double e_1p, double e_down, double e_v, double e_h, double V_a2) {
    BoltedAngleResults* res = c->res;
    TypConModuleState& state = TypCon_Module();
    // Both cleats bear, each of its own thickness (and f_y,k): one cleat's
    // resistance counts twice.
    const double p = c->p, e_x = c->e_x, s_T = c->s_T, t_c = c->t_w;
    std::vector<BearingRow> rows;
    // The beam leg's toe distance across the force: from its outer column
    // to the leg's end.
    const double a_c = c->a_L - (c->w_1 + (c->k >= 2 ? e_x : 0.0));
    if (c->k != 1) {
        const double p1 = c->m >= 2 ? p : 100.0;
        if (c->m >= 1) {
            if (c->m >= 2) {
                rows.push_back({false, 1, s_T, e_x, e_h, e_v, p});
                rows.push_back({false, 0, s_T, e_x, e_h, e_v, p});
            }
            rows.push_back({false, 1, s_T, p1, e_v, e_h, e_x});
            rows.push_back({false, 0, s_T, p1, e_v, e_h, e_x});
            if (c->m >= 2) {
                rows.push_back({true, 1, t_c, e_x, a_c, e_1p, p});
                rows.push_back({true, 0, t_c, e_x, a_c, e_1p, p});
            }
            rows.push_back({true, 1, t_c, p1, e_1p, a_c, e_x});
            rows.push_back({true, 0, t_c, p1, e_1p, a_c, e_x});
        }
    } else if (c->m >= 1) {
        rows.push_back({false, 1, s_T, 100.0, e_h, e_v, p});
        rows.push_back({false, 1, s_T, 100.0, 0.1 * TypCon_Module().TypConLayoutMirror.BoltedAngles.Edge2 + c->ue, e_h, p});
        rows.push_back({false, 0, s_T, p, e_v, e_h, 100.0});
        // One column: the moment lifts no bolt, every bolt force points
        // down; the legs carrying the beam are pushed toward their bottom
        // end, the end distance of DIN 18800-1, El. 805 (two columns: the
        // moment lifts one, the nearer end above).
        rows.push_back({true, 1, t_c, p, e_down, a_c, 100.0});
        rows.push_back({true, 0, t_c, p, e_1p, a_c, 100.0});
        // The moment's horizontal bolt force toward the leg's toe: an end
        // distance a_c (DIN 18800-1, El. 805), not a spacing of none.
        rows.push_back({true, 1, t_c, 100.0, a_c, e_1p, p});
    }
    double web = 10000.0;
    for (const BearingRow& row : rows) {
        if (row.cleats) continue;
        double R = 0.0;
        TypCon_Bearing_Resistance(&c->r->Bolt, &c->r->Steel, c->gamma_M, row.direction, row.t, row.e, row.e_1, row.e_2,
                                  row.e_3, 0, 0, 0, &R);
        if (R < web) {
            web = R;
            state.TypConBoltCheck = 2;
        }
    }
    double V_R = web;
    double cleats = 10000.0;
    for (const BearingRow& row : rows) {
        if (!row.cleats) continue;
        double R = 0.0;
        TypCon_Bearing_Resistance(&c->r->Bolt, &c->r->Steel, c->gamma_M, row.direction, row.t, row.e, row.e_1, row.e_2,
                                  row.e_3, 0, 0, 0, &R);
        R *= 2.0;
        cleats = std::min(cleats, R);
        if (R < V_R) {
            V_R = R;
            state.TypConBoltCheck = 3;
        }
    }
    if (V_a2 < V_R) {
        V_R = V_a2;
        state.TypConBoltCheck = 1;
    }
    res->VlQRd = web;
    res->VlWRd = c->k != 1 ? std::min(cleats, 1000.0) : cleats;
    res->VaRd = V_a2;
    return V_R;
}

// The main leg: bearing and bolt resistance, then the rotation model.
// The main leg has rows of its own: its top bolt e_1 below the cleat's top
// end and its pitch p_H, as the layout gives them for the main beam.
void Main_Leg(Angles* c, int n, double V_a1) {
    BoltedAngleResults* res = c->res;
    TypConModuleState& state = TypCon_Module();
    const TypConMirror& mirror = state.TypConLayoutMirror;
    const double w_t = 2.0 * c->w + c->s_T;
    const double e_2H = c->b_L - c->w;
    const double e_1H = 0.1 * mirror.EdgeVert;
    const double p_H = 0.1 * mirror.PitchVert;
    const TypConBolt* bolt = &c->r->Bolt;
    const TypConMaterialSet* set = &c->r->Steel;
    double H_1 = 0.0, H_w = 0.0;
    if (n == 1) {
        TypCon_Bearing_Resistance(bolt, set, c->gamma_M, 0, c->s_H, c->h_H / 2.0, 100, 100, w_t, 0, 0, 0, &H_1);
        TypCon_Bearing_Resistance(bolt, set, c->gamma_M, 1, c->t_w, p_H, e_1H, e_2H, 100, 0, 0, 0, &H_w);
    } else {
        double H_2 = 0.0, H_3 = 0.0;
        TypCon_Bearing_Resistance(bolt, set, c->gamma_M, 0, c->s_H, p_H, 100, 100, w_t, 0, 0, 0, &H_1);
        TypCon_Bearing_Resistance(bolt, set, c->gamma_M, 1, c->t_w, p_H, e_1H, e_2H, 100, 0, 0, 0, &H_2);
        TypCon_Bearing_Resistance(bolt, set, c->gamma_M, 0, c->t_w, p_H, e_1H, e_2H, 100, 0, 0, 0, &H_3);
        H_w = std::min(H_2, H_3);
    }
    double V_R1 = V_a1;
    state.TypConMainBoltCheck = 1;
    if (H_1 < V_R1) {
        V_R1 = H_1;
        state.TypConMainBoltCheck = 2;
    }
    if (H_w < V_R1) {
        V_R1 = H_w;
        state.TypConMainBoltCheck = 3;
    }
    V_R1 = std::max(V_R1, 0.001);

    double z[kTypConMaxCleatBolts];
    for (int j = 0; j < n; ++j) z[j] = e_1H + j * p_H;
    double t_star = 0.0;
    TypCon_Rotation_Parameter(n, c->w, z, 0.0, &t_star);
    double R_H = 0.0, N_H = 0.0;
    const double c1 = 1.0 - c->w * t_star;
    for (int j = 0; j < n; ++j) {
        const double rho = std::sqrt((z[j] * t_star) * (z[j] * t_star) + c1 * c1);
        if (rho <= 0.0) continue;
        R_H += 2.0 * V_R1 * c1 / rho;
        N_H += V_R1 * z[j] * t_star / rho;
    }
    res->MainBoltRows = n;
    res->RotationParameter = t_star;
    res->VlHRd = H_1;
    res->MainVlWRd = H_w;
    res->MainVaRd = V_a1;
    res->MainBoltVRd = V_R1;
    res->MainGroupVRd = R_H;
    res->MainSumNV = R_H;
    res->MainSumNH = N_H;
    res->MainEdgeMm = mirror.EdgeVert;
    res->MainPitchMm = mirror.PitchVert;
    if (R_H > 0.0) {
        res->MainUtil = c->V / R_H;
        TypCon_Raise_Max(res->MainUtil, &res->MaxUtil);
    } else {
        res->MainUtil = -1.0;
        res->MaxUtil = -1.0;
    }
}

void Write_Layout(TypConRecord* r, int rows, int cols) {
    const TypConMirror& mirror = TypCon_Module().TypConLayoutMirror;
    SharedLayout& L = r->Layout;
    L.LayoutRows = rows;
    L.LayoutCols = cols;
    L.LayoutEdge = mirror.BoltedAngles.Edge2;
    L.LayoutPitch = mirror.BoltedAngles.Pitch2;
    L.LayoutEdgeHor = mirror.BoltedAngles.Gauge2Pos;
    L.LayoutGauge = mirror.BoltedAngles.Gauge2Dist;
    L.LayoutMainRows = static_cast<int>(mirror.RowsVert);
    L.LayoutMainEdge = static_cast<int>(mirror.EdgeVert);
    L.LayoutMainPitch = static_cast<int>(mirror.PitchVert);
}

// A stop that leaves the connection unchecked: the results of the beam leg
// and main leg are cleared and the utilisation marks the failure.
void Mark_Unchecked(BoltedAngleResults* res) {
    res->OffsetMoment = res->BoltForce = res->BoltVRd = 0.0;
    res->BoltCols = res->BoltRows = res->MainBoltRows = 0;
    res->VlHRd = res->MainVaRd = res->MainBoltVRd = res->RotationParameter = res->MainGroupVRd = 0.0;
    res->MainVlWRd = res->VaRd = res->VlQRd = res->VlWRd = res->MainSumNH = res->MainSumNV = 0.0;
    res->MainUtil = 0.0;
    res->MaxUtil = -1.0;
}

}  // namespace

void TypCon_Rotation_Parameter(int n, double w, const double* z, double, double* t_star) {
    *t_star = 0.0;
    double best = n;
    for (int i = 0; i < 10000; ++i) {
        const double t = i * 1e-5;
        double S = 0.0;
        for (int j = 0; j < n; ++j) S += std::sqrt((z[j] * t) * (z[j] * t) + (1.0 - w * t) * (1.0 - w * t));
        if (S < best) {
            best = S;
            *t_star = t;
        }
    }
}

int TypCon_CalcBoltedAngles(TypConRecord* r, FILE* messages) {
    TypConModuleState& state = TypCon_Module();
    const TypConMirror& mirror = state.TypConLayoutMirror;
    BoltedAngleResults* res = &r->BoltedAngle;
    state.TypConDebug = 0;
    state.TypConDefectFlag = 0;
    r->Layout.LayoutRows = r->Layout.LayoutCols = 0;
    r->Layout.LayoutEdge = r->Layout.LayoutPitch = r->Layout.LayoutEdgeHor = r->Layout.LayoutGauge =
        r->Layout.LayoutPlateH = 0.0;
    res->MaxUtil = 0.0;

    Angles c;
    c.r = r;
    c.res = res;
    c.messages = messages;
    c.h_H = 0.1 * r->MainBeam.H;
    c.t_H = 0.1 * r->MainBeam.Tf;
    c.s_H = 0.1 * r->MainBeam.Tw;
    c.b_H = 0.1 * r->MainBeam.B;
    c.r_H = 0.1 * r->MainBeam.R;
    c.h_T = 0.1 * r->RightBeam.H;
    c.t_T = 0.1 * r->RightBeam.Tf;
    c.s_T = 0.1 * r->RightBeam.Tw;
    c.b_T = 0.1 * r->RightBeam.B;
    c.r_T = 0.1 * r->RightBeam.R;
    res->MainH = c.h_H;
    res->MainTw = c.s_H;
    res->MainB = c.b_H;
    res->MainTf = c.t_H;
    res->BeamH = c.h_T;
    res->BeamB = c.b_T;
    res->BeamTf = c.t_T;
    res->BeamTw = c.s_T;
    res->BeamR = c.r_T;
    const TypConElement& el = r->RightElement;
    c.a_L = 0.1 * el.LegA;
    c.b_L = 0.1 * el.LegB;
    c.t_w = 0.1 * el.AngleT;
    c.l_w = 0.1 * el.PlateH;
    c.notch = r->RightNotch.Type;
    c.e_T = 0.1 * r->RightNotch.Depth;
    c.a = 0.1 * r->RightNotch.Length;
    c.s_W = 0.1 * r->RightNotch.Gap;
    c.ue = 0.1 * r->RightNotch.Overhang;
    c.V = std::fabs(r->ShearRight);
    c.gamma_M = r->GammaM;
    const TypConBolt& bolt = r->Bolt;
    c.d_L = bolt.HoleClearance > 0.3 ? 0.1 * (bolt.HoleClearance + bolt.D) : 0.1 * (bolt.HoleClearance + bolt.DHole);

    // Gauges of the two legs from the heel.
    double w_b = 0.0;
    if (el.Gauge1 > 0.0) {
        c.w_a = 0.1 * el.Gauge1;
        w_b = 0.1 * el.Gauge3;
    } else {
        w_b = c.b_L / 2.0;
        c.w_a = el.LegA >= 150.0 ? c.a_L - 3.7 * c.d_L : c.a_L / 2.0;
    }
    c.w = c.b_L != c.a_L ? w_b : c.w_a;

    TypCon_Set_Grade_Text(r);
    TypCon_Set_Bolt_Texts(r);

    double h_v = 0.0, h_1 = 0.0;
    Notch_Geometry(c, &h_v, &h_1);

    // Input errors: nothing further is checked.
    // Each finding names the check and the values it found.
    char text[160];
    if (c.V <= 0.0) {
        std::snprintf(text, sizeof text, "Querkraft V = %.1f kN <= 0", c.V);
        c.Error(text);
    }
    if (c.w_a <= 0.0) {
        std::snprintf(text, sizeof text, cp850("Wurzelmaß im Winkel w = %.1f mm nicht bekannt"), 10.0 * c.w_a);
        c.Error(text);
    }
    if (h_v <= 0.0) {
        std::snprintf(text, sizeof text, cp850("effektive Profilhöhe h╬\\v╬r = %.1f mm <= 0"), 10.0 * h_v);
        c.Error(text);
    }
    if (c.result != 0) {
        state.TypConDefectFlag = 1;
        std::memset(res, 0, sizeof *res);
        res->MaxUtil = -1.0;
        Write_Layout(r, 0, 0);
        return c.result;
    }

    if (!Notch_Section(&c, h_1)) {
        c.Error(cp850("Restquerschnitt an der Ausklinkung <= 0"));
        state.TypConDefectFlag = 1;
        Mark_Unchecked(res);
        Write_Layout(r, 0, 0);
        return c.result;
    }

    // Beam leg.
    state.TypConBoltCheck = 0;
    c.k = mirror.BoltedAngles.Cols2;
    c.m = mirror.BoltedAngles.Rows2;
    c.p = 0.1 * mirror.BoltedAngles.Pitch2;
    c.w_1 = 0.1 * mirror.BoltedAngles.Gauge2Pos;
    c.e_x = 0.1 * mirror.BoltedAngles.Gauge2Dist;
    double V_a2 = 0.0;
    TypCon_Bolt_Shear_Resistance_At(&bolt, c.gamma_M, 2, r->ThreadBeamBolts, &V_a2);
    // The beam leg's own rows: its top bolt Edge2 below the cleat's top
    // (centred when none is given); the cleat bears toward its bottom end
    // (one column) or the nearer of its ends (two: the moment lifts one),
    // the web toward its top (ü above the cleat's top).
    const double rows_height = (c.m - 1) * c.p;
    const double e_top = mirror.BoltedAngles.Edge2 > 0.0 ? 0.1 * mirror.BoltedAngles.Edge2 : (c.l_w - rows_height) / 2.0;
    const double e_bottom = c.l_w - rows_height - e_top;
    const double e_1p = std::min(e_top, e_bottom);
    const double e_v = c.ue + e_top;
    const double e_h = c.w_1 - c.s_W;
    const double x_max = (c.k - 1) * c.e_x / 2.0;
    const double e = c.w_1 + x_max;
    const double z_max = (c.m - 1) * c.p / 2.0;
    const double M = std::fabs(c.V * e);
    double V_R = Beam_Leg_Bearing(&c, e_1p, e_bottom, e_v, e_h, V_a2);
    // The vertical pitch is the spacing e_3 across the bolts' horizontal
    // force (from M = V e); DIN 18800-1, El. 805 reaches down to 2.4 d_L
    // there, below the 2.2 d_L the pitch needs along the force.
    if (c.m >= 2 && c.p < 2.4 * c.d_L - 1e-9) {
        char text[300];
        std::snprintf(text, sizeof text,
                      cp850("Schraubenabstand am Querträger p = %.1f mm < 2.4·d_L = %.1f mm: als Abstand e_3 quer "
                            "zur horizontalen Schraubenkraft unzulässig (DIN 18800-1, El. 805)"),
                      10.0 * c.p, 24.0 * c.d_L);
        c.Error(text);
    }

    if (c.k * c.m < 2) {
        c.Error(cp850("Es gibt kein zulässiges Schraubenbild für den Anschluss Querträger/Winkel"));
        Mark_Unchecked(res);
        Write_Layout(r, c.m, c.k);
        return c.result;
    }
    const int n_B = c.k * c.m;
    const double I_p = (n_B / 12.0) * (c.p * c.p * (c.m * c.m - 1) + c.e_x * c.e_x * (c.k * c.k - 1));
    if (!(I_p > 0.0)) {
        c.Error(cp850("Schraubenabstände am Querträger <= 0"));
        Mark_Unchecked(res);
        Write_Layout(r, c.m, c.k);
        return c.result;
    }
    const double q1 = 1.0 / n_B + e * (e - c.w_a) / I_p, q2 = e * z_max / I_p;
    const double V_zul = V_R / std::sqrt(q1 * q1 + q2 * q2);
    if (c.V / V_zul > 1.0) {
        char text[300];
        const char* format =
            state.TypConBoltCheck == 1
                ? " Vorh. Querkraft kann nicht angeschlossen werden (Nachweis Abscheren)!\n Vorh. Q = %5.2f kN > zul. Q = "
                  "%5.2f kN"
            : state.TypConBoltCheck == 2
                ? cp850(" Vorh. Querkraft kann nicht angeschlossen werden! \n  (Nachweis Lochleibungsspannungen im Steg "
                        "des Querträgers)\n  Vorh. Q = %5.2f kN > zul. Q = %5.2f kN")
                : cp850(" Vorh. Querkraft kann nicht angeschlossen werden! \n  (Nachweis Lochleibungsspannungen in den "
                        "Winkeln)\n  Vorh. Q = %5.2f kN > zul. Q = %5.2f kN");
        std::snprintf(text, sizeof text, format, c.V, V_zul);
        Write_VUZ_Text_Line(messages, 0, text);
    }
    const double hor = c.V / n_B + M * x_max / I_p, ver = M * z_max / I_p;
    const double S_d = std::sqrt(hor * hor + ver * ver);
    V_R = std::max(V_R, 0.001);
    TypCon_Raise_Max(S_d / V_R, &res->MaxUtil);
    const double w_t = 2.0 * c.w + c.s_T;
    res->OffsetMoment = M;
    res->BoltForce = S_d;
    res->BoltVRd = V_R;
    res->BoltCols = c.k;
    res->BoltRows = c.m;
    res->GaugeMm = 10.0 * c.w_1;
    res->PitchHorMm = 10.0 * c.e_x;
    res->CleatLengthMm = 10.0 * c.l_w;
    res->BeamTwMm = 10.0 * c.s_T;
    res->EdgeMm = mirror.BoltedAngles.Edge2;
    res->EdgeBottomMm = std::fabs(e_bottom - e_top) > 0.005 ? 10.0 * e_bottom : -1.0;  // -1: as the top one
    res->PitchMm = mirror.BoltedAngles.Pitch2;
    res->MainGaugeMm = 10.0 * w_t;

    // Main leg: at most the bolt positions the model has, and at least one.
    const int n = static_cast<int>(mirror.RowsVert);
    if (n < 1 || n > kTypConMaxCleatBolts) {
        char text[120];
        std::snprintf(text, sizeof text, cp850("Anzahl der Schraubenreihen am Hauptträger n = %d unzulässig (1 bis %d)"),
                      n, kTypConMaxCleatBolts);
        c.Error(text);
        res->MainBoltRows = 0;
        res->MainUtil = 0.0;
        res->MaxUtil = -1.0;
    } else {
        // One shear plane per bolt of the main leg.
        double V_a1 = 0.0;
        TypCon_Bolt_Shear_Resistance_At(&bolt, c.gamma_M, 1, r->ThreadMainBolts, &V_a1);
        Main_Leg(&c, n, V_a1);
        if (Verdict_Not_Determinable(res->MaxUtil)) c.Error(cp850("Keine Tragfähigkeit am Hauptträger"));
    }
    Write_Layout(r, c.m, c.k);
    return c.result;
}
