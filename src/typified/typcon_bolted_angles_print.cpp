// The printout of the angle cleats bolted on both legs (type 1): the section
// of the secondary beam, the beam leg and the main leg beside their symbol
// pictures, and the largest utilisation.

#include <cstdio>

#include "base/case_verdict.h"
#include "base/cp850.h"
#include "base/markup_bytes.h"
#include "base/relation_signs.h"
#include "base/stream_print.h"
#include "typified/typcon_bolted_angles.h"
#include "typified/typcon_list_helpers.h"
#include "typified/typcon_verdict.h"
#include "typified/typcon_symbols.h"

namespace {

// The signs of a check's line, its forces as well as its utilisation U
// against 1, are the ones of the check's decision: U at most 1 (a NaN never).
const char* Sign(double U, double a, double b) { return Decided_Sign_LE(U <= 1.0, a, b); }
const char* Sign(double U) { return Sign(U, U, 1.0); }

void Section_Result(FILE* f, const BoltedAngleResults& r) {
    Stream_Printf(f, cp850(" \n   ╬bV╬\\d╬r╬b = %.1f kN  %s  V╬\\R,d╬r╬b = %.1f kN╬r"), r.Shear,
                  Sign(r.SectionUtil, r.Shear, r.SectionResistance), r.SectionResistance);
    Stream_Printf(f, cp850("  %s ╬bAusnutzung V╬\\d╬r╬b/V╬\\R,d╬r╬b = %.3f  %s  1╬r\n"), kTcArrow, r.SectionUtil,
                  Sign(r.SectionUtil));
}

void Section_Block(FILE* f, const TypConRecord* record) {
    const BoltedAngleResults& r = record->BoltedAngle;
    const int type = record->RightNotch.Type;
    if (type == 0) {
        Stream_Printf(f, cp850("   t╬\\F╬r = %.1f mm╬r    r╬\\1╬r = %.1f mm╬r"), 10.0 * r.BeamTf, 10.0 * r.BeamR);
        Section_Result(f, r);
        return;
    }
    std::fputs(cp850(" ╬bAusklinkung (Schnitt s - s)\n"), f);
    Stream_Printf(f, cp850("   h╬\\1╬r = %.1f mm   t╬\\s╬r = %.1f mm   A = %.1f cm╬/2╬r"), 10.0 * r.NotchH, 10.0 * r.BeamTw,
                  r.NotchA);
    if (type == 1 || type == 3) {
        Stream_Printf(f,
                      cp850("   S╬\\y╬r = %.1f cm╬/3╬r   S╬\\y1╬r = %.1f cm╬/3╬r   I = %.1f cm╬/4╬r\n   z╬\\o╬r = %5.2f "
                           "cm    z╬\\u╬r = %5.2f cm    %s╬\\o╬r = %5.2f kN/cm╬/2╬r    max%s = %5.2f kN/cm╬/2╬r\n"),
                      r.NotchS, r.NotchS1, r.NotchI, r.NotchZo, r.NotchZu, kTcSigma, r.NotchSigmaO, kTcTau, r.NotchTauMax);
        Stream_Printf(f,
                      cp850("   %s╬\\1╬r = %6.2f kN/cm╬/2╬r   %s╬\\1╬r = %6.2f kN/cm╬/2╬r   %s╬\\v╬r = %6.2f kN/cm╬/2╬r"),
                      kTcSigma, r.NotchSigma1, kTcTau, r.NotchTau1, kTcSigma, r.NotchSigmaV);
        std::fputs(cp850("\n   Gemäß DIN 18800-1, El. 747 dürfen hier die zulässigen Grenzspannungen um 10% "
                         "überschritten werden."),
                   f);
    } else {
        Stream_Printf(f,
                      cp850("   I = %.1f cm╬/4╬r\n   z╬\\o╬r = %5.2f cm    %s╬\\o╬r = %5.2f kN/cm╬/2╬r    max%s = %5.2f "
                           "kN/cm╬/2╬r"),
                      r.NotchI, r.NotchZo, kTcSigma, r.NotchSigmaO, kTcTau, r.NotchTauMax);
    }
    switch (TypCon_Module().TypConSectionCheck) {
    case 2: Stream_Printf(f, cp850(" \n   ╬r%s Nachweis max%s╬r wird maßgebend!\n"), kTcArrow, kTcTau); break;
    case 3: Stream_Printf(f, cp850(" \n   ╬r%s Nachweis %s╬\\o╬r wird maßgebend!\n"), kTcArrow, kTcSigma); break;
    default: Stream_Printf(f, cp850(" \n   ╬r%s Nachweis Vergleichsspannung im Punkt 1 wird maßgebend!\n"), kTcArrow); break;
    }
    Section_Result(f, r);
}

}  // namespace

