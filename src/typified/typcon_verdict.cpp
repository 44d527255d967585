// The verdict of a typified connection (see typcon_verdict.h).

#include "typified/typcon_verdict.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/case_verdict.h"
#include "base/cp850.h"
#include "typified/typcon_angle_cleats.h"

namespace {

constexpr int kRight = 0;  // sides of the verdict
constexpr int kLeft = 1;
constexpr double kThroatTolerance = 0.001;  // mm
constexpr double kConstructiveThroat = 3.0;  // mm, welds that carry no computed force

double Ratio(double a, double b) { return b == 0.0 ? (a == 0.0 ? 0.0 : -1.0) : a / b; }

// An entered throat below the one the road requires fails, naming both.
void Entered_Throat(CaseVerdict* v, int side, const char* weld, double entered, double required,
                    const char* required_name) {
    if (!(entered >= required - kThroatTolerance)) {
        char text[kVerdictCheckName];
        std::snprintf(text, sizeof text, cp850("%s: a╬\\w╬r = %.1f mm < %s = %.1f mm"), weld, entered, required_name,
                      required);
        Verdict_Record_Failure(v, side, text);
    }
}

void Cleat_Side(const TypConRecord* r, int i, CaseVerdict* v) {
    const CleatResults& c = r->Cleat;
    const int side = i == 1 ? kLeft : kRight;
    const TypConElement& el = i == 1 ? r->LeftElement : r->RightElement;
    const TypConNotch& notch = i == 1 ? r->LeftNotch : r->RightNotch;
    struct Flag {
        int flag;
        const char* name;
    };
    const Flag errors[] = {
        {kCleatEdgeTooSmall, "Randabstand e1 zu klein"},
        {kCleatPitchTooSmall, "Schraubenabstand e zu klein"},
        {kCleatNotchTooShort, cp850("Länge der Ausklinkung reicht nicht aus")},
        {kCleatDoesNotFit, cp850("Restquerschnitt paßt nicht zwischen die Flansche des Hauptträgers")},
        {kCleatDimensionZero, cp850("Länge, Dicke oder Querschnittswert <= 0")},
        {kCleatTooManyBolts, "Mehr als 10 Schrauben je Winkel"},
    };
    bool stopped = false;
    for (const Flag& e : errors) {
        if (c.ErrorFlags[e.flag][i] > 0) Verdict_Record_Error(v, side, e.name);
    }
    stopped = c.ErrorFlags[kCleatDimensionZero][i] > 0 || c.ErrorFlags[kCleatTooManyBolts][i] > 0;
    if (stopped) return;

    const double V = i == 1 ? r->ShearLeft : r->ShearRight;
    const double s = notch.Gap, t_w = c.AngleTMm[i];
    Verdict_Record_Utilisation(v, side, cp850("Schrauben am Hauptträger"), c.BoltUtil[i], 0.0);
    Verdict_Record_Utilisation(v, side, "Lochleibung zum Winkelrand", c.BoltHorUtil[i], 0.0);
    if (TypCon_Cleat_Beam_Checked_Alone(r, i)) {
        Verdict_Record_Utilisation(v, side, cp850("Querträger an der Ausklinkung (Schnitt 1 - 1)"),
                                   Ratio(V, c.VRdBeam[i]), 0.0);
    }
    if (c.VAngles[i] <= 0.05) {
        Verdict_Record_Utilisation(v, side, cp850("Querträger an der Ausklinkung (Schnitt 1 - 1)"),
                                   Ratio(V, c.VRdBeam[i]), 0.0);
    } else {
        Verdict_Record_Utilisation(v, side, "Winkelpaar (Schnitt 2 - 2)", Ratio(c.VAngles[i], c.VRdAngles[i]), 0.0);
    }
    Verdict_Record_Utilisation(v, side, "Winkelpaar auf Schub", Ratio(V, c.VRdAnglesShear[i]), 0.0);
    if (c.ErrorFlags[kCleatWeldsTooThick][i] != 0) {
        Verdict_Record_Failure(v, side, cp850("unzulässige Schweißnahtdicke (a > 0.7·min t)"));
    }
    if (!el.ThroatsGiven) return;
    // Welds 1 and 2 carry the angles' load, or are made constructively.
    const bool leg_short = c.ErrorFlags[kCleatLegShort][i] != 0;
    if (c.VAngles[i] <= 0.05 || (leg_short && t_w >= s)) {
        Entered_Throat(v, side, cp850("Kehlnähte 1 und 2"), el.ThroatEntered, kConstructiveThroat, cp850("a╬\\w╬r"));
    } else {
        Entered_Throat(v, side, "Kehlnaht 2", el.ThroatEntered, c.Weld2Req[i], cp850("erf a╬\\w2╬r"));
        Entered_Throat(v, side, "Kehlnaht 1", el.ThroatEntered, c.Weld1Req[i], cp850("erf a╬\\w1╬r"));
    }
    if (t_w >= s && el.EndThroatEntered > 0.0) {
        Entered_Throat(v, side, cp850("Stirnschweißnaht"), el.EndThroatEntered, c.Weld3Req[i], cp850("erf a╬\\w3╬r"));
    }
}

void Angle_Cleats(const TypConRecord* r, CaseVerdict* v) {
    const bool left = r->SideMode != kTypConOneSide;
    const bool right = r->SideMode != kTypConLeftOnly;
    if (left) Cleat_Side(r, 1, v);
    if (right) Cleat_Side(r, 2, v);
    const CleatResults& c = r->Cleat;
    if (left && right && c.VlHRd[1] != 0.0) {
        Verdict_Record_Utilisation(v, kVerdictBothSides, cp850("Lochleibung im Hauptträger (beidseitig)"),
                                   (c.BoltForce[1] + c.BoltForce[2]) / c.VlHRd[1], 0.0);
    }
}

void Bolted_Angles(const TypConRecord* r, CaseVerdict* v) {
    const BoltedAngleResults& b = r->BoltedAngle;
    if (Verdict_Not_Determinable(b.MaxUtil)) {
        Verdict_Record_Error(v, kRight, cp850("Winkelanschluss nicht nachweisbar"));
        return;
    }
    Verdict_Record_Utilisation(v, kRight, cp850("Schrauben am Querträger"), Ratio(b.BoltForce, b.BoltVRd), 0.0);
    Verdict_Record_Utilisation(v, kRight, cp850("Schrauben am Hauptträger"), b.MainUtil, 0.0);
    Verdict_Record_Utilisation(v, kRight, cp850("Querträger (Anschlussquerschnitt)"), b.SectionUtil, 0.0);
    Verdict_Record_Utilisation(v, kRight, "Winkelanschluss", b.MaxUtil, 0.0);
}

void End_Plate(const TypConRecord* r, CaseVerdict* v) {
    const EndPlateResults& e = r->EndPlate;
    Verdict_Record_Utilisation(v, kRight, cp850("Querträger an der Stirnplatte"), e.SectionUtil, 0.0);
    if (e.BoltRows < 1) {
        Verdict_Record_Error(v, kRight, cp850("keine Schraubenreihe im Stirnplattenstoß"));
    } else {
        Verdict_Record_Utilisation(v, kRight, cp850("Schrauben der Stirnplatte"),
                                   Ratio(0.5 * e.Shear / e.BoltRows, e.BoltResistance), 0.0);
    }
    if (e.WeldLength > 0.0 && e.WeldStrength > 0.0) {
        Verdict_Record_Utilisation(v, kRight, "Stegnaht", Ratio(e.WeldStress, e.WeldStrength), 0.0);
        // τ_w = V / (2 a l) ≤ σ_w,R,d: the throat the load needs, in mm.
        const double required = 5.0 * e.Shear / (e.WeldStrength * e.WeldLength);
        if (r->RightElement.ThroatsGiven)
            Entered_Throat(v, kRight, "Stegnaht", r->RightElement.ThroatEntered, required, cp850("erf a╬\\w╬r"));
    }
}

void Fin_Plate(const TypConRecord* r, CaseVerdict* v) {
    const FinPlateResults& f = r->FinPlate;
    if (Verdict_Not_Determinable(f.UMax)) {
        Verdict_Record_Error(v, kRight, cp850("Fahnenblechanschluss nicht nachweisbar"));
        return;
    }
    Verdict_Record_Utilisation(v, kRight, cp850("Fahnenblech, Biegespannungen"), f.UM, 0.0);
    Verdict_Record_Utilisation(v, kRight, cp850("Fahnenblech, Schubspannungen aus V"), f.UQ, 0.0);
    Verdict_Record_Utilisation(v, kRight, cp850("Fahnenblech, Torsionsspannungen"), f.UT, 0.0);
    Verdict_Record_Utilisation(v, kRight, cp850("Fahnenblech, Schubspannungen aus V + M_T"), f.UQT, 0.0);
    Verdict_Record_Utilisation(v, kRight, cp850("Schrauben Querträger - Fahnenblech"), f.UBolt, 0.0);
    Verdict_Record_Utilisation(v, kRight, cp850("Fahnenblechanschluss"), f.UMax, 0.0);
    Verdict_Record_Utilisation(v, kRight, cp850("Schweißnaht des Fahnenblechs"), f.UWeld, 0.0);
    if (*std::max_element(f.Code, f.Code + 4) > 0) {
        Verdict_Record_Failure(v, kRight, cp850("unzulässige Schrauben-/ Randabstände im Querträger"));
    }
    if (*std::max_element(f.Code + 4, f.Code + 8) > 0) {
        Verdict_Record_Failure(v, kRight, cp850("unzulässige Schrauben-/ Randabstände im Fahnenblech"));
    }
    if (!r->RightElement.ThroatsGiven) return;
    const double entered = r->RightElement.ThroatEntered;
    Entered_Throat(v, kRight, cp850("Schweißnaht des Fahnenblechs"), entered, f.AwReq, cp850("erf a╬\\w╬r"));
    Entered_Throat(v, kRight, cp850("Schweißnaht des Fahnenblechs"), entered, f.AwMin, cp850("min a╬\\w╬r"));
    if (!(entered <= f.AwMax + kThroatTolerance)) {
        char text[kVerdictCheckName];
        std::snprintf(text, sizeof text, cp850("Schweißnaht des Fahnenblechs: a╬\\w╬r = %.1f mm > max a╬\\w╬r = %.1f mm"),
                      entered, f.AwMax);
        Verdict_Record_Failure(v, kRight, text);
    }
}

}  // namespace

