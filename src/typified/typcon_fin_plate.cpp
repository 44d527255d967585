// Fin plate (type 3) to DIN 18800-1: the plate is welded to the main beam
// and bolted to the right secondary beam's web.
//
//        main beam web
//             |<- s ->|<-e_1x->|<-e_x->|<- r ->|
//             |       +--------------------------+  ---
//             |=======|   o        o             |   e_1 (from the main-beam top)
//             | weld  |   o        o             |   e
//             |=======|   o        o             |  h_F
//             |       +--------------------------+
//
// Checks: the beam web in shear at the holes, u_V = V / (0.9 A_net,w τ_R,d);
// the plate's net section at the critical bolt column for bending
// σ = M / W_n, shear τ_V = 1.5 V / A_n, torsion τ_T = M_T / W_T and their
// sum; the double fillet weld τ_w = V / (2 a h_F) + M_T / (2 a A / ... );
// the most loaded bolt of the group under V and V·a against its shear
// resistance; bearing in web and plate for the two force components.

#include "typified/typcon_fin_plate.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/cp850.h"
#include "base/relation_signs.h"
#include "base/stream_print.h"
#include "listout/list_text_block.h"
#include "listout/verdict_line.h"
#include "typified/typcon_shared_calc.h"
#include "typified/typcon_symbols.h"
#include "typified/typcon_verdict.h"

