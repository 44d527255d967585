// Printout of the partial internal forces method and the line-wise method
// (contracts in tsv_report.h). Moments are printed in kNm (0.01 × kNcm).

#include "membercheck/tsv_report.h"

#include "base/cp850.h"
#include "base/markup_bytes.h"

namespace {

constexpr const char* kTau = "\xD6";
constexpr const char* kSigma = "\xCC";
constexpr const char* kRho = "\xC1";  // the reduction-factor symbol of the list font
constexpr const char* kArrow = "\x88";
constexpr const char* kLe = "\xF3";

// The items of one line per present plate, the first without a comma.
struct Items {
    const char* Next() {
        const char* s = first ? "" : ",";
        first = false;
        return s;
    }
    bool first = true;
};

void Print_Plates(FILE* out, const char* p, const TsvResult* r) {
    const std::uint32_t f = r->flags;
    const double* v = r->v;
    const bool top = f & kTsvTopFlange, bottom = f & kTsvBottomFlange, web = f & kTsvWeb;
    if (top)
        std::fprintf(out,
                     cp850("%sTeilschnittgrößen Gurt oben:  V╬\\o╬r = %.2f kN,  M╬\\xp,o╬r = %.2f kNm,  "
                           "M╬\\Sa,o╬r = %.2f kNm\n"),
                     p, v[kTsvVo], 0.01 * v[kTsvMxpO], 0.01 * v[kTsvMSaO]);
    if (bottom)
        std::fprintf(out,
                     cp850("%sTeilschnittgrößen Gurt unten:  V╬\\u╬r = %.2f kN,  M╬\\xp,u╬r = %.2f kNm,  "
                           "M╬\\Sa,u╬r = %.2f kNm\n"),
                     p, v[kTsvVu], 0.01 * v[kTsvMxpU], 0.01 * v[kTsvMSaU]);
    if (web)
        std::fprintf(out, cp850("%sTeilschnittgrößen Steg:  V╬\\s╬r = %.2f kN,  M╬\\xp,s╬r = %.2f kNm\n"), p, v[kTsvVs],
                     0.01 * v[kTsvMxpS]);
    std::fprintf(out, cp850("%sTeilschnittgrößen Hauptbiegung (Schwerpunkt):  N = %.2f kN,  M╬\\y,s╬r = %.2f kNm\n"), p,
                 v[kTsvN], 0.01 * v[kTsvMy]);
    std::fprintf(out, "%sAusnutzung aus Schub:", p);
    Items shear;
    if (top) std::fprintf(out, cp850("%s  U╬\\%s,o╬r = %.3f"), shear.Next(), kTau, v[kTsvUtauO]);
    if (bottom) std::fprintf(out, cp850("%s  U╬\\%s,u╬r = %.3f"), shear.Next(), kTau, v[kTsvUtauU]);
    if (web) std::fprintf(out, cp850("%s  U╬\\%s,s╬r = %.3f"), shear.Next(), kTau, v[kTsvUtauS]);
    std::fprintf(out, cp850("  %s  U╬\\%s╬r = %.3f\n"), kArrow, kTau, v[kTsvUtau]);
    if (!(f & kTsvShear)) return;
    std::fprintf(out, "%sReduktionsfaktoren der Streckgrenzen: ", p);
    Items rho;
    if (top) std::fprintf(out, cp850("%s  %s╬\\y,%s,o╬r = %.3f"), rho.Next(), kRho, kTau, v[kTsvRhoO]);
    if (bottom) std::fprintf(out, cp850("%s  %s╬\\y,%s,u╬r = %.3f"), rho.Next(), kRho, kTau, v[kTsvRhoU]);
    if (web) std::fprintf(out, cp850("%s  %s╬\\y,%s,s╬r = %.3f"), rho.Next(), kRho, kTau, v[kTsvRhoS]);
    std::fprintf(out, "\n");
    std::fprintf(out, cp850("%sAusnutzung aus Gurtbiegung M╬\\Sa╬r: "), p);
    Items bend;
    if (top) std::fprintf(out, cp850("%s  U╬\\MS,o╬r = %.3f"), bend.Next(), v[kTsvUmsO]);
    if (bottom) std::fprintf(out, cp850("%s  U╬\\MS,u╬r = %.3f"), bend.Next(), v[kTsvUmsU]);
    std::fprintf(out, cp850("  %s  U╬\\MS╬r = %.3f\n"), kArrow, v[kTsvUms]);
    if (!(f & kTsvNormal)) return;
    if (top)
        std::fprintf(out, cp850("%sGrenznormalkräfte Gurt oben:  %.2f kN %s N╬\\o╬r %s %.2f kN\n"), p, v[kTsvNminO],
                     kLe, kLe, v[kTsvNmaxO]);
    if (bottom)
        std::fprintf(out, cp850("%sGrenznormalkräfte Gurt unten:  %.2f kN %s N╬\\u╬r %s %.2f kN\n"), p, v[kTsvNminU],
                     kLe, kLe, v[kTsvNmaxU]);
    if (web)
        std::fprintf(out, cp850("%sGrenznormalkräfte Steg:  %.2f kN %s N╬\\s╬r %s %.2f kN\n"), p, v[kTsvNminS], kLe,
                     kLe, v[kTsvNmaxS]);
    std::fprintf(out, cp850("%sAusnutzung Normalkraft:  %.2f kN %s N %s %.2f kN  %s  U╬\\N╬r = %.3f\n"), p, v[kTsvNmin],
                 kLe, kLe, v[kTsvNmax], kArrow, v[kTsvUN]);
    if (f & kTsvMoment)
        std::fprintf(out,
                     cp850("%sAusnutzung y-Moment (Schwerpunkt):  %.2f kNm %s M╬\\y,s╬r %s %.2f kNm  %s  "
                           "U╬\\My╬r = %.3f\n"),
                     p, 0.01 * v[kTsvMminCentroid], kLe, kLe, 0.01 * v[kTsvMmaxCentroid], kArrow, v[kTsvUMy]);
}

// The shear line of tubes, bars and flat bars.
void Print_Shear(FILE* out, const char* p, const double* v) {
    std::fprintf(out, cp850("%sAusnutzung aus Schub:  V = %.2f kN,  M╬\\xp╬r = %.2f kNm  %s  U╬\\%s╬r = %.3f\n"), p,
                 v[kTsvVs], 0.01 * v[kTsvMxpS], kArrow, kTau, v[kTsvUtau]);
}

}  // namespace

