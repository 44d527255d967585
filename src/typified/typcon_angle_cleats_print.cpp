// The printout of the angle cleats (type 0): per side the notched beam end
// (section 1-1), the angle pair (section 2-2), the welds and the bolts beside
// their symbol picture; with two sides the main web's bearing; then the
// input errors and the verdict. It also hands the end weld's throat to the
// drawing (WeldGap of the elements) for a side whose gap equals the cleat
// thickness, the joint the end-weld detail draws.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "base/case_verdict.h"
#include "base/cp850.h"
#include "base/relation_signs.h"
#include "base/stream_print.h"
#include "listout/verdict_line.h"
#include "typified/typcon_angle_cleats.h"
#include "typified/typcon_shared_calc.h"
#include "typified/typcon_list_helpers.h"
#include "typified/typcon_symbols.h"
#include "typified/typcon_verdict.h"

namespace {

// Ratio of shear to normal yield stress after von Mises, 1/sqrt(3). TypCon_Print_CleatSide uses it
// to derive the angle's shear strength from f_yd.
constexpr double kInvSqrt3 = 0.5773502691896258;

// The text brings its own two leading blanks and newline, so it ends a message line by itself.
// Every value other than 1 reads as the right side.
const char* Side_Text(int side) {
    return side == 1 ? cp850("  (Linke Trägerseite)\n") : cp850("  (Rechte Trägerseite)\n");
}

// True when the calculation gave up on the side because of flag 12 or 13. Its stresses and
// resistances are then not complete, and the side printers divide by those resistances, so this
// test must come before them.
bool Side_Stopped(const CleatResults& c, int i) {
    return c.ErrorFlags[kCleatDimensionZero][i] > 0 || c.ErrorFlags[kCleatTooManyBolts][i] > 0;
}

// Expects the text "Kehlnaht 2:" to stand on the line already and finishes that line. The length
// is the angle height h_w in mm, since weld 2 runs along the whole angle; the stress belongs to
// the chosen throat, not to the required one.
void Weld2_Line(FILE* f, const CleatResults& c, int i, double h_w) {
    Stream_Printf(f,
                  cp850(" l╬\\w2╬r = h╬\\w╬r = %.1f mm   erf a╬\\w2╬r = %.1f mm %s gew. a╬\\w2╬r = %.1f mm => "
                       "%s╬\\w╬r = %.2f kN/cm╬/2\n"),
                  h_w, c.Weld2Req[i], kTcArrow, c.Weld2[i], kTcSigma, c.Weld2Stress[i]);
}

// Counterpart of Weld2_Line for the welds across the angle's ends. The caller passes the subscript
// of the length symbol because the two load cases name it differently. Weld1Length is held in cm,
// so 7.5 is printed as 75.0 mm.
void Weld1_Line(FILE* f, const CleatResults& c, int i, const char* length_symbol) {
    Stream_Printf(f,
                  cp850(" l╬\\%s╬r = %.1f mm   erf a╬\\w1╬r %.1f mm %s gew. a╬\\w1╬r = %.1f mm => %s╬\\w╬r = %.2f "
                       "kN/cm╬/2\n"),
                  length_symbol, 10.0 * c.Weld1Length[i], c.Weld1Req[i], kTcArrow, c.Weld1[i], kTcSigma,
                  c.Weld1Stress[i]);
}

// The words of the constructive welds 1 and 2: the road's own throat,
// which obeys DIN 18800-1, El. 519 with the angle and the web it joins
// (3 mm only where the rule allows it; where no throat fits, the closing
// lines name the rule and the case fails).
std::string Constructive_Welds(const CleatResults& c, int i) {
    // One sentence covers both welds, so the larger of the two throats is named.
    const double a = std::max(c.Weld1[i], c.Weld2[i]);
    // Whole throats are printed without a decimal: 4.0 gives "4 mm", 3.5 gives "3.5 mm". The small
    // tolerance keeps rounding noise in the stored value from forcing a decimal.
    const bool whole = std::fabs(a - std::round(a)) < 1e-6;
    char text[120];
    std::snprintf(text, sizeof text, whole ? cp850("Kehlnähte 1 und 2: Anschluss konstruktiv mit a╬\\w╬r = %.0f mm")
                                           : cp850("Kehlnähte 1 und 2: Anschluss konstruktiv mit a╬\\w╬r = %.1f mm"),
                  a);
    return text;
}

// The arrow that marks a utilisation the run's verdict line fails.
const char* Failure_Arrow(const VerdictLine& line) { return line.holds ? "" : "  <==== "; }

}  // namespace