namespace {

constexpr double kInvSqrt3 = 0.5773502691896258;
constexpr double kSqrt3 = 1.732050807568877;

// The inputs in cm, kN and kN/cm².
struct FinPlateInput {
    double V;
    double H_b, B_b, Tf_b, Tw_b, R_b;
    double Tw_m;
    double h_F, b_F, t_F;
    int n_x, n_z;
    double e_1x, e_x, e_1, e;
    double e_1F, e_1T;  // the bolts' vertical edge distance in the plate and in the web
    double z_1F;        // the top row below the plate's top edge
    double s, d_L, gamma_M;
    double f_yd, tau_Rd, sigma_wRd;
};

FinPlateInput Read_Input(const TypConRecord* record) {
    FinPlateInput in{};
    in.V = std::fabs(record->ShearRight);
    in.H_b = 0.1 * record->RightBeam.H;
    in.B_b = 0.1 * record->RightBeam.B;
    in.Tf_b = 0.1 * record->RightBeam.Tf;
    in.Tw_b = 0.1 * record->RightBeam.Tw;
    in.R_b = 0.1 * record->RightBeam.R;
    in.Tw_m = 0.1 * record->MainBeam.Tw;
    in.h_F = 0.1 * record->RightElement.PlateH;
    in.b_F = 0.1 * record->RightElement.PlateB;
    in.t_F = 0.1 * record->RightElement.PlateT;
    in.n_x = record->RightElement.BoltsHor;
    in.e_1x = 0.1 * record->RightElement.EdgeHor;
    in.e_x = 0.1 * record->RightElement.PitchHor;
    in.n_z = record->RowsVert;
    in.e_1 = 0.1 * record->EdgeVert;
    in.e = 0.1 * record->PitchVert;
    // EdgeVert counts from the main beam's top; the plate's top lies h_o +
    // ü_o below it, the web's top (or its notch) ü_o − e_o above the plate's.
    // Each part takes the nearer of its top and bottom edges.
    const TypConNotch& notch = record->RightNotch;
    const double top_F = 0.1 * (record->EdgeVert - (notch.TopDist + notch.Overhang + notch.Depth));
    const double rows = in.n_z > 1 ? (in.n_z - 1) * in.e : 0.0;
    in.z_1F = top_F;
    in.e_1F = std::min(top_F, in.h_F - top_F - rows);
    const double top_T = top_F + 0.1 * notch.Overhang;
    in.e_1T = std::min(top_T, in.H_b - 0.1 * notch.Depth - top_T - rows);
    in.s = 0.1 * record->RightNotch.Gap;
    in.d_L = 0.1 * (record->Bolt.D + record->Bolt.HoleClearance);
    in.gamma_M = record->GammaM;
    // f_y,k by each part's thickness: the plate's for its stresses, the
    // beam web's for its shear, the weaker of plate and main web for the weld.
    const TypConGrade& grade = record->Steel.Grade[1];
    in.f_yd = TypCon_Part_Fyk(grade, in.t_F) / in.gamma_M;
    in.tau_Rd = TypCon_Part_Fyk(grade, in.Tw_b) / in.gamma_M * kInvSqrt3;
    in.sigma_wRd =
        TypCon_Grade_AlphaW(grade.Code) * std::min(in.f_yd, TypCon_Part_Fyk(grade, in.Tw_m) / in.gamma_M);
    return in;
}

// A stop: the web or the plate cannot be checked. The utilisation the run
// enters is u (the web's, or -1.0 when there is none).
int Stop(FinPlateResults* r, double u) {
    r->DistanceFault = 0;
    for (int& code : r->Code) code = 0;
    r->BearingCase = 0;
    r->UMax = u;
    return 1;
}

// W_n: the net section's second moment about its own centroid (the holes
// where they lie, each with its own inertia t·d_L³/12) over the farther of
// its edges.
double Net_Modulus(const FinPlateInput& in, double A) {
    double A_n = A, S = 0.5 * in.h_F * A;  // first moment about the plate's top
    double I = A * in.h_F * in.h_F / 3.0;  // about the plate's top
    const double hole = in.t_F * in.d_L;
    for (int row = 0; row < in.n_z; ++row) {
        const double z = in.z_1F + row * in.e;
        A_n -= hole;
        S -= hole * z;
        I -= hole * (in.d_L * in.d_L / 12.0 + z * z);
    }
    if (A_n <= 0.0) return 0.0;
    const double z_c = S / A_n;
    return (I - A_n * z_c * z_c) / std::max(z_c, in.h_F - z_c);
}

struct BearingCheck {
    bool plate;
    bool horizontal;  // the horizontal force component (only with two or more rows)
    int direction;
    const char* name;
};

constexpr BearingCheck kBearingChecks[8] = {
    {false, true, kTypConBearingEndDistance, "vertikaler Rand"},
    {false, true, 0, "horiz. Schraubenabstand"},
    {false, false, kTypConBearingEndDistance, "horizontaler Rand"},
    {false, false, 0, "vertik. Schraubenabstand"},
    {true, true, kTypConBearingEndDistance, "horiz. Randabstand"},
    {true, true, 0, "horiz. Schraubenabstand"},
    {true, false, kTypConBearingEndDistance, "vertikaler Randabstand"},
    {true, false, 0, "vertik. Schraubenabstand"},
};

// The eight bearing checks with their running minimum (1000 kN before the
// first); returns the smallest value of the plate checks (at most 1000).
double Bearing_Checks(const TypConRecord* record, const FinPlateInput& in, double r, double* web_min,
                      double* overall_min, FinPlateResults* res) {
    TypConModuleState& state = TypCon_Module();
    const double e_x1 = in.n_x == 1 ? 3.5 * in.d_L : in.e_x;
    const double e_1 = in.n_z == 1 ? 3.5 * in.d_L : in.e;
    double running = 1000.0;
    double plate_min = 1000.0;
    for (int k = 0; k < 8; ++k) {
        const BearingCheck& check = kBearingChecks[k];
        double resistance = 1000.0;
        int code = 0;
        if (!check.horizontal || in.n_z >= 2) {
            const double t = check.plate ? in.t_F : in.Tw_b;
            double e, end, e_2, e_3;
            const double edge_vert = check.plate ? in.e_1F : in.e_1T;
            if (check.horizontal) {
                e = e_x1;
                end = check.plate ? r : in.e_1x;
                e_2 = edge_vert;
                e_3 = e_1;
            } else {
                e = e_1;
                end = edge_vert;
                e_2 = check.plate ? r : in.e_1x;
                e_3 = e_x1;
            }
            code = TypCon_Bearing_Resistance(&record->Bolt, &record->Steel, in.gamma_M, check.direction, t, e,
                                             end, e_2, e_3, 0.0, 0.0, 0.0, &resistance);
            if (check.plate) plate_min = std::min(plate_min, resistance);
        }
        res->Code[k] = code;
        if (resistance < running) {
            running = resistance;
            res->BearingCase = k + 1;
            TypCon_Copy_Text(state.TypConFinBearingText, check.name, sizeof state.TypConFinBearingText);
            state.TypConFinAlpha[k] = state.TypConLastAlpha;
        }
        if (k == 3) *web_min = running;
    }
    *overall_min = running;
    return plate_min;
}

// The closing line: the largest utilisation by the verdict line of the load
// case's verdict under the run's tolerance (the calculation's checks decided
// it, the distances among them, and a calculation that stopped fails it),
// with the tolerance a utilisation above 1 passes by.
void Print_Closing(FILE* f, const TypConRecord* record) {
    const double u = record->FinPlate.UMax;
    const VerdictLine line = Verdict_Line(u, 0.0, record->Tolerance, !TypCon_Proof_Holds(record));
    // Printed from its single-precision value, as the printout has it.
    Stream_Printf(f, cp850("   ╬bMaximale Ausnutzung  %.2f  %s  1%s╬r  ╬b%s Nachweis %s!\n"),
                  static_cast<double>(static_cast<float>(u)), line.sign,
                  Verdict_Line_Band_Text(line), kTcArrow, line.holds ? cp850("erfüllt") : cp850("nicht erfüllt"));
}

}  // namespace

