// Printout of the partial internal forces method and the line-wise method
// (contracts in tsv_report.h). Moments are printed in kNm (0.01 × kNcm).

#include "membercheck/tsv_report.h"

#include <cstddef>
#include <cstring>

#include "base/cp850.h"
#include "base/markup_bytes.h"
#include "base/memory.h"
#include "base/stream_print.h"
#include "membercheck/plastic_section_code.h"
#include "section/profil_file.h"
#include "section/thin_walled_builder.h"
#include "thinwall/dwqb_model.h"
#include "thinwall/model_callbacks.h"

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
        Stream_Printf(out,
                      cp850("%sTeilschnittgrößen Gurt oben:  V╬\\o╬r = %.2f kN,  M╬\\xp,o╬r = %.2f kNm,  "
                           "M╬\\Sa,o╬r = %.2f kNm\n"),
                      p, v[kTsvVo], 0.01 * v[kTsvMxpO], 0.01 * v[kTsvMSaO]);
    if (bottom)
        Stream_Printf(out,
                      cp850("%sTeilschnittgrößen Gurt unten:  V╬\\u╬r = %.2f kN,  M╬\\xp,u╬r = %.2f kNm,  "
                           "M╬\\Sa,u╬r = %.2f kNm\n"),
                      p, v[kTsvVu], 0.01 * v[kTsvMxpU], 0.01 * v[kTsvMSaU]);
    if (web)
        Stream_Printf(out, cp850("%sTeilschnittgrößen Steg:  V╬\\s╬r = %.2f kN,  M╬\\xp,s╬r = %.2f kNm\n"), p, v[kTsvVs],
                      0.01 * v[kTsvMxpS]);
    Stream_Printf(out, cp850("%sTeilschnittgrößen Hauptbiegung (Schwerpunkt):  N = %.2f kN,  M╬\\y,s╬r = %.2f kNm\n"), p,
                  v[kTsvN], 0.01 * v[kTsvMy]);
    Stream_Printf(out, "%sAusnutzung aus Schub:", p);
    Items shear;
    if (top) Stream_Printf(out, cp850("%s  U╬\\%s,o╬r = %.3f"), shear.Next(), kTau, v[kTsvUtauO]);
    if (bottom) Stream_Printf(out, cp850("%s  U╬\\%s,u╬r = %.3f"), shear.Next(), kTau, v[kTsvUtauU]);
    if (web) Stream_Printf(out, cp850("%s  U╬\\%s,s╬r = %.3f"), shear.Next(), kTau, v[kTsvUtauS]);
    Stream_Printf(out, cp850("  %s  U╬\\%s╬r = %.3f\n"), kArrow, kTau, v[kTsvUtau]);
    if (!(f & kTsvShear)) return;
    Stream_Printf(out, "%sReduktionsfaktoren der Streckgrenzen: ", p);
    Items rho;
    if (top) Stream_Printf(out, cp850("%s  %s╬\\y,%s,o╬r = %.3f"), rho.Next(), kRho, kTau, v[kTsvRhoO]);
    if (bottom) Stream_Printf(out, cp850("%s  %s╬\\y,%s,u╬r = %.3f"), rho.Next(), kRho, kTau, v[kTsvRhoU]);
    if (web) Stream_Printf(out, cp850("%s  %s╬\\y,%s,s╬r = %.3f"), rho.Next(), kRho, kTau, v[kTsvRhoS]);
    Stream_Printf(out, "\n");
    Stream_Printf(out, cp850("%sAusnutzung aus Gurtbiegung M╬\\Sa╬r: "), p);
    Items bend;
    if (top) Stream_Printf(out, cp850("%s  U╬\\MS,o╬r = %.3f"), bend.Next(), v[kTsvUmsO]);
    if (bottom) Stream_Printf(out, cp850("%s  U╬\\MS,u╬r = %.3f"), bend.Next(), v[kTsvUmsU]);
    Stream_Printf(out, cp850("  %s  U╬\\MS╬r = %.3f\n"), kArrow, v[kTsvUms]);
    if (!(f & kTsvNormal)) return;
    if (top)
        Stream_Printf(out, cp850("%sGrenznormalkräfte Gurt oben:  %.2f kN %s N╬\\o╬r %s %.2f kN\n"), p, v[kTsvNminO],
                      kLe, kLe, v[kTsvNmaxO]);
    if (bottom)
        Stream_Printf(out, cp850("%sGrenznormalkräfte Gurt unten:  %.2f kN %s N╬\\u╬r %s %.2f kN\n"), p, v[kTsvNminU],
                      kLe, kLe, v[kTsvNmaxU]);
    if (web)
        Stream_Printf(out, cp850("%sGrenznormalkräfte Steg:  %.2f kN %s N╬\\s╬r %s %.2f kN\n"), p, v[kTsvNminS], kLe,
                      kLe, v[kTsvNmaxS]);
    Stream_Printf(out, cp850("%sAusnutzung Normalkraft:  %.2f kN %s N %s %.2f kN  %s  U╬\\N╬r = %.3f\n"), p, v[kTsvNmin],
                  kLe, kLe, v[kTsvNmax], kArrow, v[kTsvUN]);
    if (f & kTsvMoment)
        Stream_Printf(out,
                      cp850("%sAusnutzung y-Moment (Schwerpunkt):  %.2f kNm %s M╬\\y,s╬r %s %.2f kNm  %s  "
                           "U╬\\My╬r = %.3f\n"),
                      p, 0.01 * v[kTsvMminCentroid], kLe, kLe, 0.01 * v[kTsvMmaxCentroid], kArrow, v[kTsvUMy]);
}