// Prints the notched section, then decides in words who carries the shear the section cannot. The
// routine returns as soon as the angles or the end weld take the load; only a side whose angle leg
// is too short runs on to the utilisation of the bare notched beam at the end.
void TypCon_Print_CleatNotch(FILE* f, TypConRecord* r, int i, float V) {
    CleatResults& c = r->Cleat;
    const TypConNotch& notch = i == 1 ? r->LeftNotch : r->RightNotch;
    const int type = notch.Type;
    Stream_Printf(f, cp850(" ╬bAusklinkung:  (Schnitt 1 - 1) Typ IK %d╬r\n"), type);
    // Type 0 has no notch, so its section values are left out and the text goes straight to the
    // shear force and the beam's resistance.
    if (type > 0) {
        Stream_Printf(f, cp850("   h╬\\1╬r = %.1f mm   t╬\\s╬r = %.1f mm   A = %.1f cm╬/2╬r"), 10.0 * c.NotchH[i],
                      10.0 * c.WebT[i], c.NotchA[i]);
        // Types 1 and 3 also show the first moments of area, z_u and the combined stress at point
        // 1; types 2 and 4 manage with I, z_o and the two peak stresses. NotchZo is converted from
        // cm to mm, while NotchZu is printed in cm as stored, matching its label.
        if (type == 1 || type == 3) {
            Stream_Printf(f,
                          cp850("   S╬\\y╬r = %.1f cm╬/3╬r   S╬\\y1╬r = %.1f cm╬/3╬r   I = %.1f cm╬/4╬r\n   z╬\\o╬r = "
                               "%4.1f mm    z╬\\u╬r = %4.1f cm    %s╬\\o╬r = %5.2f kN/cm╬/2╬r    max%s = %5.2f "
                               "kN/cm╬/2╬r\n"),
                          c.NotchS[i], c.NotchS1[i], c.NotchI[i], 10.0 * c.NotchZo[i], c.NotchZu[i], kTcSigma,
                          c.NotchSigmaO[i], kTcTau, c.NotchTauMax[i]);
            Stream_Printf(f,
                          cp850("   %s╬\\1╬r = %6.2f kN/cm╬/2╬r   %s╬\\1╬r = %6.2f kN/cm╬/2╬r   %s╬\\v╬r = %6.2f "
                               "kN/cm╬/2╬r"),
                          kTcSigma, c.NotchSigma1[i], kTcTau, c.NotchTau1[i], kTcSigma, c.NotchSigmaV[i]);
        } else if (type == 2 || type == 4) {
            Stream_Printf(f,
                          cp850("   I = %.1f cm╬/4╬r\n   z╬\\o╬r = %4.1f mm    %s╬\\o╬r = %5.2f kN/cm╬/2╬r    max%s = "
                               "%5.2f kN/cm╬/2╬r"),
                          c.NotchI[i], 10.0 * c.NotchZo[i], kTcSigma, c.NotchSigmaO[i], kTcTau, c.NotchTauMax[i]);
        }
    }
    // The section block above leaves its last line open, and this format starts with the newline
    // that closes it. It leaves its own line open in turn, so that the load difference can follow
    // on the same line.
    Stream_Printf(f,
                  i == 1 ? cp850("   \n   ╬bV╬\\l,d╬r╬b = %6.1f kN   V╬\\R,d╬r╬b = %6.1f kN╬r       ")
                        : cp850("   \n   ╬bV╬\\r,d╬r╬b = %6.1f kN   V╬\\R,d╬r╬b = %6.1f kN╬r       "),
                  static_cast<double>(V), c.VRdBeam[i]);
    const double s = notch.Gap;
    const double t_w = c.AngleTMm[i];
    const bool leg_short = c.ErrorFlags[kCleatLegShort][i] != 0;
    // A gap wider than the angle thickness rules out the end weld, so there is no load difference
    // to print and the open line is just closed. Equality counts as a joint with an end weld, the
    // same split as in TypCon_Print_CleatSide.
    if (t_w < s) {
        std::fputs("\n", f);
        if (!leg_short) {
            std::fputs(cp850("   Da die Stirnschweißnaht nicht ausgeführt wird, muss ╬bV╬\\r,d╬r komplett von den "
                             "Winkeln übertragen werden!\n"),
                       f);
            return;
        }
    } else {
        Stream_Printf(f, cp850("   %s   Differenzlast %sV╬r╬b = %6.1f kN╬r\n"), kTcArrow, kTcDelta, c.VAngles[i]);
        // Up to 0.05 kN the angles count as unloaded; a remainder of 0.04 kN would show as 0.0
        // anyway. TypCon_Print_CleatSide uses the same limit, so both must change together, or one
        // section would call the angles constructive while the other verifies them.
        if (c.VAngles[i] <= 0.05 && s < t_w) {
            std::fputs(cp850("   Verstärkung konstruktiv, die Querkraft wird komplett über die Stirnschweißnaht "
                             "weitergeleitet\n"),
                       f);
            return;
        }
        // Legs that reach past the notch take the remaining shear. The offset moment is mentioned
        // only when positive, and 0.01 turns its kNcm into kNm: 250 becomes 2.5.
        if (!leg_short) {
            if (c.OffsetMoment[i] > 0)
                Stream_Printf(f,
                              cp850("   %sV und das Versatzmoment %sM = %sV*(s+a) = %.1f kNm müssen über die "
                                   "Winkelverstärkung aufgenommen werden\n"),
                              kTcDelta, kTcDelta, kTcDelta, 0.01 * c.OffsetMoment[i]);
            return;
        }
    }
    // Reached only with the short-leg flag set, with or without an end weld. The angles then do
    // not help the notched section, which has to carry the full shear alone.
    std::fputs(cp850("   Die Winkel verstärken den Träger nicht, da die Schenkel kürzer als die Ausklinkung sind.\n"),
               f);
    // Full shear over the resistance of the notched beam, for example 90 / 120 = 0.75. The verdict
    // is taken from the same float that is printed.
    const float eta = static_cast<float>(V / c.VRdBeam[i]);
    const VerdictLine line = Verdict_Line(eta, 0.0, r->Tolerance);
    Stream_Printf(f, cp850(" ╬bAusnutzung V╬\\l,d╬r╬b/V╬\\R,d╬r╬b = %4.2f %s 1%s%s╬r\n"), static_cast<double>(eta),
                  line.sign, Verdict_Line_Band_Text(line), Failure_Arrow(line));
}