int TypCon_CalcFinPlate(TypConRecord* record, FILE* errors) {
    TypConModuleState& state = TypCon_Module();
    FinPlateResults* res = &record->FinPlate;
    state.TypConFinPlateMarker = 17;
    state.TypConDebug = 0;
    const FinPlateInput in = Read_Input(record);
    res->MainCm[0] = 0.1 * record->MainBeam.H;
    res->MainCm[1] = in.Tw_m;
    res->MainCm[2] = 0.1 * record->MainBeam.B;
    res->MainCm[3] = 0.1 * record->MainBeam.Tf;
    res->SecCm[0] = in.H_b;
    res->SecCm[1] = in.B_b;
    res->SecCm[2] = in.Tf_b;
    res->SecCm[3] = in.Tw_b;
    res->SecCm[4] = in.R_b;
    TypCon_Set_Grade_Text(record);
    TypCon_Set_Bolt_Texts(record);

    // Plate values.
    const double A = in.t_F * in.h_F;
    res->WT = in.t_F * A / 3.0;
    res->ANet = A - in.n_z * in.t_F * in.d_L;
    const double a_1 = in.s + in.e_1x;
    const double c = (in.n_x - 1) * in.e_x;
    const double r = in.b_F - a_1 - c;
    const double a = a_1 + c / 2.0;
    res->WNet = in.h_F > 0.0 ? Net_Modulus(in, A) : 0.0;

    // Web shear of the secondary beam at the bolt holes.
    res->V = in.V;
    const double web_net = in.H_b - in.Tf_b - in.n_z * in.d_L;
    // Each finding names the check and the values it found.
    char text[200];
    if (web_net <= 0.0 || in.Tw_b <= 0.0) {
        std::snprintf(text, sizeof text,
                      cp850("Nettosteghöhe des Querträgers h - t╬\\f╬r - n·d╬\\L╬r = %.1f - %.1f - %d·%.1f = %.1f mm, "
                            "t╬\\w╬r = %.1f mm: <= 0"),
                      10.0 * in.H_b, 10.0 * in.Tf_b, in.n_z, 10.0 * in.d_L, 10.0 * web_net, 10.0 * in.Tw_b);
        Write_VUZ_Text_Line(errors, 1, text);
        return Stop(res, -1.0);
    }
    if (in.h_F <= 0.0 || in.t_F <= 0.0 || res->ANet <= 0.0 || res->WNet <= 0.0) {
        std::snprintf(text, sizeof text,
                      cp850("Nettoquerschnitt des Fahnenblechs <= 0 (h = %.1f mm, t = %.1f mm, A╬\\net╬r = %.2f cm², "
                            "W╬\\net╬r = %.2f cm³)"),
                      10.0 * in.h_F, 10.0 * in.t_F, res->ANet, res->WNet);
        Write_VUZ_Text_Line(errors, 1, text);
        return Stop(res, -1.0);
    }
    if (in.n_x < 1 || in.n_z < 1) {
        std::snprintf(text, sizeof text, cp850("Keine Schrauben im Fahnenblech (%d Reihen × %d Spalten)"), in.n_z,
                      in.n_x);
        Write_VUZ_Text_Line(errors, 1, text);
        return Stop(res, -1.0);
    }
    res->WebShearRd = 0.9 * web_net * in.Tw_b * in.tau_Rd;
    res->WebShearStop = 0;
    double u_V = in.V / res->WebShearRd;
    if (in.V <= 0.0) {
        Write_VUZ_Text_Line(errors, 0, "Querkraft <= 0");
        u_V = 0.0;
    }
    if (u_V > 1.0) {
        // The check that stops the calculation, with its values.
        char text[300];
        std::snprintf(text, sizeof text,
                      cp850("Schub im Steg des Querträgers an den Schraubenlöchern: V = %.1f kN > 0.9·V╬\\z,pl,d╬r = "
                            "0.9·(h - t╬\\f╬r - n·d╬\\L╬r)·s·%s╬\\R,d╬r = 0.9·(%.2f - %.2f - %d·%.2f)·%.2f·%.3f = %.1f "
                            "kN"),
                      in.V, kTcTau, in.H_b, in.Tf_b, in.n_z, in.d_L, in.Tw_b, in.tau_Rd, res->WebShearRd);
        Write_VUZ_Text_Line(errors, 1, text);
        res->WebShearStop = 1;
        return Stop(res, u_V);
    }

    // Forces and stresses of the plate.
    res->MT = (in.Tw_b + in.t_F) * in.V / 2.0;
    res->MY = in.V * a;
    const int k = in.n_x % 2 == 0 ? in.n_x / 2 : (in.n_x + 1) / 2;
    res->CritCol = k;
    res->MCrit = in.V * (a_1 + (k - 1) * in.e_x);
    res->SigmaB = res->MCrit / res->WNet;
    res->TauV = 1.5 * in.V / res->ANet;
    res->TauT = res->MT / res->WT;
    res->TauSum = res->TauV + res->TauT;
    res->UM = res->SigmaB / in.f_yd;
    res->UQ = kSqrt3 * res->TauV / in.f_yd;
    res->UT = 0.5 * kSqrt3 * res->TauT / in.f_yd;
    res->UQT = kSqrt3 * res->TauSum / in.f_yd;

    int stress_case = 1;
    double stress_max = res->UM;
    const double stress_u[3] = {res->UQ, res->UT, res->UQT};
    for (int i = 0; i < 3; ++i) {
        if (stress_u[i] > stress_max) {
            stress_max = stress_u[i];
            stress_case = i + 2;
        }
    }
    double U = u_V;
    int governing = 5;
    if (stress_max >= u_V) {
        U = stress_max;
        governing = stress_case;
    }

    // The double fillet weld along h_F; a_w in mm.
    res->AwReq = ((in.V / 2.0) / (in.h_F * in.sigma_wRd) + (res->MT / 2.0) / (A * in.sigma_wRd)) * 10.0;
    res->WeldArea = 0.2 * in.h_F * res->AwReq;
    res->WeldModulus = 0.2 * A * res->AwReq;
    // DIN 18800-1, El. 519 with both parts the weld joins: a ≥ 2 mm,
    // a ≥ √max t − 0.5, a ≤ 0.7 min t. The throat chosen stays within a_max;
    // where none fits the calculation fails, naming why.
    const double t_F_mm = 10.0 * in.t_F, t_m_mm = 10.0 * in.Tw_m;
    res->AwMin = TypCon_Least_Fillet_Throat(std::max(t_F_mm, t_m_mm));
    res->AwMax = 0.7 * std::min(t_F_mm, t_m_mm);
    const double need = std::max(res->AwReq, res->AwMin);
    res->Aw = static_cast<int>(need + 1.0);
    bool no_throat = false;
    if (res->Aw > res->AwMax + 1e-6) {
        res->Aw = TypCon_Fitting_Throat(need, res->AwMax);
        if (res->Aw > res->AwMax + 1e-6) {
            no_throat = true;
            char text[300];
            TypCon_No_Throat_Text(text, sizeof text, cp850("Schweißnaht des Fahnenblechs"), need, res->AwMin,
                                  res->AwMax);
            Write_VUZ_Text_Line(errors, 1, text);
        }
    }
    state.TypConFinWeldThroat = res->Aw;
    res->TauWV = 5.0 * in.V / (in.h_F * res->Aw);
    res->TauWT = 5.0 * res->MT / (res->Aw * A);
    res->TauW = res->TauWV + res->TauWT;
    res->UWeld = res->TauW / in.sigma_wRd;
    U = std::max(U, res->UWeld);

    // The most loaded bolt under V at the lever arm a (polar moment I_p).
    const int n = in.n_x * in.n_z;
    const double I_p = n * 0.08333333333333333 *
                       (in.e * in.e * (in.n_z * in.n_z - 1) + in.e_x * in.e_x * (in.n_x * in.n_x - 1));
    if (I_p <= 0.0) {
        res->SMax = in.V / n;  // a single bolt takes the whole force
    } else {
        const double horizontal = 1.0 / n + (in.e_x / 2.0) * (a / I_p) * (in.n_x - 1);
        const double vertical = (in.n_z - 1) * (a / I_p) * (in.e / 2.0);
        res->SMax = in.V * std::sqrt(horizontal * horizontal + vertical * vertical);
    }
    TypCon_Bolt_Shear_Resistance_At(&record->Bolt, in.gamma_M, 1, record->ThreadBeamBolts, &res->Va);
    res->UBoltShear = res->SMax / res->Va;
    if (res->UBoltShear > U) {
        U = res->UBoltShear;
        governing = 6;
    }

    double web_min = 1000.0, overall_min = 1000.0;
    res->BearingCase = 0;
    res->BearingPlate = Bearing_Checks(record, in, r, &web_min, &overall_min, res);
    res->BearingWeb = web_min;
    res->UBearingWeb = res->SMax / res->BearingWeb;
    if (res->UBearingWeb > U) {
        U = res->UBearingWeb;
        governing = 7;
    }
    res->BearingMin = overall_min;
    res->BoltResistance = std::min(res->BearingMin, res->Va);
    if (res->Va < res->BearingMin) res->BearingCase = 0;
    res->UBearing = res->SMax / res->BearingMin;
    if (res->UBearing > U) {
        U = res->UBearing;
        governing = 8;
    }
    res->UBolt = res->SMax / res->BoltResistance;

    res->Cols = in.n_x;
    res->Rows = in.n_z;
    res->StressCase = stress_case;
    res->Governing = governing;
    res->PitchXMm = static_cast<float>(in.e_x) * 10.0;
    res->PitchZMm = static_cast<float>(in.e) * 10.0;
    res->EdgePlateMm = static_cast<float>(r) * 10.0;
    res->EdgeZMm = record->EdgeVert;
    res->UMax = U;
    res->DistanceFault = 0;
    for (int code : res->Code) {
        if (code > 0) res->DistanceFault = 1;
    }
    return no_throat ? 1 : 0;
}

