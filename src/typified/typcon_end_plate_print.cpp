// The printout of the end plate (type 2): the secondary beam (unnotched or at
// the notch), the web weld and the bolt layout beside a symbol picture, the
// bolt check and the verdict.

#include <cmath>
#include <cstdio>

#include "base/case_verdict.h"
#include "base/cp850.h"
#include "base/relation_signs.h"
#include "base/stream_print.h"
#include "typified/typcon_end_plate.h"
#include "typified/typcon_list_helpers.h"
#include "typified/typcon_symbols.h"
#include "typified/typcon_verdict.h"

namespace {

// The signs of a check's line, its forces as well as its utilisation U
// against 1, are the ones of the check's decision: U at most 1 (a NaN never).
const char* Sign(double U, double a, double b) { return Decided_Sign_LE(U <= 1.0, a, b); }
const char* Sign(double U) { return Sign(U, U, 1.0); }

void Result_Lines(FILE* f, const EndPlateResults& r) {
    Stream_Printf(f, cp850(" \n   ╬bV╬\\d╬r╬b = %.1f kN  %s  V╬\\R,d╬r╬b = %.1f kN╬r"), r.Shear,
                  Sign(r.SectionUtil, r.Shear, r.SectionResistance), r.SectionResistance);
    Stream_Printf(f, cp850("  %s ╬bAusnutzung V╬\\d╬r╬b/V╬\\R,d╬r╬b = %.3f  %s  1╬r\n"), kTcArrow, r.SectionUtil,
                  Sign(r.SectionUtil));
}

// A section utilisation above 1, or one that marks a failed check.
bool Section_Fails(const EndPlateResults& r) {
    return !(r.SectionUtil <= 1.0) || Verdict_Not_Determinable(r.SectionUtil);
}

void Unnotched_Block(FILE* f, const TypConRecord* record) {
    const EndPlateResults& r = record->EndPlate;
    TypConModuleState& state = TypCon_Module();
    state.TypConCheckFailures = Section_Fails(r) ? 1 : 0;
    if (state.TypConEndPlateOnFlange)
        std::fputs(cp850("   Tragfähigkeit bei Ansatz einer wirksamen Steghöhe von hs = h - tf\n   (Stirnplatte am "
                         "QT-Flansch angeschweißt)\n"),
                   f);
    else
        std::fputs(cp850("   Tragfähigkeit bei Ansatz einer wirksamen Steghöhe von hs = h - 2*(tf + r1)\n"), f);
    Stream_Printf(f, cp850("   t╬\\F╬r = %.1f mm╬r    r╬\\1╬r = %.1f mm╬r"), 10.0 * r.SecTf, 10.0 * r.SecR);
    Result_Lines(f, r);
}

void Notch_Block(FILE* f, const TypConRecord* record) {
    const EndPlateResults& r = record->EndPlate;
    TypConModuleState& state = TypCon_Module();
    const int IK = record->RightNotch.Type;
    if (Section_Fails(r)) state.TypConCheckFailures += 1;
    std::fputs(cp850(" ╬bAusklinkung (Schnitt s - s)\n"), f);
    Stream_Printf(f, cp850("   h╬\\1╬r = %.1f mm   t╬\\s╬r = %.1f mm   A = %.1f cm╬/2╬r"), 10.0 * r.NotchHeight,
                  10.0 * r.SecTw, r.NotchArea);
    if (IK == 1 || IK == 3) {
        Stream_Printf(f,
                      cp850("   S╬\\y╬r = %.1f cm╬/3╬r   S╬\\y1╬r = %.1f cm╬/3╬r   I = %.1f cm╬/4╬r\n   z╬\\o╬r = %5.2f "
                           "cm    z╬\\u╬r = %5.2f cm    %s╬\\o╬r = %5.2f kN/cm╬/2╬r    max%s = %5.2f kN/cm╬/2╬r\n"),
                      r.NotchStatic, r.NotchStatic1, r.NotchInertia, r.NotchZo, r.NotchZu, kTcSigma, r.NotchSigmaTop,
                      kTcTau, r.NotchTauMax);
        Stream_Printf(f,
                      cp850("   %s╬\\1╬r = %6.2f kN/cm╬/2╬r   %s╬\\1╬r = %6.2f kN/cm╬/2╬r   %s╬\\v╬r = %6.2f kN/cm╬/2╬r"),
                      kTcSigma, r.NotchSigma1, kTcTau, r.NotchTau1, kTcSigma, r.NotchSigmaV);
    } else {
        Stream_Printf(f,
                      cp850("   I = %.1f cm╬/4╬r\n   z╬\\o╬r = %5.2f cm    %s╬\\o╬r = %5.2f kN/cm╬/2╬r    max%s = "
                           "%5.2f kN/cm╬/2╬r"),
                      r.NotchInertia, r.NotchZo, kTcSigma, r.NotchSigmaTop, kTcTau, r.NotchTauMax);
    }
    std::fputs(cp850("\n   Gemäß DIN 18800-1, El. 747 dürfen hier die zulässigen Grenzspannungen um 10% überschritten "
                     "werden."),
               f);
    switch (state.TypConSectionCheck) {
    case 1:
        Stream_Printf(f, cp850(" \n   ╬r%s Nachweis max%s╬r an der Stirnplatte wird maßgebend!\n"), kTcArrow, kTcTau);
        break;
    case 2: Stream_Printf(f, cp850(" \n   ╬r%s Nachweis max%s╬r wird maßgebend!\n"), kTcArrow, kTcTau); break;
    case 3: Stream_Printf(f, cp850(" \n   ╬r%s Nachweis %s╬\\o╬r wird maßgebend!\n"), kTcArrow, kTcSigma); break;
    default:
        Stream_Printf(f, cp850(" \n   ╬r%s Nachweis Vergleichsspannung im Punkt 1 wird maßgebend!\n"), kTcArrow);
        break;
    }
    Result_Lines(f, r);
}

void Layout_Callback(FILE* f, void* user) { TypCon_Print_EndPlate_Layout(f, static_cast<TypConRecord*>(user)); }

}  // namespace

