// Fastener spacing: minimum end and edge distances and spacings of a hole
// (EN 1993-1-8, Table 3.3) and the check of one pair of distances.
//
//   e_1, e_2 >= 1.2·d_0 (1.5·d_0 for slotted holes)     p_1 >= 2.2·d_0
//   p_2 >= 2.4·d_0
//   e_max = 4·t + 40 mm (exposed steel), max(8·t, 125 mm) (weathering steel,
//   unprotected; slotted holes have none); p_max = min(14·t, 200 mm), or
//   min(14·t, 175 mm) for weathering steel.

#include "material/fastener_spacing.h"

#include <algorithm>
#include <cmath>

#include "base/cp850.h"
#include "base/length_text.h"
#include "base/relation_signs.h"
#include "base/run_switches.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "material/material_grades.h"
#include "platform/window/messages.h"

namespace {

// Relies on the order of the hole-kind constants: the four slotted kinds come after normal and
// oversized, so a new unslotted kind must be numbered below the first slotted one.
bool Slotted(const FastenerRecord* f) { return f->hole_kind >= kHoleShortSlotAcross; }

double Edge_Factor(const FastenerRecord* f) { return Slotted(f) ? 1.5 : 1.2; }

// Where a distance's line goes and what heads it.
struct SpacingLine {
    // May be null; the check tests it before each heading or line it prints.
    FILE* list;
    // Three cases: null prints the default German word for an edge distance or a spacing, an empty
    // string prints the line prefix alone, and other text replaces the default word.
    const char* label;
};

void Print_Heading(const SpacingLine& s, bool for_e) {
    if (s.label == nullptr) {
        VuzWrt_Printf(s.list, for_e ? cp850("%sRandabstand: ╬t") : cp850("%sLochabstand: ╬t"), Lib_Line_Prefix);
    } else if (s.label[0] == '\0') {
        VuzWrt_Printf(s.list, "%s", Lib_Line_Prefix);
    } else {
        VuzWrt_Printf(s.list, cp850("%s%s ╬t"), Lib_Line_Prefix, s.label);
    }
}

// Ends a line with the mark of what failed; nothing when nothing was printed.
void End_Line(FILE* list, ListNotes* notes, bool printed, bool min_failed, bool max_failed_printed) {
    // Returning early loses no remark: an upper limit is printed only when every check is printed,
    // and then the minimum has already opened the line.
    if (!printed) return;
    // A line gets one mark, and a failed minimum outranks an exceeded maximum. The caller still
    // sees both in the result bits.
    if (min_failed) {
        VuzWrt_Printf(list, "  %s\n", Mark_Error());
    } else if (max_failed_printed) {
        // The greatest spacings hold for members in compression and exposed
        // ones: a remark beside the proof, not a failure.
        VuzWrt_Printf(list, "  %s\n", Mark_Remark(notes));
    } else {
        VuzWrt_Printf(list, "\n");
    }
}

}  // namespace

// A rivet carries its own hole diameter; other kinds add a clearance to d, so d = 20 with
// clearance 2 gives 22. For a slotted hole this is the width, since enlarged_clearance then
// describes the slot length and is left out here. Null gives 0.
double Fastener_Hole_Diameter(const FastenerRecord* f) {
    if (f == nullptr) return 0.0;
    if (f->kind == kFastenerRivet) return f->d0;
    return f->d + (f->hole_kind == kHoleOversized ? f->enlarged_clearance : f->clearance);
}

// Size of the hole in one direction: along nonzero means the load direction, 0 across it. Only a
// slot running in the asked direction is longer than d_0. With d = 20, clearance 2 and
// enlarged_clearance 6, a slot along the load gives 26 along and 22 across.
double Fastener_Hole_Extent(const FastenerRecord* f, int along) {
    if (f == nullptr) return 0.0;
    const double d_0 = Fastener_Hole_Diameter(f);
    if (f->kind == kFastenerRivet) return d_0;
    const bool slot_along = f->hole_kind == kHoleShortSlotAlong || f->hole_kind == kHoleLongSlotAlong;
    const bool slot_across = f->hole_kind == kHoleShortSlotAcross || f->hole_kind == kHoleLongSlotAcross;
    // The maximum keeps a slot from coming out shorter than the round hole: with d = 20, clearance
    // 2 and enlarged_clearance 1, the result is 22, not 21.
    if ((along && slot_along) || (!along && slot_across)) return std::max(d_0, f->d + f->enlarged_clearance);
    return d_0;
}