void TypCon_Print_BoltedAngles_BeamLeg(FILE* f, void* user) {
    const TypConRecord* record = static_cast<const TypConRecord*>(user);
    const BoltedAngleResults& r = record->BoltedAngle;
    std::fputs(cp850(" ╬bAnschluss Querträger - WINKEL / Schraubenanordnung\n"), f);
    Stream_Printf(f, cp850("   Länge des Winkels h╬\\wi╬r = %.0f mm\n"), r.CleatLengthMm);
    if (r.BoltCols == 1) {
        Stream_Printf(f, "   Schraubenanzahl 1x%d  Schrauben (horizontal x vertikal)\n", r.BoltRows);
    } else {
        Stream_Printf(f, "   Schraubenanzahl 2x%d  Schrauben (horizontal x vertikal) ", r.BoltRows);
        Stream_Printf(f, cp850("mit e╬\\x╬r = %.0f mm\n"), r.PitchHorMm);
    }
    if (r.BoltRows == 1)
        Stream_Printf(f, cp850("   w╬\\1╬r = %.0f mm   e╬\\1╬r = %.0f mm \n"), r.GaugeMm, r.CleatLengthMm / 2.0);
    else if (r.BoltCols == 1 && r.EdgeBottomMm >= 0.0)
        // One column bears down toward the cleats' bottom end: its end
        // distance is printed beside the top one.
        Stream_Printf(f, cp850("   w╬\\1╬r = %.0f mm   e╬\\1╬r = %.0f mm   e = %.0f mm   e╬\\1,u╬r = %.0f mm\n"),
                      r.GaugeMm, r.EdgeMm, r.PitchMm, r.EdgeBottomMm);
    else
        Stream_Printf(f, cp850("   w╬\\1╬r = %.0f mm   e╬\\1╬r = %.0f mm   e = %.0f mm\n"), r.GaugeMm, r.EdgeMm, r.PitchMm);
    Stream_Printf(f, "   Versatzmoment    M = %.1f kNcm\n", r.OffsetMoment);
    std::fputs(cp850("   Für die Belastbarkeit je Schraube des Winkels gilt: \n"), f);
    Stream_Printf(f,
                  cp850("   V╬\\a,R,d╬r = %.2f kN   V╬\\lw,R,d╬r = %.2f kN   V╬\\lQ,R,d╬r = %.2f kN  \n    %s V╬\\R,d╬r = "
                       "%.2f kN\n"),
                  r.VaRd, r.VlWRd, r.VlQRd, kTcArrow, r.BoltVRd);
    switch (TypCon_Module().TypConBoltCheck) {
    case 1: std::fputs(cp850("   Nachweis Abscheren maßgebend!\n"), f); break;
    case 2: std::fputs(cp850("   Nachweis Lochleibungsspannungen im Querträgersteg maßgebend!\n"), f); break;
    case 3: std::fputs(cp850("   Nachweis Lochleibungsspannungen in den Winkeln maßgebend!\n"), f); break;
    default: break;
    }
    const double q = r.BoltVRd > 0.0 ? r.BoltForce / r.BoltVRd : 0.0;
    Stream_Printf(f, cp850(" ╬bS╬\\d╬r╬b = %.2f kN %s V╬\\R,d╬r╬b = %.2f kN╬r"), r.BoltForce,
                  Sign(q, r.BoltForce, r.BoltVRd), r.BoltVRd);
    Stream_Printf(f, cp850("  %s ╬bAusnutzung S╬\\d╬r╬b/V╬\\R,d╬r╬b = %.3f %s 1╬r\n"), kTcArrow, q, Sign(q));
}