int TypCon_Print_EndPlate_Layout(FILE* f, TypConRecord* record) {
    const EndPlateResults& r = record->EndPlate;
    const bool automatic = TypCon_Module().TypConLayoutMirror.Flag == 1;
    std::fputs(automatic ? cp850(" ╬bAnschluss Querträger - Stirnplatte / Schraubenanordnung (automatisch)\n")
                         : cp850(" ╬bAnschluss Querträger - Stirnplatte / Schraubenanordnung\n"),
               f);
    Stream_Printf(f, cp850(" ╬r  Stegdicke QT: t╬\\s╬r = %4.1f mm\n"), 10.0 * r.SecTw);
    // A throat of whole millimetres, or the tenth that stays within a_max.
    const bool whole = std::fabs(r.WeldThroat - std::round(r.WeldThroat)) < 1e-6;
    Stream_Printf(f, whole ? cp850("   Stegnaht, Doppelkehlnaht a╬\\w╬r = %.0f mm   l╬\\w╬r = %6.1f mm\n")
                           : cp850("   Stegnaht, Doppelkehlnaht a╬\\w╬r = %.1f mm   l╬\\w╬r = %6.1f mm\n"),
                  r.WeldThroat,
                  10.0 * r.WeldLength);
    Stream_Printf(f, cp850("   %s %s╬\\w╬r = %.2f %s %s╬\\w,R,d╬r = %.2f kN/cm╬/2╬r"), kTcArrow, kTcTau, r.WeldStress,
                  Sign(r.WeldStress / r.WeldStrength, r.WeldStress, r.WeldStrength), kTcSigma, r.WeldStrength);
    if (TypCon_Module().TypConEndPlateOnFlange == 1) {
        const bool whole_F = std::fabs(r.FlangeWeldThroat - std::round(r.FlangeWeldThroat)) < 1e-6;
        Stream_Printf(f, whole_F ? "\n   Flanschkehlnaht awF konstruktiv %.0f mm" : "\n   Flanschkehlnaht awF konstruktiv %.1f mm",
                      r.FlangeWeldThroat);
    }
    std::fputs(automatic ? cp850(" \n ╬bAnschluss Stirnplatte - Hauptträger / Schraubenanordnung (automatisch)\n")
                         : cp850(" \n ╬bAnschluss Stirnplatte - Hauptträger / Schraubenanordnung\n"),
               f);
    Stream_Printf(f, cp850(" ╬r  Stegdicke HT: t╬\\s╬r = %4.1f mm\n"), 10.0 * r.MainTw);
    Stream_Printf(f, "   Schraubenanzahl %dx%d-Schrauben (horizontal x vertikal) mit\n", r.BoltCols, r.BoltRows);
    // The end distance the bearing was checked with.
    if (r.BoltRows == 1)
        return Stream_Printf(f, cp850("   e╬\\1╬r = %.0f mm   e╬\\2╬r = %.0f mm   e╬\\3╬r = %.0f mm\n"),
                             r.BoltEdgeVert, r.BoltEdgeHor, r.BoltGauge);
    // The pitch the bolts were checked with.
    return Stream_Printf(f, cp850("   e╬\\1╬r = %.0f mm   e╬\\3╬r = %.0f mm   e╬\\2╬r = %.0f mm   e = %.0f mm\n"),
                         r.BoltEdgeVert, r.BoltGauge, r.BoltEdgeHor, r.BoltPitch);
}