// The end-weld detail draws the beam end flush with the cleats' outer face,
// the joint whose gap s equals the cleat thickness t_w (the run marks the
// same sides). Such a side with an end weld hands its chosen throat to the
// drawing; any other side hands 0, so the detail page is drawn only for a
// joint it shows as it is built.
void Hand_End_Weld_To_Drawing(TypConRecord* r, int i, bool end_weld, double s, double t_w) {
    TypConElement& el = i == 1 ? r->LeftElement : r->RightElement;
    // Writes on every call, so a throat from an earlier run cannot linger. The comparison is in
    // mm: s = 10 and t_w = 10 hand over Weld3, whereas s = 8 and t_w = 10 hand over 0 although
    // that end weld is verified.
    el.WeldGap = end_weld && std::fabs(s - t_w) < 0.001 ? r->Cleat.Weld3[i] : 0.0;
}

// Prints the connection of one beam to its angles, then that of the angles to the main beam. For
// the bolt table TypConPrintSide must already hold the same side as i, because
// TypCon_Print_CleatBolts takes the side from there and not from this call.
void TypCon_Print_CleatSide(FILE* f, TypConRecord* r, int i, int picture, int bolts) {
    CleatResults& c = r->Cleat;
    const TypConElement& el = i == 1 ? r->LeftElement : r->RightElement;
    const TypConNotch& notch = i == 1 ? r->LeftNotch : r->RightNotch;
    const double t_w = c.AngleTMm[i];
    // The angle's design strengths, of its own thickness.
    const double f_yd = TypCon_Part_Fyk(r->Steel.Grade[1], 0.1 * t_w) / r->GammaM;
    // With f_yd = 21.82 kN/cm² this gives 21.82 * 0.5774 = 12.60 kN/cm².
    const double tau_Rd = f_yd * kInvSqrt3;
    const double h_w = el.PlateH;
    const double s = notch.Gap;
    const double V = i == 1 ? r->ShearLeft : r->ShearRight;
    const bool leg_short = c.ErrorFlags[kCleatLegShort][i] != 0;

    Stream_Printf(f, cp850(" ╬bAnschluss Querträger QT an WINKEL %s\n"), el.Name);
    // A_w is the area of a single angle leg over its length, from mm² to cm²: 10 mm * 200 mm *
    // 0.01 = 20.0 cm².
    Stream_Printf(f,
                  cp850("   Winkellänge h╬\\w╬r =  %.0f mm  t╬\\w╬r =  %.0f mm  A╬\\w╬r =  %.1f cm╬/2╬r  %s╬\\R,d╬r =  "
                       "%.2f kN/cm╬/2╬r  %s╬\\R,d╬r =  %.2f kN/cm╬/2╬r\n"),
                  h_w, t_w, 0.01 * t_w * h_w, kTcSigma, f_yd, kTcTau, tau_Rd);

    // Section 2-2 with a load on the angles.
    if (c.VAngles[i] > 0.05) {
        // Here the load is only the share left for the angles, for example 30 / 120 = 0.25. It is
        // not printed for a short leg, where the section check is dropped.
        const double eta = c.VAngles[i] / c.VRdAngles[i];
        if (leg_short) {
            std::fputs(cp850("   Schnitt 1 - 1: Spannungsnachweis entfällt, da der Winkelschenkel kürzer als die "
                             "Ausklinkung ist!\n"),
                       f);
        } else {
            // AngleCheck names the check that governed VRdAngles: 1 stands for shear, other values
            // for bending.
            std::fputs(c.AngleCheck[i] == 1 ? cp850("   Schnitt 1 - 1: Schubnachweis wird maßgebend\n")
                                            : cp850("   Schnitt 1 - 1: Nachweis der Biegespannungen wird maßgebend\n"),
                       f);
            Stream_Printf(f, cp850("   ╬b               V╬\\w,d╬r = %sV = %.1f kN"), kTcDelta, c.VAngles[i]);
            Stream_Printf(f,
                          eta > 1.0 ? cp850("   ╬b V╬\\R,d╬r╬b = %.1f kN ==> Ausnutzung = V╬\\w,d╬r╬b / V╬\\R,d╬r╬b = "
                                           "%4.2f  <==== \n")
                                   : cp850("   ╬b V╬\\R,d╬r╬b = %.1f kN ==> Ausnutzung = V╬\\w,d╬r╬b / V╬\\R,d╬r╬b = "
                                           "%4.2f\n"),
                          c.VRdAngles[i], eta);
        }
    }

    // Section 2-2 without an end weld, and the welds' strength.
    if (t_w < s) {
        Stream_Printf(f,
                      cp850("   Schnitt 2 - 2: s = %4.1f mm  >  Winkelstärke t╬\\w╬r = %4.1f mm \n                  "
                           "==> die gesamte Querkraft muss vom Winkelpaar übertragen werden!\n"),
                      s, t_w);
        Stream_Printf(f,
                      i == 1 ? cp850("   ╬b               V╬\\w,d╬r╬b = V╬\\l,d╬r = %.1f kN")
                            : cp850("   ╬b               V╬\\w,d╬r╬b = V╬\\r,d╬r = %.1f kN"),
                      V);
        // Without an end weld the pair of angles takes the whole shear force of the beam, so V
        // itself is set against the shear resistance VRdAnglesShear, not the share VAngles used
        // above.
        const double eta = V / c.VRdAnglesShear[i];
        if (eta > 1.0) {
            Stream_Printf(f,
                          cp850("   ╬b V╬\\R,d╬r╬b = %.1f kN ==> Ausnutzung = V╬\\w,d╬r╬b / V╬\\R,d╬r╬b = %4.2f "
                               "<==== \n"),
                          c.VRdAnglesShear[i], eta);
        } else {
            Stream_Printf(f, cp850("   ╬b V╬\\R,d╬r╬b = %.1f kN ==> Ausnutzung = V╬\\w,d╬r╬b / V╬\\R,d╬r╬b = %4.2f\n"),
                          c.VRdAnglesShear[i], eta);
        }
        Stream_Printf(f, cp850(" ╬bSchweißnähte╬r      %s╬\\w,R,d╬r = %.2f kN/cm╬/2\n"), kTcSigma, c.WeldStrength);
        // Handing over false still matters: it resets the drawing's throat to 0 for this side.
        Hand_End_Weld_To_Drawing(r, i, false, s, t_w);
        std::fputs(cp850("   Stirnschweißnaht: Wird nicht ausgeführt, weil s größer als die Stärke des "
                         "Winkelschenkels ist!\n"),
                   f);
    } else {
        Stream_Printf(f, cp850(" ╬bSchweißnähte╬r      %s╬\\w,R,d╬r = %.2f kN/cm╬/2\n"), kTcSigma, c.WeldStrength);
        std::fputs(cp850("   Stirnschweißnaht: "), f);
        Stream_Printf(f,
                      cp850("   V╬\\as╬r = %.1f kN l╬\\w╬r = h╬\\w╬r = %.1f mm %s erf a╬\\w3╬r = %.1f mm  gew. "
                           "a╬\\w3╬r = %.1f mm\n"),
                      c.VEndWeld[i], h_w, kTcArrow, c.Weld3Req[i], c.Weld3[i]);
        Hand_End_Weld_To_Drawing(r, i, true, s, t_w);
    }

    // Welds 1 and 2.
    const double M = 0.01 * c.MWeld1[i];
    // The order of these cases counts. Unloaded angles come first, then short legs next to an end
    // weld, where the angle is not used for load transfer; both get constructive welds. The
    // remaining two cases print calculated welds, and the short leg without an end weld still has
    // to carry the shear.
    if (c.VAngles[i] <= 0.05) {
        Stream_Printf(f, "   %s\n", Constructive_Welds(c, i).c_str());
    } else if (leg_short && t_w >= s) {
        Stream_Printf(f,
                      cp850("   Da der Schenkel des gewählten Winkels kürzer als die Ausklinkung ist, kann er nicht "
                           "zur Lastabtragung \n   herangezogen werden.  %s %s  \n"),
                      kTcArrow, Constructive_Welds(c, i).c_str());
    } else if (leg_short) {
        Stream_Printf(f,
                      cp850("   Anschluss von V = %.1f kN  durch senkrechte und M = V*lM = %.1f kNm durch "
                           "waagerechte Kehlnähte\n"),
                      c.VAngles[i], M);
        std::fputs("   Kehlnaht 2:", f);
        Weld2_Line(f, c, i, h_w);
        std::fputs("   Kehlnaht 1:", f);
        Weld1_Line(f, c, i, "w");
    } else {
        // Both wordings print the same fields. With t_w > s the load is a remainder beside the end
        // weld and is written with a delta; otherwise it is written as plain V.
        if (t_w > s)
            Stream_Printf(f,
                          cp850("   Anschluss von %sV = %.1f kN durch senkrechte und %sM = %sV*lM = %.1f kNm durch "
                               "waagerechte Kehlnähte\n"),
                          kTcDelta, c.VAngles[i], kTcDelta, kTcDelta, M);
        else
            Stream_Printf(f,
                          cp850("   Anschluss von V = %.1f kN durch senkrechte und M = V*lM = %.1f kNm durch "
                               "waagerechte Kehlnähte\n"),
                          c.VAngles[i], M);
        std::fputs("   Kehlnaht 2:", f);
        Weld2_Line(f, c, i, h_w);
        std::fputs("   Kehlnaht 1:", f);
        Weld1_Line(f, c, i, "w1");
    }

    // The bolts at the main beam.
    Stream_Printf(f, cp850("  \n ╬bAnschluss WINKEL %s an Hauptträger HT\n"), el.Name);
    // With the picture, the table routine is passed on as a callback together with the record,
    // which is why TypCon_Print_CleatBolts has a void pointer as its second parameter. The symbol
    // differs between one bolt and several.
    if (picture == 1) {
        if (bolts == 1)
            TypCon_Symbol_Beside_Table(f, "STHLW016.OCM", 3.8, 2.8, 0.0, 0.0, TypCon_Print_CleatBolts, r);
        else
            TypCon_Symbol_Beside_Table(f, "STHLW116.OCM", 3.8, 2.8, -0.5, 0.2, TypCon_Print_CleatBolts, r);
    } else {
        TypCon_Print_CleatBolts(f, r);
    }

    // Both sides load the bolts through the main web.
    if (r->SideMode > 2) {
        // The two beams share the bolts, so their forces add up in the main web. The resultants
        // are summed as plain numbers, which is never less than their vector sum: 40 kN and 35 kN
        // give 75 kN, and against 100 kN a utilisation of 0.75.
        const double S = c.BoltForce[1] + c.BoltForce[2];
        std::fputs(cp850("  \n ╬bNachweis Lochleibungsspannungen im Hauptträger \n"), f);
        Stream_Printf(f, cp850("   Maximale Schraubenkraft: S╬\\d╬r = %.1f kN"), S);
        Stream_Printf(f, cp850("   Belastbarkeit je Schraube: V╬\\lH,R,d╬r = %.1f kN\n"), c.VlHRd[1]);
        const double eta = S / c.VlHRd[1];
        const VerdictLine line = Verdict_Line(eta, 0.0, r->Tolerance);
        Stream_Printf(f, cp850("   ╬b  ==> Ausnutzung =  S╬\\d╬r╬b / V╬\\lH,R,d╬r╬b = %5.3f %s 1%s%s╬r\n\n\n"), eta,
                      line.sign, Verdict_Line_Band_Text(line), Failure_Arrow(line));
    }
}

