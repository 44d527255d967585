// FastenerRecord: init, the check with the rules of the fastener kinds and of
// the German national annex, copy, compare, the text block and the printout.
//
// Text block, version 9:
//   " %d\n"  the version
//   one line of 37 values: kind, class_index, slip_resistant, hole_kind,
//     head_countersink, preloaded, fit_bolt, size_index, user_strengths,
//     nonstandard_size, f_yb, f_ub, d, clearance, d0, A, A_s, s, e, t_p, d_p,
//     t_k, t_m, resin_strength, enlarged_clearance, pin_diameter,
//     pin_replaceable, material_choice (28 values up to here in version 0),
//     countersunk, nut_countersink, countersink_diameter (version 2),
//     elongation (3), preload_given (4), washer_sides (5), threaded_hole,
//     embedment_depth (6), two_mm_clearance (7)
//   the material block
//   " 0 0.0 0.0 0\n"  reserved (three read from version 8, the fourth from 9)

#include "material/fastener_record.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>

#include "annex/active_nad.h"
#include "base/checked_scan.h"
#include "base/cp850.h"
#include "base/file_version.h"
#include "base/relation_signs.h"
#include "base/run_switches.h"
#include "base/stream_print.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "material/fastener_tables.h"
#include "material/fastener_tension.h"
#include "material/material_grades.h"
#include "platform/window/messages.h"