// The printout.

int TypCon_Print_FinPlate_Input(FILE* f, const TypConRecord* record) {
    const FinPlateResults& r = record->FinPlate;
    Stream_Printf(f, cp850(" ╬bHauptträger:╬r %s   h = %5.1f mm    b = %5.1f mm\n"
                          "                                s = %5.1f mm    t = %5.1f mm\n"),
                  TypCon_Beam_Print_Name(record->MainBeam), 10 * r.MainCm[0], 10 * r.MainCm[2], 10 * r.MainCm[1],
                  10 * r.MainCm[3]);
    Stream_Printf(f, cp850(" ╬bQuerträger:╬r  %s   h = %5.1f mm    b = %5.1f mm\n"
                          "                                s = %5.1f mm    t = %5.1f mm\n"),
                  TypCon_Beam_Print_Name(record->RightBeam), 10 * r.SecCm[0], 10 * r.SecCm[1], 10 * r.SecCm[3],
                  10 * r.SecCm[2]);
    std::fputs(cp850(" ╬bFahnenblechabmessungen\n"), f);
    Stream_Printf(f, cp850("   h╬\\F╬r = %.1f mm  b╬\\F╬r = %.1f mm  t╬\\F╬r = %.1f mm\n"),
                  record->RightElement.PlateH, record->RightElement.PlateB, record->RightElement.PlateT);
    std::fputs(cp850(" ╬bFahnenblechausrichtung\n"), f);
    Stream_Printf(f, cp850("   s = %.1f mm  ü = %.1f mm  h╬\\o╬r = %.1f mm\n"), record->RightNotch.Gap,
                  record->RightNotch.Overhang, record->RightNotch.TopDist);
    std::fputs(cp850(" ╬bAnzahl und Ausrichtung der Schrauben (horizontal)\n"), f);
    Stream_Printf(f, cp850("   n╬\\x╬r = %d  e╬\\1x╬r = %.1f mm  e╬\\x╬r = %.1f mm\n"),
                  record->RightElement.BoltsHor, record->RightElement.EdgeHor, record->RightElement.PitchHor);
    std::fputs(cp850(" ╬bAnzahl und Ausrichtung der Schrauben (vertikal)\n"), f);
    Stream_Printf(f, cp850("   n╬\\z╬r = %d  e╬\\1╬r = %.1f mm  e╬\\╬r = %.1f mm\n"), record->RowsVert,
                  record->EdgeVert, record->PitchVert);
    return Stream_Printf(f, cp850(" ╬bQuerkraft:╬r V╬\\d╬r = %.1f kN\n"), record->ShearRight);
}

