// Angle cleats welded to the secondary beam and bolted to the main beam
// (type 0) to DIN 18800-1, one side at a time. Lengths cm, forces kN.
//
//   main web | b_L |<- s ->| secondary beam web
//            |=====|o      |  section 1-1: the (notched) beam end, lever arm
//            |     |==weld 2 (along h_w)   l_M = a + t_w + s
//            |=====|o      |  section 2-2: one angle t_w × h_w, lever arm s + a
//
// Checks: section 1-1 (base value 0.9 (h - t) t_s τ_R,d, shear, bending and
// comparison stress of the T or rectangle left by the notch); the beam web
// over the angle length; the angle pair in section 2-2; the end weld and
// welds 1 and 2; the bolts (shear, bearing in the main web and the angle)
// with the bolt group of one angle turning about a point found by a search.

#include "typified/typcon_angle_cleats.h"

#include <algorithm>
#include <cmath>

#include "base/cp850.h"
#include "platform/window/messages.h"
#include "typified/typcon_shared_calc.h"

namespace {

constexpr double kInvSqrt3 = 0.5773502691896258;
enum { kH, kB, kTw, kTf, kR };

// Every per-side value of the results back to 0, and the side's flags.
void Clear_Side(CleatResults* c, int i) {
    double* const values[] = {
        c->VRdNotch,  c->VRdWeb,       c->VAngles,     c->VRdBeam,     c->VEndWeld,    c->MWeld1,     c->Weld2Req,
        c->Weld2,     c->Weld2Stress,  c->Weld1Req,    c->Weld1,       c->Weld1Stress, c->Weld1Length, c->Weld3Req,
        c->Weld3,     c->Weld3Stress,  c->BoltUtil,    c->BoltVRd,     c->ContactArea, c->SumHor,     c->SumVert,
        c->GaugeMm,   c->BoltForce,    c->BoltVRdCopy, c->WebT,        c->NotchH,      c->NotchA,     c->NotchS,
        c->NotchI,    c->NotchZo,      c->NotchZu,     c->NotchS1,     c->NotchSigmaO, c->NotchTauMax, c->NotchSigma1,
        c->NotchTau1, c->NotchSigmaV,  c->AngleTMm,    c->ContactForce, c->BoltForceHor, c->BoltForceVert,
        c->LegACm,    c->LegBCm,       c->VaRd,        c->VlHRd,       c->VlWRd,       c->VRdAngles,  c->VRdAnglesShear,
        c->FitHeight,  c->VlWHorRd,    c->BoltHorUtil, c->BoltForceHorBottom,
    };
    for (double* v : values) v[i] = 0.0;
    int* const codes[] = {c->BoltCheck, c->NotchCheck, c->AngleCheck, c->OffsetMoment};
    for (int* v : codes) v[i] = 0;
    for (int k = 0; k < 20; ++k) c->ErrorFlags[k][i] = 0;
}

double Height_Of_Notch(const TypConNotch& n) { return n.TopDist + n.Overhang + (n.Type > 0 ? n.Depth : 0.0); }

// The values of section 1-1.
struct Notch11 {
    double h_N, A, S, I, z_o, z_u, S_1;
    double sigma_o, tau_max, tau_1, sigma_1, sigma_v;
    double V_R;
    int check;
};

// The T of types 1 and 3 (web of height h_N - t above the intact flange).
void T_Section(Notch11* s, double b, double t, double t_s, double V, double l_M, double f_yd, double tau_Rd,
               double V_cap) {
    const double h = s->h_N - t;
    s->A = b * t + t_s * h;
    s->S = b * t * (h + t / 2.0) + t_s * h * h / 2.0;
    s->z_o = s->S / s->A;
    s->z_u = s->h_N - s->z_o;
    s->I = b * t * t * t / 12.0 + b * t * (h + t / 2.0) * (h + t / 2.0) + t_s * h * h * h / 3.0 - s->A * s->z_o * s->z_o;
    if (s->I <= 0.0 || s->z_o <= 0.0) return;
    const double V_tau = 2.0 * tau_Rd * s->I / (s->z_o * s->z_o);
    s->tau_max = V * s->z_o * s->z_o / (2.0 * s->I);
    s->V_R = V_tau;
    s->check = 2;
    if (V_cap <= V_tau) {
        s->V_R = V_cap;
        s->check = 0;
    }
    s->sigma_o = l_M * V * s->z_o / s->I;
    const double V_sigma = f_yd * s->I / (l_M * s->z_o);
    if (s->V_R > V_sigma) {
        s->V_R = V_sigma;
        s->check = 3;
    }
    s->S_1 = b * t * (s->z_u - t / 2.0);
    s->tau_1 = V * s->S_1 / (t_s * s->I);
    const double z_1 = s->z_u - t;
    s->sigma_1 = l_M * V * z_1 / s->I;
    s->sigma_v = std::sqrt(s->sigma_1 * s->sigma_1 + 3.0 * s->tau_1 * s->tau_1);
    const double a = z_1 * l_M / s->I, c = s->S_1 / (t_s * s->I);
    const double V_v = f_yd / std::sqrt(a * a + 3.0 * c * c);
    if (s->V_R > V_v) {
        s->V_R = V_v;
        s->check = 4;
    }
}

// The rectangle of types 2 and 4, with the stresses at its resistance.
void Rectangle(Notch11* s, double t_s, double l_M, double f_yd, double tau_Rd) {
    s->A = t_s * s->h_N;
    s->I = t_s * s->h_N * s->h_N * s->h_N / 12.0;
    s->z_o = s->z_u = s->h_N / 2.0;
    if (s->I <= 0.0) return;
    const double V_sigma = (f_yd / 6.0) * s->h_N * s->A / l_M;
    const double V_tau = (2.0 / 3.0) * tau_Rd * s->A;
    s->V_R = V_sigma > V_tau ? V_tau : V_sigma;
    s->sigma_o = l_M * (s->h_N / 2.0) * s->V_R / s->I;
    s->tau_max = 1.5 * s->V_R / s->A;
    s->check = 0;
}

// Bolt forces of one angle's group at the resistance V_R, turned about the
// point of the search.
struct GroupForces {
    double k, contact, S_d, S_ah, S_av, sum_v, sum_h;
    double S_ah_bottom;  // the horizontal component of the bottom bolt, the largest
};

GroupForces Bolt_Group(int n, double e_1, double e, double w, double V_R, double V) {
    GroupForces g{10.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    if (n < 1) return g;
    double z[kTypConMaxCleatBolts];
    for (int j = 0; j < n; ++j) z[j] = e_1 + j * e;
    double u_star = 0.0;
    if (V_R > 0.01) {
        double best = n;
        for (int i = 0; i < 10000; ++i) {
            const double u = i * 1e-5;
            double F = 0.0;
            for (int j = 0; j < n; ++j) F += std::sqrt((z[j] * u) * (z[j] * u) + (1.0 - w * u) * (1.0 - w * u));
            if (F < best) {
                best = F;
                u_star = u;
            }
        }
    }
    const double c = 1.0 - w * u_star;
    double r_max = -1.0, v_max = 0.0, h_max = 0.0;
    for (int j = 0; j < n; ++j) {
        const double D = std::sqrt((z[j] * u_star) * (z[j] * u_star) + c * c);
        const double v = D > 0.0 ? c * V_R / D : 0.0;
        const double h = D > 0.0 ? V_R * u_star * z[j] / D : 0.0;
        const double r = std::sqrt(v * v + h * h);
        g.sum_v += v;
        g.sum_h += h;
        if (r > r_max) {
            r_max = r;
            v_max = v;
            h_max = h;
        }
    }
    g.k = g.sum_v >= 0.01 ? (V / 2.0) / g.sum_v : 10.0;
    g.contact = g.k * g.sum_h;
    g.S_d = g.k * r_max;
    g.S_ah = g.k * h_max;
    g.S_av = g.k * v_max;
    const double D_n = std::sqrt((z[n - 1] * u_star) * (z[n - 1] * u_star) + c * c);
    g.S_ah_bottom = D_n > 0.0 ? g.k * V_R * u_star * z[n - 1] / D_n : 0.0;
    return g;
}

// An input error that stops the side: its bolt utilisation marks the failure.
void Stop_Side(CleatResults* c, int i, int flag) {
    c->ErrorFlags[flag][i] = 1;
    c->BoltUtil[i] = -1.0;
}

}  // namespace

double TypCon_Cleat_Top_Bolt_Mm(const TypConRecord* r, int side) {
    const double y_L = Height_Of_Notch(r->LeftNotch);
    const double y_R = Height_Of_Notch(r->RightNotch);
    const double P = r->EdgeVert;
    if (side != 1 && side != 2) return 0.0;
    switch (r->LayoutFlag) {
    case 0: return side == 1 ? P - y_L : P - y_R;
    case 1: return side == 1 ? P : P + y_L - y_R;
    case 2: return side == 1 ? P - y_L + y_R : P;
    default: return 0.0;
    }
}

void TypCon_CalcAngleCleatSide(TypConRecord* record, int i, const double main_cm[5], const double left_cm[5],
                               const double right_cm[5], FILE*) {
    CleatResults* c = &record->Cleat;
    TypConModuleState& state = TypCon_Module();
    Clear_Side(c, i);
    state.TypConLeftWebS = 10.0 * left_cm[kTw];
    state.TypConRightWebS = 10.0 * right_cm[kTw];

    const TypConElement& el = i == 1 ? record->LeftElement : record->RightElement;
    const TypConNotch& notch = i == 1 ? record->LeftNotch : record->RightNotch;
    const double* beam = i == 1 ? left_cm : right_cm;
    const double a_L = 0.1 * el.LegA, b_L = 0.1 * el.LegB, t_w = 0.1 * el.AngleT, h_w = 0.1 * el.PlateH;
    double w = 0.1 * el.Gauge3;
    if (el.LegA == el.LegB) w = 0.1 * el.Gauge1;
    if (el.Gauge1 <= 0.0) w = b_L / 2.0;

    TypCon_Set_Grade_Text(record);
    TypCon_Set_Bolt_Texts(record);
    const TypConGrade& grade = record->Steel.Grade[1];
    const double gamma_M = record->GammaM;

    const double V = i == 1 ? record->ShearLeft : record->ShearRight;
    const double s = 0.1 * notch.Gap;
    const int type = notch.Type;
    const double e_o = type != 0 ? 0.1 * notch.Depth : 0.0;
    const double a = type != 0 ? 0.1 * notch.Length : 0.0;
    const double l_s = s + a;
    const double h = beam[kH], b = beam[kB], t_s = beam[kTw], t = beam[kTf];
    const double h_H = main_cm[kH], b_H = main_cm[kB], s_H = main_cm[kTw], t_H = main_cm[kTf];
    // f_y,k by each part's thickness: the beam's web, the T of web and
    // flange at a notch (its thicker part), the angle's leg; the welds the
    // weaker of angle and web.
    const double f_yd_web = TypCon_Part_Fyk(grade, t_s) / gamma_M, tau_web = f_yd_web * kInvSqrt3;
    const double f_yd_tee = TypCon_Part_Fyk(grade, std::max(t_s, t)) / gamma_M, tau_tee = f_yd_tee * kInvSqrt3;
    const double f_yd = TypCon_Part_Fyk(grade, t_w) / gamma_M, tau_Rd = f_yd * kInvSqrt3;
    const double sigma_wRd = TypCon_Grade_AlphaW(grade.Code) * std::min(f_yd, f_yd_web);

    // Bolt distances.
    const double e_1 = 0.1 * TypCon_Cleat_Top_Bolt_Mm(record, i);
    // DIN 18800-1 gives the least distances in hole diameters d_L.
    const TypConBolt& bolt = record->Bolt;
    const double d_L = 0.1 * (bolt.HoleClearance > 0.3 ? bolt.D + bolt.HoleClearance : bolt.DHole);
    const double e = 0.1 * record->PitchVert;
    const int n = record->RowsVert;
    if (e_1 < 1.2 * d_L) c->ErrorFlags[kCleatEdgeTooSmall][i] = 1;
    // The pitch is also the spacing e_3 across the bottom bolt's horizontal
    // force (the group turns about its top), where El. 805 reaches down to
    // 2.4 d_L only; along the force 2.2 d_L would do.
    if (n > 1 && e < 2.4 * d_L) c->ErrorFlags[kCleatPitchTooSmall][i] = 1;

    // Fit of the beam end between the main beam's flanges.
    c->FitHeight[0] = h_H - 2.0 * t_H;
    if (type > 0 && s + a - 0.1 < (b_H - s_H) / 2.0) c->ErrorFlags[kCleatNotchTooShort][i] = 1;
    double rest = 0.0;
    bool fit_checked = true;
    if (type == 1 || type == 3) rest = h - e_o;
    else if (type == 2 || type == 4) rest = h - 2.0 * e_o;
    else if (type == 0) rest = h;
    else fit_checked = false;
    if (fit_checked && rest > c->FitHeight[0]) {
        c->ErrorFlags[kCleatDoesNotFit][i] = 1;
        c->FitHeight[i] = rest;
    }
    if (a_L - s - a <= 0.0) {
        PrintMessage(cp850("Achtung, der Winkelschenkel ist kürzer als die Ausklinkung!\n w1 = %5.1f mm    a+s = %5.1f mm"),
                     10.0 * a_L, 10.0 * l_s);
        c->ErrorFlags[kCleatLegShort][i] = -1;
    }

    // Lengths, thicknesses and bolt positions that leave nothing to check.
    const double l_w1 = a_L - s - a > 0.0 ? a_L - s - a : a_L - s;
    if (a_L <= 0.0 || b_L <= 0.0 || t_w <= 0.0 || h_w <= 0.0 || h <= 0.0 || t_s <= 0.0 || l_w1 <= 0.0 ||
        h - t <= 0.0 || sigma_wRd <= 0.0) {
        Stop_Side(c, i, kCleatDimensionZero);
        return;
    }
    if (n > kTypConMaxCleatBolts) {
        Stop_Side(c, i, kCleatTooManyBolts);
        return;
    }

    // Section 1-1.
    Notch11 sec{};
    switch (type) {
    case 0: sec.h_N = h; break;
    case 1: sec.h_N = h - 0.85 - e_o; break;
    case 2: sec.h_N = h - 1.7 - 2.0 * e_o; break;
    case 3: sec.h_N = h - e_o; break;
    case 4: sec.h_N = h - 2.0 * e_o; break;
    default: break;
    }
    // From the bolts' bearing face at the main web to the end of the notch:
    // the gap, the bolted leg between and the notch.
    const double l_M = a + t_w + s;
    const double V_cap = 0.9 * (h - t) * t_s * tau_web;
    if (type == 1 || type == 3) {
        T_Section(&sec, b, t, t_s, V, l_M, f_yd_tee, tau_tee, V_cap);
        if (sec.h_N - t <= 0.0 || sec.A <= 0.0 || sec.I <= 0.0 || sec.z_o <= 0.0) {
            Stop_Side(c, i, kCleatDimensionZero);
            return;
        }
    } else if (type == 2 || type == 4) {
        if (sec.h_N <= 0.0) {
            Stop_Side(c, i, kCleatDimensionZero);
            return;
        }
        Rectangle(&sec, t_s, l_M, f_yd_web, tau_web);
    } else {
        sec.V_R = type == 0 ? 0.9 * tau_web * (h - t) * t_s : V_cap;
        sec.check = 0;
    }
    c->VRdNotch[i] = sec.V_R;
    c->NotchH[i] = sec.h_N;
    c->NotchA[i] = sec.A;
    c->NotchS[i] = sec.S;
    c->NotchI[i] = sec.I;
    c->NotchZo[i] = sec.z_o;
    c->NotchZu[i] = sec.z_u;
    c->NotchS1[i] = sec.S_1;
    c->NotchTau1[i] = sec.tau_1;
    c->NotchSigma1[i] = sec.sigma_1;
    if (type == 1 || type == 3) c->NotchSigmaV[i] = sec.sigma_v;
    if (type >= 1 && type <= 4) {
        c->NotchSigmaO[i] = sec.sigma_o;
        c->NotchTauMax[i] = sec.tau_max;
    }
    c->NotchCheck[i] = sec.check;

    // The beam end over the angle length; what the angles carry.
    c->VRdWeb[i] = tau_web * t_s * h_w;
    c->VRdBeam[i] = std::min(c->VRdWeb[i], sec.V_R);
    const double V_as = std::min(c->VRdBeam[i], V);
    const double dV = std::max(V - c->VRdBeam[i], 0.0);
    c->OffsetMoment[i] = static_cast<int>(dV * l_s);
    const double V_ang = s <= t_w ? dV : V;

    // Welds: end weld 3, weld 2 along h_w, welds 1 across the leg; each
    // joins the angle and the beam's web: DIN 18800-1, El. 519.
    const double thinner_mm = 7.0 * std::min(t_s, t_w);  // a_max = 0.7 × the thinner part, mm
    const double least_mm = TypCon_Least_Fillet_Throat(10.0 * std::max(t_s, t_w));
    c->Weld3Req[i] = 5.0 * V_as / (h_w * sigma_wRd);
    c->Weld3[i] = TypCon_Fitting_Throat(std::max(c->Weld3Req[i], least_mm), thinner_mm);
    c->Weld3Stress[i] = 5.0 * V_as / (h_w * c->Weld3[i]);
    if (s <= t_w && c->Weld3[i] > thinner_mm + 1e-6) c->ErrorFlags[kCleatWeldsTooThick][i] += 1;
    c->Weld2Req[i] = 5.0 * V_ang / (h_w * sigma_wRd);
    c->Weld2[i] = TypCon_Fitting_Throat(std::max(c->Weld2Req[i], least_mm), thinner_mm);
    c->Weld2Stress[i] = 5.0 * V_ang / (h_w * c->Weld2[i]);
    if (c->Weld2[i] > thinner_mm + 1e-6) c->ErrorFlags[kCleatWeldsTooThick][i] += 1;
    const double M_1 = std::fabs(a_L * V_ang);
    c->MWeld1[i] = M_1;
    c->Weld1Length[i] = l_w1;
    c->Weld1Req[i] = 5.0 * M_1 / (sigma_wRd * l_w1 * h_w);
    c->Weld1[i] = TypCon_Fitting_Throat(std::max(c->Weld1Req[i], least_mm), thinner_mm);
    c->Weld1Stress[i] = 5.0 * M_1 / (l_w1 * h_w * c->Weld1[i]);
    if (c->Weld1[i] > thinner_mm + 1e-6) c->ErrorFlags[kCleatWeldsTooThick][i] += 1;
    if (c->ErrorFlags[kCleatWeldsTooThick][i] != 0)
        PrintMessage(cp850(" Achtung, unzulässige Schweißnahtdicke am Winkelschenkel (aw1)!\n"
                           "  Es sind Winkel mit längerem Schenkel erforderlich."));
    state.TypConCleatWeld2[i] = c->Weld2[i];
    state.TypConCleatWeld1[i] = c->Weld1[i];
    state.TypConEndWeldThroat[i] = c->Weld3[i];
    c->VEndWeld[i] = V_as;
    c->VAngles[i] = V_ang;
    c->GaugeMm[i] = 10.0 * w;
    c->WeldStrength = sigma_wRd;
    c->WebT[i] = t_s;
    c->LegACm[i] = a_L;
    c->LegBCm[i] = b_L;

    // Section 2-2 of one angle; without a lever arm bending does not limit.
    const double V_v = (2.0 / 3.0) * tau_Rd * t_w * h_w;
    const bool bending_limits = l_s > 0.0 && f_yd * t_w * h_w * h_w / (6.0 * l_s) < V_v;
    const double angle = bending_limits ? f_yd * t_w * h_w * h_w / (6.0 * l_s) : V_v;
    c->AngleCheck[i] = bending_limits ? 2 : 1;
    c->VRdAngles[i] = 2.0 * angle;
    c->VRdAnglesShear[i] = 2.0 * V_v;

    // Bolts: shear, bearing in the main web and in the angle. The angle
    // hangs on the bolts: its top bolt bears toward the angle's top end
    // (e_1), the others toward the bolt above (e); across, the toe is
    // b_L - w away and the heel is no free edge. The bolts press the main
    // web downwards where it has no end: the pitch (half the beam height
    // for one bolt), and across it the two bolts of a row 2 w + t_s apart.
    constexpr double kNoEdge = 100.0;  // cm: a part without that edge
    const double toe = b_L - w;
    double V_a = 0.0, V_lH = 0.0, V_lW = 0.0;
    TypCon_Bolt_Shear_Resistance_At(&record->Bolt, gamma_M, 1, record->ThreadMainBolts, &V_a);
    TypCon_Bearing_Resistance(&record->Bolt, &record->Steel, gamma_M, 0, s_H, n <= 1 ? h_H / 2.0 : e, 0.0, kNoEdge,
                              2.0 * w + t_s, 0, 0, 0, &V_lH);
    TypCon_Bearing_Resistance(&record->Bolt, &record->Steel, gamma_M, kTypConBearingEndDistance, t_w, e, e_1, toe,
                              kNoEdge, 0, 0, 0, &V_lW);
    if (n > 1) {
        double inner = 0.0;
        TypCon_Bearing_Resistance(&record->Bolt, &record->Steel, gamma_M, 0, t_w, e, e_1, toe, kNoEdge, 0, 0, 0,
                                  &inner);
        V_lW = std::min(V_lW, inner);
    }
    double V_R = V_a;
    int check = 1;
    if (V_lH < V_R) {
        V_R = V_lH;
        check = 2;
    }
    if (V_lW < V_R) {
        V_R = V_lW;
        check = 3;
    }

    const GroupForces g = Bolt_Group(n, e_1, e, w, V_R, V);
    // The group turns about its top: the bottom bolt, farthest from it,
    // takes the largest horizontal component, which bears in the angle
    // toward the toe (b_L - w); across it lie the angle's bottom end and
    // the pitch.
    const double bottom = h_w - e_1 - (n > 1 ? (n - 1) * e : 0.0);
    double V_lWh = 0.0;
    TypCon_Bearing_Resistance(&record->Bolt, &record->Steel, gamma_M, kTypConBearingEndDistance, t_w, toe, toe,
                              n > 1 ? bottom : std::min(bottom, e_1), n > 1 ? e : kNoEdge, 0, 0, 0, &V_lWh);
    c->VlWHorRd[i] = V_lWh;
    c->BoltForceHorBottom[i] = g.S_ah_bottom;
    c->BoltHorUtil[i] = V_lWh > 0.0 ? g.S_ah_bottom / V_lWh : -1.0;
    c->BoltUtil[i] = g.k;
    c->BoltVRd[i] = c->BoltVRdCopy[i] = V_R;
    c->ContactArea[i] = g.contact / f_yd;
    c->SumHor[i] = g.sum_h;
    c->SumVert[i] = g.sum_v;
    c->ContactForce[i] = g.contact;
    c->BoltForce[i] = g.S_d;
    c->BoltForceHor[i] = g.S_ah;
    c->BoltForceVert[i] = g.S_av;
    c->AngleTMm[i] = 10.0 * t_w;
    c->BoltCheck[i] = check;
    c->VaRd[i] = V_a;
    c->VlHRd[i] = V_lH;
    c->VlWRd[i] = V_lW;
    c->BoltCount = n;
    if (g.k > c->MaxBoltUtil) c->MaxBoltUtil = g.k;
}

int TypCon_CalcAngleCleats(TypConRecord* record, const void*, FILE* list) {
    TypCon_Module().TypConDebug = 0;
    record->Cleat.MaxBoltUtil = 0.0;
    auto cm = [](const TypConSection& s, double out[5]) {
        out[kH] = 0.1 * s.H;
        out[kB] = 0.1 * s.B;
        out[kTw] = 0.1 * s.Tw;
        out[kTf] = 0.1 * s.Tf;
        out[kR] = 0.1 * s.R;
    };
    double main_cm[5], left_cm[5] = {}, right_cm[5];
    cm(record->MainBeam, main_cm);
    if (record->SideMode != kTypConOneSide) cm(record->LeftBeam, left_cm);
    cm(record->RightBeam, right_cm);
    const bool left = record->SideMode != kTypConOneSide;
    const bool right = record->SideMode != kTypConLeftOnly;
    if (left) TypCon_CalcAngleCleatSide(record, 1, main_cm, left_cm, right_cm, list);
    if (right) TypCon_CalcAngleCleatSide(record, 2, main_cm, left_cm, right_cm, list);
    // The input errors the printout lists fail the load case.
    for (int side = 1; side <= 2; ++side) {
        if ((side == 1 && !left) || (side == 2 && !right)) continue;
        for (int flag : {kCleatEdgeTooSmall, kCleatPitchTooSmall, kCleatNotchTooShort, kCleatDoesNotFit,
                         kCleatDimensionZero, kCleatTooManyBolts}) {
            if (record->Cleat.ErrorFlags[flag][side] > 0) return 1;
        }
    }
    return 0;
}