int Print_TSV_Result(FILE* stream, int, const char* prefix, const TsvResult* result) {
    if (stream == nullptr || result == nullptr) return 0;
    const char* p = prefix ? prefix : "";
    const std::uint32_t f = result->flags;
    const double* v = result->v;
    if (!(f & kTsvForces)) return 1;
    if (f & kTsvRound) {
        Print_Shear(stream, p, v);
        if (f & kTsvShear) {
            std::fprintf(stream, cp850("%sReduktionsfaktor der Streckgrenze:  %s╬\\y,%s╬r = %.3f\n"), p, kRho, kTau,
                         v[kTsvRhoS]);
            if (f & kTsvNormal) {
                std::fprintf(stream,
                             cp850("%sAusnutzung Normalkraft:  %.2f kN %s N %s %.2f kN,  N = %.2f kN  %s  "
                                   "U╬\\N╬r = %.3f\n"),
                             p, v[kTsvNmin], kLe, kLe, v[kTsvNmax], v[kTsvN], kArrow, v[kTsvUN]);
                if (f & kTsvMoment) {
                    std::fprintf(stream,
                                 cp850("%sAusnutzung Moment:  %.2f kNm %s M %s %.2f kNm,  M = %.2f kNm  %s  "
                                       "U╬\\My╬r = %.3f\n"),
                                 p, 0.01 * v[kTsvMmin], kLe, kLe, 0.01 * v[kTsvMmax], 0.01 * v[kTsvMyOffset], kArrow,
                                 v[kTsvUMy]);
                    if (f & kTsvMomentU) {
                        if (!(f & kTsvComplete)) return 1;
                        std::fprintf(stream, cp850("%sAusnutzung aus Teilschnittgrößenverfahren:  U╬\\%s╬r = %.3f\n"),
                                     p, kSigma, v[kTsvU]);
                    }
                }
            }
        }
    } else if (f & kTsvFlat) {
        Print_Shear(stream, p, v);
        std::fprintf(stream,
                     cp850("%sAusnutzung aus y-Biegung:  N = %.2f kN,  M╬\\y╬r = %.2f kNm  %s  U╬\\My╬r = %.3f\n"), p,
                     v[kTsvN], 0.01 * v[kTsvMyOffset], kArrow, v[kTsvUMy]);
        std::fprintf(
            stream,
            cp850("%sAusnutzung aus y/z-Biegung:  M╬\\z╬r = %.2f kNm,  U╬\\My╬r = %.3f  %s  U╬\\Myz╬r = %.3f\n"), p,
            0.01 * v[kTsvMSaU], v[kTsvUMy], kArrow, v[kTsvUms]);
        std::fprintf(stream, cp850("%sAusnutzung aus Schub und Biegung:  U╬\\%s╬r = %.3f\n"), p, kSigma, v[kTsvU]);
    } else {
        Print_Plates(stream, p, result);
    }
    if ((f & kTsvComplete) && !(f & kTsvFlat))
        std::fprintf(stream, cp850("%sAusnutzung aus Laststeigerung der Teilschnittgrößen:  U╬\\%s,pl╬r = %.3f\n"), p,
                     kSigma, v[kTsvU]);
    return 1;
}

int Check_TSV_Lines(const double*, const double*, const TsvLinesOptions*, TsvLinesResult* result, void**) {
    if (result) {
        *result = TsvLinesResult{};
        result->v[1] = -1.0;
    }
    return 0;
}

int Print_TSV_Lines_Result(FILE* stream, int, const char*, const double*, const TsvLinesResult* result, void*) {
    return stream && result ? 1 : 0;
}