void TypCon_Print_FinPlate(FILE* f, const TypConRecord* record, int mode) {
    if (f == nullptr) return;
    const FinPlateResults& r = record->FinPlate;
    const TypConModuleState& state = TypCon_Module();
    if (mode == 0) {
        TypCon_Print_FinPlate_Input(f, record);
        std::fputs("\n", f);
    }
    if (r.WebShearStop) {
        // The web's shear stopped the calculation: that check, its values,
        // and no values of the checks not made.
        Stream_Printf(f,
                      cp850("   ╬bSchub im Steg des Querträgers an den Schraubenlöchern╬r\n"
                            "     V = %.1f kN > 0.9·V╬\\z,pl,d╬r = %.1f kN   %s Ausnutzung = %.2f > 1\n"),
                      r.V, r.WebShearRd, kTcArrow, r.UMax);
        std::fputs(cp850("   ╬bDie weiteren Nachweise werden nicht geführt.╬r\n\n"), f);
        Print_Closing(f, record);
        return;
    }
    Stream_Printf(f, cp850("   ╬bQuerschnittswerte Fahnenblech (Schnitt Schraubenreihe %d)\n"), r.CritCol);
    Stream_Printf(f, cp850("     A╬\\n╬r = %.1f cm╬/2╬r   W╬\\yn╬r = %.1f cm╬/3╬r   W╬\\T╬r = %.1f cm╬/3╬r\n"), r.ANet,
                  r.WNet, r.WT);
    std::fputs(cp850("   ╬bSchnittgrößen\n"), f);
    Stream_Printf(f, cp850("     V = %.1f kN   M╬\\y╬r = %.1f kNcm   M╬\\T╬r = %.1f kNcm╬r"), r.V, r.MCrit, r.MT);
    std::fputs(cp850(" \n   ╬bSpannungen\n"), f);
    Stream_Printf(f,
                  cp850("     %s╬\\B╬r = %5.2f kN/cm╬/2╬r    %s╬\\V╬r = %5.2f kN/cm╬/2╬r   %s╬\\T╬r = %5.2f "
                       "kN/cm╬/2╬r   %s = %5.2f kN/cm╬/2╬r\n"),
                  kTcSigma, r.SigmaB, kTcTau, r.TauV, kTcTau, r.TauT, kTcTau, r.TauSum);
    Stream_Printf(f, cp850("     ╬b%s maßgebend wird Nachweis der"), kTcArrow);
    switch (r.StressCase) {
    case 1:
        Stream_Printf(f, cp850(" ╬r╬bBiegespannungen mit  ╬b%s╬\\B,d╬r╬b / %s╬\\R,d╬r╬b = %.2f\n"), kTcSigma,
                      kTcSigma, r.UM);
        break;
    case 2:
        Stream_Printf(f, cp850(" ╬r╬bSchubspannungen aus V mit  ╬b%s╬\\V,d╬r╬b / %s╬\\R,d╬r╬b = %.2f\n"), kTcTau,
                      kTcTau, r.UQ);
        break;
    case 3:
        Stream_Printf(f, cp850(" ╬r╬bTorsionsspannungen mit  ╬b%s╬\\T,d╬r╬b / %s╬\\R,d╬r╬b = %.2f\n"), kTcTau,
                      kTcTau, r.UT);
        break;
    case 4:
        Stream_Printf(f, cp850(" ╬r╬bSchubspannungen aus V + M╬\\T╬r╬b mit  ╬b%s / %s╬\\R,d╬r╬b = %.2f\n"),
                      kTcTau, kTcTau, r.UQT);
        break;
    default:
        break;
    }
    std::fputs(cp850(" \n   ╬bSchraubenanschluss Querträger - Fahnenblech\n"), f);
    Stream_Printf(f, cp850("   ╬bMaximale Schraubenkraft\n     S╬\\R,d╬r = %.2f kN\n"), r.SMax);
    std::fputs(cp850("   ╬bFür die Belastbarkeit je Schraube gilt: \n"), f);
    Stream_Printf(f, cp850("   ╬bAbscheren (einschnittig)\n     V╬\\a,R,d╬r = %.2f kN\n"), r.Va);
    Stream_Printf(f,
                  cp850("   ╬bLochleibungsdruck (zul. Kräfte für Querträgersteg (Q) und Fahnenblech(F))\n"
                       "     V╬\\lQ,R,d╬r = %.2f kN   V╬\\lF,R,d╬r = %.2f kN   %s V╬\\R,d╬r = %.2f kN\n"),
                  r.BearingWeb, r.BearingPlate, kTcArrow, r.BoltResistance);
    if (r.BearingCase == 0) {
        std::fputs(cp850("     Nachweis Abscheren maßgebend.\n"), f);
    } else if (r.BearingCase >= 1 && r.BearingCase <= 4) {
        Stream_Printf(f, cp850("     Lochleibungssp. im Querträger maßgebend, %s VZ%d,  %s╬\\l╬r = %4.2f\n"),
                      state.TypConFinBearingText, r.BearingCase, kTcAlpha, state.TypConFinAlpha[r.BearingCase - 1]);
    } else if (r.BearingCase >= 5 && r.BearingCase <= 8) {
        Stream_Printf(f, cp850("     Lochleibungssp. im Fahnenblech maßgebend, %s VZ%d,  %s╬\\l╬r = %4.2f\n"),
                      state.TypConFinBearingText, r.BearingCase, kTcAlpha, state.TypConFinAlpha[r.BearingCase - 1]);
    }
    Stream_Printf(f, cp850("   ╬b  %s Ausnutzung    ╬r S╬\\R,d╬r/V╬\\R,d╬r = %.2f\n"), kTcArrow, r.UBolt);
    std::fputs(cp850("   ╬bSchweißnaht\n"), f);
    Stream_Printf(f, cp850("     V = %.1f kN   M╬\\T╬r = %.1f kNcm╬r\n"), r.V, r.MT);
    Stream_Printf(f,
                  cp850("     l╬\\w╬r = 2 * h╬\\p╬r = %.1f mm   %s   erforderlich a╬\\w╬r = %.1f mm,   A╬\\w╬r = "
                       "%.1f cm╬/2╬r   W╬\\wT╬r = %.1f cm╬/3╬r\n\n"),
                  2 * record->RightElement.PlateH, kTcArrow, r.AwReq, r.WeldArea, r.WeldModulus);
    Stream_Printf(f, cp850("     ╬bgewählt: umlaufende Kehlnaht mit a╬\\w╬r╬b = %.1f mm\n\n"), r.Aw);
    Stream_Printf(f,
                  cp850("     %s╬\\w╬r = %s╬\\V╬r + %s╬\\T╬r = %4.1f +%4.1f = %4.1f kN/cm╬/2╬r      %s    "
                       "Ausnutzung %s╬\\w╬r / %s╬\\R,d╬r = %.2f\n\n"),
                  kTcTau, kTcTau, kTcTau, r.TauWV, r.TauWT, r.TauW, kTcArrow, kTcTau, kTcTau, r.UWeld);
    std::fputs(cp850("   ╬bEs ist zu beachten, dass ein Fahnenblechanschluss für den Querträger keine "
                     "Gabellagerung bietet.\n"),
               f);
    std::fputs(cp850("   ╬bDer oben geführte Nachweis setzt voraus, dass Biegedrillknicken des Querträgers "
                     "durch geeignete \n   ╬bMaßnahmen (seitliche Abstützung, Trapezbleche) verhindert wird.\n\n"),
               f);
    Print_Closing(f, record);
    if (r.DistanceFault) {
        std::fputs("\n", f);
        if (*std::max_element(r.Code, r.Code + 4) > 0)
            std::fputs(cp850("\n   ╬bAchtung, unzulässige Schrauben-/ Randabstände im Querträger!"), f);
        if (*std::max_element(r.Code + 4, r.Code + 8) > 0)
            std::fputs(cp850("\n   ╬bAchtung, unzulässige Schrauben-/ Randabstände im Fahnenblech!"), f);
        std::fputs("\n", f);
    }
}