// Null must be caught here because Edge_Factor reads the record. The spacing functions below need
// no such test, as the hole diameter of null is already 0.
double Fastener_Min_e1(const FastenerRecord* f) { return f ? Edge_Factor(f) * Fastener_Hole_Diameter(f) : 0.0; }
double Fastener_Min_e2(const FastenerRecord* f) { return Fastener_Min_e1(f); }
double Fastener_Min_p1(const FastenerRecord* f) { return 2.2 * Fastener_Hole_Diameter(f); }
double Fastener_Min_p2(const FastenerRecord* f) { return 2.4 * Fastener_Hole_Diameter(f); }
double Fastener_Min_e_Unslotted(const FastenerRecord* f) { return 1.2 * Fastener_Hole_Diameter(f); }

double Fastener_Max_e(const FastenerRecord* f, double t, int weathering) {
    // Infinity stands for "no limit", so a comparison against it cannot fail.
    if (f == nullptr || Slotted(f)) return HUGE_VAL;
    // Worked out in single precision, and the check compares in single precision too. The switch
    // at 15.625 is where 8·t reaches 125, so both branches meet there. For t = 20 the result is
    // 160 for weathering steel and 120 otherwise.
    const float tf = static_cast<float>(t);
    return static_cast<double>(weathering ? (tf <= 15.625f ? 125.0f : 8.0f * tf) : 4.0f * tf + 40.0f);
}