// Must be called with a TypConRecord behind the pointer and with TypConPrintSide set to 1 or 2,
// since the callback signature leaves no room for the side. It serves both as the table beside the
// symbol and as a plain block.
void TypCon_Print_CleatBolts(FILE* f, void* user) {
    TypConRecord* r = static_cast<TypConRecord*>(user);
    const CleatResults& c = r->Cleat;
    TypConModuleState& state = TypCon_Module();
    const int i = state.TypConPrintSide;
    const int n = r->RowsVert;
    const TypConElement& el = i == 1 ? r->LeftElement : r->RightElement;
    Stream_Printf(f, n <= 1 ? "   Schraubenanzahl: %d Schraube je Winkel," : "   Schraubenanzahl: %d Schrauben je Winkel,",
                  n);
    // b_w is the overall width across both bolted legs and the web between them, from cm to mm: a
    // web of 0.71 and legs of 8.0 give 7.1 + 160 = 167.1 mm.
    Stream_Printf(f, cp850("   w╬\\3╬r = %.0f mm \n   h╬\\w╬r = %.0f mm   b = %.1f mm  b╬\\w╬r = %.1f mm "), c.GaugeMm[i],
                  el.PlateH, 10.0 * c.LegBCm[i], 10.0 * c.WebT[i] + 20.0 * c.LegBCm[i]);
    // The distance depends on the record's height reference, so it is taken from the shared
    // function instead of being read from an input field.
    const double e_1 = TypCon_Cleat_Top_Bolt_Mm(r, i);
    if (n == 1)
        Stream_Printf(f, cp850("  e╬\\1╬r = %.0f mm  t╬\\s╬r = %.0f mm\n"), e_1, 10.0 * c.WebT[i]);
    else
        Stream_Printf(f, cp850("  e╬\\1╬r = %.0f mm  e = %.0f mm  t╬\\s╬r = %.0f mm\n"), e_1, r->PitchVert,
                      10.0 * c.WebT[i]);
    Stream_Printf(f, cp850("   Kontaktkraft = %.2f kN %s erf. Kontaktfläche = %.2f cm╬/2\n"), c.ContactForce[i],
                  kTcArrow, c.ContactArea[i]);
    std::fputs(cp850("   Für die Belastbarkeit je Schraube gilt: \n"), f);
    Stream_Printf(f,
                  cp850("   V╬\\a,R,d╬r = %.1f kN   V╬\\lW,R,d╬r = %.1f kN   V╬\\lH,R,d╬r = %.1f kN  %s V╬\\R,d╬r = "
                       "%.1f kN\n"),
                  c.VaRd[i], c.VlWRd[i], c.VlHRd[i], kTcArrow, c.BoltVRd[i]);
    // BoltCheck tells which resistance was the smallest: 1 shear of the bolt, 2 bearing in the
    // main web, 3 bearing in the angles. Other values print no reason, but the utilisation below
    // still appears.
    switch (c.BoltCheck[i]) {
    case 1:
        Stream_Printf(f, cp850("   %s Nachweis Abscheren wird maßgebend\n"), kTcArrow);
        Stream_Printf(f, cp850("   mit S╬\\ah,d╬r = %.1f kN und S╬\\av,d╬r = %.1f kN  S╬\\d╬r = %.1f kN\n"),
                      c.BoltForceHor[i], c.BoltForceVert[i], c.BoltForce[i]);
        break;
    case 2:
    case 3:
        std::fputs(c.BoltCheck[i] == 2 ? cp850("   Nachweis Lochleibungsspannungen im Hauptträger wird maßgebend\n")
                                       : cp850("   Nachweis Lochleibungsspannungen in den Winkeln wird maßgebend\n"),
                   f);
        Stream_Printf(f, cp850("   mit  S╬\\lh,d╬r = %.1f kN und S╬\\lv,d╬r = %.1f kN  S╬\\d╬r = %.1f kN\n"),
                      c.BoltForceHor[i], c.BoltForceVert[i], c.BoltForce[i]);
        break;
    default:
        break;
    }
    const double k = c.BoltUtil[i];
    const VerdictLine bolts = Verdict_Line(k, 0.0, r->Tolerance);
    // The sign between the two forces is chosen with the verdict's outcome and the one printed
    // decimal in view, because rounded forces alone could look equal or reversed beside a
    // utilisation close to 1.
    Stream_Printf(f, cp850("   ╬b==> S╬\\d╬r╬b = %.1f kN %s V╬\\R,d╬r╬b = %.1f kN╬r"), c.BoltForce[i],
                  Decided_Sign_As_Printed_LE(bolts.holds, c.BoltForce[i], 1, c.BoltVRdCopy[i], 1), c.BoltVRdCopy[i]);
    Stream_Printf(f, cp850(" ==> ╬bAusnutzung S╬\\d╬r╬b/S╬\\R,d╬r╬b = %.3f %s 1%s%s╬r\n"), k, bolts.sign,
                  Verdict_Line_Band_Text(bolts), bolts.holds ? "" : " <==== ");
    // The bottom bolt's horizontal component bears toward the angle's toe.
    const double u_h = c.BoltHorUtil[i];
    // A verdict of its own, apart from the governing bolt check above: this one concerns only the
    // horizontal force and the bearing resistance toward the angle's edge.
    const VerdictLine toe = Verdict_Line(u_h, 0.0, r->Tolerance);
    Stream_Printf(f,
                  cp850("   Lochleibung zum Winkelrand: S╬\\ah,d╬r = %.1f kN   V╬\\lWh,R,d╬r = %.1f kN ==> Ausnutzung = %.3f %s "
                        "1%s%s\n"),
                  c.BoltForceHorBottom[i], c.VlWHorRd[i], u_h, toe.sign, Verdict_Line_Band_Text(toe),
                  toe.holds ? "" : " <==== ");
    std::fputs("\n", f);
}