// The shear line of tubes, bars and flat bars.
void Print_Shear(FILE* out, const char* p, const double* v) {
    Stream_Printf(out, cp850("%sAusnutzung aus Schub:  V = %.2f kN,  M╬\\xp╬r = %.2f kNm  %s  U╬\\%s╬r = %.3f\n"), p,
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
            Stream_Printf(stream, cp850("%sReduktionsfaktor der Streckgrenze:  %s╬\\y,%s╬r = %.3f\n"), p, kRho, kTau,
                          v[kTsvRhoS]);
            if (f & kTsvNormal) {
                Stream_Printf(stream,
                              cp850("%sAusnutzung Normalkraft:  %.2f kN %s N %s %.2f kN,  N = %.2f kN  %s  "
                                   "U╬\\N╬r = %.3f\n"),
                              p, v[kTsvNmin], kLe, kLe, v[kTsvNmax], v[kTsvN], kArrow, v[kTsvUN]);
                if (f & kTsvMoment) {
                    Stream_Printf(stream,
                                  cp850("%sAusnutzung Moment:  %.2f kNm %s M %s %.2f kNm,  M = %.2f kNm  %s  "
                                       "U╬\\My╬r = %.3f\n"),
                                  p, 0.01 * v[kTsvMmin], kLe, kLe, 0.01 * v[kTsvMmax], 0.01 * v[kTsvMyOffset], kArrow,
                                  v[kTsvUMy]);
                    if (f & kTsvMomentU) {
                        if (!(f & kTsvComplete)) return 1;
                        Stream_Printf(stream, cp850("%sAusnutzung aus Teilschnittgrößenverfahren:  U╬\\%s╬r = %.3f\n"),
                                      p, kSigma, v[kTsvU]);
                    }
                }
            }
        }
    } else if (f & kTsvFlat) {
        Print_Shear(stream, p, v);
        Stream_Printf(stream,
                      cp850("%sAusnutzung aus y-Biegung:  N = %.2f kN,  M╬\\y╬r = %.2f kNm  %s  U╬\\My╬r = %.3f\n"), p,
                      v[kTsvN], 0.01 * v[kTsvMyOffset], kArrow, v[kTsvUMy]);
        Stream_Printf(
            stream,
            cp850("%sAusnutzung aus y/z-Biegung:  M╬\\z╬r = %.2f kNm,  U╬\\My╬r = %.3f  %s  U╬\\Myz╬r = %.3f\n"), p,
            0.01 * v[kTsvMSaU], v[kTsvUMy], kArrow, v[kTsvUms]);
        Stream_Printf(stream, cp850("%sAusnutzung aus Schub und Biegung:  U╬\\%s╬r = %.3f\n"), p, kSigma, v[kTsvU]);
    } else {
        Print_Plates(stream, p, result);
    }
    if ((f & kTsvComplete) && !(f & kTsvFlat))
        Stream_Printf(stream, cp850("%sAusnutzung aus Laststeigerung der Teilschnittgrößen:  U╬\\%s,pl╬r = %.3f\n"), p,
                      kSigma, v[kTsvU]);
    return 1;
}

namespace {

constexpr const char* kSource = "tumoextr/tsv_ex";
constexpr const char* kTag = "null";
constexpr const char* kAngle = "\xBA";
constexpr const char* kDelta = "\xA3";
constexpr double kDegrees = 57.29577951308232;
constexpr double kWarpingFactor = 4.1666666666666667e-7;  // 1 / 2 400 000

TsvLinesOptions Default_Lines_Options() {
    const DwqbSectionBlock& b = Dwqb_Current_Model()->values;
    return TsvLinesOptions{0, b.alpha, b.y_s, b.z_s, b.y_M, b.z_M, 100.0};
}

// The label of a line: its id and the sub-line letter, or its id alone.
void Print_Line_Label(FILE* out, const char* p, const TsvLineEntry& e) {
    if (e.sub >= 0)
        Stream_Printf(out, "%s%3d%c:  ", p, e.line_id, 'a' + e.sub % 26);
    else
        Stream_Printf(out, "%s%3d:   ", p, e.line_id);
}

}  // namespace