int TypCon_Print_EndPlate_Bolts(FILE* f, TypConRecord* record) {
    const EndPlateResults& r = record->EndPlate;
    TypConModuleState& state = TypCon_Module();
    std::fputs(cp850("   Für die Belastbarkeit je Schraube gilt: \n"), f);
    Stream_Printf(f,
                  cp850("   V╬\\a,R,d╬r = %.1f kN   V╬\\ls,R,d╬r = %.1f kN   V╬\\lH,R,d╬r = %.1f kN  %s V╬\\R,d╬r = %.1f "
                       "kN\n"),
                  r.BoltShear, r.BearingPlate, r.BearingMainWeb, kTcArrow, r.BoltResistance);
    if (r.BoltRows < 1) {
        // No bolt: no bolt force, and the connection cannot carry anything.
        state.TypConCheckFailures += 1;
        return 1;
    }
    const double S_d = 0.5 * r.Shear / r.BoltRows;
    switch (state.TypConBoltCheck) {
    case 1: Stream_Printf(f, cp850(" ╬r  %s Nachweis Abscheren wird maßgebend!\n\n"), kTcArrow); break;
    case 2:
        Stream_Printf(f, cp850(" ╬r  %s Nachweis der Lochleibungsspannungen in der Stirnplatte wird maßgebend!\n\n"),
                      kTcArrow);
        break;
    default:
        Stream_Printf(f, cp850(" ╬r  %s Nachweis der Lochleibungsspannungen im Steg des Hauptträgers wird maßgebend!\n\n"),
                      kTcArrow);
        break;
    }
    const double u = S_d / r.BoltResistance;
    Stream_Printf(f, cp850("  ╬bmax. S╬\\d╬r╬b = %.1f kN %s V╬\\R,d╬r╬b = %.1f kN╬r"), S_d, Sign(u, S_d, r.BoltResistance),
                  r.BoltResistance);
    Stream_Printf(f, cp850("   %s ╬bAusnutzung S╬\\d╬r╬b/V╬\\R,d╬r╬b = %.3f %s 1╬r\n\n"), kTcArrow, u, Sign(u));
    if (u > 1.0) {
        state.TypConCheckFailures += 1;
        return 1;
    }
    return 0;
}