bool TypCon_Cleat_Beam_Checked_Alone(const TypConRecord* r, int i) {
    if (i != 1 && i != 2) return false;
    const CleatResults& c = r->Cleat;
    const TypConNotch& notch = i == 1 ? r->LeftNotch : r->RightNotch;
    const double s = notch.Gap, t_w = c.AngleTMm[i];
    if (c.ErrorFlags[kCleatLegShort][i] == 0) return false;
    // With an end weld and next to no difference load the end weld takes it all.
    return !(t_w >= s && c.VAngles[i] <= 0.05 && s < t_w);
}

void TypCon_Record_Checks(const TypConRecord* r, int calculated, CaseVerdict* v) {
    if (r == nullptr || v == nullptr) return;
    if (calculated != 0) Verdict_Record_Error(v, kRight, cp850("Eingabedaten des typisierten Anschlusses"));
    switch (r->Type) {
    case kTypConAngleCleats: Angle_Cleats(r, v); break;
    case kTypConBoltedAngles: Bolted_Angles(r, v); break;
    case kTypConEndPlate: End_Plate(r, v); break;
    case kTypConFinPlate: Fin_Plate(r, v); break;
    default: Verdict_Record_Error(v, kRight, "Anschlusstyp"); break;
    }
}

bool TypCon_Proof_Holds(const TypConRecord* r) {
    if (r->Verdict != nullptr) return !Verdict_Fails(r->Verdict, r->Tolerance);
    CaseVerdict own{};
    TypCon_Record_Checks(r, 0, &own);
    return !Verdict_Fails(&own, r->Tolerance);
}