TsvLineList* Grow_TSV_Line_List(TsvLineList* list, int n) {
    TsvLineList* head = list;
    if (head == nullptr) {
        head = static_cast<TsvLineList*>(Track_Calloc(kSource, __LINE__, kTag, 1, sizeof(TsvLineList)));
        if (head == nullptr) return nullptr;
    }
    if (n > head->capacity) {
        auto* grown = static_cast<TsvLineEntry*>(
            Track_Realloc(kSource, __LINE__, kTag, head->entries, static_cast<std::size_t>(n) * sizeof(TsvLineEntry)));
        if (grown == nullptr) {
            if (list == nullptr) Track_Free(kSource, __LINE__, kTag, head);
            return nullptr;
        }
        // The printouts read every field: new entries start cleared.
        for (int i = head->capacity; i < n; ++i) grown[i] = TsvLineEntry{};
        head->entries = grown;
        head->capacity = n;
    }
    return head;
}

void Free_TSV_Line_List(TsvLineList* list) {
    if (list == nullptr) return;
    Track_Free(kSource, __LINE__, kTag, list->entries);
    Track_Free(kSource, __LINE__, kTag, list);
}

TsvLineEntry* Find_TSV_Line(TsvLineList* list, int id) {
    if (list == nullptr) return nullptr;
    for (int i = 0; i < list->count; ++i)
        if (list->entries[i].line_id == id) return &list->entries[i];
    return nullptr;
}

int Calc_TSV_Lines(const double* forces, const double* strength, const TsvLinesOptions* options,
                   TsvLinesResult* result, TsvLineList** lines) {
    if (forces == nullptr || strength == nullptr || result == nullptr) return 0;
    SectionModel* model = Get_DWQB_Model_At_Position(&strength[1]);
    if (model == nullptr) return 0;
    double f[8];
    std::memcpy(f, forces, sizeof f);
    result->flags |= kTsvLinesForces;
    TsvLinesOptions o = options ? *options : Default_Lines_Options();
    if (!(o.bits & 0x5)) {
        const DwqbSectionBlock& b = Dwqb_Current_Model()->values;
        if (kWarpingFactor * b.I_T * o.L * o.L >= b.I_omega) o.bits |= 0x1;
    }
    const std::intptr_t words[6] = {reinterpret_cast<std::intptr_t>(model), reinterpret_cast<std::intptr_t>(&o),
                                    reinterpret_cast<std::intptr_t>(f),     reinterpret_cast<std::intptr_t>(strength),
                                    reinterpret_cast<std::intptr_t>(result), reinterpret_cast<std::intptr_t>(lines)};
    return Call_DWQB_Model_Callback(words);
}

int Check_TSV_Lines(const double* forces, const double* strength, const TsvLinesOptions* options,
                    TsvLinesResult* result, TsvLineList** lines) {
    if (result) {
        *result = TsvLinesResult{};
        result->v[1] = -1.0;
    }
    if (forces == nullptr || strength == nullptr) return 0;
    return Calc_TSV_Lines(forces, strength, options, result, lines);
}

int Check_TSV_Lines_Default(const double* forces, const double* strength, const int*, const float* floats,
                            const void*, TsvLinesResult* result, TsvLineList** lines) {
    TsvLinesOptions o = Default_Lines_Options();
    o.bits = Plastic_Section_Code(nullptr, floats);
    if (result == nullptr) return 0;
    *result = TsvLinesResult{};
    result->v[1] = -1.0;
    if (forces == nullptr || strength == nullptr) return 0;
    return Calc_TSV_Lines(forces, strength, &o, result, lines);
}

int Is_TSV_Lines_Applicable(const int* ints, const float* floats, const char* name) {
    return Plastic_Lines_Applicable(ints, floats, name);
}

int Mark_TSV_Lines_Section(const std::uint32_t* word, const int* ints, float* floats, const char* name) {
    if (!Get_DWQB_Outline_Switch() || ints == nullptr || floats == nullptr || name == nullptr) return 2;
    if (ints[5] != kDescriptionImported && Flat_Or_Round_Bar_Section(ints, name)) return 2;
    float* block = Plastic_Plate_Block(nullptr, floats);
    block[0] = block[1] = 1.0f;
    const std::uint32_t w = word ? *word : 0u;
    Set_Plastic_Section_Code(nullptr, floats, (w & 0xFFFFF) | kPlasticCodeValid);
    return 5;
}