int TypCon_Print_EndPlate_Input(FILE* f, TypConRecord* record) {
    const EndPlateResults& r = record->EndPlate;
    const TypConNotch& notch = record->RightNotch;
    Stream_Printf(f,
                  cp850(" ╬bHauptträger:╬r %s    h = %5.1f mm    b = %5.1f mm\n                                 s = "
                       "%5.1f mm    t = %5.1f mm\n"),
                  TypCon_Beam_Print_Name(record->MainBeam), 10.0 * r.MainH, 10.0 * r.MainB, 10.0 * r.MainTw, 10.0 * r.MainTf);
    Stream_Printf(f,
                  cp850(" ╬bQuerträger:╬r  %s    h = %5.1f mm    b = %5.1f mm\n                                 s = "
                       "%5.1f mm    t = %5.1f mm\n"),
                  TypCon_Beam_Print_Name(record->RightBeam), 10.0 * r.SecH, 10.0 * r.SecB, 10.0 * r.SecTw, 10.0 * r.SecTf);
    if (notch.Type != 0) {
        Stream_Printf(f,
                      notch.Type <= 2 ? cp850(" ╬bAusklinkung: Typ IK %d ╬r d = 17.0 mm\n")
                                     : cp850(" ╬bAusklinkung: Typ IK %d ╬r r = 8.5 mm\n"),
                      notch.Type);
        Stream_Printf(f, cp850("   e╬\\T╬r = %.1f mm  a = %.1f mm\n"), notch.Depth, notch.Length);
        Stream_Printf(f, cp850("   d╬\\p╬r = %.1f mm  ü = %.1f mm h╬\\o╬r = %.1f mm\n"), notch.Gap, notch.Overhang,
                      notch.TopDist);
        Stream_Printf(f, cp850("\n ╬bStirnplatte:╬r Blech %4.0fx%3.0fx%2.0f (b x h x t)\n"), r.PlateWidth, r.PlateHeight,
                      r.PlateThickness);
    } else {
        std::fputs(cp850(" ╬bkeine Ausklinkung vorhanden╬r\n"), f);
        Stream_Printf(f, cp850("\n ╬bStirnplatte:╬r Blech %4.0fx%3.0fx%2.0f (bp x hp x tp)\n"), r.PlateWidth,
                      r.PlateHeight, r.PlateThickness);
    }
    return Stream_Printf(f, cp850(" \n ╬bQuerkraft:╬r V╬\\d╬r = %.1f kN\n"), record->ShearRight);
}

void TypCon_Print_EndPlate(FILE* f, TypConRecord* record, int mode) {
    if (f == nullptr) return;
    TypConModuleState& state = TypCon_Module();
    if (mode == 0) {
        TypCon_Print_EndPlate_Input(f, record);
        std::fputs("\n", f);
    }
    state.TypConCheckFailures = 0;
    if (record->RightNotch.Type == 0)
        Unnotched_Block(f, record);
    else
        Notch_Block(f, record);
    if (mode == 0) {
        TypCon_Print_EndPlate_Layout(f, record);
        TypCon_Print_EndPlate_Bolts(f, record);
    } else {
        if (record->EndPlate.BoltRows <= 1)
            TypCon_Symbol_Beside_Table(f, "STHLS123.OCM", 3.5, 2.5, 0.0, 0.0, Layout_Callback, record);
        else
            TypCon_Symbol_Beside_Table(f, "STHLS223.OCM", 4.0, 3.0, 0.0, 0.0, Layout_Callback, record);
        TypCon_Print_EndPlate_Bolts(f, record);
    }
    // The closing words follow the load case's verdict, which the
    // calculation's checks decided.
    const bool holds = TypCon_Proof_Holds(record);
    if (holds)
        std::fputs(cp850("  ╬bAlle Nachweise wurden erfolgreich geführt!\n"), f);
    else
        std::fputs(cp850(" \n ╬bAchtung, einzelne Nachweise konnten nicht geführt werden!\n"), f);
    state.TypConAllChecksMet = holds ? 1 : 0;
}