// Besides printing, this sets state that others read: WeldGap of both elements, TypConPrintSide
// and TypConCheckFailed. Without a stream it returns first and leaves all of these as they were.
void TypCon_Print_AngleCleats(FILE* f, TypConRecord* r, int picture) {
    if (f == nullptr) return;
    TypConModuleState& state = TypCon_Module();
    const CleatResults& c = r->Cleat;
    // A side whose input leaves nothing to check shows only its heading; the
    // error summary names the fault.
    // A side that is not printed hands no end weld to the drawing.
    auto print_side = [&](int i) {
        // Both flags stop the side before any of its results is touched.
        if (Side_Stopped(c, i)) {
            (i == 1 ? r->LeftElement : r->RightElement).WeldGap = 0.0;
            return;
        }
        TypCon_Print_CleatNotch(f, r, i, static_cast<float>(i == 1 ? r->ShearLeft : r->ShearRight));
        TypCon_Print_CleatSide(f, r, i, picture, c.BoltCount);
    };
    // In this mode only the right beam is printed, so the left element's throat is cleared here;
    // the next line does the reverse for the left-only mode.
    if (r->SideMode == kTypConOneSide) r->LeftElement.WeldGap = 0.0;
    if (r->SideMode == kTypConLeftOnly) r->RightElement.WeldGap = 0.0;
    if (r->SideMode != kTypConOneSide) {
        std::fputs(cp850("\n ╬b╬uLinker Querträger\n\n"), f);
        // Has to be set before print_side, as the bolt table reads it while the side is being
        // printed.
        state.TypConPrintSide = 1;
        print_side(1);
        // Blank lines for spacing, added only when the right side follows and the left beam has no
        // notch, whose section block would otherwise fill that space.
        if (r->SideMode != kTypConLeftOnly && r->LeftNotch.Type == 0) std::fputs("\n\n\n\n", f);
    }
    if (r->SideMode != kTypConLeftOnly) {
        std::fputs(cp850("\n ╬b╬uRechter Querträger\n\n"), f);
        state.TypConPrintSide = 2;
        print_side(2);
    }

    int count = 0;
    // Counts only positive flags, so the -1 of a short leg is no input error, and flag 15 lies
    // beyond the loop. Both sides are looked at in every side mode, so the flags of an unused side
    // must be 0.
    for (int flag = 0; flag <= 13; ++flag) {
        for (int side = 1; side <= 2; ++side) count += c.ErrorFlags[flag][side] > 0 ? 1 : 0;
    }
    if (count != 0) {
        std::fputs(cp850("  ╬b╬u  Achtung, es wurden folgende Fehler in den Eingabedaten gefunden:\n\n"), f);
        struct Message {
            int flag;
            const char* text;
        };
        // The table order is the printing order. An input error flag that is counted above but has
        // no entry here would give the heading without any line below it.
        const Message messages[] = {
            {kCleatEdgeTooSmall, "    Randabstand e1 zu klein!"},
            {kCleatPitchTooSmall, "    Schraubenabstand e zu klein!"},
            {kCleatNotchTooShort, cp850("    Die Länge der Ausklinkung reicht nicht aus!")},
            {kCleatDoesNotFit, cp850("    Der Restquerschnitt des Querträgers paßt nicht zwischen die \n    Flansche "
                                     "des Hauptträgers!")},
            {kCleatDimensionZero, cp850("    Länge, Dicke oder Querschnittswert <= 0, kein Nachweis möglich!")},
            {kCleatTooManyBolts, "    Mehr als 10 Schrauben je Winkel!"},
        };
        for (const Message& m : messages) {
            for (int side = 1; side <= 2; ++side) {
                if (c.ErrorFlags[m.flag][side] != 1) continue;
                std::fputs(m.text, f);
                if (m.flag == kCleatDoesNotFit) {
                    // This message shows the two heights compared, in cm: index 0 is the main
                    // beam's, the side index that of the secondary beam.
                    Stream_Printf(f,
                                  side == 1 ? cp850("  (Linke Trägerseite, h╬\\HT╬r = %4.1f cm  h╬\\NT╬r = %4.1f cm)\n")
                                           : cp850("  (Rechte Trägerseite, h╬\\HT╬r = %4.1f cm  h╬\\NT╬r = %4.1f cm)\n"),
                                  c.FitHeight[0], c.FitHeight[side]);
                } else {
                    std::fputs(Side_Text(side), f);
                }
            }
        }
    }
    // A weld thicker than DIN 18800-1, El. 519 allows: its side, the largest
    // throat chosen and the rule, or the rules that leave no throat.
    for (int side : {1, 2}) {
        if (c.ErrorFlags[kCleatWeldsTooThick][side] == 0) continue;
        // The angle thickness is already in mm, the web thickness is brought from cm to mm so that
        // both can be compared.
        const double t_w = c.AngleTMm[side], t_s = 10.0 * c.WebT[side];
        // The thinner part limits the throat from above, the thicker one from below. For 10 mm and
        // 7.1 mm the printed rules give at most 4.97 and at least 2.66 mm, so a throat exists. For
        // 20 mm and 5 mm they give 3.50 against 3.97 mm, and the first message applies.
        const double a_max = 0.7 * std::min(t_w, t_s), a_min = TypCon_Least_Fillet_Throat(std::max(t_w, t_s));
        // The explicit double makes the inner result match the type of Weld3, as std::max accepts
        // only one type for both arguments.
        const double a = std::max(std::max<double>(c.Weld1[side], c.Weld2[side]), c.Weld3[side]);
        if (a_min > a_max)
            Stream_Printf(f,
                          cp850("  ╬b Achtung, keine Kehlnaht nach DIN 18800-1, El. 519 möglich: a╬\\min╬r = (max "
                                "t)╬/1/2╬r - 0.5 = %.2f mm > a╬\\max╬r = 0.7·min t = %.2f mm%s\n"),
                          a_min, a_max, Side_Text(side));
        else
            Stream_Printf(f,
                          cp850("  ╬b Achtung, unzulässige Schweißnahtdicke: gew. a╬\\w╬r = %.1f mm > a╬\\max╬r = "
                                "0.7·min t = %.2f mm (DIN 18800-1, El. 519)%s\n"),
                          a, a_max, Side_Text(side));
    }
    // The closing words follow the load case's verdict, which the
    // calculation's checks decided.
    const bool holds = TypCon_Proof_Holds(r);
    // Stored even when input errors suppress the closing sentence, so that later readers of the
    // state still get the outcome.
    state.TypConCheckFailed = holds ? 0 : 1;
    // With input errors the list above stands in place of a verdict. A weld that is too thick is
    // not part of this count, so its message is still followed by a closing sentence.
    if (count == 0) {
        if (!holds)
            std::fputs(cp850(" ╬b╬u  Achtung, einzelne Nachweise konnten nicht geführt werden!\n"), f);
        else
            std::fputs(cp850(" ╬b╬u  Alle Nachweise wurden erfolgreich geführt!\n"), f);
    }
}