int Print_TSV_Section_Lines(FILE* stream, int, const char* prefix) {
    if (stream == nullptr) return 0;
    const char* p = prefix ? prefix : "";
    const double forces[8] = {100.0, 0, 0, 0, 0, 0, 0, 0};
    const double strength[2] = {23.5, 23.5};
    TsvLinesResult result{};
    result.v[1] = -1.0;
    TsvLineList* list = nullptr;
    const int ok = Calc_TSV_Lines(forces, strength, nullptr, &result, &list);
    if (!ok || list == nullptr) {
        Free_TSV_Line_List(list);
        return 0;
    }
    Stream_Printf(stream, " %sLinien des Querschnitts:\n", p);
    for (int i = 0; i < list->count; ++i) {
        const TsvLineEntry& e = list->entries[i];
        if (e.sub >= 0)
            Stream_Printf(stream, " %s%3d%c:  ", p, e.line_id, 'a' + e.sub % 26);
        else
            Stream_Printf(stream, " %s%3d:   ", p, e.line_id);
        Stream_Printf(stream,
                      cp850("y╬\\s╬r = %.2f cm,  z╬\\s╬r = %.2f cm,  w╬\\s╬r = %.2f cm╬/2╬r,  t = %.2f cm,  "
                           "b = %.2f cm,  %s = %.2f °\n"),
                      e.y_s, e.z_s, e.w_s, e.t, e.b, kAngle, e.angle * kDegrees);
    }
    Free_TSV_Line_List(list);
    return 1;
}

int Print_TSV_Lines_Result(FILE* stream, int, const char* prefix, const double* forces,
                           const TsvLinesResult* result, const TsvLineList* lines) {
    if (stream == nullptr || result == nullptr) return 0;
    const char* p = prefix ? prefix : "";
    const std::uint32_t f = result->flags;
    const double* v = result->v;
    if ((f & kTsvLinesForces) && lines != nullptr) {
        Stream_Printf(stream,
                      cp850("%sSchnittgrößen bzgl. yz-Richtung in kN, m:  My = %.2f,  Mz = %.2f,  Vy = %.2f,  "
                           "Vz = %.2f\n"),
                      p, 0.01 * v[14], 0.01 * v[15], v[11], v[12]);
        Stream_Printf(stream, cp850("%sTeilschnittgrößen der Linien des Querschnitts in kN, m:\n"), p);
        for (int i = 0; i < lines->count; ++i) {
            const TsvLineEntry& e = lines->entries[i];
            Print_Line_Label(stream, p, e);
            if (e.line_kind == 1)
                Stream_Printf(stream, "Schweissnaht:");
            else
                Stream_Printf(stream, "N = %.2f,  My = %.2f,  Mz = %.2f,", e.N, 0.01 * e.M_y, 0.01 * e.M_z);
            Stream_Printf(stream, "  Vy = %.2f,  Vz = %.2f,  T = %.2f\n", e.V_y, e.V_z, 0.01 * e.T);
        }
        Stream_Printf(stream, "%sAusnutzungen der Linien des Querschnitts\n", p);
        for (int i = 0; i < lines->count; ++i) {
            const TsvLineEntry& e = lines->entries[i];
            Print_Line_Label(stream, p, e);
            if (e.line_kind == 1)
                Stream_Printf(stream, cp850("Schweissnaht:  U╬\\%s╬r = U = %.3f\n"), kTau, e.U);
            else
                Stream_Printf(stream, cp850("U╬\\%s╬r = %.3f,  U╬\\%s╬r = %.3f,  U = %.3f\n"), kSigma, e.U_sigma, kTau,
                              e.U_tau, e.U);
        }
    }
    if (f & kTsvLinesComplete) {
        Stream_Printf(stream, cp850("%smax. Lastfaktor (plast.): f╬\\pl╬r = %.3f\n"), p, v[0]);
        if (f & kTsvLinesWarpingLeftOut) {
            const double M_omega = forces ? forces[7] : 0.0;
            Stream_Printf(stream, cp850("%sVerwölbungsungleichgewicht im Grenzzustand:  %sB = %.3f kNm╬/2╬r\n"), p,
                          kDelta, (M_omega * v[0] - v[9]) * 0.0001);
            Stream_Printf(stream, cp850("%sAusnutzung (ohne Verwölbungsgleichgewicht):  U╬\\pl╬r = %.3f\n"), p, v[1]);
        } else {
            Stream_Printf(stream, cp850("%sAusnutzung:  U╬\\pl╬r = %.3f\n"), p, v[1]);
        }
    }
    return 1;
}