namespace {

// Checks a fastener record in place and completes it, then copies, compares, stores or prints it.
// A check clears options that exclude each other, fills dimensions and strengths from the tables,
// and gathers refusals in one CheckReport whose error flag is the return value. The printing half
// changes nothing in the record and computes little itself: it relies on fields such as
// high_strength and derived_size that the check has set. The text block does not hold those
// fields, so a record that was read needs a check before it is printed. Reader and writer must
// keep the same field order.
constexpr int kFastenerBlockVersion = 9;

// A parameter set with variant 0 counts as not active, just as a null pointer does. The callers
// use the answer both ways: active means extra refusals, not active means a remark that a rivet or
// pin material comes from the German annex.
bool NA_DE_Active() {
    const NadDi3Params* di3 = Active_NAD_DI3();
    return di3 != nullptr && di3->variant != 0;
}

// The upper bound 9 is the last row of the stainless classes. Check_Stainless_Size and
// Derive_Indices rely on exactly three classes from kFirstStainlessClass on, so a further class
// must be added there too.
bool Is_Stainless_Class(int class_index) { return class_index >= kFirstStainlessClass && class_index <= 9; }

// The errors and notes of one check.
struct CheckReport {
    // May be null: Refuse and Note then write no line, while refusals still set the error flag.
    FILE* list;
    // Governs message windows only; batch mode suppresses them even when it is set.
    int show;
    // Is only ever raised during a check, never reset, so a refusal in an early step survives the
    // later ones and the check can run on to report further faults in the same pass.
    int error = 0;
    // The German national annex's rules of EN 1993-1-8 are asked (not on
    // the DIN 18800 road, whose own check refuses what DIN has no values of).
    bool national_annex = true;
};

// An error: the flag, a message window with the text (show set, not in
// batch) and the list line with the red mark.
void Refuse(CheckReport* r, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The text is formatted once into a buffer of 300 bytes, longer texts being cut, and then handed
// on through "%s", so that a percent sign in the finished text is not read as a format again. The
// flag is raised before the outputs are tried: a silent check with no list and show 0 still
// returns the error.
void Refuse(CheckReport* r, const char* format, ...) {
    char text[300];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    r->error = 1;
    if (r->show && !Batch_Mode) PrintMessage("%s", text);
    if (r->list) VuzWrt_Printf(r->list, "%s%s %s\n", Lib_Line_Prefix, text, Mark_Error());
}

// Unlike Refuse it leaves the error flag alone and opens no window, so without a list a note
// leaves no trace.
void Note(CheckReport* r, const char* text) {
    if (r->list) VuzWrt_Printf(r->list, "%s%s %s\n", Lib_Line_Prefix, text, Mark_Note());
}

// ---- rivets and pins --------------------------------------------------------

void Check_Rivet(FastenerRecord* f, CheckReport* r) {
    // Options that belong to bolts are cleared first, so values left over from an earlier kind
    // cannot reach the printout or a comparison of two records.
    f->threaded_hole = f->preloaded = f->hole_kind = f->fit_bolt = f->countersunk = 0;
    MaterialRecord* m = &f->material;
    bool national_line = false;
    if (f->material_choice == kFastenerSteelGrade) {
        // The material check gets the hole diameter as its size, and a non-zero result is carried
        // over into this report's flag.
        if (Check_Material(m, f->d0, r->list, r->show, "")) r->error = 1;
        // Set after Check_Material, so 400 N/mm² is what stays in the record for a table grade of
        // this group; strengths entered by the user are not touched.
        if (!m->user_values && Is_S235_Grade(m->ref_index)) m->fu = 400.0;
        if (NA_DE_Active() && !m->user_values && !Is_S235_Grade(m->index)) {
            Refuse(r, cp850("NA-DE: Stahlgüte %s nicht zugelassen"), Steel_Grade_Label(0, m->index));
        }
    } else if (const FastenerMaterial* rivet = Rivet_Material(f->material_choice)) {
        // The remark needs a list as well as an inactive annex. national_line remembers that it
        // was written, because the extra space at the end of the check belongs to this line alone.
        if (!NA_DE_Active() && r->list) {
            VuzWrt_Printf(r->list, cp850("%sNietwerkstoff entsprechend ╬_deutschem╬r nationalen Anhang (NA-DE)\n"),
                          Lib_Line_Prefix);
            national_line = true;
        }
        // The table strengths go into the material record, where Print_Rivet reads them, so a
        // rivet of a steel grade and one of a rivet material keep their strengths in the same
        // place.
        m->fy = rivet->fy;
        m->fu = rivet->fu;
    }
    // Zero and negative diameters are caught alike; the limit is a thousandth of a millimetre
    // instead of an exact comparison with 0.
    if (f->d0 < 0.001) Refuse(r, "Nietlochdurchmesser = %.1lf mm", f->d0);
    if (national_line) VuzWrt_AddSpaceBefore(0.3);
}

// ---- bolts, injection bolts and anchor bolts --------------------------------

void Presets_By_Kind(FastenerRecord* f) {
    // Resolves contradictory options before Dimensions_From_Tables reads fit_bolt, preloaded and
    // hole_kind; run later, the table values would belong to options that are then withdrawn.
    // Anchors always count as sitting in a threaded hole, which is what makes Print_Features write
    // their embedment depth.
    switch (f->kind) {
        case kFastenerAnchor:
            f->preloaded = f->fit_bolt = f->countersunk = f->hole_kind = 0;
            f->threaded_hole = 1;
            break;
        case kFastenerInjection:
            f->preloaded = 1;
            f->threaded_hole = f->fit_bolt = f->countersunk = 0;
            // An injection bolt has no slotted holes here: each of the four slot kinds becomes an
            // oversized hole, while a normal or oversized hole stays as it is.
            if (f->hole_kind >= kHoleShortSlotAcross && f->hole_kind <= kHoleLongSlotAlong) {
                f->hole_kind = kHoleOversized;
            }
            break;
        default:
            f->two_mm_clearance = 0;
            // The order of these tests sets the precedence. A size of its own cannot be a fit
            // bolt; a fit bolt then wins over a threaded hole and forces a normal hole; a
            // countersunk or threaded bolt also gets a normal hole. Only a bolt with none of these
            // keeps its hole kind, and without slip resistance a long slot is shortened to the
            // short slot of the same direction.
            if (f->nonstandard_size) f->fit_bolt = 0;
            if (f->fit_bolt) {
                f->threaded_hole = 0;
                f->hole_kind = kHoleNormal;
            } else if (f->countersunk || f->threaded_hole) {
                f->hole_kind = kHoleNormal;
            } else if (!f->slip_resistant) {
                if (f->hole_kind == kHoleLongSlotAcross) f->hole_kind = kHoleShortSlotAcross;
                if (f->hole_kind == kHoleLongSlotAlong) f->hole_kind = kHoleShortSlotAlong;
            }
            break;
    }
}

// The size index of a standard size must name a row of the size table: a
// refused index keeps the record's values (the error flag tells the caller
// not to use them).
bool Standard_Size_Known(FastenerRecord* f, CheckReport* r) {
    if (f->size_index >= 0 && f->size_index < kBoltSizes) return true;
    Refuse(r, cp850("Schraubengröße Nr. %d nicht zugelassen"), f->size_index);
    return false;
}

void Dimensions_From_Tables(FastenerRecord* f) {
    // Each table function also receives the field's present value beside the row index. The row
    // must be known to exist, which Check_Dimensions makes sure of through Standard_Size_Known.
    const int i = f->size_index;
    // The large widths, washers and heads are asked for with preloaded bolts from M12 upwards
    // only; a smaller preloaded bolt gets the normal ones.
    const int large = f->preloaded && i >= kBoltSizeM12;
    f->d = Bolt_Shank_Diameter(i, f->d, f->fit_bolt);
    f->clearance = Bolt_Hole_Clearance(i, f->clearance, f->fit_bolt, f->two_mm_clearance,
                                       f->hole_kind == kHoleOversized);
    // The factor is π/4 and d has just been set, so the area follows the table's shank: d = 20 mm
    // gives 314.159 mm². Moving this line above the one for d would take the area of the previous
    // size.
    f->A = f->d * f->d * 0.7853981633974483;
    f->A_s = Bolt_Stress_Area(i, f->A_s);
    f->s = Bolt_Width_Across_Flats(i, f->s, large);
    f->e = Bolt_Width_Across_Corners(i, f->e, large);
    f->t_p = Washer_Thickness(i, f->t_p, large);
    f->d_p = Washer_Diameter(i, f->d_p, large);
    f->t_k = Bolt_Head_Height(i, f->t_k, large);
    f->t_m = Nut_Height(i, f->t_m, large);
}

// A size of its own is designed with the areas entered beside its diameter
// (bolt shear with A or A_s, tension and punching with A_s): they must belong
// to that diameter. The shank's gross area is its circle π·d²/4 (within the
// 1 % that entered cm² may round to); a thread cuts into the shank, so the
// stress area can never exceed it (the thread's own pitch is not known here,
// so the stress area is not derived).
void Check_Own_Size_Areas(const FastenerRecord* f, CheckReport* r) {
    // The comparisons here are written as negations so that a value that is not a number is
    // refused as well; a plain d <= 0.001 would let it pass. Without a usable diameter there is no
    // circle to compare with, so the area tests are left out.
    if (!(f->d > 0.001)) {
        Refuse(r, cp850("Schaftdurchmesser d = %.1lf mm nicht zulässig"), f->d);
        return;
    }
    const double circle = f->d * f->d * 0.7853981633974483;
    // For d = 20 mm the circle is 314.159 mm², so A may lie between about 311.0 and 317.3 mm². An
    // entry of 3.14 cm², which is 314 mm², passes. The factor 0.01 in the message turns mm² into
    // cm².
    if (!(std::fabs(f->A - circle) <= 0.01 * circle)) {
        Refuse(r, cp850("Bruttofläche (Schaft) A = %.3lf cm² passt nicht zum Schaftdurchmesser d = %.1lf mm "
                        "(Kreisfläche %.3lf cm²)"),
               f->A * 0.01, f->d, circle * 0.01);
    }
    if (!(f->A_s > 0.001)) {
        Refuse(r, cp850("Spannungsfläche As = %.3lf cm² nicht zulässig"), f->A_s * 0.01);
    } else if (f->A_s > 1.01 * circle) {
        Refuse(r, cp850("Spannungsfläche As = %.3lf cm² größer als die Schaftfläche %.3lf cm² (d = %.1lf mm) nicht "
                        "zulässig"),
               f->A_s * 0.01, circle * 0.01, f->d);
    }
}

// A standard size takes its dimensions from the tables and overwrites what was entered; a size of
// its own keeps its entries and has only its areas checked. An unknown row is refused and not
// looked up, but the steps that need no table still run.
void Check_Dimensions(FastenerRecord* f, CheckReport* r) {
    const bool standard = !f->nonstandard_size;
    if (!standard) Check_Own_Size_Areas(f, r);
    if (standard) {
        const bool known = Standard_Size_Known(f, r);
        // Injection and anchor bolts start at M12. A smaller size is refused, yet its row exists,
        // so the dimensions are still filled in and the record stays consistent with its size
        // index.
        if (known && f->kind != kFastenerBolt && f->size_index < kBoltSizeM12) {
            Refuse(r, cp850("Schraubengröße %s nicht zugelassen"), Bolt_Size_Label(f->size_index));
        }
        if (known) Dimensions_From_Tables(f);
        // One washer is the starting value for a standard size. Anchors and the enlarged or
        // slotted holes below raise it to 2, and so can Check_Preloading later; the order matters
        // because this line would undo them.
        f->washer_sides = 1;
        if (f->kind == kFastenerAnchor) {
            f->washer_sides = 2;
            f->t_k = f->t_m;  // a nut at both ends
        }
        // A countersunk depth replaces the table height of the head or nut, so this has to follow
        // the table lookup. A depth of 0 means that side is not countersunk and keeps its table
        // height.
        if (f->countersunk) {
            if (f->head_countersink > 0.001) f->t_k = f->head_countersink;
            if (f->nut_countersink > 0.001) f->t_m = f->nut_countersink;
        }
    }
    if (f->hole_kind > kHoleNormal) {
        if (standard) f->washer_sides = 2;
        // The enlarged clearance can never be smaller than the normal one: with a clearance of 2
        // mm an entry of 0 becomes 2, while an entry of 6 stays.
        f->enlarged_clearance = std::max(f->enlarged_clearance, f->clearance);
    }
    // A countersink narrower than the hole, which includes a missing entry of 0, is replaced by
    // the mean of the two head widths: s = 30 and e = 34 give 32 mm. A wide enough entry is kept.
    if (f->countersunk && f->countersink_diameter < f->d + f->clearance) {
        f->countersink_diameter = (f->s + f->e) / 2.0;
    }
}

// Strengths of the user's own are only tested against each other. With f_ub = 400 a yield strength
// of 400.05 is pulled down to 400, whereas 400.2 is refused. Otherwise the class must name a table
// row and suit the kind of bolt. A class that has a row but does not suit is refused and still
// loaded, so the strengths match the class index shown.
void Check_Class_Strengths(FastenerRecord* f, CheckReport* r) {
    if (f->user_strengths) {
        if (f->f_ub < f->f_yb) {
            if (f->f_ub + 0.1 <= f->f_yb) {
                Refuse(r, "Streckgrenze > Zugfestigkeit");
            } else {
                f->f_yb = f->f_ub;  // a difference below 0.1 is smoothed
            }
        }
        return;
    }
    const int c = f->class_index;
    if (c < 0 || c >= kBoltClasses) {
        // Without a row the strengths would be those of an earlier class.
        Refuse(r, "Schraubenklasse Nr. %d nicht zugelassen", c);
        return;
    }
    if (f->kind == kFastenerBolt) {
        // Three classes are refused for plain bolts only, and only when the caller asks for the
        // annex rules and the annex is active.
        if (r->national_annex && NA_DE_Active() && (c == 1 || c == 3 || c == 4)) {
            Refuse(r, "NA-DE: Schraubenklasse %s nicht zugelassen", Bolt_Class_Label(c));
        }
        if (Is_Stainless_Class(c)) f->countersunk = 0;
    } else if (f->kind == kFastenerInjection) {
        if (c != 5 && c != 6) Refuse(r, "Schraubenklasse %s nicht zugelassen", Bolt_Class_Label(c));
    } else if (c > 5) {
        Refuse(r, "Schraubenklasse %s nicht zugelassen", Bolt_Class_Label(c));
    }
    f->f_yb = Bolt_Class_Yield_Strength(c, f->f_yb);
    f->f_ub = Bolt_Class_Tensile_Strength(c, f->f_ub);
    // The elongation of the stainless classes depends on the bolt length, which the record does
    // not hold, so no table value is set; Print_Parameter_Block writes a sentence in place of the
    // number.
    if (!Is_Stainless_Class(c)) f->elongation = Bolt_Class_Elongation(c, f->d, 0.0, f->elongation);
}

// Chooses the source of an anchor's strengths: rebar table, steel grade or bolt class. All three
// end in f_yb, f_ub and elongation, so the later checks need not know which one applied. Other
// kinds always take the class road, whatever material_choice holds.
void Check_Strengths(FastenerRecord* f, CheckReport* r) {
    if (f->kind == kFastenerAnchor && (f->material_choice == 0 || f->material_choice == 1)) {
        const FastenerMaterial* rebar = Anchor_Rebar_Material(f->material_choice);
        f->f_yb = rebar->fy;
        f->f_ub = rebar->fu;
        f->elongation = rebar->elongation;
    } else if (f->kind == kFastenerAnchor && f->material_choice == kFastenerSteelGrade) {
        if (Check_Material(&f->material, f->d0, r->list, r->show, "")) r->error = 1;
        f->f_yb = f->material.fy;
        f->f_ub = f->material.fu;
        f->elongation = Stainless_Grade_Value(f->material.user_values, f->material.index);
    } else {
        Check_Class_Strengths(f, r);
    }
}

// Two limits apply at the top. A yield strength of 700 N/mm² gets only the note that shear is not
// permitted and the check still succeeds; 950 N/mm² gets the note and the refusal. The thousandths
// in the limits let exact values of 235, 640 and 900 pass in spite of rounding.
void Check_Anchor_Strength(FastenerRecord* f, CheckReport* r) {
    const bool low = f->f_yb < 234.999;
    const bool high = f->f_yb > 900.001;
    if (low || high) {
        r->error = 1;
        if (r->show && !Batch_Mode) PrintMessage("Festigkeit der Ankerschrauben nicht zugelassen");
    }
    if (low || f->f_yb > 640.001) Note(r, "Festigkeit der Ankerschrauben bei Scherbeanspruchung nicht zugelassen");
    if (high && r->list) {
        VuzWrt_Printf(r->list, "%sFestigkeit der Ankerschrauben nicht zugelassen %s\n", Lib_Line_Prefix, Mark_Error());
    }
}

void Check_Stainless_Size(FastenerRecord* f, CheckReport* r) {
    // Strengths entered by the user carry no class limit on the size, so they skip this test.
    if (f->kind != kFastenerBolt || f->user_strengths) return;
    const double limits[3] = {39.1, 24.1, 20.1};  // classes 50, 70, 80
    // The class test stands first on purpose: only for a stainless class is the difference a valid
    // index of 0 to 2 into limits. A shank of 24 mm passes in the second class and is refused in
    // the third, whose limit is 20.1 mm.
    if (!Is_Stainless_Class(f->class_index) || f->d <= limits[f->class_index - kFirstStainlessClass]) return;
    char size[32];
    if (f->nonstandard_size) {
        std::snprintf(size, sizeof size, "d = %.1lf mm", f->d);
    } else {
        std::snprintf(size, sizeof size, "%s", Bolt_Size_Label(f->size_index));
    }
    Refuse(r, cp850("Edelstahl FK %s: Schraubengröße %s nicht zugelassen"), Bolt_Class_Label(f->class_index), size);
}

// Decides whether the preload may count as a high-strength one. With table strengths that takes
// class 5, 6 or 9, with the user's own a tensile strength above 700.1 N/mm². Otherwise
// high_strength and slip_resistant are cleared but preloaded stays, and Print_Preloading then
// names the preload against loosening.
void Check_Preloading(FastenerRecord* f, CheckReport* r) {
    const int c = f->class_index;
    const bool can = f->preloaded && ((!f->user_strengths && (c == 5 || c == 6 || c == 9)) ||
                                      (f->user_strengths && f->f_ub > 700.1));
    if (!can) {
        f->high_strength = 0;
        f->slip_resistant = 0;
        return;
    }
    f->high_strength = 1;
    // A countersunk bolt loses its preload with a message, but the error flag is not raised: the
    // record is corrected, not refused.
    if (f->countersunk) {
        if (r->show && !Batch_Mode) PrintMessage(cp850("Senkschraube: Vorspannung der Schraube nicht möglich"));
        if (r->list) {
            VuzWrt_Printf(r->list, cp850("%sSenkschraube: Vorspannung der Schraube nicht möglich\n"), Lib_Line_Prefix);
        }
        f->preloaded = f->high_strength = f->slip_resistant = 0;
        return;
    }
    if (f->threaded_hole) {
        Note(r, cp850("Schraube mit planmäßiger Vorspannung im Bohrloch mit Gewinde: spezieller Nachweis erforderlich"));
    }
    // A preloaded standard bolt gets washers on both sides, except a plain bolt in a threaded
    // hole, which keeps the number set by Check_Dimensions. A size of its own keeps the number
    // entered.
    if (!f->nonstandard_size && !(f->kind == kFastenerBolt && f->threaded_hole)) f->washer_sides = 2;
}

// The candidate nearest to the value, tried in order; a later one wins only
// when strictly nearer.
int Nearest(double value, const double* candidates, const int* indices, int n) {
    // The first candidate is taken as the starting best without a test, so n must be at least 1.
    int best = indices[0];
    double gap = std::fabs(candidates[0] - value);
    for (int i = 1; i < n; ++i) {
        const double g = std::fabs(candidates[i] - value);
        if (g < gap) {
            gap = g;
            best = indices[i];
        }
    }
    return best;
}

// Gives a record with its own strengths or size the nearest table row, so that functions working
// by index still have one. The entered strengths and diameter remain. The index itself is
// overwritten too, but stays within the carbon steel or the stainless group it came from, so a
// repeated check finds the same row.
void Derive_Indices(FastenerRecord* f) {
    if (!f->user_strengths) {
        f->derived_class = f->class_index;
    } else if (f->class_index < kFirstStainlessClass) {
        // Several classes share a tensile strength level and only one row stands for each, hence
        // the gaps in the index list. A strength of 900 is equally far from 800 and 1000; the
        // earlier candidate wins and gives index 5.
        const double f_ub[] = {400, 500, 600, 800, 1000};
        const int index[] = {0, 2, 4, 5, 6};
        f->derived_class = f->class_index = Nearest(f->f_ub, f_ub, index, 5);
    } else {
        const double f_ub[] = {500, 700, 800};
        const int index[] = {7, 8, 9};
        f->derived_class = f->class_index = Nearest(f->f_ub, f_ub, index, 3);
    }
    if (!f->nonstandard_size) {
        f->derived_size = f->size_index;
    } else {
        double d[kBoltSizes];
        int index[kBoltSizes];
        for (int i = 0; i < kBoltSizes; ++i) {
            // The shank is asked for without the fit bolt option, since a size of its own cannot
            // be a fit bolt after Presets_By_Kind.
            d[i] = Bolt_Shank_Diameter(i, 0.0, 0);
            index[i] = i;
        }
        f->derived_size = f->size_index = Nearest(f->d, d, index, kBoltSizes);
    }
}

// The steps build on each other. The presets settle the options the tables are read with; the
// dimensions provide d for the elongation and for the stainless size limit; the strengths must be
// set before the anchor limits are tested; the indices come last, when nothing changes the
// strengths or the diameter any more.
int Check_Bolt(FastenerRecord* f, CheckReport* r) {
    Presets_By_Kind(f);
    Check_Dimensions(f, r);
    Check_Strengths(f, r);
    if (f->kind == kFastenerAnchor) Check_Anchor_Strength(f, r);
    Check_Stainless_Size(f, r);
    Check_Preloading(f, r);
    Derive_Indices(f);
    // Has to follow Derive_Indices, because for a size of its own size_index is only set there.
    // The smallest depth is 30 mm for size row 0 and 40 mm for the others; a greater entry is
    // kept.
    if (f->kind == kFastenerAnchor) f->embedment_depth = std::max(f->embedment_depth, f->size_index == 0 ? 30.0 : 40.0);
    return r->error;
}

}  // namespace

// The material is initialised after the record is zeroed; in the reverse order the memset would
// wipe out its starting values.
void Init_Fastener(FastenerRecord* f) {
    if (f == nullptr) return;
    std::memset(f, 0, sizeof *f);
    Init_Material(&f->material);
}

// Sets only the choices and lets the check fill in the rest. For this M20 bolt it reads the table
// dimensions with the large widths, loads the strengths of the class, sets high_strength and,
// because of the preload, raises washer_sides to 2. The check runs silently and its result is not
// used.
void Init_Fastener_Checked(FastenerRecord* f) {
    if (f == nullptr) return;
    Init_Fastener(f);
    f->kind = kFastenerBolt;
    f->size_index = 6;   // M20
    f->class_index = 6;  // 10.9
    f->preloaded = 1;
    f->hole_kind = kHoleNormal;
    f->resin_strength = 150.0;
    Check_Fastener(f, nullptr, 0);
}

namespace {

// A null record returns 0, the same as a check without errors. Pins leave before the report is
// made because Check_Pin builds its own; any kind that is neither pin nor rivet goes through the
// bolt check.
int Check_Fastener_Under(FastenerRecord* f, FILE* list, int show, bool national_annex) {
    if (f == nullptr) return 0;
    if (f->kind == kFastenerPin) return Check_Pin(f, list, show);
    CheckReport report{list, show};
    report.national_annex = national_annex;
    if (f->kind == kFastenerRivet) {
        Check_Rivet(f, &report);
        return report.error;
    }
    return Check_Bolt(f, &report);
}

}  // namespace

int Check_Fastener(FastenerRecord* f, FILE* list, int show) { return Check_Fastener_Under(f, list, show, true); }

// Differs from Check_Fastener in one point: a plain bolt of class 1, 3 or 4 is not refused on
// account of the German annex. The tables, limits and corrections of the record are the same.
int Check_Fastener_Without_National_Annex(FastenerRecord* f, FILE* list, int show) {
    return Check_Fastener_Under(f, list, show, false);
}

// Can be called directly: a record of another kind is left unchanged and returns 0. The material
// is checked with the pin's own diameter, where the rivet check uses the hole. With the annex
// active, table grades of the S235 and S355 groups are admitted.
int Check_Pin(FastenerRecord* f, FILE* list, int show) {
    if (f == nullptr || f->kind != kFastenerPin) return 0;
    CheckReport report{list, show};
    CheckReport* r = &report;
    f->hole_kind = f->fit_bolt = f->countersunk = 0;
    MaterialRecord* m = &f->material;
    bool national_line = false;
    if (f->material_choice == kFastenerSteelGrade) {
        if (Check_Material(m, f->pin_diameter, list, show, "")) r->error = 1;
        if (NA_DE_Active() && !m->user_values && !Is_S235_Grade(m->index) && !Is_S355_Grade(m->index)) {
            Refuse(r, cp850("NA-DE: Stahlgüte %s nicht zugelassen"), Steel_Grade_Label(0, m->index));
        }
    } else {
        if (!NA_DE_Active() && list) {
            VuzWrt_Printf(list, cp850("%sBolzenwerkstoff entsprechend ╬_deutschem╬r nationalen Anhang (NA-DE)\n"),
                          Lib_Line_Prefix);
            national_line = true;
        }
        // A choice the table does not know leaves the strengths in the material record as they
        // are.
        if (const FastenerMaterial* pin = Pin_Material(f->material_choice)) {
            m->fy = pin->fy;
            m->fu = pin->fu;
        }
    }
    if (f->pin_diameter < 0.001) Refuse(r, "Bolzendurchmesser = %.1lf mm", f->pin_diameter);
    // The hole can never be smaller than the pin: a pin of 40 mm with d0 = 0 gives a hole of 40
    // mm, while an entered 42 mm stays.
    f->d0 = std::max(f->d0, f->pin_diameter);
    if (national_line) VuzWrt_AddSpaceBefore(0.3);
    return r->error;
}

// The assignment covers the whole record including the material, and Copy_Material then has the
// last word on that part. Copying a record onto itself, or from or to null, does nothing.
void Copy_Fastener(const FastenerRecord* source, FastenerRecord* dest) {
    if (source == nullptr || dest == nullptr || source == dest) return;
    *dest = *source;
    Copy_Material(&source->material, &dest->material);
}

// Returns 1 for equal records and 0 for different ones; a null pointer counts as different, even
// when both are null. The values the check derives (high_strength, derived_class, derived_size)
// are not compared. The members stand in paired arrays, so a new one must be added at the same
// place in both.
int Compare_Fastener(const FastenerRecord* a, const FastenerRecord* b) {
    if (a == nullptr || b == nullptr) return 0;
    if (!Compare_Material(&a->material, &b->material)) return 0;
    const int ints_a[] = {a->kind,           a->class_index,      a->slip_resistant, a->hole_kind,
                          a->two_mm_clearance, a->preloaded,      a->fit_bolt,       a->countersunk,
                          a->threaded_hole,  a->size_index,       a->user_strengths, a->nonstandard_size,
                          a->pin_replaceable, a->material_choice};
    const int ints_b[] = {b->kind,           b->class_index,      b->slip_resistant, b->hole_kind,
                          b->two_mm_clearance, b->preloaded,      b->fit_bolt,       b->countersunk,
                          b->threaded_hole,  b->size_index,       b->user_strengths, b->nonstandard_size,
                          b->pin_replaceable, b->material_choice};
    for (size_t i = 0; i < sizeof ints_a / sizeof ints_a[0]; ++i) {
        if (ints_a[i] != ints_b[i]) return 0;
    }
    const double reals_a[] = {a->head_countersink, a->nut_countersink, a->countersink_diameter, a->embedment_depth,
                              a->f_yb, a->f_ub, a->elongation, a->d, a->clearance, a->d0, a->A, a->A_s, a->s,
                              a->e, a->t_p, a->d_p, a->t_k, a->t_m, a->resin_strength, a->enlarged_clearance,
                              a->pin_diameter, a->preload_given};
    const double reals_b[] = {b->head_countersink, b->nut_countersink, b->countersink_diameter, b->embedment_depth,
                              b->f_yb, b->f_ub, b->elongation, b->d, b->clearance, b->d0, b->A, b->A_s, b->s,
                              b->e, b->t_p, b->d_p, b->t_k, b->t_m, b->resin_strength, b->enlarged_clearance,
                              b->pin_diameter, b->preload_given};
    for (size_t i = 0; i < sizeof reals_a / sizeof reals_a[0]; ++i) {
        // One absolute tolerance serves lengths, areas, strengths and forces: 20.000 and 20.008
        // are equal, 20.000 and 20.020 are not.
        if (std::fabs(reals_a[i] - reals_b[i]) > 0.01) return 0;
    }
    return 1;
}

// Returns 0 on success and 1 on failure. The values must stay in the order in which Read_Fastener
// asks for them; a new value goes to the end of its line with a higher version number, so that
// older blocks can still be read.
int Write_Fastener(FILE* file, const FastenerRecord* f) {
    if (file == nullptr || f == nullptr) return 1;
    if (Stream_Printf(file, " %d\n", kFastenerBlockVersion) < 0) return 1;
    if (Stream_Printf(file,
                      " %d %d %d %d %lf %d %d %d %d %d %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf"
                      " %lf %d %d %d %lf %lf %lf %lf %d %d %lf %d\n",
                      f->kind, f->class_index, f->slip_resistant, f->hole_kind, f->head_countersink, f->preloaded,
                      f->fit_bolt, f->size_index, f->user_strengths, f->nonstandard_size, f->f_yb, f->f_ub, f->d,
                      f->clearance, f->d0, f->A, f->A_s, f->s, f->e, f->t_p, f->d_p, f->t_k, f->t_m,
                      f->resin_strength, f->enlarged_clearance, f->pin_diameter, f->pin_replaceable,
                      f->material_choice, f->countersunk, f->nut_countersink, f->countersink_diameter, f->elongation,
                      f->preload_given, f->washer_sides, f->threaded_hole, f->embedment_depth,
                      f->two_mm_clearance) < 0) {
        return 1;
    }
    if (Write_Material(file, &f->material)) return 1;
    Stream_Printf(file, " 0 0.0 0.0 0\n");
    return 0;
}

// Returns 0 on success and 1 on failure. The version read first decides which later values are
// expected. Those an older block lacks keep what the record held before the call, so it should be
// initialised by then. A failure part of the way through leaves the values read so far in the
// record.
int Read_Fastener(FILE* file, FastenerRecord* f) {
    if (file == nullptr || f == nullptr) return 1;
    int version = 0;
    if (Scan_File(file, "%d", &version) != 1) return 1;
    if (!Check_File_Version(version, kFastenerBlockVersion, 0)) return 1;
    if (Scan_File(file, "%d%d%d%d%lf%d%d%d%d%d %lf%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf%d%d", &f->kind,
                    &f->class_index, &f->slip_resistant, &f->hole_kind, &f->head_countersink, &f->preloaded,
                    &f->fit_bolt, &f->size_index, &f->user_strengths, &f->nonstandard_size, &f->f_yb, &f->f_ub,
                    &f->d, &f->clearance, &f->d0, &f->A, &f->A_s, &f->s, &f->e, &f->t_p, &f->d_p, &f->t_k,
                    &f->t_m, &f->resin_strength, &f->enlarged_clearance, &f->pin_diameter, &f->pin_replaceable,
                    &f->material_choice) != 28) {
        return 1;
    }
    if (version >= 2 &&
        Scan_File(file, "%d%lf%lf", &f->countersunk, &f->nut_countersink, &f->countersink_diameter) != 3) {
        return 1;
    }
    if (version >= 3 && Scan_File(file, "%lf", &f->elongation) != 1) return 1;
    if (version >= 4 && Scan_File(file, "%lf", &f->preload_given) != 1) return 1;
    if (version >= 5 && Scan_File(file, "%d", &f->washer_sides) != 1) return 1;
    if (version >= 6 && Scan_File(file, "%d%lf", &f->threaded_hole, &f->embedment_depth) != 2) return 1;
    if (version >= 7 && Scan_File(file, "%d", &f->two_mm_clearance) != 1) return 1;
    if (Read_Material(file, &f->material)) return 1;
    int reserved_i = 0;
    double reserved_d1 = 0.0, reserved_d2 = 0.0;
    // The reserved values are read and dropped. Skipping them would leave the stream inside this
    // block, and whatever the caller reads next would start with them.
    if (version >= 8 && Scan_File(file, " %d%lf%lf", &reserved_i, &reserved_d1, &reserved_d2) != 3) return 1;
    if (version >= 9 && Scan_File(file, " %d", &reserved_i) != 1) return 1;
    // Index 0 of such a block becomes 4 and index 2 becomes 6, which is M20. The shift comes after
    // the last read, so a failed read never leaves a shifted index.
    if (version == 0) f->size_index += 4;  // version 0 counted its sizes from M12
    return 0;
}

// ---- printout ----------------------------------------------------------------

namespace {

// Works on the indent in force at the time, so each call needs its Lower_Indent on every path;
// otherwise all following output stays moved.
void Raise_Indent() { VuzWrt_SetIndent(VuzWrt_GetIndent() + 0.3); }
void Lower_Indent() { VuzWrt_SetIndent(VuzWrt_GetIndent() - 0.3); }

// True only when the strengths come from a stainless table row. With strengths of the user's own
// the class index is just the nearest row, and the texts on stainless steel would not apply.
bool Table_Stainless(const FastenerRecord* f) { return !f->user_strengths && Is_Stainless_Class(f->class_index); }

// Narrower than the test in Check_Preloading: the stainless class 9 can be preloaded but does not
// get the remark. With the user's own strengths both use the limit of 700.1.
bool High_Strength_Remark(const FastenerRecord* f) {
    return f->user_strengths ? f->f_ub > 700.1 : (f->class_index == 5 || f->class_index == 6);
}

// "Rechenparameter:" with the two strengths of a rivet or pin material.
void Print_Fixed_Material_Values(FILE* list, const char* index_y, const char* index_u, double fy, double fu) {
    // The index texts come from the caller, so the same two lines serve rivets ("yr", "ur") and
    // pins ("yp", "up"). The strengths are those the check has put into the material record.
    VuzWrt_Printf(list, "%sRechenparameter:\n", Lib_Line_Prefix);
    Raise_Indent();
    VuzWrt_Printf(list, cp850("%schar. Streckgrenze f╬\\%s╬r = %.1lf N/mm²\n"), Lib_Line_Prefix, index_y, fy);
    VuzWrt_Printf(list, cp850("%schar. Zugfestigkeit f╬\\%s╬r = %.1lf N/mm²\n"), Lib_Line_Prefix, index_u, fu);
    Lower_Indent();
}

// At level 0 the material and the hole follow the heading directly; from level 1 on a new line is
// started and the strengths are added.
void Print_Rivet(const FastenerRecord* f, FILE* list, int level) {
    if (level >= 1) VuzWrt_Printf(list, "\n");
    if (f->material_choice == kFastenerSteelGrade) {
        Print_Material(&f->material, list, 0, level, "r");
    } else {
        VuzWrt_Printf(list, "%sNietwerkstoff: %s\n", Lib_Line_Prefix, Rivet_Material_Label(f->material_choice));
        if (level >= 1) Print_Fixed_Material_Values(list, "yr", "ur", f->material.fy, f->material.fu);
    }
    VuzWrt_Printf(list, cp850("%sDurchmesser des Nietlochs d╬\\0╬r = %.1lf mm"), Lib_Line_Prefix, f->d0);
    if (f->countersunk) {
        const bool head = f->head_countersink > 0.001;
        const bool nut = f->nut_countersink > 0.001;
        VuzWrt_Printf(list, ", Senkniet (");
        if (head) VuzWrt_Printf(list, cp850("t╬\\k,s╬r = %.1lf mm"), f->head_countersink);
        if (head && nut) VuzWrt_Printf(list, ", ");
        if (nut) VuzWrt_Printf(list, cp850("t╬\\m,s╬r = %.1lf mm"), f->nut_countersink);
        VuzWrt_Printf(list, ")");
    }
    VuzWrt_Printf(list, "\n");
}

// Writes two diameters, the pin's own and that of its hole. After a check the second is at least
// as large as the first.
void Print_Pin(const FastenerRecord* f, FILE* list, int level) {
    if (level >= 1) VuzWrt_Printf(list, "\n");
    if (f->material_choice == kFastenerSteelGrade) {
        Print_Material(&f->material, list, 0, level, "p");
    } else {
        VuzWrt_Printf(list, "%sBolzenwerkstoff: %s\n", Lib_Line_Prefix, Pin_Material_Label(f->material_choice));
        if (level >= 1) Print_Fixed_Material_Values(list, "yp", "up", f->material.fy, f->material.fu);
    }
    VuzWrt_Printf(list, "%sDurchmesser des Bolzens d = %.1lf mm\n", Lib_Line_Prefix, f->pin_diameter);
    VuzWrt_Printf(list, cp850("%sDurchmesser des Bolzenlochs d╬\\0╬r = %.1lf mm\n"), Lib_Line_Prefix, f->d0);
}

// The strengths of a bolt or anchor bolt; rebar anchors always show the
// elongation with bit 0x40 and never the stainless text.
void Print_Parameter_Block(const FastenerRecord* f, FILE* list, int flags, bool rebar) {
    // Ends the line the caller has left open, and every line written here ends itself. Callers
    // therefore treat the line as closed after this block and must write the line prefix again
    // before going on.
    VuzWrt_Printf(list, "\n");
    VuzWrt_Printf(list, f->user_strengths && !rebar ? "%sFestigkeiten:\n" : "%sRechenparameter:\n", Lib_Line_Prefix);
    Raise_Indent();
    VuzWrt_Printf(list, cp850("%schar. Streckgrenze f╬\\yb╬r = %.1lf N/mm²\n"), Lib_Line_Prefix, f->f_yb);
    VuzWrt_Printf(list, cp850("%schar. Zugfestigkeit f╬\\ub╬r = %.1lf N/mm²\n"), Lib_Line_Prefix, f->f_ub);
    if ((flags & 0x40) && (f->kind == kFastenerBolt || f->kind == kFastenerAnchor)) {
        if (!rebar && Table_Stainless(f)) {
            VuzWrt_Printf(list, cp850("%sEdelstahl: Bruchdehnung abhänigig von der Schraubenlänge\n"), Lib_Line_Prefix);
        } else {
            VuzWrt_Printf(list, cp850("%sBruchdehnung ε╬\\ub╬r = %.1lf %%\n"), Lib_Line_Prefix, f->elongation);
        }
    }
    Lower_Indent();
}

// Leaves the line open; Print_Features and Print_Preloading add to it, and the line break at the
// start of Print_Hole closes it.
void Print_Size(const FastenerRecord* f, FILE* list) {
    if (f->nonstandard_size) {
        VuzWrt_Printf(list, cp850("Schraubengröße nicht normiert"));
    } else {
        VuzWrt_Printf(list, cp850("Schraubengröße %s"), Bolt_Size_Label(f->size_index));
    }
}

// The embedment depth ℓe is written with the list font's byte 0xA3 ("Δ" here).
void Print_Features(const FastenerRecord* f, FILE* list) {
    // Each remark brings its own leading comma, so any combination of them joins onto the size
    // without a separator left over.
    if (f->fit_bolt) VuzWrt_Printf(list, ", Passschraube");
    if (f->threaded_hole) {
        if (f->kind == kFastenerAnchor) {
            VuzWrt_Printf(list, cp850(", Einbindetiefe Δe = %.1lf mm"), f->embedment_depth);
        } else {
            VuzWrt_Printf(list, ", Bohrloch mit Gewinde");
            if (f->embedment_depth > 0.001) VuzWrt_Printf(list, cp850(" (Δe = %.1lf mm)"), f->embedment_depth);
        }
    }
    if (f->kind == kFastenerBolt && !f->nonstandard_size && f->size_index == kBoltSizeM12 &&
        f->hole_kind == kHoleNormal && f->two_mm_clearance) {
        VuzWrt_Printf(list, ", 2 mm Lochspiel");
    }
    if (f->countersunk) {
        VuzWrt_Printf(list, "\n%sSenkschraube (", Lib_Line_Prefix);
        if (f->head_countersink > 0.001) VuzWrt_Printf(list, cp850("t╬\\k,s╬r = %.1lf mm"), f->head_countersink);
        if (f->head_countersink > 0.001 && f->nut_countersink > 0.001) VuzWrt_Printf(list, ", ");
        if (f->nut_countersink > 0.001) VuzWrt_Printf(list, cp850("t╬\\m,s╬r = %.1lf mm"), f->nut_countersink);
        VuzWrt_Printf(list, ")");
    }
}

void Print_Preloading(const FastenerRecord* f, FILE* list, int level) {
    // The wrench width follows on the same line only when the text stays short. A preload adds
    // several remarks and a threaded hole has already lengthened the line, so these start a new
    // one.
    if (f->preloaded || (f->threaded_hole && !f->countersunk)) {
        VuzWrt_Printf(list, "\n%s", Lib_Line_Prefix);
    } else {
        VuzWrt_Printf(list, ", ");
    }
    if (!f->preloaded) {
        VuzWrt_Printf(list, cp850("normale Schlüsselweite"));
        return;
    }
    VuzWrt_Printf(list, cp850("große Schlüsselweite"));
    if (High_Strength_Remark(f)) VuzWrt_Printf(list, " (HV-Schraube)");
    // A given preload is compared with the full one; without it the branch below states the full
    // preload as the one applied. slip_resistant survives the check only together with
    // high_strength.
    if (f->slip_resistant && f->preload_given > 0.01) {
        // In newtons, from N/mm² and mm²: f_ub = 1000 and A_s = 245 give 171500 N, printed as
        // 171.5 kN.
        const double F_pC = 0.7 * f->f_ub * f->A_s;
        VuzWrt_Printf(list, ", gleitfeste Verbindung (kontrolliert vorgespannt)");
        // Decided once, on the unrounded forces with 0.1 N to spare, and used for both the
        // relation sign and the mark, so both rest on the same decision. In the example above
        // 171500 N is still allowed.
        const bool allowed = f->preload_given < F_pC + 0.1;
        VuzWrt_Printf(list, cp850("\n%sVorspannkraft je Schraube F╬\\p,C╬r = %.1lf kN  %s  zul "), Lib_Line_Prefix,
                      f->preload_given * 0.001,
                      Decided_Sign_As_Printed_LE(allowed, f->preload_given * 0.001, 1, F_pC * 0.001, 1));
        Preload_Force(f->f_ub, f->A_s, 0.0, list, level);
        VuzWrt_Printf(list, "  %s", allowed ? Mark_Ok_Purple() : Mark_Not_Ok());
    } else if (f->slip_resistant) {
        VuzWrt_Printf(list, ", gleitfeste Verbindung (kontrolliert voll vorgespannt)");
        VuzWrt_Printf(list, "\n%sVorspannkraft ", Lib_Line_Prefix);
        Preload_Force(f->f_ub, f->A_s, 0.0, list, level);
    } else if (f->high_strength) {
        VuzWrt_Printf(list, ", vorgespannt");
        if (!Table_Stainless(f)) {
            VuzWrt_Printf(list, " (zur Info: Regelvorspannkraft ");
            Regular_Preload_Force(f->f_yb, f->A_s, list, level);
            VuzWrt_Printf(list, ")");
        }
    } else if (!Table_Stainless(f)) {
        VuzWrt_Printf(list, " (zur Info: Vorspannkraft gegen Lockern ");
        Preload_Against_Loosening(f->f_yb, f->A_s, list, level);
        VuzWrt_Printf(list, ")");
    }
}

// Writes the hole; returns false when the description ends after it (level
// 0 and a standard size).
bool Print_Hole(const FastenerRecord* f, FILE* list, int level) {
    VuzWrt_Printf(list, "\n");
    // At level 0 a standard size needs no list of dimensions, since its label already fixes them.
    // A normal hole then ends at once; an enlarged or slotted one is still described before false
    // is returned.
    const bool compact = level == 0 && !f->nonstandard_size;
    if (f->hole_kind == kHoleNormal) {
        if (compact) return false;
        VuzWrt_Printf(list, "%snormales Lochspiel", Lib_Line_Prefix);
        if (f->nonstandard_size) {
            // A size of its own is measured against the normal clearance of its nearest standard
            // size. With 2.0 mm there, an entry of 3.0 mm gets the remark. If derived_size names
            // no row, the reference is the bolt's own clearance and no remark can appear.
            double reference = f->clearance;
            if (f->fit_bolt) {
                reference = 0.0;
            } else if (f->derived_size >= 0 && f->derived_size < kBoltSizes) {
                reference = Bolt_Normal_Clearance(f->derived_size);
            }
            if (f->clearance > reference + 0.001) {
                VuzWrt_Printf(list, cp850(" (Nennlochspiel Δd = %.1lf mm > %.1lf mm %s)"), f->clearance, reference,
                              Mark_Note());
            }
        }
    } else {
        // Indexed by hole_kind, so the order must follow the hole constants. The table is static
        // and keeps the pointers it is first filled with, so the converted texts must stay valid
        // after the call.
        static const char* const kSlipNames[] = {
            "", cp850("übergroßes Loch"), "kurzes Langloch quer zur Kraftrichtung", "kurzes Langloch in Kraftrichtung",
            cp850("großes Langloch quer zur Kraftrichtung"), cp850("großes Langloch in Kraftrichtung")};
        static const char* const kNames[] = {"", cp850("übergroßes Loch"), "Langloch quer zur Kraftrichtung",
                                             "Langloch in Kraftrichtung"};
        VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
        // Without slip resistance only the first three kinds have names; a
        // kind out of range (which the data check refuses) has none.
        if (f->hole_kind < kHoleNormal || f->hole_kind > kHoleLongSlotAlong) {
            VuzWrt_Printf(list, "Lochart %d", f->hole_kind);
        } else if (f->slip_resistant) {
            VuzWrt_Printf(list, "%s", kSlipNames[f->hole_kind]);
        } else if (f->hole_kind <= kHoleShortSlotAlong) {
            VuzWrt_Printf(list, "%s", kNames[f->hole_kind]);
        }
        if (f->hole_kind == kHoleOversized) {
            VuzWrt_Printf(list, cp850(" (Lochspiel Δd╬\\groß╬r = %.1lf mm)"), f->enlarged_clearance);
        } else {
            // The enlarged clearance is counted along the slot: d = 20 mm and 6 mm give a length
            // of 26 mm.
            VuzWrt_Printf(list, cp850(" (Lochlänge d╬\\L╬r = %.1lf mm)"), f->d + f->enlarged_clearance);
        }
    }
    VuzWrt_Printf(list, "\n");
    return !compact;
}

}  // namespace

namespace {

void Print_Dimensions(const FastenerRecord* f, FILE* list) {
    VuzWrt_Printf(list, "%s%s", Lib_Line_Prefix, f->nonstandard_size ? "Abmessungen:\n" : "Rechenparameter:\n");
    Raise_Indent();
    // Only an oversized hole uses the enlarged clearance for its diameter. For a slot the normal
    // clearance gives the diameter, and the enlarged one has already gone into the slot length
    // written by Print_Hole.
    const double delta_d = f->hole_kind == kHoleOversized ? f->enlarged_clearance : f->clearance;
    VuzWrt_Printf(list, "%sSchaftdurchmesser d = %.1lf mm,", Lib_Line_Prefix, f->d);
    VuzWrt_Printf(list, cp850("  Nennlochspiel Δd = %.1lf mm  ⇒  Lochdurchmesser d╬\\0╬r = %.1lf mm\n"), delta_d,
                  f->d + delta_d);
    // The record holds areas in mm²; the factor 0.01 gives cm², so 314.159 mm² is printed as
    // 3.142.
    VuzWrt_Printf(list, cp850("%sBruttoquerschnittsfläche (Schaft) A = %.3lf cm²\n"), Lib_Line_Prefix, f->A * 0.01);
    VuzWrt_Printf(list, cp850("%sSpannungsquerschnittsfläche A╬\\s╬r = %.3lf cm²\n"), Lib_Line_Prefix, f->A_s * 0.01);
    if (f->kind == kFastenerAnchor) {
        VuzWrt_Printf(list, cp850("%sDurchmesser der Schraubenmutter (Schlüsselweite) d╬\\s╬r = %.2lf mm\n"),
                      Lib_Line_Prefix, f->s);
        VuzWrt_Printf(list, cp850("%sDurchmesser der Schraubenmutter (Eckenmaß) d╬\\e╬r = %.2lf mm\n"), Lib_Line_Prefix,
                      f->e);
    } else {
        VuzWrt_Printf(list, cp850("%sDurchmesser des Schraubenkopfes (Schlüsselweite) d╬\\s╬r = %.2lf mm\n"),
                      Lib_Line_Prefix, f->s);
        VuzWrt_Printf(list, cp850("%sDurchmesser des Schraubenkopfes (Eckenmaß) d╬\\e╬r = %.2lf mm\n"), Lib_Line_Prefix,
                      f->e);
        VuzWrt_Printf(list, cp850("%sSchraubenkopfhöhe t╬\\k╬r = %.1lf mm\n"), Lib_Line_Prefix, f->t_k);
    }
    VuzWrt_Printf(list, cp850("%sHöhe der Mutter t╬\\m╬r = %.1lf mm\n"), Lib_Line_Prefix, f->t_m);
    VuzWrt_Printf(list, cp850("%sDurchmesser der Unterlegscheibe d╬\\p╬r = %.1lf mm\n"), Lib_Line_Prefix, f->d_p);
    VuzWrt_Printf(list, cp850("%sBlechdicke der Unterlegscheibe t╬\\p╬r = %.1lf mm\n"), Lib_Line_Prefix, f->t_p);
    // An anchor has a nut at both ends, so neither a head height nor the number of washer sides is
    // written for it.
    if (f->kind != kFastenerAnchor) {
        VuzWrt_Printf(list, "%sUnterlegscheibe %sseitig\n", Lib_Line_Prefix, f->washer_sides == 1 ? "ein" : "beid");
    }
    Lower_Indent();
}

// The last lines; an open description line is ended first.
void Print_End(const FastenerRecord* f, int shear_plane, FILE* list, bool line_open) {
    // The caller knows whether its last text ended the line. A wrong value here gives either a
    // blank line or two statements run together.
    if (line_open) VuzWrt_Printf(list, "\n");
    if (f->kind == kFastenerInjection) {
        VuzWrt_Printf(list, cp850("%sFestigkeit des Injektionsharzes f╬\\b,resin╬r = %.1lf N/mm²\n"), Lib_Line_Prefix,
                      f->resin_strength);
    } else if (f->kind == kFastenerBolt && shear_plane >= 0) {
        VuzWrt_Printf(list, "%s%s in der Scherfuge\n", Lib_Line_Prefix, shear_plane > 0 ? "Gewinde" : "Schaft");
    }
}

}  // namespace

// The flags shape the text: any bit set drops the name of the kind, 0x08 leaves out the preload,
// 0x20 ends the description after the strengths and 0x40 adds the elongation. A level of 1 or more
// adds the calculation values. The kind is tested first because it indexes the table of names.
void Print_Fastener(const FastenerRecord* f, int shear_plane, int flags, FILE* list, int level) {
    if (f == nullptr || list == nullptr || f->kind < 0 || f->kind > kFastenerAnchor) return;
    VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
    if (flags == 0) {
        static const char* const kNames[] = {"Schraube", "Niet", "Injektionsschraube", "Bolzen%s", "Ankerschraube"};
        // The name serves as the format. Only the pin's has a place for the addition; for the
        // other kinds the extra argument is ignored.
        VuzWrt_Printf(list, kNames[f->kind], f->pin_replaceable ? ", austauschbar" : "");
        VuzWrt_Printf(list, ": ");
    }
    if (f->kind == kFastenerRivet) {
        Print_Rivet(f, list, level);
        return;
    }
    if (f->kind == kFastenerPin) {
        Print_Pin(f, list, level);
        return;
    }
    const bool ends_after_strengths = (flags & 0x20) != 0;
    if (f->kind == kFastenerAnchor && (f->material_choice == 0 || f->material_choice == 1)) {
        VuzWrt_Printf(list, "%sBewehrungsstahl %s", Lib_Line_Prefix, Anchor_Rebar_Label(f->material_choice));
        if (level >= 1) Print_Parameter_Block(f, list, flags, true);
        if (ends_after_strengths) {
            // Below level 1 no parameter block was written, so the rebar label's line is still
            // open and Print_End must close it.
            Print_End(f, shear_plane, list, level < 1);
            return;
        }
        // At level 0 the size follows on the same line.
        VuzWrt_Printf(list, "%s", level >= 1 ? Lib_Line_Prefix : ", ");
    } else if (f->kind == kFastenerAnchor && f->material_choice == kFastenerSteelGrade) {
        Print_Material(&f->material, list, 0, level, "b");
        if (ends_after_strengths) {
            Print_End(f, shear_plane, list, false);
            return;
        }
        VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
    } else {
        if (!f->user_strengths) {
            VuzWrt_Printf(list, "Festigkeitsklasse %s", Bolt_Class_Label(f->class_index));
            if (Is_Stainless_Class(f->class_index)) VuzWrt_Printf(list, " (Edelstahl)");
        }
        // Strengths of the user's own are written at every level: no class was named above, so
        // without the block nothing would describe the material.
        if (level >= 1 || f->user_strengths) {
            Print_Parameter_Block(f, list, flags, false);
            if (ends_after_strengths) {
                Print_End(f, shear_plane, list, false);
                return;
            }
            VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
        } else if (ends_after_strengths) {
            // The line with the class label is still open here, unlike in the branch above where
            // the parameter block has closed it.
            Print_End(f, shear_plane, list, true);
            return;
        } else {
            VuzWrt_Printf(list, ", ");
        }
    }
    Print_Size(f, list);
    Print_Features(f, list);
    if (!(flags & 0x08)) Print_Preloading(f, list, level);
    // Print_Hole decides on the dimensions because it knows when a description is complete. It has
    // closed its line in every case, so Print_End is told that none is open.
    if (Print_Hole(f, list, level)) Print_Dimensions(f, list);
    Print_End(f, shear_plane, list, false);
}