void TypCon_Print_BoltedAngles_MainLeg(FILE* f, void* user) {
    const TypConRecord* record = static_cast<const TypConRecord*>(user);
    const BoltedAngleResults& r = record->BoltedAngle;
    std::fputs(cp850(" ╬bAnschluss WINKEL - Hauptträger / Schraubenanordnung\n"), f);
    Stream_Printf(f, "   Schraubenanzahl 2x%d-Schrauben (horizontal x vertikal)\n", r.MainBoltRows);
    if (r.MainBoltRows == 1)
        Stream_Printf(f, cp850("   w╬\\t╬r = %.1f mm   s╬\\t╬r = %.1f mm   e╬\\1╬r = %.1f mm\n"), r.MainGaugeMm, r.BeamTwMm,
                      r.MainEdgeMm);
    else
        Stream_Printf(f, cp850("   w╬\\t╬r = %.1f mm   s╬\\t╬r = %.1f mm   e╬\\1╬r = %.1f mm   e = %.1f mm\n"),
                      r.MainGaugeMm, r.BeamTwMm, r.MainEdgeMm, r.MainPitchMm);
    std::fputs(cp850("   Für die Belastbarkeit je Schraube am Hauptträgersteg gilt: \n"), f);
    Stream_Printf(f,
                  cp850("   V╬\\a,R,d╬r = %.2f kN   V╬\\lw,R,d╬r = %.2f kN   V╬\\lH,R,d╬r = %.2f kN  \n    %s V╬\\R,d╬r = "
                       "%.2f kN\n"),
                  r.MainVaRd, r.MainVlWRd, r.VlHRd, kTcArrow, r.MainBoltVRd);
    switch (TypCon_Module().TypConMainBoltCheck) {
    case 1: std::fputs(cp850("   Nachweis Abscheren maßgebend!\n"), f); break;
    case 2: std::fputs(cp850("   Nachweis Lochleibungsspannungen im Trägersteg maßgebend!\n"), f); break;
    case 3: std::fputs(cp850("   Nachweis Lochleibungsspannungen in den Winkelschenkeln maßgebend!\n"), f); break;
    default: break;
    }
    if (static_cast<float>(record->RightNotch.Gap) > 10.0f) {
        std::fputs(cp850("   Annahme: s╬\\w╬r"), f);
        std::fputc(kSymbolLessEqual, f);
        std::fputs(" 10 mm\n", f);
    }
    Stream_Printf(f, cp850("   %s╬/*╬r = %.4f -/cm"), kTcBeta, r.RotationParameter);
    Stream_Printf(f, cp850("   %sN╬\\V╬r = %.2f kN   %sN╬\\H╬r = %.2f kN\n"), kTcSum, r.MainSumNV, kTcSum, r.MainSumNH);
    Stream_Printf(f, cp850(" ╬bV╬\\d╬r╬b = %.2f kN %s V╬\\R,d╬r╬b = %.2f kN╬r"), record->ShearRight,
                  Sign(r.MainUtil, record->ShearRight, r.MainGroupVRd), r.MainGroupVRd);
    Stream_Printf(f, cp850("       %s ╬bAusnutzung V╬\\d╬r╬b/V╬\\R,d╬r╬b = %.3f %s 1╬r\n"), kTcArrow, r.MainUtil,
                  Sign(r.MainUtil));
}