// Checks one edge distance e and one spacing p in the same direction, each on its own. Result bit
// 1 means a minimum was missed, bit 2 a maximum exceeded, so 3 can mix findings from e and p. 0
// also results when neither distance was checked or f is null. Message windows appear for minimums
// only; an exceeded maximum shows in the result and, with print_all, as a remark.
int Check_Fastener_Spacing(const FastenerRecord* f, double t, double e, double p, int along, int weathering,
                           const char* label, FILE* list, ListNotes* notes, int show, int print_all, int check_max,
                           int given, int din18800) {
    if (f == nullptr) return 0;
    if (list) VuzWrt_SetTab(2, 3.0);
    const SpacingLine line{list, label};
    const char* index = along ? "1" : "2";
    const bool labelled = !(label != nullptr && label[0] == '\0');  // an empty label drops the index
    const char* shown_index = labelled ? index : "";
    const double d0 = Fastener_Hole_Diameter(f);
    const bool windows = show && !Batch_Mode;
    int result = 0;

    // A distance near zero counts as not entered and is skipped, unless its bit in given says it
    // was meant. A given e = 0 is then checked and misses the minimum.
    if (std::fabs(e) > 0.01 || (given & kSpacingEdgeGiven)) {
        const double f_e = Edge_Factor(f);
        const double e_min = f_e * d0;
        // The 0.001 mm margin absorbs rounding: with d_0 = 22 the minimum is 26.4, so 26.3995
        // passes and 26.39 fails.
        const bool min_failed = e < e_min - 0.001;
        bool printed = false;
        // A missed minimum is listed even without print_all; a met one is not.
        if (list && (print_all || min_failed)) {
            Print_Heading(line, true);
            VuzWrt_Printf(list, cp850("e╬\\%s╬r = %s mm %s %.1lf%sd╬\\0╬r = %.1lf mm"), shown_index,
                          Length_Text(e).c_str(), Mark_Decided_Sign_GE(!min_failed, e, e_min), f_e, Lib_Mult_Dot, e_min);
            printed = true;
        }
        if (min_failed) {
            result |= 1;
            if (windows) PrintMessage("%se%s < %.1lf*d0 = %.1lf mm", "Schraubenabstand ", index, f_e, e_min);
        }
        bool max_failed_printed = false;
        // This branch comes before the slot test, so slotted holes are limited here as well, and
        // weathering has no effect. With d_0 = 22 and t = 10 the limit is min(66, 60) = 60.
        if (check_max && din18800) {
            // DIN 18800-1: the smaller of 3 d_L and 6 t.
            const double e_max = std::min(3.0 * d0, 6.0 * t);
            const bool max_failed = e > e_max + 0.001;
            if (max_failed) result |= 2;
            if (list && print_all) {
                VuzWrt_Printf(list, cp850("%s╬te╬\\%s╬r = %s mm %s min(3%sd╬\\L╬r, 6%st) = %s mm"), ",  ",
                              shown_index, Length_Text(e).c_str(),
                              Decided_Sign_LE(!max_failed, e, e_max),
                              Lib_Mult_Dot, Lib_Mult_Dot, Length_Text(e_max).c_str());
                max_failed_printed = max_failed;
            }
        } else if (check_max && !Slotted(f)) {
            const float e_max = static_cast<float>(Fastener_Max_e(f, t, weathering));
            const bool max_failed = static_cast<float>(e) > e_max + 0.001f;
            if (max_failed) result |= 2;
            // Printed with every check only, after the minimum on its line.
            if (list && print_all) {
                VuzWrt_Printf(list,
                              weathering ? cp850("%s╬te╬\\%s╬r = %s mm %s max(8%st, 125 mm) = %s mm")
                                         : cp850("%s╬te╬\\%s╬r = %s mm %s 4%st + 40 mm = %s mm"),
                              ",  ", shown_index, Length_Text(e).c_str(),
                              Decided_Sign_LE(!max_failed, static_cast<float>(e), e_max), Lib_Mult_Dot,
                              Length_Text(static_cast<double>(e_max)).c_str());
                max_failed_printed = max_failed;
            }
        }
        End_Line(list, notes, printed, min_failed, max_failed_printed);
    }

    if (std::fabs(p) > 0.01 || (given & kSpacingPitchGiven)) {
        // Slots do not change these factors. With d_0 = 22 the minimum is 48.4 along the load and
        // 52.8 across it.
        const double f_p = along ? 2.2 : 2.4;
        const double p_min = f_p * d0;
        const bool min_failed = p < p_min - 0.001;
        bool printed = false;
        if (list && (print_all || min_failed)) {
            Print_Heading(line, false);
            VuzWrt_Printf(list, cp850("p╬\\%s╬r = %s mm %s %.1lf%sd╬\\0╬r = %.1lf mm"), shown_index,
                          Length_Text(p).c_str(), Mark_Decided_Sign_GE(!min_failed, p, p_min), f_p, Lib_Mult_Dot, p_min);
            printed = true;
        }
        if (min_failed) {
            result |= 1;
            if (windows) PrintMessage("%sp%s < %.1lf*d0 = %.1lf mm", "Schraubenabstand ", index, f_p, p_min);
        }
        bool max_failed_printed = false;
        if (check_max && din18800) {
            // DIN 18800-1 for parts not at risk of local buckling (a
            // connection's plates and legs): the smaller of 10 d_L and 20 t,
            // as the typified connections' own layout checks take it.
            const double p_max = std::min(10.0 * d0, 20.0 * t);
            const bool max_failed = p > p_max + 0.001;
            if (max_failed) result |= 2;
            if (list && print_all) {
                VuzWrt_Printf(list, cp850("%s╬tp╬\\%s╬r = %s mm %s min(10%sd╬\\L╬r, 20%st) = %s mm"), ",  ",
                              shown_index, Length_Text(p).c_str(),
                              Decided_Sign_LE(!max_failed, p, p_max),
                              Lib_Mult_Dot, Lib_Mult_Dot, Length_Text(p_max).c_str());
                max_failed_printed = max_failed;
            }
        } else if (check_max) {
            // Unlike the edge distance, the spacing keeps its upper limit for slotted holes.
            double p_max;
            bool max_failed;
            if (weathering) {
                const float tf = static_cast<float>(t);
                // 12.5 is the thickness at which 14·t reaches 175; this branch compares in single
                // precision, the other one in double.
                const float limit = tf >= 12.5f ? 175.0f : 14.0f * tf;
                p_max = limit;
                max_failed = static_cast<float>(p) > limit + 0.001f;
            } else {
                // The threshold is 200 / 14, so t = 10 gives 140 and t = 20 gives 200.
                p_max = t >= 14.285714285714286 ? 200.0 : 14.0 * t;
                max_failed = p > p_max + 0.001;
            }
            if (max_failed) result |= 2;
            if (list && print_all) {
                VuzWrt_Printf(list,
                              weathering ? cp850("%s╬tp╬\\%s╬r = %s mm %s min(14%st, 175 mm) = %.1lf mm")
                                         : cp850("%s╬tp╬\\%s╬r = %s mm %s min(14%st, 200 mm) = %.1lf mm"),
                              ",  ", shown_index, Length_Text(p).c_str(),
                              Decided_Sign_LE(!max_failed, p, p_max),
                              Lib_Mult_Dot, p_max);
                max_failed_printed = max_failed;
            }
        }
        End_Line(list, notes, printed, min_failed, max_failed_printed);
    }
    return result;
}