void TypCon_Print_BoltedAngles_Input(FILE* f, void* user) {
    const TypConRecord* record = static_cast<const TypConRecord*>(user);
    const BoltedAngleResults& r = record->BoltedAngle;
    const TypConNotch& notch = record->RightNotch;
    Stream_Printf(f,
                  cp850(" ╬bHauptträger:╬r %s   h = %5.1f mm    b = %5.1f mm\n                                s = "
                       "%5.1f mm    t = %5.1f mm\n"),
                  TypCon_Beam_Print_Name(record->MainBeam), 10.0 * r.MainH, 10.0 * r.MainB, 10.0 * r.MainTw, 10.0 * r.MainTf);
    Stream_Printf(f,
                  cp850(" ╬bQuerträger:╬r  %s   h = %5.1f mm    b = %5.1f mm\n                                s = "
                       "%5.1f mm    t = %5.1f mm\n"),
                  TypCon_Beam_Print_Name(record->RightBeam), 10.0 * r.BeamH, 10.0 * r.BeamB, 10.0 * r.BeamTw, 10.0 * r.BeamTf);
    if (notch.Type == 0) {
        std::fputs(cp850(" ╬bkeine Ausklinkung vorhanden╬r\n"), f);
        Stream_Printf(f, cp850("   h╬\\o╬r = %.1f mm  ü = %.1f mm  s╬\\W╬r = %.1f mm\n"), notch.TopDist, notch.Overhang,
                      notch.Gap);
    } else {
        Stream_Printf(f,
                      notch.Type <= 2 ? cp850(" ╬bAusklinkung: Typ IK %d ╬r d = 17.0 mm\n")
                                     : cp850(" ╬bAusklinkung: Typ IK %d ╬r r = 8.5 mm\n"),
                      notch.Type);
        Stream_Printf(f, cp850("   e╬\\T╬r = %.1f mm  a = %.1f mm\n"), notch.Depth, notch.Length);
        Stream_Printf(f, cp850("   s╬\\W╬r = %.1f mm  ü = %.1f mm h╬\\o╬r = %.1f mm\n"), notch.Gap, notch.Overhang,
                      notch.TopDist);
    }
    const TypConElement& el = record->RightElement;
    Stream_Printf(f, cp850(" ╬bWinkel      Profil:╬r %s"), el.Kind == 1 ? el.ShortName : "benutzerdef.    ");
    if (el.Kind != 1) Stream_Printf(f, "L%3.0fx%3.0fx%3.0f\n", el.LegA, el.LegB, el.AngleT);
    Stream_Printf(f, cp850(" \n ╬bQuerkraft:╬r V╬\\d╬r = %.1f kN\n"), record->ShearRight);
}

void TypCon_Print_BoltedAngles(FILE* f, TypConRecord* record, int) {
    if (f == nullptr) return;
    TypConModuleState& state = TypCon_Module();
    const BoltedAngleResults& r = record->BoltedAngle;
    // A calculation that stopped before the bolts shows no bolt blocks; one
    // that stopped at its input shows no section either.
    const bool stopped = Verdict_Not_Determinable(r.MaxUtil);
    if (r.SectionResistance > 0.0) Section_Block(f, record);
    if (!stopped) {
        const char* beam_leg = r.BoltCols == 1 ? "STHLW523.OCM" : r.BoltRows < 2 ? "STHLW323.OCM" : "STHLW423.OCM";
        TypCon_Symbol_Beside_Table(f, beam_leg, 4.0, 3.0, 0.0, 0.0, TypCon_Print_BoltedAngles_BeamLeg, record);
        TypCon_Symbol_Beside_Table(f, r.BoltRows < 2 ? "STHLW123.OCM" : "STHLW223.OCM", 4.0, 3.0, 0.0, 0.0,
                                   TypCon_Print_BoltedAngles_MainLeg, record);
    }
    // The closing words follow the load case's verdict, which the
    // calculation's checks decided.
    const bool holds = !stopped && TypCon_Proof_Holds(record);
    TypCon_Print_Max_Utilisation(f, r.MaxUtil, holds, record->Tolerance);
    std::fputs(" \n\n", f);
    if (state.TypConDefectFlag == 1)
        std::fputs(cp850(" ╬b --- Achtung, Anschluss hat konstruktive Mängel, bitte prüfen!\n"), f);
    state.TypConBoltedAnglesOk = holds ? 1 : 0;
}
